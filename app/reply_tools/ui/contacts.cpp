/*
 * Opens the contact editor, keeps a button with the number of due contact actions, and runs the
 * contacts page. The page fetches the projects first, then the contact list, then opens the
 * contact it was given, if there is one. Search, filters, refresh, paging and the poller all end
 * in load(), which numbers its requests so that only the answer to the newest one reaches the
 * model. State lives in the page's fields, and render() copies it to the widgets whenever a
 * request starts or ends. When the editor closes, edit() loads the list again.
 */
#include "reply_tools/ui/contacts.h"
#include "foundation/design/on_screen.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/i18n/i18n.h"
#include "reply_tools/state/contact_list.h"
#include "reply_tools/state/contacts_api.h"
#include "reply_tools/ui/contact_editor.h"
#include "reply_tools/ui/contact_metrics.h"
#include "reply_tools/ui/contact_rows.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroSignal>

#include <chrono>
#include <cmath>
#include <limits>

namespace {

// event_available: a calendar with a tick.
constexpr QuorIcon kReminderIcon{0xe614};

const QString kSeparator = QStringLiteral(" · ");

} // namespace

// ---- The editor's opener ----------------------------------------------------------------

namespace contacts {

// Callers await this and carry on after the editor, as edit() does with its reload. The context
// may be null or die meanwhile, hence the QPointer; without a context, or without a page stack
// around it, the editor becomes a top-level window.
QCoro::Task<> openContactEditor(QPointer<QWidget> context, ApiCall api, std::optional<QString> contactId,
                                std::function<void(const QString &)> openConversation, std::optional<QString> projectId,
                                std::optional<ContactConversation> conversation)
{
    auto *editor = new ContactEditor(std::move(api), std::move(contactId), std::move(openConversation),
                                     std::move(projectId), std::move(conversation));
    QPointer<PageStack> stack = context ? PageStack::of(context) : nullptr;
    if (stack) {
        co_await stack->push(editor);
        co_return;
    }
    // No page stack: a window of its own, closed by its back control.
    auto outcome = std::make_unique<ChoiceOutcome>();
    // The outcome lives in this coroutine's frame and is also the connection's context object, so
    // if the frame goes first, the connection goes with it and the lambda never sees a dangling
    // target.
    ChoiceOutcome *target = outcome.get();
    QObject::connect(editor, &QObject::destroyed, target, [target] { target->finish(std::nullopt); });
    // A closed window is otherwise merely hidden; destroyed() would not come and the await below
    // would not end.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    if (context)
        editor->resize(context->window()->size());
    editor->show();
    // Waiting for done after it has already been emitted would hang, so the flag is checked first.
    if (!outcome->finished)
        co_await qCoro(target, &ChoiceOutcome::done);
}

} // namespace contacts

// ---- Reminder button --------------------------------------------------------------------

