#pragma once

// What the signed-in console shows: the section of the content area, the
// pages flagged open, the "More" sheet, the open conversation and the flags
// the pages report back. No widgets: the console's view reads it and
// re-renders on changed(); the navigation and the notification targets call
// its openers.

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class InboxState;

class ShellState : public QObject
{
    Q_OBJECT
public:
    // Follows the session: entering or ending one empties the section and
    // closes the team chats, the team page and the embedded account
    // settings; the end also leaves the compact search and closes the open
    // conversation.
    explicit ShellState(InboxState *state, QObject *parent = nullptr);

    InboxState *inbox() const;

    // ---- Content area ---------------------------------------------------
    // Empty (the inbox or a flagged page), "contacts" or "events"; other
    // names are kept for pages reached otherwise.
    QString section() const { return section_; }
    std::optional<QString> contactTarget() const { return contactTarget_; }
    std::optional<QString> eventTarget() const { return eventTarget_; }
    bool eventSourceOpen() const { return eventSourceOpen_; }
    bool showTeamChats() const { return showTeamChats_; }
    std::optional<QString> teamChatTarget() const { return teamChatTarget_; }
    bool teamChatOpen() const { return teamChatOpen_; }
    bool showTeam() const { return showTeam_; }
    bool showAccount() const { return showAccount_; }
    bool moreOpen() const { return moreOpen_; }
    bool viewerShown() const { return viewerShown_; }
    // No section and none of the team chats, the team page or the embedded
    // account settings: the inbox (list and conversation) is shown.
    bool noPage() const;

    // ---- Open conversation ------------------------------------------------
    // The open conversation's row (nothing: none is open).
    std::optional<QJsonObject> selected() const { return selected_; }
    // Its "id" as text; empty when none is open.
    QString selectedId() const;
    // The message the open thread brings into view and highlights.
    QString sourceMessageId() const { return sourceMessageId_; }
    // The conversation whose right-hand panel shows the copilot.
    QString copilotConversationId() const { return copilotConversationId_; }
    // Counts the conversation lists the inbox applied.
    quint64 inboxRevision() const { return inboxRevision_; }
    // The compact inbox header's search mode and text.
    bool searching() const { return searching_; }
    QString searchText() const { return searchText_; }

    // ---- Openers ----------------------------------------------------------
    // Back to the inbox with no conversation open: cancels a message edit,
    // leaves the input, advances the view generation, closes every page.
    void showInbox();
    // The team chats, on a chat when given (a thread is then open).
    void openTeamChats(std::optional<QString> chatId = {});
    // The contacts / events section, on one item when given.
    void openContacts(std::optional<QString> contactId = {});
    void openEvents(std::optional<QString> eventId = {});
    // The page of a further section ("service-mail", "analytics",
    // "grant-review" or a settings hub's mode), like openEvents() on its list.
    void openSection(const QString &name);
    // The owner's team page.
    void openTeam();
    // The account settings inside the shell (wide layouts).
    void showAccountSettings();
    // Empties the section and closes the team chats, the team page and the
    // embedded account settings.
    void closePages();

    // ---- Values the inbox, the composer and the pages report ---------------
    void setSelected(std::optional<QJsonObject> row);
    void setSourceMessageId(const QString &messageId);
    void setCopilotConversationId(const QString &conversationId);
    void setEventSourceOpen(bool open);
    void setTeamChatOpen(bool open);
    void setViewerShown(bool shown);
    void setMoreOpen(bool open);
    void setShowTeam(bool show);
    void setShowAccount(bool show);
    void setSearching(bool searching);
    void setSearchText(const QString &text);
    void advanceInboxRevision();

    // ---- Hooks of later parts (empty: nothing happens) -----------------------
    // Saves what the composer holds and drops the keyboard focus; closes the
    // "More" sheet.
    std::function<void()> leaveInput;
    // Cancels a message edit in progress.
    std::function<void()> cancelMessageEdit;
    // Opens a conversation row (loads its thread). Empty: the row only
    // becomes the selected one.
    std::function<QCoro::Task<>(QJsonObject row)> choose;

Q_SIGNALS:
    void changed();
    // The open conversation was closed by an opener or the session's end;
    // what belongs to it (thread, scenario) goes too.
    void conversationClosed();

private:
    template<typename T>
    bool assign(T &field, const T &value);
    bool returnToInbox(bool &closed);
    bool leaveSection();
    bool leaveTeamChats();
    bool closeConversation(bool &changed);
    void finish(bool changed, bool conversationClosed = false);
    void onViewReset();

    QPointer<InboxState> state_;
    QString section_;
    std::optional<QString> contactTarget_;
    std::optional<QString> eventTarget_;
    bool eventSourceOpen_ = false;
    bool showTeamChats_ = false;
    std::optional<QString> teamChatTarget_;
    bool teamChatOpen_ = false;
    bool showTeam_ = false;
    bool showAccount_ = false;
    bool moreOpen_ = false;
    bool viewerShown_ = false;
    std::optional<QJsonObject> selected_;
    QString sourceMessageId_;
    QString copilotConversationId_;
    quint64 inboxRevision_ = 0;
    bool searching_ = false;
    QString searchText_;
};

// How the console lays itself out for the width it has.
namespace shell_layout {

inline constexpr int kWide = 850; // rail, list beside the conversation
inline constexpr int kRailWidth = 84;
inline constexpr int kListWidth = 360;
inline constexpr int kViewerWithList = 1600; // list beside the customer-screen viewer
inline constexpr int kCompactConversation = 600;
inline constexpr int kRightPanel = 1250;       // context panel beside the conversation
inline constexpr int kRightPanelReserve = 854; // rail + list + 400 conversation + 10

// The page that fills the free width instead of the inbox.
enum class Page { none, events, contacts, teamChats, account, team, serviceMail, analytics, grantReview, adminHub };

struct Inputs
{
    int width = 0;        // the width the console has
    int panelWidth = 400; // the context panel's current width
    int bottomInset = 0;  // the on-screen keyboard's cover at the bottom
};

struct Layout
{
    bool wide = false;
    bool rail = false;
    Page page = Page::none;
    bool list = false;
    int listWidth = 0;
    bool conversation = false;
    bool compactConversation = false;
    bool contextPanel = false;
    int contextPanelLimit = 0; // width - kRightPanelReserve, at least 300
    bool copilotMode = false;
    bool bottomBar = false;

    bool operator==(const Layout &) const = default;
};

Layout compute(const ShellState &shell, const Inputs &inputs);

} // namespace shell_layout
