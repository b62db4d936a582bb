/*
 * Shows an operator's profile page, with its preferences, notification cards and account deletion,
 * and sends the changes to the service. The constructor builds the widgets once; after that the
 * state lives in members, and render() copies it to the widgets and hands out their actions.
 * Loading, saving, reviewing and deleting are coroutines that set busy_, render, wait for the
 * reply, then clear busy_ and render again. Unsaved changes are found by comparing current values
 * with their saved copies. A filled deletion_ turns the same page into the deletion review, and a
 * second page of the stack holds the agent keys.
 */
#include "settings/ui/account_settings.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/page_request.h"
#include "foundation/state/current_region.h"
#include "foundation/store/preferences.h"
#include "settings/base/settings_log.h"
#include "settings/ui/schedule_editor.h"
#include "settings/ui/settings_metrics.h"
#include "settings/ui/telegram_notifications.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// Goes with the "1 to 80 characters" text in saveProfile(); change both together.
inline constexpr int kAccountNameMaxLength = 80;
inline constexpr QuorIcon kAccountSystemModeIcon{0xe1ab}; // brightness_auto
inline constexpr QuorIcon kAccountHubIcon{0xe9f4};        // hub

struct AppearanceChoice
{
    AppearanceMode mode;
    const char *label;
    QuorIcon icon;
};
// buildAppearance() and renderAppearance() both walk this table with a fixed bound of 3 and use
// the same index into appearanceButtons_. A further choice needs both loops and that array
// widened, and the order here is the order of the buttons.
constexpr AppearanceChoice kAppearanceChoices[] = {
    {AppearanceMode::system, "System", kAccountSystemModeIcon},
    {AppearanceMode::light, "Light", QuorIcons::lightMode},
    {AppearanceMode::dark, "Dark", QuorIcons::darkMode},
};

QuorLabel *accountCaption(const QuorText &text, QWidget *parent = nullptr)
{
    auto *label = new QuorLabel(text, QuorMetrics::kCaptionTextSize, QFont::Normal, QuorColorRole::muted, parent);
    label->setMaxLines(0);
    return label;
}

// The row comes without an action. render() sets it, so a new row also needs its line there, or
// pressing it does nothing.
QuorButton *accountRow(const QuorText &label, QuorIcon icon, const char *name,
                       QuorButtonKind kind = QuorButtonKind::quiet)
{
    auto *row = new QuorButton(label, kind);
    row->setObjectName(QString::fromLatin1(name));
    row->setLeadingIcon(icon);
    row->setExpand(true);
    row->setStretchContent(true);
    return row;
}

QuorSelect::Options interfaceLanguageOptions()
{
    QuorSelect::Options options;
    for (const auto &[code, name] : i18n::supportedLanguages())
        options.append({code, QuorText::literal(name)});
    return options;
}

// The first entry has an empty code, which stands for following the interface language. The stored
// code is handed to translationLanguages() so that the list is made with the operator's saved
// choice in view.
QuorSelect::Options translationLanguageOptions(const QString &stored)
{
    QuorSelect::Options options{{QString(), QuorText("Use interface language")}};
    for (const auto &[code, name] : account_settings::translationLanguages(stored))
        options.append({code, QuorText::literal(name)});
    return options;
}

// The round backdrop of the avatar's initial.
class AccountAvatarDisc : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    // Draws an ellipse over the whole widget; it is a circle because buildPersonal() gives the
    // disc equal width and height.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QuorColors::accentSoft());
        painter.drawEllipse(rect());
    }
};

} // namespace

