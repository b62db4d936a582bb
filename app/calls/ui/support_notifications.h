#pragma once

// The notification bell in the conversation list's header (the in-app
// notification centre opens from it).

#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_session.h"

#include <QString>

#include <functional>

class SupportNotificationBell : public QuorButton
{
    Q_OBJECT
public:
    // api: the session's REST helper; openConversation: opens the
    // conversation of a notification by its id.
    SupportNotificationBell(ApiCall api, std::function<void(const QString &conversationId)> openConversation,
                            QWidget *parent = nullptr);

private:
    ApiCall api_;
    std::function<void(const QString &)> openConversation_;
};
