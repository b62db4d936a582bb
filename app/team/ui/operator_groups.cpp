/*
 * Lists the operator groups and lets the user add one or edit its name and members in a dialog.
 * The page fetches the groups and the team roster together, passes the roster to the editor for
 * its tick list, and loads both again once the editor has closed. In both classes the handlers
 * change plain state fields and render() turns them into what is shown and enabled. Requests are
 * coroutines that may outlive their widget, so they hold a QPointer to it and test that after a
 * wait before touching members.
 */
#include "team/ui/operator_groups.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/page_stack.h"
#include "foundation/net/api_transport.h"
#include "team/base/team_log.h"
#include "team/ui/project_access_editor.h"
#include "team/ui/team_page.h"

#include <QHBoxLayout>
#include <QListView>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

// Formats one record for the list model: the name in bold, then a smaller muted count, so a group
// with three members reads "Members: 3". The count is taken from the record at the time of the
// call.
QList<TeamRowLine> groupLines(const OperatorGroup &group)
{
    return {{group.name, QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink},
            {i18n::t("Members: {count}", {{QStringLiteral("count"), int(group.members.size())}}),
             QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted}};
}

} // namespace

// ---- Editor ---------------------------------------------------------------------

GroupEditorDialog::GroupEditorDialog(ApiCall api, std::optional<OperatorGroup> group, QList<TeamMember> team,
                                     QWidget *parent)
    : QuorDialog("Operator group", parent)
    , api_(api.boundTo(this))
{
    setObjectName(QStringLiteral("group-editor"));
    setSubtitle("Groups route conversations. Project access is checked separately.");
    setMaxWidth(TeamAdminMetrics::kInviteDialogWidth);
    // The presence of groupId_ is what later tells save() to update instead of create. Without a
    // group it stays unset and the member set starts empty.
    if (group) {
        groupId_ = group->id;
        members_ = GroupMemberSet(group->members);
    }
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamAdminMetrics::kBlockGap);
    name_ = new QuorField("Group name", body);
    name_->setObjectName(QStringLiteral("group-name"));
    name_->setMaxLength(operator_groups::kMaxNameLength);
    name_->setAutofocus(true);
    if (group)
        name_->setText(group->name);
    column->addWidget(name_);
    auto *heading = new QuorLabel("Team members", QuorMetrics::kControlTextSize, QFont::DemiBold, QuorColorRole::ink,
                                  body);
    column->addWidget(heading);
    model_ = new TeamCheckModel(this);
    QList<TeamCheckModel::Row> rows;
    for (const TeamMember &member : team)
        rows.append({member.id, member.name + QStringLiteral(" · ") + member.email});
    // The rows hold only an id and a label; whether one is ticked is asked of members_ through
    // this callback. members_ is therefore the single record of the selection, and a member of the
    // group who has no row in the team list can't be changed here.
    model_->setTicked([this](const QString &id) { return members_.contains(id); });
    model_->setOnToggled([this](const QString &id, bool ticked) { setTicked(id, ticked); });
    model_->setRows(rows);
    list_ = team_checks::makeList(QStringLiteral("group-members"), "Team members", model_,
                                  TeamAdminMetrics::kMemberListMaxHeight, body);
    column->addWidget(list_);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("group-error"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    setBody(body);

    cancel_ = new QuorButton("Cancel", QuorButtonKind::quiet, [this] { reject(); });
    cancel_->setObjectName(QStringLiteral("group-cancel"));
    save_ = new QuorButton("Save", QuorButtonKind::primary, [this] {
        quiet_task::spawn(this, save(), QStringLiteral("Saving an operator group"), teamLog());
    });
    save_->setObjectName(QStringLiteral("group-save"));
    setActions({cancel_, save_});
    setClosable();
    // Brings the widgets in line with the initial state, which also hides the still empty error
    // label. It has to come after the fields and buttons exist, since render() uses them without
    // checks.
    render();
}

void GroupEditorDialog::setTicked(const QString &id, bool ticked)
{
    // The request body has already been built by the time saving_ is set and the request is out,
    // so a late tick would show a selection that was not sent.
    if (saving_)
        return;
    members_.set(id, ticked);
    // The model keeps no tick of its own, so it must be told to ask the callback again.
    model_->refresh();
}