// language_ and savedLanguage_ start out equal, so the language does not count as an unsaved
// change before the profile has arrived. The cards and the schedule editor below receive api_, the
// call already bound to this page, rather than the api argument.
AccountSettings::AccountSettings(ApiCall api, Args args, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , args_(std::move(args))
    , language_(i18n::appLanguage().value())
    , savedLanguage_(language_)
{
    setObjectName(QStringLiteral("accountSettings"));
    // The stack swaps the whole page, header and footer included, for the agent keys page in
    // showAgentKeys(). Everything else is built inside main_.
    pages_ = new QStackedLayout(this);
    main_ = new QWidget;
    pages_->addWidget(main_);

    auto *column = new QVBoxLayout(main_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());

    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("accountSettingsBody"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    auto *holder = new QWidget;
    auto *centre = new QHBoxLayout(holder);
    centre->setContentsMargins(QuorMetrics::kPageMargins);
    content_ = new QWidget;
    content_->setMaximumWidth(SettingsMetrics::kContentMaxWidth);
    centre->addStretch(0);
    centre->addWidget(content_, 1);
    centre->addStretch(0);
    auto *body = new QVBoxLayout(content_);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);

    // Stands outside profile_ and deletionBox_, so an error can be shown both on the profile and
    // in the deletion review.
    errorSection_ = new QuorSection(QuorText(), content_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setObjectName(QStringLiteral("accountError"));
    errorLabel_->setMaxLines(0);
    errorSection_->addWidget(errorLabel_);
    body->addWidget(errorSection_);

    // Until the profile is loaded: loading, or why it is not (said once,
    // not again by each card below).
    const QPointer<AccountSettings> self(this);
    // Retrying runs the same loadProfile() as the first attempt. The callbacks on this page hold a
    // QPointer and test it, as a raw pointer would dangle if one of them ran after the page was
    // destroyed.
    profileState_ = new QuorPageState(QuorText(), [self] {
        if (self)
            quiet_task::spawn(self, self->loadProfile(), "Loading the profile", settingsLog());
    });
    profileState_->setObjectName(QStringLiteral("accountProfileState"));
    profileState_->retryButton()->setObjectName(QStringLiteral("accountRetry"));
    body->addWidget(profileState_);

    // Holds what the deletion review hides in one step. loadProfile() and render() also look for
    // the messenger cards among its children, so a card placed elsewhere would be neither reloaded
    // after a failure nor hidden until the profile is there.
    profile_ = new QWidget;
    auto *profileColumn = new QVBoxLayout(profile_);
    profileColumn->setContentsMargins(0, 0, 0, 0);
    profileColumn->setSpacing(0);
    profileColumn->addWidget(buildAppearance());
    profileColumn->addWidget(buildPersonal());
    profileColumn->addWidget(buildSettings());
    profileColumn->addWidget(new TelegramNotificationSettings(QString::fromLatin1(telegram_notifications::kTelegram),
                                                              api_, args_.messengerChanges));
    if (region::current().code == QLatin1String("ru"))
        profileColumn->addWidget(new TelegramNotificationSettings(QString::fromLatin1(telegram_notifications::kMax),
                                                                  api_, args_.messengerChanges));

    ScheduleEditor::Args hours;
    hours.path = QString::fromLatin1(schedule_editor::kAvailabilityPath);
    hours.title = QStringLiteral("Notification hours");
    hours.description = QStringLiteral(
        "Push notifications are sent only during workspace working hours and your personal notification hours.");
    // The editor's draft is kept in availability_ until the page's own Save sends it. A schedule
    // in it makes dirty() true and an empty optional takes that back; note_ is cleared so that an
    // earlier "Saved" does not come back beside a new edit.
    hours.onChanged = [self](std::optional<WeeklySchedule> schedule) {
        if (!self)
            return;
        self->availability_ = std::move(schedule);
        self->note_ = QuorText();
        self->render();
    };
    schedule_ = new ScheduleEditor(api_, std::move(hours));
    profileColumn->addWidget(schedule_);
    profileColumn->addWidget(buildAgents());
    profileColumn->addWidget(buildManagement());
    body->addWidget(profile_);

    deletionBox_ = buildDeletion();
    body->addWidget(deletionBox_);
    body->addStretch(1);

    scroll_->setWidget(holder);
    column->addWidget(scroll_, 1);
    column->addWidget(buildFooter());

    // The appearance can also change from outside this page. With this as the context object, Qt
    // drops the connection when the page is destroyed.
    connect(&quorvia_theme::quorviaAppearance(), &QuorviaAppearance::changed, this, [this] { renderAppearance(); });
    // render() reaches widgets from every builder above, the footer's included, so it cannot run
    // earlier. It comes before loadProfile() is started, so the page has a consistent look from
    // the first moment.
    render();
    quiet_task::spawn(this, loadProfile(), "Loading the profile", settingsLog());
}

AccountSettings::~AccountSettings()
{
    // The fields are still alive here: QWidget deletes its children after this body has run.
    clearSecrets();
}

// ---- Building ---------------------------------------------------------------------

QWidget *AccountSettings::buildHeader()
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(QuorMetrics::kPageMargins);
    row->setSpacing(QuorMetrics::kPageHeaderGap);
    const QPointer<AccountSettings> self(this);
    // An embedded page gets no back button, which is why render() and cancel() test back_ before
    // using it.
    if (!args_.embedded) {
        back_ = new QuorButton(QuorButtonKind::quiet);
        back_->setObjectName(QStringLiteral("accountBack"));
        back_->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
        back_->setPadding(QuorMetrics::kIconButtonPadding);
        back_->setTooltip("Back");
        row->addWidget(back_, 0, Qt::AlignTop);
    }
    auto *titles = new QVBoxLayout;
    titles->setSpacing(0);
    title_ = new QuorLabel("Profile", QuorMetrics::kPageTitleSize, QFont::Light, QuorColorRole::ink);
    title_->setObjectName(QStringLiteral("accountTitle"));
    titles->addWidget(title_);
    auto *subtitle = accountCaption("Personal details and preferences");
    titles->addWidget(subtitle);
    row->addLayout(titles, 1);
    return header;
}

QWidget *AccountSettings::buildAppearance()
{
    auto *section = new QuorSection("Appearance");
    // The choices wrap onto a further line where they do not fit whole.
    auto *holder = new QWidget;
    auto *row = new QuorFlowLayout(holder, SettingsMetrics::kRowGap, Qt::AlignLeft);
    for (int i = 0; i < 3; ++i) {
        const AppearanceChoice &choice = kAppearanceChoices[i];
        const AppearanceMode mode = choice.mode;
        // The button does not mark itself as selected. renderAppearance() does that from the mode
        // in force, so the marking follows the real appearance and not the press.
        auto *button = new QuorButton(QuorText(choice.label), QuorButtonKind::secondary, [this, mode] {
            quiet_task::spawn(this, quorvia_theme::quorviaAppearance().select(mode), "Choosing the appearance",
                              settingsLog());
        });
        button->setObjectName(QStringLiteral("appearance-") + quorvia_theme::modeName(mode));
        button->setLeadingIcon(choice.icon);
        appearanceButtons_[i] = button;
        row->addWidget(button);
    }
    section->addWidget(holder);
    section->addWidget(accountCaption("Appearance is saved on this device"));
    return section;
}

QWidget *AccountSettings::buildPersonal()
{
    auto *section = new QuorSection("Personal details");
    const QPointer<AccountSettings> self(this);

    details_ = new QWidget;
    auto *column = new QVBoxLayout(details_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kSectionSpacing);
    name_ = new QuorField("Team name");
    name_->setObjectName(QStringLiteral("accountName"));
    name_->setDescription("Visible only to teammates");
    name_->setMaxLength(kAccountNameMaxLength);
    publicName_ = new QuorField("Name for customers");
    publicName_->setObjectName(QStringLiteral("accountPublicName"));
    publicName_->setDescription("Shown in messages and operator status");
    publicName_->setMaxLength(kAccountNameMaxLength);
    for (QuorField *field : {name_, publicName_}) {
        // applying_ is set while loadProfile() and saveProfile() write a reply into these fields.
        // Without the test, text from the service would be handled as typing and would render the
        // page halfway through the update.
        field->setOnChanged([self](const QString &) {
            if (self && !self->applying_)
                self->edited();
        });
        column->addWidget(field);
    }

    auto *emailBox = new QuorSection();
    auto *emailRow = new QHBoxLayout;
    emailRow->addWidget(new QuorIconView(QuorIcons::lock, QuorMetrics::kIconSize, QuorColorRole::muted));
    auto *emailColumn = new QVBoxLayout;
    emailColumn->addWidget(accountCaption("Email"));
    emailLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink);
    emailLabel_->setObjectName(QStringLiteral("accountEmail"));
    emailColumn->addWidget(emailLabel_);
    emailRow->addLayout(emailColumn, 1);
    emailBox->addLayout(emailRow);
    column->addWidget(emailBox);

    auto *preview = new QuorSection();
    preview->addWidget(accountCaption("How customers see you"));
    auto *previewRow = new QHBoxLayout;
    auto *disc = new AccountAvatarDisc;
    disc->setFixedSize(SettingsMetrics::kAvatarSize, SettingsMetrics::kAvatarSize);
    auto *discLayout = new QVBoxLayout(disc);
    discLayout->setContentsMargins(0, 0, 0, 0);
    avatar_ = new QuorLabel(QuorText::literal(QStringLiteral("?")), QuorMetrics::kCardTitleSize, QFont::DemiBold,
                            QuorColorRole::brandBlue);
    avatar_->setObjectName(QStringLiteral("accountAvatar"));
    avatar_->setAlignment(Qt::AlignCenter);
    discLayout->addWidget(avatar_);
    previewRow->addWidget(disc);
    auto *previewText = new QVBoxLayout;
    previewName_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink);
    previewName_->setObjectName(QStringLiteral("accountPreviewName"));
    previewText->addWidget(previewName_);
    previewText->addWidget(accountCaption("Support"));
    previewRow->addLayout(previewText, 1);
    preview->addLayout(previewRow);
    column->addWidget(preview);
    column->addWidget(accountCaption("Your public name also updates in conversation history."));
    section->addWidget(details_);
    return section;
}

