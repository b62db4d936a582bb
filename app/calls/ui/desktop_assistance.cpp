/*
 * Shows a customer's screen beside a child widget and lets the user pair for remote control. The
 * workspace owns the session, whose changed signal drives everything: changed() publishes the busy
 * state and the viewer's visibility, render() creates or discards the viewer, and place() sets the
 * geometry. The viewer listens to the same signal and picks its page from the session's mode,
 * frame and stream. The coroutines hold QPointers across their awaits, because a widget or the
 * session can be gone when they resume. A new configuration ends the old session before the next
 * one is made.
 */
#include "calls/ui/desktop_assistance.h"

#include "calls/base/calls_log.h"
#include "calls/platform/desktop_assistance.h"
#include "calls/ui/desktop_remote_canvas.h"
#include "foundation/base/quiet_task.h"
#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/i18n/i18n.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <QCoroSignal>

namespace {

constexpr QuorIcon kAspectRatioIcon{0xe85b};
constexpr QuorIcon kFullscreenIcon{0xe5d0};
constexpr QuorIcon kFullscreenExitIcon{0xe5d1};
constexpr QuorIcon kStopCircleIcon{0xef71};

// A bar filled with one palette colour and a hairline on one edge.
class AssistanceBar : public QWidget
{
public:
    AssistanceBar(std::function<QColor()> fill, bool lineBelow, QWidget *parent = nullptr)
        : QWidget(parent)
        , fill_(std::move(fill))
        , lineBelow_(lineBelow)
    {
    }

protected:
    // The fill is asked for at each paint instead of being stored, so a colour that changes later
    // shows at the next repaint. With a height of 40 and a hairline of 1, a line below is drawn at
    // y = 39 and a line above at y = 0.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), fill_());
        const int y = lineBelow_ ? height() - QuorMetrics::kHairline : 0;
        painter.fillRect(QRect(0, y, width(), QuorMetrics::kHairline), QuorColors::line());
    }

private:
    std::function<QColor()> fill_;
    bool lineBelow_;
};

// The rounded black frame the picture sits in.
class AssistancePictureFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), AssistanceMetrics::kPictureRadius, AssistanceMetrics::kPictureRadius);
        painter.fillPath(path, QColor::fromRgba(AssistanceMetrics::kPictureBackdrop));
    }
};

// Makes a header button that shows an icon and carries its label as a tooltip, which is why
// render() renames an action by changing the tooltip. The caller still has to set the press
// handler.
QuorButton *viewerControl(const QuorText &label, QuorIcon icon, QWidget *parent)
{
    auto *button = new QuorButton(QuorButtonKind::secondary, parent);
    button->setLeadingIcon(icon, AssistanceMetrics::kControlIconSize);
    button->setPadding(QuorMetrics::kIconButtonPadding);
    button->setTooltip(label);
    return button;
}

} // namespace

namespace desktop_assistance_ui {

bool sideBySide(int width)
{
    return width >= AssistanceMetrics::kSideBySideFrom;
}

int panelWidth(int width)
{
    // The share is rounded before it is limited. If the share were 0.4 and the limits 360 and 520,
    // a width of 1000 would give 400 and a width of 2000 would give 520.
    return std::clamp(int(std::lround(width * AssistanceMetrics::kPanelShare)), AssistanceMetrics::kPanelMinWidth,
                      AssistanceMetrics::kPanelMaxWidth);
}

int panelHeight(int height)
{
    // No limits apply here, unlike the width: place() hands the viewer whatever height the panel
    // leaves.
    return int(std::lround(height * AssistanceMetrics::kStackedPanelShare));
}

} // namespace desktop_assistance_ui

// ---- The video --------------------------------------------------------------------

AssistanceVideoView::AssistanceVideoView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("assistance-video"));
    // Qt no longer clears the background with this attribute, so paintEvent() has to cover the
    // whole rectangle itself, including when there is no frame.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AssistanceVideoView::setStream(desktop_assistance::ScreenStream *stream)
{
    // The viewer's render() passes the stream again on each change of the session, so an unchanged
    // one must not be reconnected.
    if (stream == stream_)
        return;
    // Drops both connections to the old stream, whose frames and sizes would otherwise keep
    // affecting this view.
    if (stream_)
        stream_->disconnect(this);
    stream_ = stream;
    if (stream_) {
        connect(stream_, &desktop_assistance::ScreenStream::frameChanged, this, qOverload<>(&QWidget::update));
        // The fixed size comes from the video's size, so the current mode is applied again when
        // the customer's screen changes its resolution.
        connect(stream_, &desktop_assistance::ScreenStream::sizeChanged, this, [this] { setActualSize(actualSize_); });
    }
    setActualSize(actualSize_);
    update();
}

