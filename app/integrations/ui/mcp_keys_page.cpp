/*
 * Shows MCP keys, a form for a new one and an activity log, and sends the requests that create and
 * revoke keys. The members hold the state: handlers change them and call render(), which builds
 * the scroll area's content anew, so widgets inside it live only until the next call. Until a
 * first load() succeeds, a state panel stands in for that content. While busy_ is set, by run() or
 * by revoke() after its dialog, rebuilt buttons get no handlers. A created key stays in newKey_
 * until the user confirms it or the page goes.
 */
#include "integrations/ui/mcp_keys_page.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/base/json_util.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "integrations/base/integrations_log.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

#include <memory>

namespace {

namespace McpM {
inline constexpr int kGap = 20;
inline constexpr int kSideBySide = 900; // the editor beside the main column from here
inline constexpr int kTable = 620;      // the key list as a table from here
inline constexpr int kRevokeColumn = 96;
inline constexpr qreal kTitleSize = 24;
inline constexpr qreal kHeadingSize = 18;
inline constexpr int kChipGap = 6;
} // namespace McpM

// Wraps rather than cuts: permission warnings and dates stay whole at any
// width and in any language.
QuorLabel *mcpText(const QuorText &text, QuorColorRole role = QuorColorRole::ink)
{
    auto *label = new QuorLabel(text);
    label->setColorRole(role);
    label->setMaxLines(0);
    return label;
}

// The revoke column: as wide as its button in the interface language.
int mcpRevokeWidth()
{
    // Never shown: it only lets the translated label be measured. The result does not go below 96,
    // so a short word keeps the column's usual width.
    const QuorButton probe("Revoke key", QuorButtonKind::quiet);
    return std::max(McpM::kRevokeColumn, probe.sizeHint().width());
}

QuorLabel *mcpHeading(const char *key)
{
    auto *label = new QuorLabel(key);
    label->setTextSize(McpM::kHeadingSize, QFont::Bold);
    label->setContentsMargins(0, QuorMetrics::kSectionSpacing, 0, 0);
    return label;
}

// Selectable text in a monospace font (a key, the endpoint, the configuration),
// read by screen readers under the translated `label`.
QTextEdit *mcpSelectable(const QString &text, const QString &name, const char *label)
{
    auto *view = new QTextEdit;
    view->setObjectName(name);
    view->setReadOnly(true);
    view->setPlainText(text);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setFrameShape(QFrame::NoFrame);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setAccessibleName(i18n::t(QString::fromUtf8(label)));
    // One line per line break plus one: a text with two breaks gets three line heights and the
    // padding. The font has to be set before this, since its line spacing is what is measured.
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    view->setFixedHeight(QFontMetrics(view->font()).lineSpacing() * lines + 2 * QuorMetrics::kButtonGap);
    return view;
}

// Returns a box without a parent; the layout it is added to takes it over. The flow layout moves
// chips that do not fit to a further row.
QWidget *scopeChips(const QStringList &scopes)
{
    auto *box = new QWidget;
    auto *flow = new QuorFlowLayout(box);
    for (const QString &scope : scopes) {
        auto *chip = mcpText(QuorText::literal(mcp_keys::scopeLabel(scope)), QuorColorRole::accent);
        chip->setTextSize(QuorMetrics::kCaptionTextSize);
        chip->setObjectName(QStringLiteral("mcp-scope-chip"));
        chip->setContentsMargins(McpM::kChipGap, 2, McpM::kChipGap, 2);
        flow->addWidget(chip);
    }
    return box;
}

} // namespace