QWidget *AccountSettings::buildSettings()
{
    auto *section = new QuorSection("Settings");
    const QPointer<AccountSettings> self(this);
    // Choosing a language changes the draft in language_ and nothing else; the application
    // switches once the service has accepted the save.
    languageSelect_ = new QuorSelect(interfaceLanguageOptions(), language_, [self](const QVariant &code) {
        if (self)
            self->changeLanguage(code.toString());
    });
    languageSelect_->setObjectName(QStringLiteral("accountLanguage"));
    languageSelect_->setAccessibleLabel("Language");
    section->addWidget(new QuorSettingRow("Language", languageSelect_));

    // Starts with the options for an empty stored code, since the profile is not known yet;
    // loadProfile() replaces them when it is.
    translationSelect_ = new QuorSelect(translationLanguageOptions(QString()), QString(), [self](const QVariant &code) {
        if (!self || self->busy_)
            return;
        self->translationLanguage_ = code.toString();
        self->render();
    });
    translationSelect_->setObjectName(QStringLiteral("accountTranslationLanguage"));
    translationSelect_->setAccessibleLabel("Translation language");
    section->addWidget(new QuorSettingRow("Translation language", translationSelect_));

    legalToggle_ = accountRow("Legal documents", QuorIcons::description, "accountLegal");
    // render() fetches this icon again through trailingWidget() and flips it as the list opens and
    // closes. Another kind of widget here would fail the cast there and be left as it is.
    legalToggle_->setTrailingWidget(new QuorIconView(QuorIcons::expandMore));
    section->addWidget(legalToggle_);
    for (const auto &[label, segment] : account_settings::legalDocuments()) {
        const QString document = segment;
        auto *row = accountRow(QuorText(label), QuorIcons::openInNew, "accountLegalDocument");
        // Replaces the shared name given by accountRow(), so that each document's row can be found
        // by its own.
        row->setObjectName(QStringLiteral("accountLegal-") + document);
        // render() reads the segment back from this property when it makes the row's action, so
        // the row carries all that is needed to open its document.
        row->setProperty("document", document);
        legalRows_.append(row);
        section->addWidget(row);
    }
    return section;
}

