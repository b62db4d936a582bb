#include "foundation/store/secure_store.h"

#include "foundation/base/app_owned.h"
#include "foundation/base/foundation_log.h"
#include "foundation/platform/session_bus.h"

#include <QDebug>
#include <QHash>
#include <QObject>

#include <QCoroSignal>

#include <chrono>

#include <qt6keychain/keychain.h>

namespace {

using namespace std::chrono_literals;

// The Secret Service's name on the session bus.
const QString kSecretService = QStringLiteral("org.freedesktop.secrets");
// The longest wait for the keychain service to start: the time a D-Bus call
// waits by default, which is what every operation would otherwise wait, one
// after another.
constexpr std::chrono::milliseconds kServiceStartLimit = 25s;

class MemorySecureStore final : public SecureStore
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override { co_return lookup(key); }

    QCoro::Task<> write(QString key, QString value) override
    {
        put(key, value);
        co_return;
    }

    QCoro::Task<> remove(QString key) override
    {
        erase(key);
        co_return;
    }

    std::optional<QString> lookup(const QString &key) const
    {
        const auto it = entries_.constFind(key);
        if (it == entries_.constEnd())
            return std::nullopt;
        return *it;
    }
    void put(const QString &key, const QString &value) { entries_.insert(key, value); }
    void erase(const QString &key) { entries_.remove(key); }

private:
    QHash<QString, QString> entries_;
};

// What the keychain store's operations share. Operations keep it alive while
// they wait, so replacing the shared store never pulls it from under them.
struct KeychainState
{
    QString service;
    // Whether the session bus (where every keychain of this platform lives)
    // has been looked for yet.
    bool busChecked = false;
    // Set once the keychain service was found running.
    bool serviceRunning = false;
    // Set once no keychain answered; from then on entries live only here.
    bool inMemory = false;
    MemorySecureStore memory;
};

const char *errorName(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError:
        return "NoError";
    case QKeychain::EntryNotFound:
        return "EntryNotFound";
    case QKeychain::CouldNotDeleteEntry:
        return "CouldNotDeleteEntry";
    case QKeychain::AccessDeniedByUser:
        return "AccessDeniedByUser";
    case QKeychain::AccessDenied:
        return "AccessDenied";
    case QKeychain::NoBackendAvailable:
        return "NoBackendAvailable";
    case QKeychain::NotImplemented:
        return "NotImplemented";
    case QKeychain::OtherError:
        return "OtherError";
    }
    return "unknown";
}

// A write or removal failing like this means there is no usable keychain on
// this machine (without a Secret Service, libsecret answers OtherError for the
// missing "login" collection; a locked one that nobody unlocks answers
// AccessDenied). A refusal by the user is not one of them.
bool writeMeansUnreachable(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
    case QKeychain::OtherError:
    case QKeychain::AccessDenied:
        return true;
    default:
        return false;
    }
}

// Reads are more telling only when the backend itself is missing: without a
// Secret Service a read looks like a missing entry.
bool readMeansUnreachable(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented;
}

// A keychain was looked for on the session bus and none keeps the entries.
void switchToMemory(KeychainState &state, const QString &reason)
{
    if (state.inMemory)
        return;
    state.inMemory = true;
    // The reason names the backend's complaint, never a stored value.
    qCDebug(foundationLog).noquote()
        << QStringLiteral("Secure storage: no keychain reachable (%1); secrets stay in memory for this run")
               .arg(reason);
    KeychainStatus::instance().report(KeychainStatus::State::Unavailable);
}

void switchToMemory(KeychainState &state, const QKeychain::Job &job)
{
    switchToMemory(state, QString::fromLatin1(errorName(job.error())) + QStringLiteral(": ") + job.errorString());
}

// Without a session bus no keychain can answer, and asking one costs a
// blocking, failing connection attempt per operation: the entries live in
// memory from the first operation on, without trying.
void checkBus(KeychainState &state)
{
    if (state.busChecked)
        return;
    state.busChecked = true;
    if (state.inMemory || session_bus::reachable())
        return;
    state.inMemory = true;
    qCDebug(foundationLog, "Secure storage: no session bus; secrets stay in memory for this run");
}

// Whether QtKeychain keeps the entries in the Secret Service here: everywhere
// but in KDE sessions, where it prefers KWallet (as QtKeychain decides it).
bool usesSecretService()
{
    const QByteArray backend = qgetenv("QTKEYCHAIN_BACKEND");
    if (!backend.isEmpty())
        return backend == "libsecret" || backend == "gnome";
    const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
    if (desktop == "KDE")
        return false;
    if (desktop == "GNOME" || desktop == "Unity" || desktop == "XFCE")
        return true;
    const QByteArray session = qgetenv("DESKTOP_SESSION");
    if (session == "kde" || session == "kde4")
        return false;
    return qgetenv("GNOME_DESKTOP_SESSION_ID").isEmpty() && qgetenv("KDE_FULL_SESSION").isEmpty();
}

