#include "reply_tools/ui/template_preview_dialog.h"

#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_error.h"
#include "reply_tools/state/template_variables.h"

#include <QApplication>
#include <QJsonArray>
#include <QVBoxLayout>

namespace {

namespace TemplatePickerMetrics = QuorMetrics::ReplyTemplatePicker;

bool stillHolds(const std::function<bool()> &stillCurrent)
{
    return !stillCurrent || stillCurrent();
}

} // namespace

namespace template_variables {

QCoro::Task<std::optional<QString>> resolveTemplateForReply(ApiCall api, QJsonObject replyTemplate,
                                                            QString conversationId, std::function<bool()> stillCurrent)
{
    const bool hasTags = json::text(replyTemplate.value(QLatin1String("content"))).contains(QLatin1String("{{"));
    const QJsonObject reply = co_await resolveSaved(api, conversationId, replyTemplate, QString());
    if (!stillHolds(stillCurrent))
        co_return std::nullopt;
    if (hasTags) {
        auto *dialog = new TemplatePreviewDialog(std::move(api), std::move(conversationId), std::move(replyTemplate),
                                                 reply, std::move(stillCurrent), QApplication::activeWindow());
        std::function<std::optional<QString>()> choice = [dialog] { return dialog->result(); };
        co_return co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    }
    if (isReady(reply))
        co_return json::text(reply.value(QLatin1String("content")));
    throw FormatException(templateMissing(reply));
}

} // namespace template_variables

TemplatePreviewDialog::TemplatePreviewDialog(ApiCall api, QString conversationId, QJsonObject replyTemplate,
                                             QJsonObject reply, std::function<bool()> stillCurrent, QWidget *parent)
    : QuorDialog(QuorText("Template preview"), parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , template_(std::move(replyTemplate))
    , stillCurrent_(std::move(stillCurrent))
    , reply_(std::move(reply))
    , selectionId_(json::text(reply_.value(QLatin1String("selection_id"))))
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

QCoro::Task<> TemplatePreviewDialog::chooseObject(QString selectionId)
{
    QPointer<TemplatePreviewDialog> self(this);
    selectionId_ = selectionId;
    busy_ = true;
    QJsonObject shown = reply_;
    shown.insert(QStringLiteral("ready"), false);
    reply_ = shown;
    error_.clear();
    render();
    std::optional<QJsonObject> resolved;
    bool failed = false;
    try {
        resolved = co_await template_variables::resolveSaved(api_, conversationId_, template_, selectionId);
    } catch (...) {
        failed = true;
    }
    if (!self)
        co_return;
    if (resolved && stillHolds(stillCurrent_))
        reply_ = *resolved;
    if (failed)
        error_ = i18n::t(QStringLiteral("Could not resolve template variables"));
    busy_ = false;
    render();
}

void TemplatePreviewDialog::insert()
{
    if (!stillHolds(stillCurrent_)) {
        reject();
        return;
    }
    result_ = json::text(reply_.value(QLatin1String("content")));
    accept();
}

void TemplatePreviewDialog::render()
{
    const QJsonArray choices = reply_.value(QLatin1String("choices")).toArray();
    const bool hasChoices = !choices.isEmpty();
    quorvia_ui::setShown(caption_, hasChoices);
    quorvia_ui::setShown(select_, hasChoices);
    if (hasChoices) {
        QuorSelect::Options options{{QVariant(QString()), QuorText("Select an object")}};
        for (const QJsonValue &value : choices) {
            const QJsonObject choice = value.toObject();
            options.append({QVariant(json::text(choice.value(QLatin1String("id")))),
                            QuorText::literal(json::text(choice.value(QLatin1String("label"))))});
        }
        select_->setOptions(options);
        select_->setValue(QVariant(selectionId_));
    }
    select_->setEnabled(!busy_);

    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());

    const bool ready = template_variables::isReady(reply_);
    if (ready) {
        content_->setText(QuorText::literal(json::text(reply_.value(QLatin1String("content")))));
        content_->setColorRole(QuorColorRole::ink);
    } else {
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

void TemplatePreviewDialog::refreshActions()
{
    if (busy_) {
        setOnClose({});
        cancel_->setOnPressed({});
    } else {
        setClosable();
        cancel_->setOnPressed([this] { reject(); });
    }
    if (!busy_ && template_variables::isReady(reply_))
        insert_->setOnPressed([this] { insert(); });
    else
        insert_->setOnPressed({});
}
