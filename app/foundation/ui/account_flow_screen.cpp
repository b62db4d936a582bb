/*
 * Builds a form that posts one e-mail address to ask for a password reset link, and shows how that
 * went. The field's submit action and the main button both end in submit(), which sets busy_,
 * waits for the api call and then fills either notice_ or error_. render() copies these three
 * members into the widgets, so a change to them shows only after render() runs again.
 */
#include "foundation/ui/account_flow_screen.h"

#include "foundation/base/quiet_task.h"
#include "foundation/ui/auth_card.h"
#include "foundation/ui/auth_screen.h"
#include "foundation/design/quorvia_ui_cards.h"

#include <QDebug>
#include <QJsonObject>
#include <QPointer>
#include <QVBoxLayout>

namespace {

namespace FlowMetrics = QuorMetrics::AccountFlow;

// Stored as the untranslated key and looked up in render(), so a language change renews the shown
// text. It is read with fromLatin1, so it has to stay plain ASCII.
const char *const kSentNotice = i18n::key("If an account exists, we will send a reset link.");

} // namespace

AccountFlowScreen::AccountFlowScreen(QString kind, ApiCall api, QuorAction back, QWidget *parent)
    : QWidget(parent)
    , kind_(std::move(kind))
    , api_(api.boundTo(this))
    , back_(std::move(back))
{
    setObjectName(QStringLiteral("accountFlowScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    page_ = new AuthCard(kMaxCardWidth, this);
    outer->addWidget(page_);
    QVBoxLayout *column = page_->column();
    QWidget *card = page_->card();

    column->addWidget(new QuorWordmark(card));
    column->addSpacing(FlowMetrics::kWordmarkGap);
    auto *title = new QuorLabel("Reset your password", card);
    title->setObjectName(QStringLiteral("flowTitle"));
    title->setTextStyle(QuorType::title(QuorMetrics::kPageTitleSize), QuorColorRole::ink);
    title->setMaxLines(0);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(title);
    column->addSpacing(FlowMetrics::kTitleGap);

    email_ = new QuorField("Email address", card);
    email_->setObjectName(QStringLiteral("flowEmail"));
    email_->setKeyboardType(QuorKeyboardType::email);
    email_->setAutofillHints({QStringLiteral("email")});
    email_->setTextInputAction(QuorTextInputAction::done);
    // Stops only an empty or blank address: "abc" passes and goes to the service.
    email_->setValidator(&auth_screen::requiredError);
    email_->setOnSubmitted([this](const QString &) { startSubmit(); });
    email_->setAutofocus(true);
    column->addWidget(email_);

    errorLine_ = auth_card::paragraph({}, QuorMetrics::kControlTextSize, QuorColorRole::danger, false, card);
    errorLine_->setObjectName(QStringLiteral("flowError"));
    errorLine_->hide();
    column->addWidget(errorLine_);
    noticeLine_ = auth_card::paragraph({}, QuorMetrics::kControlTextSize, QuorColorRole::successInk, false, card);
    noticeLine_->setObjectName(QStringLiteral("flowNotice"));
    noticeLine_->hide();
    column->addWidget(noticeLine_);

    submit_ = new QuorButton(QuorButtonKind::primary, card);
    submit_->setObjectName(QStringLiteral("flowSubmit"));
    submit_->setExpand(true);
    submit_->setMinimumButtonHeight(QuorMetrics::kLargeButtonHeight);
    column->addWidget(submit_);

    backButton_ = new AuthLinkButton("Back to sign in", {}, card);
    backButton_->setObjectName(QStringLiteral("flowBack"));
    column->addWidget(backButton_, 0, Qt::AlignHCenter);

    // Runs once the field, both text lines and both buttons exist, because it uses them all; it
    // also gives the submit button its first label.
    render();
}

void AccountFlowScreen::render()
{
    email_->setEnabled(!busy_);

    const QString shownError = error_.isEmpty() ? QString() : i18n::errorText(error_);
    errorLine_->setText(QuorText::literal(shownError));
    errorLine_->setAccessibleName(shownError);
    quorvia_ui::setShown(errorLine_, !shownError.isEmpty());

    const QString shownNotice = notice_.isEmpty() ? QString() : i18n::t(notice_);
    noticeLine_->setText(QuorText::literal(shownNotice));
    noticeLine_->setAccessibleName(shownNotice);
    quorvia_ui::setShown(noticeLine_, !shownNotice.isEmpty());

    submit_->setLabel(busy_ ? "Please wait…" : "Send reset link");
    // While busy, both buttons get an empty action, so a press neither sends a second request nor
    // goes back in the middle of one.
    submit_->setOnPressed(busy_ ? QuorAction() : QuorAction([this] { startSubmit(); }));
    backButton_->setOnPressed(busy_ ? QuorAction() : back_);
}

void AccountFlowScreen::retranslate()
{
    render();
}

void AccountFlowScreen::startSubmit()
{
    // Runs on by itself; submit() catches its own failures.
    quiet_task::spawn(this, submit(), "Account form");
}

QCoro::Task<> AccountFlowScreen::submit()
{
    // The busy check comes first, so a call during a running request returns without validating
    // the field again.
    if (busy_ || !email_->validate())
        co_return;
    // The screen can be deleted while the request runs. This pointer lives in the coroutine and is
    // null by then, which is checked before any member is used again.
    QPointer<AccountFlowScreen> self(this);
    busy_ = true;
    error_.clear();
    render();

    QJsonObject body;
    body.insert(QStringLiteral("email"), email_->text().trimmed());
    QString failure;
    bool sent = false;
    try {
        // Thrown inside the try, so a missing api ends in the same error line as a failed request.
        if (!api_)
            throw std::runtime_error("Please try again");
        co_await api_(QStringLiteral("/auth/forgot-password"), QStringLiteral("POST"), QJsonValue(body));
        sent = true;
    } catch (const std::exception &error) {
        failure = i18n::withoutExceptionPrefix(QString::fromUtf8(error.what()));
    } catch (...) {
        failure = QStringLiteral("Please try again");
    }
    if (!self)
        co_return;
    // An exception without text gets a fixed message, because render() hides an empty error line
    // and the failure would go unseen.
    if (sent)
        notice_ = QString::fromLatin1(kSentNotice);
    else
        error_ = failure.isEmpty() ? QStringLiteral("Please try again") : failure;
    busy_ = false;
    render();
}
