#pragma once

#include <QObject>
#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

// The entries the console keeps in the secure store. Stored keychains rely
// on these names: a name never changes; a new layout gets a new versioned name.
namespace secure_entries {
// The accounts document: {"active": id, "accounts": [SavedAccount...]}.
inline constexpr const char *kAccounts = "quorvia.accounts.v2";
// The bearer token of the current session.
inline constexpr const char *kSession = "quorvia.session.v1";
// "1" after a session ended because it expired.
inline constexpr const char *kSessionEnded = "quorvia.session-ended.v1";
// Where an accounts document that could not be read is kept when the session
// store replaces it with a fresh one.
inline constexpr const char *kUnreadableAccounts = "quorvia.accounts.v2.unreadable";
} // namespace secure_entries

// A failure of the secure storage (locked, refused, unreachable).
class SecureStoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Small secrets for the user account (tokens, the accounts document).
// Missing entries read as nothing; removing a missing entry succeeds.
class SecureStore
{
public:
    virtual ~SecureStore() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;

    // The app's store: the system keychain (service "Quorvia"); when no
    // keychain is reachable (no session bus at all, or no keychain service
    // on it) the entries live in memory for this run only.
    static SecureStore &shared();
    static void setShared(std::unique_ptr<SecureStore> store);
};

// What the system keychain is doing in this run, as the keychain store finds
// out; the screens follow it (a start that takes long is announced, a
// keychain that is not available is told once).
class KeychainStatus : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Unknown,     // not asked yet, or no session bus at all
        Starting,    // the keychain service is being started
        Ready,       // the keychain service runs
        Unavailable, // it could not be started or keeps nothing: memory for this run
    };

    static KeychainStatus &instance();
    State state() const { return state_; }
    // Reported by the keychain store.
    void report(State state);

Q_SIGNALS:
    void changed(KeychainStatus::State state);

private:
    State state_ = State::Unknown;
};

// Entries in memory only: tests, and the app when no keychain answers.
std::unique_ptr<SecureStore> makeMemorySecureStore();
// The system keychain through QtKeychain, falling back to memory for the rest
// of the run when the keychain cannot be reached. Without a session bus it
// does not try: every operation completes at once, in memory. Where the
// keychain is the Secret Service, the bus first starts it: operations wait
// for that start (reported as Starting), and a start that fails or does not
// finish in time sends them, and all later ones, to memory at once. A
// keychain that runs is always waited for (a locked one shows its prompt).
std::unique_ptr<SecureStore> makeKeychainSecureStore(const QString &service = QStringLiteral("Quorvia"));
