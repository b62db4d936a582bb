#pragma once

// Paints one tile of the event source column: a bell in a square, the
// source's name, its project and its last event's title, the last event's
// time and the unread badge; the open source's tile is highlighted.

#include <QStyledItemDelegate>

namespace EventSourceRoles {
enum Role {
    id = Qt::UserRole + 1,
    name,
    project,
    lastTitle, // the last event's title, or the text that says there is none
    time,      // the last event's time, formatted
    unread,    // int
    open,      // bool: the source whose feed is open
};
} // namespace EventSourceRoles

class EventSourceDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
