#pragma once

// The pieces of the conversation pane that later parts of the console own:
// the customer's rating, the reply-language selector, the e-mail subject
// line, the bot scenario card and the support status strip. The shell gives
// their factories to each session's state (console_wiring::wireSession); an
// empty factory leaves its piece out.
// Each factory makes a new widget for the pane to own.

#include "foundation/net/api_session.h"

#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <functional>

class InboxState;
class QWidget;

namespace conversation_pane_parts {

struct Factories
{
    // The customer rating: the state reply's "rating" object.
    std::function<QWidget *(const QJsonObject &rating, QWidget *parent)> rating;
    // The reply-language selector of the open conversation of a session: it
    // follows the conversation's translation and the composer itself.
    std::function<QWidget *(InboxState *state, QWidget *parent)> replyLanguageSelector;
    // The e-mail subject line of a conversation; it loads and polls itself.
    std::function<QWidget *(ApiCall api, const QString &conversationId, QWidget *parent)> emailSubject;
    // The bot scenario card: the scenario reply, the REST helper, the API
    // address, the take-over action (empty: none) and the row's operator
    // group.
    std::function<QWidget *(const QJsonObject &scenario, ApiCall api, const QString &apiBase,
                            std::function<void()> takeOver, const QString &operatorGroup, QWidget *parent)>
        scenarioSummary;
    // The support status strip: the REST helper, the conversation id, whether
    // it comes from the website, and what runs after the strip changed the
    // conversation. It loads and polls itself.
    std::function<QWidget *(ApiCall api, const QString &conversationId, bool website,
                            std::function<QCoro::Task<>()> onChanged, QWidget *parent)>
        supportStatus;
};

// Gives a session's state its factories (replacing any before).
void install(InboxState &state, Factories factories);
// The state's factories; empty ones when none were installed or without a
// state.
const Factories &of(const InboxState *state);

} // namespace conversation_pane_parts
