/*
 * Shows which contact a conversation is linked to and lets the user open, create or link one. The
 * card keeps the service's last answer in reply_, and render() works out what is visible from that
 * answer, error_ and busy_. The buttons spawn edit() or link(), which wait for a page or a dialog
 * and then go through load() so the card shows the stored result. The picker runs its own numbered
 * searches and returns the chosen row as the dialog's outcome. Either widget can be destroyed
 * while a coroutine waits, so load(), edit() and link() test a QPointer before touching members
 * again.
 */
#include "reply_tools/ui/conversation_contact.h"
#include "foundation/design/on_screen.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"
#include "reply_tools/state/contact_list.h"
#include "reply_tools/state/contacts_api.h"
#include "reply_tools/ui/contact_metrics.h"
#include "reply_tools/ui/contact_rows.h"
#include "reply_tools/ui/contacts.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QListView>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace {

// contact_page and person_add.
constexpr QuorIcon kContactPageIcon{0xf22e};
constexpr QuorIcon kAddPersonIcon{0xe7fe};

// Turns a contact into the two lines of a picker row. A contact without a company still gets its
// second line, just with no text in it.
QList<ContactRowLine> pickerLines(const Contact &row)
{
    return {
        {{{row.name, QuorColorRole::foreground}}, ContactMetrics::kRowTitleSize, QFont::DemiBold},
        {{{row.company, QuorColorRole::muted}}, ContactMetrics::kRowLineSize, QFont::Normal},
    };
}

// The inbox's row of the card's conversation; without an id, one whose
// requests name no conversation.
ContactConversation cardConversation(const QJsonObject &row)
{
    try {
        // Parsing happens in the constructor's initializer list, so a malformed row must not throw
        // out of here. The card is then built around a default conversation.
        return ContactConversation::fromJson(row);
    } catch (const FormatException &) {
        return {};
    }
}

} // namespace

// ---- The card --------------------------------------------------------------------------

ConversationContactCard::ConversationContactCard(ApiCall api, QJsonObject conversation,
                                                 std::function<void(const QString &)> openConversation, QWidget *parent)
    : QuorSection("Contact", parent)
    , api_(api.boundTo(this))
    , conversation_(cardConversation(conversation))
    , openConversation_(std::move(openConversation))
    , poller_(std::chrono::seconds(contacts::kPollSeconds), [this] { return load(); })
{
    setObjectName(QStringLiteral("conversationContact"));
    // Ties the poller to this widget's being on screen. Its ticks call load(), where inFlight_
    // turns a tick that meets a running load into nothing.
    on_screen::follow(this, poller_);
    contentLayout()->setSpacing(ContactMetrics::kCaptionGap);

    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, this);
    errorLabel_->setObjectName(QStringLiteral("conversationContactError"));
    errorLabel_->setMaxLines(0);
    addWidget(errorLabel_);
    // Retry repeats the load and not the action that failed. After a failed link the user gets the
    // current state back and then picks again.
    retry_ = new QuorButton(
        "Retry", QuorButtonKind::quiet,
        [this] { quiet_task::spawn(this, load(), QStringLiteral("Conversation contact")); }, this);
    retry_->setObjectName(QStringLiteral("conversationContactRetry"));
    contentLayout()->addWidget(retry_, 0, Qt::AlignLeft);

    disabled_ = new QuorLabel("Enable contacts in project settings to start building customer relationships.",
                              QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, this);
    disabled_->setObjectName(QStringLiteral("conversationContactDisabled"));
    disabled_->setMaxLines(0);
    addWidget(disabled_);

    name_ = new QuorLabel(QuorText(), QuorMetrics::kBodyTextSize, QFont::DemiBold, QuorColorRole::foreground, this);
    name_->setObjectName(QStringLiteral("conversationContactName"));
    addWidget(name_);
    details_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, this);
    details_->setObjectName(QStringLiteral("conversationContactDetails"));
    addWidget(details_);
    action_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, this);
    action_->setObjectName(QStringLiteral("conversationContactAction"));
    action_->setMaxLines(0);
    addWidget(action_);

    auto *buttons = new QWidget(this);
    auto *flow = new QuorFlowLayout(buttons, ContactMetrics::kControlGap, Qt::AlignLeft);
    // The three buttons start with an empty action. render() installs the real ones, because they
    // depend on busy_ and have to be replaced whenever it changes.
    open_ = new QuorButton("Open contact", QuorButtonKind::secondary, {}, buttons);
    open_->setObjectName(QStringLiteral("conversationContactOpen"));
    open_->setLeadingIcon(kContactPageIcon);
    flow->addWidget(open_);
    add_ = new QuorButton("Add to contacts", QuorButtonKind::secondary, {}, buttons);
    add_->setObjectName(QStringLiteral("conversationContactAdd"));
    add_->setLeadingIcon(kAddPersonIcon);
    flow->addWidget(add_);
    link_ = new QuorButton("Link existing contact", QuorButtonKind::quiet, {}, buttons);
    link_->setObjectName(QStringLiteral("conversationContactLink"));
    flow->addWidget(link_);
    addWidget(buttons);

    // With no answer and no error yet, this first pass hides the whole card. It appears once the
    // load below has ended one way or the other.
    render();
    quiet_task::spawn(this, load(), QStringLiteral("Conversation contact"));
}

