#pragma once

#include <QString>

#include <QCoroTask>

#include <memory>
#include <optional>
#include <stdexcept>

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

// Entries in memory only: tests, and the app when no keychain answers.
std::unique_ptr<SecureStore> makeMemorySecureStore();
// The system keychain through QtKeychain, falling back to memory for the rest
// of the run when the keychain cannot be reached. Without a session bus it
// does not try: every operation completes at once, in memory.
std::unique_ptr<SecureStore> makeKeychainSecureStore(const QString &service = QStringLiteral("Quorvia"));
