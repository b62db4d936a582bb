/*
 * Shows one video with its controls, inline or as a page, around a player that exists only after a
 * load. load() asks for a link, builds a player inside the box and opens the link; later the
 * player's changed callback leads to render(). That method derives visibility, labels, slider and
 * error text from loading_, error_ and a fresh snapshot, and ends in place(), which sets the
 * geometry by hand. The loading coroutine can outlive the widget, so it checks a guarded pointer
 * after its wait. The current player is dropped through disposePlayer(), which silences the
 * callback first.
 */
#include "integrations/ui/event_video.h"

#include "customer/ui/image_viewer.h"
#include "foundation/design/focus_keep.h"
#include "foundation/design/page_stack.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/base/quiet_task.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/i18n.h"
#include "integrations/base/integrations_log.h"
#include "integrations/ui/events_metrics.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QVBoxLayout>
#include <QWindow>

namespace {

namespace VideoM = EventsMetrics;

constexpr QuorIcon kVideoPlay{0xe037};       // play_arrow
constexpr QuorIcon kVideoPause{0xe034};      // pause
constexpr QuorIcon kVideoFullscreen{0xe5d0}; // fullscreen

constexpr const char *kVideoUnavailable = "Attachment is unavailable";

// The video's box before the first frame: dark as the video will be (drawn,
// so no style sheet turns it pale), with rounded corners inline.
class EventVideoBackdrop : public QWidget
{
public:
    EventVideoBackdrop(int radius, QWidget *parent) : QWidget(parent), radius_(radius) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), radius_, radius_);
        painter.fillPath(shape, QuorColors::mediaBackdrop());
    }

private:
    // In pixels; 0 on the full-screen page, which gives square corners.
    int radius_;
};

} // namespace

EventVideo::EventVideo(Args args, QWidget *parent) : QWidget(parent), args_(std::move(args))
{
    setObjectName(args_.fullScreen ? QStringLiteral("event-video-page") : QStringLiteral("event-video"));
    // The page has to cover what lies behind it; inline, the parent's background shows through.
    setAutoFillBackground(args_.fullScreen);
    if (args_.fullScreen)
        setBackgroundRole(QPalette::Window);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (args_.fullScreen) {
        auto *top = new QHBoxLayout;
        top->addWidget(control(
            "Close", QuorIcons::close, [this] { closePage(); }, this));
        auto *name = new QuorLabel(QuorText::literal(args_.attachment.name), QuorMetrics::kControlTextSize,
                                   QFont::DemiBold, QuorColorRole::ink, this);
        name->setMaxLines(1);
        top->addWidget(name, 1);
        column->addLayout(top);
    }
    // A dark box, as the video will be, with a labelled play button in it.
    box_ = new EventVideoBackdrop(args_.fullScreen ? 0 : VideoM::kVideoRadius, this);
    box_->setObjectName(QStringLiteral("event-video-box"));
    // Its controls are placed again whenever the layout gives it a new size.
    box_->installEventFilter(this);
    // The spinner and the start button are children of the box but in no layout: place() centres
    // them.
    spinner_ = new QuorSpinner(VideoM::kVideoSpinner, box_);
    start_ = new QuorButton(
        "Play video", QuorButtonKind::primary,
        [this] {
            // The start button goes while the video loads: its play control
            // takes the keyboard once it shows.
            handFocus_ = handFocus_ || start_->hasFocus();
            // The focus is noted before this call because load() runs at once up to its wait, and
            // its render() hides the start button, after which hasFocus() would be false.
            QCoro::Task<> task = load(true);
            quiet_task::spawn(this, std::move(task), "load an event video", integrationsLog());
        },
        box_);
    start_->setLeadingIcon(kVideoPlay);
    start_->setObjectName(QStringLiteral("event-video-start"));
    column->addWidget(box_, args_.fullScreen ? 1 : 0);

    row_ = new QWidget(this);
    auto *row = new QHBoxLayout(row_);
    row->setContentsMargins(0, 0, 0, 0);
    // Inline, the error stands in the row (the tile keeps its height);
    // full screen, under it.
    errorText_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, this);
    errorText_->setContentsMargins(VideoM::kMediaErrorPadding, VideoM::kMediaErrorPadding, VideoM::kMediaErrorPadding,
                                   VideoM::kMediaErrorPadding);
    toggle_ = control(
        "Play video", kVideoPlay, [this] { toggle(); }, row_);
    toggle_->setObjectName(QStringLiteral("event-video-toggle"));
    row->addWidget(toggle_);
    progress_ = new QSlider(Qt::Horizontal, row_);
    progress_->setAccessibleName(i18n::t("Playback position"));
    // Emitted while the user drags the handle, not when render() sets the value, so following the
    // playback does not cause seeks.
    connect(progress_, &QSlider::sliderMoved, this, [this](int value) {
        if (player_)
            player_->seek(value);
    });
    // Covers keys and clicks beside the handle. At this moment sliderPosition() holds the new
    // target while value() is still the old one. Drags are left out because sliderMoved has
    // already handled them.
    connect(progress_, &QSlider::actionTriggered, this, [this] {
        if (player_ && !progress_->isSliderDown())
            player_->seek(progress_->sliderPosition());
    });
    row->addWidget(progress_, 1);
    // On the page fullscreen_ stays null, which is why render() tests it.
    if (!args_.fullScreen) {
        errorText_->setParent(row_);
        row->addWidget(errorText_, 1);
        fullscreen_ = control(
            "Fullscreen", kVideoFullscreen, [this] { fullscreen(); }, row_);
        fullscreen_->setObjectName(QStringLiteral("event-video-fullscreen"));
        row->addWidget(fullscreen_);
    }
    // The same constant that inlineHeight() adds, so the height promised to the layout matches the
    // row.
    row_->setFixedHeight(VideoM::kActionRowHeight);
    column->addWidget(row_);
    if (args_.fullScreen)
        column->addWidget(errorText_);

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            lifecyclePause();
    });
    // Sets the first visibility of all controls; the inline form gets no other call until its
    // button is pressed or the player reports.
    render();
    if (args_.fullScreen) {
        QCoro::Task<> task = load(args_.autoplay);
        quiet_task::spawn(this, std::move(task), "load an event video", integrationsLog());
    }
}

