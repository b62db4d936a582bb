/*
 * Builds the project events page: a source column, the feed of the open source, and a settings
 * view that takes the place of both. What it shows comes from ProjectEventsState; presses call
 * that state directly or spawn coroutines that ask in a dialog and then send a change. The state's
 * changed signal leads back to render(), which refreshes the widgets of the current mode. Unread
 * cards on screen are reported through a queued pass that first checks the page is in front of the
 * user. Coroutines that need the page after a wait hold a QPointer to it and stop when it is gone.
 */
#include "integrations/ui/project_events.h"
#include "foundation/design/on_screen.h"

#include "foundation/design/row_controls.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/quorvia_ui_cards.h"
#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/api_transport.h"
#include "foundation/platform/url_opener.h"
#include "foundation/state/current_region.h"
#include "integrations/base/integrations_log.h"
#include "integrations/state/event_feed_model.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/event_source_delegate.h"
#include "integrations/ui/events_metrics.h"
#include "integrations/ui/project_event_policy.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

namespace PageM = EventsMetrics;

// One view button above the feed. The value goes to setView() and is compared with the state's
// view() to mark the selected chip, so it must match the state's own words; the label is just what
// the user reads.
struct FeedChip
{
    const char *value;
    const char *label;
};
// The chips appear in this order. Each value also ends the button's object name, so "mine" becomes
// "event-view-mine".
constexpr FeedChip kFeedChips[] = {
    {"all", "All events"}, {"attention", "Requires attention"}, {"mine", "Assigned to me"}, {"unread", "Unread"}};

constexpr int SourceIdRole = EventSourceRoles::id;

