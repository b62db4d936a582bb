/*
 * Turns the pointer, keyboard and focus events of an item view into actions on the message bubbles
 * drawn in it. attach() puts one event filter on the view and its viewport; pointer events then go
 * through hitTest(), which names the part under a point, while keys work on the current row. A
 * press remembers its row and part, and the release activates only the same part. Text selection
 * and attachment focus are kept here as a persistent index with offsets, and selectionIn() and
 * focusIn() report them per row.
 */
#include "inbox/ui/bubble_interaction.h"

#include "inbox/ui/chat_bubble.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

// The bubble is both parent and reference, so it must not be null, and destroying it deletes this
// object too.
BubbleInteraction::BubbleInteraction(ChatBubble *bubble) : QObject(bubble), bubble_(*bubble) {}

// Both rowRect and point are in viewport coordinates, while the shape is laid out from the row's
// own corner. With a row at (0, 120), the point (50, 150) is tested as (50, 30). A row that is no
// message, or a point beside the bubble, gives the default hit.
BubbleHit BubbleInteraction::hitTest(const QModelIndex &index, const QRect &rowRect, const QPoint &point) const
{
    BubbleHit hit;
    if (!index.isValid())
        return hit;
    const BubbleShape shape = bubble_.shapeOf(index, rowRect.width());
    const QPoint p = point - rowRect.topLeft();
    if (shape.kind != BubbleShape::Message || !shape.bubble.contains(p))
        return hit;
    const ThreadEntry entry = ChatBubble::entryOf(index);
    hit.kind = BubbleHit::Bubble;
    // The first area holding the point wins, so the order decides wherever areas overlap. The menu
    // button accepts 2 pixels more on each side than it is drawn. A point in none of the areas
    // stays a plain Bubble hit.
    if (shape.mark.contains(p)) {
        hit.kind = BubbleHit::Mark;
    } else if (shape.menu.adjusted(-2, -2, 2, 2).contains(p)) {
        hit.kind = BubbleHit::Menu;
    } else if (shape.more.contains(p)) {
        hit.kind = BubbleHit::More;
    } else if (shape.toggle.contains(p)) {
        hit.kind = BubbleHit::Toggle;
    } else if (shape.retry.contains(p)) {
        hit.kind = BubbleHit::Retry;
    } else if (shape.page.contains(p)) {
        hit.kind = BubbleHit::Page;
        hit.url = QUrl(entry.pageUrl());
    } else if (shape.text.contains(p)) {
        // Laid out with the same text, style and wrap width as the shape, otherwise lines and
        // offsets would not match what is on screen.
        const BubbleText &text = bubble_.layout_.laidOut(shape.shownText, BubbleTextStyle::Message, shape.wrap);
        const QPointF local = p - shape.text.topLeft();
        for (int i = 0; i < text.layout.lineCount(); ++i) {
            const QTextLine line = text.layout.lineAt(i);
            const QRectF lineRect = line.rect();
            // Points above the first line count as the first and points below the last as the
            // last, but a gap between two lines is no text. With lines at 0 to 18 and 20 to 38, y
            // 19 skips the first, stops at the second and stays a Bubble hit, while y 45 lands on
            // the last.
            if (local.y() < lineRect.top() && i > 0)
                break;
            if (local.y() >= lineRect.bottom() && i + 1 < text.layout.lineCount())
                continue;
            hit.kind = BubbleHit::Text;
            hit.pos = line.xToCursor(local.x());
            // A link only under the glyphs, not in the space after a line.
            if (local.x() <= line.naturalTextWidth()) {
                // The position for selecting rounds to the nearest gap between letters, which is
                // wrong for links. On the right half of the last letter of a link covering 4 to 6
                // it would be 7, outside the link; the character under the pointer is still 6. The
                // position in hit.pos is kept, so a selection can start on a link too.
                const int character = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
                for (const message_links::MessageTextPart &part : text.links) {
                    if (part.isLink() && character >= part.start && character < part.start + part.text.size()) {
                        hit.kind = BubbleHit::Link;
                        hit.url = part.link;
                    }
                }
            }
            break;
        }
    } else {
        for (qsizetype i = 0; i < shape.attachments.size(); ++i) {
            if (shape.attachments.at(i).contains(p)) {
                hit.kind = BubbleHit::Attachment;
                hit.attachment = int(i);
                // The area and the point are both relative to the row here, so the view can
                // compare them directly. A chip has no view and leaves the action as it was.
                if (const BubbleAttachment *view = bubble_.attachmentView(index, int(i)))
                    hit.action = view->hitTest(shape.attachments.at(i), p);
            }
        }
    }
    return hit;
}

