/*
 * Answers from memory whether the desktop is dark, fed by one asynchronous portal Read at
 * construction and by the SettingChanged signal afterwards. Both results go through
 * colorSchemeIsDark() into apply(), which stores the value and emits changed() when the visible
 * answer turns. While no portal value is held, isDark() gives the fall-back fixed at construction.
 * ready() sends nothing itself; it only waits for that first Read, up to a deadline.
 */
#include "foundation/platform/platform_brightness.h"

#include "foundation/base/foundation_log.h"
#include "foundation/platform/session_bus.h"

#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDebug>
#include <QGuiApplication>
#include <QPalette>

#include <QCoroTimer>
#include <QTimer>

using namespace platform_brightness;

QCoro::Task<> PlatformBrightness::ready()
{
    co_return;
}

namespace platform_brightness {

std::optional<bool> colorSchemeIsDark(const QVariant &value)
{
    QVariant inner = value;
    // The portal's Read wraps the value twice, SettingChanged once; a few
    // levels are plenty for any well-behaved portal.
    for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        inner = qvariant_cast<QDBusVariant>(inner).variant();
    // The type must match exactly, with no conversion: a signed 1 or the string "1" counts as no
    // preference. A Read answer of variant(variant(uint 1)) is unwrapped twice by the loop, passes
    // here and gives true.
    if (inner.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    switch (inner.toUInt()) {
    case 1:
        return true;
    case 2:
        return false;
    default:
        return std::nullopt;
    }
}

} // namespace platform_brightness

PortalBrightness::PortalBrightness(QObject *parent)
    : PortalBrightness(session_bus::connection(), paletteLooksDark(), kDefaultReadWait, parent)
{
}

PortalBrightness::PortalBrightness(std::optional<QDBusConnection> bus, bool fallbackDark,
                                   std::chrono::milliseconds readWait, QObject *parent)
    : PlatformBrightness(parent)
    , bus_(std::move(bus))
    , fallbackDark_(fallbackDark)
    , readWait_(readWait)
{
    // A bus that is not connected is dropped, so the rest of the class has one test for "no bus":
    // an empty bus_.
    if (bus_ && !bus_->isConnected())
        bus_.reset();
    if (!bus_)
        return;
    const QString service = QString::fromLatin1(kPortalService);
    const QString path = QString::fromLatin1(kPortalPath);
    const QString interface = QString::fromLatin1(kSettingsInterface);
    // Subscribed before the Read is sent, so a change between the two is not lost. The slot is
    // looked up from this text at run time, so it must keep matching the declared signature.
    bus_->connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));

    QDBusMessage read = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    read << QString::fromLatin1(kAppearanceNamespace) << QString::fromLatin1(kColorSchemeKey);
    firstReading_ = new QDBusPendingCallWatcher(bus_->asyncCall(read), this);
    connect(firstReading_, &QDBusPendingCallWatcher::finished, this, &PortalBrightness::onFirstReading);
}

PortalBrightness::~PortalBrightness()
{
    if (bus_ && bus_->isConnected()) {
        bus_->disconnect(QString::fromLatin1(kPortalService), QString::fromLatin1(kPortalPath),
                         QString::fromLatin1(kSettingsInterface), QStringLiteral("SettingChanged"), this,
                         SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    }
}

// With a dark fall-back, a portal value of 2 gives false, while 0 leaves portalDark_ empty and
// gives true.
bool PortalBrightness::isDark() const
{
    return portalDark_.value_or(fallbackDark_);
}

QCoro::Task<> PortalBrightness::ready()
{
    // Null when there was no bus, or when the first reading has been handled and its watcher
    // deleted.
    QDBusPendingCallWatcher *watcher = firstReading_.data();
    if (!watcher || watcher->isFinished())
        co_return;
    // Wait on a timer of our own: it fires at the deadline, or at once when
    // the reading arrives or its watcher goes away with this source.
    QTimer wake;
    wake.setSingleShot(true);
    // Restarting with 0 ends the wait on the next pass of the event loop instead of at the
    // deadline. The timer is also the context object of both connections, so they end with it and
    // the captured reference cannot outlive it. Nothing of this object is touched after the wait,
    // since it may be gone by then.
    const auto wakeNow = [&wake] { wake.start(0); };
    connect(watcher, &QDBusPendingCallWatcher::finished, &wake, wakeNow);
    connect(watcher, &QObject::destroyed, &wake, wakeNow);
    wake.start(readWait_);
    co_await wake;
}

bool PortalBrightness::paletteLooksDark()
{
    if (!qGuiApp)
        return false;
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

void PortalBrightness::onFirstReading(QDBusPendingCallWatcher *watcher)
{
    // Deletion is deferred because this runs inside the watcher's own signal and the reply is
    // still to be read.
    watcher->deleteLater();
    const QDBusMessage reply = watcher->reply();
    // A change signalled while the read was under way is newer than its answer.
    if (changedSinceRead_)
        return;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        // No portal, or one without the appearance setting: the palette decides.
        qCDebug(foundationLog) << "Desktop portal colour scheme unavailable:" << reply.errorName();
        return;
    }
    apply(colorSchemeIsDark(reply.arguments().constFirst()));
}

void PortalBrightness::onSettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace != QLatin1String(kAppearanceNamespace) || key != QLatin1String(kColorSchemeKey))
        return;
    // Set even when the new value states no preference, so a late Read answer cannot bring back
    // the older choice.
    changedSinceRead_ = true;
    apply(colorSchemeIsDark(QVariant::fromValue(value)));
}

void PortalBrightness::apply(std::optional<bool> portalDark)
{
    // The answers are compared, not the stored values: with a light fall-back, going from nothing
    // to false changes portalDark_ but emits nothing.
    const bool wasDark = isDark();
    portalDark_ = portalDark;
    if (isDark() != wasDark)
        Q_EMIT changed();
}
