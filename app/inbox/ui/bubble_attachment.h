#pragma once

// The view of one attachment inside a thread's bubble, as the bubble's
// delegate draws it: a photo's thumbnail, a voice note's player, a file's
// card. The views themselves come later (the customer media code); the shell
// gives the maker to each session's state (console_wiring::wireSession) and
// the thread hands it to its bubbles (ChatBubble::setAttachmentViews).
// Without it the bubble paints a plain chip per attachment that opens the
// attachment (message_actions::Services::openMessageAttachment).
//
// A view's actions are small numbers of its own (0: none); the delegate only
// hit-tests, focuses and activates them.

#include "foundation/net/api_session.h"
#include "inbox/state/thread_attachment.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class InboxState;
class QPainter;
class QWidget;

class BubbleAttachment
{
public:
    virtual ~BubbleAttachment() = default;

    // A newer record of the same attachment (the thread was refreshed).
    virtual void setRecord(const ThreadAttachment &record) = 0;
    // The size it takes at most `width` across. Cheap: asks nothing.
    virtual QSize sizeHint(int width) const = 0;
    // Draws it into rect (the first paint may start loading a photo);
    // `focused` is the action the keyboard is on, 0 for none.
    virtual void paint(QPainter *painter, const QRect &rect, int focused) const = 0;
    // The action under point of a view drawn in rect; 0 for none.
    virtual int hitTest(const QRect &rect, const QPoint &point) const = 0;
    // The actions offered now, in reading order.
    virtual QList<int> actions() const = 0;
    virtual QRect actionRect(const QRect &rect, int action) const = 0;
    virtual QString actionLabel(int action) const = 0;
    virtual void activate(int action) = 0;
    // The texts it shows now, in order (assistive technology).
    virtual QStringList texts() const = 0;
    // What a pointer resting at point of a view drawn in rect reads (an
    // action's label, a long name in whole); empty for nothing.
    virtual QString toolTip(const QRect &rect, const QPoint &point) const
    {
        Q_UNUSED(rect);
        Q_UNUSED(point);
        return {};
    }

    // Run whenever something it draws changes (a decoded image, a state);
    // its size may have changed too.
    void setOnUpdated(std::function<void()> onUpdated) { onUpdated_ = std::move(onUpdated); }

protected:
    void notifyUpdated() const
    {
        if (onUpdated_)
            onUpdated_();
    }

private:
    std::function<void()> onUpdated_;
};

namespace bubble_attachment {

struct Services
{
    // The view of one attachment (a copy of its record) with the REST helper
    // and the API address it asks its links with; `context` is the list the
    // image viewer and dialogs open over. Empty: attachments are chips.
    std::function<std::unique_ptr<BubbleAttachment>(const ThreadAttachment &record, ApiCall api, const QString &apiBase,
                                                    QWidget *context)>
        make;
};

// Gives a session's state its services (replacing any before).
void install(InboxState &state, Services services);
// The state's services; empty ones when none were installed.
const Services &of(const InboxState &state);

} // namespace bubble_attachment
