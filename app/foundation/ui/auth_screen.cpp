/*
 * Shows the sign-in form and passes what the user does on to callbacks supplied by the owner.
 * Submitting validates both fields and awaits the signIn callback; the owner reports progress and
 * results back through setBusy(), setError() and setStatus(). Those setters store a value and call
 * render(), which brings the controls in line with the state. The region selector instead follows
 * CurrentRegion, both at the start and on its change signal.
 */
#include "foundation/ui/auth_screen.h"

#include "foundation/base/foundation_log.h"
#include "foundation/base/quiet_task.h"
#include "foundation/ui/auth_card.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/state/current_region.h"
#include "foundation/platform/url_opener.h"

#include <QDebug>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace {

namespace ScreenMetrics = QuorMetrics::AuthScreen;

constexpr QuorIcon kAccountsIcon{0xf02e}; // manage_accounts

// The region's label: a row of the translation table such as
// "International (quorvia.io)".
QuorText regionLabel(const QuorviaRegion &region)
{
    // Any region other than ru() is labelled "International". The text is put together as name,
    // space and domain in brackets, and has to match its row in the table exactly to be
    // translated.
    const QString name = region == QuorviaRegion::ru() ? QStringLiteral("Russia") : QStringLiteral("International");
    return QuorText(name + QStringLiteral(" (") + region.domain + QLatin1Char(')'));
}

} // namespace

namespace auth_screen {

// Returns an empty string for a valid value, as emailError() does. Spaces alone count as empty.
QString requiredError(const QString &value)
{
    return value.trimmed().isEmpty() ? QStringLiteral("This field is required") : QString();
}

QString emailError(const QString &value)
{
    QString required = requiredError(value);
    if (!required.isEmpty())
        return required;
    // Static, so the pattern is compiled once and not at each validation. With the Unicode option
    // \s also covers spaces such as the no-break space, so one inside an address is refused.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
                                                QStringLiteral("[^\\s@]+@[^\\s@]+\\.[^\\s@]+")),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(value.trimmed()).hasMatch() ? QString() : QStringLiteral("Enter a valid email");
}

} // namespace auth_screen

