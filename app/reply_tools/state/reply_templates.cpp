#include "reply_tools/state/reply_templates.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace reply_templates {

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

std::optional<QString> replyShortcutQuery(const EditingValue &value)
{
    if (!value.collapsed() || value.composing())
        return std::nullopt;
    const int caret = std::clamp(value.selectionEnd, 0, int(value.text.size()));
    // "\s" with Unicode properties: any white space, line breaks included.
    // "\z" rather than "$", which would also match before a final line break.
    static const QRegularExpression pattern(QStringLiteral("(?:^|\\s)(/[a-zA-Z0-9_-]*)\\z"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(QStringView(value.text).left(caret));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

EditingValue insertReplyTemplate(const EditingValue &value, const QString &text, bool replaceCommand, int maxCodeUnits)
{
    const int length = int(value.text.size());
    int start = length;
    int end = length;
    if (value.selectionValid()) {
        start = std::clamp(value.selectionStart, 0, length);
        end = std::clamp(value.selectionEnd, 0, length);
        if (start > end)
            std::swap(start, end);
    }
    if (replaceCommand) {
        if (const std::optional<QString> query = replyShortcutQuery(value))
            start = std::max(0, end - int(query->size()));
    }
    QString result = value.text;
    result.replace(start, end - start, text);
    if (result.toUtf8().size() > kMaxReplyBytes || result.size() > maxCodeUnits)
        throw FormatException(QString::fromLatin1(kTooLongMessage));
    const int caret = start + int(text.size());
    return EditingValue{result, caret, caret, -1, -1};
}

QString templateError(const QString &failureText)
{
    static const QString formatPrefix = QStringLiteral("FormatException: ");
    QString text = failureText;
    // A format error's text is its message; any other failure loses its
    // first "Exception: " as everywhere.
    const qsizetype format = text.indexOf(formatPrefix);
    if (format >= 0)
        text.remove(format, formatPrefix.size());
    else
        text = i18n::withoutExceptionPrefix(text);
    return i18n::t(text);
}

QString templateError(const std::exception &error)
{
    return templateError(QString::fromUtf8(error.what()));
}

QString projectTemplatesPath(const QString &projectId)
{
    return QStringLiteral("/reply-templates?project_id=%1&supports_variables=1").arg(encoded(projectId));
}

QString projectTemplatePath(const QString &templateId, const QString &projectId)
{
    return QStringLiteral("/reply-templates/%1?project_id=%2&supports_variables=1")
        .arg(encoded(templateId), encoded(projectId));
}

bool matchesQuery(const QJsonObject &replyTemplate, const QString &query, const QString &visibility)
{
    if (visibility != QLatin1String("all")
        && json::text(replyTemplate.value(QLatin1String("visibility"))) != visibility)
        return false;
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    const QString haystack = json::text(replyTemplate.value(QLatin1String("title"))) + u' '
        + json::text(replyTemplate.value(QLatin1String("shortcut"))) + u' '
        + json::text(replyTemplate.value(QLatin1String("content")));
    return haystack.toLower().contains(needle);
}

QString initialSearch(const QString &initial)
{
    return initial == QLatin1String("/") ? QString() : initial;
}

int pageColumns(int width)
{
    if (width >= kThreeColumnsFrom)
        return 3;
    return width >= kTwoColumnsFrom ? 2 : 1;
}

bool matchesPage(const QJsonObject &replyTemplate, const QString &query, const QString &visibility,
                 const QString &projectFilter)
{
    if (json::text(replyTemplate.value(QLatin1String("visibility"))) != visibility
        || !matchesQuery(replyTemplate, query, QStringLiteral("all")))
        return false;
    if (projectFilter.isEmpty()
        || json::text(replyTemplate.value(QLatin1String("project_scope"))) != QLatin1String("selected"))
        return true;
    return replyTemplate.value(QLatin1String("project_ids")).toArray().contains(QJsonValue(projectFilter));
}

TemplateDraft draftOf(const QJsonObject &replyTemplate, const QString &visibility)
{
    TemplateDraft draft;
    draft.title = json::text(replyTemplate.value(QLatin1String("title")));
    draft.shortcut = json::text(replyTemplate.value(QLatin1String("shortcut")));
    draft.content = json::text(replyTemplate.value(QLatin1String("content")));
    draft.visibility = visibility;
    const QString scope = json::text(replyTemplate.value(QLatin1String("project_scope")));
    draft.scope = scope.isEmpty() ? QStringLiteral("all") : scope;
    for (const QJsonValue &id : replyTemplate.value(QLatin1String("project_ids")).toArray())
        draft.projectIds.append(json::text(id));
    return draft;
}

QJsonObject templateBody(const TemplateDraft &draft, const std::optional<QJsonObject> &edited)
{
    const bool all = draft.scope != QLatin1String("selected");
    QJsonValue revision(0);
    if (edited && edited->contains(QLatin1String("revision")) && !edited->value(QLatin1String("revision")).isNull())
        revision = edited->value(QLatin1String("revision"));
    return QJsonObject{
        {QStringLiteral("title"), draft.title},
        {QStringLiteral("shortcut"), draft.shortcut},
        {QStringLiteral("content"), draft.content},
        {QStringLiteral("visibility"), draft.visibility},
        {QStringLiteral("project_scope"), all ? QStringLiteral("all") : QStringLiteral("selected")},
        {QStringLiteral("project_ids"), all ? QJsonArray() : QJsonArray::fromStringList(draft.projectIds)},
        {QStringLiteral("revision"), revision},
    };
}

QString snapshot(const TemplateDraft &draft)
{
    QStringList ids = draft.projectIds;
    ids.sort();
    // An array keeps the order of the fields.
    const QJsonArray fields{
        draft.title, draft.shortcut, draft.content, draft.scope, QJsonArray::fromStringList(ids), draft.visibility};
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

QString previewProjectFor(const std::optional<QJsonObject> &replyTemplate, const QString &projectFilter,
                          const QJsonArray &projects)
{
    if (replyTemplate) {
        const QJsonArray ids = replyTemplate->value(QLatin1String("project_ids")).toArray();
        if (!ids.isEmpty())
            return json::text(ids.first());
    }
    if (!projectFilter.isEmpty())
        return projectFilter;
    return projects.isEmpty() ? QString() : json::text(projects.first().toObject().value(QLatin1String("id")));
}

QString projectsText(const QJsonObject &replyTemplate, const QJsonArray &projects)
{
    if (json::text(replyTemplate.value(QLatin1String("project_scope"))) != QLatin1String("selected"))
        return i18n::t(QStringLiteral("All available projects"));
    const QJsonArray ids = replyTemplate.value(QLatin1String("project_ids")).toArray();
    QStringList names;
    for (const QJsonValue &value : projects) {
        const QJsonObject project = value.toObject();
        if (ids.contains(QJsonValue(json::text(project.value(QLatin1String("id"))))))
            names.append(json::text(project.value(QLatin1String("name"))));
    }
    return names.join(QStringLiteral(" · "));
}

QJsonArray offeredVariables(const QJsonObject &catalog)
{
    QJsonArray offered;
    QSet<QString> seen;
    const auto offer = [&](const QJsonArray &variables) {
        for (const QJsonValue &value : variables) {
            const QString key = json::text(value.toObject().value(QLatin1String("key")));
            if (seen.contains(key))
                continue;
            seen.insert(key);
            offered.append(value);
        }
    };
    offer(catalog.value(QLatin1String("common")).toArray());
    const QString channel = json::text(catalog.value(QLatin1String("selected_channel")));
    for (const QJsonValue &value : catalog.value(QLatin1String("sources")).toArray()) {
        const QJsonObject source = value.toObject();
        if (!channel.isEmpty() && json::text(source.value(QLatin1String("channel_id"))) != channel)
            continue;
        offer(source.value(QLatin1String("variables")).toArray());
    }
    return offered;
}

} // namespace reply_templates
