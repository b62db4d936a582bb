#include "host_window.h"

#include "host_updater.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QDBusServiceWatcher>
#include <QMenu>
#include <QSystemTrayIcon>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// The desktop's tray on the session bus (StatusNotifierItem hosts).
const QString kTrayWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
// While there is no tray, it is looked for this often.
constexpr int kTrayPollMs = 10000;

// A label as a menu shows it: "&" is the mnemonic sign, so a literal one is doubled.
QString menuText(QString label)
{
    return label.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString labelOf(const QAction *action)
{
    return action->text().replace(QStringLiteral("&&"), QStringLiteral("&"));
}

// Whether a panel's tray is on the session bus: its watcher is there and says
// a host shows the items registered with it.
bool statusNotifierHostRegistered()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(kTrayWatcher))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(kTrayWatcher, QStringLiteral("/StatusNotifierWatcher"),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << kTrayWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 2000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    return qvariant_cast<QDBusVariant>(reply.arguments().constFirst()).variant().toBool();
}

// Whether an X11 tray (the system tray selection of the first screen) is there.
bool x11TrayPresent()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    static const char name[] = "_NET_SYSTEM_TRAY_S0";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(connection,
                                                          xcb_intern_atom(connection, 1, sizeof(name) - 1, name),
                                                          nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false;
    xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool present = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return present;
}

// Whether there is a tray to put the icon in. Qt decides once per process
// whether it uses the tray on the session bus, the first time it is asked,
// so it is asked only when one of the trays it knows is there: asked before
// a panel that speaks only the bus protocol (Wayland desktops) has come, it
// would never put the icon there.
bool trayAvailable()
{
    if (statusNotifierHostRegistered() || x11TrayPresent())
        return QSystemTrayIcon::isSystemTrayAvailable();
    return false;
}

} // namespace

HostWindow::HostWindow(HostUpdater &updater, QWidget *parent) : QWidget(parent), updater_(updater)
{
    setWindowTitle(QStringLiteral("Quorvia"));
    resize(1280, 720);

    exitTimer_.setSingleShot(true);
    exitTimer_.setTimerType(Qt::PreciseTimer);
    exitTimer_.setInterval(kExitTimeoutMs);
    connect(&exitTimer_, &QTimer::timeout, this, &HostWindow::endSoon);
    connect(&updater_, &HostUpdater::exitRequested, this, &HostWindow::requestUpdateExit);
    connect(&updater_, &HostUpdater::notice, this, &HostWindow::showNotice);

    // The labels until the app sends its own (translated) ones.
    trayMenu_ = new QMenu(this);
    openAction_ = trayMenu_->addAction(QStringLiteral("Open Quorvia"), this, &HostWindow::showAndFocus);
    updatesAction_ = trayMenu_->addAction(QStringLiteral("Check for updates"), this,
                                          [this] { updater_.startCheck(true); });
    addRestartToUpdate();
    trayMenu_->addSeparator();
    exitAction_ = trayMenu_->addAction(QStringLiteral("Exit"), this, &HostWindow::requestExit);

    trayProbe_ = trayAvailable;
    watchTray();
}

void HostWindow::watchTray()
{
    // At login the console often starts before the panel, and a panel may
    // restart: the tray is watched for, not looked at once.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto *watcher = new QDBusServiceWatcher(kTrayWatcher, bus, QDBusServiceWatcher::WatchForRegistration, this);
        connect(watcher, &QDBusServiceWatcher::serviceRegistered, this, &HostWindow::recheckTray);
        bus.connect(kTrayWatcher, QStringLiteral("/StatusNotifierWatcher"), kTrayWatcher,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(recheckTray()));
    }
    trayPoll_.setInterval(kTrayPollMs);
    connect(&trayPoll_, &QTimer::timeout, this, &HostWindow::recheckTray);
    recheckTray();
}

void HostWindow::setTrayProbe(std::function<bool()> probe)
{
    trayProbe_ = std::move(probe);
    recheckTray();
}

