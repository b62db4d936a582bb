#pragma once

// The rows of the contact lists (the contacts page, the link picker and the
// editor's conversations): a list model of JSON records and a delegate that
// paints each record as a card of text lines. Every text is drawn as plain
// text.

#include "foundation/design/quorvia_style.h"

#include <QAbstractListModel>
#include <QJsonObject>
#include <QList>
#include <QStyledItemDelegate>

#include <functional>

// One run of text in a row's line, in a colour role.
struct ContactRowText
{
    QString text;
    QuorColorRole role = QuorColorRole::foreground;
};

// One line of a row: its runs (separated by nothing), size and weight.
struct ContactRowLine
{
    QList<ContactRowText> parts;
    qreal pixelSize = 0;
    QFont::Weight weight = QFont::Normal;
};

class ContactRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Roles { RecordRole = Qt::UserRole + 1, IdRole };
    using Lines = std::function<QList<ContactRowLine>(const QJsonObject &)>;

    explicit ContactRowsModel(Lines lines, QObject *parent = nullptr);

    void setRows(const QList<QJsonObject> &rows);
    void appendRows(const QList<QJsonObject> &rows);
    const QList<QJsonObject> &rows() const { return rows_; }
    QList<ContactRowLine> linesAt(int row) const;
    // The rows are drawn again (after a language change).
    void refresh();
    // Rows drawn disabled (not chosen by a click).
    void setEnabledRows(bool enabled);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    Lines lines_;
    QList<QJsonObject> rows_;
    bool enabled_ = true;
};

class ContactRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // icon: drawn before the text (none: no icon); chevron: a chevron at the end.
    explicit ContactRowDelegate(QuorIcon icon, bool chevron, QObject *parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QuorIcon icon_;
    bool chevron_;
};