// The offsets count in the text as shown, which can differ from the entry's content, so the shown
// text is cut. Dragging backwards works as well: anchor 9 and cursor 4 give five characters from
// 4.
QString BubbleInteraction::selectedText() const
{
    if (!selectionRow_.isValid() || selectionAnchor_ == selectionCursor_)
        return {};
    const QString text = bubble_.layout_.shownText(ChatBubble::entryOf(selectionRow_));
    const int from = std::min(selectionAnchor_, selectionCursor_);
    return text.mid(from, std::abs(selectionCursor_ - selectionAnchor_));
}

void BubbleInteraction::clearSelection()
{
    if (!selectionRow_.isValid())
        return;
    selectionRow_ = QPersistentModelIndex();
    // Equal ends are what onRelease() reads as "not dragged".
    selectionAnchor_ = selectionCursor_ = -1;
    if (view_)
        view_->viewport()->update();
}

// The first position is the anchor and stays put; the second is the end that a drag moves. Equal
// positions start an empty selection that onMouseMove() then extends.
void BubbleInteraction::select(const QModelIndex &index, int from, int to)
{
    selectionRow_ = QPersistentModelIndex(index);
    selectionAnchor_ = from;
    selectionCursor_ = to;
    if (view_)
        view_->viewport()->update();
}

void BubbleInteraction::attach(QAbstractItemView *view)
{
    view_ = view;
    // Without tracking, moves arrive only while a button is down, and the cursor shape could not
    // follow the pointer.
    view->viewport()->setMouseTracking(true);
    watchedView_ = view;
    watchedViewport_ = view->viewport();
    // Pointer events arrive at the viewport, focus and key events at the view, so both need the
    // filter.
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
}

// Leaves rowRect untouched when there is no row; hitTest() returns on an invalid index before it
// uses the rectangle.
QModelIndex BubbleInteraction::indexAt(const QPoint &point, QRect *rowRect) const
{
    const QModelIndex index = view_->indexAt(point);
    if (index.isValid() && rowRect)
        *rowRect = view_->visualRect(index);
    return index;
}

bool BubbleInteraction::eventFilter(QObject *watched, QEvent *event)
{
    // Compared as plain objects: while the view is being destroyed it and its
    // viewport are no item view any more, and then there is nothing to do.
    const bool onViewport = watched == watchedViewport_;
    const bool onView = watched == watchedView_;
    if (!onViewport && !onView)
        return QObject::eventFilter(watched, event);
    if (!qobject_cast<QAbstractItemView *>(onView ? watched : watched->parent()) || !view_)
        return false;
    return onViewport ? viewportEvent(event) : viewEvent(event);
}

