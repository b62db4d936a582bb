#include "shell/console_wiring.h"
// A console process for the crash-safety test: it queues one reply with a
// staged file, or resumes the queue it finds, for one account and workspace.
// The test kills it with SIGKILL at chosen points and starts it again.
//
//   inbox_outbox_crash_child <service base> <preferences file> enqueue [hold]
//   inbox_outbox_crash_child <service base> <preferences file> resume

#include "foundation/base/quiet_task.h"
#include "foundation/net/api_session.h"
#include "foundation/store/preferences.h"
#include "inbox/store/chat_cache.h"
#include "inbox/state/message_outbox.h"
#include "inbox/state/outbox_media_io.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

QJsonObject replyBody()
{
    return QJsonObject{{"content", "survives a crash"}};
}

// Outside the coroutine: GCC 12 cannot keep an initializer list in a
// coroutine frame.
QJsonArray listOf(const QJsonObject &record)
{
    return QJsonArray{record};
}

QCoro::Task<> enqueueOne(MessageOutbox *outbox)
{
    try {
        const auto staged = co_await outbox_media_io::stageMedia(console_wiring::uploadFormat(),
                                                                 QString::fromLatin1("Scan.png"),
                                                                 QByteArray(64 * 1024, 's'));
        const QString clientId = co_await outbox->enqueue(listOf(staged.record), replyBody(), QString::fromLatin1("c1"),
                                                          QString::fromLatin1("customer"), QString::fromLatin1("Alex"),
                                                          QString::fromLatin1("42"));
        say(QString::fromLatin1("queued ") + clientId);
        outbox->start();
    } catch (const std::exception &error) {
        say(QString::fromLatin1("error ") + QString::fromUtf8(error.what()));
        QCoreApplication::exit(2);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvia"));
    QCoreApplication::setOrganizationName(QStringLiteral("Morvex"));
    QStandardPaths::setTestModeEnabled(true);

    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 64;
    const QString base = args[1];
    const bool resume = args[3] == u"resume";
    const bool hold = args.size() > 4 && args[4] == u"hold";

    Preferences::setShared(std::make_unique<Preferences>(args[2]));
    ApiSession session;
    session.apiBase = base;
    session.token = QStringLiteral("crash-token");
    session.sessionGeneration = 1;

    OutboxOptions options;
    options.drainInterval = std::chrono::milliseconds(100);
    auto outbox = MessageOutbox::open(
        ChatCache::storageKey(base, QStringLiteral("42"), QStringLiteral("7")),
        MessageOutbox::sessionHooks(&session, console_wiring::uploadFormat(), [hold] { return !hold; }), options);

    QTimer watch;
    if (resume) {
        // Done once every item is in the service's hands (also when it
        // already was before this run).
        QObject::connect(&watch, &QTimer::timeout, &app, [&outbox] {
            const QList<QJsonObject> items = outbox->items();
            if (items.isEmpty())
                return;
            for (const QJsonObject &item : items) {
                if (!item.contains(QStringLiteral("ack")))
                    return;
            }
            say(QStringLiteral("sent ") + items.first().value(QStringLiteral("client_id")).toString());
            QCoreApplication::exit(0);
        });
        watch.start(20);
        outbox->start();
    } else {
        quiet_task::spawn(outbox.get(), enqueueOne(outbox.get()), "Enqueue");
    }
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    const int code = app.exec();
    outbox->dispose();
    return code;
}
