#pragma once

// The connected application's card in the customer panel of an "api"
// conversation: the customer and the conversation as the application
// reports them, links made from reply-template variables, the operator
// actions it offers with the results of earlier requests, and the customer's
// other conversations.

#include "customer/state/integration_customer_state.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace integration_customer {

using Insert = std::function<void(const QString &value)>;
using OpenConversation = std::function<void(const QString &conversationId)>;

// The link cards of "template_links" (the reply tools' subscription link
// card), as the shell hands them to the customer panel; without them the
// links are not shown.
struct LinkCards
{
    std::function<QWidget *(ApiCall api, QString conversationId, QString key, QString label, Insert insert,
                            bool enabled)>
        make;
    std::function<void(QWidget *card, bool enabled)> setEnabled;
};

} // namespace integration_customer

class IntegrationCustomerCard : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    IntegrationCustomerCard(ApiCall api, QString conversationId, integration_customer::Insert onInsert,
                            integration_customer::OpenConversation onOpenConversation,
                            integration_customer::LinkCards linkCards = {}, QWidget *parent = nullptr);

    IntegrationCustomerState *state() const { return state_; }
    // The link cards shown now, by key.
    QList<QWidget *> linkCards() const;

protected:
    void retranslate() override { render(); }

private:
    void render();
    void renderLinks();
    QCoro::Task<> confirmAndRun(IntegrationRecord::Action action);

    void heading(QVBoxLayout *into, const QString &key) const;
    void pair(QVBoxLayout *into, const QString &label, const QString &value, const QString &name = {}) const;
    void field(QVBoxLayout *into, const IntegrationRecord::Field &field);
    void divider(QVBoxLayout *into) const;

    ApiCall api_;
    integration_customer::Insert onInsert_;
    integration_customer::OpenConversation onOpenConversation_;
    integration_customer::LinkCards makeLinkCards_;
    IntegrationCustomerState *state_;
    QWidget *top_;
    QWidget *links_;
    QWidget *bottom_;
    QList<QPair<QString, QPointer<QWidget>>> linkCards_;
};
