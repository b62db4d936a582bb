/*
 * Prepares process-wide state for a test program: environment variables that redirect the profile
 * and service addresses, and a message handler that records log output. The recorder's list and
 * the saved handler are function-local statics, created on first use.
 */
#include "support/test_env.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace testenv {

QString isolateProfile()
{
    // Being static, the folder lasts until the process exits, and a repeated call returns the same
    // root.
    static QTemporaryDir root;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = root.filePath(QString::fromLatin1(name));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(name, folder.toLocal8Bit());
    }
    // In test mode Qt puts the app data folder under $HOME/.qttest: move HOME
    // too, so test programs running side by side never share a profile.
    qputenv("HOME", root.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
    return root.path();
}

void serveRegionsFrom(const QString &baseUrl)
{
    qputenv("QUORVIA_SERVICE_GLOBAL", baseUrl.toUtf8());
    qputenv("QUORVIA_SERVICE_RU", baseUrl.toUtf8());
}

namespace {

QStringList &messageList()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler &previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    messageList().append(message);
    if (QtMessageHandler previous = previousHandler())
        previous(type, context, message);
}

} // namespace

QStringList &capturedMessages()
{
    // The static initializer installs the handler once; a second installation would save
    // keepMessage as its own predecessor and make it call itself without end.
    static const bool installed = [] {
        previousHandler() = qInstallMessageHandler(keepMessage);
        return true;
    }();
    Q_UNUSED(installed);
    return messageList();
}

QCoro::Task<> nothing()
{
    co_return;
}

} // namespace testenv
