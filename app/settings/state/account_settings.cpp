/*
 * Reads the account's profile and deletion replies, builds the bodies sent back for them, and
 * supplies the small choices around those forms: legal addresses, translation languages, the
 * avatar letter and the confirmation check. The two GET readers insist on a JSON object, while the
 * readers of the replies to a change accept anything and fall back to "not said" or "not deleted".
 * The functions keep no state between calls, so what was saved before has to come in with the
 * arguments.
 */
#include "settings/state/account_settings.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace {

// Only a JSON string counts: a number such as 5 gives the empty string, not "5", so a wrong type
// reads like an absent language.
QString profileOptionalText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

} // namespace

AccountProfile AccountProfile::fromJson(const QJsonValue &value)
{
    // A reply that is no object is an error here, so a broken answer can't pass for a profile with
    // empty fields.
    const QJsonObject object = json::requireObject(value, "profile");
    AccountProfile profile;
    profile.name = json::text(object.value(QLatin1String("name")));
    profile.publicName = json::text(object.value(QLatin1String("public_name")));
    profile.email = json::text(object.value(QLatin1String("email")));
    profile.language = profileOptionalText(object.value(QLatin1String("language")));
    profile.translationLanguage = profileOptionalText(object.value(QLatin1String("translation_language")));
    return profile;
}

AccountDeletion AccountDeletion::fromJson(const QJsonValue &value)
{
    const QJsonObject object = json::requireObject(value, "deletion");
    AccountDeletion deletion;
    deletion.email = json::text(object.value(QLatin1String("email")));
    const QJsonValue workspaces = object.value(QLatin1String("workspaces"));
    // An absent or null list means that no workspace goes with the account. Any other value must
    // be an array, because a malformed list read as empty would hide workspaces from the person
    // confirming the deletion.
    if (workspaces.isUndefined() || workspaces.isNull())
        return deletion;
    for (const QJsonValue &entry : json::requireArray(workspaces, "workspaces")) {
        const QJsonObject workspace = json::requireObject(entry, "workspace");
        deletion.workspaces.append(DeletedWorkspace{json::text(workspace.value(QLatin1String("id"))),
                                                    json::text(workspace.value(QLatin1String("name")))});
    }
    return deletion;
}

namespace account_settings {

// For the language "pt-BR" and the document "terms" the result is the region's site followed by
// "/pt-BR/terms/". Region and language are read on each call, so a change of either shows in the
// next address.
QUrl legalAddress(const QString &document)
{
    const QString language = i18n::appLanguage().value();
    // Strict parsing yields an invalid QUrl for a malformed address instead of silently repairing
    // it.
    return QUrl(region::current().site() + QLatin1Char('/') + api_transport::pathSegment(language) + QLatin1Char('/')
                    + api_transport::pathSegment(document) + QLatin1Char('/'),
                QUrl::StrictMode);
}

void openLegal(const QString &document)
{
    url_opener::open(legalAddress(document));
}

const QList<QPair<QString, QString>> &legalDocuments()
{
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid.
    static const QList<QPair<QString, QString>> documents{
        {QStringLiteral("Privacy Policy"), QStringLiteral("privacy")},
        {QStringLiteral("Terms of Service"), QStringLiteral("terms")},
        {QStringLiteral("Refund & Cancellation Policy"), QStringLiteral("refunds")},
    };
    return documents;
}

QList<QPair<QString, QString>> translationLanguages(const QString &stored)
{
    QList<QPair<QString, QString>> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt"), QStringLiteral("Português")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("uk"), QStringLiteral("Українська")},
        {QStringLiteral("tr"), QStringLiteral("Türkçe")},
        {QStringLiteral("ar"), QStringLiteral("العربية")},
        {QStringLiteral("zh"), QStringLiteral("中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("hi"), QStringLiteral("हिन्दी")},
    };
    if (!stored.isEmpty()) {
        // The comparison is exact and minds letter case: "pt-BR" is found, but "pt-br" would be
        // added as an entry of its own. Without the added entry, a menu made from this list would
        // have nothing to show for the stored code.
        const bool known = std::any_of(languages.cbegin(), languages.cend(),
                                       [&stored](const auto &language) { return language.first == stored; });
        if (!known)
            languages.append({stored, stored});
    }
    return languages;
}

bool confirmationMatches(const QString &typed, const QString &accountEmail)
{
    const QString wanted = accountEmail.trimmed();
    return !wanted.isEmpty() && typed.trimmed().compare(wanted, Qt::CaseInsensitive) == 0;
}

QString avatarInitial(const QString &publicName)
{
    // Splitting on Unicode white space and skipping empty parts leaves no words for a blank name,
    // which is the "?" case.
    const QStringList words = publicName.trimmed().split(
        QRegularExpression(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return QStringLiteral("?");
    const QString &word = words.first();
    // Cutting at a grapheme boundary keeps an "e" with a combining accent, or an emoji made of
    // several code units, in one piece, where taking the first QChar could split it. Upper-casing
    // may lengthen the result: "ß" becomes "SS".
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, word);
    const qsizetype end = graphemes.toNextBoundary();
    return word.left(end > 0 ? end : word.size()).toUpper();
}

// The two names are sent even when unchanged. The other keys are left out unless there is
// something to say, so an omitted key must not be read as a cleared value.
QJsonObject profileBody(const ProfileEdits &edits)
{
    QJsonObject body{{QStringLiteral("name"), edits.name.trimmed()},
                     {QStringLiteral("public_name"), edits.publicName.trimmed()}};
    if (edits.language != edits.savedLanguage)
        body.insert(QStringLiteral("language"), edits.language);
    // Presence decides, not content: an availability object without keys is still sent.
    if (edits.availability)
        body.insert(QStringLiteral("availability"), *edits.availability);
    // Going from "de" to the interface language sends an empty string, whereas "de" to "de" sends
    // nothing.
    if (edits.translationLanguage != edits.savedTranslationLanguage)
        body.insert(QStringLiteral("translation_language"), edits.translationLanguage);
    return body;
}

// The password is not trimmed, since spaces may belong to it. Only the workspaces' ids are sent,
// so the list passed in should be the one the user was shown.
QJsonObject deletionBody(const QString &typedEmail, const QString &password, const QList<DeletedWorkspace> &workspaces)
{
    QJsonArray ids;
    for (const DeletedWorkspace &workspace : workspaces)
        ids.append(workspace.id);
    return QJsonObject{{QStringLiteral("confirm_email"), typedEmail.trimmed()},
                       {QStringLiteral("password"), password},
                       {QStringLiteral("workspace_ids"), ids}};
}

} // namespace account_settings

ProfileSaved ProfileSaved::fromJson(const QJsonValue &reply)
{
    const QJsonObject answer = reply.toObject();
    // Keeps "not said" apart from "said to be empty": a missing or non-string name gives nullopt,
    // an empty string gives an empty text. A reply that is no object reads as one without keys, so
    // both names are nullopt.
    const auto text = [&answer](QLatin1String key) -> std::optional<QString> {
        const QJsonValue value = answer.value(key);
        return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
    };
    return ProfileSaved{text(QLatin1String("name")), text(QLatin1String("public_name"))};
}

DeletionReply DeletionReply::fromJson(const QJsonValue &reply)
{
    // Only the JSON true counts; the string "true", the number 1 or a reply that is no object all
    // give false.
    return DeletionReply{reply.toObject().value(QLatin1String("deleted")).toBool(false)};
}
