/*
 * Defines the two service regions, picks one from a code or a locale tag, and derives the service
 * addresses. api(), app() and site() read the region's environment variable on each call and fall
 * back to the public domain when loopbackBase() returns nothing. eventsAddress() builds on api(),
 * so an override reaches the socket address as well.
 */
#include "foundation/base/quorvia_region.h"

#include "foundation/base/foundation_log.h"

#include <QDebug>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

namespace {

const QString kRuDomain = QStringLiteral("quorvia.ru");
const QString kGlobalDomain = QStringLiteral("quorvia.io");

// The host of a parsed URL, where QUrl writes an IP address in its one
// canonical form ("127.1" and "0x7f.0.0.1" read "127.0.0.1", "[0::1]" reads
// "::1"): the loopback addresses are then 127.0.0.0/8, ::1 and 127.0.0.0/8
// mapped into IPv6.
bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || host == QLatin1String("::1"))
        return true;
    // Anchored at both ends, so a name such as "127.0.0.1.example.com" does not match. The range
    // of each number is not checked here.
    static const QRegularExpression ipv4Loopback(QStringLiteral("^(?:::ffff:)?127\\.\\d{1,3}\\.\\d{1,3}\\.\\d{1,3}$"));
    return ipv4Loopback.match(host).hasMatch();
}

// A development base address is only ever honoured on this machine: the
// console must not be talked into sending tokens to some other host.
QString loopbackBase(const QByteArray &variable)
{
    const QString raw = qEnvironmentVariable(variable.constData()).trimmed();
    if (raw.isEmpty())
        return {};
    const QUrl url(raw, QUrl::StrictMode);
    // Callers append paths such as "/app" to the base, and after a query or fragment these would
    // no longer be part of the path.
    const bool usable = url.isValid()
        && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) && url.userInfo().isEmpty()
        && !url.hasQuery() && !url.hasFragment() && isLoopbackHost(url.host());
    if (!usable) {
        // The variable is read for each address asked for, so a rejected value is remembered and
        // logged once. The set is keyed by the value alone: the same text in both variables gives
        // one entry.
        static QSet<QString> reported;
        if (!reported.contains(raw)) {
            reported.insert(raw);
            qCDebug(foundationLog).noquote() << variable << "ignored: not an http(s) address on a loopback host";
        }
        return {};
    }
    QString base = url.toString(QUrl::FullyEncoded);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

struct LocaleTag
{
    QString language; // lower case
    QString country;  // upper case, canonical; empty when the tag has none
};

// "en_RU", "ru-KZ", "de_AT.UTF-8@euro", "zh-Hans-CN", "es-419", "C".
LocaleTag parseLocaleTag(QString tag)
{
    // The encoding and modifier go first, because "UTF-8" contains a separator of the split below:
    // "de_AT.UTF-8@euro" is reduced to "de_AT".
    const qsizetype cut = tag.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (cut >= 0)
        tag.truncate(cut);
    tag = tag.trimmed();
    if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX"))
        return {QStringLiteral("en"), {}};

    const QStringList parts = tag.split(QRegularExpression(QStringLiteral("[-_]")));
    LocaleTag result;
    result.language = parts.first().toLower();
    // Starts after the language and takes the first part shaped like a country: in "zh-Hans-CN"
    // the four-letter "Hans" is passed over and "CN" taken, and "es-419" gives "419".
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const bool letters = part.size() == 2 && part[0].isLetter() && part[1].isLetter();
        const bool digits = part.size() == 3 && part[0].isDigit() && part[1].isDigit() && part[2].isDigit();
        if (letters || digits) {
            result.country = part.toUpper();
            break;
        }
    }
    static const QHash<QString, QString> deprecated{
        {QStringLiteral("BU"), QStringLiteral("MM")}, {QStringLiteral("DD"), QStringLiteral("DE")},
        {QStringLiteral("FX"), QStringLiteral("FR")}, {QStringLiteral("TP"), QStringLiteral("TL")},
        {QStringLiteral("YD"), QStringLiteral("YE")}, {QStringLiteral("ZR"), QStringLiteral("CD")},
    };
    // A code that is not in the table, the empty one included, stays as it is.
    result.country = deprecated.value(result.country, result.country);
    return result;
}

} // namespace

QuorviaRegion::QuorviaRegion(QString code, QString domain, QByteArray overrideVariable)
    : code(std::move(code))
    , domain(std::move(domain))
    , overrideVariable_(std::move(overrideVariable))
{
}

const QuorviaRegion &QuorviaRegion::ru()
{
    // Built on the first call and never copied, so its address can serve as its identity.
    static const QuorviaRegion region(QStringLiteral("ru"), kRuDomain, "QUORVIA_SERVICE_RU");
    return region;
}

const QuorviaRegion &QuorviaRegion::global()
{
    static const QuorviaRegion region(QStringLiteral("global"), kGlobalDomain, "QUORVIA_SERVICE_GLOBAL");
    return region;
}

const QList<const QuorviaRegion *> &QuorviaRegion::all()
{
    static const QList<const QuorviaRegion *> regions{&ru(), &global()};
    return regions;
}

const QuorviaRegion &QuorviaRegion::fromCode(const QString &code)
{
    return code == QLatin1String("ru") ? ru() : global();
}

const QuorviaRegion &QuorviaRegion::defaultForLocaleTag(const QString &tag)
{
    const LocaleTag locale = parseLocaleTag(tag);
    // A country outweighs the language: "en_RU" gives ru and "ru-KZ" gives global. The language
    // decides only when there is no country, as for "ru".
    if (!locale.country.isEmpty())
        return locale.country == QLatin1String("RU") ? ru() : global();
    return locale.language == QLatin1String("ru") ? ru() : global();
}

bool QuorviaRegion::owns(const QString &host)
{
    for (const QuorviaRegion *region : all()) {
        // The dot keeps look-alikes out: "api.quorvia.ru" belongs to the region, "notquorvia.ru"
        // does not. The comparison is case-sensitive, so the host must be in lower case, as
        // QUrl::host() returns it.
        if (host == region->domain || host.endsWith(QLatin1Char('.') + region->domain))
            return true;
    }
    return false;
}

QString QuorviaRegion::override_() const
{
    return loopbackBase(overrideVariable_);
}

QString QuorviaRegion::api() const
{
    const QString base = override_();
    return base.isEmpty() ? QStringLiteral("https://api.") + domain : base;
}

QString QuorviaRegion::app() const
{
    const QString base = override_();
    return base.isEmpty() ? QStringLiteral("https://app.") + domain : base + QStringLiteral("/app");
}

QString QuorviaRegion::site() const
{
    const QString base = override_();
    return base.isEmpty() ? QStringLiteral("https://") + domain : base + QStringLiteral("/site");
}

QString QuorviaRegion::eventsAddress() const
{
    QString address = api();
    if (address.startsWith(QLatin1String("https:")))
        address.replace(0, 5, QStringLiteral("wss"));
    else if (address.startsWith(QLatin1String("http:")))
        address.replace(0, 4, QStringLiteral("ws"));
    return address + QStringLiteral("/api/v1/events");
}
