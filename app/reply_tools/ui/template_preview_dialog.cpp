/*
 * Resolves a reply template for a conversation and, when it holds tags, lets the operator check
 * the filled text before it is inserted. resolveTemplateForReply() makes the first request and
 * then either returns the text, throws, or hands the reply to a TemplatePreviewDialog and awaits
 * its result. In the dialog, chooseObject() resolves again and insert() stores the text and
 * closes. Both paths ask stillCurrent after a wait, since the operator may have moved on
 * meanwhile. The dialog's widgets are drawn from reply_, selectionId_, busy_ and error_ by
 * render().
 */
#include "reply_tools/ui/template_preview_dialog.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/base/quorvia_exception.h"
#include "reply_tools/state/template_variables.h"

#include <QApplication>
#include <QVBoxLayout>

namespace {

namespace TemplatePickerMetrics = QuorMetrics::ReplyTemplatePicker;

// No callback counts as still current, so callers that have nothing to check may pass an empty
// function.
bool stillHolds(const std::function<bool()> &stillCurrent)
{
    return !stillCurrent || stillCurrent();
}

} // namespace

namespace template_variables {

QCoro::Task<std::optional<QString>> resolveTemplateForReply(ApiCall api, QJsonObject replyTemplate,
                                                            QString conversationId, std::function<bool()> stillCurrent)
{
    ReplyTemplate chosen = ReplyTemplate::fromJson(replyTemplate);
    // Read from the template's own content, before it is filled, and before chosen is moved into
    // the dialog below.
    const bool hasTags = chosen.content.contains(QLatin1String("{{"));
    const TemplateResolution reply = co_await resolveSaved(api, conversationId, chosen, QString());
    // Checked right after the request so that no dialog opens and no error is thrown for a reply
    // that is no longer wanted.
    if (!stillHolds(stillCurrent))
        co_return std::nullopt;
    if (hasTags) {
        auto *dialog = new TemplatePreviewDialog(std::move(api), std::move(conversationId), std::move(chosen), reply,
                                                 std::move(stillCurrent), QApplication::activeWindow());
        // The result is read through a function, not now, because it stays unset until the
        // operator presses insert; a cancelled dialog leaves it as none.
        std::function<std::optional<QString>()> choice = [dialog] { return dialog->result(); };
        co_return co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    }
    if (reply.ready)
        co_return reply.content;
    throw FormatException(templateMissing(reply));
}

} // namespace template_variables

// selectionId_ is initialised from the member reply_, not from the parameter, which has been moved
// from by then. This relies on reply_ being declared before selectionId_ in the class.
TemplatePreviewDialog::TemplatePreviewDialog(ApiCall api, QString conversationId, ReplyTemplate replyTemplate,
                                             TemplateResolution reply, std::function<bool()> stillCurrent,
                                             QWidget *parent)
    : QuorDialog(QuorText("Template preview"), parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , template_(std::move(replyTemplate))
    , stillCurrent_(std::move(stillCurrent))
    , reply_(std::move(reply))
    , selectionId_(reply_.selectionId.value_or(QString()))
{
    setObjectName(QStringLiteral("template-preview"));
    closeButton()->setAccessibleLabel(QuorText("Close"));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TemplatePickerMetrics::kPreviewSpacing);

    caption_ = new QuorLabel(QuorText("Selected object"), QuorMetrics::kSmallTextSize, QFont::Medium,
                             QuorColorRole::muted, body);
    column->addWidget(caption_);
    select_ = new QuorSelect(body);
    select_->setObjectName(QStringLiteral("template-preview-object"));
    select_->setAccessibleLabel(QuorText("Selected object"));
    select_->setOnChanged([this](const QVariant &value) {
        quiet_task::spawn(this, chooseObject(value.toString()), "Resolving template variables");
    });
    column->addWidget(select_);

    errorLabel_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("template-preview-error"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);

    content_ = new QuorLabel({}, body);
    content_->setObjectName(QStringLiteral("template-preview-content"));
    content_->setTextSize(QuorMetrics::kBodyTextSize);
    content_->setMaxLines(0);
    column->addWidget(content_);

    auto *note = new QuorLabel(QuorText("Preview does not send a message to the customer."),
                               QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, body);
    note->setObjectName(QStringLiteral("template-preview-note"));
    note->setMaxLines(0);
    column->addWidget(note);
    setBody(body);

    cancel_ = new QuorButton(QuorText("Cancel"), QuorButtonKind::secondary);
    cancel_->setObjectName(QStringLiteral("template-preview-cancel"));
    insert_ = new QuorButton(QuorText("Insert into reply"), QuorButtonKind::primary);
    insert_->setObjectName(QStringLiteral("template-preview-insert"));
    setActions({cancel_, insert_});
    render();
}

