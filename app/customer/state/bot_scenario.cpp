/*
 * Builds a BotScenario from a JSON object, one field at a time. Lists that are absent or of
 * another type are read as empty, so their loops do not run. Answers and their files keep the
 * order of the reply.
 */
#include "customer/state/bot_scenario.h"

#include "foundation/base/json_util.h"

#include <QJsonArray>

namespace {

QString scenarioText(const QJsonObject &json, QLatin1String key)
{
    return json::text(json.value(key));
}

// A file of an answer: its name, from an object's "name" (or "file_name",
// "filename", "url") or a plain text.
QString scenarioFileName(const QJsonValue &file)
{
    if (!file.isObject())
        return json::text(file);
    const QJsonObject object = file.toObject();
    // The first key with a non-empty text wins: an empty "name" with "url" set to "a.png" gives
    // "a.png".
    for (const char *key : {"name", "file_name", "filename", "url"}) {
        QString name = json::text(object.value(QLatin1String(key)));
        if (!name.isEmpty())
            return name;
    }
    return {};
}

// Booleans, lists and maps are handled here, before the rest goes to json::text(). For example,
// true becomes "true" and the list [1, 2] becomes the text [1,2].
QString answerText(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isArray() || value.isObject())
        return QString::fromUtf8(json::encode(value));
    return json::text(value);
}

} // namespace

BotScenario BotScenario::fromJson(const QJsonObject &json)
{
    BotScenario scenario;
    scenario.id = scenarioText(json, QLatin1String("id"));
    const QString status = scenarioText(json, QLatin1String("status"));
    // Any other text leaves the default Finished in place.
    if (status == u"processing")
        scenario.status = ScenarioStatus::Processing;
    else if (status == u"running")
        scenario.status = ScenarioStatus::Running;
    scenario.name = scenarioText(json, QLatin1String("name"));
    scenario.version = scenarioText(json, QLatin1String("version"));
    scenario.topic = scenarioText(json, QLatin1String("topic"));
    scenario.prompt = scenarioText(json, QLatin1String("prompt"));
    // An entry that is not an object still adds an answer, with an empty label, value and file
    // list, so the count matches the reply.
    for (const QJsonValue &value : json.value(QLatin1String("answers")).toArray()) {
        const QJsonObject answer = value.toObject();
        Answer made{scenarioText(answer, QLatin1String("label")), answerText(answer.value(QLatin1String("value"))), {}};
        for (const QJsonValue &file : answer.value(QLatin1String("files")).toArray())
            made.files.append(scenarioFileName(file));
        scenario.answers.append(made);
    }
    return scenario;
}
