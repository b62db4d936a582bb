#pragma once

// The contact editor: a page over the current screen on which the operator
// creates or edits a contact, sets or completes its next action, opens or
// unlinks its conversations and deletes it. Every write carries the version
// of the copy it was based on; a new contact carries a request id that stays
// the same on every attempt of this page.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/contact.h"
#include "reply_tools/state/contact_conversation.h"
#include "reply_tools/state/contact_member.h"
#include "reply_tools/state/contact_project.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

template<typename Record>
class ContactRecordsModel;
class QListView;
class QProgressBar;
class QScrollArea;
class QuorField;
class QuorSelect;
class QuorSnackBar;

class ContactEditor : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    ContactEditor(ApiCall api, std::optional<QString> contactId, std::function<void(const QString &)> openConversation,
                  std::optional<QString> projectId, std::optional<ContactConversation> conversation,
                  QWidget *parent = nullptr);

    QCoro::Task<> load();
    // complete: "Mark action done".
    QCoro::Task<> save(bool complete = false);
    QCoro::Task<> remove();
    QCoro::Task<> unlink(ContactConversation conversation);
    QCoro::Task<> changeProject(QString projectId);
    // Writes the date `days` days from today at 10:00 into the due field.
    void later(int days);

    std::optional<QString> contactId() const { return contactId_; }
    QString requestId() const { return requestId_; }
    QString errorText() const { return error_; }
    bool isBusy() const { return loading_ || saving_; }
    QuorField *field(const QString &name) const;

protected:
    void retranslate() override;

private:
    void closePage();
    // A failed request's text in the editor's error line.
    void showFailure(const std::exception &failure);
    void openConversationRow(const QString &conversationId);
    void fill();
    void render();
    void renderOwners();
    static QCoro::Task<bool> confirm(QPointer<QWidget> over, QuorText title, QuorText text, QuorText action,
                                     QuorButtonKind kind);

    ApiCall api_;
    std::function<void(const QString &)> openConversation_;
    std::optional<QString> callerProject_;
    std::optional<ContactConversation> conversation_;
    QString requestId_;

    // state
    std::optional<QString> contactId_;
    QList<ContactProject> projects_;
    QList<ContactMember> members_;
    QList<ContactConversation> conversations_;
    std::optional<Contact> contact_; // none for a new contact
    QString projectId_;
    QString ownerId_;
    int stage_ = 0;
    QString error_;
    bool loading_ = true;
    bool saving_ = false;

    // widgets
    QuorLabel *title_;
    QuorButton *back_;
    QuorButton *refresh_;
    QProgressBar *progress_;
    QuorLabel *errorLabel_;
    QScrollArea *scroll_;
    QWidget *form_;
    QWidget *projectRow_;
    QuorSelect *projectSelect_;
    QuorField *name_;
    QuorField *company_;
    QuorSelect *stageSelect_;
    QuorSelect *ownerSelect_;
    QuorField *tags_;
    QuorField *note_;
    QuorField *nextAction_;
    QuorField *due_;
    QuorButton *tomorrow_;
    QuorButton *week_;
    QuorButton *done_;
    QWidget *conversationsSection_;
    QuorLabel *noConversations_;
    ContactRecordsModel<ContactConversation> *conversationModel_;
    QListView *conversationList_;
    QuorButton *write_;
    QuorButton *history_;
    QuorButton *unlink_;
    QuorButton *saveButton_;
    QuorButton *delete_;
    QuorSnackBar *snack_;
};
