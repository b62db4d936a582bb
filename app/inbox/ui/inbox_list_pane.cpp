/*
 * Shows the inbox list with its search fields and folder chips, and turns clicks and keys into
 * calls on the shared state. Typed text goes to ShellState and a chosen folder to InboxList; their
 * changed signals and that of InboxState run InboxListPane::render(), which reads the state back
 * and sets the widgets from it. A click or key on a row comes out of the view as openRequested and
 * ends in openRow(). The view follows the model's selected id by itself and cross-fades the
 * highlight between two rows, while the chip row works out its own height from the window's width
 * and its labels.
 */
#include "inbox/ui/inbox_list_pane.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/focus_order.h"
#include "foundation/design/quorvia_ui.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "foundation/ui/mobile_operator_ui.h"
#include "inbox/net/avatar_images.h"
#include "inbox/state/inbox_list.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/conversation_list_accessible.h"
#include "inbox/state/inbox_search.h"
#include "inbox/state/open_conversation.h"
#include "inbox/ui/conversation_tile_delegate.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSearchHeaderHeight = 58;
constexpr int kChipGap = 6;
constexpr QMargins kInlineSearchMargins{12, 8, 12, 8};
constexpr QMargins kChipMargins{12, 0, 12, 10};
// Chips made to fit one line: the smaller label size, and the least side
// padding and the row's margins that go with it.
constexpr qreal kChipTightTextSize = QuorMetrics::kSmallTextSize;
constexpr int kChipTightestSide = 5;
constexpr QMargins kChipTightMargins{8, 0, 8, 10};
constexpr int kMessagePadding = 12;

// The guard is passed by value, so the coroutine keeps its own copy; with the list gone it ends
// without doing anything.
QCoro::Task<> refreshList(QPointer<InboxList> list)
{
    if (list)
        co_await list->refresh();
}

// The open conversation and the shell keep the row as it came.
QCoro::Task<> openRow(QPointer<InboxList> list, ConversationRow row)
{
    // Tries three ways in turn: the OpenConversation that belongs to the state, then the shell's
    // choose callback, and last just marking the row as selected in the shell. The row is a
    // by-value parameter because it has to outlive the caller while the coroutine is suspended.
    if (!list || !list->state())
        co_return;
    if (OpenConversation *open = OpenConversation::of(*list->state())) {
        co_await open->choose(row.toJson());
    } else if (list->shell() && list->shell()->choose) {
        // The callback is copied into the coroutine's own frame first. A coroutine lambda reaches
        // its captures through its closure object, so that object must stay alive until the await
        // ends, even if the shell goes away or gets another callback meanwhile.
        const auto choose = list->shell()->choose;
        co_await choose(row.toJson());
    } else if (list->shell()) {
        list->shell()->setSelected(row.toJson());
    }
}

} // namespace

// ---------------------------------------------------------------------------
// FolderChipRow

// The folder chips: one row that scrolls sideways in windows narrower than
// 850, wrapping lines from 850 on; 6 px between chips and between lines.
class FolderChipRow : public QScrollArea
{
public:
    // Compared with the width of the whole window, not of this row: 849 scrolls, 850 wraps.
    static constexpr int kWrapFrom = 850;

    FolderChipRow(const QList<OperatorFilterChip *> &chips, QWidget *parent) : QScrollArea(parent), chips_(chips)
    {
        setFrameShape(QFrame::NoFrame);
        // The strip takes the viewport's width, which gives the flow layout the width to wrap to.
        // In the one-line layout the strip can't shrink below its minimum, so it sticks out and
        // can be scrolled.
        setWidgetResizable(true);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFocusPolicy(Qt::NoFocus);
        viewport()->setAutoFillBackground(false);
        // Made without a parent, as setWidget() below takes ownership of it.
        strip_ = new QWidget;
        strip_->setAutoFillBackground(false);
        // A chip that changes its width (a language change, a count) may
        // need another line: the height follows every relayout of the strip.
        strip_->installEventFilter(this);
        setWidget(strip_);
        arrange(true);
    }

    bool wraps() const { return wrap_; }

