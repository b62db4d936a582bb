#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Reading JSON from the service the same way everywhere.
namespace json {

// Decodes UTF-8 JSON text of any top-level value (object, array, text,
// number, true, false, null). Throws FormatException for anything else,
// an empty body included.
QJsonValue decode(const QByteArray &utf8);

// Encodes any value compactly (a top-level scalar too).
QByteArray encode(const QJsonValue &value);

// A value read "as text": a string as it is, an integral number as its
// decimal text (42 -> "42"), anything else empty.
QString text(const QJsonValue &value);

// The value must be an object / array / string; FormatException otherwise.
QJsonObject requireObject(const QJsonValue &value, const char *what = "object");
QJsonArray requireArray(const QJsonValue &value, const char *what = "array");
QString requireString(const QJsonValue &value, const char *what = "text");

} // namespace json
