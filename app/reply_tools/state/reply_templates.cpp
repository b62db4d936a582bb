#include "reply_tools/state/reply_templates.h"

#include "foundation/base/json_util.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_error.h"

#include <QRegularExpression>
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

} // namespace reply_templates
