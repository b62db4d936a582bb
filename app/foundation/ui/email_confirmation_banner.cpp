/*
 * Draws a warning strip with two buttons and runs their asynchronous work one at a time. A press
 * spawns resendEmail() or confirmEmail(); each hands its step to run(), which holds the busy flag,
 * clears the old outcome and turns an exception into a message. The steps write only message_, and
 * render() then carries busy_ and message_ over to the buttons and the label, so it has to follow
 * a change of either. The layout is separate: arrange() moves the same widgets between one row and
 * two as the width changes. The strip may be deleted during an await, so the coroutines check a
 * QPointer before touching members again.
 */
#include "foundation/ui/email_confirmation_banner.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"

#include <QAccessible>
#include <QDebug>
#include <QGridLayout>
#include <QPainter>
#include <QPointer>

namespace {

namespace BannerMetrics = QuorMetrics::EmailBanner;

constexpr QuorIcon kUnreadMailIcon{0xf18a}; // mark_email_unread

// These texts are translation keys. The name in braces must match the argument name given to
// QuorText in the constructor.
const char *const kText = "Confirm your email {email} to receive email notifications. Open the link from our "
                          "email; check the Spam folder if you cannot find it.";
const char *const kCheckFailed = "Could not check your email. Try again.";
const char *const kConfirmationQueued = "A new confirmation email has been queued.";
const char *const kNotYet = "Your email is not confirmed yet. Open the link in your email.";

} // namespace

EmailConfirmationBanner::EmailConfirmationBanner(QString email, Resend resend, Check check, QWidget *parent)
    : QWidget(parent)
    , email_(std::move(email))
    , resend_(std::move(resend))
    , check_(std::move(check))
{
    setObjectName(QStringLiteral("emailConfirmationBanner"));
    setAccessibleName(QStringLiteral("emailConfirmationBanner"));
    // With a Maximum vertical policy the strip never grows past its size hint, so spare height
    // goes to the content below it.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    grid_ = new QGridLayout(this);
    // Clear of the line along the bottom edge.
    grid_->setContentsMargins(BannerMetrics::kPaddingX, BannerMetrics::kPaddingY, BannerMetrics::kPaddingX,
                              BannerMetrics::kPaddingY + QuorMetrics::kHairline);
    grid_->setHorizontalSpacing(BannerMetrics::kColumnGap);
    grid_->setVerticalSpacing(BannerMetrics::kRowGap);

    icon_ = new QuorIconView(kUnreadMailIcon, QuorMetrics::kLargeIconSize, QuorColorRole::warningInk, this);
    text_ = new QuorLabel(QuorText(QString::fromLatin1(kText), {{QStringLiteral("email"), email_}}),
                          QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::warningInk, this);
    text_->setObjectName(QStringLiteral("emailBannerText"));
    text_->setMaxLines(0);
    text_->setLineHeight(1.4);
    text_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    group_ = new QWidget(this);
    auto *flow = new QuorFlowLayout(group_, QuorMetrics::kActionBarGap, Qt::AlignLeft);
    flow->setContentsMargins(0, 0, 0, 0);
    resendButton_ = new QuorButton("Resend email", QuorButtonKind::secondary, {}, group_);
    resendButton_->setObjectName(QStringLiteral("emailBannerResend"));
    flow->addWidget(resendButton_);
    confirmedButton_ = new QuorButton("I have confirmed my email", QuorButtonKind::quiet, {}, group_);
    confirmedButton_->setObjectName(QStringLiteral("emailBannerConfirmed"));
    flow->addWidget(confirmedButton_);
    messageLabel_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, group_);
    messageLabel_->setObjectName(QStringLiteral("emailBannerMessage"));
    messageLabel_->setMaxLines(0);
    // Starts hidden because render() changes the visibility only when the text differs, and the
    // first message is empty.
    messageLabel_->hide();
    flow->addWidget(messageLabel_);

    arrange();
    render();
}

int EmailConfirmationBanner::contentWidth() const
{
    return width() - 2 * BannerMetrics::kPaddingX;
}