void HostWindow::recheckTray()
{
    if (tray_) {
        // The tray came back (its panel restarted): the icon is put there again.
        if (ready_) {
            tray_->hide();
            showTray();
        }
        return;
    }
    if (!trayProbe_ || !trayProbe_()) {
        if (!trayPoll_.isActive())
            trayPoll_.start();
        return;
    }
    trayPoll_.stop();
    makeTray();
    if (ready_)
        showTray();
}

void HostWindow::makeTray()
{
    tray_ = new QSystemTrayIcon(this);
    tray_->setToolTip(QStringLiteral("Quorvia"));
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            showAndFocus();
    });
}

HostWindow::~HostWindow() = default;

void HostWindow::setAppCaller(std::function<void(const QString &method)> caller)
{
    appCaller_ = std::move(caller);
}

void HostWindow::setReady()
{
    if (ready_)
        return;
    ready_ = true;
    showTray();
    showAndFocus();
}

void HostWindow::showTray()
{
    if (!tray_)
        return;
    // The app sets the product icon as it starts.
    QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        icon = windowIcon();
    tray_->setIcon(icon);
    if (!tray_->isVisible())
        ++trayShows_;
    tray_->show();
}

void HostWindow::showAndFocus()
{
    if (!ready_)
        return;
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HostWindow::showWithoutFocus()
{
    if (!ready_ || (isVisible() && !isMinimized() && isActiveWindow()))
        return;
    const bool quiet = testAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    setAttribute(Qt::WA_ShowWithoutActivating, quiet);
}

bool HostWindow::isFocusedWindow() const
{
    const QWidget *active = QApplication::activeWindow();
    if (!isVisible())
        return false;
    for (const QWidget *at = active; at; at = at->parentWidget()) {
        if (at == this)
            return true;
    }
    return false;
}

void HostWindow::setOpenLabel(const QString &text)
{
    openAction_->setText(menuText(text));
}

void HostWindow::setUpdatesLabel(const QString &text)
{
    updatesAction_->setText(menuText(text));
}

void HostWindow::setExitLabel(const QString &text)
{
    exitAction_->setText(menuText(text));
}

QString HostWindow::openLabel() const
{
    return labelOf(openAction_);
}

QString HostWindow::updatesLabel() const
{
    return labelOf(updatesAction_);
}

QString HostWindow::exitLabel() const
{
    return labelOf(exitAction_);
}

void HostWindow::addRestartToUpdate()
{
    // Offered once a verified update waits; in the app's language.
    restartAction_ = trayMenu_->addAction(QString(), &updater_, &HostUpdater::restartToUpdate);
    restartAction_->setObjectName(QStringLiteral("restartToUpdate"));
    const auto label = [this] {
        restartAction_->setText(menuText(QCoreApplication::translate("Quorvia", "Restart to update")));
    };
    label();
    restartAction_->setVisible(updater_.updateReady());
    connect(trayMenu_, &QMenu::aboutToShow, restartAction_, label);
    connect(&updater_, &HostUpdater::readyToRestart, restartAction_, [this, label] {
        label();
        restartAction_->setVisible(true);
    });
}

void HostWindow::requestExit()
{
    // Quitting is not a choice to restart for an update.
    updater_.cancelRestart();
    exitTimer_.start();
    callApp(QStringLiteral("exitRequested"));
}

void HostWindow::requestUpdateExit()
{
    if (updater_.canQuit())
        callApp(QStringLiteral("updateExitRequested"));
}

void HostWindow::showNotice(const QString &text)
{
    lastNotice_ = text;
    if (tray_ && tray_->isVisible())
        tray_->showMessage(QStringLiteral("Quorvia"), text, QSystemTrayIcon::Information);
}

void HostWindow::endSoon()
{
    if (ending_)
        return;
    ending_ = true;
    QMetaObject::invokeMethod(this, &HostWindow::ended, Qt::QueuedConnection);
}

void HostWindow::callApp(const QString &method)
{
    if (appCaller_)
        appCaller_(method);
}

void HostWindow::closeEvent(QCloseEvent *event)
{
    // Closing never ends the program.
    event->ignore();
    if (tray_) {
        showTray();
        if (tray_->isVisible()) {
            hide();
            return;
        }
    }
    showMinimized();
}