QWidget *AccountSettings::buildAgents()
{
    auto *section = new QuorSection();
    agentsRow_ = accountRow("AI agents · MCP", kAccountHubIcon, "accountAgents");
    agentsRow_->setTrailingWidget(new QuorIconView(QuorIcons::chevronRight));
    section->addWidget(agentsRow_);
    return section;
}

QWidget *AccountSettings::buildManagement()
{
    auto *section = new QuorSection("Account management");
    templatesRow_ = accountRow("My templates", QuorIcons::edit, "accountTemplates");
    section->addWidget(templatesRow_);
    // The row exists only when the caller gave an action for it; render() tests manageRow_ for the
    // same reason.
    if (args_.manageInBrowser) {
        manageRow_ = accountRow("Manage in browser", QuorIcons::openInNew, "accountManage");
        section->addWidget(manageRow_);
    }
    signOutRow_ = accountRow("Sign out", QuorIcons::logout, "profileSignOut");
    section->addWidget(signOutRow_);
    deleteRow_ = accountRow("Delete account", QuorIcons::remove, "accountDelete", QuorButtonKind::danger);
    section->addWidget(deleteRow_);
    return section;
}

// Builds the review with its texts fixed and its data blank. The workspace list, the check's state
// and the email to repeat are filled in by render() from deletion_, which is set once review() has
// its reply.
QWidget *AccountSettings::buildDeletion()
{
    auto *section = new QuorSection("Delete account");
    section->setObjectName(QStringLiteral("accountDeletion"));
    auto *warning = new QuorLabel(
        "This cannot be undone. Your profile, sessions and your operator messages will be removed.",
        QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    warning->setMaxLines(0);
    section->addWidget(warning);
    workspacesHeading_ = new QuorLabel("Workspaces that will also be deleted:", QuorMetrics::kControlTextSize,
                                       QFont::Bold, QuorColorRole::ink);
    section->addWidget(workspacesHeading_);
    workspacesList_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink);
    workspacesList_->setObjectName(QStringLiteral("accountDeletedWorkspaces"));
    workspacesList_->setMaxLines(0);
    section->addWidget(workspacesList_);
    workspacesCheck_ = new QuorCheck(
        "I understand that these workspaces and all their conversations will be permanently deleted.");
    workspacesCheck_->setObjectName(QStringLiteral("accountConfirmWorkspaces"));
    section->addWidget(workspacesCheck_);
    section->addWidget(
        accountCaption("Other workspaces remain. Backups expire within 15 days; security logs within 30 days."));
    confirmEmail_ = new QuorField("Confirm your email");
    confirmEmail_->setObjectName(QStringLiteral("accountConfirmEmail"));
    confirmEmail_->setKeyboardType(QuorKeyboardType::email);
    section->addWidget(confirmEmail_);
    password_ = new QuorField("Current password");
    password_->setObjectName(QStringLiteral("accountPassword"));
    password_->setObscure(true);
    section->addWidget(password_);
    return section;
}

QWidget *AccountSettings::buildFooter()
{
    // The status over the dialogs' own action bar, so the form ends as
    // every dialog does.
    auto *footer = new QWidget;
    footer->setObjectName(QStringLiteral("accountFooter"));
    auto *column = new QVBoxLayout(footer);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    statusLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted);
    statusLabel_->setObjectName(QStringLiteral("accountStatus"));
    // In line with the page's text (a label draws from its own edge).
    auto *statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(QuorMetrics::kPageMargins.left(), 0, QuorMetrics::kPageMargins.right(), 0);
    statusRow->addWidget(statusLabel_);
    column->addLayout(statusRow);
    QuorFlowLayout *buttons = nullptr;
    // actionBar() returns the bar and hands its button layout back through the pointer. The
    // buttons are created with the widget that owns this layout as their parent.
    QWidget *bar = quorvia_ui::actionBar(&buttons, footer);
    column->addWidget(bar);
    QWidget *holder = buttons->parentWidget();
    // The three buttons start with empty actions. render() decides which are shown and gives them
    // their work: Save belongs to the profile, "Delete permanently" to the review, and Cancel
    // serves both.
    cancelButton_ = new QuorButton("Cancel", QuorButtonKind::secondary, {}, holder);
    cancelButton_->setObjectName(QStringLiteral("accountCancel"));
    buttons->addWidget(cancelButton_);
    saveButton_ = new QuorButton("Save", QuorButtonKind::primary, {}, holder);
    saveButton_->setObjectName(QStringLiteral("accountSave"));
    buttons->addWidget(saveButton_);
    deleteButton_ = new QuorButton("Delete permanently", QuorButtonKind::dangerFilled, {}, holder);
    deleteButton_->setObjectName(QStringLiteral("accountDeletePermanently"));
    buttons->addWidget(deleteButton_);
    return footer;
}