void AssistanceVideoView::setActualSize(bool actualSize)
{
    actualSize_ = actualSize;
    const QSize size = videoSize();
    // Without a stream the size is QSize(), which is -1 by -1, so the view stays flexible until a
    // real size is known.
    if (actualSize_ && size.width() >= 1 && size.height() >= 1) {
        setFixedSize(size);
    } else {
        // setFixedSize() set both the minimum and the maximum, so both must be lifted. After 1920
        // by 1080 at actual size, leaving either in place would keep the view from following the
        // viewport.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    update();
}

QSize AssistanceVideoView::videoSize() const
{
    return stream_ ? stream_->videoSize() : QSize();
}

void AssistanceVideoView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(AssistanceMetrics::kPictureBackdrop));
    const QImage frame = stream_ ? stream_->frame() : QImage();
    if (frame.isNull())
        return;
    // Fits the frame inside the view and centres it. A 1920 by 1080 frame in a view of 1000 by 800
    // becomes 1000 by 562 and starts at y = (800 - 562) / 2 = 119, leaving equal bars of backdrop
    // above and below.
    const QSize fitted = frame.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, frame);
    // Counts the paints that drew a picture; a paint without a frame has returned earlier.
    ++painted_;
}

// ---- The viewer -------------------------------------------------------------------

