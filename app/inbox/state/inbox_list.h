#pragma once

// The conversation list of a session: the whole list as the service last
// returned it, the folder counters, the chosen folder, and the refresh that
// keeps them current.
//
// It holds the session's items, unread, folder, refreshing, refreshAgain,
// inboxLoaded and inboxFailed members, the conversation search, and the model
// of the rows shown (the chosen folder, or the search results while a query
// is set). It is the session's InboxRefresher (the 15-second poller,
// realtime "sync" events, the notice's "Retry", the list's own refresh) and
// shows the chat cache's "inbox" entry at session entry. One InboxList joins
// each InboxState and its ShellState (see install()).

#include "foundation/state/session_extension.h"
#include "inbox/state/conversation_row.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <QCoroTask>

class ChatCache;
class InboxListModel;
class InboxSearch;
class InboxState;
class ShellState;

class InboxList : public QObject, public SessionExtension, public InboxRefresher
{
    Q_OBJECT
public:
    // The four folders in the order their chips stand; the English words are
    // the stored values and the chips' translation keys.
    static const QStringList &folders();

    // Joins the state (as its child and session extension, its refresh) and
    // follows the shell's search text and open conversation.
    static InboxList *install(InboxState &state, ShellState &shell);
    // The list of a state, or nothing when none joined it.
    static InboxList *of(const InboxState &state);

    ~InboxList() override;

    InboxState *state() const;
    ShellState *shell() const;

    // ---- Session members ------------------------------------------------
    // The whole list in the service's order.
    QList<ConversationRow> items() const { return items_; }
    // The folder counters ("mine", "queue") of GET /conversations/unread.
    QJsonObject unread() const { return unread_; }
    // "Mine", "Queue", "All" or "Resolved".
    QString folder() const { return folder_; }
    bool refreshing() const { return refreshing_; }
    bool refreshAgain() const { return refreshAgain_; }
    // A list has been applied (from the service or the chat cache).
    bool inboxLoaded() const { return inboxLoaded_; }
    // The last refresh failed before it applied its list.
    bool inboxFailed() const { return inboxFailed_; }

    // The count of a folder's chip: "mine" / "queue" of unread() for Mine
    // and Queue, 0 for the others.
    int folderUnread(const QString &folder) const;
    // Chooses a folder (nothing is loaded).
    void setFolder(const QString &folder);
    // The rows of the chosen folder, in list order.
    QList<ConversationRow> folderRows() const;
    // What the list shows: the search results while a query is set, else
    // the folder's rows.
    QList<ConversationRow> shownRows() const;

    InboxSearch *search() const { return search_; }
    InboxListModel *model() const { return model_; }

    // Reloads the list (and the open conversation's thread). Single flight:
    // calls made while one runs make it run once more afterwards. Never
    // fails; failures become the notice. The session's refresh
    // (InboxState::refresh()) comes here.
    QCoro::Task<> refresh() override;

    bool enterSession(const SessionEntry &entry) override;
    void sessionEnded(bool forget, bool expired) override;
    void disposeSession() override;

Q_SIGNALS:
    // Any member above changed (list, counters, folder, flags, search).
    void changed();

private:
    InboxList(InboxState &state, ShellState &shell);
    bool showCached(ChatCache &cache);
    bool live() const;
    QCoro::Task<> runRefresh();
    void applyList(const QList<ConversationRow> &items, const QJsonObject &unread);
    void renderModel(bool reset);
    void followShell();

    QPointer<InboxState> state_;
    QPointer<ShellState> shell_;
    InboxSearch *search_;
    InboxListModel *model_;

    QList<ConversationRow> items_;
    QJsonObject unread_;
    QString folder_ = QStringLiteral("Mine");
    bool refreshing_ = false;
    bool refreshAgain_ = false;
    bool inboxLoaded_ = false;
    bool inboxFailed_ = false;
    bool disposed_ = false;
    // What the model shows now: the search's query ("" = the folder).
    QString shownQuery_;
    QString shownFolder_;
};
