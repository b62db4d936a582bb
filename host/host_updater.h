#pragma once

#include "update_install.h"
#include "update_key.h"
#include "update_settings.h"

#include <QFutureWatcher>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

class UpdateTransfer;
struct AppcastItem;

// The host's automatic updates. Configured by the app with its region and
// interface language, it checks the region's update feed every 6 hours (when
// the user's setting allows) and on demand. A newer release is downloaded in
// the background beside the program folder, its size and Ed25519 signature
// are checked against the feed and the maker's key before anything is
// unpacked, it is unpacked into a private folder, and the version it names
// must be the feed's. Then it waits: the operator is told (readyToRestart)
// and chooses "Restart to update" (restartToUpdate), which asks the app to
// end when it is not busy with a call or a remote-assistance session; or
// the update is put in place when the program ends anyway, so that the next
// start runs it. The program is never ended for an update without the
// operator's choice. Installed by the package manager (or in a folder the
// user cannot write), it checks nothing: the package manager updates it.
// Everything runs on the UI thread except the check of the signature and the
// unpacking.
class HostUpdater : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle = 0, Checking = 1, UpdateFound = 2, NoUpdate = 3, Error = 4 };

    static constexpr int kCheckIntervalSeconds = 6 * 60 * 60;
    // The largest update it downloads, and the largest feed it reads.
    static constexpr qint64 kMaxUpdateBytes = qint64(1) << 30;
    static constexpr qint64 kMaxFeedBytes = 1 << 20;

    struct Options
    {
        // The folder the program runs from and the program's file name there;
        // empty: the running program's.
        QString programFolder;
        QString programName;
        // The settings file; empty: the user's.
        QString settingsFile;
        // A feed or download without progress for this long fails.
        std::chrono::milliseconds stallTimeout = std::chrono::seconds(30);
    };

    explicit HostUpdater(QObject *parent = nullptr);
    HostUpdater(Options options, QObject *parent = nullptr);
    ~HostUpdater() override;

    // Region "ru" or "global" and the interface language. The same settings
    // as the last ones, while started, change nothing; new ones restart the
    // updater. A public key that is not 32 bytes of Base64 leaves it stopped,
    // in state Error.
    void configure(const QString &region, const QString &language);
    QString region() const { return region_; }
    QString language() const { return language_; }
    // How many times the updater was (re)configured.
    int configurations() const { return configurations_; }
    bool started() const { return started_; }
    // An automatic check is due (its timer runs).
    bool checkScheduled() const { return automatic_.isActive(); }

    void setBusy(bool busy);
    bool busy() const { return busy_; }
    // The program may end for an update now: the app is not busy.
    bool canQuit() const { return !busy_; }
    State state() const { return state_; }

    // A check for updates; interactive ones (the tray's) tell the outcome.
    // Nothing before the first configuration. Installed by the package
    // manager: nothing is checked, and an interactive check says so.
    void startCheck(bool interactive);
    // The program folder is updated by the package manager, not by us
    // (known once configured).
    bool packaged() const { return packaged_; }

    // A verified update is unpacked and waits for the operator's choice or
    // for the program to end.
    bool updateReady() const { return staged_.has_value(); }
    // The operator chose "Restart to update": when the app is not busy, the
    // program is asked to end (exitRequested) and starts again updated;
    // while it is busy, nothing ends and the operator is told.
    void restartToUpdate();
    // The program ends for another reason (the tray's Exit, the session
    // ending): a waiting update is still put in place, but not started.
    void cancelRestart() { restartChosen_ = false; }
    // Called once the program has ended: puts a waiting update in place.
    // Returns the program to start next when the operator chose to restart
    // (the new one, or the old one when the update could not be put in
    // place), or nothing.
    std::optional<QString> finish();

    // Removes what an interrupted update left beside a program folder (its
    // private folders). Done once at the first configuration.
    static void removeLeftovers(const QString &programFolder);

    UpdateSettings &settings() { return settings_; }

Q_SIGNALS:
    // The update wants the program to end (the host then asks the app).
    void exitRequested();
    void stateChanged(HostUpdater::State state);
    // What the operator should read after a check (translated).
    void notice(const QString &text);
    // A verified update waits: the tray offers "Restart to update".
    void readyToRestart();

private:
    void stop();
    void scheduleAutomatic();
    void automaticCheck();
    void feedArrived(const QString &error, bool interactive);
    void download(const AppcastItem &item, bool interactive);
    void downloaded(const QString &error, bool interactive);
    void staged(bool interactive);
    void fail(const QString &why, bool interactive);
    void setState(State state);
    void tell(bool interactive, const char *text);

    Options options_;
    UpdateSettings settings_;
    QNetworkAccessManager network_;
    QTimer automatic_;
    std::optional<UpdateKey> key_;
    QString feedVersion_;
    QString region_;
    QString language_;
    int configurations_ = 0;
    bool started_ = false;
    bool packaged_ = false;
    bool leftoversRemoved_ = false;
    std::atomic<bool> busy_ = false;
    std::atomic<State> state_ = State::Idle;

    // The work of one check: the feed, then the download, then the check of
    // the signature and the unpacking.
    QPointer<UpdateTransfer> transfer_;
    std::optional<UpdateStaging> staging_;
    QByteArray signature_;
    QFutureWatcher<QString> unpacking_;
    bool working_ = false;
    std::optional<UpdateStaging> staged_;
    bool restartChosen_ = false;
};