McpKeysPage::McpKeysPage(ApiCall api, QuorAction back, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , back_(std::move(back))
{
    setObjectName(QStringLiteral("mcp-keys-page"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(McpM::kGap, McpM::kGap, McpM::kGap, 0);
    auto *header = new QHBoxLayout;
    backButton_ = new QuorButton("Back", QuorButtonKind::quiet);
    backButton_->setLeadingIcon(QuorIcons::arrowBack);
    header->addWidget(backButton_);
    auto *title = new QuorLabel("AI agents · MCP");
    title->setTextSize(McpM::kTitleSize, QFont::Bold);
    header->addWidget(title, 1);
    column->addLayout(header);
    // Until a first load succeeds the page says what it is doing or why it
    // has nothing: never "No MCP keys yet" for keys it could not read.
    pageState_ = new QuorPageState(QuorText(), [this] {
        // Set before render(), so a retry replaces the failure on the panel with the loading state
        // at once.
        loading_ = true;
        render();
        quiet_task::spawn(this, load(), QStringLiteral("Agent keys load"), integrationsLog());
    });
    column->addWidget(pageState_, 1);
    scroll_ = new QScrollArea;
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    column->addWidget(scroll_, 1);
    // Needs the back button, the panel and the scroll area, so it comes after all three are made.
    render();
    quiet_task::spawn(this, load(), QStringLiteral("Agent keys load"), integrationsLog());
}

McpKeysPage::~McpKeysPage()
{
    // A key that was not confirmed goes with the page.
    forgetKey();
}

void McpKeysPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The layout changes at the breakpoints only.
    const int width = this->width();
    const auto band = [](int w) {
        return (w >= McpM::kSideBySide ? 2 : 0) + (w >= McpM::kTable + 2 * McpM::kGap ? 1 : 0);
    };
    if (laidOutWidth_ < 0 || band(width) != band(laidOutWidth_))
        render();
}

// Fetches the keys and then the activity. Failures end here as error_, so a caller that awaits
// this sees a finished task and not an exception.
QCoro::Task<> McpKeysPage::load()
{
    // The page can be closed during either wait; the check after each one returns before a member
    // is touched.
    const QPointer self(this);
    try {
        const QJsonValue keys = co_await api_(QStringLiteral("/me/mcp-keys"), {}, {});
        if (!self)
            co_return;
        const QJsonValue audit = co_await api_(QStringLiteral("/me/mcp-audit"), {}, {});
        if (!self)
            co_return;
        // Nothing is taken over until both replies have arrived, so a failed second request leaves
        // the old keys and the old activity in place together.
        data_ = McpKeysReply::fromJson(keys);
        activity_ = McpActivityEntry::listFromReply(audit);
        error_.clear();
        // From now on a failed load no longer empties the page: the earlier keys stay, with the
        // error line above them.
        loaded_ = true;
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        // A lost connection gets its own text; other failures share the general one.
        error_ = i18n::isUnreachable(failure) ? i18n::errorText(failure) : i18n::t("Could not load MCP settings");
        if (!loaded_)
            pageState_->setState(i18n::isUnreachable(failure) ? PageLoad::offline : PageLoad::failed, error_);
    }
    // Reached after success and after failure; without it the create button would stay without its
    // handler.
    loading_ = false;
    render();
}

// Runs one action at a time, with the page's controls switched off around it. The action comes as
// a function and not as a running task, so nothing is sent when the page is already busy.
QCoro::Task<> McpKeysPage::run(std::function<QCoro::Task<>()> action)
{
    if (busy_)
        co_return;
    busy_ = true;
    error_.clear();
    // Rebuilds the page with busy_ set, which removes the handlers before the request starts.
    render();
    co_await page_request::run(this, error_, action(), page_request::Wording::serviceText);
    busy_ = false;
    render();
}

// A name of blanks does not count. Access must be given either to all projects or to at least one
// chosen project. Both the form and each edit of the name ask this.
bool McpKeysPage::canCreate() const
{
    return !busy_ && !name_.trimmed().isEmpty() && !scopes_.isEmpty() && (allProjects_ || !projects_.isEmpty());
}

// Meant to run inside run(), which holds busy_ and takes the failure. A failed request leaves this
// method before editorOpen_ changes, so the form stays open with what was entered.
QCoro::Task<> McpKeysPage::create()
{
    const QPointer self(this);
    QJsonArray scopes;
    for (const QString &scope : std::as_const(scopes_))
        scopes.append(scope);
    QJsonArray projects;
    for (const QString &project : std::as_const(projects_))
        projects.append(project);
    QJsonObject body;
    // Trimmed as in canCreate(), so the name that was tested is the name that is sent.
    body.insert(QStringLiteral("name"), name_.trimmed());
    body.insert(QStringLiteral("scopes"), scopes);
    // The single projects go along in any case: projects_ keeps earlier choices while all projects
    // are ticked.
    body.insert(QStringLiteral("all_projects"), allProjects_);
    body.insert(QStringLiteral("projects"), projects);
    body.insert(QStringLiteral("expires_in_days"), lifetime_);
    const QJsonValue reply = co_await api_(QStringLiteral("/me/mcp-keys"), QStringLiteral("POST"), QJsonValue(body));
    if (!self)
        co_return;
    // A value here is what makes render() show the section with the new key.
    newKey_ = McpKeyCreated::fromJson(reply).apiKey;
    editorOpen_ = false;
    // The editor closes with the pressed button: the keyboard goes on to the
    // new key's "Copy key".
    focus_keep::setSuccessor(this, QStringLiteral("mcp-copy-key"));
    // Drawn before the reload, so the key is on screen even if fetching the list is slow or fails.
    render();
    co_await load();
}

// The key is taken by value because the coroutine waits for the dialog and the service, and by
// then load() may have replaced the list it came from.
QCoro::Task<> McpKeysPage::revoke(McpKeyRecord key)
{
    const QPointer self(this);
    // Guarded, since a render() during the dialog can delete the button that had the focus.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    auto *dialog = new QuorDialog("Revoke MCP key", this);
    dialog->setObjectName(QStringLiteral("mcp-revoke-dialog"));
    dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
    dialog->setBody(new QuorLabel(QuorText::literal(
        key.name + QStringLiteral("\n\n") + i18n::t("The agent will immediately lose access through this key."))));
    // Shared between the button's handler and this coroutine, so neither depends on how long the
    // other lives. It stays false for Cancel and for any other way of closing.
    auto answer = std::make_shared<bool>(false);
    dialog->setActions({new QuorButton("Cancel", QuorButtonKind::secondary, [dialog] { dialog->reject(); }),
                        new QuorButton("Revoke key", QuorButtonKind::dangerFilled, [dialog, answer] {
                            *answer = true;
                            // Closing ends the wait below, so the answer has to be set by now.
                            dialog->accept();
                        })});
    dialog->setClosable();
    // Only the end of the dialog matters here; the choice itself is read from `answer`.
    co_await choice_outcome::awaitChoice(dialog, [] { return std::optional<QString>(); });
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // busy_ is tested again because another action may have begun while the dialog was open.
    if (!self || !*answer || busy_)
        co_return;
    // As run() does, with the key's path made before the wait.
    const QString path = QStringLiteral("/me/mcp-keys/") + api_transport::pathSegment(key.id);
    busy_ = true;
    error_.clear();
    render();
    const auto revoked = co_await page_request::run(this, error_, api_(path, QStringLiteral("DELETE"), {}),
                                                    page_request::Wording::serviceText);
    // The list is fetched again only after a successful removal, still under busy_, so the old
    // rows cannot be pressed in between.
    if (revoked)
        co_await page_request::run(this, error_, load());
    busy_ = false;
    render();
}

void McpKeysPage::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the new-key panel as its "Cancel" does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && editorOpen_ && !busy_) {
        editorOpen_ = false;
        // The button searched for next exists only in content built with the editor closed, so the
        // rebuild has to come first.
        render();
        if (auto *open = findChild<QuorButton *>(QStringLiteral("mcp-open-editor")))
            open->setFocus(Qt::OtherFocusReason);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Starts a fresh form with the two reading permissions and no project, so the create button stays
// off until a name and a project are given. The lifetime is not reset: it keeps its last choice.
void McpKeysPage::openEditor()
{
    name_.clear();
    scopes_ = QStringList{QStringLiteral("conversations:read"), QStringLiteral("attachments:read")};
    projects_.clear();
    allProjects_ = false;
    editorOpen_ = true;
    render();
}

// An empty newKey_ removes the key's section at the next render() and lets the editor be opened
// again.
void McpKeysPage::forgetKey()
{
    newKey_.fill(QLatin1Char('\0'));
    newKey_.clear();
}

// Replaces the permissions as a whole, so single ticks made before are lost, while the name and
// the chosen projects stay. Migration gives five manage permissions, all projects and 7 days;
// analysis gives two reading permissions, chosen projects and 90 days.
void McpKeysPage::preset(bool migration)
{
    if (migration) {
        scopes_ = QStringList{QStringLiteral("projects:manage"), QStringLiteral("routing:manage"),
                              QStringLiteral("automation:manage"), QStringLiteral("integrations:manage"),
                              QStringLiteral("settings:manage")};
        allProjects_ = true;
        lifetime_ = 7;
    } else {
        scopes_ = QStringList{QStringLiteral("conversations:read"), QStringLiteral("attachments:read")};
        allProjects_ = false;
        lifetime_ = 90;
    }
    render();
}

// The tick itself is not touched: render() draws it again from scopes_.
void McpKeysPage::toggleScope(const QString &scope)
{
    if (scopes_.contains(scope))
        scopes_.removeAll(scope);
    else
        scopes_.append(scope);
    render();
}

// Builds the form from the members and returns it without a parent; the layout in render() takes
// it over. Inputs write to the members, and except for the name they rebuild the page, so what is
// not stored in a member is lost.
QWidget *McpKeysPage::editor()
{
    auto *section = new QuorSection("New MCP key");
    section->setObjectName(QStringLiteral("mcp-editor"));
    const bool owner = data_.owner();
    // While the page is busy this returns an empty action, which leaves the control without a
    // handler.
    const auto enabled = [this](QuorAction action) { return busy_ ? QuorAction() : std::move(action); };
    const auto check = [&enabled](const QuorText &label, bool ticked, QuorAction toggle) {
        auto *tick = new QuorCheck(label, ticked);
        if (!enabled(toggle))
            return tick;
        // The reported value is ignored: the action flips the member, and the rebuilt tick follows
        // it.
        tick->setOnChanged([toggle](bool) { toggle(); });
        return tick;
    };
    auto *name = new QuorField("Name");
    name->setObjectName(QStringLiteral("mcp-key-name"));
    name->setText(name_);
    name->setOnChanged([this](const QString &text) {
        // No render() here, since it would replace the field while the user types. Only the create
        // button's handler is brought up to date, so it turns on or off with each letter.
        name_ = text;
        if (createKey_)
            createKey_->setOnPressed(canCreate() ? QuorAction([this] {
                quiet_task::spawn(this, run([this] { return create(); }), QStringLiteral("Create agent key"),
                                  integrationsLog());
            })
                                                 : QuorAction());
    });
    section->addWidget(name);
    if (owner) {
        section->addWidget(mcpHeading("Permission preset"));
        auto *row = new QHBoxLayout;
        // The current preset is not stored but read from one permission, so ticking
        // "projects:manage" by hand also marks the migration button.
        const bool migration = scopes_.contains(QStringLiteral("projects:manage"));
        row->addWidget(new QuorButton("Analysis", migration ? QuorButtonKind::secondary : QuorButtonKind::primary,
                                      enabled([this] { preset(false); })));
        row->addWidget(new QuorButton("Migration and setup",
                                      migration ? QuorButtonKind::primary : QuorButtonKind::secondary,
                                      enabled([this] { preset(true); })));
        row->addStretch(1);
        section->addLayout(row);
    }
    section->addWidget(mcpHeading("Project access"));
    section->addWidget(check("All projects available to me", allProjects_, [this] {
        allProjects_ = !allProjects_;
        render();
    }));
    // The list is hidden but projects_ is kept, so the earlier choices come back when the tick is
    // removed.
    if (allProjects_) {
        section->addWidget(mcpText("Including future projects", QuorColorRole::muted));
    } else {
        for (const McpProjectRecord &project : std::as_const(data_.projects)) {
            // Copied for the handler, because data_ can be replaced before the click.
            const QString id = project.id;
            section->addWidget(check(QuorText::literal(project.name), projects_.contains(id), [this, id] {
                if (projects_.contains(id))
                    projects_.removeAll(id);
                else
                    projects_.append(id);
                render();
            }));
        }
    }
    section->addWidget(mcpHeading("Permissions"));
    for (const mcp_keys::Scope &scope : mcp_keys::scopes()) {
        // Administration permissions follow under their own heading. An owner-only permission
        // outside that group is listed here for an owner and nowhere for others.
        if (scope.administration || (scope.ownerOnly && !owner))
            continue;
        const QString value = QString::fromLatin1(scope.name);
        section->addWidget(check(scope.label, scopes_.contains(value), [this, value] { toggleScope(value); }));
    }
    if (owner) {
        section->addWidget(mcpHeading("Administration · administrators only"));
        for (const mcp_keys::Scope &scope : mcp_keys::scopes()) {
            if (!scope.administration)
                continue;
            const QString value = QString::fromLatin1(scope.name);
            // A line sets this permission apart from the ones before it.
            if (value == QLatin1String("admin:destructive")) {
                auto *divider = new QFrame;
                divider->setFrameShape(QFrame::HLine);
                section->addWidget(divider);
            }
            section->addWidget(check(scope.label, scopes_.contains(value), [this, value] { toggleScope(value); }));
        }
        section->addWidget(mcpText("Creating projects and workspace-wide changes require access to all projects.",
                                   QuorColorRole::muted));
    }
    section->addWidget(mcpHeading("Expiration"));
    // In days, sent to the service as they are. The presets use 7 and 90, so a changed list should
    // keep those two.
    auto *lifetime = new QuorSelect({{7, "7 days"}, {30, "30 days"}, {90, "90 days"}, {365, "365 days"}}, lifetime_,
                                    [this](const QVariant &value) {
                                        // This control gets its handler in any case, so the busy
                                        // test sits inside it.
                                        if (busy_)
                                            return;
                                        lifetime_ = value.toInt();
                                        render();
                                    });
    lifetime->setObjectName(QStringLiteral("mcp-lifetime"));
    lifetime->setAccessibleLabel("Expiration");
    section->addWidget(lifetime);
    section->addWidget(
        mcpText("Sending permission is granted separately. Reading reports does not send anything to customers.",
                QuorColorRole::muted));
    section->addWidget(mcpText("Actions are recorded in the activity log.", QuorColorRole::muted));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(new QuorButton("Cancel", QuorButtonKind::secondary, enabled([this] {
                                          // The entries are not cleared here: openEditor() resets
                                          // them, apart from the lifetime, when the form is next
                                          // opened.
                                          editorOpen_ = false;
                                          render();
                                      })));
    createKey_ = new QuorButton("Create key", QuorButtonKind::primary);
    createKey_->setObjectName(QStringLiteral("mcp-create"));
    // The name field's handler installs the same action, so a change to one belongs in both.
    if (canCreate())
        createKey_->setOnPressed([this] {
            quiet_task::spawn(this, run([this] { return create(); }), QStringLiteral("Create agent key"),
                              integrationsLog());
        });
    buttons->addWidget(createKey_);
    section->addLayout(buttons);
    return section;
}

// Lists the keys as a table or, when width is below 620, as stacked blocks. The width is the room
// inside the section, not that of the page. For an owner each row also names the key's user.
QWidget *McpKeysPage::keys(int width)
{
    auto *section = new QuorSection(data_.owner() ? "Workspace keys" : "My keys");
    section->setObjectName(QStringLiteral("mcp-keys"));
    if (!editorOpen_) {
        auto *row = new QHBoxLayout;
        row->addStretch(1);
        auto *open = new QuorButton("Create key", QuorButtonKind::primary);
        open->setObjectName(QStringLiteral("mcp-open-editor"));
        open->setLeadingIcon(QuorIcons::add);
        // newKey_ holds a single key, so no other can be started until the shown one is confirmed.
        if (!busy_ && !loading_ && newKey_.isEmpty())
            open->setOnPressed([this] { openEditor(); });
        row->addWidget(open);
        section->addLayout(row);
    }
    if (data_.items.isEmpty())
        section->addWidget(mcpText("No MCP keys yet", QuorColorRole::muted));
    const bool table = width >= McpM::kTable;
    const int revokeWidth = table ? mcpRevokeWidth() : 0;
    if (table && !data_.items.isEmpty()) {
        auto *header = new QHBoxLayout;
        // The numbers are stretch factors and must match the 3, 4, 2 and 2 given to the cells of
        // each row, or the headings drift away from their columns.
        const QList<QPair<const char *, int>> columns{
            {"Name", 3}, {"Permissions", 4}, {"Last used", 2}, {"Expires", 2}};
        for (const auto &[label, stretch] : columns) {
            auto *heading = mcpText(label, QuorColorRole::muted);
            heading->setTextSize(QuorMetrics::kSmallTextSize, QFont::DemiBold);
            header->addWidget(heading, stretch);
        }
        // The last column has no heading, but without this gap the others would spread over it.
        header->addSpacing(revokeWidth);
        section->addLayout(header);
    }
    for (const McpKeyRecord &key : std::as_const(data_.items)) {
        auto *line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        section->addWidget(line);
        QWidget *revokeCell = nullptr;
        if (key.revoked) {
            revokeCell = mcpText("Revoked", QuorColorRole::muted);
        } else {
            auto *button = new QuorButton("Revoke key", QuorButtonKind::danger);
            // The handler keeps its own copy of the key, which stays valid when the list is
            // replaced.
            if (!busy_)
                button->setOnPressed([this, key] {
                    quiet_task::spawn(this, revoke(key), QStringLiteral("Revoke agent key"), integrationsLog());
                });
            revokeCell = button;
        }
        auto *who = new QWidget;
        auto *whoColumn = new QVBoxLayout(who);
        whoColumn->setContentsMargins(0, 0, 0, 0);
        auto *name = mcpText(QuorText::literal(key.name));
        name->setWeight(QFont::DemiBold);
        whoColumn->addWidget(name);
        auto *display = mcpText(QuorText::literal(key.displayKey()), QuorColorRole::muted);
        display->setTextSize(QuorMetrics::kCaptionTextSize);
        display->setObjectName(QStringLiteral("mcp-display-key"));
        whoColumn->addWidget(display);
        if (data_.owner())
            whoColumn->addWidget(mcpText(QuorText::literal(key.userName), QuorColorRole::muted));
        if (table) {
            auto *row = new QHBoxLayout;
            row->addWidget(who, 3);
            row->addWidget(scopeChips(key.scopes), 4);
            row->addWidget(mcpText(QuorText::literal(mcp_keys::timestamp(key.lastUsedAt))), 2);
            row->addWidget(mcpText(QuorText::literal(mcp_keys::timestamp(key.expiresAt))), 2);
            // The same width for the word "Revoked" and for the button, so that the columns line
            // up from row to row.
            revokeCell->setFixedWidth(revokeWidth);
            row->addWidget(revokeCell);
            section->addLayout(row);
        } else {
            // Too narrow for columns: the name and the revoke cell share a line, and the
            // permissions and the dates follow below at full width.
            auto *top = new QHBoxLayout;
            top->addWidget(who, 1);
            top->addWidget(revokeCell);
            section->addLayout(top);
            section->addWidget(scopeChips(key.scopes));
            section->addWidget(mcpText(QuorText::literal(i18n::t("Last used") + QStringLiteral(": ")
                                                         + mcp_keys::timestamp(key.lastUsedAt) + QStringLiteral(" · ")
                                                         + i18n::t("Expires") + QStringLiteral(": ")
                                                         + mcp_keys::timestamp(key.expiresAt))));
        }
    }
    return section;
}

// Rebuilds the content from the members. The back button, the state panel and the scroll area are
// outside it and are only updated.
void McpKeysPage::render()
{
    // resizeEvent() compares later widths with this one to see whether the layout has to change.
    laidOutWidth_ = width();
    backButton_->setOnPressed(busy_ ? QuorAction() : back_);
    const bool standIn = !loaded_;
    // After a failed first load neither branch applies, so the panel keeps the failure that load()
    // put there.
    if (loading_ && !loaded_)
        pageState_->setState(PageLoad::loading);
    else if (loaded_)
        pageState_->setState(PageLoad::ready);
    scroll_->setVisible(!standIn);
    if (standIn)
        return;
    // Taken from the old content before it goes, and put back at the end so that a tick far down
    // does not throw the user to the top.
    const int scrolled = scroll_->verticalScrollBar()->value();
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, McpM::kGap);
    column->setSpacing(McpM::kGap);
    if (!error_.isEmpty()) {
        auto *error = mcpText(QuorText::literal(error_), QuorColorRole::danger);
        error->setObjectName(QStringLiteral("mcp-error"));
        column->addWidget(error);
    }
    if (!newKey_.isEmpty()) {
        auto *saved = new QuorSection("Save this key now");
        saved->setObjectName(QStringLiteral("mcp-new-key"));
        saved->addWidget(mcpText(
            "This key is shown once. Keep it in your agent settings and do not share it in chats or source code."));
        saved->addWidget(mcpSelectable(newKey_, QStringLiteral("mcp-new-key-text"), "Save this key now"));
        auto *row = new QHBoxLayout;
        auto *copy = new QuorButton("Copy key", QuorButtonKind::primary,
                                    [this] { QGuiApplication::clipboard()->setText(newKey_); });
        copy->setObjectName(QStringLiteral("mcp-copy-key"));
        row->addWidget(copy);
        // Until this is pressed, each rebuild shows the key again.
        row->addWidget(new QuorButton("I saved the key", QuorButtonKind::secondary, [this] {
            forgetKey();
            render();
        }));
        row->addStretch(1);
        saved->addLayout(row);
        column->addWidget(saved);
    }
    // Without the page's left and right margins: a width of 1000 leaves 960.
    const int available = std::max(0, width() - 2 * McpM::kGap);
    const bool sideBySide = editorOpen_ && available >= McpM::kSideBySide;
    // The same 3 to 2 split as the stretch factors below. With 960 available the main column gets
    // (960 - 20) * 3 / 5 = 564, which is under 620, so the keys are stacked while the editor
    // stands beside them.
    const int mainWidth = sideBySide ? (available - McpM::kGap) * 3 / 5 : available;

    auto *main = new QWidget;
    auto *mainColumn = new QVBoxLayout(main);
    mainColumn->setContentsMargins(0, 0, 0, 0);
    mainColumn->setSpacing(McpM::kGap);
    auto *server = new QuorSection("MCP server");
    const QString endpoint = mcp_keys::endpoint();
    auto *endpointRow = new QHBoxLayout;
    endpointRow->addWidget(mcpSelectable(endpoint, QStringLiteral("mcp-endpoint"), "MCP server"), 1);
    endpointRow->addWidget(
        new QuorButton("Copy", QuorButtonKind::quiet, [endpoint] { QGuiApplication::clipboard()->setText(endpoint); }));
    server->addLayout(endpointRow);
    server->addWidget(mcpText(QuorText::literal(QStringLiteral("Streamable HTTP · API key"))));
    server->addWidget(
        mcpText("The key is bound to your account and workspace. Agents can only access data allowed to you."));
    mainColumn->addWidget(server);
    mainColumn->addWidget(keys(mainWidth - 2 * QuorMetrics::kSectionPadding));
    // Follows the permissions now chosen in the form. One "manage" permission is enough to switch
    // the heading and the sample request. scopes_ outlives the editor, so the last choice still
    // counts once it is closed.
    const bool manage = std::any_of(scopes_.cbegin(), scopes_.cend(),
                                    [](const QString &scope) { return scope.endsWith(QLatin1String(":manage")); });
    auto *example = new QuorSection(manage ? "What the agent can do" : "Usage example");
    example->setObjectName(QStringLiteral("mcp-example"));
    example->addWidget(mcpText(
        manage ? "Create a project, connect its channels and route requests to the technical support group."
               : "Analyze Pellorand reports from the past week. Find connection failure causes and propose replies."));
    example->addWidget(mcpSelectable(mcp_keys::clientConfiguration(endpoint), QStringLiteral("mcp-configuration"),
                                     manage ? "What the agent can do" : "Usage example"));
    example->addWidget(
        mcpText("Client configuration formats vary. Use this endpoint with a Bearer API key; OAuth is not required.",
                QuorColorRole::muted));
    mainColumn->addWidget(example);

    if (!editorOpen_) {
        column->addWidget(main);
    } else if (sideBySide) {
        auto *row = new QHBoxLayout;
        row->setSpacing(McpM::kGap);
        // Aligned to the top, so the shorter column is not stretched to the height of the longer
        // one.
        row->addWidget(main, 3, Qt::AlignTop);
        row->addWidget(editor(), 2, Qt::AlignTop);
        column->addLayout(row);
    } else {
        // With no room beside the keys, the form goes above them, where it can be seen without
        // scrolling past the list.
        column->addWidget(editor());
        column->addWidget(main);
    }

    auto *activity = new QuorSection("Agent activity");
    activity->setObjectName(QStringLiteral("mcp-activity"));
    auto *toggle = new QuorButton(showActivity_ ? "Hide activity" : "Show activity", QuorButtonKind::secondary);
    if (!busy_)
        toggle->setOnPressed([this] {
            showActivity_ = !showActivity_;
            render();
        });
    activity->addWidget(toggle);
    if (showActivity_) {
        if (activity_.isEmpty())
            activity->addWidget(mcpText("No agent activity yet", QuorColorRole::muted));
        // The entries become one label with a line for each, not a widget for each.
        QStringList lines;
        for (const McpActivityEntry &entry : std::as_const(activity_))
            lines.append(entry.line());
        if (!lines.isEmpty())
            activity->addWidget(mcpText(QuorText::literal(lines.join(QLatin1Char('\n')))));
    }
    column->addWidget(activity);
    column->addStretch(1);
    // Gives null when the form is closed, so the pointer does not go on referring to a button of
    // the old content.
    createKey_ = content->findChild<QuorButton *>(QStringLiteral("mcp-create"));
    // The old content may hold the button whose press led here: it goes
    // once the press is over.
    if (QWidget *old = scroll_->takeWidget()) {
        // takeWidget() hands over ownership and has to come before setWidget(), which would delete
        // the old content at once. The deletion is deferred, so the content is hidden in the
        // meantime.
        old->hide();
        old->deleteLater();
    }
    scroll_->setWidget(content);
    // The scroll bar limits the value to its range, so shorter content simply ends at its bottom.
    scroll_->verticalScrollBar()->setValue(scrolled);
    // The control that had the focus went with the old content: the shared
    // focus keeper hands it to the same control of the new one (or to the
    // key just made).
}
