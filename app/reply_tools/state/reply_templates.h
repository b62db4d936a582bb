#pragma once

// Reply templates: the typed "/shortcut" at the caret, inserting a text into
// an editing value within the reply's limits, the paths of the template
// resource and the error line of the template screens. The picker is in
// reply_tools/ui/reply_template_picker.h.

#include "foundation/base/editing_value.h"
#include "reply_tools/state/reply_template.h"
#include "reply_tools/state/template_project.h"
#include "reply_tools/state/template_variable_catalog.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>

namespace reply_templates {

// The byte limit of a reply in UTF-8, whatever the caller's code-unit limit.
inline constexpr int kMaxReplyBytes = 8000;
// The caller's default limit in UTF-16 code units.
inline constexpr int kDefaultMaxCodeUnits = 8000;
// The message of the FormatException thrown when an insertion is too long
// (an English key: callers translate it).
inline constexpr char kTooLongMessage[] = "The reply is too long. Shorten the draft before inserting a template.";

// The "/shortcut" (slash included, "/" alone counts) that ends at a collapsed
// caret and stands at the start of the text or after white space, while no
// input method composes; none otherwise.
std::optional<QString> replyShortcutQuery(const EditingValue &value);

// The value with text in place of the selection (clamped to the text; the
// end of the text when there is no selection), or, with replaceCommand and a
// shortcut found by replyShortcutQuery, in place of that shortcut. The caret
// stands right after the inserted text; no composing range. Throws
// FormatException(kTooLongMessage) when the new text has more than 8000 UTF-8
// bytes or more than maxCodeUnits UTF-16 code units.
EditingValue insertReplyTemplate(const EditingValue &value, const QString &text, bool replaceCommand = false,
                                 int maxCodeUnits = kDefaultMaxCodeUnits);

// The text a template screen shows for a failure: the failure's text without
// its first "Exception: " and then without its first "FormatException: ",
// translated when it is an English key, else shown as it is.
QString templateError(const std::exception &error);
QString templateError(const QString &failureText);

// Paths of the template resource (before the caller's workspace scope).
// The templates usable in a project, and one of them loaded for it.
QString projectTemplatesPath(const QString &projectId);
QString projectTemplatePath(const QString &templateId, const QString &projectId);

// Picker filtering. Visibility filter: "all", "shared" or "personal".
// A template matches when the filter is "all" or its visibility, and its
// title + " " + shortcut + " " + content, lower-cased, contains the query
// (trimmed and lower-cased; empty matches all).
bool matchesQuery(const ReplyTemplate &replyTemplate, const QString &query, const QString &visibility);

// The search a picker opened with `initial` starts from ("/" alone: empty).
QString initialSearch(const QString &initial);

// ---- The reply templates page and its editor ------------------------------

// The "id" of a saved template's reply (an object; FormatException
// otherwise), empty when it has none.
QString savedTemplateId(const QJsonValue &reply);

// The limits of the editor's name and shortcut fields, in characters.
inline constexpr int kNameMaxLength = 100;
inline constexpr int kShortcutMaxLength = 33;

// The page's template columns: three from 1000 logical pixels, two from 650,
// else one.
inline constexpr int kTwoColumnsFrom = 650;
inline constexpr int kThreeColumnsFrom = 1000;
int pageColumns(int width);

// The list of the page: the template's visibility equals the page's, its
// title + " " + shortcut + " " + content contains the query (as for the
// picker), and the project filter is empty, or its scope is "all" (or
// missing), or its project ids hold the filter.
bool matchesPage(const ReplyTemplate &replyTemplate, const QString &query, const QString &visibility,
                 const QString &projectFilter);

// What the editor holds of a template.
struct TemplateDraft
{
    QString title;
    QString shortcut;
    QString content;
    QString visibility;                    // "shared" or "personal"
    QString scope = QStringLiteral("all"); // "all" or "selected"
    QStringList projectIds;                // in the order chosen
};

// The draft of a template record (no project scope: "all"); the
// visibility is the page's.
TemplateDraft draftOf(const ReplyTemplate &replyTemplate, const QString &visibility);

// The body of a create or update: title, shortcut, content, visibility,
// project_scope, project_ids (empty with scope "all") and revision (the
// record's, 0 for a new template or a record without one).
QJsonObject templateBody(const TemplateDraft &draft, const std::optional<ReplyTemplate> &edited);

// The text the unsaved-changes guard compares: title, shortcut, content,
// scope, the project ids sorted, visibility.
QString snapshot(const TemplateDraft &draft);

// The project the editor previews against: the template's first project,
// else the list's project filter, else the first project, else none.
QString previewProjectFor(const std::optional<ReplyTemplate> &replyTemplate, const QString &projectFilter,
                          const QList<TemplateProject> &projects);

// "All available projects" (translated) for scope "all", else the names of
// the listed projects among its ids, in the list's order, joined by " · ".
QString projectsText(const ReplyTemplate &replyTemplate, const QList<TemplateProject> &projects);

// The variables offered for insertion from a catalog: the common ones first,
// then each source's variables (only the source of the selected channel when
// it is set), the first occurrence of a key winning.
QList<TemplateVariable> offeredVariables(const TemplateVariableCatalog &catalog);

} // namespace reply_templates