TemplatePreviewDialog::~TemplatePreviewDialog() = default;

// The id is taken by value because the coroutine still needs it after the caller's string may be
// gone. It runs in three steps: lock the dialog, await the request, then store the outcome and
// unlock.
QCoro::Task<> TemplatePreviewDialog::chooseObject(QString selectionId)
{
    QPointer<TemplatePreviewDialog> self(this);
    selectionId_ = selectionId;
    busy_ = true;
    // The old text belongs to the previous object, so it must not stay insertable. Only a new
    // reply that is ready sets this back to true; after a failure insert stays without an action
    // until another choice succeeds.
    reply_.ready = false;
    error_.clear();
    render();
    std::optional<TemplateResolution> resolved;
    bool failed = false;
    try {
        resolved = co_await template_variables::resolveSaved(api_, conversationId_, template_, selectionId);
    } catch (...) {
        // The failure is only noted here, because the dialog may be gone by now and its members
        // can be touched only after the check of self below.
        failed = true;
    }
    if (!self)
        co_return;
    // A reply that is no longer current is dropped without an error. reply_ then keeps ready as
    // false, so there is nothing to insert.
    if (resolved && stillHolds(stillCurrent_))
        reply_ = *resolved;
    if (failed)
        error_ = i18n::t("Could not resolve template variables");
    busy_ = false;
    render();
}

// Asks stillCurrent once more, since the dialog may have stood open for long. If it no longer
// holds, the dialog closes as a cancel and result_ stays empty.
void TemplatePreviewDialog::insert()
{
    if (!stillHolds(stillCurrent_)) {
        reject();
        return;
    }
    // Stored before accept(), so that whoever is told of the closing already finds the text.
    result_ = reply_.content;
    accept();
}

void TemplatePreviewDialog::render()
{
    const bool hasChoices = !reply_.choices.isEmpty();
    quorvia_ui::setShown(caption_, hasChoices);
    quorvia_ui::setShown(select_, hasChoices);
    if (hasChoices) {
        // The first option has an empty id, which matches an empty selectionId_, so "Select an
        // object" is what shows until an object is selected.
        QuorSelect::Options options{{QVariant(QString()), QuorText("Select an object")}};
        for (const TemplateResolution::Choice &choice : std::as_const(reply_.choices))
            options.append({QVariant(choice.id), QuorText::literal(choice.label)});
        select_->setOptions(options);
        select_->setValue(QVariant(selectionId_));
    }
    select_->setEnabled(!busy_);

    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());

    if (reply_.ready) {
        content_->setText(QuorText::literal(reply_.content));
        content_->setColorRole(QuorColorRole::ink);
    } else {
        // Without a ready reply the label lists what is missing, in the danger colour. This is
        // also what shows while a new choice is being resolved.
        content_->setText(QuorText::literal(template_variables::templateMissing(reply_)));
        content_->setColorRole(QuorColorRole::danger);
    }
    refreshActions();
}

void TemplatePreviewDialog::retranslate()
{
    QuorDialog::retranslate();
    if (content_) // the lines of what is missing are translated texts
        render();
}

// While busy the close handler and the cancel action are emptied along with insert, so the
// operator waits for the request to end; chooseObject() calls render() on success and failure
// alike, which brings them back.
void TemplatePreviewDialog::refreshActions()
{
    if (busy_) {
        setOnClose({});
        cancel_->setOnPressed({});
    } else {
        setClosable();
        cancel_->setOnPressed([this] { reject(); });
    }
    if (!busy_ && reply_.ready)
        insert_->setOnPressed([this] { insert(); });
    else
        insert_->setOnPressed({});
}