// Returning true keeps the event from the view's own handling, false lets the view act on it as
// well.
bool BubbleInteraction::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
        return onMouseMove(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonPress:
        return onPress(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease:
        return onRelease(static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return onDoubleClick(static_cast<QMouseEvent *>(event));
    case QEvent::ContextMenu:
        return onContextMenu(static_cast<QContextMenuEvent *>(event));
    case QEvent::ToolTip:
        return onToolTip(static_cast<QHelpEvent *>(event));
    case QEvent::Leave:
        view_->viewport()->unsetCursor();
        return false;
    default:
        return false;
    }
}

bool BubbleInteraction::onMouseMove(QMouseEvent *mouse)
{
    QRect rect;
    const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
    const BubbleHit hit = hitTest(index, rect, mouse->position().toPoint());
    if (selecting_ && (mouse->buttons() & Qt::LeftButton)) {
        // A selection stays within the message it began in. Over another row, or off the text, it
        // keeps its last end until the pointer returns.
        if (index.isValid() && QPersistentModelIndex(index) == selectionRow_
            && (hit.kind == BubbleHit::Text || hit.kind == BubbleHit::Link) && hit.pos != selectionCursor_) {
            selectionCursor_ = hit.pos;
            view_->viewport()->update();
        }
        // Withheld from the view, which could otherwise start its own selection or drag.
        return true;
    }
    Qt::CursorShape cursor = Qt::ArrowCursor;
    switch (hit.kind) {
    case BubbleHit::Text:
        cursor = Qt::IBeamCursor;
        break;
    case BubbleHit::Attachment:
        // A view's card acts only on its buttons; a chip as a whole.
        if (hit.action != 0 || !bubble_.attachmentView(index, hit.attachment))
            cursor = Qt::PointingHandCursor;
        break;
    case BubbleHit::Link:
    case BubbleHit::Toggle:
    case BubbleHit::More:
    case BubbleHit::Retry:
    case BubbleHit::Page:
    case BubbleHit::Menu:
    case BubbleHit::Mark:
        cursor = Qt::PointingHandCursor;
        break;
    case BubbleHit::None:
    case BubbleHit::Bubble:
        break;
    }
    // Set only on a change, as this runs for every move of the pointer.
    if (view_->viewport()->cursor().shape() != cursor)
        view_->viewport()->setCursor(cursor);
    return false;
}

// Takes over the view's press handling entirely, so making the row current and giving the view
// focus must be done here. The part pressed is recorded first, from the layout the user clicked
// on.
bool BubbleInteraction::onPress(QMouseEvent *mouse)
{
    if (mouse->button() != Qt::LeftButton)
        return false;
    QRect rect;
    const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
    pressPoint_ = mouse->position().toPoint();
    pressRow_ = QPersistentModelIndex(index);
    pressHit_ = hitTest(index, rect, pressPoint_);
    if (index.isValid())
        setCurrentWithoutScrolling(index);
    // The mouse reason matters: viewEvent() moves the current row only for focus gained with Tab.
    view_->setFocus(Qt::MouseFocusReason);
    if (pressHit_.kind == BubbleHit::Text || pressHit_.kind == BubbleHit::Link) {
        selecting_ = true;
        select(index, pressHit_.pos, pressHit_.pos);
    } else {
        clearSelection();
    }
    return true;
}

// Acts only if press and release meet on the same row, part, attachment and action, so sliding off
// a button cancels it. A drag over text also cancels, otherwise selecting a link's words would
// open it.
bool BubbleInteraction::onRelease(QMouseEvent *mouse)
{
    if (mouse->button() != Qt::LeftButton)
        return false;
    selecting_ = false;
    const bool dragged = selectionAnchor_ != selectionCursor_;
    QRect rect;
    const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
    const BubbleHit hit = hitTest(index, rect, mouse->position().toPoint());
    if (index.isValid() && QPersistentModelIndex(index) == pressRow_ && hit.kind == pressHit_.kind
        && hit.attachment == pressHit_.attachment && hit.action == pressHit_.action && !dragged)
        activate(index, hit);
    // Cleared so that a release without its own press does nothing. The second release of a double
    // click is such a case, because onDoubleClick() records no row.
    pressRow_ = QPersistentModelIndex();
    return true;
}

bool BubbleInteraction::onDoubleClick(QMouseEvent *mouse)
{
    QRect rect;
    const QModelIndex index = indexAt(mouse->position().toPoint(), &rect);
    const BubbleHit hit = hitTest(index, rect, mouse->position().toPoint());
    if (hit.kind != BubbleHit::Text)
        return true;
    // A double click selects the word.
    const BubbleLayout &layout = bubble_.layout_;
    const BubbleText &text = layout.laidOut(layout.shownText(ChatBubble::entryOf(index)), BubbleTextStyle::Message,
                                            layout.wrapWidth(BubbleTextStyle::Message, rect.width()));
    const QString &all = text.layout.text();
    int from = hit.pos;
    int to = hit.pos;
    // Grows both ways over letters and digits only, so hyphens and apostrophes end a word. In "see
    // order 42" position 6 grows to 4 and 9, selecting "order". With no letter or digit on either
    // side both ends stay equal and the selection is empty.
    while (from > 0 && all.at(from - 1).isLetterOrNumber())
        --from;
    while (to < all.size() && all.at(to).isLetterOrNumber())
        ++to;
    select(index, from, to);
    return true;
}

bool BubbleInteraction::onContextMenu(QContextMenuEvent *menu)
{
    // Requests from the keyboard are left to viewEvent(), which places the menu by the current row
    // instead of the pointer.
    if (menu->reason() != QContextMenuEvent::Mouse)
        return false;
    QRect rect;
    const QModelIndex index = indexAt(menu->pos(), &rect);
    if (hitTest(index, rect, menu->pos()).kind == BubbleHit::None)
        return true;
    setCurrentWithoutScrolling(index);
    Q_EMIT bubble_.actionsRequested(index, menu->globalPos(), false);
    return true;
}

bool BubbleInteraction::onToolTip(QHelpEvent *help)
{
    QRect rect;
    const QModelIndex index = indexAt(help->pos(), &rect);
    const BubbleHit hit = hitTest(index, rect, help->pos());
    const BubbleAttachment *view = hit.kind == BubbleHit::Attachment ? bubble_.attachmentView(index, hit.attachment)
                                                                     : nullptr;
    if (!view)
        return false;
    // The view gets the area in viewport coordinates here, to match the position of the help
    // event, while hitTest() passes both relative to the row.
    const QRect area = bubble_.attachmentAreas(index, rect.width()).value(hit.attachment).translated(rect.topLeft());
    const QString tip = hit.action != 0 ? view->actionLabel(hit.action) : view->toolTip(area, help->pos());
    if (tip.isEmpty())
        return false;
    QToolTip::showText(help->globalPos(), tip.toHtmlEscaped(), view_->viewport());
    return true;
}

void BubbleInteraction::setCurrentWithoutScrolling(const QModelIndex &index)
{
    // A click makes its message the current one where it stands: scrolled to,
    // a bubble taller than the view would jump to its top under the pointer
    // (and the release would land on something else).
    const bool autoScroll = view_->hasAutoScroll();
    view_->setAutoScroll(false);
    view_->setCurrentIndex(index);
    view_->setAutoScroll(autoScroll);
}

// Probes the middle column upwards from the bottom edge every 8 pixels and takes the first row
// that is no system entry. This relies on newer messages standing lower. A 600 pixel viewport
// needs at most 75 probes; with nothing suitable the index is invalid.
QModelIndex BubbleInteraction::newestInView() const
{
    const QRect area = view_->viewport()->rect();
    for (int y = area.bottom(); y >= 0; y -= 8) {
        const QModelIndex under = view_->indexAt(QPoint(area.center().x(), y));
        if (under.isValid() && !ChatBubble::isSystem(ChatBubble::entryOf(under)))
            return under;
    }
    return {};
}

bool BubbleInteraction::viewEvent(QEvent *event)
{
    // Coming to the thread from the keyboard starts at the newest message in
    // view, not at a message scrolled out of it (the list would take the
    // thread's first).
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        const QModelIndex current = view_->currentIndex();
        // A current message that is still partly visible is kept, so returning to the thread does
        // not lose the place.
        if (!current.isValid() || !view_->viewport()->rect().intersects(view_->visualRect(current))) {
            if (const QModelIndex newest = newestInView(); newest.isValid())
                if (QItemSelectionModel *selection = view_->selectionModel())
                    selection->setCurrentIndex(newest, QItemSelectionModel::NoUpdate);
        }
        // The view still has to handle gaining focus itself.
        return false;
    }
    // Opens the actions without a pointer: at the lower left corner of the current bubble, or of
    // the newest in view when no row is current. System entries have no actions.
    const auto openCurrent = [this] {
        QModelIndex index = view_->currentIndex();
        if (!index.isValid())
            index = newestInView();
        if (!index.isValid() || ChatBubble::isSystem(ChatBubble::entryOf(index)))
            return;
        const QRect rect = view_->visualRect(index);
        const QRect bubble = bubble_.areaOf(index, rect.width(), BubbleHit::Bubble).translated(rect.topLeft());
        Q_EMIT bubble_.actionsRequested(index, view_->viewport()->mapToGlobal(bubble.bottomLeft()), false);
    };
    if (event->type() == QEvent::ContextMenu) {
        // These are answered by onContextMenu() on the viewport, where the position is known.
        if (static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Mouse)
            return false;
        openCurrent();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped so that Enter on the number pad counts as unmodified.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Choosing messages to forward: Space on the current one.
        if (bubble_.forwardSelecting() && key->key() == Qt::Key_Space && modifiers == Qt::NoModifier) {
            const QModelIndex current = view_->currentIndex();
            if (current.isValid() && !ChatBubble::isSystem(ChatBubble::entryOf(current)))
                Q_EMIT bubble_.forwardToggled(current);
            // Consumed even when the current row cannot be chosen, so Space does not reach the
            // view in this mode.
            return true;
        }
        // A false result lets the key go on to the view, so focus can leave the list once the
        // attachment actions are used up.
        if (key->key() == Qt::Key_Tab && modifiers == Qt::NoModifier)
            return moveAttachmentFocus(true);
        // Shift+Tab can arrive as Backtab or as Tab with Shift, and both mean the same here.
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && modifiers == Qt::ShiftModifier))
            return moveAttachmentFocus(false);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            if (activateAttachment())
                return true;
            // A long text without attachments: Enter shows more, or less.
            const QModelIndex current = view_->currentIndex();
            if (!bubble_.isCollapsible(current))
                return false;
            bubble_.toggleExpanded(current);
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = key->key() == Qt::Key_Menu
            || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier);
        const bool copy = key->matches(QKeySequence::Copy);
        if (!menuKey && !copy)
            return false;
        // Accepting the override asks Qt to deliver the key as a normal press instead of
        // triggering a shortcut. The press then comes through this same block and does the work,
        // so both event types must pass the same key tests.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (menuKey) {
            openCurrent();
            return true;
        }
        // A selection has priority; without one the whole content of the current message is
        // copied. With neither, the clipboard is left as it is.
        QString text = selectedText();
        if (text.isEmpty()) {
            const QModelIndex current = view_->currentIndex();
            if (current.isValid() && !ChatBubble::isSystem(ChatBubble::entryOf(current)))
                text = ChatBubble::entryOf(current).content();
        }
        if (!text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        return true;
    }
    return false;
}