// Sends the name and selection, then closes the dialog on success. On failure the dialog stays
// open with the input untouched and the error shown, so the user can try again.
QCoro::Task<> GroupEditorDialog::save()
{
    // A second press before the first reply would otherwise send another request, and for a new
    // group that could mean two POSTs.
    if (saving_)
        co_return;
    const QPointer<GroupEditorDialog> self(this);
    saving_ = true;
    error_.clear();
    render();
    const QJsonValue body(operator_groups::saveBody(name_->text(), members_));
    // A group with id "g1" is saved by PUT to /operator-groups/g1; a new one goes by POST to
    // /operator-groups.
    const QString path = groupId_ ? QStringLiteral("/operator-groups/") + api_transport::pathSegment(*groupId_)
                                  : QStringLiteral("/operator-groups");
    const QString method = groupId_ ? QStringLiteral("PUT") : QStringLiteral("POST");
    try {
        co_await api_(path, method, body);
        // The dialog can be destroyed while the request is pending. The local QPointer is then
        // null, and nothing reached through this may be used, on success or failure.
        if (!self)
            co_return;
        // saving stays set until the editor is gone.
        accept();
        co_return;
    } catch (const std::exception &error) {
        if (!self)
            co_return;
        error_ = i18n::errorText(error);
    }
    saving_ = false;
    render();
}

void GroupEditorDialog::reject()
{
    // Closing is refused until the reply is in, so that a failure still has a dialog to appear in.
    // The disabled buttons don't cover calls that reach reject() another way.
    if (saving_)
        return;
    QuorDialog::reject();
}

void GroupEditorDialog::render()
{
    name_->setEnabled(!saving_);
    model_->setEnabledRows(!saving_);
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    save_->setLabel(saving_ ? QuorText("Saving…") : QuorText("Save"));
    save_->setEnabled(!saving_);
    cancel_->setEnabled(!saving_);
    // The close button may be absent, so it is looked up and tested on each render.
    if (closeButton())
        closeButton()->setEnabled(!saving_);
}

// ---- Page -----------------------------------------------------------------------

OperatorGroupsPage::OperatorGroupsPage(ApiCall api, QWidget *parent) : QWidget(parent), api_(api.boundTo(this))
{
    setObjectName(QStringLiteral("operator-groups-page"));
    setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setFixedHeight(QuorMetrics::kAppBarHeight);
    auto *barRow = new QHBoxLayout(bar);
    barRow->setContentsMargins(QuorMetrics::kPageMargins.left(), 0, QuorMetrics::kPageMargins.right(), 0);
    barRow->setSpacing(QuorMetrics::kButtonGap);
    back_ = new QuorButton(QuorButtonKind::quiet, bar);
    back_->setObjectName(QStringLiteral("groups-back"));
    back_->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
    back_->setPadding(QuorMetrics::kIconButtonPadding);
    back_->setTooltip("Back");
    // Inside a PageStack the stack has to remove the page; a page shown on its own closes as a
    // plain widget.
    back_->setOnPressed([this] {
        if (PageStack *stack = PageStack::of(this))
            stack->close(this);
        else
            close();
    });
    barRow->addWidget(back_);
    auto *title = new QuorLabel("Operator groups", QuorMetrics::kSheetTitleSize, QFont::DemiBold, QuorColorRole::ink,
                                bar);
    title->setObjectName(QStringLiteral("groups-title"));
    barRow->addWidget(title, 1);
    outer->addWidget(bar);

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("groups-content"));
    outer->addWidget(content, 1);
    // The helper lays its column on an inner widget. The controls below take that widget, not
    // content, as their parent because it is the one the layout manages.
    QVBoxLayout *column = team_rows::pageColumn(content, TeamAdminMetrics::kGroupsPageMaxWidth);
    QWidget *body = column->parentWidget();
    auto *note = new QuorLabel("Groups route conversations. Project access is checked separately.",
                               QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, body);
    note->setMaxLines(0);
    column->addWidget(note);
    add_ = new QuorButton(
        "Add group", QuorButtonKind::primary,
        [this] { quiet_task::spawn(this, edit(std::nullopt), QStringLiteral("Adding an operator group"), teamLog()); },
        body);
    add_->setObjectName(QStringLiteral("groups-add"));
    add_->setLeadingIcon(QuorIcons::add);
    column->addWidget(add_, 0, Qt::AlignLeft);
    errorLabel_ = team_rows::messageLabel(QStringLiteral("groups-error"), QuorColorRole::danger, body);
    column->addWidget(errorLabel_);
    progress_ = team_rows::progressBar(QStringLiteral("groups-progress"), body);
    column->addWidget(progress_);
    model_ = new TeamRecordsModel<OperatorGroup>(&groupLines, this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("groups-list"));
    list_->setAccessibleName(i18n::t("Operator groups"));
    team_rows::attach(list_, model_,
                      new TeamRowDelegate(
                          TeamRowDelegate::Actions::end,
                          [this](QWidget *parent, const QModelIndex &index) { return groupActions(parent, index); },
                          list_));
    column->addWidget(list_);
    empty_ = new QuorLabel("Create groups such as Managers, Consultants or Technical specialists.",
                           QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, body);
    empty_->setObjectName(QStringLiteral("groups-empty"));
    empty_->setMaxLines(0);
    column->addWidget(empty_);
    // The note stays under the header and the list under it: what height
    // is left over stays below them.
    column->addStretch(1);

    render();
    // Stays last: the coroutine runs at once up to its first wait and ends in render(), so the
    // widgets and the model must already be there.
    quiet_task::spawn(this, load(), QStringLiteral("Loading operator groups"), teamLog());
}

