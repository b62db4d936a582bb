/*
 * Builds the dialog for a chat's kind, name and participants as a view of one TeamChatEditorState.
 * Typed text, clicks and keys go to the state as calls; its changed signal runs render(), which
 * copies the state back into the widgets and the list model. Its saved signal stores the chat's id
 * and accepts the dialog, and edit() wraps the whole run in a coroutine that yields that id. The
 * row delegate takes its geometry from the dialog's two static functions, so what is drawn and
 * what they report agree.
 */
#include "team/ui/team_chat_editor.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_base.h"
#include "team/state/team_chat_editor_state.h"
#include "team/ui/team_metrics.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// A colleague's row as the design system's check rows: the check's box and
// the name, a tint under the pointer, and a focus ring around the current
// row while the keyboard is in the list.
class TeamCheckRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The glow spread is added above and below here and taken off again by rowArea(), so the drawn
    // row keeps the full button height. With a button height of 36 and a spread of 3 the item is
    // 42 high and the row in it 36.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return {0, QuorMetrics::kButtonMinHeight + 2 * QuorMetrics::kFocusGlowSpread};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        const QRect row = TeamChatEditor::rowArea(option.rect);
        // The model reports a read-only list by leaving out the selectable flag alone, so this
        // flag and not ItemIsEnabled decides whether the row is drawn muted.
        const bool enabled = index.flags().testFlag(Qt::ItemIsSelectable);
        const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
        const bool current = view && view->currentIndex() == index;
        // The ring needs keyboard mode as well as focus; the tint below needs only one of hover or
        // a focused current row, so a row made current by a click is tinted without a ring.
        const bool ring = current && view->hasFocus() && QuorFocusHighlight::instance().keyboardMode();
        if (option.state.testFlag(QStyle::State_MouseOver) || (current && view->hasFocus())) {
            QPainterPath tint;
            tint.addRoundedRect(QRectF(row), QuorMetrics::kButtonRadius, QuorMetrics::kButtonRadius);
            painter->fillPath(tint, QuorColors::panelTint());
        }
        if (ring) {
            // A pen is centred on its path, so the path moves in by half the pen's width to keep
            // the stroke inside the row. A ring 2 wide on a path 1 inside the edge covers 0 to 2.
            const qreal width = QuorMetrics::kFocusRingWidth;
            painter->setPen(QPen(QuorColors::focusRing(), width));
            painter->setBrush(Qt::NoBrush);
            painter->drawRoundedRect(QRectF(row).adjusted(width / 2, width / 2, -width / 2, -width / 2),
                                     QuorMetrics::kButtonRadius, QuorMetrics::kButtonRadius);
        }
        const bool on = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        quorvia_ui::paintCheckBox(*painter, QRectF(TeamChatEditor::boxArea(option.rect)), on, enabled);
        const QFont font = quorvia_style::font(QuorMetrics::kControlTextSize);
        // QRect::right() is the last column inside the box, hence the extra 1. A box from 15 with
        // size 18 has right() 32; with a gap of 8 the text starts at 41, which is 8 past the box's
        // edge at 33.
        const QRect text = row.adjusted(TeamChatEditor::boxArea(option.rect).right() - row.left()
                                            + QuorMetrics::kButtonGap + 1,
                                        0, -QuorMetrics::kButtonPadding.right(), 0);
        painter->setFont(font);
        painter->setPen(enabled ? QuorColors::ink() : QuorColors::muted());
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          QFontMetricsF(font).elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }
};

} // namespace

// Gives back what sizeHint() added around the row. With a spread of 3, an item of 200 by 42 at 0,0
// holds a row of 194 by 36 at 3,3.
QRect TeamChatEditor::rowArea(const QRect &itemRect)
{
    // Room for the ring inside the row: the list does not cut it.
    const int room = QuorMetrics::kFocusGlowSpread;
    return itemRect.adjusted(room, room, -room, -room);
}

