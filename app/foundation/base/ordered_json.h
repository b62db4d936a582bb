#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

// Writing JSON documents whose members keep the order they were given in.
// QJsonObject sorts its keys; a stored document with a stated key order is
// built from these instead. The text is compact and escapes texts and writes
// numbers exactly as QJsonDocument::Compact does, so readers parse the same
// values either way.
namespace ordered_json {

class Object;
class Array;

// One value: anything a QJsonValue holds (a plain QJsonObject inside is
// written with sorted keys, as Qt writes it), or an ordered object or array.
class Value
{
public:
    Value(const QJsonValue &value = QJsonValue());
    Value(const QString &text);
    Value(const Object &object);
    Value(const Array &array);

    // The compact JSON text of the value.
    const QByteArray &toJson() const { return text_; }
    // The same value as Qt's JSON types (the member order is lost).
    const QJsonValue &toJsonValue() const { return value_; }

private:
    QByteArray text_;
    QJsonValue value_;
};

// An object whose members are written in insertion order.
class Object
{
public:
    Object() = default;
    Object(std::initializer_list<std::pair<QString, Value>> members);

    // Adds a member at the end; a key already present keeps its place and
    // takes the new value.
    Object &insert(const QString &key, const Value &value);

    QByteArray toJson() const;
    QJsonObject toJsonObject() const;

private:
    QList<std::pair<QString, Value>> members_;
};

class Array
{
public:
    Array() = default;
    Array(std::initializer_list<Value> elements);

    Array &append(const Value &value);

    QByteArray toJson() const;
    QJsonArray toJsonArray() const;

private:
    QList<Value> elements_;
};

} // namespace ordered_json