    // Follows the window's width.
    void follow(int windowWidth)
    {
        // The arrangement comes first, because fitHeight() measures whichever layout is in place
        // and reads wrap_.
        arrange(windowWidth >= kWrapFrom);
        fitHeight();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        // A new width can change the number of lines. Setting the height resizes the row once
        // more, and that ends as soon as the height already matches.
        fitHeight();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sees the request before the strip handles it, so the measuring is queued for
        // a later turn of the event loop, when the layout has settled. With this as the context
        // object, the queued call is dropped if the row is destroyed first.
        if (watched == strip_ && event->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(
                this, [this] { fitHeight(); }, Qt::QueuedConnection);
        return QScrollArea::eventFilter(watched, event);
    }

private:
    void arrange(bool wrap)
    {
        // Needs the layout test as well as the mode: the constructor asks for wrapping while wrap_
        // is already true, and must still get its first layout.
        if (strip_->layout() && wrap == wrap_)
            return;
        wrap_ = wrap;
        // A widget accepts a new layout only once the old one is gone. Deleting a layout leaves
        // its widgets alive, so the same chips are added to the next one, and setLayout() makes
        // them children of the strip.
        delete strip_->layout();
        QLayout *layout = nullptr;
        if (wrap) {
            layout = new QuorFlowLayout(nullptr, kChipGap, Qt::AlignLeft);
        } else {
            auto *row = new QHBoxLayout;
            row->setSpacing(kChipGap);
            layout = row;
        }
        layout->setContentsMargins(kChipMargins);
        for (OperatorFilterChip *chip : chips_)
            layout->addWidget(chip);
        // The stretch takes up spare width, so the chips stay together at the left and are not
        // spread out.
        if (!wrap)
            static_cast<QHBoxLayout *>(layout)->addStretch(1);
        strip_->setLayout(layout);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    // In the wide list the chips keep to one line where they can. When their
    // usual look would push the last one onto a second line (long
    // translations, counts), all of them give up some side padding, evenly,
    // down to kChipTightSide; if that is not enough, their labels are set a
    // size smaller with down to kChipTightestSide. Only what still does not
    // fit wraps, in the usual look. Narrow windows scroll the row instead.
    void fitChips()
    {
        // The usual look is the starting point, and it stays in force in a narrow window, with no
        // chips, or when neither tighter look fits.
        const QMargins usual = QuorMetrics::MobileControls::kChipPadding;
        int side = usual.left();
        qreal textSize = QuorMetrics::kControlTextSize;
        QMargins margins = kChipMargins;
        if (wrap_ && !chips_.isEmpty()) {
            const int count = int(chips_.size());
            const int gaps = kChipGap * (count - 1);
            // For a 400 px viewport and five chips the gaps take 24, so room is 400 - 12 - 12 - 24
            // = 352, and with the smaller margins tightRoom is 360.
            const int room = viewport()->width() - kChipMargins.left() - kChipMargins.right() - gaps;
            const int tightRoom = viewport()->width() - kChipTightMargins.left() - kChipTightMargins.right() - gaps;
            // What the chips hold besides their labels: the counts.
            qreal counts = 0;
            for (const OperatorFilterChip *chip : std::as_const(chips_)) {
                // Taking off the present padding and label width leaves a remainder that does not
                // depend on the look an earlier pass chose, so repeated passes come to the same
                // answer.
                counts += chip->sizeHint().width() - chip->padding().left() - chip->padding().right()
                    - chip->textLabel()->sizeHint().width();
            }
            const auto sideFor = [&](qreal size, int space) {
                // Labels are measured at the size being tried, not the one they have now, and each
                // is rounded up so that fractions can't add up to an overflow.
                const QFontMetricsF metrics(quorvia_style::font(size, QFont::Medium));
                qreal labels = 0;
                for (const OperatorFilterChip *chip : std::as_const(chips_))
                    labels += std::ceil(metrics.horizontalAdvance(chip->textLabel()->text()));
                // The space left over is shared among the two sides of each chip. With 352 px of
                // space, 40 for counts, 232 for labels and five chips, that is 80 / 10 = 8 px a
                // side. Labels that don't fit at all give a negative number, which fails the tests
                // below.
                return int(std::floor((space - counts - labels) / (2 * count)));
            };
            const int usualSide = sideFor(QuorMetrics::kControlTextSize, room);
            const int smallSide = sideFor(kChipTightTextSize, tightRoom);
            if (usualSide >= QuorMetrics::MobileControls::kChipTightSide) {
                // Capped at the usual padding, so spare room never makes the chips wider than
                // normal.
                side = std::min(usualSide, usual.left());
            } else if (smallSide >= kChipTightestSide) {
                side = std::min(smallSide, usual.left());
                textSize = kChipTightTextSize;
                margins = kChipTightMargins;
            }
        }
        // Margins, text size and padding are set only when they differ. Changing them asks for a
        // new layout, which comes back here through eventFilter(), so setting them each time would
        // never come to rest.
        if (QLayout *layout = strip_->layout(); layout && layout->contentsMargins() != margins)
            layout->setContentsMargins(margins);
        for (OperatorFilterChip *chip : std::as_const(chips_)) {
            // The property remembers the size last applied to the label. It reads as 0 before the
            // first pass, so that pass sets the font.
            if (chip->textLabel()->property("fittedSize").toReal() != textSize) {
                chip->textLabel()->setProperty("fittedSize", textSize);
                chip->textLabel()->setTextSize(textSize, QFont::Medium);
            }
            if (chip->padding().left() != side)
                chip->setPadding(QMargins(side, usual.top(), side, usual.bottom()));
        }
    }

    void fitHeight()
    {
        QLayout *layout = strip_->layout();
        if (!layout)
            return;
        // Goes before the measuring, since padding, margins and text size all affect how many
        // lines there are and how tall they are.
        fitChips();
        const int width = viewport()->width();
        // A wrapped row's height depends on its width; the scrolling row has one line, so its size
        // hint is enough.
        const int height = wrap_ && layout->hasHeightForWidth() ? layout->heightForWidth(width)
                                                                : layout->sizeHint().height();
        // A zero height is ignored so that the row does not collapse, and an unchanged one so that
        // resizeEvent() does not set off another round.
        if (height > 0 && height != this->height())
            setFixedHeight(height);
    }

    QList<OperatorFilterChip *> chips_;
    QWidget *strip_;
    bool wrap_ = true;
};

// ---------------------------------------------------------------------------
// ConversationListView

ConversationListView::ConversationListView(QWidget *parent) : QListView(parent)
{
    setObjectName(QStringLiteral("conversationList"));
    setAccessibleName(i18n::t("Conversations"));
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows are laid out 200 at a time with the event loop running in between, so a long inbox does
    // not hold up the window.
    setLayoutMode(QListView::Batched);
    setBatchSize(200);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    viewport()->setAutoFillBackground(false);
    // A click and the keys in keyPressEvent() raise the same signal, so rows are opened in one
    // place.
    connect(this, &QListView::clicked, this, &ConversationListView::openRequested);
    conversation_list_accessible::install();
    // One animation from 0 to 1 serves both rows: the new one takes its value and the old one
    // takes 1 minus it (see selectionLevel()).
    fade_ = new QVariantAnimation(this);
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setDuration(kSelectionFadeMs);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    connect(fade_, &QVariantAnimation::valueChanged, this, &ConversationListView::repaintFading);
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        fadingOutId_.clear();
        repaintFading();
    });
}

