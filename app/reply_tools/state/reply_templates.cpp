/*
 * Does the text and data work behind the template picker, page and editor, as functions that keep
 * no state between calls. A typed command is found by one function, which the insertion calls
 * again to know what to replace. For editing, a record becomes a draft, and the draft becomes
 * either the request body or a text to compare for changes. The page's filter builds on the
 * picker's, and failures pass through templateError to become a translated line.
 */
#include "reply_tools/state/reply_templates.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <algorithm>

namespace reply_templates {

namespace {

// Escapes the characters that separate parts of an address, so an id stays within one path segment
// or query value: "a/b" becomes "a%2Fb".
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

std::optional<QString> replyShortcutQuery(const EditingValue &value)
{
    if (!value.collapsed() || value.composing())
        return std::nullopt;
    // The offset may lie outside the text: a caret of 9 in a text of 5 units is read as 5.
    const int caret = std::clamp(value.selectionEnd, 0, int(value.text.size()));
    // "\s" with Unicode properties: any white space, line breaks included.
    // "\z" rather than "$", which would also match before a final line break.
    static const QRegularExpression pattern(QStringLiteral("(?:^|\\s)(/[a-zA-Z0-9_-]*)\\z"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    // Only the text left of the caret is matched, so the end of the pattern is the caret itself.
    // In "hi /ref there" with the caret at 7 this finds "/ref"; in "a/ref" it finds nothing,
    // because the slash follows a letter.
    const QRegularExpressionMatch match = pattern.match(QStringView(value.text).left(caret));
    if (!match.hasMatch())
        return std::nullopt;
    // The group leaves out the white space before the slash, so its size is exactly the stretch
    // that insertReplyTemplate replaces.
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
        // A selection made backwards has its start after its end; the replacement below needs a
        // length that is not negative.
        if (start > end)
            std::swap(start, end);
    }
    if (replaceCommand) {
        // The command ends at the caret, so its start is found by counting back: "hi /ref" with
        // the caret at 7 and a query of 4 units gives 3, and the space before the slash stays.
        if (const std::optional<QString> query = replyShortcutQuery(value))
            start = std::max(0, end - int(query->size()));
    }
    QString result = value.text;
    // The replacement works on a copy, and both limits apply to the whole new text, not just the
    // inserted part. Bytes and units differ: 3000 Chinese characters are 3000 units but 9000 UTF-8
    // bytes, which is too long.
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
    // This prefix is looked for first because it ends in "Exception: " itself; taking off the
    // shorter one would leave "Format" in front of the message.
    if (format >= 0)
        text.remove(format, formatPrefix.size());
    else
        text = i18n::withoutExceptionPrefix(text);
    // Translation comes last, since the English keys, such as kTooLongMessage, carry no prefix.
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
    // Both values go in with one call to arg. With chained calls, the "%2" in an id encoded as
    // "a%2Fb" would be taken for the second placeholder.
    return QStringLiteral("/reply-templates/%1?project_id=%2&supports_variables=1")
        .arg(encoded(templateId), encoded(projectId));
}

bool matchesQuery(const ReplyTemplate &replyTemplate, const QString &query, const QString &visibility)
{
    if (visibility != QLatin1String("all") && replyTemplate.visibility != visibility)
        return false;
    const QString needle = query.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    // The spaces keep the fields apart, so the end of one and the start of the next do not form a
    // false match, while "refund /ref" can still match a title followed by its shortcut.
    const QString haystack = replyTemplate.title + u' ' + replyTemplate.shortcut + u' ' + replyTemplate.content;
    return haystack.toLower().contains(needle);
}

QString initialSearch(const QString &initial)
{
    // Used as a search, a lone slash would keep only the templates that contain one; "/ref" is
    // passed on as typed.
    return initial == QLatin1String("/") ? QString() : initial;
}

QString savedTemplateId(const QJsonValue &reply)
{
    return json::text(json::requireObject(reply, "saved template").value(QLatin1String("id")));
}

int pageColumns(int width)
{
    if (width >= kThreeColumnsFrom)
        return 3;
    return width >= kTwoColumnsFrom ? 2 : 1;
}

bool matchesPage(const ReplyTemplate &replyTemplate, const QString &query, const QString &visibility,
                 const QString &projectFilter)
{
    // The visibility is compared here, so matchesQuery gets "all" and tests the text alone.
    if (replyTemplate.visibility != visibility || !matchesQuery(replyTemplate, query, QStringLiteral("all")))
        return false;
    if (projectFilter.isEmpty() || replyTemplate.projectScope != QLatin1String("selected"))
        return true;
    return replyTemplate.projectIds.contains(projectFilter);
}

TemplateDraft draftOf(const ReplyTemplate &replyTemplate, const QString &visibility)
{
    TemplateDraft draft;
    draft.title = replyTemplate.title;
    draft.shortcut = replyTemplate.shortcut;
    draft.content = replyTemplate.content;
    draft.visibility = visibility;
    draft.scope = replyTemplate.projectScope.isEmpty() ? QStringLiteral("all") : replyTemplate.projectScope;
    draft.projectIds = replyTemplate.projectIds;
    return draft;
}

QJsonObject templateBody(const TemplateDraft &draft, const std::optional<ReplyTemplate> &edited)
{
    // Any scope other than "selected" is sent as "all". Projects chosen earlier are then left out
    // of the body but stay in the draft, so switching the scope back restores them.
    const bool all = draft.scope != QLatin1String("selected");
    QJsonValue revision(0);
    if (edited && !edited->revision.isUndefined() && !edited->revision.isNull())
        revision = edited->revision;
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
    // Sorting a copy makes "b, a" and "a, b" compare equal, so the order of choosing does not
    // count as a change, and the draft keeps its own order.
    QStringList ids = draft.projectIds;
    ids.sort();
    // An array keeps the order of the fields.
    const QJsonArray fields{
        draft.title, draft.shortcut, draft.content, draft.scope, QJsonArray::fromStringList(ids), draft.visibility};
    // JSON quoting keeps the field borders visible: title "a" with shortcut "b" differs from title
    // "ab" with an empty shortcut.
    return QString::fromUtf8(QJsonDocument(fields).toJson(QJsonDocument::Compact));
}

QString previewProjectFor(const std::optional<ReplyTemplate> &replyTemplate, const QString &projectFilter,
                          const QList<TemplateProject> &projects)
{
    // The template's own projects are used whatever its scope says.
    if (replyTemplate && !replyTemplate->projectIds.isEmpty())
        return replyTemplate->projectIds.first();
    if (!projectFilter.isEmpty())
        return projectFilter;
    return projects.isEmpty() ? QString() : projects.first().id;
}

QString projectsText(const ReplyTemplate &replyTemplate, const QList<TemplateProject> &projects)
{
    if (replyTemplate.projectScope != QLatin1String("selected"))
        return i18n::t("All available projects");
    QStringList names;
    // Walking the projects rather than the ids gives the list's order; an id without a listed
    // project adds nothing, so the text can be empty.
    for (const TemplateProject &project : projects) {
        if (replyTemplate.projectIds.contains(project.id))
            names.append(project.name);
    }
    return names.join(QStringLiteral(" · "));
}

QList<TemplateVariable> offeredVariables(const TemplateVariableCatalog &catalog)
{
    QList<TemplateVariable> offered;
    QSet<QString> seen;
    // The set of seen keys is shared by all calls of this lambda, so a key among the common
    // variables hides the same key in every source, and an earlier source hides a later one.
    const auto offer = [&](const QList<TemplateVariable> &variables) {
        for (const TemplateVariable &variable : variables) {
            if (seen.contains(variable.key))
                continue;
            seen.insert(variable.key);
            offered.append(variable);
        }
    };
    offer(catalog.common);
    for (const TemplateVariableCatalog::Source &source : catalog.sources) {
        if (!catalog.selectedChannel.isEmpty() && source.channelId != catalog.selectedChannel)
            continue;
        offer(source.variables);
    }
    return offered;
}

} // namespace reply_templates
