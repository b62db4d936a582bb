#pragma once

// Filling a template's variables before it goes into a reply: the service
// resolves the template against the conversation; a template with tags is
// first shown in the "Template preview" dialog, where the operator may choose
// the object the values come from and then inserts or cancels.

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "reply_tools/state/reply_template.h"
#include "reply_tools/state/template_resolution.h"

#include <QJsonObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class QuorSelect;

namespace template_variables {

// The template's text with its variables filled, for the reply of that
// conversation: none when the operator cancels the preview or stillCurrent()
// answers false. A template whose content holds "{{" always goes through
// the preview dialog (over the active window); any other is the service's
// text when it reports it ready, else a FormatException whose message is
// templateMissing() of the reply. Failures of the first request reach the
// caller, and a template without an id is a FormatException.
QCoro::Task<std::optional<QString>> resolveTemplateForReply(ApiCall api, QJsonObject replyTemplate,
                                                            QString conversationId, std::function<bool()> stillCurrent);

} // namespace template_variables

class TemplatePreviewDialog : public QuorDialog
{
    Q_OBJECT
public:
    // reply: the service's first resolution, whose selection id becomes the
    // selected object.
    TemplatePreviewDialog(ApiCall api, QString conversationId, ReplyTemplate replyTemplate, TemplateResolution reply,
                          std::function<bool()> stillCurrent, QWidget *parent = nullptr);
    ~TemplatePreviewDialog() override;

    // The text to insert once "Insert into reply" closed the dialog.
    std::optional<QString> result() const { return result_; }

    TemplateResolution currentReply() const { return reply_; }
    QString selectionId() const { return selectionId_; }
    bool isBusy() const { return busy_; }
    QString errorText() const { return error_; }

    QuorSelect *objectSelect() const { return select_; }
    QuorLabel *contentLabel() const { return content_; }
    QuorLabel *errorLabel() const { return errorLabel_; }
    QuorButton *cancelButton() const { return cancel_; }
    QuorButton *insertButton() const { return insert_; }

    // Resolves again with another object; the reply becomes current while
    // the dialog is open and stillCurrent() holds. Never fails.
    QCoro::Task<> chooseObject(QString selectionId);

protected:
    void retranslate() override;

private:
    void render();
    void insert();
    void refreshActions();

    ApiCall api_;
    QString conversationId_;
    ReplyTemplate template_;
    std::function<bool()> stillCurrent_;

    // state
    TemplateResolution reply_;
    QString selectionId_;
    bool busy_ = false;
    QString error_;
    std::optional<QString> result_;

    QuorLabel *caption_ = nullptr;
    QuorSelect *select_ = nullptr;
    QuorLabel *errorLabel_ = nullptr;
    QuorLabel *content_ = nullptr;
    QuorButton *cancel_ = nullptr;
    QuorButton *insert_ = nullptr;
};