// Fetches the conversation's contact state and redraws. A failure sets error_ but leaves the old
// reply_ in place, and a later success clears error_ again. Failures derived from std::exception
// end here, so callers see a normal return and have to look at error_.
QCoro::Task<> ConversationContactCard::load()
{
    // The poller, the retry button, edit() and link() can all ask for a load. A second request is
    // dropped rather than queued, so two answers can't arrive in the wrong order.
    if (inFlight_)
        co_return;
    inFlight_ = true;
    QPointer<ConversationContactCard> self(this);
    const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversation_.id)
        + QStringLiteral("/crm");
    // The copy lives in the coroutine's frame, so the callable stays valid even if the card and
    // its api_ are destroyed during the wait.
    const ApiCall api = api_;
    try {
        const QJsonValue reply = co_await api(path, QStringLiteral("GET"), std::nullopt);
        if (!self)
            co_return;
        reply_ = ConversationCrm::fromJson(reply);
        error_.clear();
    } catch (const std::exception &error) {
        // The exception can also arrive after the card is gone, so this branch needs the same test
        // as the successful one. inFlight_ needs no reset there, as it went with the card.
        if (!self)
            co_return;
        error_ = contacts::crmError(error);
    }
    inFlight_ = false;
    render();
}

QCoro::Task<> ConversationContactCard::edit()
{
    QPointer<ConversationContactCard> self(this);
    // Works on a copy, because the poller may replace reply_ while the editor is open. Before the
    // first answer the copy is a default reply, which leads to the editor for a new contact.
    const ConversationCrm reply = reply_.value_or(ConversationCrm());
    const QString contactId = reply.contact ? reply.contact->id : QString();
    const QString projectId = reply.projectId;
    // An empty id becomes nullopt, which the editor takes as "new contact" or "no starting
    // project". The conversation is passed in both cases, though it serves for filling in and
    // linking a new contact.
    co_await contacts::openContactEditor(
        this, api_, contactId.isEmpty() ? std::nullopt : std::optional<QString>(contactId), openConversation_,
        projectId.isEmpty() ? std::nullopt : std::optional<QString>(projectId), conversation_);
    if (!self)
        co_return;
    co_await load();
}

// Lets the user pick a contact, posts the link and reloads. busy_ is set after the pick and stays
// set until the reload has returned, so that neither edit() nor link() can be started from the
// buttons in between.
QCoro::Task<> ConversationContactCard::link()
{
    QPointer<ConversationContactCard> self(this);
    const QString projectId = reply_ ? reply_->projectId : QString();
    const std::optional<Contact> chosen = co_await ContactLinkPicker::pick(this, api_, projectId);
    // A cancelled picker ends here with nothing changed: no request, no reload and no error text.
    if (!chosen || !self)
        co_return;
    busy_ = true;
    render();
    QJsonObject body;
    body.insert(QStringLiteral("conversation_id"), conversation_.id);
    // The version is the one in the picker's row, so it is as old as the search that loaded that
    // row.
    body.insert(QStringLiteral("version"), chosen->version);
    const QJsonValue payload(body);
    const QString path = QStringLiteral("/crm/contacts/") + api_transport::pathSegment(chosen->id)
        + QStringLiteral("/link");
    const ApiCall api = api_;
    try {
        co_await api(path, QStringLiteral("POST"), payload);
        if (!self)
            co_return;
        // load() deals with its own request failures, so the handler below is mainly for the POST.
        // After a failed POST there is no reload and the error stays visible until a later load
        // succeeds.
        co_await load();
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        error_ = contacts::crmError(error);
    }
    // load() returns normally when the card was destroyed during its wait, so getting here doesn't
    // prove that the card still exists.
    if (!self)
        co_return;
    busy_ = false;
    render();
}

