/*
 * Shows the subject of an e-mail conversation and, when replies go elsewhere than to the sender,
 * the differing address. The first show event creates a poller and starts one load at once; both
 * lead to reload, which fetches the details, keeps them in email_ and calls render. Render derives
 * margins, texts and visibility from email_ alone, so it can run again after a language change.
 */
#include "customer/ui/email_subject.h"
#include "foundation/design/on_screen.h"

#include "foundation/base/bidi_text.h"
#include "customer/ui/conversation_parts_metrics.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/net/api_transport.h"

#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

EmailSubject::EmailSubject(ApiCall api, QString conversationId, QWidget *parent, std::chrono::milliseconds pollInterval)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , pollInterval_(pollInterval)
{
    namespace M = ConversationPartsMetrics;
    setObjectName(QStringLiteral("emailSubject"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(M::kLinePadding);
    column->setSpacing(M::kLineGap);
    subject_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, this);
    subject_->setObjectName(QStringLiteral("emailSubjectText"));
    subject_->setMaxLines(2);
    column->addWidget(subject_);
    destination_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, this);
    destination_->setObjectName(QStringLiteral("emailDestination"));
    column->addWidget(destination_);
    // email_ holds nothing yet, so this hides both labels and removes the margins until the first
    // reply.
    render();
}

EmailSubject::~EmailSubject()
{
    // A widget that was never shown has no poller.
    if (poller_)
        poller_->cancel();
}

QString EmailSubject::subjectText() const
{
    // isHidden looks at the label's own flag, so the text is also reported while a parent is off
    // the screen.
    return subject_->isHidden() ? QString() : subject_->text();
}

QString EmailSubject::destinationText() const
{
    return destination_->isHidden() ? QString() : destination_->text();
}

void EmailSubject::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events come again when the widget returns to the screen; only the first one builds the
    // poller and loads.
    if (poller_)
        return;
    poller_ = std::make_unique<ForegroundPoller>(pollInterval_, [this] { return reload(); });
    on_screen::follow(this, *poller_);
    quiet_task::spawn(this, reload(), "E-mail subject");
}

QCoro::Task<> EmailSubject::reload()
{
    // A tick that arrives while an earlier request is still awaited is dropped, so two replies
    // cannot overtake each other.
    if (loading_ || !api_)
        co_return;
    loading_ = true;
    // The widget can be destroyed during the await; self is null then, and no member may be
    // touched.
    QPointer<EmailSubject> self(this);
    const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_)
        + QStringLiteral("/email");
    try {
        const QJsonValue reply = co_await api_(path, QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        // email_ is assigned only once parsing has succeeded, so an exception leaves the previous
        // details in place.
        email_ = EmailDetails::fromJson(json::requireObject(reply, "e-mail details"));
        render();
    } catch (const std::exception &) {
        // The last state stays; the next tick tries again.
    }
    // Reached after a caught error as well as after success; otherwise one failure would block
    // each later tick.
    if (self)
        loading_ = false;
}

void EmailSubject::render()
{
    // Without details the strip takes no space.
    const bool empty = !email_ || email_->empty;
    // Hiding the labels alone would leave the layout's padding visible.
    layout()->setContentsMargins(empty ? QMargins() : ConversationPartsMetrics::kLinePadding);
    if (empty) {
        quorvia_ui::setShown(subject_, false);
        quorvia_ui::setShown(destination_, false);
        return;
    }
    const QString &subject = email_->subject;
    subject_->setText(QuorText::literal(i18n::t("Subject") + QStringLiteral(": ")
                                        + (subject.isEmpty() ? i18n::t("No subject") : bidi_text::plain(subject))));
    quorvia_ui::setShown(subject_, true);
    const QString &sender = email_->sender;
    const QString &recipient = email_->recipient;
    // The comparison is exact: equal strings, two empty ones included, hide the second line, and a
    // difference in case alone shows it.
    const bool differs = sender != recipient;
    if (differs)
        destination_->setText(QuorText::literal(i18n::t("Reply destination differs") + QStringLiteral(": ")
                                                + bidi_text::plain(recipient)));
    quorvia_ui::setShown(destination_, differs);
}

void EmailSubject::paintEvent(QPaintEvent *event)
{
    // The same condition as in render, so no line is painted while the strip is empty.
    Q_UNUSED(event)
    if (!email_ || email_->empty)
        return;
    // A thin line under the strip.
    QPainter painter(this);
    painter.fillRect(QRect(0, height() - QuorMetrics::kHairline, width(), QuorMetrics::kHairline), QuorColors::line());
}

void EmailSubject::retranslate()
{
    render();
}
