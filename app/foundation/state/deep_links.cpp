/*
 * Turns a link handed to the console into a conversation source, then opens it or keeps it. The
 * link has to match the web application address of the current region; its fragment is then split
 * into pairs, the ids among them are checked, and the result is a small JSON object under the
 * service's own key names. While nobody is signed in, that object stays on the state as the
 * pending link, which enter() takes up in the next session.
 */
#include "foundation/state/deep_links.h"

#include "foundation/base/foundation_log.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/current_region.h"
#include "foundation/state/notification_targets.h"

#include <QDebug>
#include <QHash>
#include <QHostAddress>
#include <QRegularExpression>

namespace deep_links {

namespace {

// Splits a form-encoded text into its pairs; nothing when a key repeats.
std::optional<QHash<QString, QString>> formPairs(const QString &text)
{
    QHash<QString, QString> pairs;
    const QStringList parts = text.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        auto decode = [](QString raw) {
            // Plus signs turn into blanks before the percent decoding, so an encoded plus
            // survives: "a+b%2Bc" gives "a b+c".
            raw.replace(QLatin1Char('+'), QLatin1Char(' '));
            return QUrl::fromPercentEncoding(raw.toUtf8());
        };
        const QString key = decode(equals < 0 ? part : part.left(equals));
        const QString value = equals < 0 ? QString() : decode(part.mid(equals + 1));
        // Keys are compared after decoding, so "%6Dessage" and "message" count as the same key.
        if (pairs.contains(key))
            return std::nullopt;
        pairs.insert(key, value);
    }
    return pairs;
}

QString normalizedPath(const QString &path)
{
    QString result = path;
    // Makes an empty path and "/" equal, so a link matches with or without the closing slash.
    while (result.endsWith(QLatin1Char('/')))
        result.chop(1);
    return result;
}

// Whether the link points at the region's web application.
bool isAppLink(const QUrl &link, const QuorviaRegion &region)
{
    const QUrl app(region.app());
    if (!link.isValid() || !app.isValid() || link.isRelative())
        return false;
    if (!link.userInfo().isEmpty() || link.hasQuery())
        return false;
    if (link.scheme().compare(app.scheme(), Qt::CaseInsensitive) != 0)
        return false;
    const QString host = link.host().toLower();
    if (host.isEmpty() || host != app.host().toLower())
        return false;
    // The service's own domains, or the loopback address of a development service.
    if (!QuorviaRegion::owns(host) && !QHostAddress(host).isLoopback())
        return false;
    // Fills in the scheme's default port, so an https link with ":443" written out equals one
    // without it. The schemes are already known to match here.
    if (link.port(app.scheme() == QLatin1String("https") ? 443 : 80)
        != app.port(app.scheme() == QLatin1String("https") ? 443 : 80))
        return false;
    return normalizedPath(link.path()) == normalizedPath(app.path());
}

} // namespace

bool isValidId(const QString &id)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9][A-Za-z0-9_.:-]{0,%1}").arg(kMaxIdLength - 1)));
    return pattern.match(id).hasMatch();
}

std::optional<QJsonObject> conversationSource(const QUrl &link, const QuorviaRegion &region)
{
    if (!isAppLink(link, region) || !link.hasFragment())
        return std::nullopt;
    // Taken still encoded: decoding first would turn an escaped "&" or "=" inside a value into a
    // separator. The length limit therefore counts encoded characters.
    const QString fragment = link.fragment(QUrl::FullyEncoded);
    if (fragment.size() > kMaxFragmentLength)
        return std::nullopt;
    const std::optional<QHash<QString, QString>> pairs = formPairs(fragment);
    if (!pairs)
        return std::nullopt;

    // A missing key yields an empty text, which isValidId() refuses, so absence needs no check of
    // its own.
    const QString conversation = pairs->value(QStringLiteral("conversation"));
    if (!isValidId(conversation))
        return std::nullopt;
    QJsonObject source;
    source.insert(QStringLiteral("conversation_id"), conversation);

    static const std::pair<const char *, const char *> optionalKeys[] = {
        {"message", "message_id"},
        {"workspace", "org_id"},
    };
    for (const auto &[linkKey, sourceKey] : optionalKeys) {
        const QString value = pairs->value(QLatin1String(linkKey));
        if (value.isEmpty())
            continue;
        // One bad optional id refuses the whole link rather than opening it without that part.
        if (!isValidId(value))
            return std::nullopt;
        source.insert(QLatin1String(sourceKey), value);
    }
    return source;
}

QCoro::Task<bool> didPushRouteInformation(QPointer<InboxState> state, QUrl link)
{
    const std::optional<QJsonObject> source = conversationSource(link, region::current());
    if (!source || !state)
        co_return false;
    if (!state->signedIn()) {
        // A later link replaces an earlier one that is still waiting.
        state->setPendingLink(source);
        co_return true;
    }
    if (notification_targets::installed(*state)) {
        try {
            co_await notification_targets::openCustomerSource(state, *source);
        } catch (const std::exception &error) {
            qCDebug(foundationLog).noquote() << "Opening a conversation link failed:" << error.what();
        } catch (...) {
            qCDebug(foundationLog).noquote() << "Opening a conversation link failed";
        }
    }
    co_return true;
}

} // namespace deep_links
