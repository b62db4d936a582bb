#pragma once

// Paints one event card of the feed and puts real buttons on the current
// card (a persistent editor), so every action is reached by Tab and named;
// the buttons of other cards are painted and answer a click as well.

#include "foundation/design/quorvia_style.h"
#include "integrations/state/event_records.h"

#include <QHash>
#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class ProjectEventsState;
class EventFeedModel;

struct EventCardButton
{
    enum What { sourceAction, claim, transfer, release, resolve, link, history };
    What what = history;
    QString label; // shown as it is (translated already, or the source's text)
    QuorButtonKind kind = QuorButtonKind::secondary;
    bool enabled = true;
    QString actionId; // sourceAction only
};

class EventCardDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Press = std::function<void(const QString &eventId, EventCardButton button)>;

    EventCardDelegate(ProjectEventsState *state, EventFeedModel *model, Press press, QObject *parent = nullptr);

    // The buttons of an event's card, in order.
    QList<EventCardButton> buttons(const EventRecord &event) const;
    // The status lines under the source actions: text and colour role.
    QList<QPair<QString, QuorColorRole>> statusLines(const EventRecord &event) const;
    // The card's rectangle inside a row's rectangle.
    static QRect cardRect(const QRect &row);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    void clearSizes() { heights_.clear(); }

private:
    struct Layout
    {
        int head = 0;
        int title = 0;
        int text = 0;
        int status = 0;
        int total = 0;
    };
    Layout layoutFor(const EventRecord &event, int width) const;
    QList<QRect> buttonRects(const EventRecord &event, const QRect &row) const;

    QPointer<ProjectEventsState> state_;
    EventFeedModel *model_;
    Press press_;
    mutable QHash<QString, int> heights_; // id + width -> height
};
