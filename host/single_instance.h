#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <memory>

// One console per user. The first instance holds a lock file and listens on a
// local socket, both in a private folder of the user's runtime directory (or
// of the user's cache folder without one; see folder()); a
// later instance sends the one line "show\n" to it and ends. The socket
// accepts that line and nothing else.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(QObject *parent = nullptr);
    ~SingleInstance() override;

    // Called before the application object exists, so that a second start
    // costs little. False when another instance runs and has been asked to
    // show its window: this start ends. True when this process is the first
    // instance, and also when it cannot tell (no private folder) or the
    // instance holding the lock cannot be reached within about two seconds:
    // it then says so on the log and runs without the lock.
    bool claim();
    // The first instance listens for later ones (needs the application
    // object; a later start that comes before this retries meanwhile).
    void listen();

    // "quorvia" in the user's runtime folder, else in the user's cache
    // folder: made 0700 when missing, trusted only when it is a folder of
    // this user's (narrowed to 0700). Empty when neither is.
    static QString folder();

Q_SIGNALS:
    // A later instance asked for the window.
    void showRequested();

private:
    void accept();

    std::unique_ptr<QLockFile> lock_;
    QString folder_;
    bool owner_ = false; // holds the lock: listens
    QLocalServer server_;
};
