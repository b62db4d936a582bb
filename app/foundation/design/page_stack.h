#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <QCoroTask>

class QStackedLayout;

// Pages pushed over the console: each covers the whole window until closed
// by its own back/close control, Escape, or closeAboveFirst().
class PageStack : public QWidget
{
    Q_OBJECT
public:
    explicit PageStack(QWidget *parent = nullptr);
    ~PageStack() override;

    void setRoot(QWidget *root); // the first page, never closed
    QWidget *root() const;
    int depth() const; // 1 + pushed pages
    QWidget *top() const;
    // Shows the page over everything; completes with its result when it closed
    // (an empty QVariant for a back request / closeAboveFirst()).
    QCoro::Task<QVariant> push(QWidget *page);
    void close(QWidget *page, QVariant result = {});
    // Closes every pushed page and every open modal dialog of this window.
    void closeAboveFirst();
    static PageStack *of(const QWidget *widget); // nearest stack among the widget's ancestors

Q_SIGNALS:
    void depthChanged(int depth);
    // A pushed page closed with its result (empty: a back request).
    void pageClosed(QWidget *page, const QVariant &result);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab and Shift+Tab walk the shown page's controls in reading order.
    bool focusNextPrevChild(bool next) override;

private:
    void forget(QWidget *gone);

    QStackedLayout *layout_;
    QPointer<QWidget> root_;
    QList<QPointer<QWidget>> pages_;
};