// Recomputes the whole card from reply_, error_ and busy_, so it can be called after any change.
// An error hides everything but its text and "Retry", even when an older reply_ is held. Otherwise
// a project without contacts shows the hint, a linked one the contact with "Open contact", and an
// unlinked one "Add to contacts" and "Link existing contact".
void ConversationContactCard::render()
{
    const bool failed = !error_.isEmpty();
    quorvia_ui::setShown(this, failed || reply_.has_value());
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, failed);
    quorvia_ui::setShown(retry_, failed);

    const ConversationCrm reply = reply_.value_or(ConversationCrm());
    const bool enabled = !failed && reply_ && reply.enabled;
    quorvia_ui::setShown(disabled_, !failed && reply_ && !enabled);

    // The default contact lets the lines below read fields without testing for a value. Its text
    // isn't shown, because linked is false whenever the reply has no contact.
    const Contact contact = reply.contact.value_or(Contact());
    const bool linked = enabled && reply.contact.has_value();
    quorvia_ui::setShown(name_, linked);
    quorvia_ui::setShown(details_, linked);
    const QString due = contact.dueAt;
    quorvia_ui::setShown(action_, linked && !due.isEmpty());
    if (linked) {
        name_->setText(QuorText::literal(contact.name));
        const QString &stage = contact.stageName;
        const QString &owner = contact.ownerName;
        // Before translation, a contact in stage "Trial" without an owner reads "Trial ·
        // Unassigned".
        details_->setText(QuorText::literal((stage.isEmpty() ? QString() : i18n::t(stage)) + QStringLiteral(" · ")
                                            + (owner.isEmpty() ? i18n::t("Unassigned") : owner)));
        QString when = due;
        // A due date that can't be parsed must not keep the card from drawing, so the service's
        // own text is shown instead.
        try {
            if (!due.isEmpty())
                when = i18n::localizedDate(due);
        } catch (...) {
            when = due;
        }
        action_->setText(QuorText::literal(contact.nextAction + QStringLiteral(" · ") + when));
    }

    // The local name hides the method edit(), which is why the lambda has to write this->edit().
    // While busy_ is set the buttons get an empty action, so a press starts nothing.
    const QuorAction edit = busy_
        ? QuorAction()
        : QuorAction([this] { quiet_task::spawn(this, this->edit(), QStringLiteral("Conversation contact editor")); });
    quorvia_ui::setShown(open_, linked);
    open_->setOnPressed(edit);
    quorvia_ui::setShown(add_, enabled && !linked);
    add_->setOnPressed(edit);
    quorvia_ui::setShown(link_, enabled && !linked);
    link_->setOnPressed(busy_ ? QuorAction() : QuorAction([this] {
        quiet_task::spawn(this, link(), QStringLiteral("Conversation contact link"));
    }));
}

// ---- The link picker ---------------------------------------------------------------------

