#pragma once

// The mouse and the keyboard of the thread's list, for its delegate
// (ChatBubble): what lies under a point of a row, the hover cursor, clicks
// on links, toggles and buttons, text selection (drag, double click) with
// Ctrl+C, the context menu (right button, the menu key, Shift+F10 on the
// current message), Tab among the current message's attachment actions and
// Enter on them, Space to choose a message to forward, and where the
// keyboard starts when it comes to the list.

#include <QAbstractItemView>
#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QUrl>

#include <optional>
#include <utility>

class ChatBubble;
class QContextMenuEvent;
class QHelpEvent;
class QMouseEvent;

// What lies under a point of a row.
struct BubbleHit
{
    enum Kind {
        None,
        Bubble,     // the bubble, nothing particular
        Text,       // the message's text (pos: the character)
        Link,       // a link in the text (url)
        Toggle,     // "Original" / "Translation", or the quote toggle
        Attachment, // an attachment (attachment: its index; action: its
                    // view's action there, 0 for none)
        Retry,      // "Retry email"
        Page,       // "Sent from ..." (url: the page address)
        Menu,       // the actions button
        Mark,       // the forward selection mark
        More,       // "Show more" / "Show less" under a long text
    };
    Kind kind = None;
    int pos = -1;
    int attachment = -1;
    int action = 0;
    QUrl url;
};

class BubbleInteraction : public QObject
{
    Q_OBJECT
public:
    explicit BubbleInteraction(ChatBubble *bubble);

    // Starts handling the events of the list and its viewport.
    void attach(QAbstractItemView *view);
    QAbstractItemView *view() const { return view_; }

    BubbleHit hitTest(const QModelIndex &index, const QRect &rowRect, const QPoint &point) const;

    // The text selected in one message; "" when none.
    QString selectedText() const;
    void clearSelection();
    // Selects characters [from, to) of the text a row shows.
    void select(const QModelIndex &index, int from, int to);
    // Clears the selection when it is in this row (its text changes).
    void clearSelectionIn(const QModelIndex &index);
    // The selected characters of a row: start and length; nothing when none.
    std::optional<std::pair<int, int>> selectionIn(const QModelIndex &index) const;
    // The attachment action the keyboard is on in a row, as (attachment,
    // action); (-1, 0) when none.
    std::pair<int, int> focusIn(const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool viewportEvent(QEvent *event);
    // The pointer in the viewport: the hover cursor and a drag's selection.
    bool onMouseMove(QMouseEvent *mouse);
    // The left button: a press chooses the row (and starts selecting in a
    // text); a release on what was pressed, not dragged, activates it.
    bool onPress(QMouseEvent *mouse);
    bool onRelease(QMouseEvent *mouse);
    // A double click in a text selects the word.
    bool onDoubleClick(QMouseEvent *mouse);
    bool onContextMenu(QContextMenuEvent *menu);
    // An attachment's button reads its label, a long name cut in the middle
    // reads whole.
    bool onToolTip(QHelpEvent *help);
    bool viewEvent(QEvent *event);
    // Makes a row the current one without scrolling it into view.
    void setCurrentWithoutScrolling(const QModelIndex &index);
    // The newest message (not a system event) shown in the list's viewport.
    QModelIndex newestInView() const;
    void activate(const QModelIndex &index, const BubbleHit &hit);
    QModelIndex indexAt(const QPoint &point, QRect *rowRect) const;
    // The attachment actions of a row in reading order, as (attachment,
    // action); a chip is one stop with action 0.
    QList<std::pair<int, int>> attachmentStops(const QModelIndex &index) const;
    // Tab and Shift+Tab among the current message's attachment actions; false
    // when the keyboard leaves them (and the list).
    bool moveAttachmentFocus(bool forward);
    // Enter: the focused attachment action, else the first one of the
    // current message. False when it has none.
    bool activateAttachment();

    ChatBubble &bubble_;
    QPointer<QAbstractItemView> view_;
    // The view and its viewport as the event filter sees them (never used
    // to reach them).
    QObject *watchedView_ = nullptr;
    QObject *watchedViewport_ = nullptr;
    QPersistentModelIndex selectionRow_;
    int selectionAnchor_ = -1;
    int selectionCursor_ = -1;
    bool selecting_ = false; // the left button is down in a text
    QPoint pressPoint_;
    QPersistentModelIndex pressRow_;
    BubbleHit pressHit_;
    // The keyboard's place among the current message's attachment actions.
    QPersistentModelIndex focusRow_;
    int focusAttachment_ = -1;
    int focusAction_ = 0;
};
