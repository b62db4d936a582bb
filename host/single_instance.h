#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// One console per user. The first instance holds a lock file and listens on a
// local socket, both in a private folder of the user's runtime directory; a
// later instance sends the one line "show\n" to it and ends. The socket
// accepts that line and nothing else.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Called before the application object exists, so that a second start
    // costs little. True when this process is the first instance (or cannot
    // tell, e.g. the runtime folder is not writable: it then runs
    // unprotected). False when another instance runs: it has been asked to
    // show its window, or could not be reached within about two seconds.
    bool claim();
    // The first instance listens for later ones (needs the application
    // object; a later start that comes before this retries meanwhile).
    void listen();

    // "<runtime>/quorvia": 0700, made when missing.
    static QString folder();

Q_SIGNALS:
    // A later instance asked for the window.
    void showRequested();

private:
    void accept();

    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};
