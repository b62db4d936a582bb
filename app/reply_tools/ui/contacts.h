#pragma once

// Contacts: the "Contacts" section of the shell (a searchable, filtered list
// of the workspace's contacts from which the contact editor opens), the
// opener of the contact editor and the reminder button in the conversation
// list's header that counts the due next actions.

#include "foundation/base/foreground_poller.h"
#include "foundation/design/page_state.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/contact.h"
#include "reply_tools/state/contact_conversation.h"
#include "reply_tools/state/contact_project.h"
#include "reply_tools/ui/contact_rows.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ContactRowsModel;
template<typename Record>
class ContactRecordsModel;
class QListView;
class QProgressBar;
class QTimer;
class QuorField;
class QuorSelect;
class UnreadBadge;

namespace contacts {

// Opens the contact editor as a page over the screen of `context` (the
// window's page stack; without one, a window of its own) and completes when
// it is closed. contactId: none for a new contact; projectId: the project a
// new contact starts in; conversation: the conversation a new contact is
// made from (its name fills the name, its id links it).
QCoro::Task<> openContactEditor(QPointer<QWidget> context, ApiCall api, std::optional<QString> contactId,
                                std::function<void(const QString &)> openConversation, std::optional<QString> projectId,
                                std::optional<ContactConversation> conversation = std::nullopt);

} // namespace contacts

// The button in the conversation list's header: hidden while no contact
// action is due, otherwise a calendar icon with the count (badge "999+" from
// 1000) and the tooltip "Contact actions due"; pressing it opens the
// contacts section. Reloads GET /crm/summary every 30 s; failures keep the
// last count.
class ContactReminderButton : public QuorButton
{
    Q_OBJECT
public:
    // api: the session's REST helper; openContacts: opens the contacts section.
    ContactReminderButton(ApiCall api, QuorAction openContacts, QWidget *parent = nullptr);

    int dueCount() const { return due_; }
    UnreadBadge *badge() const { return badge_; }
    // One refresh of the count.
    QCoro::Task<> load();

private:
    void render();

    ApiCall api_;
    UnreadBadge *badge_;
    int due_ = 0;
    ForegroundPoller poller_;
};

// The contacts section: title, "Add contact", search, project / view /
// stage filters, refresh, the error line, the list (30 s reload while the
// page is the topmost screen) and "Load more".
class ContactsPage : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // contactId: a contact to open in the editor once the first list has
    // loaded (only when the projects loaded).
    ContactsPage(ApiCall api, std::function<void(const QString &)> openConversation, std::optional<QString> contactId,
                 QWidget *parent = nullptr);
    ~ContactsPage() override;

    // One load of the list: the first page, or (append) the next one.
    // silent: a reload of the poller, which keeps what the page says until
    // its answer.
    QCoro::Task<> load(bool append = false, bool silent = false);
    // Opens the editor (none: a new contact) and reloads when it closes.
    QCoro::Task<> edit(std::optional<QString> contactId);
    // Hides the page's own title (and its top margin) where a frame above it
    // shows the title.
    void setTitleShown(bool shown);
    // Whether no page, dialog or menu lies over this page.
    bool isTopmost() const;

    const QList<ContactProject> &projects() const { return projects_; }
    ContactRowsModel *model() const { return model_; }
    bool isLoading() const { return load_.loading; }
    QString errorText() const { return load_.failure; }

protected:
    void retranslate() override;

private:
    QCoro::Task<> loadProjects();
    QCoro::Task<> pollTick();
    void searchEdited();
    void chooseProject(const QString &projectId);
    void chooseView(const QString &view);
    void chooseStage(const QString &stage);
    const ContactProject *projectById(const QString &id) const;
    void render();
    void renderFilters();

    ApiCall api_;
    std::function<void(const QString &)> openConversation_;
    std::optional<QString> initialContact_;

    // state
    QList<ContactProject> projects_;
    QString projectFilter_;
    QString viewFilter_;
    QString stageFilter_;
    i18n::LoadStatus load_{true, {}, false};
    bool more_ = false;
    bool editorOpen_ = false;
    quint64 requests_ = 0;

    // widgets
    QuorLabel *title_;
    QuorButton *add_;
    QuorField *search_;
    QuorSelect *projectSelect_;
    QuorSelect *viewSelect_;
    QuorSelect *stageSelect_;
    QuorButton *refresh_;
    QuorLabel *errorLabel_;
    QProgressBar *progress_;
    ContactRecordsModel<Contact> *model_;
    QListView *list_;
    QuorPageState *pageState_;
    QuorButton *loadMore_;
    QTimer *searchTimer_;
    ForegroundPoller poller_;
};