// Lists the keyboard stops of a message as (attachment, action) pairs. A view offering actions 1
// and 2 followed by a chip gives (0, 1), (0, 2), (1, 0); a view without actions adds none. It is
// built anew on each call, because a view's actions can change.
QList<std::pair<int, int>> BubbleInteraction::attachmentStops(const QModelIndex &index) const
{
    QList<std::pair<int, int>> stops;
    if (!index.isValid())
        return stops;
    const ThreadEntry entry = ChatBubble::entryOf(index);
    if (ChatBubble::isSystem(entry) || message_display::isClosureNotice(entry))
        return stops;
    const qsizetype count = entry.attachments.size();
    for (int i = 0; i < count; ++i) {
        if (const BubbleAttachment *view = bubble_.attachmentView(index, i)) {
            for (const int action : view->actions())
                stops.append({i, action});
        } else {
            stops.append({i, 0});
        }
    }
    return stops;
}

bool BubbleInteraction::moveAttachmentFocus(bool forward)
{
    const QModelIndex current = view_->currentIndex();
    const QList<std::pair<int, int>> stops = attachmentStops(current);
    // Focus on another row, or on an action no longer offered, gives -1, which means the message
    // itself.
    const qsizetype at = focusRow_.isValid() && focusRow_ == QPersistentModelIndex(current)
        ? stops.indexOf(std::pair(focusAttachment_, focusAction_))
        : -1;
    // Forward from the message to its first action and on, then out of the
    // list; backward to the message again, then out.
    qsizetype to = -1;
    if (at >= 0)
        to = at + (forward ? 1 : -1);
    else if (forward)
        to = 0;
    // With three stops, Tab goes from -1 through 0, 1 and 2; the next step, 3, is out of range and
    // clears the focus. The same test covers a message without stops, where 0 is already outside.
    const bool stays = to >= 0 && to < stops.size();
    focusRow_ = stays ? QPersistentModelIndex(current) : QPersistentModelIndex();
    focusAttachment_ = stays ? stops.at(to).first : -1;
    focusAction_ = stays ? stops.at(to).second : 0;
    if (current.isValid())
        view_->viewport()->update(view_->visualRect(current));
    if (stays) {
        const BubbleAttachment *view = bubble_.attachmentView(current, focusAttachment_);
        // The focused action is no widget of its own, so its label is given to assistive
        // technology as the view's description. It is emptied when focus moves off, or the old
        // label would linger.
        view_->setAccessibleDescription(view && focusAction_ != 0 ? view->actionLabel(focusAction_) : QString());
    } else {
        view_->setAccessibleDescription(QString());
    }
    // Backward from the first action lands on the message itself.
    return stays || (at == 0 && !forward);
}