// ---- Work -------------------------------------------------------------------------

QCoro::Task<> AccountSettings::loadProfile()
{
    const QPointer<AccountSettings> self(this);
    // Set before the first render() so that the fields are locked during the wait; the reply
    // overwrites the names, and typing in between would be lost.
    busy_ = true;
    error_ = QuorText();
    profileLoad_.start();
    render();
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/me/profile"), QStringLiteral("GET"), std::nullopt);
        // The page may have been destroyed during the wait. self has to be tested before any
        // member is touched, here and in the catch branch.
        if (!self)
            co_return;
        const AccountProfile profile = AccountProfile::fromJson(reply);
        applying_ = true;
        name_->setText(profile.name);
        publicName_->setText(profile.publicName);
        applying_ = false;
        email_ = profile.email;
        // A profile without a language takes the application's current one, for the draft and the
        // saved copy alike, so this fallback does not show up as an unsaved change.
        language_ = profile.language.isEmpty() ? i18n::appLanguage().value() : profile.language;
        savedLanguage_ = language_;
        translationLanguage_ = profile.translationLanguage;
        savedTranslationLanguage_ = translationLanguage_;
        // Rebuilt before render() selects the value, so that the list is already the one made for
        // the saved language.
        translationSelect_->setOptions(translationLanguageOptions(savedTranslationLanguage_));
        // Read back from the fields and not from the profile: dirty() compares against the fields'
        // text, so a field that altered what it was given would otherwise look edited straight
        // away.
        savedName_ = name_->text();
        savedPublicName_ = publicName_->text();
        // After a failed load the cards below failed too: they load again.
        if (profileLoad_.failed()) {
            // failed() still tells of the earlier attempt at this point, so the test has to stay
            // ahead of succeed() below. On a first load that works, the branch is skipped and
            // nothing is loaded twice.
            for (TelegramNotificationSettings *card : profile_->findChildren<TelegramNotificationSettings *>())
                quiet_task::spawn(card, card->load(), "Loading the messenger alerts", settingsLog());
            quiet_task::spawn(schedule_, schedule_->load(), "Loading the notification hours", settingsLog());
        }
        loaded_ = true;
        profileLoad_.succeed();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        // Told where the details would be, not in the page's error line.
        profileLoad_.fail(failure);
    }
    // Reached after success and failure alike; leaving busy_ set would keep the page locked and
    // without its actions.
    busy_ = false;
    render();
}

QCoro::Task<> AccountSettings::saveProfile()
{
    // Checked on trimmed text, so a name of blanks alone is refused here without a request.
    if (name_->text().trimmed().isEmpty() || publicName_->text().trimmed().isEmpty()) {
        error_ = QuorText("Names must contain 1 to 80 characters without control characters");
        render();
        co_return;
    }
    // Edited notification hours are checked as the editor checks its own
    // save: the service must never keep 25:99.
    if (availability_ && !schedule_->checkDraft()) {
        error_ = QuorText(QString::fromLatin1(schedule_editor::kInvalidScheduleText));
        render();
        co_return;
    }
    const QPointer<AccountSettings> self(this);
    busy_ = true;
    error_ = QuorText();
    render();

    // A snapshot of the draft taken before the wait. The names in it are needed again below, when
    // the reply does not bring its own.
    account_settings::ProfileEdits edits;
    edits.name = name_->text();
    edits.publicName = publicName_->text();
    edits.language = language_;
    edits.savedLanguage = savedLanguage_;
    edits.translationLanguage = translationLanguage_;
    edits.savedTranslationLanguage = savedTranslationLanguage_;
    if (availability_)
        edits.availability = availability_->toJson();
    const QJsonObject body = account_settings::profileBody(edits);
    // Whether the body carries the language is decided by profileBody(). The application's
    // language is switched on the strength of what was really sent, not of what the select shows.
    const bool languageSent = body.contains(QLatin1String("language"));
    // Copies, because language_ and translationLanguage_ cannot be read once the page is gone,
    // while the coroutine may still have to finish.
    const QString language = language_;
    const QString translationLanguage = translationLanguage_;
    // A save that has reached the service still switches the language and
    // takes the operator's name again when the page has gone meanwhile.
    const auto reloadIdentity = args_.reloadProfileIdentity;
    try {
        const QJsonValue reply = co_await api_(QStringLiteral("/me/profile"), QStringLiteral("PATCH"),
                                               QJsonValue(body));
        if (languageSent) {
            // Both are needed: the preference keeps the choice on this device, and appLanguage()
            // changes the running application. This stands ahead of the self test because it uses
            // no member of the page.
            Preferences::shared().set(preference_keys::kLanguage, language);
            i18n::appLanguage().set(language);
        }
        if (self) {
            // Takes the values that were sent, so the saved copies match what the service has
            // accepted.
            savedLanguage_ = language;
            savedTranslationLanguage_ = translationLanguage;
            // The draft hours have been sent, so dropping them lets dirty() turn false. schedule_
            // is then given a revision_ one higher than after the save before.
            availability_.reset();
            ++revision_;
            schedule_->setRevision(revision_);
            const ProfileSaved saved = ProfileSaved::fromJson(reply);
            applying_ = true;
            // The service's form of the name wins. Without one the sent name is used trimmed, so "
            // Ann " becomes "Ann" in the field and in savedName_, and dirty() stays false.
            name_->setText(saved.name.value_or(edits.name.trimmed()));
            publicName_->setText(saved.publicName.value_or(edits.publicName.trimmed()));
            applying_ = false;
            savedName_ = name_->text();
            savedPublicName_ = publicName_->text();
            // status() looks at busy_ first, so the note is not visible yet: the line changes to
            // "Saved" with the last render(), after the identity has been reloaded.
            note_ = QuorText("Saved");
            render();
        }
        if (reloadIdentity)
            co_await reloadIdentity();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        error_ = QuorText::literal(i18n::errorText(failure));
    }
    // The request can end without an exception after the page has gone, so the test is needed here
    // as well as in the catch branch.
    if (!self)
        co_return;
    busy_ = false;
    render();
}

