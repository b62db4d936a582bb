#pragma once

// The customer details of one conversation, beside it in the shell's side
// panel (compact false) or as the full-page "Customer" screen on narrow
// windows (compact true): the project events of the conversation, the
// contact card, the customer's name and channel, then the e-mail headers,
// the messenger identity, the application's customer data, the web visit
// (page, first visit, source, network and location, device) or, for an
// application conversation, the integration card. Everything the service or
// the visitor sent is shown as plain text.

#include "customer/state/visitor_details_state.h"
#include "customer/ui/integration_customer.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class IntegrationCustomerCard;
class QScrollArea;
class QVBoxLayout;

namespace visitor_details {

using Insert = std::function<void(const QString &value)>;
using OpenConversation = std::function<void(const QString &conversationId)>;

// What later parts of the console put into the details, as the shell hands
// them to each details view (VisitorDetails::Args); an empty member leaves
// its place empty.
struct Services
{
    // The conversation contact card (reply tools), shown above the header in
    // the side panel and after the contact rows on the full page. Made once
    // per details view, keyed "crm:" + the conversation id.
    std::function<QWidget *(ApiCall api, QJsonObject conversation, OpenConversation open)> contactCard;
    // The project events page opened on one event; close closes the page.
    std::function<QWidget *(ApiCall api, QString eventId, QuorAction close)> projectEventPage;
    // The link cards of a connected application's card.
    integration_customer::LinkCards linkCards;
};

// The link to the IP-geolocation provider under an approximate location.
inline constexpr char kGeolocationProvider[] = "https://db-ip.com";

} // namespace visitor_details

class VisitorDetails : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    struct Args
    {
        QString apiBase;
        bool compact = false;
        ApiCall api;
        visitor_details::Insert onInsert;
        QJsonObject conversation;
        visitor_details::OpenConversation onOpenConversation;
        visitor_details::Services services;
    };

    explicit VisitorDetails(Args args, QWidget *parent = nullptr);

    VisitorDetailsState *state() const { return state_; }
    bool isCompact() const { return args_.compact; }
    // The contact card from the hook, if any.
    QWidget *contactCard() const { return contactCard_; }
    IntegrationCustomerCard *integrationCard() const { return integration_; }

protected:
    void retranslate() override;

private:
    void buildHeader(QVBoxLayout *column);
    void render();
    void renderHeader();
    void renderEvents();
    void renderCompactRows();
    void renderStatus();
    void renderEmail();
    void renderVisit();
    void renderMessenger(const VisitorRecord::Messenger &messenger);

    // Row builders; each adds to `into`.
    void heading(QVBoxLayout *into, const QString &key) const;
    void detail(QVBoxLayout *into, const QString &labelKey, const QString &value, const QString &name = {}) const;
    void literalDetail(QVBoxLayout *into, const QString &label, const QString &value) const;
    void link(QVBoxLayout *into, const QString &address, const QString &title, const QString &name) const;
    void ip(QVBoxLayout *into, const QString &labelKey, const QString &address, const QString &name);
    void note(QVBoxLayout *into, const QuorText &text, qreal size, const QString &name = {}) const;
    void divider(QVBoxLayout *into, int space) const;
    void copy(const QString &text);
    void openEvent(const QString &eventId);

    Args args_;
    VisitorDetailsState *state_;
    QScrollArea *scroll_;
    QWidget *events_;
    QWidget *compactRows_ = nullptr;
    QWidget *status_;
    QWidget *email_;
    QWidget *visit_;
    QPointer<QWidget> contactCard_;
    IntegrationCustomerCard *integration_ = nullptr;
    QuorLabel *name_ = nullptr;
    QuorLabel *source_ = nullptr;
};
