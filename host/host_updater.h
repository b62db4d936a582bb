#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// The host's side of automatic updates: what the app configures and whether
// it may be ended for an update. No update service is started yet, so checks
// do nothing and the state stays Idle.
class HostUpdater : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle = 0, Checking = 1, UpdateFound = 2, NoUpdate = 3, Error = 4 };

    using QObject::QObject;

    // Region "ru" or "global" and the interface language. The same settings
    // as the last ones change nothing.
    void configure(const QString &region, const QString &language);
    QString region() const { return region_; }
    QString language() const { return language_; }
    // How many times the settings changed (a new configuration restarts the
    // update service).
    int configurations() const { return configurations_; }

    void setBusy(bool busy) { busy_ = busy; }
    bool busy() const { return busy_; }
    // The app may be asked to end for an update: it is not busy.
    bool canQuit() const { return !busy_; }
    State state() const { return State::Idle; }

    // A check for updates, with the update service's own window when
    // interactive.
    void startCheck(bool interactive);

Q_SIGNALS:
    // The update service wants the program to end (the host then asks the app).
    void exitRequested();

private:
    QString region_;
    QString language_;
    int configurations_ = 0;
    // Read by the update service's thread.
    std::atomic<bool> busy_ = false;
};
