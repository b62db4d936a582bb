#pragma once

// The notification centre: the support alerts grouped by day, the filter
// between new and all alerts, "Mark all as read", paging, refresh, and
// opening an alert's conversation. A 420-px panel at the right of wide
// windows, a page of its own in narrow ones. Made only by the bell.

#include "calls/state/support_alert.h"
#include "foundation/i18n/i18n.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QListView;
class QProgressBar;
class QStackedWidget;
class QuorButton;
class QuorActionMenu;
class QuorIconView;
class QuorLabel;
class SupportAlertModel;
class SupportNotificationController;

class SupportNotificationCenter : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    SupportNotificationCenter(SupportNotificationController *controller, bool wide, std::function<void()> close,
                              std::function<void(SupportAlert)> open, QWidget *parent = nullptr);

    bool wide() const { return wide_; }
    QListView *list() const { return list_; }
    SupportAlertModel *model() const { return model_; }
    // The text of the empty state, the error line, ... as shown now (tests).
    QString emptyText() const;
    QString errorText() const;
    // Focuses the first control (when it opens).
    void focusFirst();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void render();
    void retranslate() override;
    void openRow(const QModelIndex &index);

    QPointer<SupportNotificationController> controller_;
    bool wide_;
    std::function<void()> close_;
    std::function<void(SupportAlert)> open_;

    QuorButton *back_ = nullptr;
    QuorButton *closeButton_ = nullptr;
    QuorActionMenu *actions_ = nullptr;
    QuorLabel *title_ = nullptr;
    QuorButton *newFilter_ = nullptr;
    QuorButton *allFilter_ = nullptr;
    QuorButton *markAll_ = nullptr;
    QProgressBar *writing_ = nullptr;
    QWidget *errorRow_ = nullptr;
    QuorLabel *error_ = nullptr;
    QStackedWidget *body_ = nullptr;
    QWidget *spinnerPage_ = nullptr;
    QWidget *listPage_ = nullptr;
    QListView *list_ = nullptr;
    SupportAlertModel *model_ = nullptr;
    QuorButton *loadMore_ = nullptr;
    QuorLabel *footer_ = nullptr;
    QWidget *emptyPage_ = nullptr;
    QuorIconView *emptyIcon_ = nullptr;
    QuorLabel *emptyText_ = nullptr;
    QuorButton *emptyRetry_ = nullptr;
};