QCoro::Task<> AccountSettings::review()
{
    busy_ = true;
    error_ = QuorText();
    render();
    // Gives an empty optional when the request fails; the text then comes through showFailure().
    // deletion_ stays unset in that case and the operator remains on the profile.
    std::optional<AccountDeletion> deletion = co_await page_request::run(
        this, &AccountSettings::showFailure, api_(QStringLiteral("/me/deletion"), QStringLiteral("GET"), std::nullopt),
        &AccountDeletion::fromJson);
    if (deletion) {
        // Filling deletion_ is what turns the page into the review at the next render(). The
        // confirmation is reset with it, as consent given to an earlier list must not count for
        // this one.
        deletion_ = std::move(deletion);
        workspacesConfirmed_ = false;
    }
    busy_ = false;
    render();
}

QCoro::Task<> AccountSettings::remove()
{
    // Without a review there is no email to compare and no list to confirm, and reading deletion_
    // below would be undefined.
    if (!deletion_)
        co_return;
    // The same list is used for the confirmation test and for the request body, so what is sent
    // are the workspaces the operator was shown.
    const QList<DeletedWorkspace> workspaces = deletion_->workspaces;
    // The typed email is compared with the one the service gave in the review, not with email_
    // from the profile. The password is tested for being empty here; whether it is right is for
    // the service to say.
    if (!account_settings::confirmationMatches(confirmEmail_->text(), deletion_->email)
        || password_->text().isEmpty()) {
        error_ = QuorText("Enter your email and current password");
        render();
        co_return;
    }
    // Asked for only when the list has entries, since render() hides the check when it is empty
    // and nobody could tick it.
    if (!workspaces.isEmpty() && !workspacesConfirmed_) {
        error_ = QuorText("Please confirm deletion of the listed workspaces");
        render();
        co_return;
    }
    busy_ = true;
    error_ = QuorText();
    render();
    // The body holds the password: it is never logged.
    const QJsonObject body = account_settings::deletionBody(confirmEmail_->text(), password_->text(), workspaces);
    const std::optional<DeletionReply> reply = co_await page_request::run(
        this, &AccountSettings::showFailure, api_(QStringLiteral("/me"), QStringLiteral("DELETE"), QJsonValue(body)),
        &DeletionReply::fromJson);
    // Both are required: a reply arrived, and it says that the account is deleted. Otherwise the
    // review stays open with the typed text kept for another try.
    if (reply && reply->deleted) {
        // State is put in order and the password dropped before finish(), because the caller's
        // onDone may end the page. Nothing of the page is touched after that call.
        busy_ = false;
        clearSecrets();
        finish(true);
        co_return;
    }
    busy_ = false;
    render();
}

// Stores the text without rendering. review() and remove() call render() themselves when their
// request is over, and that shows it.
void AccountSettings::showFailure(const std::exception &failure)
{
    error_ = QuorText::literal(i18n::errorText(failure));
}

// Serves both Cancel and the back button. On the profile it ends the page with nothing deleted; in
// the review it goes one step back and leaves the profile's unsaved edits alone.
void AccountSettings::cancel()
{
    if (!deletion_) {
        finish(false);
        return;
    }
    // Leaving the review takes the keyboard back to "Delete account", where
    // the operator was before it, as a closed dialog does.
    const bool returnFocus = cancelButton_->hasFocus() || (back_ && back_->hasFocus());
    deletion_.reset();
    workspacesConfirmed_ = false;
    error_ = QuorText();
    clearSecrets();
    render();
    if (returnFocus)
        focus_order::returnFocus(deleteRow_);
}

