#include "foundation/base/json_util.h"

#include "foundation/base/quorvia_exception.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>

namespace json {

QJsonValue decode(const QByteArray &utf8)
{
    // QJsonDocument only takes an object or an array at the top level, so the
    // body is wrapped in an array and must come back as exactly one element.
    // Anything that slips out of the wrapper ("1],[2") is a parse error or a
    // second element.
    if (utf8.trimmed().isEmpty())
        throw FormatException(QStringLiteral("empty body, JSON expected"));
    QByteArray wrapped;
    wrapped.reserve(utf8.size() + 2);
    wrapped.append('[').append(utf8).append(']');
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        throw FormatException(QStringLiteral("not JSON (%1)").arg(error.errorString()));
    const QJsonArray array = document.array();
    if (array.size() != 1)
        throw FormatException(QStringLiteral("not JSON (one value expected)"));
    return array.first();
}

QByteArray encode(const QJsonValue &value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

QString text(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Only whole numbers that fit a 64-bit integer have an exact decimal text.
        if (std::isfinite(number) && std::floor(number) == number && std::fabs(number) < 9.2e18)
            return QString::number(value.toInteger(static_cast<qint64>(number)));
    }
    return {};
}

QJsonObject requireObject(const QJsonValue &value, const char *what)
{
    if (!value.isObject())
        throw FormatException(QStringLiteral("%1 expected").arg(QString::fromLatin1(what)));
    return value.toObject();
}

QJsonArray requireArray(const QJsonValue &value, const char *what)
{
    if (!value.isArray())
        throw FormatException(QStringLiteral("%1 expected").arg(QString::fromLatin1(what)));
    return value.toArray();
}

QString requireString(const QJsonValue &value, const char *what)
{
    if (!value.isString())
        throw FormatException(QStringLiteral("%1 expected").arg(QString::fromLatin1(what)));
    return value.toString();
}

} // namespace json
