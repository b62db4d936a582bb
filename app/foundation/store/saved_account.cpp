/*
 * Holds one account's values and converts them to and from JSON. Writing always goes through
 * toOrderedJSON, while fromJSON checks each member before it constructs anything, so a bad value
 * throws and never yields a half-filled account. Empty optional texts are written as "" and read
 * back as empty, so they survive the round trip.
 */
#include "foundation/store/saved_account.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/base/quorvia_region.h"

SavedAccount::SavedAccount(const QuorviaRegion &region, QString userId, QString email, QString name, QString workspace,
                           QString token)
    : region_(&region)
    , userId_(std::move(userId))
    , email_(std::move(email))
    , name_(std::move(name))
    , workspace_(std::move(workspace))
    , token_(std::move(token))
{
}

QString SavedAccount::id() const
{
    // Lower-casing gives spellings of one e-mail that differ in case the same key. An account
    // first stored without a user id changes key once it has one.
    return region_->code + QLatin1Char(':') + (userId_.isEmpty() ? email_.toLower() : userId_);
}

ordered_json::Object SavedAccount::toOrderedJSON() const
{
    return ordered_json::Object{
        {QStringLiteral("region"), region_->code}, {QStringLiteral("user_id"), userId_},
        {QStringLiteral("email"), email_},         {QStringLiteral("name"), name_},
        {QStringLiteral("workspace"), workspace_}, {QStringLiteral("token"), token_},
    };
}

QJsonObject SavedAccount::toJSON() const
{
    return toOrderedJSON().toJsonObject();
}

namespace {

[[noreturn]] void invalid()
{
    throw FormatException(QStringLiteral("Invalid saved account"));
}

QString requiredText(const QJsonObject &object, const QString &key)
{
    // A missing key yields an undefined value, which is no string, so it is rejected here too; an
    // empty text passes.
    const QJsonValue value = object.value(key);
    if (!value.isString())
        invalid();
    return value.toString();
}

QString optionalText(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Only absence counts as empty; an explicit null falls through to the check below and throws.
    if (value.isUndefined())
        return QString();
    if (!value.isString())
        invalid();
    return value.toString();
}

} // namespace

SavedAccount SavedAccount::fromJSON(const QJsonValue &value)
{
    if (!value.isObject())
        invalid();
    const QJsonObject object = value.toObject();
    const QString code = requiredText(object, QStringLiteral("region"));
    // Checked before fromCode, so that only these two exact codes reach it.
    if (code != QuorviaRegion::ru().code && code != QuorviaRegion::global().code)
        invalid();
    const QString token = requiredText(object, QStringLiteral("token"));
    const QString email = requiredText(object, QStringLiteral("email"));
    return SavedAccount(QuorviaRegion::fromCode(code), optionalText(object, QStringLiteral("user_id")), email,
                        optionalText(object, QStringLiteral("name")), optionalText(object, QStringLiteral("workspace")),
                        token);
}

bool SavedAccount::operator==(const SavedAccount &other) const
{
    // Regions compare by address, not by code. The token counts too, so the same account with a
    // renewed token is unequal; compare id() to ask whether it is the same account.
    return region_ == other.region_ && userId_ == other.userId_ && email_ == other.email_ && name_ == other.name_
        && workspace_ == other.workspace_ && token_ == other.token_;
}