// Uses the focused stop if it still exists, otherwise the first, so Enter works without tabbing
// first. False means there is nothing to activate and lets the caller try expanding the text.
bool BubbleInteraction::activateAttachment()
{
    const QModelIndex current = view_->currentIndex();
    const QList<std::pair<int, int>> stops = attachmentStops(current);
    if (stops.isEmpty())
        return false;
    std::pair<int, int> stop = stops.first();
    if (focusRow_.isValid() && focusRow_ == QPersistentModelIndex(current)
        && stops.contains(std::pair(focusAttachment_, focusAction_)))
        stop = {focusAttachment_, focusAction_};
    if (BubbleAttachment *view = bubble_.attachmentView(current, stop.first)) {
        if (stop.second != 0)
            view->activate(stop.second);
    } else {
        Q_EMIT bubble_.attachmentActivated(current, stop.first);
    }
    return true;
}

// Carries out a click that onRelease() has already matched with its press. The hit must come from
// hitTest() on the same row, which fills in the address for links and pages and the numbers for
// attachments.
void BubbleInteraction::activate(const QModelIndex &index, const BubbleHit &hit)
{
    switch (hit.kind) {
    case BubbleHit::Link:
    case BubbleHit::Page:
        Q_EMIT bubble_.linkActivated(hit.url);
        break;
    case BubbleHit::Toggle:
        bubble_.toggleAlternate(index);
        break;
    case BubbleHit::More:
        bubble_.toggleExpanded(index);
        break;
    case BubbleHit::Attachment:
        // A click on a view outside its buttons does nothing; a chip is activated as a whole.
        if (BubbleAttachment *view = bubble_.attachmentView(index, hit.attachment)) {
            if (hit.action != 0)
                view->activate(hit.action);
        } else {
            Q_EMIT bubble_.attachmentActivated(index, hit.attachment);
        }
        break;
    case BubbleHit::Retry:
        Q_EMIT bubble_.retryRequested(index);
        break;
    case BubbleHit::Menu: {
        // The menu area is relative to the row, so it is moved into the viewport and then to the
        // screen. The menu opens below its button.
        const QRect rect = view_->visualRect(index);
        const QRect menu = bubble_.areaOf(index, rect.width(), BubbleHit::Menu).translated(rect.topLeft());
        Q_EMIT bubble_.actionsRequested(index, view_->viewport()->mapToGlobal(menu.bottomLeft()), true);
        break;
    }
    case BubbleHit::Mark:
        Q_EMIT bubble_.forwardToggled(index);
        break;
    // While messages are being chosen for forwarding, a plain click on the body picks the message.
    // Text belongs here too, since a click without a drag leaves only an empty selection.
    case BubbleHit::Bubble:
    case BubbleHit::Text:
        if (bubble_.forwardSelecting())
            Q_EMIT bubble_.forwardToggled(index);
        break;
    case BubbleHit::None:
        break;
    }
}

