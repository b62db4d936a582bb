#pragma once

// The service-mail folder's state: the filters (project, mailbox, search
// text, folder), the thread list, the open thread with its details and
// messages, and the loads, opens and actions that change them. The list is
// a model; the page renders the rest on changed().

#include "foundation/base/foreground_poller.h"
#include "foundation/i18n/failure_text.h"
#include "foundation/net/api_session.h"
#include "settings/state/service_mail_records.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace service_mail {

inline constexpr std::chrono::milliseconds kPollInterval{12000};
inline constexpr std::chrono::milliseconds kSearchDelay{350};

} // namespace service_mail

// The threads shown in the folder's list, in the service's order.
class ServiceMailListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    // RowRole: the MailThreadRow; OpenRole: the row is the open thread.
    enum Roles { RowRole = Qt::UserRole + 1, OpenRole };

    using QAbstractListModel::QAbstractListModel;

    const QList<MailThreadRow> &rows() const { return rows_; }
    void setRows(QList<MailThreadRow> rows);
    void appendRows(const QList<MailThreadRow> &rows);
    // Clears the unread mark of every row with that id.
    void markRead(const QString &id);
    // The row drawn as the open one ("" for none).
    void setOpenId(const QString &id);
    // The rows are drawn again (after a language change).
    void refresh();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    QList<MailThreadRow> rows_;
    QString openId_;
};

class ServiceMailState : public QObject
{
    Q_OBJECT
public:
    // Shows a conversation in the inbox (leaving the folder).
    using OpenConversation = std::function<QCoro::Task<>(QString conversationId)>;

    ServiceMailState(ApiCall api, OpenConversation openConversation,
                     std::chrono::milliseconds pollInterval = service_mail::kPollInterval, QObject *parent = nullptr);
    ~ServiceMailState() override;

    // ---- Filters ------------------------------------------------------------
    QString project() const { return project_; }
    QString mailbox() const { return mailbox_; }
    QString search() const { return search_; }
    bool archived() const { return archived_; }
    // A project ("" for all): the mailbox goes back to all; then filtersChanged().
    void setProject(const QString &projectId);
    // A mailbox's channel id ("" for all); then filtersChanged().
    void setMailbox(const QString &channelId);
    // The archive folder (true) or "Incoming"; then filtersChanged().
    void setArchived(bool archived);
    // The search text; filtersChanged() follows 350 ms after the last change.
    void setSearch(const QString &text);
    // Drops a running open, closes the reader and loads the list again.
    void filtersChanged();

    // ---- Data ---------------------------------------------------------------
    const QList<MailConnection> &connections() const { return connections_; }
    // The distinct projects of the connections (id, name), in first-seen order.
    QList<QPair<QString, QString>> projects() const;
    // The connections of the chosen project (all when none is chosen).
    QList<MailConnection> mailboxes() const;
    // The connection the rules open for: the chosen mailbox's, else the open
    // thread's; none when nothing matches.
    std::optional<MailConnection> rulesConnection() const;
    ServiceMailListModel *model() const { return model_; }
    bool hasMore() const { return hasMore_; }
    const std::optional<MailThreadRow> &openThread() const { return open_; }
    const std::optional<MailDetails> &details() const { return details_; }
    const QList<MailMessage> &messages() const { return messages_; }
    // Counts the changes of the open thread, its details and its messages:
    // the reader is built again only when it moves.
    quint64 readerRevision() const { return readerRevision_; }

    // ---- Flags --------------------------------------------------------------
    bool loading() const { return loading_; }
    bool reloading() const { return reloading_; }
    bool busy() const { return busy_; }
    QString error() const { return error_; }
    // The list's last load: running, or how it failed.
    i18n::LoadStatus loadStatus() const { return {loading_, loadFailure_, loadUnreachable_}; }
    std::chrono::milliseconds pollInterval() const { return poller_.interval(); }
    const ForegroundPoller &poller() const { return poller_; }

    // ---- Operations ---------------------------------------------------------
    // The list: the first page, or (more) the next rows after those shown;
    // silent loads leave the loading flag and the error alone.
    QCoro::Task<> load(bool more = false, bool silent = false);
    // Opens a thread: its details and messages, then its read mark.
    QCoro::Task<> open(MailThreadRow row, bool silent = false);
    // Closes the reader.
    void closeReader();
    // Archives the open thread from "Incoming", unarchives it from the
    // archive folder; the list loads again.
    QCoro::Task<> archive();
    // Turns the open thread into a support conversation and shows it.
    QCoro::Task<> createConversation();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> pollTick();
    bool beginAction();
    void endAction(const QString &failure);
    void setError(const QString &error);

    ApiCall api_;
    OpenConversation openConversation_;

    // filters
    QString project_;
    QString mailbox_;
    QString search_;
    bool archived_ = false;

    // data
    QList<MailConnection> connections_;
    ServiceMailListModel *model_;
    bool hasMore_ = false;
    std::optional<MailThreadRow> open_;
    std::optional<MailDetails> details_;
    QList<MailMessage> messages_;
    quint64 readerRevision_ = 0;

    // flags
    bool loading_ = true;
    QString loadFailure_;
    bool loadUnreachable_ = false;
    bool reloading_ = false;
    bool busy_ = false;
    QString error_;

    quint64 loadGeneration_ = 0;
    quint64 openGeneration_ = 0;
    QTimer *searchTimer_;
    ForegroundPoller poller_;
};