AssistanceScreenViewer::AssistanceScreenViewer(DesktopAssistanceSession *session, bool expanded, QuorAction onHide,
                                               QuorAction onExpand, QWidget *parent)
    : QWidget(parent)
    , session_(session)
    , expanded_(expanded)
    , onHide_(std::move(onHide))
    , onExpand_(std::move(onExpand))
{
    setObjectName(QStringLiteral("assistance-viewer"));
    quorvia_style::setRole(this, QStringLiteral("page"));
    setAutoFillBackground(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *header = new AssistanceBar(&QuorColors::canvas, true, this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(AssistanceMetrics::kBarPadding);
    headerRow->setSpacing(AssistanceMetrics::kBarGap);
    auto *title = new QuorLabel("Customer screen", AssistanceMetrics::kViewerTitleSize, QFont::DemiBold,
                                QuorColorRole::foreground, header);
    title->setObjectName(QStringLiteral("assistance-viewer-title"));
    headerRow->addWidget(title, 1);
    sizeButton_ = viewerControl("Actual size", kAspectRatioIcon, header);
    sizeButton_->setObjectName(QStringLiteral("assistance-size"));
    expandButton_ = viewerControl(expanded_ ? "Reduce view" : "Expand view",
                                  expanded_ ? kFullscreenExitIcon : kFullscreenIcon, header);
    expandButton_->setObjectName(QStringLiteral("assistance-expand"));
    hideButton_ = viewerControl("Hide", QuorIcons::visibilityOff, header);
    hideButton_->setObjectName(QStringLiteral("assistance-hide"));
    stopButton_ = viewerControl("Stop sharing", kStopCircleIcon, header);
    stopButton_->setObjectName(QStringLiteral("assistance-stop"));
    for (QuorButton *button : {sizeButton_, expandButton_, hideButton_, stopButton_})
        headerRow->addWidget(button);
    column->addWidget(header);

    sizeButton_->setOnPressed([this] { toggleActualSize(); });
    expandButton_->setOnPressed([this] {
        if (onExpand_)
            onExpand_();
    });
    hideButton_->setOnPressed([this] {
        if (onHide_)
            onHide_();
    });
    // The task is given the session and not the viewer, because the workspace discards this viewer
    // once the session is no longer busy.
    stopButton_->setOnPressed([this] {
        if (session_)
            quiet_task::spawn(session_, session_->stop(), "Stopping assistance", callsLog());
    });

    auto *area = new QWidget(this);
    auto *inset = new QVBoxLayout(area);
    inset->setContentsMargins(AssistanceMetrics::kPictureInset, AssistanceMetrics::kPictureInset,
                              AssistanceMetrics::kPictureInset, AssistanceMetrics::kPictureInset);
    auto *frame = new AssistancePictureFrame(area);
    // Holds three pages of which one is current: the waiting text, the scrolled video and the
    // remote canvas. The first page added becomes current, so the waiting label stays up, without
    // text, when there is no session.
    pictureStack_ = new QStackedLayout(frame);
    waiting_ = new QuorLabel(QuorText(), QuorMetrics::kBodyTextSize, QFont::Normal, QuorColorRole::white, frame);
    waiting_->setObjectName(QStringLiteral("assistance-waiting"));
    waiting_->setAlignment(Qt::AlignCenter);
    waiting_->setMaxLines(0);
    pictureStack_->addWidget(waiting_);
    videoScroll_ = new QScrollArea(frame);
    videoScroll_->setObjectName(QStringLiteral("assistance-video-scroll"));
    videoScroll_->setFrameShape(QFrame::NoFrame);
    videoScroll_->setWidgetResizable(true);
    videoScroll_->setAlignment(Qt::AlignCenter);
    // Made without a parent because setWidget() hands its ownership to the scroll area.
    video_ = new AssistanceVideoView;
    videoScroll_->setWidget(video_);
    pictureStack_->addWidget(videoScroll_);
    // A stable page for the canvas, which render() creates only when the first remote frame has
    // come.
    canvasHolder_ = new QWidget(frame);
    auto *canvasColumn = new QVBoxLayout(canvasHolder_);
    canvasColumn->setContentsMargins(0, 0, 0, 0);
    pictureStack_->addWidget(canvasHolder_);
    inset->addWidget(frame);
    column->addWidget(area, 1);

    auto *footer = new AssistanceBar(&QuorColors::canvas, false, this);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(AssistanceMetrics::kBarPadding);
    footer_ = new QuorLabel(QuorText(), QuorMetrics::kCaptionTextSize, QFont::Normal, QuorColorRole::muted, footer);
    footer_->setObjectName(QStringLiteral("assistance-footer"));
    footer_->setMaxLines(0);
    footerRow->addWidget(footer_);
    column->addWidget(footer);

    if (session_)
        connect(session_, &DesktopAssistanceSession::changed, this, &AssistanceScreenViewer::render);
    // The session may already be under way when a viewer is made, as in expand(), so the first
    // picture cannot wait for a signal.
    render();
}

AssistanceScreenViewer::~AssistanceScreenViewer()
{
    if (session_) {
        // Disconnected first, so that a change signalled during releaseInput() cannot call
        // render() on a viewer that is being destroyed.
        session_->disconnect(this);
        session_->releaseInput();
    }
}

QSize AssistanceScreenViewer::videoSize() const
{
    return video_->videoSize();
}

QString AssistanceScreenViewer::waitingText() const
{
    // The label keeps its last text after another page has taken over, so the current page decides
    // whether that text still counts.
    return pictureStack_->currentWidget() == waiting_ ? waiting_->text() : QString();
}

void AssistanceScreenViewer::toggleActualSize()
{
    // Input is released before the scale changes, so nothing held at the old scale carries over
    // into the new one.
    if (session_)
        session_->releaseInput();
    actualSize_ = !actualSize_;
    render();
}

// Brings the buttons, the footer and the picture in line with the session. It runs on each change,
// so its steps can be repeated: the canvas is created once, and setStream() ignores a stream it
// already has.
void AssistanceScreenViewer::render()
{
    const bool remote = session_ && session_->mode() == QLatin1String("remote");
    sizeButton_->setTooltip(actualSize_ ? "Fit to window" : "Actual size");
    stopButton_->setTooltip(remote ? "Stop assistance" : "Stop sharing");
    footer_->setText(remote ? QuorText("Click the screen to use the mouse and keyboard. The customer can stop "
                                       "assistance at any time.")
                            : QuorText("Screen viewing only. No recording or remote control."));
    if (!session_)
        return;
    // A remote frame comes before any stream. A remote session without a frame falls through to
    // the branches below, so it shows the waiting text as long as there is no stream either.
    if (remote && session_->hasFrame()) {
        if (!canvas_) {
            // The canvas callbacks capture this guarded pointer and not the viewer, so they do
            // nothing once the session is deleted.
            const QPointer<DesktopAssistanceSession> session = session_;
            canvas_ = new DesktopRemoteCanvas(
                actualSize_,
                [session](const QJsonObject &input) {
                    if (session)
                        session->send(input);
                },
                [session] {
                    // An image that cannot be decoded ends the session quietly.
                    if (session)
                        quiet_task::spawn(session, session->stop(), "Stopping remote assistance", callsLog());
                },
                canvasHolder_);
            canvas_->setObjectName(QStringLiteral("assistance-canvas"));
            canvasHolder_->layout()->addWidget(canvas_);
        }
        canvas_->setActualSize(actualSize_);
        canvas_->setBytes(session_->frame());
        pictureStack_->setCurrentWidget(canvasHolder_);
    } else if (!session_->remoteStream()) {
        // Only the state "requested" means that the customer still has to agree; any other state
        // without a stream counts as connecting.
        waiting_->setText(session_->state() == QLatin1String("requested") ? QuorText("Waiting for customer permission")
                                                                          : QuorText("Connecting screen sharing…"));
        pictureStack_->setCurrentWidget(waiting_);
    } else {
        video_->setStream(session_->remoteStream());
        video_->setActualSize(actualSize_);
        // A resizable view is stretched to the viewport and paints the picture fitted. At actual
        // size it keeps its fixed size and the area scrolls, but while the video size is still
        // empty it has to stay resizable to fill the space.
        videoScroll_->setWidgetResizable(!actualSize_ || video_->videoSize().isEmpty());
        pictureStack_->setCurrentWidget(videoScroll_);
    }
}

// ---- The pairing dialog ----------------------------------------------------------------

RemotePairDialog::RemotePairDialog(DesktopAssistanceSession *session, QWidget *parent)
    : QuorDialog("Remote assistance", parent)
    , session_(session)
{
    setObjectName(QStringLiteral("remote-pair-dialog"));
    setMaxWidth(AssistanceMetrics::kPairDialogWidth);
    auto *body = new QWidget;
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *intro = new QuorLabel("Ask the customer for the code shown in Quorvia Support.",
                                QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::ink, body);
    intro->setMaxLines(0);
    column->addWidget(intro);
    column->addSpacing(AssistanceMetrics::kPairFieldGap);
    code_ = new QuorField("Connection code", body);
    code_->setObjectName(QStringLiteral("remote-pair-code"));
    code_->setAutofocus(true);
    code_->setKeyboardType(QuorKeyboardType::number);
    code_->setMaxLength(AssistanceMetrics::kCodeDigits);
    code_->setTextInputAction(QuorTextInputAction::done);
    // Filters first and cuts afterwards, so separators take up none of the length: "12 34-5"
    // becomes "12345" before the limit applies. Only the ASCII digits 0 to 9 pass.
    code_->setInputFormatters({[](const QString &text) {
        QString kept;
        for (const QChar c : text) {
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                kept += c;
        }
        return kept.left(AssistanceMetrics::kCodeDigits);
    }});
    // Typing takes back the last error, and render() then decides again whether the code is long
    // enough to connect.
    code_->setOnChanged([this](const QString &) {
        error_.clear();
        render();
    });
    // The enter key bypasses the Connect button, so the length is checked here too. submit()
    // itself refuses a second attempt while one is running.
    code_->setOnSubmitted([this](const QString &text) {
        if (text.size() == AssistanceMetrics::kCodeDigits)
            submit();
    });
    column->addWidget(code_);
    column->addSpacing(AssistanceMetrics::kPairErrorGap);
    errorLabel_ = new QuorLabel(QuorText(), QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::danger, body);
    errorLabel_->setObjectName(QStringLiteral("remote-pair-error"));
    errorLabel_->setMaxLines(0);
    column->addWidget(errorLabel_);
    column->addSpacing(AssistanceMetrics::kPairInviteGap);
    invite_ = new QuorButton("Offer assistance in chat", QuorButtonKind::secondary, {}, body);
    invite_->setObjectName(QStringLiteral("remote-pair-invite"));
    column->addWidget(invite_, 0, Qt::AlignLeft);
    setBody(body);

    cancel_ = new QuorButton("Cancel", QuorButtonKind::secondary, [this] { reject(); });
    cancel_->setObjectName(QStringLiteral("remote-pair-cancel"));
    connect_ = new QuorButton("Connect", QuorButtonKind::primary);
    connect_->setObjectName(QStringLiteral("remote-pair-connect"));
    setActions({cancel_, connect_});
    // Closing and cancelling both reject with paired_ still false, which requestRemote() takes as
    // a cancelled pairing and answers by stopping the session.
    setOnClose([this] { reject(); });
    render();
}

QString RemotePairDialog::digits() const
{
    QString kept;
    for (const QChar c : code_->text()) {
        if (c.isDigit())
            kept += c;
    }
    return kept;
}

// Derives the whole dialog from submitting_, invited_, error_ and the code. A button that must not
// act gets an empty action: both while an attempt runs, the invitation once it has been sent, and
// Connect until the code has its full length.
void RemotePairDialog::render()
{
    code_->setEnabled(!submitting_);
    errorLabel_->setText(QuorText(error_));
    quorvia_ui::setShown(errorLabel_, !error_.isEmpty());
    invite_->setLabel(invited_ ? "Invitation sent" : "Offer assistance in chat");
    invite_->setOnPressed(submitting_ || invited_ ? QuorAction() : QuorAction([this] { submit(true); }));
    connect_->setOnPressed(!submitting_ && digits().size() == AssistanceMetrics::kCodeDigits
                               ? QuorAction([this] { submit(); })
                               : QuorAction());
}

void RemotePairDialog::submit(bool invite)
{
    if (submitting_ || !session_)
        return;
    // Set before the task starts, so a second press or the enter key cannot begin another attempt
    // alongside it.
    submitting_ = true;
    error_.clear();
    render();
    quiet_task::spawn(this, run(invite, code_->text()), "Pairing remote assistance", callsLog());
}

// Sends the invitation or the code and turns the outcome into dialog state. The code is taken by
// value, so the coroutine has its own copy however long the reply takes.
QCoro::Task<> RemotePairDialog::run(bool invite, QString code)
{
    const QPointer self(this);
    const QPointer<DesktopAssistanceSession> session = session_;
    QString failure;
    bool failed = false;
    try {
        if (invite)
            co_await session->invite();
        else
            co_await session->pair(code);
    } catch (const std::exception &error) {
        // Only noted here: the dialog may have gone while the request ran, so its members are
        // touched after the check of self below.
        failed = true;
        failure = QString::fromUtf8(error.what());
    }
    if (!self)
        co_return;
    submitting_ = false;
    if (failed) {
        error_ = i18n::withoutExceptionPrefix(failure);
    } else if (invite) {
        // A sent invitation leaves the dialog open, because the code still has to be typed in.
        invited_ = true;
    } else if (session && session->busy()) {
        // Must be set before accept(), since requestRemote() reads paired() to tell a pairing from
        // a cancelled dialog. Returning right after it skips drawing a dialog that is finished.
        paired_ = true;
        accept();
        co_return;
    } else if (session) {
        // pair() can also end without an exception and without a busy session; the reason is then
        // taken from the session.
        error_ = session->error();
    }
    render();
}

// ---- The workspace -----------------------------------------------------------------

DesktopAssistanceWorkspace::DesktopAssistanceWorkspace(QWidget *child, QWidget *parent) : QWidget(parent), child_(child)
{
    setObjectName(QStringLiteral("assistance-workspace"));
    // The workspace becomes the child's parent and positions it by hand in place(); there is no
    // layout that would do so.
    child_->setParent(this);

    divider_ = new AssistanceBar(&QuorColors::line, false, this);
    divider_->hide();

    hiddenBar_ = new AssistanceBar(&QuorColors::surface, true, this);
    hiddenBar_->setObjectName(QStringLiteral("assistance-hidden-bar"));
    auto *hiddenRow = new QHBoxLayout(hiddenBar_);
    hiddenRow->setContentsMargins(AssistanceMetrics::kBarPadding);
    hiddenRow->setSpacing(AssistanceMetrics::kBarGap);
    hiddenRow->addWidget(new QuorLabel("Customer screen", QuorMetrics::kControlTextSize, QFont::DemiBold,
                                       QuorColorRole::foreground, hiddenBar_),
                         1);
    auto *show = new QuorButton(
        "Show screen", QuorButtonKind::secondary,
        [this] {
            // Hiding discarded the viewer, so clearing the flag alone shows nothing: changed() has
            // to run for render() to build a new one.
            hidden_ = false;
            changed();
        },
        hiddenBar_);
    show->setObjectName(QStringLiteral("assistance-show"));
    hiddenRow->addWidget(show);
    stopHidden_ = new QuorButton(
        "Stop sharing", QuorButtonKind::quiet,
        [this] { quiet_task::spawn(this, stop(), "Stopping assistance", callsLog()); }, hiddenBar_);
    stopHidden_->setObjectName(QStringLiteral("assistance-hidden-stop"));
    hiddenRow->addWidget(stopHidden_);
    // Hidden explicitly, because isVisibleTo() in place() would otherwise count the bar as visible
    // before render() has decided about it.
    hiddenBar_->hide();

    warningBar_ = new AssistanceBar(&QuorColors::warningSurface, true, this);
    warningBar_->setObjectName(QStringLiteral("assistance-warning"));
    auto *warningRow = new QHBoxLayout(warningBar_);
    warningRow->setContentsMargins(AssistanceMetrics::kBarPadding);
    warningRow->setSpacing(AssistanceMetrics::kBarGap);
    warningText_ = new QuorLabel(QuorText(), QuorMetrics::kControlTextSize, QFont::Normal, QuorColorRole::warningInk,
                                 warningBar_);
    warningText_->setObjectName(QStringLiteral("assistance-warning-text"));
    warningText_->setMaxLines(0);
    warningRow->addWidget(warningText_, 1);
    auto *close = new QuorButton(
        "Close", QuorButtonKind::quiet,
        [this] {
            // The session may be gone while its message still shows. render() is called directly,
            // so the bar closes whether or not clearError() signals a change.
            if (session_)
                session_->clearError();
            render();
        },
        warningBar_);
    close->setObjectName(QStringLiteral("assistance-warning-close"));
    warningRow->addWidget(close);
    warningBar_->hide();

    // Once another program is active, the release of a held key or mouse button no longer reaches
    // this one, so the session's input is let go at that moment.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive && session_)
            session_->releaseInput();
    });
}

