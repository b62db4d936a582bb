#pragma once

// Template variables: the service fills the "{{key}}" tags of a template (or
// of a free text) from one conversation and says which it could not fill.
// The composer's entry point with its "Template preview" dialog,
// resolveTemplateForReply, is in reply_tools/ui/template_preview_dialog.h.

#include "foundation/net/api_session.h"
#include "reply_tools/state/reply_template.h"
#include "reply_tools/state/template_resolution.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <QCoroTask>

namespace template_variables {

// "/conversations/<id>/reply-template" (the id percent-encoded).
QString resolvePath(const QString &conversationId);

// Whether a resolution reply is ready: only "ready": true counts.
bool isReady(const QJsonObject &reply);

// The lines of what a resolution could not fill: "Unknown variables:
// {{a}}, {{b}}" (reason "unknown") and "Missing values: {{c}}" (any other
// reason), translated, each only when it has entries, joined by "\n"; empty
// when nothing is missing.
QString templateMissing(const TemplateResolution &resolution);

// Resolves a saved template (its "id" and "revision" as the service gave
// them) against a conversation with the given selection id. The reply must
// be an object of the resolution's shape (FormatException otherwise);
// failures of the call pass through.
QCoro::Task<TemplateResolution> resolveSaved(ApiCall api, QString conversationId, ReplyTemplate replyTemplate,
                                             QString selectionId);

// Resolves a free text against a conversation (the editor's preview).
QCoro::Task<TemplateResolution> resolveText(ApiCall api, QString conversationId, QString content, QString selectionId);

// "/projects/<id>/template-variables?q=<query>": the id percent-encoded, the
// query trimmed and encoded as a form value (a space as "+").
QString catalogPath(const QString &projectId, const QString &query);

// The variable tags of a text, left to right, as (start, length): two "{",
// optional white space, the shortest run without "{" or "}" (line breaks
// included), optional white space, two "}". Linear in the text's length,
// with no limit on how far a tag runs.
QList<QPair<int, int>> tagRanges(const QString &text);

} // namespace template_variables
