#pragma once

// The assistance workspace around the open conversation: it owns the
// conversation's DesktopAssistanceSession, offers the header's "Request
// screen sharing" and "Remote assistance", shows the customer's screen beside
// (or above) the conversation while a session is busy, and keeps the
// console-wide busy flag equal to its own busy state.

#include "calls/state/desktop_assistance_session.h"
#include "foundation/design/quorvia_ui.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <functional>

class DesktopRemoteCanvas;
class QLineEdit;
class QScrollArea;
class QStackedLayout;

namespace AssistanceMetrics {
inline constexpr int kSideBySideFrom = 660; // narrower: the viewer above the conversation
inline constexpr qreal kPanelShare = 0.32;  // of the width, side by side
inline constexpr int kPanelMinWidth = 340;
inline constexpr int kPanelMaxWidth = 420;
inline constexpr qreal kStackedPanelShare = 0.42; // of the height, stacked
inline constexpr qreal kViewerTitleSize = 14;
inline constexpr qreal kControlIconSize = 16;
inline constexpr int kPictureInset = 20;
inline constexpr qreal kPictureRadius = 8;
inline constexpr QRgb kPictureBackdrop = 0xFF000000;
inline constexpr QMargins kBarPadding{16, 10, 16, 10};
inline constexpr int kBarGap = 8;
inline constexpr int kPairDialogWidth = 480;
inline constexpr int kPairFieldGap = 20;
inline constexpr int kPairErrorGap = 12;
inline constexpr int kPairInviteGap = 16;
inline constexpr int kCodeDigits = 9;
} // namespace AssistanceMetrics

namespace desktop_assistance_ui {
// The conversation panel's width (side by side) or height (stacked) for a
// workspace of the given size.
int panelWidth(int width);
int panelHeight(int height);
bool sideBySide(int width);
} // namespace desktop_assistance_ui

// The customer's video, fitted with its proportions kept (fast filtering);
// with actual size it takes the video's own pixel size.
class AssistanceVideoView : public QWidget
{
    Q_OBJECT
public:
    explicit AssistanceVideoView(QWidget *parent = nullptr);
    void setStream(desktop_assistance::ScreenStream *stream);
    void setActualSize(bool actualSize);
    QSize videoSize() const;
    // Pictures painted since it was made.
    int framesPainted() const { return painted_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<desktop_assistance::ScreenStream> stream_;
    bool actualSize_ = false;
    int painted_ = 0;
};

// The screen viewer: header (title and four controls), the picture, footer.
class AssistanceScreenViewer : public QWidget
{
    Q_OBJECT
public:
    AssistanceScreenViewer(DesktopAssistanceSession *session, bool expanded, QuorAction onHide, QuorAction onExpand,
                           QWidget *parent = nullptr);
    ~AssistanceScreenViewer() override;

    bool actualSize() const { return actualSize_; }
    // The shared video's size; empty before the first picture.
    QSize videoSize() const;
    AssistanceVideoView *videoView() const { return video_; }
    DesktopRemoteCanvas *canvas() const { return canvas_; }
    // The text shown while waiting ("" when the picture shows).
    QString waitingText() const;

private:
    void render();
    void toggleActualSize();

    QPointer<DesktopAssistanceSession> session_;
    bool expanded_;
    bool actualSize_ = false;
    QuorAction onHide_;
    QuorAction onExpand_;
    QuorButton *sizeButton_;
    QuorButton *expandButton_;
    QuorButton *hideButton_;
    QuorButton *stopButton_;
    QStackedLayout *pictureStack_;
    QuorLabel *waiting_;
    QScrollArea *videoScroll_;
    AssistanceVideoView *video_;
    DesktopRemoteCanvas *canvas_ = nullptr;
    QWidget *canvasHolder_;
    QuorLabel *footer_;
};

// The pairing dialog of remote control: the customer's 9-digit code, or an
// invitation posted in the chat first.
class RemotePairDialog : public QuorDialog
{
    Q_OBJECT
public:
    RemotePairDialog(DesktopAssistanceSession *session, QWidget *parent = nullptr);

    bool paired() const { return paired_; }
    void submit(bool invite = false);
    QuorField *codeField() const { return code_; }
    QuorButton *connectButton() const { return connect_; }
    QuorButton *inviteButton() const { return invite_; }
    QString errorText() const { return error_; }

private:
    QCoro::Task<> run(bool invite, QString code);
    void render();
    QString digits() const;

    QPointer<DesktopAssistanceSession> session_;
    QuorField *code_;
    QuorLabel *errorLabel_;
    QuorButton *invite_;
    QuorButton *cancel_;
    QuorButton *connect_;
    bool submitting_ = false;
    bool invited_ = false;
    bool paired_ = false;
    QString error_;
};

class DesktopAssistanceWorkspace : public QWidget
{
    Q_OBJECT
public:
    // `child` is the conversation panel; the workspace owns it.
    explicit DesktopAssistanceWorkspace(QWidget *child, QWidget *parent = nullptr);
    ~DesktopAssistanceWorkspace() override;

    // The open conversation and how the service is reached; a change of any
    // of them (or of enabled) ends the session and makes a new one.
    void configure(const QString &apiBase, const QString &token, const QString &conversationId, bool enabled);
    // Told after the frame when the inline viewer appears or goes.
    std::function<void(bool)> onViewerChanged;
    // Tests shorten the timings and give their own connections.
    void setSessionTimings(AssistanceTimings timings) { timings_ = timings; }
    void setPeerFactory(desktop_assistance::ScreenPeerFactory factory);

    bool busy() const;
    QCoro::Task<> requestScreen();
    QCoro::Task<> requestRemote();
    QCoro::Task<> stop();

    DesktopAssistanceSession *session() const { return session_; }
    AssistanceScreenViewer *viewer() const { return viewer_; }
    RemotePairDialog *pairDialog() const { return pairRoute_; }
    bool hidden() const { return hidden_; }
    QWidget *child() const { return child_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setup();
    void teardown();
    void changed();
    void render();
    void place();
    void hideViewer();
    void closePairRoute();
    QCoro::Task<> expand();

    QWidget *child_;
    QString apiBase_;
    QString token_;
    QString conversationId_;
    bool enabled_ = false;
    bool configured_ = false;
    AssistanceTimings timings_;
    desktop_assistance::ScreenPeerFactory peerFactory_;
    DesktopAssistanceSession *session_ = nullptr;
    bool hidden_ = false;
    bool viewerShown_ = false;
    bool lastBusy_ = false;
    QPointer<RemotePairDialog> pairRoute_;
    AssistanceScreenViewer *viewer_ = nullptr;
    QWidget *divider_;
    QWidget *hiddenBar_;
    QuorButton *stopHidden_;
    QWidget *warningBar_;
    QuorLabel *warningText_;
};