// onDone may destroy the page, so callers must have copied or finished with its members
// beforehand.
void AccountSettings::finish(bool deleted)
{
    if (args_.onDone)
        args_.onDone(deleted);
}

void AccountSettings::signOut()
{
    // Copied first, as args_ may be gone once finish() returns. The work is then tied to the
    // application object and not to the page.
    const auto logout = args_.logout;
    finish(false);
    // Signing out outlives the page, which leaving it may already have ended.
    if (logout)
        quiet_task::spawn(QCoreApplication::instance(), logout(), "Signing out", settingsLog());
}

// render() also sets the select's value from language_, so a choice ignored here while busy is put
// back to the former one by the next render().
void AccountSettings::changeLanguage(const QString &code)
{
    if (busy_)
        return;
    language_ = code;
    note_ = QuorText();
    render();
}

// Names are compared as typed, untrimmed: "Ann" changed to "Ann " counts as a change, and going
// back to "Ann" clears it. The hours have no saved copy to compare with, so a draft counts
// whatever it holds.
bool AccountSettings::dirty() const
{
    return name_->text() != savedName_ || publicName_->text() != savedPublicName_ || language_ != savedLanguage_
        || translationLanguage_ != savedTranslationLanguage_ || availability_.has_value();
}

void AccountSettings::edited()
{
    note_ = QuorText();
    render();
}

// The order is the rule: work in progress hides everything, unsaved changes hide the note, and the
// note is seen when the form matches what was saved.
QString AccountSettings::status() const
{
    if (busy_)
        return i18n::t("Saving…");
    if (dirty())
        return i18n::t("Unsaved changes");
    if (!note_.isEmpty())
        return note_.resolve();
    return i18n::t("No unsaved changes");
}

QString AccountSettings::avatarInitial() const
{
    return account_settings::avatarInitial(publicName_->text());
}

// The keys page is made when it is opened and thrown away when it is left, so each opening starts
// fresh. If the factory returns nothing, the code falls through to main_, and the operator stays
// on the profile.
void AccountSettings::showAgentKeys(bool shown)
{
    if (shown && !agentKeys_ && args_.makeAgentKeys) {
        const QPointer<AccountSettings> self(this);
        agentKeys_ = args_.makeAgentKeys(api_, [self] {
            if (self)
                self->showAgentKeys(false);
        });
        if (agentKeys_)
            pages_->addWidget(agentKeys_);
    }
    if (shown && agentKeys_) {
        pages_->setCurrentWidget(agentKeys_);
        return;
    }
    // The profile comes forward before the keys page leaves the stack, so no other page is shown
    // in between. Resetting agentKeys_ is what lets the next opening build a new one.
    pages_->setCurrentWidget(main_);
    if (agentKeys_) {
        pages_->removeWidget(agentKeys_);
        quorvia_ui::discard(agentKeys_);
        agentKeys_ = nullptr;
    }
    // Puts the keyboard back on the row that opened the keys page.
    agentsRow_->setFocus(Qt::OtherFocusReason);
}

// Empties both confirmation fields. It runs when the review is cancelled, when the account has
// been deleted, when the page is hidden and when it is destroyed; a new way out of the review
// should call it too.
void AccountSettings::clearSecrets()
{
    password_->setText(QString());
    confirmEmail_->setText(QString());
}

// ---- Showing ----------------------------------------------------------------------

void AccountSettings::renderAppearance()
{
    // Asks the shared appearance object each time instead of keeping a copy here, so the marking
    // is right after a change made elsewhere.
    const AppearanceMode mode = quorvia_theme::quorviaAppearance().mode();
    for (int i = 0; i < 3; ++i)
        appearanceButtons_[i]->setSelected(kAppearanceChoices[i].mode == mode);
}