DesktopAssistanceWorkspace::~DesktopAssistanceWorkspace()
{
    closePairRoute();
    teardown();
    // Cleared here because the session is disconnected by now and no later changed() would publish
    // the end of the busy state.
    desktop_assistance::desktopAssistanceBusy().set(false);
    // A timer bound to this object would be cancelled by its destruction. Using qApp as the
    // context and a copy of the callback lets the final false still arrive.
    if (viewerShown_ && onViewerChanged) {
        // After the frame, as the shell expects; the callback outlives us.
        QTimer::singleShot(0, qApp, [report = onViewerChanged] { report(false); });
    }
}

void DesktopAssistanceWorkspace::setPeerFactory(desktop_assistance::ScreenPeerFactory factory)
{
    // Kept for later sessions as well, since setup() hands it to each new one. An empty factory
    // leaves the current session as it is.
    peerFactory_ = std::move(factory);
    if (session_ && peerFactory_)
        session_->setPeerFactory(peerFactory_);
}

void DesktopAssistanceWorkspace::configure(const QString &apiBase, const QString &token, const QString &conversationId,
                                           bool enabled)
{
    // Equal values return early, so configuring again with the same data does not end a running
    // session. configured_ lets the first call through even if its values equal the defaults.
    if (configured_ && apiBase == apiBase_ && token == token_ && conversationId == conversationId_
        && enabled == enabled_)
        return;
    configured_ = true;
    apiBase_ = apiBase;
    token_ = token;
    conversationId_ = conversationId;
    enabled_ = enabled;
    // The dialog and the old session go before setup() assigns session_ anew. The final changed()
    // is needed even if no session was made, because it publishes the end of the busy state and
    // discards the old viewer.
    closePairRoute();
    teardown();
    hidden_ = false;
    setup();
    changed();
}