// The search icon at the start of the source search field.
QIcon eventSearchGlyph()
{
    // The pixmap is allocated in device pixels and then told its ratio, so painting goes on in
    // logical units. A 20-unit icon at ratio 1.5 gets 30 by 30 pixels and is still drawn into a 20
    // by 20 rectangle, which keeps it sharp.
    const qreal size = QuorMetrics::kIconSize;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1;
    QPixmap pixmap(QSize(int(size * ratio), int(size * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    // A new QPixmap holds undefined pixels; without this fill they would show around the glyph.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setFont(quorvia_style::iconFont(size));
    painter.setPen(quorvia_style::color(QuorColorRole::muted));
    // The code point goes through fromUcs4 because one above U+FFFF needs two QChars, which a
    // single QChar could not hold.
    const char32_t glyph = QuorIcons::search.codepoint;
    painter.drawText(QRectF(0, 0, size, size), Qt::AlignCenter, QString::fromUcs4(&glyph, 1));
    return QIcon(pixmap);
}

// A dialog whose buttons leave their value in *result before accepting.
QuorButton *resultButton(QuorDialog *dialog, const std::shared_ptr<std::optional<QString>> &result,
                         const QuorText &label, QuorButtonKind kind, std::optional<QString> value)
{
    // The button's handler shares ownership of the result, so the slot outlives whichever of
    // dialog and waiting coroutine goes first. A value of nullopt stands for cancelling.
    return new QuorButton(label, kind, [dialog, result, value] {
        *result = value;
        // Accepting comes after the value is stored, since closing the dialog lets the waiting
        // coroutine read the result.
        dialog->accept();
    });
}

// Called outside the co_await expression that waits for it: g++ 12 may destroy
// a by-value argument of a call inside a co_await twice.
QCoro::Task<std::optional<QString>> runDialog(QuorDialog *dialog, std::shared_ptr<std::optional<QString>> result)
{
    // Remembers what had the focus before the dialog took it. The QPointer matters because the
    // page may rebuild its settings while the dialog is open, which deletes the button that was
    // pressed; the focus is then left alone.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    // The choice and the wait are made outside the co_await expression: g++ 12
    // destroys a temporary with captures inside one twice.
    std::function<std::optional<QString>()> choice = [result] { return *result; };
    QCoro::Task<std::optional<QString>> waiting = choice_outcome::awaitChoice(dialog, std::move(choice));
    const std::optional<QString> chosen = co_await std::move(waiting);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    // Empty when no button stored a value, so callers treat Cancel and closing the dialog alike.
    co_return chosen;
}

// For text that is ready to show, such as names, dates and history lines, as opposed to the fixed
// phrases passed straight to QuorLabel.
QuorLabel *plainLabel(const QString &text, QWidget *parent = nullptr)
{
    auto *label = new QuorLabel(QuorText::literal(text), parent);
    return label;
}

// Time text for the source list. An empty or unreadable timestamp gives an empty string, and
// renderSources() then leaves the time and its separator out instead of failing the whole render.
QString sourceTime(const QString &iso)
{
    if (iso.isEmpty())
        return {};
    try {
        return i18n::localizedTime(iso);
    } catch (const std::exception &) {
        return {};
    }
}

// Date text for the settings cards and the event history. Unlike sourceTime() it hands even an
// empty string to the localizer; a thrown std::exception ends as an empty string here too.
QString settingsTime(const QString &iso)
{
    try {
        return i18n::localizedDate(iso);
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

// state_ reads options.owner and options.eventId while options_ moves the whole struct, so state_
// must be initialised first. C++ takes that order from the member declarations in the class, not
// from this list: keep it in mind when moving members. The page's own calls use an ApiCall bound
// to the page.
ProjectEventsPage::ProjectEventsPage(ApiCall api, Options options, QWidget *parent)
    : QWidget(parent)
    , api_(api.boundTo(this))
    , state_(new ProjectEventsState(api, options.owner, options.eventId, this))
    , options_(std::move(options))
{
    setObjectName(QStringLiteral("project-events-page"));
    on_screen::follow(this, state_->poller());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // This header shows in settings mode alone; its button leads back to the events, as the one in
    // the source column leads here.
    settingsHeader_ = new QWidget(this);
    {
        auto *row = new QHBoxLayout(settingsHeader_);
        row->setContentsMargins(PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin);
        auto *title = new QuorLabel("Event sources", settingsHeader_);
        title->setTextSize(QuorMetrics::kPageTitleSize, QFont::Bold);
        row->addWidget(title, 1);
        row->addWidget(new QuorButton("Events", QuorButtonKind::secondary, [this] { state_->toggleSettings(); }));
    }
    column->addWidget(settingsHeader_);

    // The error line with its Retry button. render() decides whether it shows, so that a failure
    // the source column already tells is not repeated here.
    errorRow_ = new QWidget(this);
    {
        auto *row = new QHBoxLayout(errorRow_);
        row->setContentsMargins(PageM::kPageMargin, PageM::kCardSpacing, PageM::kPageMargin, PageM::kCardSpacing);
        errorText_ = new QuorLabel({}, errorRow_);
        errorText_->setObjectName(QStringLiteral("events-error"));
        errorText_->setColorRole(QuorColorRole::danger);
        row->addWidget(errorText_, 1);
        row->addWidget(new QuorButton("Retry", QuorButtonKind::secondary, [this] { state_->reload(); }));
    }
    column->addWidget(errorRow_);
    notice_ = new QuorLabel({}, this);
    notice_->setObjectName(QStringLiteral("events-notice"));
    notice_->setColorRole(QuorColorRole::successInk);
    notice_->setContentsMargins(PageM::kPageMargin, 0, PageM::kPageMargin, 0);
    column->addWidget(notice_);
    progress_ = new QProgressBar(this);
    // Equal minimum and maximum make QProgressBar show a running busy line, as the length of a
    // load is not known.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(PageM::kProgressLine);
    progress_->setAccessibleName(i18n::t("Loading…"));
    column->addWidget(progress_);

    // columns_ and settings_ are siblings with the same stretch; arrange() shows one and hides the
    // other, so the visible one gets the remaining height.
    columns_ = new QWidget(this);
    auto *columnsRow = new QHBoxLayout(columns_);
    columnsRow->setContentsMargins(0, 0, 0, 0);
    columnsRow->setSpacing(0);
    column->addWidget(columns_, 1);

    // The source column.
    sourceColumn_ = new QWidget(columns_);
    {
        auto *sources = new QVBoxLayout(sourceColumn_);
        sources->setContentsMargins(PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin);
        sources->setSpacing(PageM::kCardSpacing);
        auto *header = new QHBoxLayout;
        auto *title = new QuorLabel("Events", sourceColumn_);
        title->setTextSize(QuorMetrics::kPageTitleSize, QFont::Bold);
        header->addWidget(title, 1);
        header->addWidget(
            new QuorButton("Event sources", QuorButtonKind::secondary, [this] { state_->toggleSettings(); }));
        sources->addLayout(header);
        projectSelect_ = new QuorSelect(sourceColumn_);
        projectSelect_->setObjectName(QStringLiteral("event-project-filter"));
        // The "All projects" option carries an empty string, so choosing it sets an empty filter.
        projectSelect_->setOnChanged([this](const QVariant &value) { state_->setProjectFilter(value.toString()); });
        sources->addWidget(projectSelect_);
        sourceSearch_ = new QLineEdit(sourceColumn_);
        sourceSearch_->setObjectName(QStringLiteral("event-source-search"));
        sourceSearch_->setClearButtonEnabled(true);
        sourceSearch_->setPlaceholderText(i18n::t("Search"));
        sourceSearch_->setAccessibleName(i18n::t("Search"));
        quorvia_style::setRole(sourceSearch_, QStringLiteral("field"));
        sourceSearch_->addAction(eventSearchGlyph(), QLineEdit::LeadingPosition);
        // textEdited fires for the user's typing but not for setText(), so filling the field from
        // code would not start a search.
        connect(sourceSearch_, &QLineEdit::textEdited, this,
                [this](const QString &text) { state_->setSourceSearch(text); });
        sources->addWidget(sourceSearch_);
        // No source listed: loading, none, or why they are not.
        sourcesState_ = new QuorPageState(
            "No event sources yet", [this] { state_->reload(); }, sourceColumn_);
        sourcesState_->setObjectName(QStringLiteral("event-sources-state"));
        sources->addWidget(sourcesState_, 1);
        // The item model belongs to the page and is refilled by renderSources(); the list only
        // views it.
        sources_ = new QStandardItemModel(this);
        sourceList_ = new QListView(sourceColumn_);
        sourceList_->setObjectName(QStringLiteral("event-source-list"));
        sourceList_->setModel(sources_);
        sourceList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        sourceList_->setItemDelegate(new EventSourceDelegate(sourceList_));
        sourceList_->setMouseTracking(true);
        sourceList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        sourceList_->viewport()->setAutoFillBackground(false);
        sourceList_->setFrameShape(QFrame::NoFrame);
        sourceList_->setAccessibleName(i18n::t("Event sources"));
        // activated serves the keyboard, while clicked below opens a source with a single click on
        // platforms where activation needs a double click.
        connect(sourceList_, &QListView::activated, this,
                [this](const QModelIndex &index) { state_->openSource(index.data(SourceIdRole).toString()); });
        connect(sourceList_, &QListView::clicked, this,
                [this](const QModelIndex &index) { state_->openSource(index.data(SourceIdRole).toString()); });
        sources->addWidget(sourceList_, 1);
    }
    columnsRow->addWidget(sourceColumn_);
    divider_ = new QWidget(columns_);
    divider_->setFixedWidth(QuorMetrics::kHairline);
    // A plain QWidget paints no background by itself; with auto fill on it paints the Window
    // colour set below, which makes the hairline visible.
    divider_->setAutoFillBackground(true);
    {
        QPalette palette = divider_->palette();
        palette.setColor(QPalette::Window, quorvia_style::color(QuorColorRole::line));
        divider_->setPalette(palette);
    }
    columnsRow->addWidget(divider_);

    // The feed column.
    feedColumn_ = new QWidget(columns_);
    {
        auto *feed = new QVBoxLayout(feedColumn_);
        // No bottom margin, so the feed runs to the lower edge and cards scroll out of view there.
        feed->setContentsMargins(PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin, 0);
        feed->setSpacing(PageM::kCardSpacing);
        selectSource_ = new QuorLabel("Select an event source", feedColumn_);
        selectSource_->setColorRole(QuorColorRole::muted);
        selectSource_->setAlignment(Qt::AlignCenter);
        feed->addWidget(selectSource_, 1);
        feedHeader_ = new QWidget(feedColumn_);
        auto *header = new QHBoxLayout(feedHeader_);
        header->setContentsMargins(0, 0, 0, 0);
        back_ = new QuorButton(QuorButtonKind::quiet, feedHeader_);
        back_->setLeadingIcon(QuorIcons::arrowBack, QuorMetrics::kLargeIconSize);
        back_->setTooltip("Back");
        back_->setAccessibleLabel("Back");
        back_->setOnPressed([this] { state_->closeSource(); });
        header->addWidget(back_);
        auto *titles = new QVBoxLayout;
        feedTitle_ = new QuorLabel({}, feedHeader_);
        feedTitle_->setObjectName(QStringLiteral("event-feed-title"));
        feedTitle_->setTextSize(QuorMetrics::kCardTitleSize, QFont::DemiBold);
        feedTitle_->setMaxLines(1);
        feedSubtitle_ = new QuorLabel({}, feedHeader_);
        feedSubtitle_->setColorRole(QuorColorRole::muted);
        feedSubtitle_->setMaxLines(1);
        titles->addWidget(feedTitle_);
        titles->addWidget(feedSubtitle_);
        header->addLayout(titles, 1);
        auto *search = new QuorButton("Search", QuorButtonKind::secondary, [this] {
            // The dialog is a coroutine that outlives this press, so it is spawned with the page
            // as its owner instead of being waited for here.
            quiet_task::spawn(this, filterDialog(), QStringLiteral("Event search"), integrationsLog());
        });
        search->setLeadingIcon(QuorIcons::search);
        header->addWidget(search);
        allEvents_ = new QuorButton("All events", QuorButtonKind::secondary, [this] { state_->showAllEvents(); });
        allEvents_->setObjectName(QStringLiteral("event-all-events"));
        header->addWidget(allEvents_);
        feed->addWidget(feedHeader_);
        // The chips wrap onto further lines when the column is narrow.
        auto *chipRow = new QWidget(feedColumn_);
        chipRow->setObjectName(QStringLiteral("event-view-chips"));
        auto *chipFlow = new QuorFlowLayout(chipRow, PageM::kCardSpacing, Qt::AlignLeft);
        for (const FeedChip &chip : kFeedChips) {
            // Each handler captures its own QString by value, because the loop variable is gone by
            // the time a chip is pressed.
            const QString value = QString::fromLatin1(chip.value);
            auto *button = new QuorButton(
                chip.label, QuorButtonKind::secondary, [this, value] { state_->setView(value); }, chipRow);
            button->setObjectName(QStringLiteral("event-view-") + value);
            // renderFeed() reads this property back to find which chip matches the state's current
            // view.
            button->setProperty("view", value);
            chips_.append(button);
            chipFlow->addWidget(button);
        }
        feed->addWidget(chipRow);
        // Placed above the list because older events are added at the top of the feed, with the
        // newest at the bottom.
        loadMore_ = new QuorButton("Load more", QuorButtonKind::secondary, [this] { state_->loadMore(); });
        loadMore_->setObjectName(QStringLiteral("event-load-more"));
        feed->addWidget(loadMore_, 0, Qt::AlignHCenter);
        noEvents_ = new QuorLabel("No events for these filters", feedColumn_);
        noEvents_->setColorRole(QuorColorRole::muted);
        noEvents_->setAlignment(Qt::AlignCenter);
        feed->addWidget(noEvents_);
        feed_ = new EventFeedModel(this);
        feedList_ = new EventFeedView(feedColumn_);
        feedList_->setModel(feed_);
        // The delegate reports a pressed card button by event id, not by row, since rows shift
        // when older events are loaded; press() looks the row up again.
        delegate_ = new EventCardDelegate(
            state_, feed_, [this](const QString &eventId, const EventCardButton &button) { press(eventId, button); },
            this);
        feedList_->setItemDelegate(delegate_);
        // One preview cache serves the painted cards, the gallery and the media in the history
        // dialog, so they share its downloads and its origin. It uses the page-bound ApiCall.
        previews_ = new EventPreviewCache(api_, options_.apiBase, this);
        delegate_->setMedia(previews_, [this](const QString &eventId, const event_media_paint::Hit &hit) {
            pressMedia(eventId, hit);
        });
        connect(previews_, &EventPreviewCache::changed, this, &ProjectEventsPage::previewChanged);
        feedList_->setFrameShape(QFrame::NoFrame);
        feedList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        feedList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // Selection is off, yet the current index still moves with keys and clicks. That index
        // decides which card carries the real controls.
        feedList_->setSelectionMode(QAbstractItemView::NoSelection);
        feedList_->setResizeMode(QListView::Adjust);
        feedList_->setAccessibleName(i18n::t("Events"));
        // Only the current card has real buttons; Tab steps from card to card.
        row_controls::attach(feedList_, row_controls::Realised::currentRow);
        feedList_->viewport()->setAutoFillBackground(false);
        connect(feedList_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
            // Remembers whether the newest event is in view, for the range handler below. A feed
            // shorter than the viewport has maximum 0 and counts as being at the bottom.
            feedAtBottom_ = value >= feedList_->verticalScrollBar()->maximum();
            scheduleReads();
        });
        // Cards measured when they come on screen may change the list's
        // height: a feed read at its newest event stays there.
        connect(feedList_->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int maximum) {
            // When the range grows, the value stays put and valueChanged does not fire, so the
            // flag still tells the earlier position. At 900 of 900, a card that raises the maximum
            // to 940 moves the value to 940; a reader at 500 is left at 500.
            if (feedAtBottom_)
                feedList_->verticalScrollBar()->setValue(maximum);
        });
        // Moves the real controls along with the current card. The view creates its selection
        // model in setModel(), so this connection has to come after that call; giving the list
        // another model would need it made again.
        connect(feedList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this](const QModelIndex &current, const QModelIndex &previous) {
                    if (previous.isValid())
                        feedList_->closePersistentEditor(previous);
                    // The index is invalid when the feed is emptied or nothing is current, and
                    // then no editor is opened.
                    if (current.isValid())
                        feedList_->openPersistentEditor(current);
                });
        feed->addWidget(feedList_, 1);
    }
    columnsRow->addWidget(feedColumn_, 1);

    // The content of this scroll area is made in renderSettings(), so it is empty until the
    // settings are first opened.
    settings_ = new QScrollArea(this);
    settings_->setObjectName(QStringLiteral("event-source-settings"));
    settings_->setWidgetResizable(true);
    settings_->setFrameShape(QFrame::NoFrame);
    column->addWidget(settings_, 1);

    // The path back from the state to the widgets: a change to sources, events or flags arrives
    // here and the page is brought up to date as a whole.
    connect(state_, &ProjectEventsState::changed, this, &ProjectEventsPage::render);
    connect(state_, &ProjectEventsState::feedReset, this, [this] { feedList_->scrollToBottom(); });
    connect(state_, &ProjectEventsState::sourceOpenReported, this, [this](bool open) {
        // The host is told on the next turn of the event loop, after the state has finished
        // emitting and the page has rendered. A host that swaps or deletes the page in its
        // callback thus does not do so inside the state's own signal.
        const QPointer self(this);
        QTimer::singleShot(0, this, [self, open] {
            if (self && self->options_.onSourceOpen)
                self->options_.onSourceOpen(open);
        });
    });
    // Coming back to the application may put unread cards in front of the user without any
    // scrolling or resizing, so a read pass is asked for here too.
    connect(qApp, &QApplication::applicationStateChanged, this, [this] { scheduleReads(); });
    // The first render sets the texts and the visibility of the parts made above, before the state
    // reports a change.
    render();
}

// Chooses the layout: at the breakpoint or above, sources and feed stand side by side; below it
// one of the two fills the page.
bool ProjectEventsPage::wide() const
{
    return width() >= PageM::kWideBreakpoint;
}

void ProjectEventsPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The new width may cross the breakpoint, which shows or hides columns. A taller page can also
    // uncover unread cards, hence the read pass after it.
    arrange();
    scheduleReads();
}

void ProjectEventsPage::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // readsAllowed() refuses while the window is inactive, so cards that were on screen during
    // that time are looked at again once activation changes.
    if (event->type() == QEvent::ActivationChange)
        scheduleReads();
}