void ConversationListView::setModel(QAbstractItemModel *model)
{
    // Has to come before the base call, after which model() returns the new model and the old one
    // could no longer be reached from here.
    if (QAbstractItemModel *before = this->model())
        disconnect(before, nullptr, this, nullptr);
    QListView::setModel(model);
    fade_->stop();
    fadingOutId_.clear();
    auto *rows = qobject_cast<InboxListModel *>(model);
    // Starts from what the model already has selected, so that row shows at full strength at once
    // and does not fade in on the first signal.
    selectedId_ = rows ? rows->selectedId() : QString();
    if (rows) {
        connect(rows, &QAbstractItemModel::dataChanged, this, &ConversationListView::followSelection);
        connect(rows, &QAbstractItemModel::modelReset, this, &ConversationListView::followSelection);
    }
}

void ConversationListView::followSelection()
{
    auto *rows = qobject_cast<InboxListModel *>(model());
    // dataChanged also arrives for changes that have nothing to do with the selection; those stop
    // here, so they neither restart the fade nor notify accessibility clients.
    if (!rows || rows->selectedId() == selectedId_)
        return;
    const QString before = selectedId_;
    selectedId_ = rows->selectedId();
    fadingOutId_ = before;
    // A hidden list has nothing to animate.
    if (isVisible()) {
        // start() does nothing on a running animation, so a quick second choice needs the stop()
        // to begin again at 0. stop() does not emit finished(), so the fadingOutId_ just set is
        // kept.
        fade_->stop();
        fade_->start();
    } else {
        fadingOutId_.clear();
    }
    // Assistive tools hear about both the row that lost the selection and the one that gained it.
    // An id that is not in the list has no row to report.
    for (const QString &id : {before, selectedId_}) {
        const int row = rows->indexOfId(id);
        if (row < 0)
            continue;
        QAccessible::State changed;
        // This marks which state changed, not its new value, so it is set for the deselected row
        // too.
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        event.setChild(row);
        QAccessible::updateAccessibility(&event);
    }
}