// Brings the widgets in line with the members and can be called at any time after construction. A
// change to busy_, error_, deletion_ or a draft value is not visible until this runs, so code that
// alters them calls it afterwards.
void AccountSettings::render()
{
    const QPointer<AccountSettings> self(this);
    const bool reviewing = deletion_.has_value();
    title_->setText(reviewing ? QuorText("Delete account") : QuorText("Profile"));
    if (back_) {
        // While a request runs the button has no action, so the page is not left through it
        // halfway through a save or deletion.
        if (busy_)
            back_->setOnPressed({});
        else
            back_->setOnPressed([self] {
                if (self)
                    self->cancel();
            });
    }
    quorvia_ui::setShown(errorSection_, !error_.isEmpty());
    errorLabel_->setText(error_);
    quorvia_ui::setShown(profile_, !reviewing);
    // The cards that load their own part wait for the profile: a failure is
    // told once, by the page's state above.
    for (TelegramNotificationSettings *card : profile_->findChildren<TelegramNotificationSettings *>())
        quorvia_ui::setShown(card, loaded_);
    quorvia_ui::setShown(schedule_, loaded_);
    quorvia_ui::setShown(deletionBox_, reviewing);

    renderAppearance();
    profileState_->show(profileLoad_, loaded_);
    quorvia_ui::setShown(details_, loaded_);
    name_->setEnabled(!busy_);
    publicName_->setEnabled(!busy_);
    emailLabel_->setText(QuorText::literal(email_));
    avatar_->setText(QuorText::literal(avatarInitial()));
    previewName_->setText(QuorText::literal(publicName_->text().trimmed()));

    languageSelect_->setValue(language_);
    languageSelect_->setEnabled(!busy_);
    translationSelect_->setValue(translationLanguage_);
    translationSelect_->setEnabled(!busy_);
    // Gives back an empty action while busy_ is set. Actions are handed out again at each
    // render(), so clearing busy_ without rendering would leave these controls dead.
    const auto unlessBusy = [this](QuorAction action) { return busy_ ? QuorAction() : std::move(action); };
    legalToggle_->setOnPressed(unlessBusy([self] {
        if (!self)
            return;
        self->legalOpen_ = !self->legalOpen_;
        self->render();
    }));
    if (auto *chevron = qobject_cast<QuorIconView *>(legalToggle_->trailingWidget()))
        chevron->setIcon(legalOpen_ ? QuorIcons::expandLess : QuorIcons::expandMore);
    for (QuorButton *row : std::as_const(legalRows_)) {
        const QString document = row->property("document").toString();
        quorvia_ui::setShown(row, legalOpen_);
        // The segment is captured by value, so this action needs neither the page nor the row to
        // be alive.
        row->setOnPressed(unlessBusy([document] { account_settings::openLegal(document); }));
    }
    schedule_->setEditable(!busy_);
    // Without a factory for the keys page the row stays visible but has no action, busy or not.
    agentsRow_->setOnPressed(args_.makeAgentKeys ? unlessBusy([self] {
        if (self)
            self->showAgentKeys(true);
    })
                                                 : QuorAction());
    templatesRow_->setOnPressed(unlessBusy(args_.openPersonalReplyTemplates));
    if (manageRow_)
        manageRow_->setOnPressed(unlessBusy(args_.manageInBrowser));
    signOutRow_->setOnPressed(unlessBusy([self] {
        if (self)
            self->signOut();
    }));
    deleteRow_->setOnPressed(unlessBusy([self] {
        if (self)
            quiet_task::spawn(self, self->review(), "Reviewing the account deletion", settingsLog());
    }));

    // deletion_ is read without further tests in this block, so its use has to stay behind this
    // condition.
    if (reviewing) {
        const bool hasWorkspaces = !deletion_->workspaces.isEmpty();
        QStringList lines;
        for (const DeletedWorkspace &workspace : deletion_->workspaces)
            lines.append(QStringLiteral("• ") + workspace.name);
        workspacesList_->setText(QuorText::literal(lines.join(QLatin1Char('\n'))));
        quorvia_ui::setShown(workspacesHeading_, hasWorkspaces);
        quorvia_ui::setShown(workspacesList_, hasWorkspaces);
        quorvia_ui::setShown(workspacesCheck_, hasWorkspaces);
        // Set from the member, so the check appears unticked when a new review begins, whatever
        // was ticked in the one before.
        workspacesCheck_->setValue(workspacesConfirmed_);
        if (busy_)
            workspacesCheck_->setOnChanged({});
        else
            workspacesCheck_->setOnChanged([self](bool on) {
                if (!self)
                    return;
                self->workspacesConfirmed_ = on;
                self->render();
            });
        // Shows the very address that remove() compares the typed one with.
        confirmEmail_->setDescription(QuorText::literal(deletion_->email));
        confirmEmail_->setEnabled(!busy_);
        password_->setEnabled(!busy_);
    }

    statusLabel_->setText(reviewing ? QuorText() : QuorText::literal(status()));
    quorvia_ui::setShown(statusLabel_, !reviewing);
    cancelButton_->setOnPressed(unlessBusy([self] {
        if (self)
            self->cancel();
    }));
    quorvia_ui::setShown(saveButton_, !reviewing);
    // All three conditions matter. After a failed load busy_ is false and the language can still
    // be changed, so dirty() may be true; loaded_ then keeps a form without the service's data
    // from being saved.
    saveButton_->setOnPressed(!busy_ && loaded_ && dirty() ? QuorAction([self] {
        if (self)
            quiet_task::spawn(self, self->saveProfile(), "Saving the profile", settingsLog());
    })
                                                           : QuorAction());
    quorvia_ui::setShown(deleteButton_, reviewing);
    // Stays available while fields are blank or the check is unticked: remove() tests them and
    // tells the operator what is missing.
    deleteButton_->setOnPressed(unlessBusy([self] {
        if (self)
            quiet_task::spawn(self, self->remove(), "Deleting the account", settingsLog());
    }));
}

void AccountSettings::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Leaving the page (not minimising the window) drops the typed password.
    if (!event->spontaneous())
        clearSecrets();
}

void AccountSettings::retranslate()
{
    // Controls retranslate themselves from their keys; the status line is
    // made here.
    render();
}
