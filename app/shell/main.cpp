// The operator application's entry, called by the host program.
#include "shell/main.h"

#include "shell/console_wiring.h"
#include "shell/shell_log.h"

#include "calls/state/native_calls.h"
#include "calls/state/desktop_integration.h"
#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/state/inbox_state.h"
#include "foundation/store/preferences.h"
#include "shell/quorvia_app.h"
#include "foundation/design/quorvia_theme.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWidget>

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace quorvia_main {
namespace {

QPointer<QWidget> &placeholderWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// The demangled text is allocated with malloc and must be freed here; free() accepts the null left
// by a failure, in which case the mangled name is returned.
QString typeName(const std::type_info &type)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

// A missing, empty or blank parameter gives an empty string, which chooseLanguage() takes as "not
// given". For example, "a=1&lang=%20de" gives "de".
QString langParameter(const QString &query)
{
    if (query.isEmpty())
        return {};
    return QUrlQuery(query).queryItemValue(QStringLiteral("lang"), QUrl::FullyDecoded).trimmed();
}

// Runs beside the rest of start-up, so it catches every exception itself: a failure costs the
// voice calls and not the start.
QCoro::Task<> initializeNativeCalls()
{
    try {
        co_await native_calls::nativeCalls().initialize();
    } catch (const std::exception &error) {
        qCDebug(shellLog).noquote() << "Voice calls unavailable:" << typeName(typeid(error));
    } catch (...) {
        qCDebug(shellLog) << "Voice calls unavailable";
    }
}

// There is no default case, so compilers can warn when a new first screen is not handled; sign-in
// leaves the switch for the text at the end.
QString firstScreenText(const InboxState &state)
{
    switch (state.firstScreen()) {
    case InboxState::FirstScreen::Spinner:
        return i18n::t("Please wait…");
    case InboxState::FirstScreen::AccountFlow:
        return i18n::t("Reset your password");
    case InboxState::FirstScreen::Console:
        return state.operatorName();
    case InboxState::FirstScreen::SignIn:
        break;
    }
    return i18n::t("Welcome back");
}

} // namespace

// The first non-empty source wins: query, fragment, stored choice, platform. "?lang=fr#lang=de"
// gives "fr", and a blank stored choice falls through to the platform. Query and fragment are
// passed encoded, so an escaped "&" stays part of its value until langParameter() decodes it.
QString chooseLanguage(const QUrl &baseAddress, const std::optional<QString> &stored, const QString &platformTag)
{
    QString chosen = langParameter(baseAddress.query(QUrl::FullyEncoded));
    if (chosen.isEmpty())
        chosen = langParameter(baseAddress.fragment(QUrl::FullyEncoded));
    if (chosen.isEmpty() && stored)
        chosen = stored->trimmed();
    if (chosen.isEmpty())
        chosen = platformTag;
    return i18n::normalizeLanguage(chosen);
}

// A store that fails to answer counts as having no stored language.
QString startLanguage(const QUrl &base)
{
    std::optional<QString> stored;
    try {
        stored = Preferences::shared().find(preference_keys::kLanguage);
    } catch (const std::exception &error) {
        qCDebug(shellLog).noquote() << "Stored language unavailable:" << QString::fromUtf8(error.what());
    }
    return chooseLanguage(base, stored, i18n::platformLocaleTag());
}

QUrl baseAddress()
{
    // The trailing slash marks the path as a directory. A file address made this way has no query
    // or fragment, so with it the language comes from the stored choice or the platform.
    return QUrl::fromLocalFile(QDir::currentPath() + QLatin1Char('/'));
}

// Steps 2, 3, 5 and 6 log their failures and let the start go on; a missing application object
// throws to the caller. The runner is taken by value, so it survives the suspensions before step 9
// uses it.
QCoro::Task<> startQuorvia(AppRunner runApp)
{
    // 1. The toolkit.
    if (!QCoreApplication::instance())
        throw std::logic_error("startQuorvia needs the application object");

    // 2. Voice calls: their first poll runs while start-up goes on.
    quiet_task::spawn(QCoreApplication::instance(), initializeNativeCalls(), "Voice calls start-up", shellLog());

    // 3. The desktop integration; the console opens without it.
    try {
        co_await desktop_integration::desktopIntegration().initialize();
    } catch (const std::exception &error) {
        qCDebug(shellLog, "%s",
                qPrintable(QStringLiteral("Windows notifications unavailable at startup: ") + typeName(typeid(error))));
    } catch (...) {
        qCDebug(shellLog, "Windows notifications unavailable at startup: unknown");
    }

    // 4. Date formats: Qt's locale data is built in, nothing to load.

    // 5. The appearance.
    try {
        // Awaited before the root is made, so the first window is not built while the appearance
        // is still loading.
        co_await quorvia_theme::quorviaAppearance().load();
    } catch (const std::exception &error) {
        qCDebug(shellLog).noquote() << "Appearance unavailable, using the system's:" << QString::fromUtf8(error.what());
    }

    // 6. The preferences store (a store that cannot be opened leaves the
    // stored choices unread; the app runs on defaults).
    try {
        Preferences::shared();
    } catch (const std::exception &error) {
        qCDebug(shellLog).noquote() << "Preferences unavailable:" << QString::fromUtf8(error.what());
    }

    // 7, 8. The interface language.
    i18n::appLanguage().set(startLanguage(baseAddress()));

    // 9. The application root.
    const realtime_channel::ChannelOpener opener = [](const QString &address) {
        return realtime_channel::openRealtimeChannel(address);
    };
    if (runApp)
        runApp(opener);
    else
        runPlaceholderApp(opener);
}

void runPlaceholderApp(realtime_channel::ChannelOpener openChannel)
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Quorvia"));
    window->resize(QuorMetrics::kPlaceholderWindowSize);
    auto *label = new QLabel(window);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(label);

    // The window is the parent of both state and label and deletes them with itself.
    auto *state = new InboxState(std::move(openChannel), {}, window);
    console_wiring::wireSession(*state);
    const auto render = [label, state] { label->setText(firstScreenText(*state)); };
    // With the label as context, the connections end when it is destroyed, so the captured pointer
    // is not used afterwards.
    QObject::connect(state, &InboxState::changed, label, render);
    QObject::connect(&i18n::appLanguage(), &i18n::AppLanguage::changed, label, render);
    // Shows a text at once, before any change signal; initState() follows the connections so that
    // its changes reach the label.
    render();
    state->initState();
    placeholderWindow() = window;
    window->show();
}

} // namespace quorvia_main

