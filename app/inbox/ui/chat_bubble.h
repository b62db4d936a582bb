#pragma once

// One entry of a conversation's thread as the history list paints it: the
// customer's messages on the left, the operators' on the right, system
// events as a centred line. Texts are painted as plain text, never as rich
// text. Painted by a delegate, so a thread of thousands of entries costs no
// widget per entry.

#include <QHash>
#include <QJsonObject>
#include <QSize>
#include <QStyledItemDelegate>

class ChatBubble : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The roles the delegate reads from the thread's model.
    enum Role {
        EntryRole = Qt::UserRole + 1, // the entry (QJsonObject)
        HighlightRole,                // bool: the entry to highlight
    };

    explicit ChatBubble(QObject *parent = nullptr);

    // Space left and right of the entries (the history's padding).
    void setPadding(int padding);
    int padding() const { return padding_; }

    // What an entry shows as its text: a message's "content"; for a system
    // event its "reason", else its "kind".
    static QString textOf(const QJsonObject &entry);
    static bool isSystem(const QJsonObject &entry);
    // Operators' entries stand on the right.
    static bool isOwn(const QJsonObject &entry);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // Forgets the measured sizes (the font or the appearance changed).
    void clearSizes();

private:
    struct Shape
    {
        QRect bubble; // relative to the row's top left
        QRect text;
        QSize row;
    };
    Shape shapeOf(const QJsonObject &entry, int width) const;
    QRect textBounds(const QString &text, bool system, int maxWidth) const;

    int padding_;
    // Measured text sizes by kind and text, for one width of the list.
    mutable int measuredWidth_ = -1;
    mutable QHash<QString, QSize> textSizes_;
};
