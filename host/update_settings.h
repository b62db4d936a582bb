#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class QSettings;

// The updater's settings of this user, in "Morvex/Quorvia/updates.conf" of
// the user's configuration folder (0600 in a 0700 folder):
//   CheckForUpdates  automatic checks; the user's choice once it exists
//   PublicKey        another update-signing key (Base64), read only for a
//                    development feed on this machine
//   LastCheck        when the last automatic check ran
class UpdateSettings
{
public:
    // The maker's update-signing key, compiled in (the build option
    // QUORVIA_UPDATE_PUBLIC_KEY).
    static const char *const kDefaultPublicKey;

    // The user's file, or another one (tests).
    explicit UpdateSettings(QString fileName = defaultFileName());
    ~UpdateSettings();

    static QString defaultFileName();
    QString fileName() const { return fileName_; }

    // The key updates are checked with: the maker's; for a development feed
    // (the loopback service override), the settings' PublicKey when they
    // hold one.
    QString publicKey(bool developmentFeed) const;
    // Whether the user's choice of automatic checks exists, and what it is.
    bool hasAutomaticChoice() const;
    bool automaticChecks() const;
    void setAutomaticChecks(bool on);
    QDateTime lastCheck() const;
    void setLastCheck(const QDateTime &when);

private:
    QSettings &store() const;
    void save();

    QString fileName_;
    mutable std::unique_ptr<QSettings> store_;
};
