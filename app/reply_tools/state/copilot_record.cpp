/*
 * Turns the service's copilot JSON into a CopilotRecord. fromJson() reads the run's state and
 * flags, then hands a non-empty result to copilotResult(), which builds the facts and sources from
 * the small readers above it. Texts go through VisitorDetailsState::displayText(). Wrongly typed
 * flags fall back quietly, but a result or one of its lists with the wrong shape throws, so no
 * half-read record is returned.
 */
#include "reply_tools/state/copilot_record.h"

#include "customer/state/visitor_details_state.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>

namespace {

QString copilotField(const QJsonObject &json, const char *key)
{
    return VisitorDetailsState::displayText(json.value(QLatin1String(key)));
}

// Absent and null both mean an empty list. The key doubles as the name passed to requireArray()
// for its check.
QJsonArray copilotList(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return {};
    return json::requireArray(value, key);
}

// Keeps one text for each item, so positions and count match the array.
QStringList copilotTexts(const QJsonArray &list)
{
    QStringList texts;
    for (const QJsonValue &item : list)
        texts.append(VisitorDetailsState::displayText(item));
    return texts;
}

CopilotRecord::State copilotState(const QJsonValue &value)
{
    // Tested before the text conversion, so that a record without a state counts as Idle and not
    // as Other.
    if (value.isUndefined() || value.isNull())
        return CopilotRecord::State::Idle;
    const QString state = VisitorDetailsState::displayText(value);
    if (state == QLatin1String("idle"))
        return CopilotRecord::State::Idle;
    if (state == QLatin1String("running"))
        return CopilotRecord::State::Running;
    if (state == QLatin1String("ready"))
        return CopilotRecord::State::Ready;
    if (state == QLatin1String("stale"))
        return CopilotRecord::State::Stale;
    if (state == QLatin1String("failed"))
        return CopilotRecord::State::Failed;
    return CopilotRecord::State::Other;
}

CopilotRecord::Source copilotSource(const QJsonObject &json)
{
    CopilotRecord::Source source;
    source.id = copilotField(json, "id");
    const QString kind = copilotField(json, "kind");
    // A kind that matches neither word keeps the default Other, which the analysis note leaves
    // out.
    if (kind == QLatin1String("case"))
        source.kind = CopilotRecord::Source::Kind::Case;
    else if (kind == QLatin1String("article"))
        source.kind = CopilotRecord::Source::Kind::Article;
    source.title = copilotField(json, "title");
    source.content = copilotField(json, "content");
    source.confirmation = copilotField(json, "confirmation");
    source.conversationId = copilotField(json, "conversation_id");
    const QJsonValue url = json.value(QLatin1String("url"));
    // Keeping an absent address apart from an empty one lets the analysis note fall back to the
    // conversation id.
    if (!url.isUndefined() && !url.isNull())
        source.url = VisitorDetailsState::displayText(url);
    return source;
}

CopilotRecord::Result copilotResult(const QJsonObject &json)
{
    CopilotRecord::Result result;
    result.reply = copilotField(json, "reply");
    result.keywordSearch = copilotField(json, "search_mode") == QLatin1String("keyword");
    const QJsonValue indexed = json.value(QLatin1String("indexed"));
    // Needs an actual number: a missing count or the text "0" does not mark the index as empty.
    result.indexEmpty = indexed.isDouble() && indexed.toDouble() == 0;
    result.files = copilotTexts(copilotList(json, "files"));
    for (const QJsonValue &item : copilotList(json, "facts")) {
        const QJsonObject fact = item.toObject();
        // A fact's own "sources" is read leniently: anything but an array gives no ids, whereas
        // the lists of the result itself would throw. An item that is no object still adds a fact.
        result.facts.append({copilotField(fact, "text"), copilotTexts(fact.value(QLatin1String("sources")).toArray())});
    }
    result.hypothesis = copilotField(json, "hypothesis");
    result.nextStep = copilotField(json, "next_step");
    result.skippedFiles = copilotTexts(copilotList(json, "skipped_files"));
    for (const QJsonValue &item : copilotList(json, "sources"))
        result.sources.append(copilotSource(item.toObject()));
    return result;
}

} // namespace

CopilotRecord CopilotRecord::fromJson(const QJsonObject &json)
{
    CopilotRecord record;
    record.state = copilotState(json.value(QLatin1String("state")));
    record.runId = copilotField(json, "run_id");
    record.projectId = copilotField(json, "project_id");
    const QJsonValue enabled = json.value(QLatin1String("enabled"));
    record.enabled = enabled.isBool() && enabled.toBool();
    const QJsonValue available = json.value(QLatin1String("available"));
    // Left unset for any other value, which keeps "not known" apart from a plain false.
    if (available.isBool())
        record.available = available.toBool();
    record.owner = json.value(QLatin1String("owner")).toBool(false);
    const QJsonValue result = json.value(QLatin1String("result"));
    if (!result.isUndefined() && !result.isNull()) {
        const QJsonObject object = json::requireObject(result, "copilot result");
        // An empty object counts as no result, the same as null.
        if (!object.isEmpty())
            record.result = copilotResult(object);
    }
    return record;
}
