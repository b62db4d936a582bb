/*
 * Builds compact JSON text as values are made. Each Value holds two forms set in its constructor,
 * the finished text and the Qt value, so wrapping an Object or Array takes a snapshot: members
 * added to the container later do not reach the Value. Object and Array keep lists of Values and
 * join their ready texts on output, while the Qt forms go through toJsonValue().
 */
#include "foundation/base/ordered_json.h"

#include "foundation/base/json_util.h"

namespace ordered_json {

Value::Value(const QJsonValue &value) : text_(json::encode(value)), value_(value) {}

// The text becomes a JSON string, quoted and escaped by json::encode. Ready-made JSON passed here
// is not parsed.
Value::Value(const QString &text) : Value(QJsonValue(text)) {}

Value::Value(const Object &object) : text_(object.toJson()), value_(object.toJsonObject()) {}

Value::Value(const Array &array) : text_(array.toJson()), value_(array.toJsonArray()) {}

Object::Object(std::initializer_list<std::pair<QString, Value>> members)
{
    // Goes through insert(), so a repeated key is folded: a:1, b:2, a:3 gives {"a":3,"b":2}.
    for (const auto &[key, value] : members)
        insert(key, value);
}

Object &Object::insert(const QString &key, const Value &value)
{
    for (auto &member : members_) {
        if (member.first == key) {
            member.second = value;
            return *this;
        }
    }
    members_.append({key, value});
    return *this;
}

QByteArray Object::toJson() const
{
    QByteArray text("{");
    for (qsizetype i = 0; i < members_.size(); ++i) {
        if (i > 0)
            text.append(',');
        // Keys are escaped as texts are.
        text.append(json::encode(QJsonValue(members_[i].first))).append(':').append(members_[i].second.toJson());
    }
    return text.append('}');
}

QJsonObject Object::toJsonObject() const
{
    QJsonObject object;
    for (const auto &[key, value] : members_)
        object.insert(key, value.toJsonValue());
    return object;
}

Array::Array(std::initializer_list<Value> elements) : elements_(elements) {}

Array &Array::append(const Value &value)
{
    elements_.append(value);
    return *this;
}

QByteArray Array::toJson() const
{
    QByteArray text("[");
    for (qsizetype i = 0; i < elements_.size(); ++i) {
        if (i > 0)
            text.append(',');
        text.append(elements_[i].toJson());
    }
    return text.append(']');
}

QJsonArray Array::toJsonArray() const
{
    QJsonArray array;
    for (const Value &value : elements_)
        array.append(value.toJsonValue());
    return array;
}

} // namespace ordered_json
