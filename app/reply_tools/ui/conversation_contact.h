#pragma once

// The "Contact" card of an open conversation's customer panel: whether the
// conversation's project keeps contacts and which contact the conversation
// is linked to, with "Open contact", "Add to contacts" and "Link existing
// contact" (the link picker). Reloads every 30 s, one load at a time.

#include "foundation/base/foreground_poller.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/contact.h"
#include "reply_tools/state/contact_conversation.h"
#include "reply_tools/state/conversation_crm.h"
#include "reply_tools/ui/contact_rows.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class ContactRowsModel;
template<typename Record>
class ContactRecordsModel;
class QListView;
class QProgressBar;
class QTimer;

class ConversationContactCard : public QuorSection
{
    Q_OBJECT
public:
    // api: the session's REST helper; conversation: the inbox's row of the
    // conversation (at least "id" and "name"); openConversation: opens a
    // conversation by id. Make a new card for another conversation.
    ConversationContactCard(ApiCall api, QJsonObject conversation,
                            std::function<void(const QString &conversationId)> openConversation,
                            QWidget *parent = nullptr);

    // One reload; returns at once while another one runs.
    QCoro::Task<> load();
    // Opens the linked contact, or a new one made from the conversation, and
    // reloads when the editor closes.
    QCoro::Task<> edit();
    // Picks a contact of the project and links the conversation to it.
    QCoro::Task<> link();

    QString errorText() const { return error_; }
    std::optional<ConversationCrm> reply() const { return reply_; }

private:
    void render();

    ApiCall api_;
    ContactConversation conversation_;
    std::function<void(const QString &)> openConversation_;

    // state
    std::optional<ConversationCrm> reply_;
    QString error_;
    bool busy_ = false;
    bool inFlight_ = false;

    QuorLabel *errorLabel_;
    QuorButton *retry_;
    QuorLabel *disabled_;
    QuorLabel *name_;
    QuorLabel *details_;
    QuorLabel *action_;
    QuorButton *open_;
    QuorButton *add_;
    QuorButton *link_;
    ForegroundPoller poller_;
};

// The dialog that picks a contact of a project to link to: a search field
// (300 ms after the last keystroke), the matching contacts, "Cancel".
class ContactLinkPicker : public QuorDialog
{
    Q_OBJECT
public:
    ContactLinkPicker(ApiCall api, QString projectId, QWidget *parent = nullptr);
    ~ContactLinkPicker() override;

    // Shows the picker over `over`'s window; the chosen row, or nothing.
    static QCoro::Task<std::optional<Contact>> pick(QPointer<QWidget> over, ApiCall api, QString projectId);

    QCoro::Task<> load();
    std::optional<Contact> chosen() const { return chosen_; }
    ContactRowsModel *model() const { return model_; }
    QListView *list() const { return list_; }

private:
    void render();
    void choose(const QModelIndex &index);

    ApiCall api_;
    QString projectId_;
    QString error_;
    bool loading_ = true;
    quint64 requests_ = 0;
    std::optional<Contact> chosen_;

    QuorField *search_;
    QProgressBar *progress_;
    QuorLabel *errorLabel_;
    QuorLabel *empty_;
    ContactRecordsModel<Contact> *model_;
    QListView *list_;
    QTimer *searchTimer_;
};
