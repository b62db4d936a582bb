#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// The reply of GET "/me/profile".
struct AccountProfile
{
    QString name;
    QString publicName;
    QString email;
    // Empty when absent, null or empty.
    QString language;
    // Empty when null or absent (= translate into the interface language).
    QString translationLanguage;

    static AccountProfile fromJson(const QJsonValue &value);
};

// The reply to a profile change: the names as the service kept them, when it
// says (a name that is not a text is not said).
struct ProfileSaved
{
    std::optional<QString> name;
    std::optional<QString> publicName;

    static ProfileSaved fromJson(const QJsonValue &reply);
};

// A workspace deleted together with the account.
struct DeletedWorkspace
{
    QString id;
    QString name;
};

// The reply of GET "/me/deletion": what the deletion of the account takes
// with it.
struct AccountDeletion
{
    QString email;
    QList<DeletedWorkspace> workspaces;

    static AccountDeletion fromJson(const QJsonValue &value);
};

// The reply to the deletion: whether the account is gone.
struct DeletionReply
{
    bool deleted = false; // "deleted" true; anything else keeps the review open

    static DeletionReply fromJson(const QJsonValue &reply);
};

namespace account_settings {

// The address of a legal document ("privacy", "terms" or "refunds") on the
// current region's public site, in the interface language:
// site + "/" + language + "/" + document + "/".
QUrl legalAddress(const QString &document);

// Opens that address in the default browser. A browser that cannot be opened
// is not reported.
void openLegal(const QString &document);

// The legal documents in menu order: label (English key) and segment.
const QList<QPair<QString, QString>> &legalDocuments();

// The translation languages in menu order (code and own name), after the
// empty code "Use interface language"; a stored code that is not among them
// is added at the end with the code as its name.
QList<QPair<QString, QString>> translationLanguages(const QString &stored);

// Whether the typed confirmation matches the account's address: both trimmed
// and compared without regard to letter case.
bool confirmationMatches(const QString &typed, const QString &accountEmail);

// The first letter (a whole user-perceived character) of the first word of
// the public name, upper-cased; "?" when there is none.
QString avatarInitial(const QString &publicName);

// What the profile form sends, and when.
struct ProfileEdits
{
    QString name;
    QString publicName;
    QString language;
    QString savedLanguage;
    QString translationLanguage;
    QString savedTranslationLanguage;
    std::optional<QJsonObject> availability;
};
// "name" and "public_name" trimmed; "language" only when changed;
// "availability" only when given; "translation_language" only when changed
// (empty returns to the interface language).
QJsonObject profileBody(const ProfileEdits &edits);

// The DELETE "/me" body: "confirm_email" trimmed with its letter case,
// "password" as typed, "workspace_ids" in list order.
QJsonObject deletionBody(const QString &typedEmail, const QString &password, const QList<DeletedWorkspace> &workspaces);

} // namespace account_settings