bool ConversationListView::fading() const
{
    return fade_->state() == QAbstractAnimation::Running;
}

// Gives the strength of a row's highlight from 0 to 1. When the fade is at 0.3, the newly selected
// row gets 0.3, the one before it 0.7 and other rows 0. Only one outgoing id is kept, so if a
// third row is chosen midway, the first drops straight to 0.
qreal ConversationListView::selectionLevel(const QModelIndex &index) const
{
    const bool selected = index.data(InboxListModel::SelectedRole).toBool();
    if (!fading())
        return selected ? 1 : 0;
    const qreal progress = fade_->currentValue().toReal();
    const QString id = index.data(InboxListModel::IdRole).toString();
    if (selected && id == selectedId_)
        return progress;
    if (!selected && !fadingOutId_.isEmpty() && id == fadingOutId_)
        return 1 - progress;
    return selected ? 1 : 0;
}

void ConversationListView::repaintFading()
{
    auto *rows = qobject_cast<InboxListModel *>(model());
    if (!rows)
        return;
    for (const QString &id : {fadingOutId_, selectedId_}) {
        // The ids are looked up at each step because rows can move or disappear during the fade.
        const int row = id.isEmpty() ? -1 : rows->indexOfId(id);
        if (row >= 0)
            update(rows->index(row));
    }
}

void ConversationListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (currentIndex().isValid() && event->modifiers() == Qt::NoModifier) {
            // Returns without calling the base class, so one key press gives one openRequested and
            // the list does not also treat it as a selection key.
            event->accept();
            Q_EMIT openRequested(currentIndex());
            return;
        }
        break;
    default:
        break;
    }
    QListView::keyPressEvent(event);
}

void ConversationListView::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    // The keyboard lands on a row: the open one, else the first.
    if (!currentIndex().isValid() && model() && model()->rowCount() > 0)
        setCurrentIndex(model()->index(0, 0));
}

// ---------------------------------------------------------------------------
// InboxListPane