QRect TeamChatEditor::boxArea(const QRect &itemRect)
{
    const QRect row = rowArea(itemRect);
    const int size = QuorMetrics::kCheckBoxSize;
    // center() rounds down for an even height, and the added 1 makes up for it. A row of 36 from 0
    // has its centre at 17, so a box of 18 starts at 17 - 9 + 1 = 9 and leaves 9 free above and
    // below.
    return {row.left() + QuorMetrics::kButtonPadding.left(), row.center().y() - size / 2 + 1, size, size};
}

// Replaces everything in one model reset, even when nothing differs. A reset makes the view forget
// its current row, which is why render() remembers it around this call.
void TeamPeopleModel::setRows(const QList<TeamPerson> &rows, const QStringList &selected, bool enabled)
{
    beginResetModel();
    rows_.clear();
    for (const TeamPerson &person : rows)
        rows_.append({person.id, person.name});
    selected_ = selected;
    enabled_ = enabled;
    endResetModel();
}

// Gives -1 when no row has this id.
int TeamPeopleModel::rowOf(const QString &id) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).first == id)
            return i;
    }
    return -1;
}

int TeamPeopleModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant TeamPeopleModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const auto &[id, name] = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return name;
    case Qt::CheckStateRole:
        // The check is looked up by id and not by row, so it stays with its colleague whichever
        // people the rows hold.
        return selected_.contains(id) ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return id;
    default:
        return {};
    }
}

Qt::ItemFlags TeamPeopleModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // A read-only row stays enabled, so it can still become current and be walked through with the
    // keyboard. Refusing the change itself is left to toggleIndex().
    return enabled_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

// The base class is initialised before state_, so the title still sees chat before it is moved
// into the state. The state is a child of the dialog and is deleted with it.
TeamChatEditor::TeamChatEditor(ApiCall api, std::optional<TeamChat> chat, QWidget *parent)
    : QuorDialog(chat ? QuorText("Chat participants") : QuorText("New team chat"), parent)
    , state_(new TeamChatEditorState(std::move(api), std::move(chat), this))
{
    setObjectName(QStringLiteral("team-chat-editor"));
    setMaxWidth(TeamMetrics::kEditorMaxWidth);

    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(TeamMetrics::kForwardSpacing);

    error_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    error_->setObjectName(QStringLiteral("team-editor-error"));
    error_->setMaxLines(0);
    column->addWidget(error_);

    kinds_ = new QWidget(body);
    auto *kindRow = new QHBoxLayout(kinds_);
    kindRow->setContentsMargins(0, 0, 0, 0);
    kindRow->setSpacing(TeamMetrics::kEditorChoiceGap);
    personal_ = new QuorButton(
        "Personal chat", QuorButtonKind::secondary, [this] { state_->setGroup(false); }, kinds_);
    personal_->setObjectName(QStringLiteral("team-editor-personal"));
    group_ = new QuorButton(
        "Group chat", QuorButtonKind::secondary, [this] { state_->setGroup(true); }, kinds_);
    group_->setObjectName(QStringLiteral("team-editor-group"));
    kindRow->addWidget(personal_);
    kindRow->addWidget(group_);
    kindRow->addStretch();
    column->addWidget(kinds_);

    name_ = new QuorField("Chat name", body);
    name_->setObjectName(QStringLiteral("team-editor-name"));
    name_->setMaxLength(TeamChatEditorState::kMaxNameLength);
    // The text goes in before the handler is installed, so filling the field is not reported to
    // the state as an edit. render() never writes the field again, which leaves the caret alone
    // while the operator types.
    name_->setText(state_->name());
    name_->setOnChanged([this](const QString &text) { state_->setName(text); });
    column->addWidget(name_);

    search_ = new QuorField("Find a colleague", body);
    search_->setObjectName(QStringLiteral("team-editor-search"));
    search_->setShowLabel(false);
    search_->setOnChanged([this](const QString &text) { state_->setSearch(text); });
    column->addWidget(search_);

    spinner_ = new QuorSpinner(QuorMetrics::kSpinnerSize, body);
    spinner_->setObjectName(QStringLiteral("team-editor-loading"));
    column->addWidget(spinner_, 0, Qt::AlignHCenter);

    model_ = new TeamPeopleModel(this);
    list_ = new QListView(body);
    list_->setObjectName(QStringLiteral("team-editor-people"));
    list_->setAccessibleName(i18n::t("Chat participants"));
    list_->setModel(model_);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The checks are the selection here, kept in the state. The view has only a current row, which
    // marks where the keyboard is.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setMinimumHeight(TeamMetrics::kEditorListMinHeight);
    list_->setMouseTracking(true);
    list_->setItemDelegate(new TeamCheckRowDelegate(list_));
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, &TeamChatEditor::toggleIndex);
    connect(list_, &QListView::activated, this, &TeamChatEditor::toggleIndex);
    column->addWidget(list_);
    setBody(body);

    // Both signals are connected and the first render() has run before init() starts, so the
    // spinner stands while the colleagues load and no change is missed. The id is stored before
    // accept(), so savedChat() already has it when the dialog closes; a reject leaves it empty.
    connect(state_, &TeamChatEditorState::changed, this, &TeamChatEditor::render);
    connect(state_, &TeamChatEditorState::saved, this, [this](const QString &chatId) {
        result_ = chatId;
        accept();
    });
    setOnClose([this] { reject(); });
    render();
    quiet_task::spawn(state_, state_->init(), "Loading the colleagues");
}