void DesktopAssistanceWorkspace::setup()
{
    // Without a conversation, or when disabled, session_ stays null; the other methods treat that
    // as an ordinary state.
    if (!enabled_ || conversationId_.isEmpty())
        return;
    session_ = new DesktopAssistanceSession(AssistanceAccess{apiBase_, token_}, conversationId_, timings_, this);
    if (peerFactory_)
        session_->setPeerFactory(peerFactory_);
    connect(session_, &DesktopAssistanceSession::changed, this, &DesktopAssistanceWorkspace::changed);
}

void DesktopAssistanceWorkspace::teardown()
{
    // session_ is cleared first, so code that runs during dispose() already finds no session.
    // Deletion waits for the event loop, because a method of the session may still be on the call
    // stack.
    DesktopAssistanceSession *session = std::exchange(session_, nullptr);
    if (!session)
        return;
    session->disconnect(this);
    session->dispose();
    session->deleteLater();
}

bool DesktopAssistanceWorkspace::busy() const
{
    // An open pairing dialog counts as busy before any session runs, which also keeps a second
    // request from starting beside it.
    return (session_ && session_->busy()) || pairRoute_;
}

void DesktopAssistanceWorkspace::changed()
{
    // Hiding affects only visibility: a busy session with hidden_ set gives visible = false and
    // nowBusy = true. Both are compared with the last published values, so repeated signals
    // without a transition report nothing.
    const bool visible = session_ && session_->busy() && !hidden_;
    const bool nowBusy = busy();
    if (nowBusy != lastBusy_) {
        lastBusy_ = nowBusy;
        desktop_assistance::desktopAssistanceBusy().set(nowBusy);
    }
    if (visible != viewerShown_) {
        viewerShown_ = visible;
        const QPointer self(this);
        // The value is captured now but reported from the event loop, so the callback does not run
        // inside the session's signal.
        QTimer::singleShot(0, this, [self, visible] {
            if (self && self->onViewerChanged)
                self->onViewerChanged(visible);
        });
    }
    render();
}