InboxListPane::InboxListPane(InboxList *list, Actions actions, QWidget *parent)
    : QWidget(parent)
    , list_(list)
    , state_(list ? list->state() : nullptr)
    , shell_(list ? list->shell() : nullptr)
    , actions_(std::move(actions))
{
    setObjectName(QStringLiteral("inboxListPane"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The callbacks below check this guard, so one that runs after the pane is gone does nothing.
    const QPointer<InboxListPane> self(this);

    // The list header.
    header_ = new MobileScreenHeader(QuorText("Conversations"), this);
    header_->setObjectName(QStringLiteral("inboxHeader"));
    header_->setLeading(new QuorLogoTile(24));
    auto *subtitle = new QWidget;
    auto *subtitleRow = new QHBoxLayout(subtitle);
    subtitleRow->setContentsMargins(0, 0, 0, 0);
    subtitleRow->setSpacing(2);
    workspaceLabel_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, subtitle);
    workspaceLabel_->setObjectName(QStringLiteral("inboxWorkspace"));
    subtitleRow->addWidget(workspaceLabel_);
    subtitleRow->addWidget(new QuorIconView(QuorIcons::expandMore, 14, QuorColorRole::muted, subtitle));
    subtitleRow->addStretch(1);
    header_->setSubtitle(subtitle);
    // Read from the member, since the constructor's parameter was moved from in the initialiser
    // list.
    header_->setOnTitleTap(actions_.chooseWorkspace);
    column->addWidget(header_);

    // The search header.
    searchHeader_ = new QWidget(this);
    searchHeader_->setObjectName(QStringLiteral("inboxSearchHeader"));
    searchHeader_->setMinimumHeight(kSearchHeaderHeight);
    auto *searchRow = new QHBoxLayout(searchHeader_);
    searchRow->setContentsMargins(8, 0, 8, 0);
    searchRow->setSpacing(4);
    auto *back = new QuorButton(QuorButtonKind::quiet, searchHeader_);
    back->setObjectName(QStringLiteral("inboxSearchBack"));
    back->setLeadingIcon(QuorIcons::arrowBack, 20);
    back->setPadding(QuorMetrics::kIconButtonPadding);
    back->setTooltip("Back to inbox");
    back->setOnPressed([self] {
        if (self)
            self->leaveSearch();
    });
    searchRow->addWidget(back);
    headerField_ = new QLineEdit(searchHeader_);
    headerField_->setObjectName(QStringLiteral("inboxHeaderSearch"));
    headerField_->setClearButtonEnabled(false);
    headerField_->setPlaceholderText(i18n::t("Search conversations…"));
    headerField_->setAccessibleName(i18n::t("Search conversations…"));
    quorvia_style::setRole(headerField_, QStringLiteral("field"));
    // textEdited comes only from the user's typing. The setText() in render() does not emit it, so
    // text copied from the shell is not sent back as a new edit.
    connect(headerField_, &QLineEdit::textEdited, this, &InboxListPane::setSearchText);
    // The text has already been passed on with each edit, so Enter only takes the focus away.
    connect(headerField_, &QLineEdit::returnPressed, this, [self] {
        if (self)
            self->headerField_->clearFocus();
    });
    searchRow->addWidget(headerField_, 1);
    clearButton_ = new QuorButton(QuorButtonKind::quiet, searchHeader_);
    clearButton_->setObjectName(QStringLiteral("inboxSearchClear"));
    clearButton_->setLeadingIcon(QuorIcons::close, 18);
    clearButton_->setPadding(QuorMetrics::kIconButtonPadding);
    clearButton_->setTooltip("Clear search");
    // Empties the search but stays in search mode, unlike the back button. The field itself is
    // emptied when render() copies the shell's text.
    clearButton_->setOnPressed([self] {
        if (self)
            self->setSearchText(QString());
    });
    searchRow->addWidget(clearButton_);
    column->addWidget(searchHeader_);

    // The inline search field.
    inlineField_ = new QuorField("Search conversations…", this);
    inlineField_->setObjectName(QStringLiteral("inboxInlineSearch"));
    inlineField_->setShowLabel(false);
    inlineField_->setContentsMargins(kInlineSearchMargins);
    inlineField_->setOnChanged([self](const QString &text) {
        if (self)
            self->setSearchText(text);
    });
    column->addWidget(inlineField_);

    // The folder chips.
    for (const QString &folder : InboxList::folders()) {
        const QPointer<InboxList> guarded = list_;
        auto *chip = new OperatorFilterChip(QuorText(folder), false, [guarded, folder] {
            if (guarded)
                guarded->setFolder(folder);
        });
        chip->setObjectName(QStringLiteral("folder-") + folder.toLower());
        // chips_ keeps the order of InboxList::folders(), and render() pairs the two by index.
        chips_.append(chip);
    }
    chipRow_ = new FolderChipRow(chips_, this);
    chipRow_->setObjectName(QStringLiteral("inboxFolders"));
    column->addWidget(chipRow_);

    auto *divider = new QWidget(this);
    divider->setFixedHeight(1);
    quorvia_style::setRole(divider, QStringLiteral("divider"));
    column->addWidget(divider);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("inboxSearchProgress"));
    // An empty range makes the bar a busy indicator with no percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(2);
    column->addWidget(progress_);
    searchFailure_ = new QuorLabel("Could not load inbox", QuorMetrics::kControlTextSize, QFont::Normal,
                                   QuorColorRole::danger, this);
    searchFailure_->setObjectName(QStringLiteral("inboxSearchFailure"));
    searchFailure_->setContentsMargins(kMessagePadding, kMessagePadding, kMessagePadding, kMessagePadding);
    column->addWidget(searchFailure_);

    // The body.
    body_ = new QStackedWidget(this);
    view_ = new ConversationListView(body_);
    delegate_ = new ConversationTileDelegate(view_);
    view_->setItemDelegate(delegate_);
    if (list_)
        view_->setModel(list_->model());
    connect(view_, &ConversationListView::openRequested, this, &InboxListPane::open);
    body_->addWidget(view_);

    messagePage_ = new QWidget(body_);
    messagePage_->setObjectName(QStringLiteral("inboxMessage"));
    auto *message = new QVBoxLayout(messagePage_);
    message->setContentsMargins(24, 24, 24, 24);
    message->setSpacing(8);
    message->addStretch(1);
    messageTitle_ = new QuorLabel({}, QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::muted, messagePage_);
    messageTitle_->setObjectName(QStringLiteral("inboxMessageTitle"));
    messageTitle_->setAlignment(Qt::AlignCenter);
    messageTitle_->setMaxLines(0);
    message->addWidget(messageTitle_);
    messageHint_ = new QuorLabel({}, QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::muted, messagePage_);
    messageHint_->setObjectName(QStringLiteral("inboxMessageHint"));
    messageHint_->setAlignment(Qt::AlignCenter);
    messageHint_->setMaxLines(0);
    message->addWidget(messageHint_);
    manageButton_ = new QuorButton("Manage in browser", QuorButtonKind::quiet, actions_.manageInBrowser, messagePage_);
    manageButton_->setObjectName(QStringLiteral("inboxManageInBrowser"));
    message->addWidget(manageButton_, 0, Qt::AlignHCenter);
    message->addStretch(1);
    body_->addWidget(messagePage_);
    blankPage_ = new QWidget(body_);
    body_->addWidget(blankPage_);
    column->addWidget(body_, 1);

    // F5 and the list's context action refresh the list.
    refreshAction_ = new QAction(i18n::t("Refresh"), this);
    refreshAction_->setObjectName(QStringLiteral("inboxRefresh"));
    refreshAction_->setShortcut(QKeySequence::Refresh);
    // The shortcut works while the focus is on the pane or something inside it, so it does not
    // take the key from the rest of the window.
    refreshAction_->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(refreshAction_, &QAction::triggered, this, [self] {
        if (self)
            quiet_task::spawn(self, refreshList(self->list_), "Inbox refresh");
    });
    addAction(refreshAction_);
    // The list's context menu holds the same action without a second shortcut.
    contextRefresh_ = new QAction(refreshAction_->text(), view_);
    connect(contextRefresh_, &QAction::triggered, refreshAction_, &QAction::trigger);
    view_->addAction(contextRefresh_);
    view_->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Keyboard order: header, search field, chips, list.
    setTabOrder(inlineField_->editor(), chips_.first());
    // first() and last() need at least one chip, so folders() must not be empty.
    setTabOrder(chips_.last(), view_);
    // The filter sees keys before the line edit does, which lets searchKey() take Escape and Down.
    headerField_->installEventFilter(this);
    if (auto *inlineEditor = inlineField_->lineEdit())
        inlineEditor->installEventFilter(this);

    if (list_)
        connect(list_, &InboxList::changed, this, &InboxListPane::render);
    if (shell_)
        connect(shell_, &ShellState::changed, this, &InboxListPane::render);
    if (state_)
        connect(state_, &InboxState::changed, this, &InboxListPane::render);
    // Avatars arrive after the rows are painted, so each load repaints the list. The viewport is
    // the receiver, and the connection to the shared object ends with it.
    connect(&AvatarImages::shared(), &AvatarImages::loaded, view_->viewport(), qOverload<>(&QWidget::update));
    // Comes last, as render() uses all the widgets made above, and the first display can't wait
    // for a changed signal.
    render();
}