EventVideo::~EventVideo()
{
    // The window may live on after this widget, and the pointer is null if it went first.
    if (watchedWindow_)
        watchedWindow_->removeEventFilter(this);
    // The callback has to be cut while the members that render() reads still exist; plain member
    // destruction would skip that step.
    disposePlayer();
}

int EventVideo::inlineHeight(int width)
{
    // A width of 640 gives 360 for the box and 40 for the row, 400 in all. The division rounds
    // down (500 gives 281), and place() uses the same formula, so the two agree.
    return width * 9 / 16 + VideoM::kActionRowHeight;
}

int EventVideo::heightForWidth(int width) const
{
    return inlineHeight(width);
}

QSize EventVideo::sizeHint() const
{
    // Before the first layout the inline width may be tiny, so it counts as at least 320, which
    // gives 180 + 40 = 220. The page suggests 640 by 400.
    const int width = args_.fullScreen ? 640 : std::max(this->width(), 320);
    return {width, heightForWidth(width)};
}

// Makes an icon-only button. The key serves as both tooltip and accessible label, since there is
// no visible text; render() changes both for the play control.
QuorButton *EventVideo::control(const char *key, QuorIcon icon, std::function<void()> action, QWidget *parent)
{
    auto *button = new QuorButton(QuorButtonKind::quiet, parent);
    button->setLeadingIcon(icon);
    button->setPadding(VideoM::kVideoControlPadding);
    button->setTooltip(QuorText(key));
    button->setAccessibleLabel(QuorText(key));
    button->setOnPressed(std::move(action));
    return button;
}

