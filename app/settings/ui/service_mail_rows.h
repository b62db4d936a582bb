#pragma once

// The delegate of the service-mail folder's thread list: per thread an unread
// dot, the correspondent's name (bold while unread) with a paperclip for
// attachments, the subject, a one-line preview and the time; the open thread
// on a tinted card. Every text is drawn as plain text.

#include <QStyledItemDelegate>

class ServiceMailRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
