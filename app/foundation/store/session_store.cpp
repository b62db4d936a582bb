/*
 * Keeps the accounts document, the session token and the expired marker as separate entries of the
 * shared secure store. Public changes only queue a ...Now coroutine on one process-wide chain, and
 * public reads wait for that chain before they load. Nothing is cached: each operation reads the
 * entries it needs again, and save and clear rewrite the whole document. Code running inside the
 * chain must use the helpers here, since a public read called from a queued change would wait for
 * that change itself.
 */
#include "foundation/store/session_store.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/mutation_chain.h"
#include "foundation/base/ordered_json.h"
#include "foundation/store/secure_store.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

const QString kAccounts = QString::fromLatin1(secure_entries::kAccounts);
const QString kSession = QString::fromLatin1(secure_entries::kSession);
const QString kSessionEnded = QString::fromLatin1(secure_entries::kSessionEnded);
const QString kUnreadableAccounts = QString::fromLatin1(secure_entries::kUnreadableAccounts);

MutationChain &chain()
{
    // Never destroyed: a change still waiting at exit holds Qt objects.
    static auto *const instance = new MutationChain;
    return *instance;
}

// The accounts document as read. A document that cannot be read as a whole
// (not JSON, not an object, "accounts" not a list, a malformed entry, an
// "active" that is no text) never locks the operator out: it reads as the
// entries that are still valid, and its text is kept aside when the next
// change replaces it.
struct AccountsDocument
{
    std::optional<QString> active;
    QList<SavedAccount> accounts;
    std::optional<QString> unreadableText;

    // Gives nothing when no entry has the active id, for instance because that entry was malformed
    // and dropped while parsing.
    std::optional<SavedAccount> activeAccount() const
    {
        if (!active)
            return std::nullopt;
        for (const SavedAccount &account : accounts) {
            if (account.id() == *active)
                return account;
        }
        return std::nullopt;
    }
};

// Never throws for bad content; it collects what is valid and notes whether anything was wrong.
// With three entries of which the second is malformed, the result has two accounts and the full
// original text in unreadableText.
AccountsDocument parseDocument(const std::optional<QString> &text)
{
    AccountsDocument document;
    // A missing entry is a normal first run, not an unreadable document, so nothing is set aside.
    if (!text)
        return document;

    bool readable = true;
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        readable = false;
    } else {
        const QJsonObject object = json.object();
        const QJsonValue active = object.value(QLatin1String("active"));
        // An absent or null "active" simply means that no account is active; any other non-text
        // marks the document unreadable.
        if (active.isString())
            document.active = active.toString();
        else if (!active.isUndefined() && !active.isNull())
            readable = false;

        const QJsonValue accounts = object.value(QLatin1String("accounts"));
        // An absent "accounts" also lands here, so even an empty object counts as unreadable.
        if (!accounts.isArray()) {
            readable = false;
        } else {
            for (const QJsonValue &entry : accounts.toArray()) {
                // Caught per entry, so that one bad account does not discard the ones after it.
                try {
                    document.accounts.append(SavedAccount::fromJSON(entry));
                } catch (const FormatException &) {
                    readable = false;
                }
            }
        }
    }
    if (!readable)
        document.unreadableText = *text;
    return document;
}

// A store failure is thrown through to the caller, so a change stops here before it overwrites a
// document it never saw.
QCoro::Task<AccountsDocument> readDocument()
{
    co_return parseDocument(co_await SecureStore::shared().read(kAccounts));
}

// Before a change overwrites a document that could not be read, its text goes
// to a key of its own, so nothing stored is lost without a trace.
QCoro::Task<> keepUnreadableAside(std::optional<QString> unreadableText)
{
    if (!unreadableText)
        co_return;
    qCDebug(foundationLog, "Saved accounts: the stored document could not be read; it is kept aside and replaced");
    // Callers await this before writeDocument; if this write throws, the original document is
    // still in place.
    co_await SecureStore::shared().write(kUnreadableAccounts, *unreadableText);
}

