// quorvia-demo-service: the local demo service that `scripts/run --demo`
// starts the console against.

#include "demo_data.h"
#include "demo_service.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>
#include <QTime>

#include <cstdio>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

// Shared by the log callback, the route list and the banner. The stream is made on first use and
// keeps its own buffer, so text ending in a plain newline stays there until Qt::endl, flush() or
// the end of the process.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// QSaveFile writes to a temporary file and renames it over path in commit(), so a script polling
// for the file sees no half-written number. The result of write() needs no check of its own,
// because commit() returns false after a failed write.
bool writePortFile(const QString &path, quint16 port)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::number(port) + '\n');
    return file.commit();
}

// "EVERY:LENGTH" in whole seconds, both positive; empty means no outages.
std::optional<std::pair<int, int>> parseOutage(const QString &text)
{
    // The pair {0, 0} means no outages and is a valid result, while nullopt is kept for malformed
    // text. The caller tells the two apart.
    if (text.trimmed().isEmpty())
        return std::pair<int, int>{0, 0};
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    // "90:20" splits into 90 and 20. "90" gives one part and "90:20:5" three, and both are
    // refused.
    if (parts.size() != 2)
        return std::nullopt;
    bool everyOk = false;
    bool lengthOk = false;
    const int every = parts.at(0).toInt(&everyOk);
    const int length = parts.at(1).toInt(&lengthOk);
    // toInt also clears its flag for a number too large for int, so an overflowing value is
    // refused along with letters and an empty part.
    if (!everyOk || !lengthOk || every <= 0 || length <= 0)
        return std::nullopt;
    return std::pair<int, int>{every, length};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quorvia-demo-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Serves a seeded demo workspace on 127.0.0.1 for the Quorvia console.\n"
                       "Sign in with %1 and the password %2.")
            .arg(QString::fromUtf16(demo::kDemoEmail), QString::fromUtf16(demo::kDemoPassword)));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption portFileOption(QStringLiteral("port-file"),
                                            QStringLiteral("Write the port there once listening."),
                                            QStringLiteral("PATH"));
    const QCommandLineOption quietOption(QStringLiteral("quiet"), QStringLiteral("Print nothing but errors."));
    const QCommandLineOption syncOption(QStringLiteral("sync-interval"),
                                        QStringLiteral("Milliseconds between sync events on the event socket."),
                                        QStringLiteral("MS"),
                                        QString::number(demo::DemoRealtime::kSyncInterval.count()));
    const QCommandLineOption activityOption(
        QStringLiteral("activity-interval"),
        QStringLiteral("Milliseconds of one step of the customers' activity (typing, new messages about every "
                       "30 to 50 steps); 0 keeps the inbox still."),
        QStringLiteral("MS"), QString::number(demo::DemoLive::kUnit.count()));
    // The environment variable is only the option's default value. A --call-interval on the
    // command line wins over it, and text from either source goes through the same number check
    // below.
    const QCommandLineOption callOption(
        QStringLiteral("call-interval"),
        QStringLiteral("Seconds between the customers' voice calls to the operator; 0 never calls. Default: the "
                       "environment variable QUORVIA_DEMO_CALL_INTERVAL, else 60."),
        QStringLiteral("S"),
        qEnvironmentVariableIsSet("QUORVIA_DEMO_CALL_INTERVAL") ? qEnvironmentVariable("QUORVIA_DEMO_CALL_INTERVAL")
                                                                : QStringLiteral("60"));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Seed of the generated conversations and activity."),
                                        QStringLiteral("N"), QString::number(demo::kDefaultSeed));
    const QCommandLineOption outageOption(
        QStringLiteral("outage"),
        QStringLiteral("Every EVERY seconds go down for LENGTH seconds (refuse connections), so the console's "
                       "queued replies can be seen going out later. Default: the environment variable "
                       "QUORVIA_DEMO_OUTAGE, else never."),
        QStringLiteral("EVERY:LENGTH"), qEnvironmentVariable("QUORVIA_DEMO_OUTAGE"));
    const QCommandLineOption routesOption(QStringLiteral("list-routes"),
                                          QStringLiteral("Print every route of the API (\"GET /me\") and end."));
    parser.addOptions({portOption, portFileOption, quietOption, syncOption, activityOption, callOption, seedOption,
                       outageOption, routesOption});
    // Ends the process itself for --help and for unknown options, so the code below runs only with
    // options that were recognised.
    parser.process(app);

    // Each number has its own flag because toInt and toUInt return 0 on failure, and 0 is a legal
    // value for the port, both activity settings and the seed.
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool syncOk = false;
    const int syncMs = parser.value(syncOption).toInt(&syncOk);
    bool activityOk = false;
    const int activityMs = parser.value(activityOption).toInt(&activityOk);
    bool callOk = false;
    const int callSeconds = parser.value(callOption).toInt(&callOk);
    bool seedOk = false;
    const uint seed = parser.value(seedOption).toUInt(&seedOk);
    // The port limit makes the later cast to quint16 lossless: 65535 passes, while 65536 would
    // wrap to 0. Sync events need at least 10 ms between them, while 0 is allowed for the activity
    // and call intervals.
    if (!portOk || port > 65535 || !syncOk || syncMs < 10 || !activityOk || activityMs < 0 || !callOk || callSeconds < 0
        || !seedOk) {
        err() << "quorvia-demo-service: bad --port, --sync-interval, --activity-interval, --call-interval or --seed\n";
        // Exit code 2 marks bad arguments. Failures after the arguments were accepted return 1.
        return 2;
    }
    const bool quiet = parser.isSet(quietOption);
    const std::optional<std::pair<int, int>> outage = parseOutage(parser.value(outageOption));
    if (!outage) {
        err() << "quorvia-demo-service: bad --outage (EVERY:LENGTH in seconds, e.g. 90:20)\n";
        return 2;
    }

    demo::DemoService::Options options;
    options.syncInterval = std::chrono::milliseconds(syncMs);
    options.activityUnit = std::chrono::milliseconds(activityMs);
    options.seed = seed;
    options.callEvery = std::chrono::seconds(callSeconds);
    // Without an outage setting both durations are zero, from the {0, 0} pair. With "90:20" they
    // are 90 and 20 seconds.
    options.outageEvery = std::chrono::seconds(outage->first);
    options.outageLength = std::chrono::seconds(outage->second);
    if (!quiet) {
        // Set only without --quiet, so a quiet run leaves the callback empty. Qt::endl flushes
        // after each line, which keeps the log current even when stdout is a pipe.
        options.log = [](const QString &line) {
            out() << QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) << ' ' << line << Qt::endl;
        };
    }
    // The optional lets the service be built inside the try block and still live until main
    // returns, which it must do because app.exec() runs at the very end.
    std::optional<demo::DemoService> service;
    try {
        service.emplace(std::move(options));
    } catch (const std::logic_error &error) {
        err() << "quorvia-demo-service: " << error.what() << Qt::endl;
        return 1;
    }
    // The routes are read from the built service, but before listen(), so listing them opens no
    // port and works while another instance is running.
    if (parser.isSet(routesOption)) {
        for (const QString &route : service->routes())
            out() << route << '\n';
        out().flush();
        return 0;
    }

    QString error;
    // Listening comes before the port file and the banner. With --port 0 the system picks the
    // number, and service->port() is asked for it only afterwards.
    if (!service->listen(quint16(port), &error)) {
        err() << "quorvia-demo-service: cannot listen: " << error << Qt::endl;
        return 1;
    }
    // A script waiting for this file can connect as soon as it appears, since the port is already
    // open. If it can't be written the program ends, because such a script would wait in vain.
    if (parser.isSet(portFileOption) && !writePortFile(parser.value(portFileOption), service->port())) {
        err() << "quorvia-demo-service: cannot write " << parser.value(portFileOption) << Qt::endl;
        return 1;
    }
    if (!quiet) {
        out() << "Quorvia demo service on http://127.0.0.1:" << service->port() << '\n'
              << "Sign in with " << QString::fromUtf16(demo::kDemoEmail) << " / "
              << QString::fromUtf16(demo::kDemoPassword) << Qt::endl;
    }
    return app.exec();
}