const QList<OperatorGroup> &OperatorGroupsPage::groups() const
{
    return model_->rows();
}

QWidget *OperatorGroupsPage::groupActions(QWidget *parent, const QModelIndex &index)
{
    // The record is copied into the button's handler, so a press still edits the group this row
    // showed even if the model's rows have been replaced since.
    const OperatorGroup group = index.data(TeamRowsModel::RecordRole).value<OperatorGroup>();
    auto *button = new QuorButton(
        "Edit", QuorButtonKind::secondary,
        [this, group] { quiet_task::spawn(this, edit(group), QStringLiteral("Editing an operator group"), teamLog()); },
        parent);
    button->setObjectName(QStringLiteral("group-edit-") + group.id);
    button->setAccessibleLabel(QuorText("Edit {name}", {{QStringLiteral("name"), group.name}}));
    return button;
}

// Both requests are started before either is awaited, so they overlap instead of running one after
// the other. Their results are applied together or not at all.
QCoro::Task<> OperatorGroupsPage::load()
{
    const QPointer<OperatorGroupsPage> self(this);
    QCoro::Task<QJsonValue> groups = api_(QStringLiteral("/operator-groups"), QStringLiteral("GET"), std::nullopt);
    QCoro::Task<QJsonValue> team = api_(QStringLiteral("/team"), QStringLiteral("GET"), std::nullopt);
    std::optional<QString> failure;
    std::optional<QList<OperatorGroup>> loaded;
    std::optional<TeamRoster> roster;
    try {
        const QJsonValue groupReply = co_await std::move(groups);
        loaded = OperatorGroup::listFromJson(groupReply);
    } catch (const std::exception &error) {
        failure = i18n::errorText(error);
    }
    if (!self)
        co_return;
    try {
        const QJsonValue teamReply = co_await std::move(team);
        roster = TeamRoster::fromJson(teamReply);
    } catch (const std::exception &error) {
        // The first failure wins: if both requests fail, the message shown is the one for the
        // groups.
        if (!failure)
            failure = i18n::errorText(error);
    }
    if (!self)
        co_return;
    loading_ = false;
    // After a failure the rows and team_ keep their earlier values, so a failed reload leaves the
    // old list in place with the error above it.
    if (failure) {
        error_ = *failure;
    } else {
        model_->setRows(*loaded);
        team_ = roster->members;
        error_.clear();
    }
    render();
}

// Opens the editor for the given group, or for a new one when there is none, and waits until it
// closes. If no host window is found the editor is skipped and the page just reloads.
QCoro::Task<> OperatorGroupsPage::edit(std::optional<OperatorGroup> group)
{
    const QPointer<OperatorGroupsPage> self(this);
    QWidget *window = quorvia_ui::dialogHost(this);
    if (window) {
        auto *editor = new GroupEditorDialog(api_, std::move(group), team_, window);
        // The dialog's outcome carries no value because the caller does the same thing after
        // saving and cancelling.
        std::function<std::optional<QString>()> choice = []() -> std::optional<QString> { return std::nullopt; };
        co_await choice_outcome::awaitChoice(editor, std::move(choice));
        if (!self)
            co_return;
    }
    // Saved or not, the page shows the groups as they are now.
    co_await load();
}

void OperatorGroupsPage::retranslate()
{
    // Rows are painted by the delegate and have no labels of their own to update, so the viewport
    // is asked to repaint.
    list_->viewport()->update();
}

void OperatorGroupsPage::render()
{
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    quorvia_ui::setShown(progress_, loading_);
    // The list and the hint never show together. With no rows during loading both are hidden and
    // only the progress bar is seen; once loading ends, no rows brings up the hint, while two rows
    // bring up the list.
    const bool none = model_->rowCount() == 0;
    quorvia_ui::setShown(list_, !none);
    quorvia_ui::setShown(empty_, !loading_ && none);
}