void EmailConfirmationBanner::arrange()
{
    // With the threshold of 720, the strip itself has to be 720 plus twice the side padding wide
    // before everything fits on one line.
    const bool oneLine = contentWidth() >= kOneLineFrom;
    // oneLine_ starts as false, so without arranged_ a narrow first layout would pass for done and
    // the widgets would never enter the grid.
    if (arranged_ && oneLine == oneLine_)
        return;
    arranged_ = true;
    oneLine_ = oneLine;
    grid_->removeWidget(icon_);
    grid_->removeWidget(text_);
    grid_->removeWidget(group_);
    if (oneLine) {
        grid_->addWidget(icon_, 0, 0, Qt::AlignVCenter);
        grid_->addWidget(text_, 0, 1, Qt::AlignVCenter);
        grid_->addWidget(group_, 0, 2, Qt::AlignVCenter);
    } else {
        // In the narrow form the buttons go to row 1, column 1, so they line up with the text and
        // not with the icon.
        grid_->addWidget(icon_, 0, 0, Qt::AlignTop);
        grid_->addWidget(text_, 0, 1);
        grid_->addWidget(group_, 1, 1);
    }
    grid_->setColumnStretch(1, 1);
    grid_->setColumnStretch(2, 0);
}

void EmailConfirmationBanner::render()
{
    // While an action runs both buttons hold an empty action, so a press starts nothing; run()
    // itself also refuses a second action.
    const bool enabled = !busy_;
    resendButton_->setOnPressed(
        enabled ? QuorAction([this] { quiet_task::spawn(this, resendEmail(), "E-mail confirmation resend"); })
                : QuorAction());
    confirmedButton_->setOnPressed(
        enabled ? QuorAction([this] { quiet_task::spawn(this, confirmEmail(), "E-mail confirmation check"); })
                : QuorAction());
    // Only a changed text is announced: a render that just flips busy_ stays silent. The message
    // is already translated, hence the literal.
    if (messageLabel_->text() != message_) {
        messageLabel_->setText(QuorText::literal(message_));
        quorvia_ui::setShown(messageLabel_, !message_.isEmpty());
        announce();
    }
}

void EmailConfirmationBanner::announce()
{
    // A live region: assistive technology reads the banner again.
    const QString name = message_.isEmpty() ? text_->text() : text_->text() + QLatin1Char(' ') + message_;
    setAccessibleDescription(name);
    // The description is kept current in any case; only the alert event depends on an active
    // accessibility client.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void EmailConfirmationBanner::retranslate()
{
    // The outcome keeps the language it was set in, until the next action.
    announce();
}

QCoro::Task<> EmailConfirmationBanner::run(Action action)
{
    // Both refusals come before any state changes, so an ignored call leaves the running action's
    // message alone.
    if (busy_ || !action)
        co_return;
    QPointer<EmailConfirmationBanner> self(this);
    busy_ = true;
    message_.clear();
    render();
    try {
        // The action is a by-value parameter and lives in this coroutine's frame, so it outlasts
        // the await even when the caller's copy is gone.
        co_await action();
    } catch (const std::exception &error) {
        qCDebug(foundationLog).noquote() << "E-mail confirmation:" << QString::fromUtf8(error.what());
        if (self)
            message_ = i18n::t(QString::fromLatin1(kCheckFailed));
    } catch (...) {
        if (self)
            message_ = i18n::t(QString::fromLatin1(kCheckFailed));
    }
    // The strip was deleted while the action ran: neither busy_ nor the widgets exist any more.
    if (!self)
        co_return;
    busy_ = false;
    render();
}

QCoro::Task<> EmailConfirmationBanner::resendEmail()
{
    const std::function<QCoro::Task<>()> step = [this] { return resendStep(); };
    co_await run(step);
}

QCoro::Task<> EmailConfirmationBanner::confirmEmail()
{
    const std::function<QCoro::Task<>()> step = [this] { return checkStep(); };
    co_await run(step);
}

QCoro::Task<> EmailConfirmationBanner::resendStep()
{
    QPointer<EmailConfirmationBanner> self(this);
    // The copy lives in the coroutine frame, so the callable survives the deletion of the strip
    // during the await.
    const Resend resend = resend_;
    // A missing callback becomes an exception, which run() logs and shows as the failure message.
    if (!resend)
        throw std::runtime_error("no resend action");
    co_await resend();
    if (self)
        message_ = i18n::t(QString::fromLatin1(kConfirmationQueued));
}

QCoro::Task<> EmailConfirmationBanner::checkStep()
{
    QPointer<EmailConfirmationBanner> self(this);
    const Check check = check_;
    if (!check)
        throw std::runtime_error("no check action");
    const bool confirmed = co_await check();
    // A confirmed address writes nothing: the message stays empty as run() left it, and hiding the
    // strip is up to the owner.
    if (!confirmed && self)
        message_ = i18n::t(QString::fromLatin1(kNotYet));
}

void EmailConfirmationBanner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QuorColors::warningSurface());
    const int hairline = QuorMetrics::kHairline;
    painter.fillRect(QRect(0, height() - hairline, width(), hairline), QuorColors::line());
}

void EmailConfirmationBanner::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize that stays on one side of the threshold moves nothing, since arrange() returns
    // early.
    arrange();
}
