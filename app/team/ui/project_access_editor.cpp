/*
 * Shows a list of rows to tick and, on top of it, a dialog for choosing between all projects and a
 * set of them. The list model holds no ticks: it asks a callback for each row and reports toggles
 * through another, so the dialog's selected ids stay the single source. In the dialog, input
 * changes the scope, the selection or the search text, and render() then brings the widgets in
 * line with the fields. Saving awaits the caller's action behind a flag that blocks further edits
 * and closing, and the saved access goes into a shared result that edit() can still read once the
 * dialog is gone.
 */
#include "team/ui/project_access_editor.h"

#include "foundation/i18n/failure_text.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "team/base/team_log.h"
#include "team/ui/team_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr QuorIcon kRadioOn{0xe837};  // radio_button_checked
constexpr QuorIcon kRadioOff{0xe836}; // radio_button_unchecked
constexpr QuorIcon kCheckOn{0xe834};  // check_box
constexpr QuorIcon kCheckOff{0xe835}; // check_box_outline_blank

QuorLabel *accessNote(const QuorText &text, qreal size, const QString &name, QWidget *parent)
{
    auto *label = new QuorLabel(text, size, QFont::Normal, QuorColorRole::muted, parent);
    label->setObjectName(name);
    label->setMaxLines(0);
    return label;
}

} // namespace

// ---- Check rows ---------------------------------------------------------------------

void TeamCheckModel::setRows(QList<Row> rows)
{
    // The reset also emits modelReset, which makeList() listens to, so replacing the rows is what
    // makes the list fit its height again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void TeamCheckModel::setEnabledRows(bool enabled)
{
    // render() passes the flag on every run, so an unchanged value ends here. A change has to be
    // announced, because flags() and the painting both depend on it.
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    refresh();
}

void TeamCheckModel::refresh()
{
    // Ticks live outside the model, so it cannot notice a change by itself and reports all rows as
    // changed: with 3 rows that is 0 to 2. An empty list is skipped, as its last row would be -1,
    // which is no valid index.
    if (!rows_.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
}

int TeamCheckModel::rowOf(const QString &id) const
{
    // Linear search: the first match wins, and an unknown id gives -1, which toggle() ignores.
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).id == id)
            return int(i);
    }
    return -1;
}

void TeamCheckModel::toggle(int row)
{
    if (row < 0 || row >= rows_.size() || !enabled_)
        return;
    // The id is copied before the callback runs, so it stays valid even if the callback replaces
    // the rows. Without a ticked_ callback a row counts as unticked, so the value reported is
    // true.
    const QString id = rows_.at(row).id;
    const bool ticked = ticked_ && ticked_(id);
    if (onToggled_)
        onToggled_(id, !ticked);
    refresh();
}

int TeamCheckModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows exist only under the invalid root index, and a row has no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TeamCheckModel::data(const QModelIndex &index, int role) const
{
    // The upper bound covers an index kept from before the rows were replaced by a shorter list.
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row &row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return row.label;
    case Qt::CheckStateRole:
        return ticked_ && ticked_(row.id) ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return row.id;
    default:
        return {};
    }
}

bool TeamCheckModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::CheckStateRole || !index.isValid() || !enabled_)
        return false;
    // The value is a target state while toggle() flips, so the row is toggled only when the two
    // differ: Checked on a ticked row changes nothing and still returns true. PartiallyChecked
    // counts as unticked.
    const bool wanted = value.value<Qt::CheckState>() == Qt::Checked;
    const QString id = rows_.value(index.row()).id;
    if ((ticked_ && ticked_(id)) != wanted)
        toggle(index.row());
    return true;
}

Qt::ItemFlags TeamCheckModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Dropping the enabled flag is what stops the delegate too: it reads the flag to dim the row
    // and to ignore clicks and keys.
    return enabled_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable : Qt::NoItemFlags;
}

void TeamCheckDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view shares one painter among its rows, so opacity, font, pen and render hint are put
    // back by the restore at the end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QWidget *widget = option.widget;
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    const bool hovered = enabled && (option.state & QStyle::State_MouseOver);
    const bool focused = option.state & QStyle::State_HasFocus;
    const QuorButtonColors colors = quorvia_style::buttonColors(QuorButtonKind::quiet, enabled, false, hovered,
                                                                focused);
    if (colors.fill.isValid())
        painter->fillRect(option.rect, colors.fill);
    if (!enabled)
        painter->setOpacity(0.5);
    const bool ticked = index.data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    const QRectF content =
        QRectF(option.rect).adjusted(TeamAdminMetrics::kRowPadding, 0, -TeamAdminMetrics::kRowPadding, 0);
    // The box is centred by hand: with a box of 18 and a row centred at y 20, its top is at 11.
    const qreal box = QuorMetrics::kCheckBoxSize;
    quorvia_style::paintIcon(*painter, QRectF(content.left(), content.center().y() - box / 2, box, box),
                             ticked ? kCheckOn : kCheckOff, box,
                             quorvia_style::color(ticked ? QuorColorRole::brandBlue : QuorColorRole::muted, widget));
    const QRectF text = content.adjusted(box + QuorMetrics::kCheckGap, 0, 0, 0);
    const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize);
    painter->setFont(font);
    painter->setPen(quorvia_style::color(QuorColorRole::ink, widget));
    // The text is shortened to the width left after the box and its gap, so a long name ends in an
    // ellipsis rather than running past the padding.
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetricsF(font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
    // Full opacity again before the divider, so that the lines look the same in enabled and
    // disabled lists.
    painter->setOpacity(1);
    // The last row has no divider: of 3 rows, rows 0 and 1 draw one. QRect::bottom() is the last
    // pixel row inside the rectangle, so adding 0.5 centres the line on it: a row from y 0 with
    // height 40 has bottom 39 and draws at 39.5.
    if (index.row() + 1 < index.model()->rowCount()) {
        painter->setPen(QPen(quorvia_style::color(QuorColorRole::line, widget), QuorMetrics::kHairline));
        painter->drawLine(QPointF(option.rect.left(), option.rect.bottom() + 0.5),
                          QPointF(option.rect.right(), option.rect.bottom() + 0.5));
    }
    painter->restore();
}

QSize TeamCheckDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The taller of text and box sets the height, rounded up so that nothing is cut, with the
    // padding added above and below. No row's content enters into it, which is what lets
    // makeList() declare uniform item sizes.
    const qreal text = QFontMetricsF(quorvia_style::font(QuorMetrics::kControlTextSize)).height();
    return {option.rect.width(),
            int(std::ceil(std::max<qreal>(text, QuorMetrics::kCheckBoxSize))) + 2 * TeamAdminMetrics::kRowPadding};
}

bool TeamCheckDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &,
                                    const QModelIndex &index)
{
    auto *checks = qobject_cast<TeamCheckModel *>(model);
    if (!checks || !(index.flags() & Qt::ItemIsEnabled))
        return false;
    // Handled without the base class, which would act on the check state of a user-checkable item
    // itself and could flip the row a second time. Returning true marks the event as used.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        checks->toggle(index.row());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Select) {
            checks->toggle(index.row());
            return true;
        }
    }
    return false;
}

namespace team_checks {

QListView *makeList(const QString &objectName, const QuorText &accessibleName, TeamCheckModel *model, int maxHeight,
                    QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    list->setAccessibleName(accessibleName.resolve());
    list->setModel(model);
    list->setItemDelegate(new TeamCheckDelegate(list));
    list->setFrameShape(QFrame::NoFrame);
    // No text editor opens on a row, but the view still offers mouse and key events to the
    // delegate's editorEvent(), where toggling happens.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setMouseTracking(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setUniformItemSizes(true);
    list->viewport()->setAutoFillBackground(false);
    // The height is the sum of the rows, capped: with a cap of 200 and rows of 36, 3 rows give
    // 108, while 10 rows would need 360, get 200 and scroll. No rows give 0.
    const auto fit = [list, maxHeight] {
        int height = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            height += list->sizeHintForRow(row);
        list->setFixedHeight(std::min(height, maxHeight));
    };
    // The list is the context object, so the connection ends with it even if the model lives on.
    // The direct call after it covers rows the model already had.
    QObject::connect(model, &QAbstractItemModel::modelReset, list, fit);
    fit();
    return list;
}

} // namespace team_checks

// ---- Dialog ---------------------------------------------------------------------