ContactReminderButton::ContactReminderButton(ApiCall api, QuorAction openContacts, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , api_(api.boundTo(this))
    , badge_(new UnreadBadge(0))
    , poller_(std::chrono::seconds(contacts::kPollSeconds), [this] { return load(); })
{
    setObjectName(QStringLiteral("contactReminders"));
    on_screen::follow(this, poller_);
    setLeadingIcon(kReminderIcon, QuorMetrics::kLargeIconSize);
    setPadding(QuorMetrics::kIconButtonPadding);
    setTooltip("Contact actions due");
    setTrailingWidget(badge_, QuorMetrics::kButtonLineGap);
    badge_->setObjectName(QStringLiteral("contactRemindersBadge"));
    setOnPressed(std::move(openContacts));
    render();
    // The count is also requested at construction, not just on the poller's ticks; until the
    // answer comes, the button shows its initial state.
    quiet_task::spawn(this, load(), QStringLiteral("Contact reminders"));
}

// The button may be destroyed during the request, so the call runs on a local copy of the api and
// self is tested before a member is touched. The catch block uses no members and needs no such
// test.
QCoro::Task<> ContactReminderButton::load()
{
    QPointer<ContactReminderButton> self(this);
    const ApiCall api = api_;
    try {
        const QJsonValue reply = co_await api(QStringLiteral("/crm/summary"), QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        // due_ is assigned after dueCount() has returned, so an exception from reading the reply
        // also leaves the last count in place.
        due_ = contacts::dueCount(reply);
        render();
    } catch (...) {
        // Silent: the last count stays.
    }
}

// A count of 0 hides the whole button, not just its badge.
void ContactReminderButton::render()
{
    badge_->setCount(due_);
    quorvia_ui::setShown(this, due_ > 0);
}

// ---- Contacts page ----------------------------------------------------------------------

namespace {

// Builds the lines afresh on each call, so translated stage names and dates follow the current
// language once the rows are repainted. Empty lines may be returned, since the delegate leaves
// them out.
QList<ContactRowLine> contactLines(const Contact &row)
{
    QStringList subtitle;
    // Joining just the filled values avoids a stray separator: company "A" and project "B" give "A
    // · B", while a contact without a company gives "B".
    for (const QString &value : {row.company, row.project}) {
        if (!value.isEmpty())
            subtitle.append(value);
    }
    const QString &stage = row.stageName;
    const QString &owner = row.ownerName;
    // The two spaces before the owner belong to the stage: stage "New" without an owner reads "New
    // Unassigned", and without a stage the line starts directly with the owner.
    QList<ContactRowLine> lines{
        {{{row.name, QuorColorRole::foreground}}, ContactMetrics::kRowTitleSize, QFont::DemiBold},
        {{{subtitle.join(kSeparator), QuorColorRole::muted}}, ContactMetrics::kRowLineSize, QFont::Normal},
        {{{stage.isEmpty() ? QString() : i18n::t(stage), QuorColorRole::accent},
          {(stage.isEmpty() ? QString() : QStringLiteral("  ")) + (owner.isEmpty() ? i18n::t("Unassigned") : owner),
           QuorColorRole::foreground}},
         ContactMetrics::kRowLineSize,
         QFont::Normal},
    };
    const QString &action = row.nextAction;
    const QString &due = row.dueAt;
    // The action line needs both an action and a due date; a contact with just one of them keeps
    // three lines.
    if (!action.isEmpty() && !due.isEmpty()) {
        QString when;
        try {
            when = i18n::localizedDate(due);
        } catch (...) {
            // A date that cannot be localized is shown as received, so one odd value does not stop
            // the row from being drawn.
            when = due;
        }
        lines.append(
            {{{action + kSeparator + when, contacts::isOverdue(due) ? QuorColorRole::danger : QuorColorRole::muted}},
             ContactMetrics::kRowLineSize,
             QFont::Normal});
    }
    return lines;
}

QProgressBar *thinProgress(const QString &name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    // An empty range puts the bar in its busy state, as the length of a request is not known.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(ContactMetrics::kProgressHeight);
    return bar;
}

} // namespace

ContactsPage::ContactsPage(ApiCall api, std::function<void(const QString &)> openConversation,
                           std::optional<QString> contactId, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , openConversation_(std::move(openConversation))
    , initialContact_(std::move(contactId))
    , poller_(std::chrono::seconds(contacts::kPollSeconds), [this] { return pollTick(); })
{
    setObjectName(QStringLiteral("contactsPage"));
    on_screen::follow(this, poller_);
    // A centred column of a readable width: on wide windows the room beyond
    // it goes to both sides.
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(QuorMetrics::kPageMargins);
    outer->setSpacing(0);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("contactsColumn"));
    body->setMaximumWidth(ContactMetrics::kPageMaxWidth);
    // The spacers have stretch 0 against 1 for the body, so the body grows first and they share
    // what is left: of 1200 pixels inside the margins, the body takes 960 and each side 120.
    outer->addStretch(0);
    outer->addWidget(body, 1);
    outer->addStretch(0);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ContactMetrics::kBlockGap);

    auto *header = new QHBoxLayout;
    header->setSpacing(ContactMetrics::kControlGap);
    title_ = new QuorLabel("Contacts", QuorMetrics::kPageTitleSize, QFont::DemiBold, QuorColorRole::foreground, body);
    title_->setObjectName(QStringLiteral("contactsTitle"));
    header->addWidget(title_, 1);
    add_ = new QuorButton("Add contact", QuorButtonKind::primary, {}, body);
    add_->setObjectName(QStringLiteral("contactsAdd"));
    add_->setLeadingIcon(QuorIcons::add);
    header->addWidget(add_);
    column->addLayout(header);

    search_ = new QuorField("Search contacts", body);
    search_->setObjectName(QStringLiteral("contactsSearch"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &) { searchEdited(); });
    column->addWidget(search_);

    auto *filters = new QWidget(body);
    auto *flow = new QuorFlowLayout(filters, ContactMetrics::kControlGap, Qt::AlignLeft);
    projectSelect_ = new QuorSelect(filters);
    projectSelect_->setObjectName(QStringLiteral("contactsProject"));
    projectSelect_->setAccessibleLabel("All projects");
    projectSelect_->setOnChanged([this](const QVariant &value) { chooseProject(value.toString()); });
    flow->addWidget(projectSelect_);
    viewSelect_ = new QuorSelect(filters);
    viewSelect_->setObjectName(QStringLiteral("contactsView"));
    // The empty string stands for "no filter" here and in the project and stage selects, matching
    // a cleared filter field.
    viewSelect_->setOptions({{QString(), "All"},
                             {QStringLiteral("mine"), "Mine"},
                             {QStringLiteral("today"), "Today"},
                             {QStringLiteral("overdue"), "Overdue"}});
    viewSelect_->setValue(QString());
    viewSelect_->setOnChanged([this](const QVariant &value) { chooseView(value.toString()); });
    flow->addWidget(viewSelect_);
    stageSelect_ = new QuorSelect(filters);
    stageSelect_->setObjectName(QStringLiteral("contactsStage"));
    stageSelect_->setAccessibleLabel("All stages");
    stageSelect_->setOnChanged([this](const QVariant &value) { chooseStage(value.toString()); });
    flow->addWidget(stageSelect_);
    refresh_ = new QuorButton(QuorButtonKind::quiet, filters);
    refresh_->setObjectName(QStringLiteral("contactsRefresh"));
    refresh_->setLeadingIcon(QuorIcons::refresh);
    refresh_->setPadding(QuorMetrics::kIconButtonPadding);
    refresh_->setTooltip("Refresh");
    flow->addWidget(refresh_);
    column->addWidget(filters);

    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("contactsError"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    progress_ = thinProgress(QStringLiteral("contactsProgress"), body);
    column->addWidget(progress_);

    model_ = new ContactRecordsModel<Contact>(&contactLines, this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("contactsList"));
    list_->setAccessibleName(i18n::t("Contacts"));
    list_->setModel(model_);
    // A view does not take ownership of its delegate, so the list is made its parent.
    list_->setItemDelegate(new ContactRowDelegate(QuorIcons::person, true, list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows are as wide as the list: laid out again when it resizes, never
    // scrolled sideways.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setResizeMode(QListView::Adjust);
    // Heights differ between rows: a contact with a dated next action has one line more than the
    // same contact without it.
    list_->setUniformItemSizes(false);
    list_->setMouseTracking(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keyboard activation and the click forwarded below both arrive here. The id is copied out of
    // the index at once, because a reload can reset the model while the editor is open.
    connect(list_, &QListView::activated, this, [this](const QModelIndex &index) {
        quiet_task::spawn(this, edit(index.data(ContactRowsModel::IdRole).toString()),
                          QStringLiteral("Contact editor"));
    });
    connect(list_, &QListView::clicked, this, [this](const QModelIndex &index) {
        // activated() follows a click only where the style opens on one click.
        if (!style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list_))
            Q_EMIT list_->activated(index);
    });
    column->addWidget(list_, 1);

    // No contacts shown: loading, none, or why they are not.
    pageState_ = new QuorPageState(QuorText(), [this] {
        // Starts again from the projects rather than the list, because a failure there leaves the
        // page without filters or an Add action; loadProjects() goes on to the list itself.
        quiet_task::spawn(this, loadProjects(), QStringLiteral("Contacts page"));
    });
    column->addWidget(pageState_, 1);

    loadMore_ = new QuorButton("Load more", QuorButtonKind::secondary, {}, body);
    loadMore_->setObjectName(QStringLiteral("contactsLoadMore"));
    column->addWidget(loadMore_, 0, Qt::AlignHCenter);

    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(contacts::kSearchDelayMs);
    connect(searchTimer_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, load(false), QStringLiteral("Contacts search")); });

    // render() touches all the widgets built above, so it has to come after the last of them. The
    // request starts last, when the page can already show that it is loading.
    render();
    quiet_task::spawn(this, loadProjects(), QStringLiteral("Contacts page"));
}

// The QPointers held by the coroutines clear only when the base class destructor runs. Raising the
// counter makes load() reject an answer even before that, and the poller is cancelled because its
// callback uses this page.
ContactsPage::~ContactsPage()
{
    // Answers still in flight are dropped.
    ++requests_;
    poller_.cancel();
}

// Runs the page's start sequence, also when the page state asks for it again. A failure here ends
// the sequence: the list is not requested and the page state gets the error.
QCoro::Task<> ContactsPage::loadProjects()
{
    QPointer<ContactsPage> self(this);
    const ApiCall api = api_;
    load_.start();
    render();
    try {
        const QJsonValue reply = co_await api(QStringLiteral("/crm/projects"), QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        projects_ = ContactProject::listFromJson(reply);
        // Fills the project filter and enables Add before the list request has finished.
        render();
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        load_.fail(error);
        render();
        co_return;
    }
    co_await load(false);
    // The page can be gone after the list request too, so self is tested again. A failed list does
    // not keep the contact from opening, since load() records its own error and returns normally.
    if (!self || !initialContact_)
        co_return;
    co_await edit(*initialContact_);
}

// Replaces the rows, or with append adds the page that follows them: with 50 rows shown, append
// asks from offset 50 and a plain load from 0. The silent form skips load_.start(), so no progress
// appears and the buttons stay usable, but its result or failure is still recorded.
QCoro::Task<> ContactsPage::load(bool append, bool silent)
{
    // Suppose a filter change takes number 4 and a search number 5. If answer 4 arrives last, it
    // finds the counter at 5 and is dropped, so old results cannot replace newer ones.
    const quint64 request = ++requests_;
    QPointer<ContactsPage> self(this);
    // A reload of the poller keeps what the page says until its answer.
    if (!silent)
        load_.start();
    render();
    // Filters, search text and offset are all read before the request is sent; a later change to
    // them starts a load of its own.
    const QString path = contacts::listPath(projectFilter_, search_->text(), viewFilter_, stageFilter_,
                                            append ? int(model_->rows().size()) : 0);
    const ApiCall api = api_;
    try {
        const QJsonValue reply = co_await api(path, QStringLiteral("GET"), std::nullopt);
        // A superseded answer leaves without touching load_ or rendering, because that state now
        // belongs to the newer request.
        if (!self || request != requests_)
            co_return;
        const ContactList list = ContactList::fromJson(reply);
        if (append)
            model_->appendRows(list.items);
        else
            model_->setRows(list.items);
        more_ = list.more;
        load_.succeed();
    } catch (const std::exception &error) {
        if (!self || request != requests_)
            co_return;
        // The model and more_ are left alone, so after a failed reload the earlier rows stay
        // visible with the error above them.
        load_.fail(error);
    }
    render();
}

// Without an id the editor starts a new contact. The project filter goes along as the caller's
// project, or as nullopt when all projects are shown.
QCoro::Task<> ContactsPage::edit(std::optional<QString> contactId)
{
    QPointer<ContactsPage> self(this);
    // Holds off the poller's reloads until the editor is closed, including when it is a separate
    // window that leaves this page visible.
    editorOpen_ = true;
    const std::optional<QString> project = projectFilter_.isEmpty() ? std::nullopt : std::optional(projectFilter_);
    co_await contacts::openContactEditor(this, api_, std::move(contactId), openConversation_, project);
    if (!self)
        co_return;
    editorOpen_ = false;
    // The editor may have changed, added or deleted a contact, so the list starts over from its
    // first page; rows added by "Load more" have to be loaded again.
    co_await load(false);
}

void ContactsPage::setTitleShown(bool shown)
{
    title_->setVisible(shown);
    // A default QMargins is zero on all sides, so without its title the page fills its host edge
    // to edge.
    layout()->setContentsMargins(shown ? QuorMetrics::kPageMargins : QMargins());
}

// Tells the poller whether a reload would disturb anyone. A load re-renders the filters and
// replaces the rows, which should not happen beneath a dialog, an open popup, the editor or
// another page on the stack. Outside a page stack, being visible is enough.
bool ContactsPage::isTopmost() const
{
    if (editorOpen_ || !isVisible())
        return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    if (PageStack *pages = PageStack::of(this))
        return pages->depth() <= 1;
    return true;
}

// A tick that finds the page covered is skipped, not made up later; after the editor, edit()
// reloads anyway.
QCoro::Task<> ContactsPage::pollTick()
{
    // The tick does not wait for the load: the request counter settles
    // overlapping answers.
    if (isTopmost())
        quiet_task::spawn(this, load(false, true), QStringLiteral("Contacts reload"));
    co_return;
}

// Starting a running timer begins its wait anew, so a burst of keystrokes leads to one request,
// kSearchDelayMs after the last. The text is not passed on because load() reads it from the field.
void ContactsPage::searchEdited()
{
    searchTimer_->start();
}

void ContactsPage::chooseProject(const QString &projectId)
{
    projectFilter_ = projectId;
    // A stage filter is a position in the chosen project's stage list, so "2" would mean a
    // different stage in another project and must not outlive the change.
    stageFilter_.clear();
    quiet_task::spawn(this, load(false), QStringLiteral("Contacts filter"));
}

void ContactsPage::chooseView(const QString &view)
{
    viewFilter_ = view;
    quiet_task::spawn(this, load(false), QStringLiteral("Contacts filter"));
}

void ContactsPage::chooseStage(const QString &stage)
{
    stageFilter_ = stage;
    quiet_task::spawn(this, load(false), QStringLiteral("Contacts filter"));
}

// The pointer leads into projects_ and is valid until loadProjects() replaces that list; use it at
// once and do not keep it across an await. An unknown id gives null.
const ContactProject *ContactsPage::projectById(const QString &id) const
{
    for (const ContactProject &project : projects_) {
        if (project.id == id)
            return &project;
    }
    return nullptr;
}

void ContactsPage::retranslate()
{
    // The accessible name is a plain string translated when it was set, so it has to be set again.
    list_->setAccessibleName(i18n::t("Contacts"));
    // Stage names and dates are drawn from the model: repaint them.
    model_->refresh();
}

void ContactsPage::renderFilters()
{
    QuorSelect::Options projects{{QString(), "All projects"}};
    for (const ContactProject &project : std::as_const(projects_))
        projects.append({project.id, QuorText::literal(project.name)});
    // Options are replaced before the value is set, so the selection is looked up among the new
    // ones. Project names are literals because they are user data, while stage names below go
    // through translation.
    projectSelect_->setOptions(projects);
    projectSelect_->setValue(projectFilter_);
    viewSelect_->setValue(viewFilter_);

    const ContactProject *project = projectFilter_.isEmpty() ? nullptr : projectById(projectFilter_);
    // With all projects shown, or a filtered project that is no longer listed, there are no stages
    // and the select is hidden.
    const QStringList stages = project ? project->stages : QStringList();
    QuorSelect::Options stageOptions{{QString(), "All stages"}};
    // The option's value is the stage's index as text: the stages "New" and "Won" get "0" and "1",
    // and that string is what chooseStage() stores.
    for (qsizetype i = 0; i < stages.size(); ++i)
        stageOptions.append({QString::number(i), QuorText(stages.at(i))});
    stageSelect_->setOptions(stageOptions);
    stageSelect_->setValue(stageFilter_);
    quorvia_ui::setShown(stageSelect_, !stages.isEmpty());
}

void ContactsPage::render()
{
    const bool haveProjects = !projects_.isEmpty();
    // A contact needs a project, so until projects have arrived Add has an empty action and
    // nothing to run.
    add_->setOnPressed(haveProjects ? QuorAction(
                           [this] { quiet_task::spawn(this, edit(std::nullopt), QStringLiteral("Contact editor")); })
                                    : QuorAction());
    const bool loading = load_.loading;
    // During a visible load, Refresh and "Load more" carry no action, so a second press cannot
    // send another request. Silent reloads do not set this flag.
    refresh_->setOnPressed(loading ? QuorAction() : QuorAction([this] {
        quiet_task::spawn(this, load(false), QStringLiteral("Contacts refresh"));
    }));
    loadMore_->setOnPressed(loading ? QuorAction() : QuorAction([this] {
        quiet_task::spawn(this, load(true), QStringLiteral("Contacts next page"));
    }));
    renderFilters();

    // Without rows the page state tells a failed load, else this line.
    const bool rows = model_->rowCount() > 0;
    const QString error = rows ? load_.failure : QString();
    errorLabel_->setText(QuorText::literal(error));
    quorvia_ui::setShown(errorLabel_, !error.isEmpty());
    // The thin bar marks a reload above existing rows; with no rows, the page state is given the
    // same load state to present.
    quorvia_ui::setShown(progress_, loading && rows);

    // An empty list has two causes: with projects, the filters match nothing; without any,
    // contacts first have to be enabled in a project.
    pageState_->setEmptyText(haveProjects
                                 ? "No contacts match these filters."
                                 : "Enable contacts in project settings to start building customer relationships.");
    pageState_->show(load_, rows);
    quorvia_ui::setShown(list_, rows);
    quorvia_ui::setShown(loadMore_, more_);
}
