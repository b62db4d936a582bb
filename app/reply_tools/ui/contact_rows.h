#pragma once

// The rows of the contact lists (the contacts page, the link picker and the
// editor's conversations): a list model of records and a delegate that
// paints each record as a card of text lines. Every text is drawn as plain
// text.

#include "foundation/design/quorvia_style.h"

#include <QAbstractListModel>
#include <QList>
#include <QStyledItemDelegate>

#include <utility>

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

// The rows of a contact list, whatever record each row shows; the delegate
// paints linesAt(). A growing list of one record type is a
// ContactRecordsModel<Record>.
class ContactRowsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // RecordRole: the row's record as a QVariant; IdRole: its id.
    enum Roles { RecordRole = Qt::UserRole + 1, IdRole };

    using QAbstractListModel::QAbstractListModel;

    virtual QList<ContactRowLine> linesAt(int row) const = 0;
    // The rows are drawn again (after a language change).
    void refresh();
    // Rows drawn disabled (not chosen by a click).
    void setEnabledRows(bool enabled);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

protected:
    virtual QString idAt(int row) const = 0;
    virtual QVariant recordAt(int row) const = 0;

private:
    bool enabled_ = true;
};

template<typename Record>
class ContactRecordsModel final : public ContactRowsModel
{
public:
    using Lines = QList<ContactRowLine> (*)(const Record &);

    explicit ContactRecordsModel(Lines lines, QObject *parent = nullptr) : ContactRowsModel(parent), lines_(lines) {}

    void setRows(QList<Record> rows)
    {
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    void appendRows(const QList<Record> &rows)
    {
        if (rows.isEmpty())
            return;
        beginInsertRows(QModelIndex(), int(rows_.size()), int(rows_.size() + rows.size() - 1));
        rows_ += rows;
        endInsertRows();
    }
    const QList<Record> &rows() const { return rows_; }
    // The record of a row of this model's index.
    static Record recordOf(const QModelIndex &index) { return index.data(RecordRole).template value<Record>(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows_.size());
    }
    QList<ContactRowLine> linesAt(int row) const override
    {
        return row >= 0 && row < rows_.size() ? lines_(rows_.at(row)) : QList<ContactRowLine>();
    }

protected:
    QString idAt(int row) const override { return rows_.at(row).id; }
    QVariant recordAt(int row) const override { return QVariant::fromValue(rows_.at(row)); }

private:
    Lines lines_;
    QList<Record> rows_;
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
