/*
 * A page for adding, editing and deleting one contact, with its next action and linked
 * conversations. The members hold the state, and render() derives visibility, select options and
 * button actions from it, so a change of state shows once render() has run. load() fetches
 * projects, contact and team members, stores them together and lets fill() write the inputs;
 * save() reads the inputs back, sends them and loads again. remove(), unlink() and changeProject()
 * mark the page busy around their requests, and failures end up in error_ for render() to show.
 */
#include "reply_tools/ui/contact_editor.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/design/snack_bar.h"
#include "foundation/net/api_transport.h"
#include "foundation/net/page_request.h"
#include "reply_tools/state/contact_details.h"
#include "reply_tools/state/contacts_api.h"
#include "reply_tools/ui/contact_metrics.h"
#include "reply_tools/ui/contact_rows.h"

#include <QDate>
#include <QHBoxLayout>
#include <QListView>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The second line is present even without a reason, as an empty text, so i18n::t() is not called
// with an empty key.
QList<ContactRowLine> conversationLines(const ContactConversation &row)
{
    const QString &reason = row.reason;
    return {
        {{{row.channel + QStringLiteral(" · ") + row.name, QuorColorRole::foreground}},
         ContactMetrics::kRowTitleSize,
         QFont::DemiBold},
        {{{reason.isEmpty() ? QString() : i18n::t(reason), QuorColorRole::muted}},
         ContactMetrics::kRowLineSize,
         QFont::Normal},
    };
}

// A select with its caption above it.
QWidget *captioned(const QuorText &caption, QuorSelect *select, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ContactMetrics::kCaptionGap);
    column->addWidget(new QuorLabel(caption, QuorMetrics::kSmallTextSize, QFont::Medium, QuorColorRole::muted, holder));
    column->addWidget(select, 0, Qt::AlignLeft);
    // The caption is a separate label, so the select needs the same text again as its own
    // accessible name.
    select->setAccessibleLabel(caption);
    return holder;
}

// The object name doubles as the lookup key of ContactEditor::field(), so renaming one breaks that
// lookup.
QuorField *makeField(const QuorText &label, const QString &name, int maxLength, QWidget *parent)
{
    auto *field = new QuorField(label, parent);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    return field;
}

} // namespace