void DesktopAssistanceWorkspace::render()
{
    const bool sessionBusy = session_ && session_->busy();
    const bool showViewer = sessionBusy && !hidden_;
    if (showViewer && !viewer_) {
        const QPointer<DesktopAssistanceWorkspace> self(this);
        viewer_ = new AssistanceScreenViewer(
            session_, false, [this] { hideViewer(); },
            [this] { quiet_task::spawn(this, expand(), "Expanding the customer's screen", callsLog()); }, this);
        // A widget added to a parent that is already visible stays hidden until it is shown.
        viewer_->show();
    } else if (!showViewer && viewer_) {
        // The pointer is cleared before the viewer is discarded, so place() below gives the space
        // back to the child.
        quorvia_ui::discard(std::exchange(viewer_, nullptr));
    }
    const bool remote = session_ && session_->mode() == QLatin1String("remote");
    stopHidden_->setLabel(remote ? "Stop assistance" : "Stop sharing");
    hiddenBar_->setVisible(sessionBusy && hidden_);
    // An error is shown only once the session is no longer busy; until then the viewer or the
    // hidden bar has the space.
    const bool warn = session_ && !sessionBusy && !session_->error().isEmpty();
    if (warn)
        warningText_->setText(QuorText(session_->error()));
    warningBar_->setVisible(warn);
    divider_->setVisible(showViewer && desktop_assistance_ui::sideBySide(width()));
    place();
}