AuthScreen::AuthScreen(Callbacks callbacks, QWidget *parent) : QWidget(parent), callbacks_(std::move(callbacks))
{
    setObjectName(QStringLiteral("authScreen"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    page_ = new AuthCard(kCardWidth, this);
    outer->addWidget(page_);
    QVBoxLayout *column = page_->column();
    QWidget *card = page_->card();

    // Wordmark, title and the line under it.
    auto *wordmark = new QuorWordmark(card);
    column->addWidget(wordmark);
    column->addSpacing(ScreenMetrics::kWordmarkGap);
    auto *title = new QuorLabel("Welcome back", card);
    title->setObjectName(QStringLiteral("authTitle"));
    title->setTextStyle(QuorType::title(QuorMetrics::kPageTitleSize), QuorColorRole::ink);
    title->setMaxLines(0);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(title);
    auto *subtitle = auth_card::paragraph("Sign in to your workspace to continue.", ScreenMetrics::kSubtitleSize,
                                          QuorColorRole::muted, true, card);
    subtitle->setObjectName(QStringLiteral("authSubtitle"));
    column->addWidget(subtitle);

    // Region.
    auto *regionBlock = new QWidget(card);
    auto *regionColumn = new QVBoxLayout(regionBlock);
    regionColumn->setContentsMargins(0, 0, 0, 0);
    regionColumn->setSpacing(QuorMetrics::kFieldLabelGap);
    auto *regionCaption = new QuorLabel("Region", QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::ink,
                                        regionBlock);
    regionColumn->addWidget(regionCaption);
    region_ = new QuorSelect(regionBlock);
    region_->setObjectName(QStringLiteral("authRegion"));
    region_->setExpand(true);
    region_->setAccessibleLabel("Region");
    QuorSelect::Options options;
    for (const QuorviaRegion *region : QuorviaRegion::all())
        options.append({QVariant(region->code), regionLabel(*region)});
    region_->setOptions(options);
    region_->setOnChanged([this](const QVariant &code) { chooseRegion(code); });
    regionColumn->addWidget(region_);
    column->addWidget(regionBlock);
    // Called after the options are set, so the value has an entry to select. The signal reports
    // only later changes, so the first value has to be fetched here.
    showCurrentRegion();
    // With this screen as the receiver, the connection ends when the screen is destroyed.
    connect(&CurrentRegion::instance(), &CurrentRegion::changed, this, &AuthScreen::showCurrentRegion);

    // E-mail and password.
    email_ = new QuorField("Email", card);
    email_->setObjectName(QStringLiteral("authEmail"));
    email_->setKeyboardType(QuorKeyboardType::email);
    email_->setAutofillHints({QStringLiteral("email")});
    email_->setTextInputAction(QuorTextInputAction::next);
    email_->setValidator(&auth_screen::emailError);
    // Submitting from the e-mail field tries the whole form; with the password still empty,
    // submit() stops at validation and signs nobody in.
    email_->setOnSubmitted([this](const QString &) { startSubmit(); });
    email_->setAutofocus(true);
    column->addWidget(email_);

    password_ = new QuorField("Password", card);
    password_->setObjectName(QStringLiteral("authPassword"));
    password_->setAutofillHints({QStringLiteral("password")});
    password_->setTextInputAction(QuorTextInputAction::next);
    password_->setObscure(true);
    password_->setValidator(&auth_screen::requiredError);
    password_->setOnSubmitted([this](const QString &) { startSubmit(); });
    passwordToggle_ = new QuorButton(QuorButtonKind::quiet);
    passwordToggle_->setObjectName(QStringLiteral("authPasswordToggle"));
    passwordToggle_->setPadding(QuorMetrics::kFieldButtonPadding);
    passwordToggle_->setMinimumButtonHeight(QuorMetrics::kFieldButtonHeight);
    // Reached by Tab but not focused by a click, so showing the password with the mouse leaves the
    // cursor in the field.
    passwordToggle_->setFocusPolicy(Qt::TabFocus);
    passwordToggle_->setOnPressed([this] { togglePassword(); });
    password_->setSuffix(passwordToggle_);
    column->addWidget(password_);

    // Legal documents, side by side while they fit.
    auto *legal = new QWidget(card);
    auto *legalFlow = new QuorFlowLayout(legal, ScreenMetrics::kLegalLinkGap, Qt::AlignHCenter);
    legalFlow->setContentsMargins(0, 0, 0, 0);
    auto *terms = new AuthLinkButton(
        "Terms of Service", [this] { openLegal(QStringLiteral("terms")); }, legal);
    terms->setObjectName(QStringLiteral("authTerms"));
    legalFlow->addWidget(terms);
    auto *privacy = new AuthLinkButton(
        "Privacy Policy", [this] { openLegal(QStringLiteral("privacy")); }, legal);
    privacy->setObjectName(QStringLiteral("authPrivacy"));
    legalFlow->addWidget(privacy);
    column->addWidget(legal);

    // The error line.
    errorLine_ = auth_card::paragraph({}, QuorMetrics::kControlTextSize, QuorColorRole::danger, false, card);
    errorLine_->setObjectName(QStringLiteral("authError"));
    errorLine_->hide();
    column->addWidget(errorLine_);
    statusLine_ = auth_card::paragraph({}, QuorMetrics::kControlTextSize, QuorColorRole::muted, true, card);
    statusLine_->setObjectName(QStringLiteral("authStatus"));
    statusLine_->hide();
    column->addWidget(statusLine_);

    // The main button and the ways out.
    submit_ = new QuorButton(QuorButtonKind::primary, card);
    submit_->setObjectName(QStringLiteral("authSubmit"));
    submit_->setExpand(true);
    submit_->setMinimumButtonHeight(QuorMetrics::kLargeButtonHeight);
    column->addWidget(submit_);

    forgot_ = new AuthLinkButton("Forgot password?", {}, card);
    forgot_->setObjectName(QStringLiteral("authForgot"));
    column->addWidget(forgot_, 0, Qt::AlignHCenter);

    column->addWidget(auth_card::divider(card));
    accounts_ = new QuorNavItem("Accounts and regions", {}, card);
    accounts_->setObjectName(QStringLiteral("authAccounts"));
    accounts_->setIcon(kAccountsIcon);
    accounts_->setTrailing(new QuorIconView(QuorIcons::chevronRight, QuorMetrics::kIconSize, QuorColorRole::muted));
    column->addWidget(accounts_);

    auto *invitation = auth_card::paragraph("Sign in with your work account. Ask your administrator for an invitation.",
                                            ScreenMetrics::kInvitationSize, QuorColorRole::muted, true, card);
    invitation->setObjectName(QStringLiteral("authInvitation"));
    column->addWidget(invitation);
    auto *create = new AuthLinkButton(
        "Create a workspace in browser", [this] { createWorkspace(); }, card);
    create->setObjectName(QStringLiteral("authCreateWorkspace"));
    column->addWidget(create, 0, Qt::AlignHCenter);

    // Comes last because it uses controls from the region selector down to the accounts row, and
    // gives the submit button its first label.
    render();
}

// The owner calls this around a sign-in; submit() itself does not set the flag. An unchanged value
// returns early and redraws nothing.
void AuthScreen::setBusy(bool busy)
{
    if (busy_ == busy)
        return;
    busy_ = busy;
    render();
}

// Takes the raw error text, which render() passes through i18n::errorText. An empty string hides
// the line.
void AuthScreen::setError(const QString &error)
{
    if (error_ == error)
        return;
    error_ = error;
    render();
}

// Takes a translation key, unlike setError(). The two lines are independent, so a status and an
// error can be shown together.
void AuthScreen::setStatus(const QString &status)
{
    if (status_ == status)
        return;
    status_ = status;
    render();
}

// Writes the whole state into the controls on each call, whichever part changed, so it can be
// repeated freely and needs no record of what was shown before.
void AuthScreen::render()
{
    region_->setEnabled(!busy_);
    email_->setEnabled(!busy_);
    password_->setEnabled(!busy_);
    // Icon and tooltip name what a press will do, not the present state: a hidden password offers
    // "Show password".
    passwordToggle_->setLeadingIcon(obscured_ ? QuorIcons::visibility : QuorIcons::visibilityOff,
                                    QuorMetrics::kFieldButtonIconSize);
    passwordToggle_->setTooltip(obscured_ ? "Show password" : "Hide password");
    password_->setObscure(obscured_);

    // Translated here and not when it is set, so error_ keeps the original text and retranslate()
    // can look it up again.
    const QString shown = error_.isEmpty() ? QString() : i18n::errorText(error_);
    errorLine_->setText(QuorText::literal(shown));
    errorLine_->setAccessibleName(shown);
    quorvia_ui::setShown(errorLine_, !shown.isEmpty());
    const QString status = status_.isEmpty() ? QString() : i18n::t(status_);
    statusLine_->setText(QuorText::literal(status));
    statusLine_->setAccessibleName(status);
    quorvia_ui::setShown(statusLine_, !status.isEmpty());

    submit_->setLabel(busy_ ? "Please wait…" : "Sign in");
    submit_->setOnPressed(busy_ ? QuorAction() : QuorAction([this] { startSubmit(); }));
    // The callbacks are put in again once busy ends, since the empty action used meanwhile
    // replaces them.
    forgot_->setOnPressed(busy_ ? QuorAction() : callbacks_.forgotPassword);
    accounts_->setOnPressed(busy_ ? QuorAction() : callbacks_.accounts);
}

void AuthScreen::retranslate()
{
    // The controls translate their own texts; the error line is a text the
    // owner gave, looked up again for the new language.
    render();
}

void AuthScreen::startSubmit()
{
    // Runs on by itself; submit() catches its own failures.
    quiet_task::spawn(this, submit(), "Sign-in");
}

// Validates the form and hands the values to the owner's signIn callback. After the wait it
// touches no member, so the screen may be removed by a successful sign-in before this resumes.
QCoro::Task<> AuthScreen::submit()
{
    if (busy_)
        co_return;
    // Both results are taken before they are tested. Joined in one condition, a bad e-mail would
    // skip the password check and the user would learn of the second mistake only on the next try.
    const bool emailValid = email_->validate();
    const bool passwordValid = password_->validate();
    if (!emailValid || !passwordValid || !callbacks_.signIn)
        co_return;
    try {
        co_await callbacks_.signIn(false, email_->text(), password_->text(), QString(), QString());
    } catch (const std::exception &error) {
        // Only logged: what the user sees of a failure comes from the owner through setError().
        qCDebug(foundationLog).noquote() << "Sign-in failed:" << QString::fromUtf8(error.what());
    } catch (...) {
        qCDebug(foundationLog) << "Sign-in failed";
    }
}

void AuthScreen::openLegal(const QString &document)
{
    if (callbacks_.openLegal)
        callbacks_.openLegal(document);
}

void AuthScreen::togglePassword()
{
    obscured_ = !obscured_;
    render();
}

// Runs once from the constructor and again on each region change, so a change made elsewhere also
// shows in this selector.
void AuthScreen::showCurrentRegion()
{
    region_->setValue(QVariant(region::current().code));
}

void AuthScreen::chooseRegion(const QVariant &code)
{
    // The selector is set to the code of the region that was found, not to the code passed in, so
    // it shows the same region the callback receives.
    const QuorviaRegion &region = QuorviaRegion::fromCode(code.toString());
    region_->setValue(QVariant(region.code));
    // The task below keeps a copy of the callback but only the address of the region, so the
    // object returned by fromCode() has to outlive it.
    if (!callbacks_.changeRegion)
        return;
    // Not awaited: the callback stores the choice by itself.
    quiet_task::spawn(
        this, [change = callbacks_.changeRegion, chosen = &region] { return change(*chosen); }, "Region change");
}

// Built anew at each call from the current region and language; with the language "en" it ends in
// "#action=register&lang=en". The parameters stand after the #, so the page reads them in the
// browser and they are not part of the request to the server.
QUrl AuthScreen::registerAddress()
{
    return QUrl(region::current().app() + QStringLiteral("/#action=register&lang=") + i18n::appLanguage().value());
}

void AuthScreen::createWorkspace()
{
    // Guards against the screen being destroyed while the browser is opened, which may let other
    // events run.
    QPointer<AuthScreen> self(this);
    const bool opened = url_opener::open(registerAddress());
    // The order matters: self is tested before callbacks_, which is a member and gone together
    // with the screen. A successful start shows no message.
    if (!opened && self && callbacks_.showMessage)
        callbacks_.showMessage(QStringLiteral("Could not open browser"));
}
