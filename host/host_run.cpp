#include "host_run.h"

#include "app_library.h"
#include "font_warmup.h"
#include "host_updater.h"
#include "host_window.h"
#include "in_process_channel.h"
#include "single_instance.h"
#include "shell/host_entry.h"

#include <QApplication>
#include <QProcess>
#include <QSocketNotifier>

#include <csignal>
#include <optional>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace quorvia_host {
namespace {

int g_signalPipe[2] = {-1, -1};

void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT (the session ending, Ctrl+C in a terminal) run the exit
// protocol, as the tray's Exit does.
void exitOnSignals(HostWindow &window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char byte = 0;
        [[maybe_unused]] const ssize_t read = ::read(g_signalPipe[0], &byte, 1);
        window.requestExit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

// One run of the program; `next` is the program to start once this one has
// let go of its instance (an update that was put in place).
int runOnce(int argc, char **argv, const QString &library, std::optional<QString> &next)
{
    // A second start asks the first to show its window and ends before it
    // makes anything.
    SingleInstance instance;
    if (!instance.claim())
        return 0;

    // The font configuration is read while the application object is made
    // and the app library loads.
    font_warmup::start();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvia"));
    QApplication::setOrganizationName(QStringLiteral("Morvex"));
    QApplication::setDesktopFileName(QStringLiteral("com.morvex.Quorvia"));
    // The window hides to the tray: closing it ends nothing.
    QApplication::setQuitOnLastWindowClosed(false);
    instance.listen();

    AppLibrary app;
    QString error;
    const QString path = library.isEmpty() ? AppLibrary::locate(QCoreApplication::applicationDirPath()) : library;
    if (!app.load(path, &error)) {
        std::fprintf(stderr, "Quorvia: %s\n", qPrintable(error));
        return 1;
    }

    HostUpdater updater;
    HostWindow window(updater);
    InProcessHostChannel channel(window, updater);
    QObject::connect(&instance, &SingleInstance::showRequested, &window, &HostWindow::showAndFocus);
    // exit(), not quit(): quit() first closes the windows, and this one
    // only hides when it is closed.
    QObject::connect(&window, &HostWindow::ended, &application, [] { QCoreApplication::exit(0); });
    exitOnSignals(window);

    font_warmup::finish();
    HostContext context;
    context.channel = &channel;
    context.window = &window;
    context.ready = [&window] { window.setReady(); };
    if (!app.start(&context)) {
        std::fprintf(stderr, "Quorvia: the app did not start\n");
        return 1;
    }
    const int code = QApplication::exec();
    // The app has agreed to end: a waiting update takes the program's place.
    next = updater.finish();
    return code;
}

} // namespace

int run(int argc, char **argv, const QString &library)
{
    std::optional<QString> next;
    const int code = runOnce(argc, argv, library, next);
    // Started once this instance is gone, so that it is the one instance.
    if (next && !QProcess::startDetached(*next, {}))
        std::fprintf(stderr, "Quorvia: cannot start %s\n", qPrintable(*next));
    return code;
}

} // namespace quorvia_host
