#pragma once

// What the JSON targets share: the input read as the service's reply is
// read (any JSON value at the top, as the REST helper accepts it), and each
// reader run so that a FormatException (a refused reply) is an ordinary
// outcome while anything else is a finding.

#include "foundation/base/quorvia_exception.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace fuzz_json {

inline std::optional<QJsonValue> read(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError)
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const QJsonDocument wrapped = QJsonDocument::fromJson("[" + bytes + "]", &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().at(0);
}

// Runs a reader; a refused reply is fine, any other exception is a finding.
template<typename F>
void run(F &&reader)
{
    try {
        reader();
    } catch (const FormatException &) {
    } catch (const APIRequestException &) {
    }
}

// The value, and each object of it when it is a list or an object of lists:
// the readers of single records see every shape the fuzzer builds.
template<typename F>
void eachObject(const QJsonValue &value, F &&reader)
{
    if (value.isObject()) {
        run([&] { reader(value.toObject()); });
        for (const QJsonValue &member : value.toObject())
            if (member.isObject())
                run([&] { reader(member.toObject()); });
    }
    if (value.isArray())
        for (const QJsonValue &item : value.toArray())
            run([&] { reader(item.toObject()); });
}

// A QCoreApplication for the readers that translate or format.
inline void makeApplication(int *argc, char ***argv)
{
    static QCoreApplication *application = nullptr;
    if (!application)
        application = new QCoreApplication(*argc, *argv);
    // The readers log each entry they leave out: millions of lines here.
    QLoggingCategory::setFilterRules(QStringLiteral("quorvia.*=false"));
}

} // namespace fuzz_json
