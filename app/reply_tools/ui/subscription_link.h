#pragma once

// A value the service computes from one reply-template variable of a
// conversation, shown in the integration card: masked ("https://••••••••")
// until revealed, copied or inserted into the reply after resolving it
// again, with a choice of the object it is taken from when the service
// offers several.

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/subscription_link_state.h"

#include <QWidget>

class QLabel;
class QuorSelect;

class SubscriptionLinkCard : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    SubscriptionLinkCard(ApiCall api, QString conversationId, QString key, QString label,
                         SubscriptionLinkState::Insert insert, bool enabled, QWidget *parent = nullptr);

    SubscriptionLinkState *state() const { return state_; }
    // The owner hands another conversation, key or enabled flag.
    void setTarget(const QString &conversationId, const QString &key, bool enabled);

protected:
    void retranslate() override { render(); }

private:
    void render();

    SubscriptionLinkState *state_;
    QuorLabel *title_;
    QuorSelect *select_;
    QLabel *value_;
    QuorButton *reveal_;
    QuorLabel *error_;
    QuorLabel *disconnected_;
    QuorButton *copy_;
    QuorButton *insert_;
    QuorButton *refresh_;
    QuorLabel *notice_;
};