ProjectAccessDialog::ProjectAccessDialog(ProjectAccess initial, QList<ProjectEntry> projects, QString subject,
                                         bool showRelease, SaveAction onSave, QWidget *parent)
    : QuorDialog("Project access", parent)
    , projects_(std::move(projects))
    , onSave_(std::move(onSave))
    , scope_(initial.scope())
    , selected_(initial.ids())
    , result_(std::make_shared<std::optional<ProjectAccess>>())
{
    setObjectName(QStringLiteral("project-access-dialog"));
    setMaxWidth(TeamAdminMetrics::kAccessDialogWidth);
    if (!subject.isEmpty())
        setSubtitle(QuorText::literal(subject));

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamAdminMetrics::kBlockGap);

    // The value serves both as the scope passed to setScope() and as the end of the object name,
    // so "all" yields access-option-all.
    const auto option = [this, body](const QString &value, const QuorText &label, const QuorText &description) {
        auto *button = new QuorButton(
            label, QuorButtonKind::secondary, [this, value] { setScope(value); }, body);
        button->setObjectName(QStringLiteral("access-option-") + value);
        button->setExpand(true);
        if (!description.isEmpty())
            button->setSubtitle(description);
        return button;
    };
    all_ = option(QStringLiteral("all"), "All projects", "Including new projects");
    column->addWidget(all_);
    some_ = option(QStringLiteral("selected"), "Selected projects only", {});
    column->addWidget(some_);

    selectedBlock_ = new QWidget(body);
    auto *block = new QVBoxLayout(selectedBlock_);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(TeamAdminMetrics::kBlockGap);
    search_ = new QuorField("Find a project…", selectedBlock_);
    search_->setObjectName(QStringLiteral("access-search"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &) { refilter(); });
    block->addWidget(search_);
    model_ = new TeamCheckModel(this);
    // The model reads selected_ live and writes back through setTicked(), so ticks do not depend
    // on which rows the search shows.
    model_->setTicked([this](const QString &id) { return selected_.contains(id); });
    model_->setOnToggled([this](const QString &id, bool ticked) { setTicked(id, ticked); });
    list_ = team_checks::makeList(QStringLiteral("access-projects"), "Selected projects only", model_,
                                  TeamAdminMetrics::kProjectListMaxHeight, selectedBlock_);
    block->addWidget(list_);
    noProjects_ = accessNote("No projects found", QuorMetrics::kSmallTextSize, QStringLiteral("access-no-projects"),
                             selectedBlock_);
    block->addWidget(noProjects_);
    warning_ = accessNote("No projects selected. This operator cannot view conversations or receive notifications.",
                          QuorMetrics::kSmallTextSize, QStringLiteral("access-warning"), selectedBlock_);
    block->addWidget(warning_);
    column->addWidget(selectedBlock_);

    auto *divider = new QFrame(body);
    divider->setFrameShape(QFrame::HLine);
    divider->setFixedHeight(QuorMetrics::kHairline);
    column->addWidget(divider);
    column->addWidget(accessNote("Conversations and notifications are limited to accessible projects.",
                                 QuorMetrics::kSmallTextSize, QStringLiteral("access-note"), body));
    // release_ stays null when the note is not wanted, so users of releaseNote() must check it.
    if (showRelease) {
        release_ = accessNote("Removing access returns assigned active conversations to the queue.",
                              QuorMetrics::kCaptionTextSize, QStringLiteral("access-release-note"), body);
        column->addWidget(release_);
    }
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("access-error"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    setBody(body);

    cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, [this] { reject(); });
    cancel_->setObjectName(QStringLiteral("access-cancel"));
    save_ = new QuorButton("Save", QuorButtonKind::primary, [this] {
        quiet_task::spawn(this, save(), QStringLiteral("Saving project access"), teamLog());
    });
    save_->setObjectName(QStringLiteral("access-save"));
    setActions({cancel_, save_});
    setClosable();

    // This has to come after all widgets are made: refilter() fills the rows and calls render(),
    // which touches the buttons and the error label too.
    refilter();
    render();
}

QCoro::Task<std::optional<ProjectAccess>> ProjectAccessDialog::edit(QWidget *parent, ProjectAccess initial,
                                                                    QList<ProjectEntry> projects, QString subject,
                                                                    bool showRelease, SaveAction onSave)
{
    // Without a window to host the dialog the answer is the same as for a cancel: none.
    QWidget *window = quorvia_ui::dialogHost(parent);
    if (!window)
        co_return std::nullopt;
    auto *dialog = new ProjectAccessDialog(std::move(initial), std::move(projects), std::move(subject), showRelease,
                                           std::move(onSave), window);
    // A shared copy of the result, since the dialog may already be destroyed when the wait ends.
    const std::shared_ptr<std::optional<ProjectAccess>> result = dialog->result_;
    // The string only marks that something was saved; the access itself is read from the shared
    // result afterwards.
    std::function<std::optional<QString>()> choice = [result]() -> std::optional<QString> {
        return *result ? std::optional<QString>(QStringLiteral("saved")) : std::nullopt;
    };
    const std::optional<QString> saved = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    if (!saved)
        co_return std::nullopt;
    co_return *result;
}