void DesktopAssistanceWorkspace::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A resize can cross the side-by-side threshold without any change in the session, and the
    // stacked layout has no divider.
    divider_->setVisible(viewer_ && desktop_assistance_ui::sideBySide(width()));
    place();
}

void DesktopAssistanceWorkspace::place()
{
    const int w = width();
    const int h = height();
    if (viewer_) {
        if (desktop_assistance_ui::sideBySide(w)) {
            const int panel = desktop_assistance_ui::panelWidth(w);
            // With a width of 1200, a panel of 400 and a hairline of 1, the viewer gets 799, the
            // divider sits at x = 799 and the child fills 800 to 1200. The lower bound of 0 guards
            // against a panel wider than the window.
            const int viewerWidth = std::max(0, w - panel - QuorMetrics::kHairline);
            viewer_->setGeometry(0, 0, viewerWidth, h);
            divider_->setGeometry(viewerWidth, 0, QuorMetrics::kHairline, h);
            divider_->raise();
            child_->setGeometry(viewerWidth + QuorMetrics::kHairline, 0, panel, h);
        } else {
            const int panel = desktop_assistance_ui::panelHeight(h);
            // The viewer takes the top and the child the bottom, and their heights add up to h.
            viewer_->setGeometry(0, 0, w, h - panel);
            child_->setGeometry(0, h - panel, w, panel);
        }
        // No bar needs placing here: the hidden bar requires hidden_ and the warning requires an
        // idle session, and either rules out a viewer.
        return;
    }
    int top = 0;
    for (QWidget *bar : {hiddenBar_, warningBar_}) {
        // isVisibleTo() also holds while the workspace itself is not shown yet, so the first
        // layout already leaves room for the bar.
        if (!bar->isVisibleTo(this))
            continue;
        // Wrapped text makes a bar taller when the window is narrow. Without a height that depends
        // on the width, Qt returns -1 and the size hint is used.
        const int barHeight = bar->heightForWidth(w) > 0 ? bar->heightForWidth(w) : bar->sizeHint().height();
        bar->setGeometry(0, top, w, barHeight);
        top += barHeight;
    }
    child_->setGeometry(0, top, w, std::max(0, h - top));
}

// Takes the viewer away but leaves the session running; the hidden bar then offers to show or stop
// it.
void DesktopAssistanceWorkspace::hideViewer()
{
    if (session_)
        session_->releaseInput();
    hidden_ = true;
    changed();
}

