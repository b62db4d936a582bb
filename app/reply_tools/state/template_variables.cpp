/*
 * Builds the service paths for template variables, posts a template or text to be filled, and
 * finds tags in a text. resolveSaved() and resolveText() differ in the body they send; both post
 * to resolvePath() and turn the reply into a TemplateResolution, whose parser calls isReady() from
 * here. templateMissing() then words what such a resolution left unfilled. No state is kept
 * between calls.
 */
#include "reply_tools/state/template_variables.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"

#include <QJsonArray>
#include <QStringList>
#include <QUrl>

namespace template_variables {

// The encoding covers "/" too, so an id such as "a/b" stays one path segment, "a%2Fb".
QString resolvePath(const QString &conversationId)
{
    return QStringLiteral("/conversations/%1/reply-template")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(conversationId)));
}

bool isReady(const QJsonObject &reply)
{
    const QJsonValue ready = reply.value(QLatin1String("ready"));
    return ready.isBool() && ready.toBool();
}

QString templateMissing(const TemplateResolution &resolution)
{
    QStringList unknown;
    QStringList withoutValue;
    for (const TemplateResolution::Missing &entry : resolution.missing) {
        const QString tag = QStringLiteral("{{%1}}").arg(entry.key);
        if (entry.unknown)
            unknown.append(tag);
        else
            withoutValue.append(tag);
    }
    QStringList lines;
    const QString separator = QStringLiteral(", ");
    if (!unknown.isEmpty())
        lines.append(i18n::t("Unknown variables") + QStringLiteral(": ") + unknown.join(separator));
    if (!withoutValue.isEmpty())
        lines.append(i18n::t("Missing values") + QStringLiteral(": ") + withoutValue.join(separator));
    return lines.join(u'\n');
}

QCoro::Task<TemplateResolution> resolveSaved(ApiCall api, QString conversationId, ReplyTemplate replyTemplate,
                                             QString selectionId)
{
    // The id is taken from the raw JSON and goes back with the type it came in, number or text.
    const QJsonObject body{
        {QStringLiteral("template_id"), replyTemplate.raw.value(QLatin1String("id"))},
        {QStringLiteral("revision"), replyTemplate.revision},
        {QStringLiteral("selection_id"), selectionId},
    };
    const QJsonValue reply = co_await api(resolvePath(conversationId), QStringLiteral("POST"), QJsonValue(body));
    co_return TemplateResolution::fromJson(json::requireObject(reply, "template resolution"));
}

QCoro::Task<TemplateResolution> resolveText(ApiCall api, QString conversationId, QString content, QString selectionId)
{
    const QJsonObject body{
        {QStringLiteral("content"), content},
        {QStringLiteral("selection_id"), selectionId},
    };
    const QJsonValue reply = co_await api(resolvePath(conversationId), QStringLiteral("POST"), QJsonValue(body));
    co_return TemplateResolution::fromJson(json::requireObject(reply, "template resolution"));
}

QString catalogPath(const QString &projectId, const QString &query)
{
    // Blanks are left out of the encoding and swapped for "+" afterwards. A typed "+" is "%2B" by
    // then, so the two stay distinct: " a b+c " gives "a+b%2Bc".
    QString encodedQuery = QString::fromLatin1(QUrl::toPercentEncoding(query.trimmed(), " "));
    encodedQuery.replace(u' ', u'+');
    // Both values go into one arg() call, which fills the placeholders in a single pass. With
    // chained calls, the "%20" of an encoded id could be taken for a placeholder.
    return QStringLiteral("/projects/%1/template-variables?q=%2")
        .arg(QString::fromLatin1(QUrl::toPercentEncoding(projectId)), encodedQuery);
}

QList<QPair<int, int>> tagRanges(const QString &text)
{
    // A tag is two "{", then characters other than braces (blanks and line
    // breaks among them), then two "}". So from each "{{" the first brace
    // after it decides: "}}" ends the tag, anything else means no tag
    // starts there. Each character is read at most twice, however long the
    // runs of blanks.
    QList<QPair<int, int>> ranges;
    const qsizetype size = text.size();
    qsizetype at = 0;
    while (at + 1 < size) {
        if (text.at(at) != u'{' || text.at(at + 1) != u'{') {
            ++at;
            continue;
        }
        // "a {{x}}" gives (2, 5). In "{{{x}}" the brace right after the first pair makes the scan
        // step one character, and the tag is found as (1, 5).
        qsizetype brace = at + 2;
        while (brace < size && text.at(brace) != u'{' && text.at(brace) != u'}')
            ++brace;
        if (brace + 1 < size && text.at(brace) == u'}' && text.at(brace + 1) == u'}') {
            ranges.append({int(at), int(brace + 2 - at)});
            at = brace + 2;
        } else {
            // Between the two, only the next "{" can begin another tag.
            at = brace == at + 2 ? at + 1 : brace;
        }
    }
    return ranges;
}

} // namespace template_variables