// Completes with nothing, and builds no dialog, when parent offers no window to host one. The
// choice reads the result through a QPointer, because the dialog may already be deleted when it is
// asked.
QCoro::Task<std::optional<QString>> TeamChatEditor::edit(QWidget *parent, ApiCall api, std::optional<TeamChat> chat)
{
    QWidget *window = quorvia_ui::dialogHost(parent);
    if (!window)
        co_return std::nullopt;
    auto *dialog = new TeamChatEditor(std::move(api), std::move(chat), window);
    const QPointer<TeamChatEditor> guarded(dialog);
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        return guarded ? guarded->savedChat() : std::nullopt;
    };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return co_await std::move(chosen);
}

bool TeamChatEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Space is taken from the list even when no row is current; toggleIndex() then ignores the
    // invalid index. Other keys go on to the base class.
    if (watched == list_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        toggleIndex(list_->currentIndex());
        return true;
    }
    return QuorDialog::eventFilter(watched, event);
}

void TeamChatEditor::toggleIndex(const QModelIndex &index)
{
    if (!index.isValid() || !state_->canManage())
        return;
    state_->toggle(index.data(TeamPeopleModel::IdRole).toString());
}

void TeamChatEditor::render()
{
    error_->setText(QuorText(state_->error()));
    quorvia_ui::setShown(error_, !state_->error().isEmpty());
    quorvia_ui::setShown(kinds_, state_->creating());
    personal_->setSelected(!state_->group());
    group_->setSelected(state_->group());
    quorvia_ui::setShown(name_, state_->group() && state_->canManage());
    quorvia_ui::setShown(spinner_, !state_->loaded());
    // setRows() resets the model and with it the current row, so the row number is kept and set
    // again. Row 4 stays current while the new list has at least five rows; with fewer, no row is
    // current.
    const int current = list_->currentIndex().row();
    model_->setRows(state_->visiblePeople(), state_->selected(), state_->canManage());
    if (current >= 0 && current < model_->rowCount())
        list_->setCurrentIndex(model_->index(current));
    quorvia_ui::setShown(list_, state_->loaded());

    // The button is made once, the first time the state allows managing, which may be only after
    // loading. Its label is fixed at that moment, and without the right to manage action_ stays
    // null.
    if (state_->canManage() && !actionsShown_) {
        action_ = new QuorButton(state_->creating() ? QuorText("Create chat") : QuorText("Save"),
                                 QuorButtonKind::primary);
        action_->setObjectName(QStringLiteral("team-editor-save"));
        setActions({action_});
        actionsShown_ = true;
    }
    if (action_) {
        // The handler is set anew on each render. While canSave() is false it is empty, so a press
        // cannot start a save.
        action_->setOnPressed(
            state_->canSave() ? QuorAction([this] { quiet_task::spawn(state_, state_->save(), "Saving a team chat"); })
                              : QuorAction());
    }
}