InboxListPane::~InboxListPane()
{
    // QObject drops connections only in its own destructor, after this class's members are gone
    // and QWidget has deleted the children. Cutting them here keeps a late signal from calling
    // render() in between. Each sender may already be gone, hence the checks.
    if (list_)
        disconnect(list_, nullptr, this, nullptr);
    if (shell_)
        disconnect(shell_, nullptr, this, nullptr);
    if (state_)
        disconnect(state_, nullptr, this, nullptr);
}

bool InboxListPane::chipsWrap() const
{
    return chipRow_->wraps();
}

void InboxListPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    chipRow_->follow(window()->width());
}

void InboxListPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The pane may have been placed in another window since its last resize, so the chips are
    // fitted again to the window it appears in.
    chipRow_->follow(window()->width());
}

void InboxListPane::open(const QModelIndex &index)
{
    if (!index.isValid() || !list_)
        return;
    // The row is copied out of the model now, because the index could go stale if the list changes
    // while the opening is under way.
    const ConversationRow row = index.data(InboxListModel::RowRole).value<ConversationRow>();
    quiet_task::spawn(this, openRow(list_, row), "Opening a conversation");
}

void InboxListPane::setSearchText(const QString &text)
{
    if (shell_)
        shell_->setSearchText(text);
}

bool InboxListPane::eventFilter(QObject *watched, QEvent *event)
{
    // The test on watched comes before the casts and is what makes them valid: both fields are
    // line edits. Returning true keeps the key from the field.
    if (event->type() == QEvent::KeyPress && (watched == headerField_ || watched == inlineField_->lineEdit())
        && searchKey(static_cast<QLineEdit *>(watched), static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool InboxListPane::searchKey(QLineEdit *field, const QKeyEvent *key)
{
    // Arrow keys carry the keypad modifier on macOS, so it is let through; other modifiers leave
    // the key to the field.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Escape:
        if (!field->text().isEmpty() || (shell_ && !shell_->searchText().isEmpty())) {
            // The first Escape only empties the text; the next one leaves the field. clear() does
            // not emit textEdited, so the shell has to be told separately.
            field->clear();
            setSearchText(QString());
            return true;
        }
        if (field == headerField_) {
            leaveSearch();
            return true;
        }
        // Leaves the field for the rows, else for the next control.
        if (body_->currentWidget() == view_ && view_->model() && view_->model()->rowCount() > 0)
            view_->setFocus(Qt::TabFocusReason);
        else
            focusNextChild();
        return true;
    case Qt::Key_Down: {
        // With no rows to go to, the key is left to the field.
        if (body_->currentWidget() != view_ || !view_->model() || view_->model()->rowCount() == 0)
            return false;
        // Down starts at the top row, whichever was current before. This only moves the current
        // row; opening it takes Enter, Space or a click.
        view_->setCurrentIndex(view_->model()->index(0, 0));
        view_->setFocus(Qt::TabFocusReason);
        return true;
    }
    default:
        return false;
    }
}

void InboxListPane::enterSearch()
{
    if (!shell_)
        return;
    shell_->setSearching(true);
    const QPointer<InboxListPane> self(this);
    // The search header is still hidden until render() has run, and a hidden field can't take the
    // focus, so this waits for the next turn of the event loop. The visibility test covers a
    // search that was left in the meantime.
    QTimer::singleShot(0, this, [self] {
        if (self && self->headerField_->isVisible())
            self->headerField_->setFocus(Qt::OtherFocusReason);
    });
}

void InboxListPane::leaveSearch()
{
    // Asked first, because the steps below clear the focus and hide the header.
    const bool hadFocus = searchHeader_->isAncestorOf(QApplication::focusWidget());
    // Hiding a widget that has the focus makes Qt pass it to the next one in the tab order;
    // clearing it first prevents that jump.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    if (!shell_)
        return;
    shell_->setSearching(false);
    shell_->setSearchText(QString());
    // The keyboard goes back to the button that opened the search.
    if (hadFocus) {
        // Looked up by name, since renderHeaderActions() can replace the button between entering
        // and leaving the search.
        if (auto *search = header_->findChild<QuorButton *>(QStringLiteral("inboxSearchButton")))
            focus_order::returnFocus(search);
    }
}

void InboxListPane::renderHeaderActions()
{
    // The buttons belong to one organisation and session: a key such as "acme:3" changes with
    // either part, and the buttons are then made again. Otherwise they are kept, along with their
    // focus.
    const QString key = state_ ? state_->orgId() + QLatin1Char(':') + QString::number(state_->sessionGeneration())
                               : QString();
    // The second test makes sure of the first build, even if the key happens to equal the initial
    // one.
    if (key == actionsKey_ && !header_->actions().isEmpty())
        return;
    actionsKey_ = key;
    QList<QWidget *> widgets;
    // Both factories are optional and may return null; the search button is added in either case.
    if (actions_.contactReminders) {
        if (QWidget *made = actions_.contactReminders(header_))
            widgets.append(made);
    }
    if (actions_.notificationBell) {
        if (QWidget *made = actions_.notificationBell(header_))
            widgets.append(made);
    }
    const QPointer<InboxListPane> self(this);
    auto *search = new QuorButton(QuorButtonKind::quiet, header_);
    search->setObjectName(QStringLiteral("inboxSearchButton"));
    search->setLeadingIcon(QuorIcons::search, 20);
    search->setPadding(QuorMetrics::kIconButtonPadding);
    search->setTooltip("Search conversations…");
    search->setOnPressed([self] {
        if (self)
            self->enterSearch();
    });
    widgets.append(search);
    header_->setActions(widgets);
}

QStringList InboxListPane::messageTexts() const
{
    QStringList texts;
    if (body_->currentWidget() != messagePage_)
        return texts;
    for (const QuorLabel *label : {messageTitle_, messageHint_}) {
        // isHidden() looks at the label's own flag, so the texts are also reported while the pane
        // as a whole is not on screen.
        if (!label->isHidden() && !label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

void InboxListPane::render()
{
    // Needs all three objects, any of which may already be gone during shutdown; the widgets then
    // keep what they last showed.
    if (!list_ || !shell_ || !state_)
        return;
    const InboxSearch *search = list_->search();
    const bool searching = shell_->searching();
    const QString query = search->query();
    const QString text = shell_->searchText();

    renderHeaderActions();
    const QString company = state_->company();
    workspaceLabel_->setText(company.isEmpty() ? QuorText("Workspace") : QuorText::literal(company));
    delegate_->setApiBase(state_->apiBase());

    quorvia_ui::setShown(header_, !searching);
    quorvia_ui::setShown(searchHeader_, searching);
    quorvia_ui::setShown(inlineField_, !searching);
    quorvia_ui::setShown(chipRow_, query.isEmpty() && !searching);
    // setText() moves the cursor to the end, so it is skipped when the text is the same; otherwise
    // typing in the middle of a word would make the cursor jump.
    if (headerField_->text() != text)
        headerField_->setText(text);
    if (inlineField_->text() != text)
        inlineField_->setText(text);

    for (int i = 0; i < chips_.size(); ++i) {
        const QString folder = InboxList::folders().at(i);
        chips_.at(i)->setSelected(folder == list_->folder());
        chips_.at(i)->setCount(list_->folderUnread(folder));
    }

    quorvia_ui::setShown(progress_, search->loading());
    quorvia_ui::setShown(searchFailure_, search->failed());

    // The pages are tried in a fixed order: a running or failed search, an inbox that failed or
    // has not loaded, an empty result, and otherwise the rows.
    const int shown = list_->model()->rowCount();
    QWidget *page = view_;
    QString title;
    QString hint;
    bool manage = false;
    if (search->loading() || search->failed()) {
        // Old rows would look like results of the new search, so the body stays blank under the
        // progress bar or the failure line.
        page = blankPage_;
    } else if (shown == 0 && query.isEmpty() && (list_->inboxFailed() || !list_->inboxLoaded())) {
        // Reached only with no rows, so a failed refresh leaves the conversations already listed
        // on screen.
        page = messagePage_;
        title = list_->inboxFailed() ? QStringLiteral("Could not load inbox") : QStringLiteral("Loading…");
    } else if (shown == 0) {
        page = messagePage_;
        // Tells an empty inbox from a filter that hides everything: 12 items with 0 rows means
        // nothing matches, while 0 items means there are no conversations yet.
        const bool empty = list_->items().isEmpty();
        title = empty ? QStringLiteral("New customer conversations will appear here.")
                      : QStringLiteral("No conversations match this filter.");
        if (query.isEmpty() && empty && state_->role() == QLatin1String("owner")) {
            hint = QStringLiteral("Connect your website in the web cabinet.");
            manage = true;
        }
    }
    messageTitle_->setText(title.isEmpty() ? QuorText() : QuorText(title));
    messageHint_->setText(hint.isEmpty() ? QuorText() : QuorText(hint));
    quorvia_ui::setShown(messageHint_, !hint.isEmpty());
    quorvia_ui::setShown(manageButton_, manage);
    body_->setCurrentWidget(page);

    // The open conversation is the list's current row.
    const int open = list_->model()->indexOfId(shell_->selectedId());
    if (open >= 0 && view_->currentIndex().row() != open)
        view_->setCurrentIndex(list_->model()->index(open));
}

void InboxListPane::retranslate()
{
    // These texts were translated once and stored as plain strings, so they stay in the old
    // language until set again. The context action copies the refresh action's text and therefore
    // follows it.
    refreshAction_->setText(i18n::t("Refresh"));
    contextRefresh_->setText(refreshAction_->text());
    view_->setAccessibleName(i18n::t("Conversations"));
    headerField_->setPlaceholderText(i18n::t("Search conversations…"));
    headerField_->setAccessibleName(i18n::t("Search conversations…"));
    if (list_)
        list_->model()->refreshTexts();
    // Cleared before the repaint, so that the rows are not drawn from what the delegate kept in
    // the old language.
    delegate_->clearCache();
    view_->viewport()->update();
}