QCoro::Task<> DesktopAssistanceWorkspace::requestScreen()
{
    if (busy() || !session_)
        co_return;
    // Undoes an earlier Hide, which would otherwise keep the viewer of the new session from
    // appearing.
    hidden_ = false;
    const QPointer<DesktopAssistanceSession> session = session_;
    co_await session->requestScreen();
}

QCoro::Task<> DesktopAssistanceWorkspace::requestRemote()
{
    const QPointer self(this);
    if (!session_ || busy())
        co_return;
    const QPointer<DesktopAssistanceSession> session = session_;
    // Focus goes back where it came from once the dialog closes.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    auto *dialog = new RemotePairDialog(session_, quorvia_ui::dialogHost(this));
    // Stored before changed(), so the open dialog already counts as busy when the state is
    // published.
    pairRoute_ = dialog;
    changed();
    const QPointer<RemotePairDialog> guarded(dialog);
    // Yields a value only after a successful pairing; nullopt stands for every other way the
    // dialog can end.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->paired())
            return QStringLiteral("paired");
        return std::nullopt;
    };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    const std::optional<QString> result = co_await std::move(chosen);
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (!self)
        co_return;
    // configure() may have cleared the pointer meanwhile and a later request may have stored
    // another dialog, which must stay registered.
    if (pairRoute_ == dialog || !pairRoute_)
        pairRoute_ = nullptr;
    // A cancelled pairing stops the session the dialog was opened for, which is not necessarily
    // the current session_ after a new configuration.
    if (!result && session) {
        co_await session->stop();
        // Stopping suspends again, so the workspace has to be checked a second time.
        if (!self)
            co_return;
    }
    changed();
}

QCoro::Task<> DesktopAssistanceWorkspace::stop()
{
    hidden_ = false;
    if (!session_)
        co_return;
    const QPointer<DesktopAssistanceSession> session = session_;
    co_await session->stop();
}

// The pointer is cleared at once, so busy() no longer counts the dialog, while the rejection waits
// for the event loop and stays out of configure() and the destructor. The dialog is the timer's
// context, so nothing fires if it is deleted first.
void DesktopAssistanceWorkspace::closePairRoute()
{
    const QPointer<RemotePairDialog> dialog = std::exchange(pairRoute_, nullptr);
    if (dialog) {
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog)
                dialog->reject();
        });
    }
}

// Opens a second viewer on the same session in a frameless dialog that covers the window. The
// embedded viewer stays in place, and the coroutine waits until the dialog closes.
QCoro::Task<> DesktopAssistanceWorkspace::expand()
{
    const QPointer self(this);
    const QPointer<DesktopAssistanceSession> session = session_;
    if (!session)
        co_return;
    session->releaseInput();
    const QPointer<QWidget> focus = QApplication::focusWidget();
    QWidget *window = this->window();
    auto *dialog = new QDialog(window, Qt::FramelessWindowHint);
    dialog->setObjectName(QStringLiteral("assistance-expanded"));
    quorvia_style::setRole(dialog, QStringLiteral("surface"));
    dialog->setAutoFillBackground(true);
    auto *column = new QVBoxLayout(dialog);
    column->setContentsMargins(0, 0, 0, 0);
    const QPointer<QDialog> guarded(dialog);
    const auto close = [guarded] {
        if (guarded)
            guarded->reject();
    };
    // In the expanded view, hiding and reducing both mean closing this dialog, so they share one
    // callback; the session goes on.
    auto *viewer = new AssistanceScreenViewer(session, true, close, close, dialog);
    column->addWidget(viewer);
    connect(session, &DesktopAssistanceSession::changed, dialog, [guarded, session] {
        // Closes the dialog when the session ends by itself. The rejection is queued, so the
        // dialog and its viewer are not taken down while the session is still emitting its signal.
        if (guarded && (!session || !session->busy()))
            QTimer::singleShot(0, guarded, [guarded] {
                if (guarded)
                    guarded->reject();
            });
    });
    dialog->setGeometry(window->geometry());
    // There is nothing to choose, so the result is always empty; awaitChoice() serves only to wait
    // for the dialog's end.
    std::function<std::optional<QString>()> choice = [] { return std::optional<QString>(); };
    QCoro::Task<std::optional<QString>> chosen = choice_outcome::awaitChoice(dialog, std::move(choice));
    co_await std::move(chosen);
    // Comes before the check of self, because the widget that had the focus may outlive the
    // workspace.
    if (focus)
        focus->setFocus(Qt::OtherFocusReason);
    if (!self)
        co_return;
    if (session)
        session->releaseInput();
}
