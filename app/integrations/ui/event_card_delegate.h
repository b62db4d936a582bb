#pragma once

// Paints one event card of the feed and puts real controls on the current
// card (a persistent editor: its media and its buttons), so every action is
// reached by Tab and named; the buttons and media of other cards are painted
// and answer a click as well.
//
// Heights: a card is measured when it is painted (it is on screen) and kept
// per event and width; a card not measured yet counts with a cheap estimate,
// so a feed of thousands of events lays out without measuring their texts.

#include "foundation/design/quorvia_style.h"
#include "foundation/design/row_controls.h"
#include "integrations/state/event_records.h"
#include "integrations/ui/event_media.h"

#include <QHash>
#include <QListView>
#include <QPersistentModelIndex>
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

class EventCardDelegate : public RowControlsDelegate
{
    Q_OBJECT
public:
    using Press = std::function<void(const QString &eventId, EventCardButton button)>;

    // What a click on a painted part of a card's media asks for.
    using MediaPress = std::function<void(const QString &eventId, const event_media_paint::Hit &hit)>;

    EventCardDelegate(ProjectEventsState *state, EventFeedModel *model, Press press, QObject *parent = nullptr);

    // The previews of the cards' images and what a click on media does;
    // without them the cards show their media as placeholders.
    void setMedia(EventPreviewCache *cache, MediaPress press);
    // The real media of the current card (its editor), if it has any.
    static EventMedia *mediaOf(QWidget *editor);

    // The buttons of an event's card, in order.
    QList<EventCardButton> buttons(const EventRecord &event) const;
    // The status lines under the source actions: text and colour role.
    QList<QPair<QString, QuorColorRole>> statusLines(const EventRecord &event) const;
    // The card's rectangle inside a row's rectangle.
    static QRect cardRect(const QRect &row);
    // Where the card's buttons are (the real ones of the current card lie
    // in the same places), in order, within the row's rectangle: they wrap
    // to further lines when the card is narrow.
    QList<QRect> buttonRects(const EventRecord &event, const QRect &row) const;

    // What a point of a card (row rectangle) hits: a painted button, a part
    // of its media, or nothing.
    struct Control
    {
        enum Kind { nothing, paintedButton, mediaPart };
        Kind kind = nothing;
        int button = -1; // the index among buttons()
        event_media_paint::Hit hit;
        bool operator==(const Control &other) const
        {
            return kind == other.kind && button == other.button && hit.kind == other.hit.kind
                && hit.attachment == other.hit.attachment && hit.imageIndex == other.hit.imageIndex;
        }
    };
    Control controlAt(const QModelIndex &index, const QRect &row, const QPoint &point) const;
    // Does what a click on that control does (once).
    void activate(const QModelIndex &index, const Control &control);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    // The buttons a card paints, for assistive technology.
    QList<RowControl> paintedControls(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void clearSizes() { heights_.clear(); }
    // Forgets the measured height of one event's card.
    void forget(const QString &eventId) { heights_.remove(eventId); }
    // Cards measured exactly so far (tests, benchmarks).
    int measured() const;

private:
    struct Layout
    {
        int head = 0;
        int title = 0;
        int text = 0;
        int media = 0;
        int mediaTop = 0; // from the top of the card's content
        int status = 0;
        int actions = 0; // the button lines
        int total = 0;
    };
    struct Height
    {
        int width = 0;
        double activity = 0;
        QString revision;
        qsizetype states = 0;
        int height = 0;
        bool exact = false;
    };
    Layout layoutFor(const EventRecord &event, int width) const;
    int estimate(const EventRecord &event, int width) const;
    EventMediaLayout mediaLayout(const EventRecord &event, int innerWidth) const;
    QRect mediaRect(const EventRecord &event, const QRect &row, const Layout &layout) const;
    QRect actionsRect(const EventRecord &event, const QRect &row) const;
    int actionsHeight(const EventRecord &event, int innerWidth) const;

    QPointer<ProjectEventsState> state_;
    EventFeedModel *model_;
    Press press_;
    QPointer<EventPreviewCache> media_;
    MediaPress mediaPress_;
    mutable QHash<QString, Height> heights_; // event id -> its card's height
};

// The list of event cards. A click on a card's painted button or media acts
// on release over the same control, once, and neither makes the card
// current nor scrolls the feed; a click elsewhere on a card makes it current
// without scrolling. Keyboard moves scroll to the new current card.
class EventFeedView : public QListView
{
    Q_OBJECT
public:
    explicit EventFeedView(QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    EventCardDelegate *cards() const;
    bool pressOnControl(QMouseEvent *event);

    QPersistentModelIndex pressed_;
    EventCardDelegate::Control pressedControl_;
};