// Builds the whole widget tree once; later changes show, hide or refill these widgets and do not
// create them anew. The request id is drawn here and not in save(), so repeated saves from one
// page carry the same id. Without a contactId the page starts as a form for a new contact, which a
// given conversation can prefill and link.
ContactEditor::ContactEditor(ApiCall api, std::optional<QString> contactId,
                             std::function<void(const QString &)> openConversation, std::optional<QString> projectId,
                             std::optional<ContactConversation> conversation, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , openConversation_(std::move(openConversation))
    , callerProject_(std::move(projectId))
    , conversation_(std::move(conversation))
    , requestId_(contacts::newRequestId())
    , contactId_(std::move(contactId))
{
    setObjectName(QStringLiteral("contactEditor"));
    setAutoFillBackground(true);
    quorvia_style::setRole(this, QStringLiteral("page"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Top bar.
    auto *bar = new QWidget(this);
    quorvia_style::setRole(bar, QStringLiteral("appBar"));
    bar->setFixedHeight(QuorMetrics::kAppBarHeight);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(QuorMetrics::kPageMargins.left(), 0, QuorMetrics::kPageMargins.right(), 0);
    barRow->setSpacing(ContactMetrics::kControlGap);
    back_ = new QuorButton(QuorButtonKind::quiet, bar);
    back_->setObjectName(QStringLiteral("contactEditorBack"));
    back_->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
    back_->setPadding(QuorMetrics::kIconButtonPadding);
    back_->setTooltip("Back");
    back_->setOnPressed([this] { closePage(); });
    barRow->addWidget(back_);
    title_ = new QuorLabel(QuorText(), QuorMetrics::kSheetTitleSize, QFont::DemiBold, QuorColorRole::foreground, bar);
    title_->setObjectName(QStringLiteral("contactEditorTitle"));
    barRow->addWidget(title_, 1);
    refresh_ = new QuorButton(QuorButtonKind::quiet, bar);
    refresh_->setObjectName(QStringLiteral("contactEditorRefresh"));
    refresh_->setLeadingIcon(QuorIcons::refresh);
    refresh_->setPadding(QuorMetrics::kIconButtonPadding);
    refresh_->setTooltip("Refresh");
    barRow->addWidget(refresh_);
    column->addWidget(bar);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("contactEditorProgress"));
    // An equal minimum and maximum turns the bar into a busy indicator without a percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(ContactMetrics::kProgressHeight);
    column->addWidget(progress_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::danger, this);
    errorLabel_->setObjectName(QStringLiteral("contactEditorError"));
    errorLabel_->setMaxLines(0);
    errorLabel_->setContentsMargins(QuorMetrics::kPageMargins.left(), ContactMetrics::kCaptionGap,
                                    QuorMetrics::kPageMargins.right(), ContactMetrics::kCaptionGap);
    column->addWidget(errorLabel_);

    // The form.
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("contactEditorScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Created without a parent because scroll_->setWidget() below takes ownership of it.
    form_ = new QWidget;
    auto *formColumn = new QVBoxLayout(form_);
    formColumn->setContentsMargins(QuorMetrics::kPageMargins);
    formColumn->setSpacing(0);

    auto *contact = new QuorSection("Contact", form_);
    contact->contentLayout()->setSpacing(ContactMetrics::kBlockGap);
    projectSelect_ = new QuorSelect(form_);
    projectSelect_->setObjectName(QStringLiteral("contactEditorProject"));
    // A new project needs its team members from the service, so this starts a coroutine, where the
    // stage and owner handlers just store the value and render.
    projectSelect_->setOnChanged([this](const QVariant &value) {
        quiet_task::spawn(this, changeProject(value.toString()), QStringLiteral("Contact project"));
    });
    projectRow_ = captioned("Project", projectSelect_, contact);
    contact->addWidget(projectRow_);
    name_ = makeField("Name", QStringLiteral("contactName"), contacts::kMaxName, contact);
    contact->addWidget(name_);
    company_ = makeField("Company", QStringLiteral("contactCompany"), contacts::kMaxCompany, contact);
    contact->addWidget(company_);
    // The select starts under form_ and moves to the holder widget when captioned() puts it into
    // that layout.
    stageSelect_ = new QuorSelect(form_);
    stageSelect_->setObjectName(QStringLiteral("contactEditorStage"));
    stageSelect_->setOnChanged([this](const QVariant &value) {
        stage_ = value.toInt();
        render();
    });
    contact->addWidget(captioned("Relationship stage", stageSelect_, contact));
    ownerSelect_ = new QuorSelect(form_);
    ownerSelect_->setObjectName(QStringLiteral("contactEditorOwner"));
    ownerSelect_->setOnChanged([this](const QVariant &value) {
        ownerId_ = value.toString();
        render();
    });
    contact->addWidget(captioned("Responsible person", ownerSelect_, contact));
    tags_ = makeField("Tags separated by commas", QStringLiteral("contactTags"), 0, contact);
    contact->addWidget(tags_);
    note_ = makeField("Private relationship note", QStringLiteral("contactNote"), contacts::kMaxNote, contact);
    note_->setLines(ContactMetrics::kNoteMinLines, ContactMetrics::kNoteMaxLines);
    contact->addWidget(note_);
    formColumn->addWidget(contact);

    auto *action = new QuorSection("Next action", form_);
    action->contentLayout()->setSpacing(ContactMetrics::kBlockGap);
    nextAction_ = makeField("What needs to be done?", QStringLiteral("contactNextAction"), contacts::kMaxNextAction,
                            action);
    action->addWidget(nextAction_);
    due_ = makeField("Date and time (device time)", QStringLiteral("contactDue"), 0, action);
    due_->setDescription("YYYY-MM-DD HH:mm. The reminder survives closing the conversation.");
    action->addWidget(due_);
    auto *quick = new QWidget(action);
    auto *quickFlow = new QuorFlowLayout(quick, ContactMetrics::kControlGap, Qt::AlignLeft);
    tomorrow_ = new QuorButton(
        "Tomorrow", QuorButtonKind::secondary, [this] { later(1); }, quick);
    tomorrow_->setObjectName(QStringLiteral("contactTomorrow"));
    quickFlow->addWidget(tomorrow_);
    week_ = new QuorButton(
        "In a week", QuorButtonKind::secondary, [this] { later(7); }, quick);
    week_->setObjectName(QStringLiteral("contactInAWeek"));
    quickFlow->addWidget(week_);
    // This saves the whole form with complete set, so other edits on the page go along with
    // marking the action done.
    done_ = new QuorButton(
        "Mark action done", QuorButtonKind::secondary,
        [this] { quiet_task::spawn(this, save(true), QStringLiteral("Contact action done")); }, quick);
    done_->setObjectName(QStringLiteral("contactDone"));
    quickFlow->addWidget(done_);
    action->addWidget(quick);
    formColumn->addWidget(action);

    auto *conversations = new QuorSection("Conversations", form_);
    conversationsSection_ = conversations;
    conversations->contentLayout()->setSpacing(ContactMetrics::kBlockGap);
    noConversations_ = new QuorLabel("To link a conversation, open its customer information and choose this contact.",
                                     QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, conversations);
    noConversations_->setObjectName(QStringLiteral("contactNoConversations"));
    noConversations_->setMaxLines(0);
    conversations->addWidget(noConversations_);
    conversationModel_ = new ContactRecordsModel<ContactConversation>(&conversationLines, this);
    conversationList_ = new QListView(conversations);
    conversationList_->setObjectName(QStringLiteral("contactConversations"));
    conversationList_->setAccessibleName(i18n::t("Conversations"));
    conversationList_->setModel(conversationModel_);
    // The view does not take ownership of a delegate, hence the list as its parent.
    conversationList_->setItemDelegate(new ContactRowDelegate(QuorIcons::chat, false, conversationList_));
    conversationList_->setFrameShape(QFrame::NoFrame);
    conversationList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // This has to follow setModel(), which gives the view a new selection model; a connection made
    // earlier would watch the old one. Rendering on a row change rebinds the row buttons below to
    // the new row.
    connect(conversationList_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { render(); });
    conversations->addWidget(conversationList_);
    auto *rowActions = new QWidget(conversations);
    auto *rowFlow = new QuorFlowLayout(rowActions, ContactMetrics::kControlGap, Qt::AlignLeft);
    // The row buttons and the bottom bar are created without an action, since theirs depends on
    // the busy state, the contact or the current row; render() sets it.
    write_ = new QuorButton("Write", QuorButtonKind::primary, {}, rowActions);
    write_->setObjectName(QStringLiteral("contactWrite"));
    rowFlow->addWidget(write_);
    history_ = new QuorButton("History", QuorButtonKind::secondary, {}, rowActions);
    history_->setObjectName(QStringLiteral("contactHistory"));
    rowFlow->addWidget(history_);
    unlink_ = new QuorButton("Unlink", QuorButtonKind::quiet, {}, rowActions);
    unlink_->setObjectName(QStringLiteral("contactUnlink"));
    rowFlow->addWidget(unlink_);
    conversations->addWidget(rowActions);
    formColumn->addWidget(conversations);
    formColumn->addStretch(1);
    scroll_->setWidget(form_);
    column->addWidget(scroll_, 1);

    // Bottom bar.
    auto *bottom = new QWidget(this);
    quorvia_style::setRole(bottom, QStringLiteral("appBar"));
    auto *bottomFlow = new QuorFlowLayout(bottom, ContactMetrics::kControlGap, Qt::AlignRight);
    bottom->setContentsMargins(QuorMetrics::kPageMargins);
    delete_ = new QuorButton("Delete contact", QuorButtonKind::danger, {}, bottom);
    delete_->setObjectName(QStringLiteral("contactDelete"));
    bottomFlow->addWidget(delete_);
    saveButton_ = new QuorButton("Save", QuorButtonKind::primary, {}, bottom);
    saveButton_->setObjectName(QStringLiteral("contactSave"));
    bottomFlow->addWidget(saveButton_);
    column->addWidget(bottom);

    snack_ = new QuorSnackBar(this, QStringLiteral("contactEditorSnack"));

    // Rendered once before loading, so that the page does not depend on the first reply to reach a
    // consistent state.
    render();
    quiet_task::spawn(this, load(), QStringLiteral("Contact editor load"));
}

QuorField *ContactEditor::field(const QString &name) const
{
    return findChild<QuorField *>(name);
}

// Loads everything the page shows. The requests run one after another because the project, and
// with it the member list to ask for, may be known only from the contact. Results stay in locals
// until the last reply is parsed, so a failure half way leaves the earlier data and inputs in
// place and just sets error_.
QCoro::Task<> ContactEditor::load()
{
    // The page can be destroyed while a request is pending. Each resumption below checks this
    // pointer before touching a member.
    QPointer<ContactEditor> self(this);
    loading_ = true;
    error_.clear();
    render();
    // Local copies keep the requests independent of the members across the suspensions.
    const ApiCall api = api_;
    const std::optional<QString> id = contactId_;
    try {
        const QJsonValue projectsReply = co_await api(QStringLiteral("/crm/projects"), QStringLiteral("GET"),
                                                      std::nullopt);
        if (!self)
            co_return;
        const QList<ContactProject> projects = ContactProject::listFromJson(projectsReply);
        std::optional<Contact> contact;
        QList<ContactConversation> conversations;
        if (id) {
            const QString path = QStringLiteral("/crm/contacts/") + api_transport::pathSegment(*id);
            const QJsonValue reply = co_await api(path, QStringLiteral("GET"), std::nullopt);
            if (!self)
                co_return;
            const ContactDetails details = ContactDetails::fromJson(reply);
            contact = details.contact;
            conversations = details.conversations;
        }
        // The contact's own project comes first, then the caller's, then the first in the list.
        // For a new contact with no caller project and the projects p1 and p2, this gives p1; with
        // no projects at all it stays empty and no members are requested.
        QString project = contact ? contact->projectId : QString();
        if (project.isEmpty())
            project = callerProject_.value_or(projects.isEmpty() ? QString() : projects.first().id);
        QList<ContactMember> members;
        if (!project.isEmpty()) {
            const QString path = QStringLiteral("/projects/") + api_transport::pathSegment(project)
                + QStringLiteral("/crm/members");
            const QJsonValue reply = co_await api(path, QStringLiteral("GET"), std::nullopt);
            if (!self)
                co_return;
            members = ContactMember::listFromJson(reply);
        }
        // From here to fill() there is no suspension, so no other handler sees a mix of old and
        // new data.
        projects_ = projects;
        members_ = members;
        contact_ = contact;
        conversations_ = conversations;
        projectId_ = project;
        fill();
    } catch (const std::exception &error) {
        // A failure may also arrive after the page is gone, so the check is needed here as well.
        if (!self)
            co_return;
        error_ = contacts::crmError(error);
    }
    // Reached after success and failure alike; otherwise the form would stay hidden after an
    // error.
    loading_ = false;
    render();
}

// Writes the loaded state into the inputs, replacing what was typed there. load() calls it after
// storing the members, and it leaves rendering to its caller.
void ContactEditor::fill()
{
    // For a new contact an empty record stands in, which clears the inputs.
    const Contact contact = contact_.value_or(Contact());
    QString name = contact.name;
    // The conversation's name is just a suggestion: a name the contact already has wins.
    if (name.isEmpty() && conversation_)
        name = conversation_->name;
    name_->setText(name);
    company_->setText(contact.company);
    note_->setText(contact.note);
    nextAction_->setText(contact.nextAction);
    tags_->setText(contact.tags.join(QLatin1String(", ")));
    ownerId_ = contact.ownerId;
    stage_ = contact.stage;
    due_->setText(contacts::localDueText(contact.dueAt));
    // The rows must be in the model before the first one can be made current. That selection gives
    // Write, History and Unlink a target, and its change signal runs render().
    conversationModel_->setRows(conversations_);
    if (!conversations_.isEmpty())
        conversationList_->setCurrentIndex(conversationModel_->index(0));
}

// Checks and sends the form, then reloads. With complete set, the next action is also reported as
// done. Input problems end the call before saving_ is set, so the form stays editable and no
// request goes out.
QCoro::Task<> ContactEditor::save(bool complete)
{
    contacts::ContactForm form;
    form.projectId = projectId_;
    form.name = name_->text();
    form.company = company_->text();
    form.tags = tags_->text();
    form.note = note_->text();
    form.stage = stage_;
    form.ownerId = ownerId_;
    form.nextAction = nextAction_->text();
    form.due = due_->text();
    // A contact that has not been loaded yet goes out with version 0.
    form.version = contact_ ? contact_->version.toDouble(0) : 0;
    form.requestId = requestId_;
    if (conversation_)
        form.conversationId = conversation_->id;

    // The check gets complete too, because what the form must contain can depend on it.
    switch (contacts::check(form, complete)) {
    case contacts::FormProblem::dueFormat:
        error_ = i18n::t("Enter date and time as YYYY-MM-DD HH:mm");
        render();
        co_return;
    case contacts::FormProblem::missing:
        error_ = i18n::t("Enter a name and assign a responsible person and date for the next action");
        render();
        co_return;
    case contacts::FormProblem::none:
        break;
    }

    saving_ = true;
    error_.clear();
    render();
    // Decided once, before the request, because contactId_ may change after it; path, method and
    // body have to agree on the same case.
    const bool creating = !contactId_;
    const QJsonValue body = contacts::contactBody(form, complete, creating);
    const QString path = creating ? QStringLiteral("/crm/contacts")
                                  : QStringLiteral("/crm/contacts/") + api_transport::pathSegment(*contactId_);
    const QString method = creating ? QStringLiteral("POST") : QStringLiteral("PUT");
    const std::optional<QString> id = co_await page_request::run(this, &ContactEditor::showFailure,
                                                                 api_(path, method, body), &contacts::savedContactId);
    // Without a value the save failed: the inputs keep what was typed, and a further attempt is
    // possible.
    if (id) {
        // Storing the id turns a new contact into an existing one, so the next save is a PUT to
        // its own path and not a second POST. An empty id in the reply leaves the known one alone.
        if (!id->isEmpty())
            contactId_ = *id;
        // The reload brings in the version the next save has to send. saving_ stays set across it,
        // and "Saved" appears even if the reload fails, since load() keeps that error in error_
        // and the save itself went through.
        co_await page_request::run(this, &ContactEditor::showFailure, load());
        snack_->showMessage(QStringLiteral("Saved"));
    }
    saving_ = false;
    render();
}

// Shows a modal question and resumes with true only if the action button was pressed. Cancelling
// gives false, and so does a widget that no longer exists, as there is then no window to show the
// dialog over.
QCoro::Task<bool> ContactEditor::confirm(QPointer<QWidget> over, QuorText title, QuorText body, QuorText action,
                                         QuorButtonKind kind)
{
    QWidget *window = over ? over->window() : nullptr;
    if (!window)
        co_return false;
    auto *dialog = new QuorDialog(title, window);
    dialog->setObjectName(QStringLiteral("contactConfirm"));
    dialog->setMaxWidth(ContactMetrics::kDialogMaxWidth);
    dialog->setClosable();
    auto *label = new QuorLabel(body, QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::foreground);
    label->setMaxLines(0);
    dialog->setBody(label);
    auto *cancel = new QuorButton("Cancel", QuorButtonKind::secondary, [dialog] { dialog->reject(); });
    cancel->setObjectName(QStringLiteral("contactConfirmCancel"));
    auto *accept = new QuorButton(action, kind, [dialog] { dialog->accept(); });
    accept->setObjectName(QStringLiteral("contactConfirmAction"));
    dialog->setActions({cancel, accept});
    // The text "yes" has no meaning of its own. What counts is whether there is a value, which
    // has_value() below turns into the answer.
    std::function<std::optional<QString>()> choice = [dialog]() -> std::optional<QString> {
        if (dialog->result() == QDialog::Accepted)
            return QStringLiteral("yes");
        return std::nullopt;
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return chosen.has_value();
}

// Asks first, then deletes the contact. Success closes the page, while a failure keeps it open
// with the error shown.
QCoro::Task<> ContactEditor::remove()
{
    QPointer<ContactEditor> self(this);
    const bool yes = co_await confirm(this, "Delete contact?",
                                      "The contact and its reminder will be removed. Conversation history will remain.",
                                      "Delete", QuorButtonKind::danger);
    // The page may have gone while the question was open, so self is tested before contactId_ is
    // read.
    if (!self || !yes || !contactId_)
        co_return;
    saving_ = true;
    render();
    QJsonObject body;
    // The version comes from the contact as last loaded, not from the inputs, so unsaved edits
    // play no part in the deletion.
    body.insert(QStringLiteral("version"), contacts::versionOf(contact_));
    const QString path = QStringLiteral("/crm/contacts/") + api_transport::pathSegment(*contactId_);
    const QJsonValue payload(body);
    const auto removed = co_await page_request::run(this, &ContactEditor::showFailure,
                                                    api_(path, QStringLiteral("DELETE"), payload));
    // Cleared before the result is looked at, so both outcomes leave the busy state.
    saving_ = false;
    if (removed) {
        closePage();
        co_return;
    }
    render();
}

// Detaches one conversation after asking. The record is taken by value because the question and
// the request suspend this coroutine, and the selected row may be another one by the time it
// resumes.
QCoro::Task<> ContactEditor::unlink(ContactConversation conversation)
{
    QPointer<ContactEditor> self(this);
    const bool yes = co_await confirm(this, "Unlink conversation?", "The conversation history will remain.", "Unlink",
                                      QuorButtonKind::primary);
    if (!self || !yes || !contactId_)
        co_return;
    saving_ = true;
    render();
    QJsonObject body;
    body.insert(QStringLiteral("conversation_id"), conversation.id);
    body.insert(QStringLiteral("version"), contacts::versionOf(contact_));
    const QString path = QStringLiteral("/crm/contacts/") + api_transport::pathSegment(*contactId_)
        + QStringLiteral("/unlink");
    const QJsonValue payload(body);
    const auto unlinked = co_await page_request::run(this, &ContactEditor::showFailure,
                                                     api_(path, QStringLiteral("POST"), payload));
    // A reload follows only on success, to drop the row and pick up the contact's current version.
    // It also refills the inputs through fill(). After a failure the list and the inputs stay as
    // they were.
    if (unlinked)
        co_await page_request::run(this, &ContactEditor::showFailure, load());
    saving_ = false;
    render();
}

// Fetches the members of the newly picked project and switches to it only when they have arrived.
// If the request fails, projectId_ is unchanged, and the closing render() sets the select back to
// the old project. Name, note and the other typed texts are kept, as fill() is not called.
QCoro::Task<> ContactEditor::changeProject(QString projectId)
{
    loading_ = true;
    error_.clear();
    render();
    const QString path = QStringLiteral("/projects/") + api_transport::pathSegment(projectId)
        + QStringLiteral("/crm/members");
    std::optional<QList<ContactMember>> members = co_await page_request::run(
        this, &ContactEditor::showFailure, api_(path, QStringLiteral("GET"), std::nullopt),
        &ContactMember::listFromJson);
    if (members) {
        members_ = std::move(*members);
        projectId_ = projectId;
        // The stage is an index into the old project's stage list and the owner an id from its
        // team. Neither carries over, so both start again at the first stage and unassigned.
        stage_ = 0;
        ownerId_.clear();
    }
    loading_ = false;
    render();
}

// Only stores the text. The coroutines that pass this to page_request::run() render afterwards,
// which makes it visible.
void ContactEditor::showFailure(const std::exception &failure)
{
    error_ = contacts::crmError(failure);
}

// Counts from today by the device's clock: on 30 January, 1 means 31 January and 7 means 6
// February. Only the input changes; saving is a separate step.
void ContactEditor::later(int days)
{
    due_->setText(contacts::laterText(QDate::currentDate(), days));
}

void ContactEditor::closePage()
{
    // Inside a page stack the stack has to remove the page; a page shown without one closes as an
    // ordinary widget.
    if (PageStack *pages = PageStack::of(this)) {
        pages->close(this);
        return;
    }
    close();
}

void ContactEditor::openConversationRow(const QString &conversationId)
{
    // Copied first, because after closePage() the editor's own member should no longer be relied
    // on. The page closes before the conversation opens.
    const auto open = openConversation_;
    closePage();
    if (open)
        open(conversationId);
}

void ContactEditor::retranslate()
{
    conversationList_->setAccessibleName(i18n::t("Conversations"));
    // conversationLines() translates the reason of a row, so the rows have to be refreshed along
    // with the labels.
    conversationModel_->refresh();
    render();
}

// Fills the owner select so that the current owner can be shown even if no longer in the team.
// With owner 7 and members 3 and 5 the options are unassigned, 7 as unavailable, 3 and 5. Without
// the extra entry the select would have no option matching ownerId_, the value save() sends.
void ContactEditor::renderOwners()
{
    QuorSelect::Options owners{{QString(), "Unassigned"}};
    // An empty owner counts as known, since "Unassigned" already stands for it.
    bool known = ownerId_.isEmpty();
    for (const ContactMember &member : std::as_const(members_))
        known = known || member.id == ownerId_;
    if (!known)
        owners.append({ownerId_, "Unavailable team member"});
    for (const ContactMember &member : std::as_const(members_))
        owners.append({member.id, QuorText::literal(member.name)});
    ownerSelect_->setOptions(owners);
    ownerSelect_->setValue(ownerId_);
}

// Brings the widgets in line with the members. It sends no requests and can run as often as
// needed, so code that changes loading_, saving_, error_ or the loaded data calls it afterwards.
// Actions that are not possible at the moment are replaced by an empty QuorAction. The text inputs
// are left alone here, so rendering does not disturb typing.
void ContactEditor::render()
{
    const bool busy = isBusy();
    const bool existing = contactId_.has_value();
    title_->setText(existing ? "Contact" : "Add contact");
    refresh_->setOnPressed(busy ? QuorAction() : QuorAction([this] {
        quiet_task::spawn(this, load(), QStringLiteral("Contact editor reload"));
    }));
    quorvia_ui::setShown(progress_, busy);
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    // Loading hides the form, whereas saving leaves it visible and merely disabled.
    quorvia_ui::setShown(scroll_, !loading_);
    form_->setEnabled(!busy);

    // The project can be picked only for a new contact that was not started from a conversation.
    quorvia_ui::setShown(projectRow_, !existing && !conversation_);
    QuorSelect::Options projects;
    for (const ContactProject &project : std::as_const(projects_))
        projects.append({project.id, QuorText::literal(project.name)});
    // Options go in before the value, so that the value can be matched against the new list; the
    // stage and owner selects keep the same order.
    projectSelect_->setOptions(projects);
    projectSelect_->setValue(projectId_);

    // This points into projects_ itself, which holds because nothing changes that list before the
    // function ends. It stays null when projectId_ matches no project, and the stages are then
    // empty.
    const ContactProject *project = nullptr;
    for (const ContactProject &candidate : std::as_const(projects_)) {
        if (candidate.id == projectId_)
            project = &candidate;
    }
    const QStringList stages = project ? project->stages : QStringList();
    QuorSelect::Options stageOptions;
    // The option's value is the stage's position, which is what stage_ stores: with the stages New
    // and Active, choosing Active sets stage_ to 1.
    for (qsizetype i = 0; i < stages.size(); ++i)
        stageOptions.append({int(i), QuorText(stages.at(i))});
    stageSelect_->setOptions(stageOptions);
    // Without stages there is no option 0 to select, so the select gets no value, while stage_
    // itself is kept.
    stageSelect_->setValue(stages.isEmpty() ? QVariant() : QVariant(stage_));
    renderOwners();

    // There is something to mark done only if the loaded contact has a due date; a date merely
    // typed in does not count until it is saved.
    quorvia_ui::setShown(done_, existing && contact_ && !contact_->dueAt.isEmpty());

    quorvia_ui::setShown(conversationsSection_, existing);
    const bool haveConversations = !conversations_.isEmpty();
    quorvia_ui::setShown(noConversations_, !haveConversations);
    quorvia_ui::setShown(conversationList_, haveConversations);
    // The list grows with its rows up to a limit and scrolls beyond it, taking the first row's
    // height for the rest. With rows of 50 pixels and a limit of 3, two conversations give 100
    // pixels and ten give 150. An empty list gets 0, as there is no first row to measure.
    conversationList_->setFixedHeight(
        haveConversations ? conversationList_->sizeHintForRow(0)
                * int(std::min<qsizetype>(conversations_.size(), ContactMetrics::kConversationRowsShown))
                          : 0);
    const QModelIndex current = conversationList_->currentIndex();
    // Without a current row an empty record is used; its empty id makes rowChosen false, which
    // withdraws the three row actions.
    const ContactConversation row = current.isValid() ? ContactRecordsModel<ContactConversation>::recordOf(current)
                                                      : ContactConversation();
    const QString rowId = row.id;
    const bool rowChosen = !busy && !rowId.isEmpty();
    // The id is captured by value, so a press acts on the row this render saw. Write also needs
    // canWrite, while History does not; both open the conversation the same way.
    write_->setOnPressed(rowChosen && row.canWrite ? QuorAction([this, rowId] { openConversationRow(rowId); })
                                                   : QuorAction());
    history_->setOnPressed(rowChosen ? QuorAction([this, rowId] { openConversationRow(rowId); }) : QuorAction());
    unlink_->setOnPressed(
        rowChosen ? QuorAction([this, row] { quiet_task::spawn(this, unlink(row), QStringLiteral("Contact unlink")); })
                  : QuorAction());

    // Saving needs a project, so Save stays without an action while projectId_ is empty, for
    // example when the first load failed.
    saveButton_->setOnPressed(!busy && !projectId_.isEmpty() ? QuorAction(
                                  [this] { quiet_task::spawn(this, save(false), QStringLiteral("Contact save")); })
                                                             : QuorAction());
    // A contact that has not been created yet has nothing to delete, so the button is hidden and
    // not just inactive.
    quorvia_ui::setShown(delete_, existing);
    delete_->setOnPressed(
        existing && !busy ? QuorAction([this] { quiet_task::spawn(this, remove(), QStringLiteral("Contact delete")); })
                          : QuorAction());
}