void ProjectAccessDialog::setScope(const QString &scope)
{
    // Only the scope changes here. selected_ is kept, so going to all projects and back shows the
    // earlier ticks again.
    if (saving_ || scope_ == scope)
        return;
    scope_ = scope;
    render();
}

void ProjectAccessDialog::setTicked(const QString &id, bool ticked)
{
    if (saving_)
        return;
    // An id is added once at most, in the order of ticking, while removeAll also clears repeats
    // that came in with the initial access.
    if (ticked && !selected_.contains(id))
        selected_.append(id);
    else if (!ticked)
        selected_.removeAll(id);
    render();
}

QCoro::Task<> ProjectAccessDialog::save()
{
    if (saving_)
        co_return;
    // The dialog can be destroyed while the action runs, so this guarded pointer is checked before
    // any member is used after the wait.
    const QPointer<ProjectAccessDialog> self(this);
    saving_ = true;
    error_.clear();
    render();
    // Taken once before the wait, so the access stored as the result is exactly the one handed to
    // the action.
    const ProjectAccess access = ProjectAccess::chosen(scope_, selected_);
    std::optional<QString> failure;
    try {
        co_await onSave_(access);
    } catch (const std::exception &error) {
        failure = i18n::serviceMessage(error);
    }
    if (!self)
        co_return;
    // Cleared before render(), so that after a failure the controls are enabled again and the user
    // can retry with the selection intact.
    saving_ = false;
    if (failure) {
        error_ = *failure;
        render();
        co_return;
    }
    *result_ = access;
    // The result is filled before the dialog closes, because edit() takes an empty result for a
    // cancel.
    accept();
}

void ProjectAccessDialog::reject()
{
    // Nothing closes the dialog while it saves.
    if (saving_)
        return;
    QuorDialog::reject();
}

void ProjectAccessDialog::refilter()
{
    // Only the visible rows are filtered. A ticked project that the search hides stays in
    // selected_ and is saved with the rest.
    const QList<ProjectEntry> shown = project_access::filter(projects_, search_->text());
    QList<TeamCheckModel::Row> rows;
    rows.reserve(shown.size());
    for (const ProjectEntry &project : shown) {
        QString label = project.name;
        if (project.archived)
            label += QStringLiteral(" · ") + i18n::t("Archived");
        rows.append({project.id, label});
    }
    // The rows go in first, as render() uses their count to choose between the list and the "No
    // projects found" note.
    model_->setRows(rows);
    render();
}

void ProjectAccessDialog::render()
{
    // Any scope other than "all" is shown as the selected one.
    const bool some = scope_ != QLatin1String("all");
    all_->setSelected(!some);
    all_->setLeadingIcon(some ? kRadioOff : kRadioOn);
    some_->setSelected(some);
    some_->setLeadingIcon(some ? kRadioOn : kRadioOff);
    all_->setEnabled(!saving_);
    some_->setEnabled(!saving_);
    quorvia_ui::setShown(selectedBlock_, some);
    search_->setEnabled(!saving_);
    const bool any = model_->rowCount() > 0;
    quorvia_ui::setShown(list_, any);
    quorvia_ui::setShown(noProjects_, !any);
    // This depends on the whole selection, not on the visible rows: a search without matches does
    // not raise the warning while a hidden project is ticked.
    quorvia_ui::setShown(warning_, selected_.isEmpty());
    model_->setEnabledRows(!saving_);
    // setEnabledRows() signals nothing when the flag is unchanged, so this call is what repaints
    // the ticks after a selection change.
    model_->refresh();
    errorLabel_->setText(QuorText::literal(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    save_->setLabel(saving_ ? QuorText("Saving…") : QuorText("Save"));
    save_->setEnabled(!saving_);
    cancel_->setEnabled(!saving_);
    if (closeButton())
        closeButton()->setEnabled(!saving_);
}
