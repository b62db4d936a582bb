/*
 * Runs the help center editor: it loads a draft, lets the user edit it across three tabs, and
 * saves, publishes or unpublishes it. The draft lives in definition_, and the widgets write to it
 * directly as the user types. Fields reach their text through bindings, getters that look up the
 * target at each use, so a language switch or a removed row leaves no stale pointers. The editor
 * is built once, after the first successful load; from then on render() updates it from the page's
 * state. busy_ blocks overlapping requests and edits, and dirty_ decides whether leaving asks
 * first.
 */
#include "settings/ui/help_center_page.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "settings/base/settings_log.h"
#include "settings/ui/help_center_domain.h"
#include "settings/ui/settings_metrics.h"

#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QScrollArea>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The editor's column and how long the entries' topic selects wait for a
// topic title to settle.
constexpr int kHelpCenterMaxWidth = 960;
constexpr int kHelpCenterTopicLabelDelayMs = 150;
constexpr int kHelpCenterBodyLines = 8;
constexpr int kHelpCenterLongLines = 3;
constexpr QuorIcon kHelpCenterCopyIcon{0xe14d}; // content_copy

QuorLabel *helpCenterLine(const QuorText &text, QuorColorRole role, const QString &objectName = {})
{
    auto *label = new QuorLabel(text, QuorMetrics::kSmallTextSize, QFont::Normal, role);
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    label->setMaxLines(0);
    return label;
}

// Language names are literal text, so they are not looked up as translation keys; the icon labels
// below are keys.
QuorSelect::Options helpCenterLanguageOptions()
{
    QuorSelect::Options options;
    for (const QString &code : help_center::languageCodes())
        options.append({code, QuorText::literal(help_center::languageName(code))});
    return options;
}

QuorSelect::Options helpCenterIconOptions()
{
    QuorSelect::Options options;
    for (const QString &icon : help_center::topicIcons())
        options.append({icon, QuorText(help_center::topicIconLabel(icon))});
    return options;
}

} // namespace