// Whether an operation goes to the keychain (true) or to memory. Until the
// keychain service was found running, the bus is asked to start it first:
// without that, every keychain call would wait for the same failing start
// by itself. A start that fails or takes too long ends the keychain's use
// for the run. Operations that overlap ask together; the bus starts the
// service once for all of them.
QCoro::Task<bool> keychainAnswers(std::shared_ptr<KeychainState> state)
{
    checkBus(*state);
    if (state->inMemory)
        co_return false;
    if (state->serviceRunning)
        co_return true;
    if (!usesSecretService()) {
        state->serviceRunning = true;
        co_return true;
    }
    KeychainStatus::instance().report(KeychainStatus::State::Starting);
    const session_bus::ServiceStart start = co_await session_bus::startService(kSecretService, kServiceStartLimit);
    if (state->inMemory)
        co_return false;
    if (start.outcome != session_bus::ServiceStart::Outcome::Running) {
        switchToMemory(*state, QStringLiteral("the keychain service did not start: ") + start.error);
        co_return false;
    }
    state->serviceRunning = true;
    KeychainStatus::instance().report(KeychainStatus::State::Ready);
    co_return true;
}

struct DeleteLater
{
    void operator()(QObject *object) const { object->deleteLater(); }
};
template<typename Job>
using JobPtr = std::unique_ptr<Job, DeleteLater>;

template<typename Job>
JobPtr<Job> makeJob(const KeychainState &state, const QString &key)
{
    JobPtr<Job> job(new Job(state.service));
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

// Starts the job and waits for it to finish, also when a backend reports the
// end already inside start().
QCoro::Task<> run(QKeychain::Job *job)
{
    bool finished = false;
    const auto early = QObject::connect(job, &QKeychain::Job::finished, job, [&finished] { finished = true; });
    job->start();
    if (!finished)
        co_await qCoro(job, &QKeychain::Job::finished);
    QObject::disconnect(early);
}

[[noreturn]] void fail(const char *what, const QKeychain::Job &job)
{
    throw SecureStoreError(
        QStringLiteral("%1 (%2: %3)")
            .arg(QString::fromLatin1(what), QString::fromLatin1(errorName(job.error())), job.errorString())
            .toStdString());
}

QCoro::Task<std::optional<QString>> keychainRead(std::shared_ptr<KeychainState> state, QString key)
{
    if (!co_await keychainAnswers(state))
        co_return state->memory.lookup(key);
    auto job = makeJob<QKeychain::ReadPasswordJob>(*state, key);
    co_await run(job.get());
    if (state->inMemory) // another operation found the keychain gone meanwhile
        co_return state->memory.lookup(key);
    switch (job->error()) {
    case QKeychain::NoError:
        co_return job->textData();
    case QKeychain::EntryNotFound:
        co_return std::nullopt;
    default:
        if (readMeansUnreachable(job->error())) {
            switchToMemory(*state, *job);
            co_return state->memory.lookup(key);
        }
        fail("Secure storage could not be read", *job);
    }
}

QCoro::Task<> keychainWrite(std::shared_ptr<KeychainState> state, QString key, QString value)
{
    if (co_await keychainAnswers(state)) {
        auto job = makeJob<QKeychain::WritePasswordJob>(*state, key);
        job->setTextData(value);
        co_await run(job.get());
        if (job->error() == QKeychain::NoError && !state->inMemory)
            co_return;
        if (job->error() != QKeychain::NoError) {
            if (!writeMeansUnreachable(job->error()))
                fail("Secure storage refused to store an entry", *job);
            switchToMemory(*state, *job);
        }
    }
    state->memory.put(key, value);
}

QCoro::Task<> keychainRemove(std::shared_ptr<KeychainState> state, QString key)
{
    if (co_await keychainAnswers(state)) {
        auto job = makeJob<QKeychain::DeletePasswordJob>(*state, key);
        co_await run(job.get());
        const auto error = job->error();
        if ((error == QKeychain::NoError || error == QKeychain::EntryNotFound) && !state->inMemory)
            co_return;
        if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) {
            if (!writeMeansUnreachable(error))
                fail("Secure storage could not remove an entry", *job);
            switchToMemory(*state, *job);
        }
    }
    state->memory.erase(key);
}

class KeychainSecureStore final : public SecureStore
{
public:
    explicit KeychainSecureStore(const QString &service) : state_(std::make_shared<KeychainState>())
    {
        state_->service = service;
    }

    QCoro::Task<std::optional<QString>> read(QString key) override { return keychainRead(state_, std::move(key)); }
    QCoro::Task<> write(QString key, QString value) override
    {
        return keychainWrite(state_, std::move(key), std::move(value));
    }
    QCoro::Task<> remove(QString key) override { return keychainRemove(state_, std::move(key)); }

private:
    std::shared_ptr<KeychainState> state_;
};

// Owned by the application object (foundation/base/app_owned.h).
app_owned::Slot<SecureStore> &sharedSecureStoreSlot()
{
    static constinit app_owned::Slot<SecureStore> slot;
    return slot;
}

} // namespace

KeychainStatus &KeychainStatus::instance()
{
    static constinit app_owned::Slot<KeychainStatus> status;
    return app_owned::instance(status, [] { return std::make_unique<KeychainStatus>(); });
}

void KeychainStatus::report(State state)
{
    if (state_ == state)
        return;
    state_ = state;
    Q_EMIT changed(state);
}

SecureStore &SecureStore::shared()
{
    auto &slot = sharedSecureStoreSlot();
    if (!slot)
        slot.reset(makeKeychainSecureStore());
    return *slot;
}

void SecureStore::setShared(std::unique_ptr<SecureStore> store)
{
    sharedSecureStoreSlot().reset(std::move(store));
}

std::unique_ptr<SecureStore> makeMemorySecureStore()
{
    return std::make_unique<MemorySecureStore>();
}

std::unique_ptr<SecureStore> makeKeychainSecureStore(const QString &service)
{
    return std::make_unique<KeychainSecureStore>(service);
}