ContactLinkPicker::ContactLinkPicker(ApiCall api, QString projectId, QWidget *parent)
    : QuorDialog("Link existing contact", parent)
    , api_(api.boundTo(this))
    , projectId_(std::move(projectId))
{
    setObjectName(QStringLiteral("contactLinkPicker"));
    setMaxWidth(ContactMetrics::kDialogMaxWidth);
    setClosable();

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ContactMetrics::kBlockGap);
    search_ = new QuorField("Search contacts", body);
    search_->setObjectName(QStringLiteral("contactLinkSearch"));
    // The lambda reads searchTimer_ when the text changes, not here, so the timer may be created
    // further down. Starting a running timer restarts it, which turns a burst of keystrokes into
    // one search.
    search_->setOnChanged([this](const QString &) { searchTimer_->start(); });
    column->addWidget(search_);
    progress_ = new QProgressBar(body);
    progress_->setObjectName(QStringLiteral("contactLinkProgress"));
    // Equal limits make Qt draw a moving busy bar, as the length of a search isn't known.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(ContactMetrics::kProgressHeight);
    column->addWidget(progress_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("contactLinkError"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    empty_ = new QuorLabel("No contacts match these filters.", QuorMetrics::kControlTextSize, QFont::Normal,
                           QuorColorRole::muted, body);
    empty_->setObjectName(QStringLiteral("contactLinkEmpty"));
    column->addWidget(empty_);
    model_ = new ContactRecordsModel<Contact>(&pickerLines, this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("contactLinkList"));
    list_->setAccessibleName(i18n::t("Contacts"));
    list_->setModel(model_);
    // A QListView owns neither its model nor its delegate. They are freed through their parents,
    // the dialog and the list.
    list_->setItemDelegate(new ContactRowDelegate(QuorIcons::person, false, list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A mouse click and activation, such as Enter on the current row, both lead to the same
    // choice.
    connect(list_, &QListView::activated, this, &ContactLinkPicker::choose);
    connect(list_, &QListView::clicked, this, &ContactLinkPicker::choose);
    column->addWidget(list_);
    setBody(body);

    auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [this] { reject(); });
    cancel->setObjectName(QStringLiteral("contactLinkCancel"));
    setActions({cancel});

    searchTimer_ = new QTimer(this);
    searchTimer_->setSingleShot(true);
    searchTimer_->setInterval(contacts::kSearchDelayMs);
    connect(searchTimer_, &QTimer::timeout, this,
            [this] { quiet_task::spawn(this, load(), QStringLiteral("Contact link search")); });

    render();
    quiet_task::spawn(this, load(), QStringLiteral("Contact link search"));
}

ContactLinkPicker::~ContactLinkPicker()
{
    // QPointers to the dialog are cleared in a base class destructor, which runs after this body.
    // Raising the number makes pending searches out of date already before that.
    ++requests_;
}

// Completes when the dialog is finished. Without a window to show it over, it returns nothing,
// just like a cancelled dialog.
QCoro::Task<std::optional<Contact>> ContactLinkPicker::pick(QPointer<QWidget> over, ApiCall api, QString projectId)
{
    QWidget *window = over ? over->window() : QApplication::activeWindow();
    if (!window)
        co_return std::nullopt;
    auto *dialog = new ContactLinkPicker(std::move(api), std::move(projectId), window);
    std::function<std::optional<QString>()> choice = [dialog]() -> std::optional<QString> {
        // Both conditions matter: "Cancel" leaves a result other than Accepted, and an accepted
        // dialog still needs a chosen row to read from.
        if (dialog->result() != QDialog::Accepted || !dialog->chosen())
            return std::nullopt;
        // The outcome carries text: the contact travels as the service's object.
        return QString::fromUtf8(QJsonDocument(dialog->chosen()->raw).toJson(QJsonDocument::Compact));
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    if (!chosen)
        co_return std::nullopt;
    // The contact is rebuilt from the text alone, so the dialog isn't touched after the wait.
    co_return Contact::fromJson(QJsonDocument::fromJson(chosen->toUtf8()).object());
}

// Searches with the current text and replaces the rows. Unlike the card's load(), a new call is
// not refused but overtakes the running one. If search 1 answers after search 2 has started, it
// finds requests_ at 2 and leaves rows, error and progress to search 2.
QCoro::Task<> ContactLinkPicker::load()
{
    const quint64 request = ++requests_;
    QPointer<ContactLinkPicker> self(this);
    loading_ = true;
    render();
    const QString path = contacts::pickerPath(projectId_, search_->text());
    const ApiCall api = api_;
    try {
        const QJsonValue reply = co_await api(path, QStringLiteral("GET"), std::nullopt);
        if (!self || request != requests_)
            co_return;
        model_->setRows(ContactList::fromJson(reply).items);
        error_.clear();
    } catch (const std::exception &error) {
        // An outdated failure is dropped too, otherwise it would put an error over the newer
        // search.
        if (!self || request != requests_)
            co_return;
        error_ = contacts::crmError(error);
    }
    loading_ = false;
    render();
}

void ContactLinkPicker::choose(const QModelIndex &index)
{
    // While a search runs, the list still shows the rows of the previous one, so choosing is
    // refused until the new rows are there.
    if (loading_ || !index.isValid())
        return;
    // Stored before accept(), because the outcome function in pick() reads chosen() once the
    // dialog has been accepted.
    chosen_ = ContactRecordsModel<Contact>::recordOf(index);
    accept();
}

void ContactLinkPicker::render()
{
    quorvia_ui::setShown(progress_, loading_);
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    const bool rows = model_->rowCount() > 0;
    // Waits for the search to end, so the dialog doesn't claim there are no matches while the
    // first answer is still on its way.
    quorvia_ui::setShown(empty_, !loading_ && !rows);
    quorvia_ui::setShown(list_, rows);
    model_->setEnabledRows(!loading_);
}