// Starts from nothing each time: the old player goes, a link is requested and a new player opens
// it. A call made while another is loading returns without effect.
QCoro::Task<> EventVideo::load(bool play)
{
    if (loading_)
        co_return;
    // Turns null when the widget is destroyed during the wait; after that no member may be
    // touched.
    const QPointer self(this);
    loading_ = true;
    error_.clear();
    disposePlayer();
    // With the player gone, the error cleared and loading_ set, this shows the spinner in place of
    // the start button.
    render();
    QString unplayable; // why this computer cannot play it
    try {
        const QUrl url = co_await event_media::link(args_.api, args_.attachment.id, QStringLiteral("preview"),
                                                    args_.origin);
        if (!self)
            co_return;
        // On a null result `unplayable` may hold the reason; the throw leads to the handler below,
        // which prefers that reason to the general text.
        std::unique_ptr<event_video_player::Player> fresh = event_video_player::make(box_, &unplayable);
        if (!fresh)
            throw QuorviaException(QString::fromLatin1(kVideoUnavailable));
        if (QWidget *view = fresh->view()) {
            // Dark, as the box, until the first frame.
            QPalette dark = view->palette();
            dark.setColor(QPalette::Window, QuorColors::mediaBackdrop());
            view->setPalette(dark);
            view->setAutoFillBackground(true);
        }
        // Set before open() so that an early report is not lost. If one comes during open(),
        // player_ is still null and changed() just renders the loading state; the render() at the
        // end catches up.
        fresh->changed = [this] { changed(); };
        fresh->open(url, args_.startMs > 0 ? args_.startMs : 0, play);
        // Taken over only once open() has returned: if it throws, the new player is freed and
        // player_ stays empty.
        player_ = std::move(fresh);
    } catch (const std::exception &failure) {
        // A failure can also arrive after the widget is gone.
        if (!self)
            co_return;
        // The exception's own text goes to the log; the user sees one of the two prepared
        // messages.
        error_ = unplayable.isEmpty() ? QString::fromLatin1(kVideoUnavailable) : unplayable;
        qCDebug(integrationsLog) << "event video did not load:" << failure.what();
    }
    // Success and failure both come through here. It precedes render(), which would otherwise keep
    // the spinner and hold back the keyboard focus.
    loading_ = false;
    render();
    updateGeometry();
}

void EventVideo::disposePlayer()
{
    if (!player_)
        return;
    // A change reported while the player shuts down would otherwise call render() in the middle of
    // the teardown.
    player_->changed = nullptr;
    player_.reset();
}

void EventVideo::changed()
{
    // The callback runs on many changes, so only the first error is logged and shown; error_ stays
    // set until the next load().
    if (player_ && !player_->snapshot().error.isEmpty() && error_.isEmpty()) {
        qCDebug(integrationsLog) << "event video playback error:" << player_->snapshot().error;
        error_ = QString::fromLatin1(kVideoUnavailable);
        updateGeometry();
    }
    render();
}

void EventVideo::toggle()
{
    // Without a player, or after an error, the press starts a whole new load instead of resuming.
    if (!player_ || !error_.isEmpty()) {
        QCoro::Task<> task = load(true);
        quiet_task::spawn(this, std::move(task), "load an event video", integrationsLog());
        return;
    }
    // Nothing is rendered here: the player reports the change, and changed() redraws the control.
    if (player_->snapshot().playing)
        player_->pause();
    else
        player_->play();
}

void EventVideo::fullscreen()
{
    qint64 position = 0;
    bool playing = false;
    if (player_) {
        // Read before pause(), which would turn `playing` false. A video playing at 12000 ms opens
        // a page with autoplay on and startMs 12000, while the inline one stays paused.
        const event_video_player::Snapshot now = player_->snapshot();
        position = now.position;
        playing = now.playing;
        player_->pause();
    }
    Args page = args_;
    page.fullScreen = true;
    page.autoplay = playing;
    page.startMs = position;
    image_viewer::show(this, new EventVideo(std::move(page)));
}

void EventVideo::closePage()
{
    // Dropped first so that the playback ends now and not when the widget is finally deleted.
    disposePlayer();
    if (PageStack *stack = PageStack::of(this); stack && stack->top() == this) {
        stack->close(this);
        return;
    }
    hide();
    // The call may come from this widget's own button or key handler, so the deletion waits until
    // that handler has returned.
    deleteLater();
}

void EventVideo::lifecyclePause()
{
    // One switch away can be reported by both the application and the window; the check skips the
    // second call once the player counts as paused.
    if (player_ && player_->snapshot().playing)
        player_->pause();
}

bool EventVideo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::Resize)
        place();
    if (watched == watchedWindow_) {
        // WindowStateChange also comes for maximizing and restoring, hence the test for minimized.
        if (event->type() == QEvent::WindowDeactivate
            || (event->type() == QEvent::WindowStateChange && watchedWindow_->isMinimized()))
            lifecyclePause();
    }
    // The events are only observed: the base class lets them go on to the watched object.
    return QWidget::eventFilter(watched, event);
}

void EventVideo::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window is known for certain only when the widget is shown, and it can differ the next
    // time, so the filter moves along with it.
    if (window() != watchedWindow_) {
        if (watchedWindow_)
            watchedWindow_->removeEventFilter(this);
        watchedWindow_ = window();
        watchedWindow_->installEventFilter(this);
    }
    // Lets Escape reach keyPressEvent() without a click on the page first.
    if (args_.fullScreen)
        setFocus(Qt::OtherFocusReason);
}

