#pragma once

// One video attachment of a project event: inline in its file tile (a 16:9
// box with "Play video"; nothing is fetched until it is pressed) or as a
// full-screen page. The stream's address comes from the attachment's access
// reply ("preview"). Playback pauses whenever the application or its window
// stops being the active one and never resumes by itself.

#include "foundation/design/quorvia_style.h"
#include "foundation/net/api_session.h"
#include "integrations/state/event_attachment.h"
#include "integrations/ui/event_video_player.h"

#include <QPointer>
#include <QWidget>

#include <QCoroTask>

#include <memory>

class QSlider;
class QuorButton;
class QuorLabel;
class QuorSpinner;

class EventVideo : public QWidget
{
    Q_OBJECT
public:
    struct Args
    {
        EventAttachment attachment;
        ApiCall api;
        QString origin; // resolved addresses' base; never empty
        bool fullScreen = false;
        bool autoplay = false; // full screen only
        qint64 startMs = 0;
    };

    explicit EventVideo(Args args, QWidget *parent = nullptr);
    ~EventVideo() override;

    bool loading() const { return loading_; }
    QString error() const { return error_; }
    event_video_player::Player *player() const { return player_.get(); }
    // The height of the inline view for a width: the 16:9 box and its row.
    static int inlineHeight(int width);

    // Fetches a fresh address and opens the stream (replacing the player).
    QCoro::Task<> load(bool play = true);
    void toggle();
    // Opens the full-screen page at the current position.
    void fullscreen();
    void closePage();

    bool hasHeightForWidth() const override { return !args_.fullScreen; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QuorButton *control(const char *key, QuorIcon icon, std::function<void()> action, QWidget *parent);
    void changed();
    void render();
    void place();
    void disposePlayer();
    void lifecyclePause();

    Args args_;
    std::unique_ptr<event_video_player::Player> player_;
    bool loading_ = false;
    // Started from the keyboard's control: the play control takes it after.
    bool handFocus_ = false;
    QString error_; // a translation key
    QPointer<QWidget> watchedWindow_;

    QWidget *box_;
    QuorSpinner *spinner_;
    QuorButton *start_; // "Play video" or "Retry" inside the box
    QWidget *row_;
    QuorButton *toggle_;
    QSlider *progress_;
    QuorButton *fullscreen_ = nullptr;
    QuorLabel *errorText_;
};
