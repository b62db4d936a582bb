#pragma once

// The two responsive pieces of the billing and analytics pages: a grid
// whose columns (and their shares) follow its width, and a holder that
// shows a wide or a narrow form of its content by its width.

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>

// Lays its items out in rows; `weights(width)` gives the shares of one
// row's columns (one entry: one item per row). Items of a row take the row's
// height when `stretchRows` is set.
class AdaptiveGrid : public QLayout
{
public:
    using Weights = std::function<QList<qreal>(int width)>;

    AdaptiveGrid(Weights weights, int gap, QWidget *parent = nullptr);
    ~AdaptiveGrid() override;

    // Equal columns: `columns(width)` of them.
    static Weights equal(std::function<int(int width)> columns);

    void setStretchRows(bool stretch) { stretchRows_ = stretch; }
    // The number of columns at the last laid-out width.
    int columnCount() const { return lastColumns_; }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool apply) const;

    Weights weights_;
    int gap_;
    bool stretchRows_ = false;
    mutable int lastColumns_ = 1;
    QList<QLayoutItem *> items_;
};

// Shows `wide` from `breakpoint` logical pixels of its own width up, else
// `narrow`.
class WidthSwitch : public QWidget
{
    Q_OBJECT
public:
    WidthSwitch(int breakpoint, QWidget *wide, QWidget *narrow, QWidget *parent = nullptr);

    bool showsWide() const { return wideShown_; }
    QWidget *wide() const { return wide_; }
    QWidget *narrow() const { return narrow_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void choose(int width);

    int breakpoint_;
    QPointer<QWidget> wide_;
    QPointer<QWidget> narrow_;
    bool wideShown_ = true;
};

class QTableView;

// Gives a table's columns their widths whenever the table changes width:
// a column with a fixed width keeps it, the others share what is left in
// proportion to their shares.
class ColumnShares : public QObject
{
public:
    struct Column
    {
        int share = 1;
        int fixedWidth = 0; // used instead of a share when above 0
    };
    ColumnShares(QTableView *table, QList<Column> columns);

    void apply();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QTableView> table_;
    QList<Column> columns_;
};
