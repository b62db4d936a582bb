#pragma once

// The support status strip above an open customer conversation's thread. It
// shows the conversation's support state as the service computes it, the
// first that applies:
//  - the countdown of automatic closure, or that it is paused;
//  - "In progress" with the next reminder, when an operator took the
//    conversation into work (the row opens the chooser);
//  - otherwise a line with "Mark as in progress", whether the website visitor
//    is still on the site (website conversations only) and how long the
//    customer has waited for a reply (orange once the response-time limit is
//    exceeded).
// The chooser marks the conversation as in progress for 1, 2 or 4 hours or
// until the next working day, or returns it to the queue (POST
// "/conversations/<id>/work"); then the strip reloads and runs its change
// callback. It loads GET "/conversations/<id>/state" when first shown and
// every 15 seconds while it exists; a failed load changes nothing.

#include "foundation/base/foreground_poller.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "settings/state/conversation_support.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

class QuorButton;
class QuorIconView;
class QuorLabel;
class QuorMenuPopup;
class QuorSnackBar;
class QuorText;

class SupportConversationStatus : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPollInterval{15000};
    using Changed = std::function<QCoro::Task<>()>;

    // showPresence: the conversation comes from the website (only then is the
    // visitor's presence shown). onChanged: runs after the strip changed the
    // conversation (the inbox passes its refresh).
    SupportConversationStatus(ApiCall api, QString conversationId, bool showPresence, Changed onChanged,
                              QWidget *parent = nullptr, std::chrono::milliseconds pollInterval = kPollInterval);
    ~SupportConversationStatus() override;

    QString conversationId() const { return conversationId_; }
    bool active() const { return support_.active; }
    bool busy() const { return busy_; }
    // The strip's texts as shown now, in order; empty while it shows nothing.
    QStringList texts() const;

    // Opens the chooser (from the strip's controls).
    void openChooser();
    // Sends a choice of the chooser: hours 1, 2 or 4; -1 the next working
    // day; 0 back to the queue.
    QCoro::Task<> choose(int value);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    QCoro::Task<> load();
    void render();
    QString reminderText() const;
    bool overdue() const;
    // The auto-closure notice for the minutes left.
    static QuorText closesInText(qint64 minutes);

    ApiCall api_;
    QString conversationId_;
    bool showPresence_;
    Changed onChanged_;
    std::chrono::milliseconds pollInterval_;
    std::unique_ptr<ForegroundPoller> poller_;

    // state
    ConversationSupport support_;
    bool loading_ = false;
    bool busy_ = false;

    // The auto-close line.
    QWidget *autoClose_;
    QuorIconView *autoCloseIcon_;
    QuorLabel *autoCloseText_;
    QuorButton *autoCloseWork_;
    // The work line.
    QuorButton *work_;
    // The waiting line.
    QWidget *waiting_;
    QuorButton *mark_;
    QuorLabel *presence_;
    QuorLabel *wait_;

    QPointer<QuorMenuPopup> chooser_;
    QPointer<QuorSnackBar> snackBar_;
};