// Written in the documented order: "active" (when one is), then "accounts".
QCoro::Task<> writeDocument(std::optional<QString> active, QList<SavedAccount> accounts)
{
    ordered_json::Array entries;
    for (const SavedAccount &account : accounts)
        entries.append(account.toOrderedJSON());
    ordered_json::Object document;
    if (active)
        document.insert(QStringLiteral("active"), *active);
    document.insert(QStringLiteral("accounts"), entries);
    co_await SecureStore::shared().write(kAccounts, QString::fromUtf8(document.toJson()));
}

QCoro::Task<> saveNow(SavedAccount account)
{
    // Comes first, so a later failure in this change leaves the marker already gone.
    co_await SecureStore::shared().remove(kSessionEnded);
    AccountsDocument document = co_await readDocument();
    co_await keepUnreadableAside(document.unreadableText);

    const QString id = account.id();
    QList<SavedAccount> kept;
    for (const SavedAccount &stored : std::as_const(document.accounts)) {
        // The e-mail test catches an entry whose id differs, such as one stored without a user id
        // and now saved as "global:42". Both could otherwise stay in the list for one account.
        const bool sameAccount = stored.id() == id
            || (stored.region() == account.region()
                && stored.email().compare(account.email(), Qt::CaseInsensitive) == 0);
        if (!sameAccount)
            kept.append(stored);
    }
    // Saving global:42 over [global:42, ru:7] therefore stores [ru:7, global:42].
    kept.append(account);

    // The document goes before the token, so if this write throws, the previous session token
    // stays untouched.
    co_await writeDocument(id, kept);
    co_await SecureStore::shared().write(kSession, account.token());
}

QCoro::Task<> writeNow(QString token)
{
    co_await SecureStore::shared().write(kSession, token);
}

QCoro::Task<> clearNow(bool expired)
{
    // Passing false leaves an existing marker alone; only a save removes it.
    if (expired)
        co_await SecureStore::shared().write(kSessionEnded, QStringLiteral("1"));
    AccountsDocument document = co_await readDocument();
    co_await keepUnreadableAside(document.unreadableText);

    QList<SavedAccount> kept;
    for (const SavedAccount &stored : std::as_const(document.accounts)) {
        // Without an active id every account is kept, and the document is still rewritten.
        if (!document.active || stored.id() != *document.active)
            kept.append(stored);
    }
    // No account becomes active in place of the removed one; that takes another save.
    co_await writeDocument(std::nullopt, kept);
    co_await SecureStore::shared().remove(kSession);
}

} // namespace

QCoro::Task<> SessionStore::save(SavedAccount account)
{
    // The lambda holds its own copy because it may run long after this call returns, and saveNow
    // takes the account by value, so its coroutine does not depend on the lambda.
    return chain().run([account] { return saveNow(account); });
}

QCoro::Task<> SessionStore::write(QString token)
{
    return chain().run([token] { return writeNow(token); });
}

QCoro::Task<> SessionStore::clear(bool expired)
{
    return chain().run([expired] { return clearNow(expired); });
}

QCoro::Task<std::optional<SavedAccount>> SessionStore::active()
{
    // Waiting first lets a caller that has just asked for a save see its result, even without
    // awaiting that save.
    co_await chain().settled();
    const AccountsDocument document = co_await readDocument();
    co_return document.activeAccount();
}

QCoro::Task<QList<SavedAccount>> SessionStore::accounts()
{
    co_await chain().settled();
    const AccountsDocument document = co_await readDocument();
    co_return document.accounts;
}

QCoro::Task<std::optional<QString>> SessionStore::read()
{
    co_await chain().settled();
    co_return co_await SecureStore::shared().read(kSession);
}

QCoro::Task<bool> SessionStore::ended()
{
    co_await chain().settled();
    const std::optional<QString> marker = co_await SecureStore::shared().read(kSessionEnded);
    // A missing marker compares unequal to "1", so it reads as not ended.
    co_return marker == QStringLiteral("1");
}

QCoro::Task<> SessionStore::settled()
{
    return chain().settled();
}
