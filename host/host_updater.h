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
#include <memory>
#include <optional>

class UpdateTransfer;
struct AppcastItem;

// The host's automatic updates. Configured by the app with its region and
// interface language, it checks the region's update feed every 6 hours (when
// the user's setting allows) and on demand. A newer release is downloaded
// beside the program folder, its size and Ed25519 signature are checked
// against the feed and the maker's key before anything is unpacked, it is
// unpacked into a private folder, and the program is asked to end; once the
// app has agreed (it is not busy with a call or a remote-assistance session)
// and the program has ended, the update takes the program folder's place in
// one step and starts. Installed by the package manager, the console only
// reports a newer version. Everything runs on the UI thread except the
// check of the signature and the unpacking.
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

    void setBusy(bool busy);
    bool busy() const { return busy_; }
    // The program may end for an update now: the app is not busy.
    bool canQuit() const { return !busy_; }
    State state() const { return state_; }

    // A check for updates; interactive ones (the tray's) tell the outcome.
    // Nothing before the first configuration.
    void startCheck(bool interactive);

    // A verified update is unpacked and waits for the program to end.
    bool updateReady() const { return staged_.has_value(); }
    // Called once the program has ended: puts a waiting update in place.
    // Returns the program to start next (the new one, or the old one when
    // the update could not be put in place after the app agreed to end),
    // or nothing.
    std::optional<QString> finish();

    UpdateSettings &settings() { return settings_; }

Q_SIGNALS:
    // The update wants the program to end (the host then asks the app).
    void exitRequested();
    void stateChanged(HostUpdater::State state);
    // What the operator should read after a check (translated).
    void notice(const QString &text);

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
    void requestQuit();
    void tell(bool interactive, const char *text);

    Options options_;
    UpdateSettings settings_;
    QNetworkAccessManager network_;
    QTimer automatic_;
    std::optional<UpdateKey> key_;
    QString region_;
    QString language_;
    int configurations_ = 0;
    bool started_ = false;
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
    bool quitAsked_ = false;
};
