#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <optional>

class InboxState;
class QuorviaRegion;

// Conversation links: "https://app.<domain>/#conversation=<id>&message=<id>&workspace=<id>",
// the form of the links the console copies. The fragment is a query string
// (percent-encoded, "+" for a blank).
namespace deep_links {

// Longest fragment and id a link may carry.
inline constexpr int kMaxFragmentLength = 2048;
inline constexpr int kMaxIdLength = 128;

// Whether a text may stand for an id in a link: 1 to kMaxIdLength letters,
// digits, "_", "-", ":" or ".", starting with a letter or a digit.
bool isValidId(const QString &id);

// The conversation source a link names for the console of the given region:
// {"conversation_id", and "message_id" / "org_id" when the link has them}.
// Nothing when the link is not one of that region's web-app links (another
// scheme, host, port or path, user info), has no "conversation", repeats a
// key, or carries an id that is not valid. An empty "message" or "workspace"
// counts as absent.
std::optional<QJsonObject> conversationSource(const QUrl &link, const QuorviaRegion &region);

// The platform handed the console a link: a link it takes opens the
// conversation while signed in (notification_targets::openCustomerSource), or is
// kept as the pending link until the next sign-in. Returns whether the link
// was taken. Never fails.
QCoro::Task<bool> didPushRouteInformation(QPointer<InboxState> state, QUrl link);

} // namespace deep_links