namespace {

// The last place to catch a failed start: quorvia_start() has usually returned by then, so the
// error is logged and the event loop is ended with code 1.
QCoro::Task<> runStartup(HostContext *host)
{
    try {
        co_await quorvia_main::startQuorvia(
            [host](realtime_channel::ChannelOpener opener) { quorvia_app::run(std::move(opener), host); });
    } catch (const std::exception &error) {
        qCCritical(shellLog, "Quorvia could not start: %s", error.what());
        QCoreApplication::exit(1);
    } catch (...) {
        qCCritical(shellLog, "Quorvia could not start");
        QCoreApplication::exit(1);
    }
}

} // namespace

extern "C" int quorvia_interface_version()
{
    // The number is compiled into the library, so a host built with a different value can tell
    // before it starts anything.
    return kHostInterfaceVersion;
}

extern "C" int quorvia_start(HostContext *host)
{
    auto *application = QCoreApplication::instance();
    // A missing application object also fails the cast, so that case returns 1 as well, before
    // anything has been changed.
    if (!host || !host->window || !host->channel || !qobject_cast<QApplication *>(application))
        return 1;
    // The host outlives the app's objects: the window holds them.
    static HostContext context;
    // The struct is copied, so the host's own may go once this returns; the channel and window it
    // points to must live on.
    context = *host;
    // Comes before the spawn: runStartup() begins to run when called, and its third step
    // initializes the desktop integration.
    desktop_integration::desktopIntegration().attachHost(context.channel);
    quiet_task::spawn(application, runStartup(&context), "Start-up", shellLog());
    return 0;
}