// Drops the selection only if it belongs to this row, so a change to one message leaves a
// selection in another alone.
void BubbleInteraction::clearSelectionIn(const QModelIndex &index)
{
    if (selectionRow_ == QPersistentModelIndex(index))
        clearSelection();
}

// Gives start and length, not two ends, with the start being the smaller position whichever way
// the drag went. An empty selection counts as none.
std::optional<std::pair<int, int>> BubbleInteraction::selectionIn(const QModelIndex &index) const
{
    if (!selectionRow_.isValid() || selectionRow_ != QPersistentModelIndex(index)
        || selectionAnchor_ == selectionCursor_)
        return std::nullopt;
    return std::pair(std::min(selectionAnchor_, selectionCursor_), std::abs(selectionCursor_ - selectionAnchor_));
}

// Reports (-1, 0) unless the remembered row is also the current one and the view has the keyboard.
// The remembered stop is not cleared by this, so it shows again once those conditions hold.
std::pair<int, int> BubbleInteraction::focusIn(const QModelIndex &index) const
{
    const bool keyboardHere = focusRow_.isValid() && focusRow_ == QPersistentModelIndex(index) && view_
        && view_->hasFocus() && view_->currentIndex() == index;
    return keyboardHere ? std::pair(focusAttachment_, focusAction_) : std::pair(-1, 0);
}
