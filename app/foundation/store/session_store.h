#pragma once

#include "foundation/store/saved_account.h"

#include <QList>
#include <QString>

#include <QCoroTask>

#include <optional>

// The signed-in accounts and the current session, kept in the secure store
// (SecureStore::shared(), the entries of secure_entries) so that they survive
// a restart. Changes (save, write, clear) apply one after another in request
// order; every read first waits for the changes asked for before it. A failing change fails for its
// caller only: the ones queued after it still run.
class SessionStore
{
public:
    // Adds the account (replacing a stored one with the same id, or of the same
    // region with the same e-mail ignoring case) at the end, makes it active,
    // stores its token as the session's and drops the expired marker.
    static QCoro::Task<> save(SavedAccount account);
    // Stores the session token; the accounts stay as they are.
    static QCoro::Task<> write(QString token);
    // Forgets the active account (the others stay), deletes the session token
    // and, when expired, sets the expired marker.
    static QCoro::Task<> clear(bool expired);

    static QCoro::Task<std::optional<SavedAccount>> active();
    // All saved accounts in stored order.
    static QCoro::Task<QList<SavedAccount>> accounts();
    // The stored session token.
    static QCoro::Task<std::optional<QString>> read();
    // Whether the last session ended because it expired.
    static QCoro::Task<bool> ended();

    // Completes once every change asked for so far has finished (tests, shutdown).
    static QCoro::Task<> settled();
};
