#pragma once

// The service-mail folder: the workspace's mail that is no support request
// (notifications, receipts), filtered by project, mailbox, search text and
// folder ("Incoming" or "Archive folder"), with a reader that marks a thread
// read, archives or unarchives it and turns it into a support conversation.
// Owners open a mailbox's mail rules from here.

#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "settings/state/service_mail_state.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoroTask>

#include <chrono>

class QFrame;
class QListView;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;
class QuorField;
class QuorSelect;

class ServiceMailPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // api: the session's REST helper; apiBase: the region's API address (for
    // attachments); owner: the operator owns the workspace (mail rules);
    // openConversation: shows a conversation in the inbox.
    ServiceMailPage(ApiCall api, QString apiBase, bool owner, ServiceMailState::OpenConversation openConversation,
                    std::chrono::milliseconds pollInterval = service_mail::kPollInterval, QWidget *parent = nullptr);
    ~ServiceMailPage() override;

    ServiceMailState *state() const { return state_; }
    // Below 760 pixels the list and the reader take turns.
    bool isNarrow() const;

    // "Create conversation": asks first, then turns the open thread into a
    // support conversation and shows it.
    QCoro::Task<> promote();
    // The mail rules of a mailbox.
    QCoro::Task<> openRules(QString projectId, QString channelId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void retranslate() override;

private:
    void render();
    void renderFilters();
    void renderReader();
    void placePanes();
    QWidget *buildReaderHead();
    void clearReader();

    ApiCall api_;
    QString apiBase_;
    bool owner_;
    ServiceMailState *state_;
    quint64 shownReader_ = ~quint64(0);
    bool shownBefore_ = false;

    // widgets
    QWidget *header_;
    QuorButton *rules_ = nullptr;
    QuorLabel *subtitle_;
    QuorSelect *projectSelect_;
    QuorSelect *mailboxSelect_;
    QWidget *errorRow_;
    QuorLabel *errorLabel_;
    QProgressBar *progress_;
    QWidget *card_;
    QWidget *listPane_;
    QFrame *divider_;
    QWidget *readerPane_;
    QuorField *search_;
    QuorButton *incoming_;
    QuorButton *archiveFolder_;
    QListView *list_;
    QuorPageState *listState_;
    QuorButton *loadMore_;
    QVBoxLayout *readerColumn_;
    QuorLabel *readerEmpty_;
    QWidget *readerBody_ = nullptr;
    QuorButton *back_ = nullptr;
    QuorButton *create_ = nullptr;
    QuorButton *archive_ = nullptr;
    QuorButton *mailRules_ = nullptr;
    QScrollArea *messagesArea_ = nullptr;
};
