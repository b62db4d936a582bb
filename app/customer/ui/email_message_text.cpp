/*
 * Shows one e-mail body as text and, when the body has a part to fold, puts a button under it that
 * switches between the short and the full form. The constructor decides once whether the body
 * folds; setExpanded changes the state, and render turns body, state and language into what is on
 * screen.
 */
#include "customer/ui/email_message_text.h"

#include "customer/base/email_conversation.h"
#include "customer/ui/conversation_parts_metrics.h"
#include "customer/ui/message_text_label.h"
#include "foundation/design/quorvia_ui_base.h"

#include <QVBoxLayout>

EmailMessageText::EmailMessageText(QString body, QWidget *parent, qreal pixelSize, qreal lineHeight)
    : QWidget(parent)
    , body_(std::move(body))
{
    setObjectName(QStringLiteral("emailMessageText"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ConversationPartsMetrics::kLineGap);
    text_ = new MessageTextLabel(this, pixelSize, lineHeight);
    text_->setObjectName(QStringLiteral("emailMessageBody"));
    column->addWidget(text_);
    // body_ does not change after this, so the fold is decided once, and toggle_ exists exactly
    // when foldable_ is true.
    foldable_ = email_conversation::foldEmail(body_).foldable;
    if (foldable_) {
        toggle_ = new QuorButton(
            QuorText(), QuorButtonKind::quiet, [this] { setExpanded(!expanded_); }, this);
        toggle_->setObjectName(QStringLiteral("emailQuoteToggle"));
        toggle_->labelWidget()->setTextSize(email_conversation::toggleTextSize(pixelSize));
        column->addWidget(toggle_, 0, Qt::AlignLeft);
    }
    render();
}

void EmailMessageText::setExpanded(bool expanded)
{
    // A body without a fold keeps expanded_ false, and asking for the current state again does not
    // render.
    if (!foldable_ || expanded == expanded_)
        return;
    expanded_ = expanded;
    render();
}

QString EmailMessageText::shownText() const
{
    return text_->messageText();
}

void EmailMessageText::render()
{
    text_->setMessageText(foldable_ ? email_conversation::shownText(body_, expanded_) : body_);
    if (toggle_)
        toggle_->setLabel(email_conversation::toggleKey(expanded_));
}

void EmailMessageText::retranslate()
{
    render();
}