// Sets up only the load state and an empty scroll area. The editor needs a definition, so it has
// to wait for load().
HelpCenterPage::HelpCenterPage(ApiCall api, QString projectId, QString projectName, std::function<void()> back,
                               QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , projectId_(std::move(projectId))
    , projectName_(std::move(projectName))
    , back_(std::move(back))
{
    setObjectName(QStringLiteral("helpCenterPage"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // The callback runs load() again, which lets the user start over from the load state view.
    loadState_ = new QuorPageState(
        QuorText(), [this] { quiet_task::spawn(this, load(), "Loading the help center", settingsLog()); }, this);
    loadState_->setObjectName(QStringLiteral("helpCenterLoadState"));
    outer->addWidget(loadState_, 1);
    scroll_ = new QScrollArea(this);
    // Lets the editor follow the viewport's width; without this it would keep its own size and the
    // centred column could not adapt.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    outer->addWidget(scroll_, 1);

    topicLabels_.setSingleShot(true);
    topicLabels_.setInterval(kHelpCenterTopicLabelDelayMs);
    connect(&topicLabels_, &QTimer::timeout, this, &HelpCenterPage::refreshTopicSelects);

    // With no editor yet, this render only settles whether the load state or the scroll area is
    // visible.
    render();
    quiet_task::spawn(this, load(), "Loading a help center", settingsLog());
}

// Uses the published slug, not the one in the draft. If "acme" is live and the field now says
// "acme-help", this still ends in "/h/acme" until the next successful publish.
QString HelpCenterPage::publicAddress() const
{
    return region::current().site() + QStringLiteral("/h/") + publicSlug_;
}

// Fills the page's state from the service's record. The fields are set before the editor is built,
// because the builders read definition_ and contentLanguage_.
QCoro::Task<> HelpCenterPage::load()
{
    const QPointer self(this);
    const QString path = QStringLiteral("/projects/") + api_transport::pathSegment(projectId_)
        + QStringLiteral("/help-center");
    load_.start();
    render();
    try {
        QCoro::Task<QJsonValue> loading = api_(path, QStringLiteral("GET"), std::nullopt);
        const QJsonValue reply = co_await std::move(loading);
        if (!self)
            co_return;
        HelpCenterRecord record = HelpCenterRecord::fromJson(reply);
        // A project without a stored definition starts from defaults made from its name, so the
        // editor always has something to edit after a successful load.
        definition_ = record.definition ? std::move(*record.definition) : HelpCenterDefinition::defaults(projectName_);
        revision_ = record.revision;
        publishedRevision_ = record.publishedRevision;
        live_ = record.live;
        publicSlug_ = record.publicSlug;
        // Editing starts in the fallback language, the one used where a translation is missing.
        contentLanguage_ = definition_->language;
        dirty_ = false;
        error_.clear();
        load_.succeed();
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        load_.fail(failure);
    }
    // The builders dereference definition_ without testing it, so they run only once it is there.
    // The second condition keeps a later load from building a second editor.
    if (definition_ && !editor_)
        buildEditor();
    render();
}

// Saves the draft and, if asked, publishes that same revision. Publishing always saves first, so
// what goes live is what the editor shows.
QCoro::Task<> HelpCenterPage::save(bool publish)
{
    if (busy_ || !definition_)
        co_return;
    // Refused links end the call before busy_ is set, so there is nothing to undo and no request
    // is sent.
    if (!help_center::acceptableLink(definition_->logo) || !help_center::acceptableLink(definition_->privacy)) {
        // An earlier "Saved" must not stay next to the new error.
        notice_ = QuorText();
        error_ = i18n::t("Logo and privacy policy addresses must start with https://");
        render();
        co_return;
    }
    // Set before the first suspension, so a second call returns at the guard above. The render
    // that follows disables the editing widgets for as long as the requests run.
    busy_ = true;
    error_.clear();
    notice_ = QuorText();
    render();
    const QString base = QStringLiteral("/projects/") + api_transport::pathSegment(projectId_)
        + QStringLiteral("/help-center");
    QJsonObject body;
    body.insert(QStringLiteral("definition"), definition_->toJson());
    // Sends the revision last received from the service; a successful reply replaces it, so the
    // next save continues from there.
    body.insert(QStringLiteral("revision"), revision_);
    QCoro::Task<QJsonValue> saving = api_(base, QStringLiteral("PUT"), QJsonValue(body));
    const std::optional<qint64> saved = co_await page_request::run(this, error_, std::move(saving),
                                                                   &HelpCenterRecord::savedRevision,
                                                                   page_request::Wording::serviceText);
    // An empty result means the save failed. revision_ and dirty_ then keep their values, and
    // leaving the page will still ask about unsaved changes.
    bool done = saved.has_value();
    if (saved) {
        revision_ = *saved;
        // Clearing the flag after the wait loses no edit, because the fields were disabled from
        // the moment the body was built.
        dirty_ = false;
    }
    // Publishes by revision number. If the save above returned 8, the request carries {"revision":
    // 8}, not the number the page held before.
    if (saved && publish) {
        QJsonObject published;
        published.insert(QStringLiteral("revision"), revision_);
        QCoro::Task<QJsonValue> publishing = api_(base + QStringLiteral("/publish"), QStringLiteral("POST"),
                                                  QJsonValue(published));
        const std::optional<QJsonValue> publishedReply = co_await page_request::run(this, error_, std::move(publishing),
                                                                                    page_request::Wording::serviceText);
        // A failed publish leaves the draft saved: revision_ and dirty_ already reflect the save,
        // but done turns false, so no success notice appears.
        done = publishedReply.has_value();
        if (done) {
            live_ = true;
            publishedRevision_ = revision_;
            // From here on the public address follows the slug that has just gone live.
            publicSlug_ = definition_->slug;
        }
    }
    if (done)
        notice_ = QuorText(publish ? i18n::key("Published") : i18n::key("Saved"));
    busy_ = false;
    render();
}

// Takes the public version down and leaves the draft alone: definition_, revision_ and dirty_ are
// not touched, so editing can go on and the draft can be published again.
QCoro::Task<> HelpCenterPage::unpublish()
{
    if (busy_)
        co_return;
    busy_ = true;
    render();
    const QString path = QStringLiteral("/projects/") + api_transport::pathSegment(projectId_)
        + QStringLiteral("/help-center/publish");
    QCoro::Task<QJsonValue> removing = api_(path, QStringLiteral("DELETE"), std::nullopt);
    const std::optional<QJsonValue> removed = co_await page_request::run(this, error_, std::move(removing),
                                                                         page_request::Wording::serviceText);
    if (removed) {
        live_ = false;
        // Zero stands for no published version. render() hides the version line while live_ is
        // false, so the number is not shown.
        publishedRevision_ = 0;
        notice_ = QuorText("Draft");
    }
    busy_ = false;
    render();
}

// Leaves the page, asking first only if there are unsaved edits. Declining the question, or the
// page going away while it is open, ends the call without leaving.
QCoro::Task<> HelpCenterPage::back()
{
    const QPointer self(this);
    if (dirty_) {
        QCoro::Task<bool> asking = help_center_ui::confirm(this, QStringLiteral("Unsaved changes"),
                                                           QStringLiteral("Save your draft before leaving."),
                                                           QStringLiteral("Discard changes"),
                                                           QuorButtonKind::secondary);
        const bool discard = co_await std::move(asking);
        if (!self || !discard)
            co_return;
    }
    // The callback may be empty, and calling an empty std::function would throw.
    if (back_)
        back_();
}

void HelpCenterPage::setTab(Tab tab)
{
    tab_ = tab;
    // The domain card asks the service only once its tab is opened; then it
    // stays, with its state, while the editor is open.
    if (tab_ == Tab::domain && column_ && !domainCard_) {
        // A revision above zero is taken to mean that the help center has been saved at least
        // once, which the card requires before a domain can be connected.
        domainCard_ = new HelpCenterDomainCard(api_, projectId_, revision_ > 0, live_);
        // Inserted right after the content tab, not appended, because the column ends in a
        // stretch. With content_ at index 6 the card goes to 7 and the stretch moves to 8, so the
        // card sits at the top like the other tabs.
        column_->insertWidget(column_->indexOf(content_) + 1, domainCard_);
    }
    render();
}

// Changes which translation is being edited, not the definition, so it does not mark the page as
// changed. Codes outside the known list are ignored.
void HelpCenterPage::setContentLanguage(const QString &language)
{
    if (!help_center::languageCodes().contains(language))
        return;
    // Has to come before the two refreshes below, since both read contentLanguage_ to choose their
    // texts.
    contentLanguage_ = language;
    if (contentLanguageSelect_)
        contentLanguageSelect_->setValue(language);
    showTexts();
    refreshTopicSelects();
}

// Does not render: nothing in render() depends on dirty_, so typing costs no update of the whole
// page.
void HelpCenterPage::changed()
{
    dirty_ = true;
}

// The buttons' way into save(): it starts the coroutine without waiting for it. The two
// descriptions only tell the tasks apart.
void HelpCenterPage::startSave(bool publish)
{
    if (!busy_)
        quiet_task::spawn(this, save(publish), publish ? "Publishing a help center" : "Saving a help center",
                          settingsLog());
}

// --- building ---------------------------------------------------------------

void HelpCenterPage::buildEditor()
{
    editor_ = new QWidget;
    editor_->setObjectName(QStringLiteral("helpCenterEditor"));
    auto *centre = new QHBoxLayout(editor_);
    centre->setContentsMargins(QuorMetrics::kSectionPadding, QuorMetrics::kSectionPadding, QuorMetrics::kSectionPadding,
                               QuorMetrics::kSectionPadding);
    auto *columnWidget = new QWidget;
    columnWidget->setMaximumWidth(kHelpCenterMaxWidth);
    auto *column = new QVBoxLayout(columnWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kSectionGapBelow);
    // The column takes the width up to its maximum, and the stretches share what is left. With
    // 1200 px inside the margins the column gets 960, and the remaining 240 go to the two sides.
    centre->addStretch(0);
    centre->addWidget(columnWidget, 1);
    centre->addStretch(0);

    column->addWidget(buildHeader());
    column->addWidget(buildStatus());

    noticeLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::successInk);
    noticeLabel_->setObjectName(QStringLiteral("helpCenterNotice"));
    column->addWidget(noticeLabel_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger);
    errorLabel_->setObjectName(QStringLiteral("helpCenterError"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);

    auto *tabs = new QHBoxLayout;
    tabs->setSpacing(QuorMetrics::kActionBarGap);
    const QPointer<HelpCenterPage> self(this);
    const QList<QPair<Tab, QString>> tabNames{{Tab::appearance, QStringLiteral("Appearance")},
                                              {Tab::content, QStringLiteral("Articles and FAQ")},
                                              {Tab::domain, QStringLiteral("Custom domain")}};
    for (const auto &[tab, label] : tabNames) {
        // A plain copy for the lambda, because structured bindings cannot be captured before
        // C++20.
        const Tab chosen = tab;
        auto *button = new QuorButton(QuorText(label), QuorButtonKind::quiet, [self, chosen] {
            if (self)
                self->setTab(chosen);
        });
        button->setObjectName(QStringLiteral("helpCenterTab-") + QString::number(int(tab)));
        // Indexed by the enum's number. render() walks the indexes 0 to 2, so the Tab values have
        // to stay in that range and a new tab needs changes in both places.
        tabButtons_[int(tab)] = button;
        tabs->addWidget(button);
    }
    tabs->addStretch(1);
    column->addLayout(tabs);

    appearance_ = buildAppearance();
    column->addWidget(appearance_);
    content_ = buildContent();
    column->addWidget(content_);
    column->addStretch(1);
    // setTab() takes a set column_ as the sign that the domain card can be inserted, so it is
    // assigned once content_ is in place.
    column_ = column;

    scroll_->setWidget(editor_);
    showTexts();
}

QWidget *HelpCenterPage::buildHeader()
{
    auto *header = new QWidget;
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(SettingsMetrics::kRowGap);
    const QPointer<HelpCenterPage> self(this);
    auto *backButton = new QuorButton(QuorText::literal(projectName_), QuorButtonKind::quiet, [self] {
        if (self)
            quiet_task::spawn(self, self->back(), "Leaving the help center", settingsLog());
    });
    backButton->setObjectName(QStringLiteral("helpCenterBack"));
    backButton->setLeadingIcon(QuorIcons::arrowBack);
    auto *backRow = new QHBoxLayout;
    backRow->addWidget(backButton);
    backRow->addStretch(1);
    column->addLayout(backRow);
    auto *title = new QuorLabel("Help center", QuorMetrics::kPageTitleSize, QFont::Bold, QuorColorRole::ink);
    title->setObjectName(QStringLiteral("helpCenterTitle"));
    column->addWidget(title);
    return header;
}

// Creates the labels empty; render() fills them and decides which buttons and links are visible.
QWidget *HelpCenterPage::buildStatus()
{
    auto *section = new QuorSection;
    section->setObjectName(QStringLiteral("helpCenterStatus"));
    status_ = new QuorLabel(QuorText(), QuorMetrics::kSectionTitleSize, QFont::DemiBold, QuorColorRole::ink);
    status_->setObjectName(QStringLiteral("helpCenterState"));
    section->addWidget(status_);
    publishedVersion_ = helpCenterLine(QuorText(), QuorColorRole::muted, QStringLiteral("helpCenterVersion"));
    section->addWidget(publishedVersion_);

    const QPointer<HelpCenterPage> self(this);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(QuorMetrics::kActionBarGap);
    saveButton_ = new QuorButton("Save draft", QuorButtonKind::secondary, [self] {
        if (self)
            self->startSave(false);
    });
    saveButton_->setObjectName(QStringLiteral("helpCenterSave"));
    publishButton_ = new QuorButton("Publish", QuorButtonKind::primary, [self] {
        if (self)
            self->startSave(true);
    });
    publishButton_->setObjectName(QStringLiteral("helpCenterPublish"));
    unpublishButton_ = new QuorButton("Unpublish", QuorButtonKind::secondary, [self] {
        if (self && !self->busy_)
            quiet_task::spawn(self, self->unpublish(), "Unpublishing a help center", settingsLog());
    });
    unpublishButton_->setObjectName(QStringLiteral("helpCenterUnpublish"));
    buttons->addWidget(saveButton_);
    buttons->addWidget(publishButton_);
    buttons->addWidget(unpublishButton_);
    buttons->addStretch(1);
    section->addLayout(buttons);
    section->addWidget(helpCenterLine("Changes stay private until you publish.", QuorColorRole::muted));

    // Holds the address and its two buttons, so render() can hide them together while nothing is
    // published.
    publicBox_ = new QWidget;
    auto *publicColumn = new QVBoxLayout(publicBox_);
    publicColumn->setContentsMargins(0, 0, 0, 0);
    publicColumn->setSpacing(SettingsMetrics::kRowGap);
    publicAddress_ = help_center_ui::selectableText(QStringLiteral("helpCenterAddress"));
    publicColumn->addWidget(publicAddress_);
    auto *links = new QHBoxLayout;
    links->setSpacing(QuorMetrics::kActionBarGap);
    // The address is composed at the click, so it includes a slug that was published after this
    // button was made.
    auto *copyLink = new QuorButton("Copy link", QuorButtonKind::secondary, [self] {
        if (self)
            help_center_ui::copy(self, self->publicAddress());
    });
    copyLink->setObjectName(QStringLiteral("helpCenterCopyLink"));
    copyLink->setLeadingIcon(kHelpCenterCopyIcon);
    auto *open = new QuorButton("Open help center", QuorButtonKind::secondary, [self] {
        if (self)
            url_opener::open(QUrl(self->publicAddress()));
    });
    open->setObjectName(QStringLiteral("helpCenterOpen"));
    open->setLeadingIcon(QuorIcons::openInNew);
    links->addWidget(copyLink);
    links->addWidget(open);
    links->addStretch(1);
    publicColumn->addLayout(links);
    section->addWidget(publicBox_);
    return section;
}

// The text fields differ only in the member they edit, so plainField() takes a pointer to that
// member. The select and the checkbox have handlers of their own.
QWidget *HelpCenterPage::buildAppearance()
{
    auto *section = new QuorSection("Appearance");
    section->setObjectName(QStringLiteral("helpCenterAppearance"));
    section->addWidget(plainField(QStringLiteral("Public address"), &HelpCenterDefinition::slug,
                                  QStringLiteral("helpCenterSlug"), region::current().domain + QStringLiteral("/h/…")));
    section->addWidget(
        plainField(QStringLiteral("Brand name"), &HelpCenterDefinition::name, QStringLiteral("helpCenterName")));
    section->addWidget(
        plainField(QStringLiteral("Website URL"), &HelpCenterDefinition::website, QStringLiteral("helpCenterWebsite")));
    section->addWidget(plainField(QStringLiteral("Logo URL"), &HelpCenterDefinition::logo,
                                  QStringLiteral("helpCenterLogo"), QStringLiteral("Use HTTPS links")));
    section->addWidget(plainField(QStringLiteral("Privacy policy URL"), &HelpCenterDefinition::privacy,
                                  QStringLiteral("helpCenterPrivacy"), QStringLiteral("Use HTTPS links")));
    section->addWidget(
        plainField(QStringLiteral("Primary color"), &HelpCenterDefinition::color, QStringLiteral("helpCenterColor")));
    section->addWidget(plainField(QStringLiteral("Background color"), &HelpCenterDefinition::background,
                                  QStringLiteral("helpCenterBackground")));
    section->addWidget(
        plainField(QStringLiteral("Accent color"), &HelpCenterDefinition::accent, QStringLiteral("helpCenterAccent")));

    const QPointer<HelpCenterPage> self(this);
    fallbackLanguage_ = new QuorSelect(helpCenterLanguageOptions(), definition_->language, [self](const QVariant &v) {
        // A pick made during a request is ignored, so the definition cannot move away from the
        // body being saved.
        if (!self || self->busy_ || !self->definition_)
            return;
        self->definition_->language = v.toString();
        // The handler sets the accepted value on the control itself, after the definition has
        // taken it. The other selects and the checkbox here work the same way.
        self->fallbackLanguage_->setValue(v);
        self->changed();
        // The titles offered in the entries' topic selects come from the definition, whose
        // fallback language has just changed, so they are refreshed as well.
        self->topicLabels_.start();
    });
    fallbackLanguage_->setObjectName(QStringLiteral("helpCenterFallbackLanguage"));
    fallbackLanguage_->setAccessibleLabel("Fallback language");
    section->addWidget(new QuorSettingRow("Fallback language", fallbackLanguage_));
    chat_ = new QuorCheck("Show support chat", definition_->chat, [self](bool on) {
        if (!self || self->busy_ || !self->definition_)
            return;
        self->definition_->chat = on;
        self->chat_->setValue(on);
        self->changed();
    });
    chat_->setObjectName(QStringLiteral("helpCenterChat"));
    section->addWidget(chat_);
    section->addWidget(
        helpCenterLine("The center chat uses this project’s scenarios and operator access.", QuorColorRole::muted));
    // Registers the section with the widgets that render() disables while a request runs.
    editing_.append(section);
    return section;
}

// Builds one row for each topic and entry already in the definition; the rows added later come
// from the same topicRow() and entryRow().
QWidget *HelpCenterPage::buildContent()
{
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("helpCenterContent"));
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(QuorMetrics::kSectionGapBelow);
    const QPointer<HelpCenterPage> self(this);

    auto *texts = new QuorSection;
    contentLanguageSelect_ = new QuorSelect(helpCenterLanguageOptions(), contentLanguage_, [self](const QVariant &v) {
        if (self)
            self->setContentLanguage(v.toString());
    });
    contentLanguageSelect_->setObjectName(QStringLiteral("helpCenterContentLanguage"));
    contentLanguageSelect_->setAccessibleLabel("Content language");
    texts->addWidget(new QuorSettingRow("Content language", contentLanguageSelect_));
    texts->addWidget(helpCenterLine("Missing translations use the fallback language.", QuorColorRole::muted));
    // The three text fields get their own container, which alone goes into editing_. The language
    // select above stays outside it, so the user can still switch languages while a save is
    // running.
    contentFields_ = new QWidget;
    auto *fields = new QVBoxLayout(contentFields_);
    fields->setContentsMargins(0, 0, 0, 0);
    fields->setSpacing(QuorMetrics::kSectionSpacing);
    // Turns a member pointer into a getter that finds the text anew at each call and returns null
    // once the page or the definition is gone.
    const auto definitionText = [self](LocalizedText HelpCenterDefinition::*member) {
        return [self, member]() -> LocalizedText * {
            return self && self->definition_ ? &((*self->definition_).*member) : nullptr;
        };
    };
    // The binding's first slot is the field, left null here because field() fills it in. The
    // second, for plain text, is empty, which marks this as translated text.
    fields->addWidget(field(QStringLiteral("Page title"), {nullptr, {}, definitionText(&HelpCenterDefinition::title)}));
    fields->addWidget(field(QStringLiteral("Chat greeting"),
                            {nullptr, {}, definitionText(&HelpCenterDefinition::greeting)}, {}, kHelpCenterLongLines));
    fields->addWidget(field(QStringLiteral("Introduction"),
                            {nullptr, {}, definitionText(&HelpCenterDefinition::description)}, {},
                            kHelpCenterLongLines));
    texts->addWidget(contentFields_);
    editing_.append(contentFields_);
    column->addWidget(texts);

    auto *topicsSection = new QuorSection("Topics");
    topicsSection->setObjectName(QStringLiteral("helpCenterTopics"));
    topicsSection_ = topicsSection;
    auto *topicRows = new QWidget;
    topics_ = new QVBoxLayout(topicRows);
    topics_->setContentsMargins(0, 0, 0, 0);
    topics_->setSpacing(QuorMetrics::kSectionSpacing);
    // Rows are given the topic's id, not a pointer or an index, because adding or removing topics
    // can move the list's elements.
    for (const HelpTopic &topic : std::as_const(definition_->sections))
        topics_->addWidget(topicRow(topic.id));
    topicsSection->addWidget(topicRows);
    addTopic_ = new QuorButton("Add topic", QuorButtonKind::secondary, [self] {
        if (self)
            self->addTopic();
    });
    addTopic_->setObjectName(QStringLiteral("helpCenterAddTopic"));
    addTopic_->setLeadingIcon(QuorIcons::add);
    auto *addTopicRow = new QHBoxLayout;
    addTopicRow->addWidget(addTopic_);
    addTopicRow->addStretch(1);
    topicsSection->addLayout(addTopicRow);
    column->addWidget(topicsSection);

    entriesBox_ = new QWidget;
    entriesBox_->setObjectName(QStringLiteral("helpCenterEntries"));
    entries_ = new QVBoxLayout(entriesBox_);
    entries_->setContentsMargins(0, 0, 0, 0);
    entries_->setSpacing(QuorMetrics::kSectionGapBelow);
    // Entries are identified by id for the same reason as topics.
    for (const HelpEntry &entry : std::as_const(definition_->entries))
        entries_->addWidget(entryRow(entry.id));
    column->addWidget(entriesBox_);

    addFaq_ = new QuorButton("Add FAQ", QuorButtonKind::secondary, [self] {
        if (self)
            self->addEntry(QString::fromLatin1(help_center::kFaq));
    });
    addFaq_->setObjectName(QStringLiteral("helpCenterAddFaq"));
    addFaq_->setLeadingIcon(QuorIcons::add);
    addArticle_ = new QuorButton("Add article", QuorButtonKind::secondary, [self] {
        if (self)
            self->addEntry(QString::fromLatin1(help_center::kArticle));
    });
    addArticle_->setObjectName(QStringLiteral("helpCenterAddArticle"));
    addArticle_->setLeadingIcon(QuorIcons::add);
    auto *addRow = new QHBoxLayout;
    addRow->setSpacing(QuorMetrics::kActionBarGap);
    addRow->addWidget(addFaq_);
    addRow->addWidget(addArticle_);
    addRow->addStretch(1);
    column->addLayout(addRow);
    return content;
}

// Makes a text field tied to one value of the definition. It installs the handler that writes
// typed text back, registers the binding for later language switches, and shows the current value.
// A binding has either a plain getter or a localized one, and plain is tried first.
QuorField *HelpCenterPage::field(const QString &label, Binding binding, const QString &hint, int lines)
{
    auto *edit = new QuorField(QuorText(label));
    if (!hint.isEmpty())
        edit->setDescription(QuorText(hint));
    // The first number is fixed at 3: an entry's body passes 3 and 8, the greeting and the
    // introduction 3 and 3. Single-line fields skip this.
    if (lines > 1)
        edit->setLines(kHelpCenterLongLines, lines);
    const QPointer<HelpCenterPage> self(this);
    // The handler captures copies of the two getters, since `binding` is a local that ends with
    // this call.
    const auto plain = binding.plain;
    const auto localized = binding.localized;
    edit->setOnChanged([self, plain, localized](const QString &text) {
        if (!self)
            return;
        if (plain) {
            // The getter returns null when its target has been removed, and the text is then
            // dropped.
            if (QString *value = plain())
                *value = text;
        } else if (LocalizedText *value = localized ? localized() : nullptr) {
            // The language is read when the text changes, not when the field was built. With "de"
            // selected, typing updates the German text and leaves the other languages alone.
            value->insert(self->contentLanguage_, text);
        }
        self->changed();
    });
    // The list keeps a guarded pointer to the field, which turns null when the field is deleted;
    // showTexts() uses that to drop the binding.
    binding.field = edit;
    bindings_.append(binding);
    if (plain) {
        if (const QString *value = plain())
            edit->setText(*value);
    } else if (const LocalizedText *value = localized ? localized() : nullptr) {
        edit->setText(value->value(contentLanguage_));
    }
    return edit;
}

QuorField *HelpCenterPage::plainField(const QString &label, QString HelpCenterDefinition::*member,
                                      const QString &objectName, const QString &hint)
{
    const QPointer<HelpCenterPage> self(this);
    Binding binding;
    binding.plain = [self, member]() -> QString * {
        return self && self->definition_ ? &((*self->definition_).*member) : nullptr;
    };
    // The hint is held back from field(), which would treat it as a translation key; the lines
    // below choose the right form for it.
    QuorField *edit = field(label, std::move(binding));
    edit->setObjectName(objectName);
    // The public address's hint is the region's domain, no key.
    if (member == &HelpCenterDefinition::slug)
        edit->setDescription(QuorText::literal(hint));
    else if (!hint.isEmpty())
        edit->setDescription(QuorText(hint));
    return edit;
}

QuorButton *HelpCenterPage::removeButton(std::function<void()> remove)
{
    auto *button = new QuorButton("Remove", QuorButtonKind::quiet, std::move(remove));
    button->setLeadingIcon(QuorIcons::remove);
    return button;
}

// Builds the row for a topic that must already be in definition_. Its handlers look the topic up
// by id on each use and do nothing to it if it has been removed.
QWidget *HelpCenterPage::topicRow(const QString &topicId)
{
    auto *row = new QWidget;
    row->setObjectName(QStringLiteral("helpCenterTopic-") + topicId);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(SettingsMetrics::kRowGap);
    const QPointer<HelpCenterPage> self(this);
    Binding binding;
    binding.localized = [self, topicId]() -> LocalizedText * {
        if (!self || !self->definition_)
            return nullptr;
        HelpTopic *topic = self->definition_->topic(topicId);
        return topic ? &topic->title : nullptr;
    };
    // Going through field() registers the binding, so a language switch refills this title as
    // well. The handler set below does its own writing and also starts the timer.
    QuorField *title = field(QStringLiteral("Topic title"), std::move(binding));
    title->setObjectName(QStringLiteral("helpCenterTopicTitle"));
    // Entries name their topic by its title: they follow once typing settles.
    title->setOnChanged([self, topicId](const QString &text) {
        if (!self || !self->definition_)
            return;
        if (HelpTopic *topic = self->definition_->topic(topicId))
            topic->title.insert(self->contentLanguage_, text);
        self->changed();
        // Starting a running timer begins the wait again. Keystrokes at 0, 100 and 200 ms lead to
        // one refresh at 350 ms, not three.
        self->topicLabels_.start();
    });
    layout->addWidget(title, 1);
    const HelpTopic *topic = definition_->topic(topicId);
    // The book icon is only what the select shows for a topic without one; nothing is written to
    // the definition until the user picks an icon.
    const QString icon = topic && !topic->icon.isEmpty() ? topic->icon : QStringLiteral("book");
    // Created without a handler, because the handler needs a guarded pointer to the select, which
    // does not exist until this line is done.
    auto *iconSelect = new QuorSelect(helpCenterIconOptions(), icon, {});
    iconSelect->setObjectName(QStringLiteral("helpCenterTopicIcon"));
    iconSelect->setAccessibleLabel("Icon");
    const QPointer<QuorSelect> guardedIcon(iconSelect);
    iconSelect->setOnChanged([self, topicId, guardedIcon](const QVariant &v) {
        if (!self || self->busy_ || !self->definition_)
            return;
        if (HelpTopic *chosen = self->definition_->topic(topicId))
            chosen->icon = v.toString();
        if (guardedIcon)
            guardedIcon->setValue(v);
        self->changed();
    });
    layout->addWidget(iconSelect, 0, Qt::AlignBottom);
    // The row is passed on as a guarded pointer, so removeTopic() receives null if the row has
    // already been deleted.
    const QPointer<QWidget> guardedRow(row);
    QuorButton *remove = removeButton([self, topicId, guardedRow] {
        if (self && !self->busy_)
            self->removeTopic(topicId, guardedRow);
    });
    remove->setObjectName(QStringLiteral("helpCenterRemoveTopic"));
    layout->addWidget(remove, 0, Qt::AlignBottom);
    return row;
}

// Articles and FAQs share this row and differ here only in the heading. The entry must be in the
// definition before the call, or its fields start out empty.
QWidget *HelpCenterPage::entryRow(const QString &entryId)
{
    const HelpEntry *entry = definition_->entry(entryId);
    const bool faq = entry && entry->isFaq();
    auto *section = new QuorSection(faq ? QStringLiteral("FAQ") : QStringLiteral("Article"));
    section->setObjectName(QStringLiteral("helpCenterEntry-") + entryId);
    const QPointer<HelpCenterPage> self(this);
    // Works like the getter for the page's own texts, with one more step: the entry is searched by
    // id each time, and a removed one gives null.
    const auto entryText = [self, entryId](LocalizedText HelpEntry::*member) {
        return [self, entryId, member]() -> LocalizedText * {
            if (!self || !self->definition_)
                return nullptr;
            HelpEntry *found = self->definition_->entry(entryId);
            return found ? &((*found).*member) : nullptr;
        };
    };
    QuorField *title = field(QStringLiteral("Title"), {nullptr, {}, entryText(&HelpEntry::title)});
    title->setObjectName(QStringLiteral("helpCenterEntryTitle"));
    section->addWidget(title);

    // An entry without a topic has an empty section, which matches the "No topic" option.
    auto *topicSelect = new QuorSelect(topicOptions(), entry ? entry->section : QString(), {});
    topicSelect->setObjectName(QStringLiteral("helpCenterEntryTopic"));
    topicSelect->setAccessibleLabel("Topic");
    const QPointer<QuorSelect> guardedSelect(topicSelect);
    topicSelect->setOnChanged([self, entryId, guardedSelect](const QVariant &v) {
        if (!self || self->busy_ || !self->definition_)
            return;
        if (HelpEntry *chosen = self->definition_->entry(entryId))
            chosen->section = v.toString();
        if (guardedSelect)
            guardedSelect->setValue(v);
        self->changed();
    });
    // Remembers the select with its entry's id, so refreshTopicSelects() can update its options
    // when topics are added, removed or renamed.
    entryTopicSelects_.append({topicSelect, entryId});
    section->addWidget(new QuorSettingRow("Topic", topicSelect));

    QuorField *body = field(QStringLiteral("Body"), {nullptr, {}, entryText(&HelpEntry::body)},
                            QStringLiteral("Plain text. HTTPS links are clickable."), kHelpCenterBodyLines);
    body->setObjectName(QStringLiteral("helpCenterEntryBody"));
    section->addWidget(body);

    const QPointer<QWidget> guardedRow(section);
    QuorButton *remove = removeButton([self, entryId, guardedRow] {
        if (self && !self->busy_)
            self->removeEntry(entryId, guardedRow);
    });
    remove->setObjectName(QStringLiteral("helpCenterRemoveEntry"));
    auto *removeRow = new QHBoxLayout;
    removeRow->addStretch(1);
    removeRow->addWidget(remove);
    section->addLayout(removeRow);
    return section;
}

// Lists the choices for an entry's topic, named in the current content language. The first one has
// an empty id and stands for no topic.
QuorSelect::Options HelpCenterPage::topicOptions() const
{
    QuorSelect::Options options;
    options.append({QString(), QuorText("No topic")});
    if (!definition_)
        return options;
    for (const HelpTopic &topic : definition_->sections) {
        const QString title = definition_->topicTitle(topic, contentLanguage_);
        // A title is the user's own text and is shown literally; an untitled topic gets the
        // translated word "Topic", so its option is not blank.
        options.append({topic.id, title.isEmpty() ? QuorText("Topic") : QuorText::literal(title)});
    }
    return options;
}

// Runs from the timer and also directly after topics or the language change. Stopping the timer
// first keeps a pending tick from repeating the same work.
void HelpCenterPage::refreshTopicSelects()
{
    topicLabels_.stop();
    if (!definition_)
        return;
    const QuorSelect::Options options = topicOptions();
    // Selects of removed entries leave null pointers behind. They have to go before the loop,
    // which dereferences each one.
    entryTopicSelects_.removeIf([](const auto &pair) { return pair.first.isNull(); });
    for (const auto &[select, entryId] : std::as_const(entryTopicSelects_)) {
        const HelpEntry *entry = definition_->entry(entryId);
        select->setOptions(options);
        // The selection is set again after the options were replaced, taken from the definition
        // and not from what the select showed before.
        select->setValue(entry ? entry->section : QString());
    }
}

// Brings the translated fields in line with the current content language.
void HelpCenterPage::showTexts()
{
    // Drops the bindings of deleted rows, so the loop can use each field without testing it.
    bindings_.removeIf([](const Binding &binding) { return binding.field.isNull(); });
    for (const Binding &binding : std::as_const(bindings_)) {
        // Plain values such as the slug or the colors are the same in every language, so a switch
        // does not affect them.
        if (!binding.localized)
            continue;
        const LocalizedText *value = binding.localized();
        const QString text = value ? value->value(contentLanguage_) : QString();
        // Fields that already show the right text are left alone.
        if (binding.field->text() != text)
            binding.field->setText(text);
    }
}

// --- adding and removing -----------------------------------------------------

void HelpCenterPage::addTopic()
{
    // The order of the tests matters: a new id is drawn only when the page is idle and has a
    // definition. The definition itself can still refuse the topic, and then no row is made.
    if (busy_ || !definition_ || !definition_->addTopic(ids_.next(QStringLiteral("topic_"))))
        return;
    // Relies on the definition adding the new topic at the end of its list.
    QWidget *row = topicRow(definition_->sections.constLast().id);
    topics_->addWidget(row);
    changed();
    // The new topic must be offered in the entries' selects right away, without waiting for its
    // title to be typed.
    refreshTopicSelects();
    // Needed for the Add button, which is disabled when the definition accepts no more topics.
    render();
    // Moves the focus to the new title so that typing can begin at once.
    if (QuorField *title = row->findChild<QuorField *>())
        title->editor()->setFocus(Qt::TabFocusReason);
}

void HelpCenterPage::addEntry(const QString &kind)
{
    // Guards in the same order as addTopic(); `kind` decides whether an article or an FAQ is made.
    if (busy_ || !definition_ || !definition_->addEntry(ids_.next(QStringLiteral("entry_")), kind))
        return;
    // The row takes its topic options from the current definition while it is built, so the other
    // selects need no refresh here.
    QWidget *row = entryRow(definition_->entries.constLast().id);
    entries_->addWidget(row);
    changed();
    render();
    if (QuorField *title = row->findChild<QuorField *>())
        title->editor()->setFocus(Qt::TabFocusReason);
    scroll_->ensureWidgetVisible(row);
}

void HelpCenterPage::removeTopic(const QString &topicId, QWidget *row)
{
    if (!definition_)
        return;
    // The definition changes first, because the refresh and the render below read from it.
    definition_->removeTopic(topicId);
    // The row's binding is not removed here: it drops out in showTexts() once the field is gone.
    if (row)
        quorvia_ui::discard(row);
    changed();
    refreshTopicSelects();
    render();
    // The Remove button that was just used disappears with its row, so the focus gets a place that
    // stays.
    addTopic_->setFocus(Qt::TabFocusReason);
}

void HelpCenterPage::removeEntry(const QString &entryId, QWidget *row)
{
    if (!definition_)
        return;
    // Topics are unaffected, so the selects are not refreshed; the one in this row is dropped from
    // the list at the next refresh.
    definition_->removeEntry(entryId);
    if (row)
        quorvia_ui::discard(row);
    changed();
    render();
    // As with topics, the focus must not vanish together with the removed row.
    addFaq_->setFocus(Qt::TabFocusReason);
}

// --- showing -------------------------------------------------------------------

void HelpCenterPage::render()
{
    // Derives the display from the page's fields. These two lines work without an editor;
    // everything after the test below needs the widgets made by buildEditor().
    loadState_->show(load_, definition_.has_value());
    quorvia_ui::setShown(scroll_, definition_.has_value());
    if (!editor_)
        return;

    status_->setText(QuorText(live_ ? i18n::key("Published") : i18n::key("Draft")));
    // The number is joined to an already translated word, giving for example "Published version:
    // 7", so the result is passed on as literal text.
    publishedVersion_->setText(
        QuorText::literal(i18n::t("Published version") + QStringLiteral(": ") + QString::number(publishedRevision_)));
    quorvia_ui::setShown(publishedVersion_, live_);
    saveButton_->setEnabled(!busy_);
    publishButton_->setEnabled(!busy_);
    unpublishButton_->setEnabled(!busy_);
    quorvia_ui::setShown(unpublishButton_, live_);
    quorvia_ui::setShown(publicBox_, live_);
    publicAddress_->setText(publicAddress());
    publicAddress_->setAccessibleName(publicAddress());

    noticeLabel_->setText(notice_);
    quorvia_ui::setShown(noticeLabel_, !notice_.isEmpty());
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());

    // Matches the three buttons stored by buildEditor(), with the index standing for the tab's
    // number.
    for (int index = 0; index < 3; ++index)
        tabButtons_[index]->setSelected(index == int(tab_));
    quorvia_ui::setShown(appearance_, tab_ == Tab::appearance);
    quorvia_ui::setShown(content_, tab_ == Tab::content);
    // The card exists only after its tab has been opened. Passing the two flags on here lets it
    // accept a domain after the first save, or drop its publishing hint, without being rebuilt.
    if (domainCard_) {
        quorvia_ui::setShown(domainCard_, tab_ == Tab::domain);
        domainCard_->setSaved(revision_ > 0);
        domainCard_->setLive(live_);
    }

    // Null pointers are removed before the loop, which uses each widget without a test.
    editing_.removeIf([](const QPointer<QWidget> &widget) { return widget.isNull(); });
    for (const QPointer<QWidget> &widget : std::as_const(editing_))
        widget->setEnabled(!busy_);
    // Disabling a parent disables its children too, so this covers the topic rows, the entry rows
    // and their buttons without visiting each of them.
    topicsSection_->setEnabled(!busy_);
    entriesBox_->setEnabled(!busy_);
    // Adding also depends on the definition having room, so these buttons can stay disabled on an
    // idle page until something is removed.
    addTopic_->setEnabled(!busy_ && definition_->canAddTopic());
    addFaq_->setEnabled(!busy_ && definition_->canAddEntry());
    addArticle_->setEnabled(!busy_ && definition_->canAddEntry());
}

void HelpCenterPage::retranslate()
{
    // "Published version: n" is composed here; everything else translates
    // itself from its key, and the service's error text stays as it came.
    render();
}