void EventVideo::keyPressEvent(QKeyEvent *event)
{
    if (args_.fullScreen && event->key() == Qt::Key_Escape) {
        closePage();
        return;
    }
    QWidget::keyPressEvent(event);
}

void EventVideo::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void EventVideo::place()
{
    const QRect area = box_->rect();
    // The new height makes the box send a resize event, which leads back here through
    // eventFilter(). The comparison ends that loop: at width 500 the second pass finds 281 and
    // changes nothing.
    if (!args_.fullScreen && box_->height() != width() * 9 / 16)
        box_->setFixedHeight(width() * 9 / 16);
    const QSize spinner = spinner_->sizeHint();
    spinner_->setGeometry(QRect(area.center() - QPoint(spinner.width() / 2, spinner.height() / 2), spinner));
    // Keeps the button inside a box smaller than its hint.
    const QSize start = start_->sizeHint().boundedTo(area.size());
    start_->setGeometry(QRect(area.center() - QPoint(start.width() / 2, start.height() / 2), start));
    if (player_ && player_->view()) {
        QRect video = area;
        const qreal aspect = player_->snapshot().aspect;
        if (args_.fullScreen && aspect > 0) {
            // Turns the ratio into a size that scaled() can fit. An aspect of 1.778 gives 1000 x
            // 562, which in an area of 1200 x 900 becomes 1200 x 674, centred. An unknown aspect
            // of 0 skips this, and the video takes the whole area.
            QSize fitted = QSize(1000, int(1000 / aspect)).scaled(area.size(), Qt::KeepAspectRatio);
            video = QRect(area.center() - QPoint(fitted.width() / 2, fitted.height() / 2), fitted);
        }
        player_->view()->setGeometry(video);
    }
}

void EventVideo::render()
{
    // Without a player an empty snapshot stands for "not ready, not playing, no duration", so the
    // rest needs few null checks.
    const event_video_player::Snapshot now = player_ ? player_->snapshot() : event_video_player::Snapshot{};
    const bool ready = player_ && now.ready;
    spinner_->setVisible(!ready && loading_);
    start_->setVisible(!ready && !loading_);
    // The page starts to load by itself, so a press there is a repeat even without an error.
    const bool retry = !error_.isEmpty() || args_.fullScreen;
    start_->setLabel(retry ? QuorText("Retry") : QuorText("Play video"));
    start_->setLeadingIcon(retry ? QuorIcons::refresh : kVideoPlay);
    if (player_ && player_->view())
        player_->view()->setVisible(ready);
    // Inline, the row stays even when empty, because its height is part of inlineHeight() and it
    // holds the error text.
    row_->setVisible(ready || !args_.fullScreen);
    for (QWidget *child : {static_cast<QWidget *>(toggle_), static_cast<QWidget *>(progress_)})
        child->setVisible(ready);
    if (fullscreen_)
        fullscreen_->setVisible(ready);
    const char *toggleKey = now.playing ? "Pause" : "Play video";
    toggle_->setLeadingIcon(now.playing ? kVideoPause : kVideoPlay);
    toggle_->setTooltip(QuorText(toggleKey));
    toggle_->setAccessibleLabel(QuorText(toggleKey));
    // While the user holds the handle, the playback must not pull it away.
    if (!progress_->isSliderDown()) {
        const QSignalBlocker quiet(progress_);
        // The slider counts in int milliseconds, up to 2147483647 or nearly 25 days; longer values
        // are capped instead of overflowing.
        progress_->setRange(0, int(std::min<qint64>(now.duration, std::numeric_limits<int>::max())));
        progress_->setValue(int(std::min<qint64>(now.position, std::numeric_limits<int>::max())));
    }
    errorText_->setText(error_.isEmpty() ? QuorText() : QuorText(error_));
    errorText_->setVisible(!error_.isEmpty());
    place();
    // Offered once, after loading has ended: to the play control when the video is ready, else
    // back to the start button. Earlier, neither of them would be visible.
    if (handFocus_ && !loading_) {
        handFocus_ = false;
        focus_keep::offerFocus(ready ? static_cast<QWidget *>(toggle_) : static_cast<QWidget *>(start_));
    }
}
