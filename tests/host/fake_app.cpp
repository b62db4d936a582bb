// A stand-in for the app library, for the host program's tests. It follows
// the host's interface and writes what happens to it as JSON lines to the
// file named by QUORVIA_FAKE_APP_LOG:
//   {"event":"start","pid":n,"marker":"..."}   quorvia_start was called; marker: the text of
//                                              data/marker beside the program, if any
//   {"event":"updateState","state":n}          the host's update state changed (QUORVIA_FAKE_APP_UPDATES)
//   {"event":"restartOffered"}                 the tray menu offers "Restart to update" (QUORVIA_FAKE_APP_UPDATES)
//   {"event":"hostCall","method":"..."}        the host called the app
//   {"event":"window","visible":b,"minimized":b,"width":n,"height":n}
//                                              the window was shown, hidden or changed state
// Its behaviour, from the environment:
//   QUORVIA_FAKE_APP_INTERFACE  the interface version it claims (default: the right one)
//   QUORVIA_FAKE_APP_EXIT       "answer": answers "exitRequested" with "exit" (default); "ignore"
//   QUORVIA_FAKE_APP_HOLD       a FIFO: quorvia_start blocks until the test writes to it, as a
//                               slow start would
//   QUORVIA_FAKE_APP_MINIMIZE   "1": asks the host to hide the window once it is shown
//   QUORVIA_FAKE_APP_UPDATES    a region: configures the host's updates with it (not busy,
//                               language "en") and logs the update state as it changes;
//                               answers "updateExitRequested" with "exit"
//   QUORVIA_FAKE_APP_RESTART    "1": chooses "Restart to update" in the tray menu once it is offered
#include "shell/host_entry.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>

namespace {

void logLine(const QJsonObject &line)
{
    QFile file(qEnvironmentVariable("QUORVIA_FAKE_APP_LOG"));
    if (file.fileName().isEmpty() || !file.open(QIODevice::Append))
        return;
    file.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

class WindowWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange) {
            auto *window = static_cast<QWidget *>(watched);
            logLine({{QStringLiteral("event"), QStringLiteral("window")},
                     {QStringLiteral("visible"), window->isVisible()},
                     {QStringLiteral("minimized"), window->isMinimized()},
                     {QStringLiteral("width"), window->width()},
                     {QStringLiteral("height"), window->height()}});
        }
        return false;
    }
};

} // namespace

extern "C" int quorvia_interface_version()
{
    bool set = false;
    const int claimed = qEnvironmentVariableIntValue("QUORVIA_FAKE_APP_INTERFACE", &set);
    return set ? claimed : kHostInterfaceVersion;
}

extern "C" int quorvia_start(HostContext *host)
{
    QFile marker(QCoreApplication::applicationDirPath() + QStringLiteral("/data/marker"));
    const QString markerText = marker.open(QIODevice::ReadOnly) ? QString::fromUtf8(marker.readAll()) : QString();
    logLine({{QStringLiteral("event"), QStringLiteral("start")},
             {QStringLiteral("pid"), QCoreApplication::applicationPid()},
             {QStringLiteral("marker"), markerText}});
    if (const QByteArray hold = qgetenv("QUORVIA_FAKE_APP_HOLD"); !hold.isEmpty()) {
        // Opening a FIFO for reading waits for its writer: the test says when.
        QFile fifo(QString::fromLocal8Bit(hold));
        if (fifo.open(QIODevice::ReadOnly))
            fifo.read(1);
    }
    HostChannel *channel = host->channel;
    const bool answerExit = qEnvironmentVariable("QUORVIA_FAKE_APP_EXIT") != u"ignore";
    channel->setAppHandler([channel, answerExit](const QString &method) {
        logLine({{QStringLiteral("event"), QStringLiteral("hostCall")}, {QStringLiteral("method"), method}});
        if ((method == u"exitRequested" && answerExit) || method == u"updateExitRequested")
            channel->invoke(QStringLiteral("exit"));
    });
    if (const QString region = qEnvironmentVariable("QUORVIA_FAKE_APP_UPDATES"); !region.isEmpty()) {
        channel->invoke(QStringLiteral("updateBusy"), false);
        channel->invoke(QStringLiteral("configureUpdates"),
                        QVariantMap{{QStringLiteral("region"), region},
                                    {QStringLiteral("language"), QStringLiteral("en")}});
        // The state is read as the app would; a line for each change.
        auto *poll = new QTimer(host->window);
        poll->setInterval(20);
        QWidget *window = host->window;
        QObject::connect(poll, &QTimer::timeout, window, [channel, window, last = -1, offered = false]() mutable {
            const int state = channel->invoke(QStringLiteral("updateState")).value.toInt();
            if (state != last) {
                last = state;
                logLine({{QStringLiteral("event"), QStringLiteral("updateState")}, {QStringLiteral("state"), state}});
            }
            // The operator's view of the tray menu.
            QAction *restart = window->findChild<QAction *>(QStringLiteral("restartToUpdate"));
            if (!offered && restart && restart->isVisible()) {
                offered = true;
                logLine({{QStringLiteral("event"), QStringLiteral("restartOffered")}});
                if (qEnvironmentVariable("QUORVIA_FAKE_APP_RESTART") == u"1")
                    restart->trigger();
            }
        });
        poll->start();
    }
    host->window->installEventFilter(new WindowWatch(host->window));
    if (qEnvironmentVariable("QUORVIA_FAKE_APP_MINIMIZE") == u"1") {
        QTimer::singleShot(0, host->window, [channel] { channel->invoke(QStringLiteral("hideWindow")); });
    }
    host->ready();
    return 0;
}
