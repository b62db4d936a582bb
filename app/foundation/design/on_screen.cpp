#include "foundation/design/on_screen.h"

#include "foundation/base/foreground_poller.h"

#include <QEvent>
#include <QPointer>

namespace {

// Watches one widget's show and hide events (a minimised or hidden window
// hides its widgets with them) and reports changes of isOnScreen().
class OnScreenWatch : public QObject
{
public:
    OnScreenWatch(QWidget *widget, std::function<void(bool)> changed)
        : QObject(widget)
        , widget_(widget)
        , changed_(std::move(changed))
        , onScreen_(on_screen::isOnScreen(widget))
    {
        widget->installEventFilter(this);
        watchWindow();
        if (!onScreen_ && changed_)
            changed_(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_) {
            // Minimising hides the window's widgets too; this covers a
            // platform that only reports the new state.
            if (event->type() == QEvent::WindowStateChange)
                report(on_screen::isOnScreen(widget_));
            return false;
        }
        if (watched != widget_)
            return false;
        switch (event->type()) {
        case QEvent::WindowStateChange:
            report(on_screen::isOnScreen(widget_));
            break;
        case QEvent::Show:
            watchWindow();
            report(on_screen::isOnScreen(widget_));
            break;
        case QEvent::Hide:
            // Also the hide of a minimised window, after which the widget
            // still counts as visible.
            report(false);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window the widget is in now (it may be put into another).
    void watchWindow()
    {
        QWidget *window = widget_->window();
        if (window == widget_)
            window = nullptr; // its own events come anyway
        if (window == window_)
            return;
        if (window_)
            window_->removeEventFilter(this);
        window_ = window;
        if (window)
            window->installEventFilter(this);
    }

    void report(bool onScreen)
    {
        if (onScreen == onScreen_)
            return;
        onScreen_ = onScreen;
        if (changed_)
            changed_(onScreen);
    }

    QWidget *widget_;
    QPointer<QWidget> window_;
    std::function<void(bool)> changed_;
    bool onScreen_;
};

} // namespace

namespace on_screen {

bool isOnScreen(const QWidget *widget)
{
    if (!widget || !widget->isVisible())
        return false;
    const QWidget *window = widget->window();
    return window->isVisible() && !window->isMinimized();
}

void follow(QWidget *widget, std::function<void(bool onScreen)> changed)
{
    if (widget)
        new OnScreenWatch(widget, std::move(changed));
}

void follow(QWidget *widget, const ForegroundPoller &poller)
{
    follow(widget, poller.shownSwitch());
}

} // namespace on_screen