void ProjectEventsPage::keyPressEvent(QKeyEvent *event)
{
    // Back from a source's feed returns to the source column in the narrow layout.
    if ((event->key() == Qt::Key_Back || (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier))
        && state_->sourceOpen() && !wide()) {
        // Handled and returned without calling the base class, so the key does not also make an
        // enclosing widget go back. In the wide layout the source column is already visible and
        // the key is passed on.
        state_->closeSource();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProjectEventsPage::retranslate()
{
    // The delegate keeps measured card sizes, and translated text may need another height. They
    // are dropped before render() lays the feed out again.
    delegate_->clearSizes();
    // The search field's texts were set once when the page was built and render() does not touch
    // them, so they are renewed here.
    sourceSearch_->setPlaceholderText(i18n::t("Search"));
    sourceSearch_->setAccessibleName(i18n::t("Search"));
    render();
}

void ProjectEventsPage::arrange()
{
    // Switching between the events and their sources hides the pressed
    // button: the focus goes to the first control of what shows instead.
    const focus_keep::KeepFocus keepFocus(this);
    const bool settings = state_->settingsMode();
    const bool isWide = wide();
    // In the narrow layout this picks the column: an open source shows the feed, none shows the
    // source list. In the wide layout both show whatever it says.
    const bool open = !state_->sourceId().isEmpty();
    columns_->setVisible(!settings);
    settings_->setVisible(settings);
    settingsHeader_->setVisible(settings);
    sourceColumn_->setVisible(isWide || !open);
    // setFixedWidth sets minimum and maximum together. For the narrow layout that lifts the upper
    // limit but leaves a huge minimum, which the next step resets to zero so the column can take
    // whatever width the page has.
    sourceColumn_->setFixedWidth(isWide ? PageM::kSourceColumnWidth : QWIDGETSIZE_MAX);
    if (!isWide)
        sourceColumn_->setMinimumWidth(0);
    divider_->setVisible(isWide);
    feedColumn_->setVisible(isWide || open);
    // Back is needed only where opening a feed hides the source list.
    back_->setVisible(!isWide);
}

void ProjectEventsPage::render()
{
    // Notices belong to actions in the settings; while the events show, the label is hidden even
    // if the state holds a text.
    notice_->setVisible(state_->settingsMode() && !state_->notice().isEmpty());
    notice_->setText(QuorText::literal(state_->notice()));
    // Runs before the rest because the decision about the error row below asks whether the source
    // column's state widget is visible, which depends on the layout set here.
    arrange();
    if (state_->settingsMode()) {
        renderSettings();
    } else {
        // Forgetting the key makes the next visit to the settings build them afresh, even when the
        // data is the same as last time.
        settingsShown_.clear();
        renderSources();
        renderFeed();
    }
    // A failed load with no source listed is the source column's to tell.
    const bool told = !state_->settingsMode() && sourcesState_->isVisibleTo(this)
        && sourcesState_->state() != PageLoad::ready;
    // In the narrow layout with a feed open, the source column is hidden. Its state widget is then
    // not visible to the page, told is false, and the error row reports a load failure itself.
    const QString error = state_->error();
    // Compared by text: an error from another action differs from the load failure and still gets
    // the row while the source column tells its own.
    const bool shownThere = told && error == state_->loadStatus().failure;
    errorRow_->setVisible(!error.isEmpty() && !shownThere);
    errorText_->setText(QuorText::literal(error));
    // The busy line is dropped while the source column's state widget is already telling about the
    // load.
    progress_->setVisible(state_->loading() && !told);
}

void ProjectEventsPage::renderSources()
{
    // The first option has an empty id, which matches the state's empty filter and means no
    // restriction.
    QuorSelect::Options projects{{QString(), "All projects"}};
    for (const auto &[id, name] : state_->sourceProjects())
        projects.append({id, QuorText::literal(name)});
    projectSelect_->setOptions(projects);
    // Set after the options, so the value is matched against the new list and not the old one.
    projectSelect_->setValue(state_->projectFilter());

    const QList<EventSourceRecord> shown = state_->shownSources();
    // The state widget gets both the load status and whether there is anything to list, and takes
    // the list's place when there is not.
    sourcesState_->show(state_->loadStatus(), !shown.isEmpty());
    sourceList_->setVisible(!shown.isEmpty());
    const QString current = state_->sourceId();
    // The row count is adjusted instead of clearing the model, so rows that stay keep their
    // indexes and the list its current row. setItem() below deletes the item it replaces.
    sources_->setRowCount(int(shown.size()));
    for (int row = 0; row < shown.size(); ++row) {
        const EventSourceRecord &source = shown.at(row);
        // The order counts: name, project, last event, and the last event is read back as
        // lines.at(2) below. Joined by line breaks they form the item's own text, while the roles
        // give the delegate the same parts singly.
        QStringList lines{source.name, source.project,
                          source.hasLastEvent && !source.lastTitle.isEmpty() ? source.lastTitle
                                                                             : i18n::t("No events for these filters")};
        // The optional fourth line: time and unread count give "10:42 · 3", either one alone
        // stands without the dot, and with neither the line is left out.
        QString trailing = sourceTime(source.lastUpdatedAt);
        if (source.unreadCount > 0)
            trailing += (trailing.isEmpty() ? QString() : QStringLiteral(" · "))
                + UnreadBadge::textFor(source.unreadCount);
        if (!trailing.isEmpty())
            lines.append(trailing);
        auto *item = new QStandardItem(lines.join(QLatin1Char('\n')));
        item->setData(source.id, SourceIdRole);
        item->setData(source.name, EventSourceRoles::name);
        item->setData(source.project, EventSourceRoles::project);
        item->setData(lines.at(2), EventSourceRoles::lastTitle);
        item->setData(sourceTime(source.lastUpdatedAt), EventSourceRoles::time);
        item->setData(source.unreadCount, EventSourceRoles::unread);
        // Stored in the item, so the mark for the open source moves when the rows are rebuilt
        // after another source is opened.
        item->setData(source.id == current, EventSourceRoles::open);
        item->setEditable(false);
        sources_->setItem(row, item);
    }
}

void ProjectEventsPage::renderFeed()
{
    // The id, not the source's record, decides whether a feed is open. With an id but no record,
    // the feed still shows and the header falls back to the general title.
    const bool open = !state_->sourceId().isEmpty();
    selectSource_->setVisible(!open);
    feedHeader_->setVisible(open);
    // The chips' common parent is hidden as well, so an empty row does not keep its space in the
    // layout.
    if (!chips_.isEmpty())
        chips_.first()->parentWidget()->setVisible(open);
    for (QuorButton *chip : std::as_const(chips_)) {
        chip->setVisible(open);
        chip->setSelected(chip->property("view").toString() == state_->view());
    }
    if (const std::optional<EventSourceRecord> source = state_->openSource()) {
        feedTitle_->setText(QuorText::literal(source->name));
        feedSubtitle_->setText(QuorText::literal(source->project));
        feedSubtitle_->setVisible(true);
    } else {
        feedTitle_->setText("Event sources");
        feedSubtitle_->setVisible(false);
    }
    // Shown while the feed is centred on one event, as the way back to the whole feed.
    allEvents_->setVisible(state_->focusEventId().has_value());
    const QString listName = QStringLiteral("source-feed:") + state_->sourceId();
    feedList_->setObjectName(listName);
    feedList_->setVisible(open);
    // Scroll position, row count and current event are all taken before the model changes;
    // afterwards the old values can no longer be worked out.
    const bool wasAtBottom = feedList_->verticalScrollBar()->value() >= feedList_->verticalScrollBar()->maximum();
    const int previousRows = feed_->rowCount();
    // The current card is remembered by event id because its row number changes when older events
    // are put above it.
    const QString currentId = feedList_->currentIndex().isValid()
        ? feedList_->currentIndex().data(EventFeedModel::EventIdRole).toString()
        : QString();
    const int fromBottom = feedList_->verticalScrollBar()->maximum() - feedList_->verticalScrollBar()->value();
    // Without an open source the model is emptied, so no cards of the last source remain.
    feed_->setEvents(open ? state_->events() : QList<EventRecord>());
    // Lays the items out now instead of later; the scroll bar's maximum read below must already
    // belong to the new events.
    feedList_->doItemsLayout();
    // The position is touched only when the number of rows changed. With maximum 1000 and value
    // 400 the bottom is 600 away; if older events raise the maximum to 1800, the value becomes
    // 1200 and the same cards stay in view. An update that keeps the count leaves the scroll bar
    // alone.
    if (feed_->rowCount() != previousRows) {
        // Older events stack upwards: keep the distance from the bottom.
        if (wasAtBottom || previousRows == 0)
            feedList_->scrollToBottom();
        else
            feedList_->verticalScrollBar()->setValue(feedList_->verticalScrollBar()->maximum() - fromBottom);
    }
    if (!currentId.isEmpty()) {
        const int row = feed_->rowOf(currentId);
        // A negative row means the event is no longer in the feed, for example after a filter
        // change, and no card is made current in its place.
        if (row >= 0)
            feedList_->setCurrentIndex(feed_->index(row));
    }
    // Done even when the current card stays the same, as its event may have changed and its
    // buttons with it.
    reopenEditor();
    loadMore_->setVisible(open && state_->hasMore());
    // While a load is running the button gets an empty action, so a second press does not ask for
    // the same page again.
    loadMore_->setOnPressed(state_->loading() ? QuorAction() : QuorAction([this] { state_->loadMore(); }));
    // Each condition rules out another reason for an empty list: no source, older pages still to
    // load, a load under way, or a failed one.
    noEvents_->setVisible(open && !state_->hasMore() && state_->events().isEmpty() && !state_->loading()
                          && !state_->loadStatus().failed());
    scheduleReads();
}

// Replaces the real controls on the current card with new ones made from the event's present data.
// Closing comes first because openPersistentEditor() keeps an editor that already exists.
void ProjectEventsPage::reopenEditor()
{
    const QModelIndex current = feedList_->currentIndex();
    if (!current.isValid())
        return;
    feedList_->closePersistentEditor(current);
    feedList_->openPersistentEditor(current);
}

// Gathers requests from scrolling, resizing, rendering and activation into one pass. Ten scroll
// steps in one turn of the event loop lead to a single readVisible(), which runs once the layout
// work at hand is over.
void ProjectEventsPage::scheduleReads()
{
    if (readPassQueued_)
        return;
    readPassQueued_ = true;
    const QPointer self(this);
    QTimer::singleShot(0, this, [self] {
        if (!self)
            return;
        // Cleared before the pass, so that a request raised while it runs queues another one
        // instead of being lost.
        self->readPassQueued_ = false;
        self->readVisible();
    });
}

// Decides whether the user can really see the feed. Marking events as read changes the unread
// counts, so every doubt here ends in false: page or list hidden, settings showing, no source
// open, window or application not active.
bool ProjectEventsPage::readsAllowed() const
{
    if (!isVisible() || state_->settingsMode() || state_->sourceId().isEmpty() || !feedList_->isVisible())
        return false;
    // Not while a dialog or another window covers the page.
    const QWidget *modal = QApplication::activeModalWidget();
    // A modal widget that is the page's own window does not cover it, so a page placed inside a
    // modal dialog may still mark events.
    if (modal && modal != window())
        return false;
    if (!window()->isActiveWindow())
        return false;
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void ProjectEventsPage::readVisible()
{
    if (!readsAllowed())
        return;
    const QRect viewport = feedList_->viewport()->rect();
    // Collects the ids first and sends them in one call, not one per card.
    QStringList visible;
    for (const EventRecord &event : state_->events()) {
        if (event.read)
            continue;
        // The state and the model can differ for a moment, as the model is filled in renderFeed();
        // an event without a row has no place on screen.
        const int row = feed_->rowOf(event.id);
        if (row < 0)
            continue;
        // The card's own rectangle is tested instead of the whole row. Any overlap is enough: a
        // card with one line showing at the edge counts as visible.
        const QRect card = EventCardDelegate::cardRect(feedList_->visualRect(feed_->index(row)));
        if (card.intersects(viewport))
            visible.append(event.id);
    }
    if (!visible.isEmpty())
        quiet_task::spawn(this, state_->markRead(visible), QStringLiteral("Event read marks"), integrationsLog());
}

// Handles a press on painted media. The hit was worked out from an earlier paint, so both the
// event's row and the attachment index are checked against the present data before use.
void ProjectEventsPage::pressMedia(const QString &eventId, const event_media_paint::Hit &hit)
{
    const int row = feed_->rowOf(eventId);
    if (row < 0 || hit.attachment < 0)
        return;
    const QList<EventAttachment> attachments = feed_->eventAt(row).attachments;
    if (hit.attachment >= attachments.size())
        return;
    const QString id = attachments.at(hit.attachment).id;
    switch (hit.kind) {
    case event_media_paint::Hit::image: {
        // The gallery receives the pictures alone, and imageIndex counts among those. With a
        // document followed by two photos, the second photo is attachment 2 but image 1.
        QList<EventAttachment> images;
        for (const EventAttachment &attachment : attachments) {
            if (attachment.image)
                images.append(attachment);
        }
        openEventGallery(this, images, hit.imageIndex, api_, previews_->origin());
        break;
    }
    case event_media_paint::Hit::retry:
        previews_->retry(id);
        break;
    case event_media_paint::Hit::download:
        // Owned by the preview cache, which does the download, and not by the page as the other
        // tasks are.
        quiet_task::spawn(previews_, previews_->download(id), QStringLiteral("Event attachment download"),
                          integrationsLog());
        break;
    case event_media_paint::Hit::play: {
        // The card becomes the current one; its real media play the video.
        const QModelIndex index = feed_->index(row);
        // Making the card current runs the currentChanged handler, which opens its real controls
        // at once. Only then does indexWidget() have a widget to find; swapping these steps would
        // leave nothing to play the video.
        feedList_->setCurrentIndex(index);
        if (EventMedia *media = EventCardDelegate::mediaOf(feedList_->indexWidget(index)))
            media->playVideo(id);
        break;
    }
    case event_media_paint::Hit::none:
        break;
    }
}

// A preview that arrives or fails changes what cards paint. A repaint covers pictures; for other
// files the card must be measured again as well.
void ProjectEventsPage::previewChanged(const QString &attachmentId)
{
    feedList_->viewport()->update();
    // A file's error line changes its card's height.
    for (int row = 0; row < feed_->rowCount(); ++row) {
        for (const EventAttachment &attachment : feed_->eventAt(row).attachments) {
            if (attachment.id == attachmentId && !attachment.image) {
                // The remembered size is dropped before the signal, because the view answers by
                // asking the delegate for the size and would otherwise get the old one.
                delegate_->forget(feed_->eventAt(row).id);
                Q_EMIT delegate_->sizeHintChanged(feed_->index(row));
                // Leaves the attachment loop only: one match is enough for this card, but further
                // cards may hold the same file.
                break;
            }
        }
    }
}

void ProjectEventsPage::press(const QString &eventId, const EventCardButton &button)
{
    const int row = feed_->rowOf(eventId);
    if (row < 0)
        return;
    // A copy, so the event's fields stay usable even if the feed is refreshed. The id is encoded
    // for the path, since a slash or question mark in it would change which address is called.
    const EventRecord event = feed_->eventAt(row);
    const QString path = QStringLiteral("/project-events/") + api_transport::pathSegment(eventId);
    switch (button.what) {
    case EventCardButton::claim:
        quiet_task::spawn(this, state_->change(path + QStringLiteral("/claim")), QStringLiteral("Claim event"),
                          integrationsLog());
        break;
    case EventCardButton::release:
        quiet_task::spawn(this, state_->change(path + QStringLiteral("/release")), QStringLiteral("Release event"),
                          integrationsLog());
        break;
    case EventCardButton::resolve:
        quiet_task::spawn(this, state_->change(path + QStringLiteral("/resolve")), QStringLiteral("Resolve event"),
                          integrationsLog());
        break;
    case EventCardButton::transfer:
        // Transfer, history and source actions need a dialog first and are coroutines of their
        // own; claim, release and resolve are sent directly.
        quiet_task::spawn(this, transfer(eventId), QStringLiteral("Transfer event"), integrationsLog());
        break;
    case EventCardButton::link: {
        // The address comes with the event, so only http and https are handed to the opener; a
        // file address or an application's own scheme does nothing. The scheme is lowercased
        // before it is compared.
        const QUrl url(event.url);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            url_opener::open(url);
        break;
    }
    case EventCardButton::history:
        quiet_task::spawn(this, details(eventId), QStringLiteral("Event history"), integrationsLog());
        break;
    case EventCardButton::sourceAction:
        quiet_task::spawn(this, requestSourceAction(eventId, button.actionId), QStringLiteral("Source action"),
                          integrationsLog());
        break;
    }
}

// Asks a yes or no question and gives true for Confirm alone. Title and body are shown as passed,
// so callers translate them first. The parameters are taken by value because a coroutine may go on
// after the caller's temporaries are gone.
QCoro::Task<bool> ProjectEventsPage::confirm(QString title, QString body, QuorButtonKind confirmKind, int maxWidth)
{
    auto *dialog = new QuorDialog(QuorText::literal(title), this);
    dialog->setMaxWidth(maxWidth);
    auto *text = new QuorLabel(QuorText::literal(body));
    dialog->setBody(text);
    auto result = std::make_shared<std::optional<QString>>();
    dialog->setActions({resultButton(dialog, result, "Cancel", QuorButtonKind::quiet, std::nullopt),
                        resultButton(dialog, result, "Confirm", confirmKind, QStringLiteral("yes"))});
    dialog->setClosable();
    QCoro::Task<std::optional<QString>> dialogChoice = runDialog(dialog, result);
    const std::optional<QString> chosen = co_await std::move(dialogChoice);
    // Only whether a value is there matters: Confirm stores one, Cancel stores none, and closing
    // the dialog leaves the result as empty as it began.
    co_return chosen.has_value();
}

QCoro::Task<> ProjectEventsPage::requestSourceAction(QString eventId, QString actionId)
{
    const QPointer self(this);
    const int row = feed_->rowOf(eventId);
    if (row < 0)
        co_return;
    // The copy lives in the coroutine's frame, which keeps the iterator found below valid during
    // the wait even if the feed is refilled meanwhile.
    const EventRecord event = feed_->eventAt(row);
    const auto action = std::find_if(event.actions.cbegin(), event.actions.cend(),
                                     [&actionId](const EventSourceAction &a) { return a.id == actionId; });
    // Nothing is asked when the event no longer offers the action or when the same action on this
    // event is still under way, so a double press does not send it twice.
    if (action == event.actions.cend() || state_->actionPending(ProjectEventsState::actionKey(event, actionId)))
        co_return;
    // The source's own confirmation text comes first, then a fixed sentence saying where the
    // action goes.
    const QString body = action->confirmation + QStringLiteral("\n\n")
        + i18n::t("This action will be sent to the source system.");
    // A dangerous action gets the danger style on its confirm button.
    const bool confirmed = co_await confirm(action->label, body,
                                            action->danger ? QuorButtonKind::danger : QuorButtonKind::primary,
                                            PageM::kActionDialogWidth);
    if (!self || !confirmed)
        co_return;
    co_await state_->sendSourceAction(eventId, actionId);
}

QCoro::Task<> ProjectEventsPage::transfer(QString eventId)
{
    const QPointer self(this);
    const int row = feed_->rowOf(eventId);
    if (row < 0)
        co_return;
    // Read before the wait, as the row may be gone when the members arrive.
    const QString sourceId = feed_->eventAt(row).sourceId;
    const std::optional<QList<EventMemberRecord>> members = co_await state_->members(sourceId);
    if (!self || !members)
        co_return;
    auto *dialog = new QuorDialog("Select operator", this);
    dialog->setObjectName(QStringLiteral("event-transfer-dialog"));
    dialog->setMaxWidth(PageM::kDialogWidth);
    auto result = std::make_shared<std::optional<QString>>();
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    for (const EventMemberRecord &member : *members) {
        // The current operator is left out, since handing an event to oneself changes nothing.
        if (member.self)
            continue;
        // The button shows the name but stores the member's id, so two operators with the same
        // name stay distinct.
        auto *button = resultButton(dialog, result, QuorText::literal(member.name), QuorButtonKind::secondary,
                                    member.id);
        button->setEnabled(!state_->saving());
        column->addWidget(button);
    }
    dialog->setBody(list);
    dialog->setActions({resultButton(dialog, result, "Cancel", QuorButtonKind::quiet, std::nullopt)});
    dialog->setClosable();
    QCoro::Task<std::optional<QString>> dialogChoice = runDialog(dialog, result);
    const std::optional<QString> chosen = co_await std::move(dialogChoice);
    // Cancel and closing leave no id, and nothing is sent.
    if (!self || !chosen)
        co_return;
    QJsonObject body;
    body.insert(QStringLiteral("user_id"), *chosen);
    const QString path = QStringLiteral("/project-events/") + api_transport::pathSegment(eventId)
        + QStringLiteral("/transfer");
    const QJsonValue sent(body);
    co_await state_->change(path, sent);
}

QCoro::Task<> ProjectEventsPage::details(QString eventId)
{
    const QPointer self(this);
    const int row = feed_->rowOf(eventId);
    if (row < 0)
        co_return;
    // The title is taken before the history is fetched; later the event may have left the feed.
    const QString title = feed_->eventAt(row).title;
    const std::optional<QList<EventHistoryEntry>> entries = co_await state_->history(eventId);
    if (!self || !entries)
        co_return;
    auto *dialog = new QuorDialog(QuorText::literal(title), this);
    dialog->setObjectName(QStringLiteral("event-history-dialog"));
    dialog->setMaxWidth(PageM::kDialogWidth);
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(PageM::kCardSpacing);
    for (const EventHistoryEntry &entry : *entries) {
        // Builds one line such as "3 May · Assigned Ann"; without an actor it ends after the
        // label. Text, result and attachments follow as separate entries when they are not empty.
        QString line = settingsTime(entry.at) + QStringLiteral(" · ") + entry.label();
        if (!entry.actor.isEmpty())
            line += QLatin1Char(' ') + entry.actor;
        column->addWidget(plainLabel(line));
        if (!entry.text.isEmpty())
            column->addWidget(plainLabel(entry.text));
        if (!entry.result.isEmpty())
            column->addWidget(plainLabel(entry.result));
        if (!entry.attachments.isEmpty())
            column->addWidget(new EventMedia(entry.attachments, api_, previews_->origin(), previews_));
    }
    dialog->setBody(list);
    auto result = std::make_shared<std::optional<QString>>();
    dialog->setActions({resultButton(dialog, result, "Close", QuorButtonKind::secondary, std::nullopt)});
    dialog->setClosable();
    QCoro::Task<std::optional<QString>> dialogChoice = runDialog(dialog, result);
    // The choice is not used, and the page is not touched after this wait, so no check of self is
    // needed.
    co_await std::move(dialogChoice);
}

QCoro::Task<> ProjectEventsPage::filterDialog()
{
    const QPointer self(this);
    auto *dialog = new QuorDialog("Search", this);
    dialog->setObjectName(QStringLiteral("event-search-dialog"));
    dialog->setMaxWidth(PageM::kDialogWidth);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto *query = new QuorField("Search");
    query->setShowLabel(false);
    query->setText(state_->query());
    auto *type = new QuorField("Event type");
    type->setShowLabel(false);
    type->setText(state_->eventType());
    // A working copy shared by the calendar, the Clear button and this coroutine. The state's own
    // date stays as it is until Search is pressed, so Cancel has nothing to undo.
    auto since = std::make_shared<QString>(state_->since());
    auto *sinceButton = new QuorButton(QuorButtonKind::secondary);
    auto *calendar = new QCalendarWidget;
    calendar->setMinimumDate(QDate(2000, 1, 1));
    calendar->setMaximumDate(QDate::currentDate());
    // The stored text is an instant in UTC; turning it into local time gives back the day the user
    // picked. An empty or unreadable text selects today in the calendar without setting a date.
    const QDateTime initial = QDateTime::fromString(*since, Qt::ISODate);
    calendar->setSelectedDate(initial.isValid() ? initial.toLocalTime().date() : QDate::currentDate());
    calendar->setVisible(false);
    auto *clear = new QuorButton(QuorButtonKind::quiet);
    clear->setLabel("Clear");
    // Called after each change of the date and once at the start, so the button's label and the
    // visibility of Clear always follow the shared value.
    const auto showSince = [sinceButton, clear, since] {
        sinceButton->setLabel(since->isEmpty() ? QuorText("Since") : QuorText::literal(since->left(10)));
        clear->setVisible(!since->isEmpty());
    };
    sinceButton->setOnPressed([calendar] { calendar->setVisible(!calendar->isVisible()); });
    // The chosen day starts at local midnight and is kept in UTC: 3 May at two hours ahead of UTC
    // becomes 2 May, 22:00. The calendar closes itself after a choice.
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar, [since, showSince, calendar](const QDate &date) {
        *since = QDateTime(date, QTime(0, 0)).toUTC().toString(Qt::ISODate);
        calendar->setVisible(false);
        showSince();
    });
    clear->setOnPressed([since, showSince] {
        since->clear();
        showSince();
    });
    showSince();
    column->addWidget(query);
    column->addWidget(type);
    auto *sinceRow = new QHBoxLayout;
    sinceRow->addWidget(sinceButton);
    sinceRow->addWidget(clear);
    sinceRow->addStretch(1);
    column->addLayout(sinceRow);
    column->addWidget(calendar);
    dialog->setBody(body);
    auto result = std::make_shared<std::optional<QString>>();
    dialog->setActions({resultButton(dialog, result, "Cancel", QuorButtonKind::quiet, std::nullopt),
                        resultButton(dialog, result, "Search", QuorButtonKind::primary, QStringLiteral("yes"))});
    dialog->setClosable();
    const QPointer<QuorField> queryField = query;
    const QPointer<QuorField> typeField = type;
    auto texts = std::make_shared<QStringList>();
    // The texts are copied when the dialog finishes, because the fields belong to it and may be
    // deleted before the coroutine goes on. The QPointers cover fields that are already gone.
    QObject::connect(dialog, &QDialog::finished, dialog, [texts, queryField, typeField] {
        *texts = QStringList{queryField ? queryField->text() : QString(), typeField ? typeField->text() : QString()};
    });
    QCoro::Task<std::optional<QString>> dialogChoice = runDialog(dialog, result);
    const std::optional<QString> chosen = co_await std::move(dialogChoice);
    // Two entries mean the finished handler has run. Without them there are no texts to apply and
    // the current search stays.
    if (!self || !chosen || texts->size() != 2)
        co_return;
    // Query, type and date are handed over together, so the state can apply them as one search.
    state_->setSearch(texts->at(0), texts->at(1), *since);
}

// --- Source settings -------------------------------------------------------

void ProjectEventsPage::renderSettings()
{
    // Rebuilt only when what it shows changed, so typing and focus survive.
    QStringList shape{state_->sourceKey(), state_->saving() ? QStringLiteral("s") : QString(),
                      state_->loading() ? QStringLiteral("l") : QString()};
    // What the cards and the project list show must be part of this key; a value shown but left
    // out would stay stale on screen until something else changed.
    for (const EventProjectRecord &project : state_->projects())
        shape << project.id << project.name;
    for (const EventSourceRecord &source : state_->sources())
        shape << source.id << source.name << source.project << QString::number(source.enabled) << source.lastReceivedAt
              << source.subscription();
    // Joined with a control character that names do not normally contain, so "ab" and "c" give
    // another key than "a" and "bc".
    const QString key = shape.join(QLatin1Char('\x1f'));
    if (key == settingsShown_ && settings_->widget())
        return;
    settingsShown_ = key;
    // Saved before the old form is replaced, so a rebuild, such as the one when a save starts or
    // ends, does not lose a half-typed name.
    const QString typedName = newSourceName_ ? newSourceName_->text() : QString();
    auto *list = new QWidget;
    auto *column = new QVBoxLayout(list);
    column->setContentsMargins(PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin, PageM::kPageMargin);
    column->setSpacing(PageM::kCardGap);
    const bool saving = state_->saving();
    // While a save is running the buttons are built with an empty action. Saving is part of the
    // key above, so its end rebuilds them with their real ones.
    const auto enabledUnlessSaving = [saving](QuorAction action) { return saving ? QuorAction() : std::move(action); };

    auto *guide = new QuorButton("Events API guide", QuorButtonKind::secondary, [] {
        const QuorviaRegion &current = region::current();
        const QString language = i18n::appLanguage().value();
        // Picks the language part of the guide's path. The Russian region uses ru; elsewhere an
        // app set to Russian gets en, and another language stands for itself, so de stays de.
        QString segment = language;
        if (current.code == QLatin1String("ru"))
            segment = QStringLiteral("ru");
        else if (language == QLatin1String("ru"))
            segment = QStringLiteral("en");
        url_opener::open(QUrl(current.site() + QLatin1Char('/') + segment + QStringLiteral("/guides/project-events/")));
    });
    column->addWidget(guide, 0, Qt::AlignLeft);

    // Creating sources and setting the retention are offered to the owner alone.
    if (state_->owner()) {
        auto *form = new QuorSection;
        form->setObjectName(QStringLiteral("event-new-source"));
        QuorSelect::Options projects{{QString(), "Select project"}};
        for (const EventProjectRecord &project : state_->projects())
            projects.append({project.id, QuorText::literal(project.name)});
        auto *project = new QuorSelect(projects, state_->newSourceProject(), {});
        project->setAccessibleLabel("Select project");
        newSourceName_ = new QuorField("Source name");
        newSourceName_->setMaxLength(100);
        newSourceName_->setText(typedName);
        auto *create = new QuorButton("Create source", QuorButtonKind::primary);
        create->setObjectName(QStringLiteral("event-create-source"));
        // Gives the create button its action only when the form can be sent. The function is also
        // kept in updateCreate_ beyond this build, so it holds the button by QPointer and looks
        // the name field up afresh.
        const auto updateCreate = [this, create = QPointer<QuorButton>(create), saving] {
            if (!create)
                return;
            // Needs no save under way, a chosen project and a name that is more than spaces; "  "
            // leaves the button without an action.
            const bool ready = !saving && !state_->newSourceProject().isEmpty() && newSourceName_
                && !newSourceName_->text().trimmed().isEmpty();
            create->setOnPressed(ready ? QuorAction([this] {
                quiet_task::spawn(this, createSource(), QStringLiteral("Create event source"), integrationsLog());
            })
                                       : QuorAction());
        };
        project->setOnChanged([this, project, updateCreate](const QVariant &value) {
            // The choice is stored in the state, from which a rebuilt form takes it. It is not
            // part of the key, so no rebuild shows it: the select is set directly and the button
            // checked again.
            state_->setNewSourceProject(value.toString());
            project->setValue(value);
            updateCreate();
        });
        newSourceName_->setOnChanged([updateCreate](const QString &) { updateCreate(); });
        updateCreate();
        updateCreate_ = updateCreate;
        form->addWidget(project);
        form->addWidget(newSourceName_);
        form->addWidget(create);
        column->addWidget(form);
        column->addWidget(new QuorButton("Event retention", QuorButtonKind::secondary, enabledUnlessSaving([this] {
                                             quiet_task::spawn(this, retention(), QStringLiteral("Event retention"),
                                                               integrationsLog());
                                         })),
                          0, Qt::AlignLeft);
    } else {
        // Without the form both references are dropped, so createSource() stops at its first
        // check.
        newSourceName_ = nullptr;
        updateCreate_ = {};
    }

    // The key card exists as long as the state holds a key; Close clears it there. As the key is
    // part of the rebuild key, the card appears and goes with it.
    if (!state_->sourceKey().isEmpty()) {
        auto *keyCard = new QuorSection;
        keyCard->setObjectName(QStringLiteral("event-source-key"));
        keyCard->addWidget(new QuorLabel("Save this source key now"));
        auto *key = new QLineEdit(state_->sourceKey());
        key->setObjectName(QStringLiteral("event-source-key-text"));
        // Read-only still lets the text be selected and copied, which a plain disabled field would
        // not.
        key->setReadOnly(true);
        key->setAccessibleName(i18n::t("Save this source key now"));
        keyCard->addWidget(key);
        keyCard->addWidget(new QuorButton("Close", QuorButtonKind::secondary, [this] { state_->clearSourceKey(); }));
        column->addWidget(keyCard);
    }
    // Not shown during a load, when an empty list does not yet mean there are no sources.
    if (state_->sources().isEmpty() && !state_->loading()) {
        auto *none = new QuorLabel("No event sources yet");
        none->setColorRole(QuorColorRole::muted);
        column->addWidget(none);
    }
    for (const EventSourceRecord &source : state_->sources()) {
        auto *card = new QuorSection(QuorText::literal(source.name + QStringLiteral(" · ") + source.project));
        card->setObjectName(QStringLiteral("event-source:") + source.id);
        // i18n::key() picks the phrase and i18n::t() translates the one chosen.
        QString status = i18n::t(source.enabled ? i18n::key("Active") : i18n::key("Disabled"));
        if (!source.lastReceivedAt.isEmpty())
            status += QStringLiteral(" · ") + settingsTime(source.lastReceivedAt);
        auto *statusLine = plainLabel(status);
        statusLine->setColorRole(QuorColorRole::muted);
        card->addWidget(statusLine);
        auto *row = new QWidget;
        auto *flow = new QuorFlowLayout(row);
        const QString id = source.id;
        // The common start of this source's paths, with the id encoded; the handlers below capture
        // it by value and outlive this loop.
        const QString base = QStringLiteral("/event-sources/") + api_transport::pathSegment(id);
        auto *subscription = new QuorSelect(
            {{QStringLiteral("immediate"), "Immediate notifications"},
             {QStringLiteral("daily"), "Daily digest"},
             {QStringLiteral("off"), "Mute notifications"}},
            source.subscription(), [this, base](const QVariant &value) {
                // One choice of three becomes two flags: immediate sends both false, daily sends
                // daily true, and off sends muted true.
                const QString choice = value.toString();
                const QJsonObject body{{QStringLiteral("muted"), choice == QLatin1String("off")},
                                       {QStringLiteral("daily"), choice == QLatin1String("daily")}};
                quiet_task::spawn(this,
                                  state_->change(base + QStringLiteral("/subscription"), QJsonValue(body),
                                                 QStringLiteral("PUT")),
                                  QStringLiteral("Event subscription"), integrationsLog());
            });
        subscription->setObjectName(QStringLiteral("event-subscription"));
        subscription->setAccessibleLabel("Notifications");
        flow->addWidget(subscription);
        // Other operators get the notification choice alone; changing the source itself is for the
        // owner.
        if (state_->owner()) {
            flow->addWidget(new QuorButton(
                "Source settings", QuorButtonKind::secondary, enabledUnlessSaving([this, id] {
                    quiet_task::spawn(this, openPolicy(id), QStringLiteral("Event source policy"), integrationsLog());
                })));
            // A disabled source offers neither a test event nor the revoking of its key, but its
            // key can still be replaced.
            if (source.enabled)
                flow->addWidget(
                    new QuorButton("Send test event", QuorButtonKind::secondary, enabledUnlessSaving([this, base] {
                                       quiet_task::spawn(this, state_->change(base + QStringLiteral("/test")),
                                                         QStringLiteral("Test event"), integrationsLog());
                                   })));
            flow->addWidget(new QuorButton("Rename", QuorButtonKind::secondary, enabledUnlessSaving([this, id] {
                                               quiet_task::spawn(this, renameSource(id),
                                                                 QStringLiteral("Rename event source"),
                                                                 integrationsLog());
                                           })));
            flow->addWidget(new QuorButton("Replace key", QuorButtonKind::secondary, enabledUnlessSaving([this, id] {
                                               // The word passed here picks the question in
                                               // confirmKey() and is also the last part of the path
                                               // it calls.
                                               quiet_task::spawn(this, confirmKey(id, QStringLiteral("rotate")),
                                                                 QStringLiteral("Replace source key"),
                                                                 integrationsLog());
                                           })));
            if (source.enabled)
                flow->addWidget(new QuorButton("Revoke key", QuorButtonKind::danger, enabledUnlessSaving([this, id] {
                                                   quiet_task::spawn(this, confirmKey(id, QStringLiteral("revoke")),
                                                                     QStringLiteral("Revoke source key"),
                                                                     integrationsLog());
                                               })));
        }
        card->addWidget(row);
        column->addWidget(card);
    }
    column->addStretch(1);
    // The control that had the focus (the one pressed) is built again: the
    // new one takes the focus over.
    const focus_keep::KeepFocus keepFocus(settings_);
    // Read while the old content is still in place; taking it out resets the range.
    const int scroll = settings_->verticalScrollBar()->value();
    // The old content may hold the button whose press led here: it goes
    // once the press is over.
    if (QWidget *old = settings_->takeWidget()) {
        // takeWidget() hands ownership over, so the old content must be deleted here. It is hidden
        // at once because deleteLater() acts only after control is back in the event loop.
        old->hide();
        old->deleteLater();
    }
    // setWidget() deletes a widget that is still inside, which is why the old one was taken out
    // first.
    settings_->setWidget(list);
    settings_->verticalScrollBar()->setValue(scroll);
}

// Sends the new source with the trimmed name and the project kept in the state. It reads the field
// by itself and checks it again, since the form may have been rebuilt after the press.
QCoro::Task<> ProjectEventsPage::createSource()
{
    const QPointer self(this);
    if (!newSourceName_)
        co_return;
    const QString name = newSourceName_->text().trimmed();
    if (name.isEmpty())
        co_return; // a source has a name
    const QJsonObject body{{QStringLiteral("name"), name}, {QStringLiteral("project_id"), state_->newSourceProject()}};
    const bool created = co_await state_->change(QStringLiteral("/event-sources"), QJsonValue(body));
    if (!self)
        co_return;
    // The name is cleared only after success, so a refused one can be corrected. The field is
    // looked up again because the settings may have been rebuilt during the wait.
    if (created && state_->error().isEmpty() && newSourceName_) {
        newSourceName_->setText(QString());
        // The cleared name makes the button wait for the next one.
        if (updateCreate_)
            updateCreate_();
    }
}

QCoro::Task<> ProjectEventsPage::confirmKey(QString sourceId, QString operation)
{
    const QPointer self(this);
    QString name;
    // The name is the dialog's body, to show which source is meant; it stays empty if the source
    // is no longer listed.
    for (const EventSourceRecord &source : state_->sources())
        if (source.id == sourceId)
            name = source.name;
    // Any word other than rotate is asked about as a revocation, so the question and the path
    // agree for the two words used here.
    const bool rotate = operation == QLatin1String("rotate");
    const bool confirmed = co_await confirm(i18n::t(rotate ? i18n::key("Replace the source key?")
                                                           : i18n::key("Revoke the source key?")),
                                            name, QuorButtonKind::danger, PageM::kDialogWidth);
    if (!self || !confirmed)
        co_return;
    co_await state_->change(QStringLiteral("/event-sources/") + api_transport::pathSegment(sourceId) + QLatin1Char('/')
                            + operation);
}

// Asks for a new name with the present one filled in, and sends it only when it is a real change.
QCoro::Task<> ProjectEventsPage::renameSource(QString sourceId)
{
    const QPointer self(this);
    QString current;
    for (const EventSourceRecord &source : state_->sources())
        if (source.id == sourceId)
            current = source.name;
    auto *dialog = new QuorDialog("Rename", this);
    dialog->setObjectName(QStringLiteral("event-rename-dialog"));
    dialog->setMaxWidth(PageM::kDialogWidth);
    auto *field = new QuorField("Source name");
    field->setShowLabel(false);
    field->setMaxLength(100);
    field->setText(current);
    field->setAutofocus(true);
    dialog->setBody(field);
    auto result = std::make_shared<std::optional<QString>>();
    // The value is read from the field at the press, which resultButton() cannot do as it takes a
    // fixed value. The field is the dialog's body and lives as long as this button.
    auto *save = new QuorButton("Save", QuorButtonKind::primary, [dialog, result, field] {
        *result = field->text().trimmed();
        dialog->accept();
    });
    dialog->setActions({resultButton(dialog, result, "Cancel", QuorButtonKind::quiet, std::nullopt), save});
    dialog->setClosable();
    QCoro::Task<std::optional<QString>> dialogChoice = runDialog(dialog, result);
    const std::optional<QString> chosen = co_await std::move(dialogChoice);
    // An empty name is a stored value and not a cancel, so it is refused separately. A name that
    // differs only by outer spaces equals the old one after trimming and sends nothing.
    if (!self || !chosen || chosen->isEmpty() || *chosen == current)
        co_return;
    QJsonObject body;
    body.insert(QStringLiteral("name"), *chosen);
    co_await state_->change(QStringLiteral("/event-sources/") + api_transport::pathSegment(sourceId)
                                + QStringLiteral("/rename"),
                            QJsonValue(body));
}

QCoro::Task<> ProjectEventsPage::retention()
{
    const QPointer self(this);
    // The present setting is fetched first; if that fails no dialog opens, so nobody edits a value
    // that was not loaded.
    const std::optional<QString> days = co_await state_->retentionDays();
    if (!self || !days)
        co_return;
    auto *dialog = new QuorDialog("Event retention", this);
    dialog->setObjectName(QStringLiteral("event-retention-dialog"));
    dialog->setMaxWidth(PageM::kDialogWidth);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new QuorLabel("Days to keep events. Zero keeps all history."));
    auto *field = new QuorField("Event retention");
    field->setShowLabel(false);
    field->setKeyboardType(QuorKeyboardType::number);
    field->setText(*days);
    column->addWidget(field);
    dialog->setBody(body);
    auto result = std::make_shared<std::optional<QString>>();
    auto *save = new QuorButton("Save", QuorButtonKind::primary);
    // Accepts whole numbers from 0 to 3650 in their plain form. The comparison with the number
    // written back refuses "007" and "+5", which toInt() would take; an empty field fails the
    // conversion.
    const auto valid = [](const QString &text) {
        bool ok = false;
        const int value = text.toInt(&ok);
        return ok && value >= 0 && value <= 3650 && text == QString::number(value) ? std::optional<int>(value)
                                                                                   : std::nullopt;
    };
    // Save carries an action only while the text is valid, so an invalid number cannot leave this
    // dialog.
    const auto update = [dialog, result, save, field, valid](const QString &text) {
        save->setOnPressed(valid(text) ? QuorAction([dialog, result, field] {
            *result = field->text();
            dialog->accept();
        })
                                       : QuorAction());
    };
    field->setOnChanged(update);
    // Run once by hand, as onChanged reports later edits; otherwise Save would do nothing until
    // the loaded value was changed.
    update(field->text());
    dialog->setActions({resultButton(dialog, result, "Cancel", QuorButtonKind::quiet, std::nullopt), save});
    dialog->setClosable();
    QCoro::Task<std::optional<QString>> dialogChoice = runDialog(dialog, result);
    const std::optional<QString> chosen = co_await std::move(dialogChoice);
    if (!self || !chosen)
        co_return;
    // Needs no check of its own, because Save could store only text that had passed the test
    // above.
    const int value = chosen->toInt();
    // A second question follows because the setting reaches the events of the whole project list,
    // not one source; its body repeats the number of days.
    const bool confirmed = co_await confirm(i18n::t("Apply retention to all project events?"), QString::number(value),
                                            QuorButtonKind::primary, PageM::kDialogWidth);
    if (!self || !confirmed)
        co_return;
    QJsonObject retentionBody;
    retentionBody.insert(QStringLiteral("days"), value);
    // Sent with PUT, as the setting is replaced by the new value.
    co_await state_->change(QStringLiteral("/event-settings"), QJsonValue(retentionBody), QStringLiteral("PUT"));
}

// Runs the policy dialog over this page and ends when it closes. The dialog loads and saves by
// itself through the page-bound ApiCall, so the page's state is not involved here.
QCoro::Task<> ProjectEventsPage::openPolicy(QString sourceId)
{
    co_await EventPolicyDialog::run(api_, sourceId, this);
}
