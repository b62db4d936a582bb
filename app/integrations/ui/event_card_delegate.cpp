/*
 * Paints event records as cards in a list, supplies their heights and turns presses on the painted
 * buttons and media into callbacks. One button list and one set of layout functions serve
 * painting, hit testing and the real widgets of a card's editor, which is how the three stay in
 * the same places. Heights begin as cheap estimates cached by event id; painting a card replaces
 * its estimate with the measured height and asks the list for a new layout when the row was sized
 * differently. The view asks the delegate what lies under a press, holds that control, and
 * activates it if the release falls on the same one. A card with an editor is left out of this,
 * since its widgets take their own clicks.
 */
#include "integrations/ui/event_card_delegate.h"

#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/row_actions.h"
#include "foundation/i18n/i18n.h"
#include "integrations/state/event_feed_model.h"
#include "integrations/state/project_events.h"
#include "integrations/ui/events_metrics.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace {

namespace CardM = EventsMetrics;

QFont cardSmallFont()
{
    return quorvia_style::font(QuorMetrics::kSmallTextSize);
}

QFont cardTitleFont()
{
    return quorvia_style::font(CardM::kCardTitleSize, QFont::DemiBold);
}

QFont cardBodyFont()
{
    return quorvia_style::font(QuorMetrics::kBodyTextSize);
}

QFont cardButtonFont()
{
    return quorvia_style::font(QuorMetrics::kControlTextSize, QFont::DemiBold);
}

// Follows the severity alone, also for a resolved event. paint() uses the result for both the dot
// and the status word, so a resolved critical event reads "Resolved" in the danger colour.
QColor severityColor(const EventRecord &event)
{
    if (event.severity == QLatin1String("critical"))
        return quorvia_style::color(QuorColorRole::danger);
    if (event.severity == QLatin1String("warning"))
        return QuorColors::warningInk();
    return QuorColors::successInk();
}

// Resolved wins over the severity, and a severity other than critical or warning, an empty one
// included, reads as information.
QString statusLabel(const EventRecord &event)
{
    if (event.resolved)
        return i18n::t("Resolved");
    if (event.severity == QLatin1String("critical"))
        return i18n::t("Critical");
    if (event.severity == QLatin1String("warning"))
        return i18n::t("Warning");
    return i18n::t("Information");
}

QString cardTime(const QString &iso)
{
    if (iso.isEmpty())
        return {};
    // The exception has to stop here: paint() calls this between the painter's save() and
    // restore(), and an exception passing through would skip the restore.
    try {
        return i18n::localizedDate(iso);
    } catch (const std::exception &) {
        return {}; // an unreadable time shows nothing
    }
}

// The height of text wrapped to width, at most maxLines lines.
int wrappedHeight(const QFont &font, const QString &text, int width, int maxLines)
{
    // Zero tells layoutFor() to leave out the part together with the gap above it.
    if (text.isEmpty())
        return 0;
    const QFontMetrics metrics(font);
    // The 100000 is just room for the text to wrap in; the cap comes afterwards. With a line
    // spacing of 20 and three lines allowed, a text that wraps to 140 is given 60.
    const QRect bounds = metrics.boundingRect(QRect(0, 0, std::max(width, 1), 100000), Qt::TextWordWrap, text);
    return std::min(bounds.height(), metrics.lineSpacing() * maxLines);
}

// Draws text wrapped into rect, the last line elided when it does not fit.
void drawWrapped(QPainter *painter, const QRect &rect, const QString &text)
{
    const QFontMetrics metrics(painter->font());
    // The line count is recovered from the height the layout reserved: a rect 60 high with a line
    // spacing of 20 holds three lines. Both maxima guard against a zero height and a zero spacing.
    const int lines = std::max(1, rect.height() / std::max(1, metrics.lineSpacing()));
    QTextLayout layout(text, painter->font());
    layout.beginLayout();
    int y = rect.top();
    for (int i = 0; i < lines; ++i) {
        QTextLine line = layout.createLine();
        // The text ran out before the reserved lines did.
        if (!line.isValid())
            break;
        // Has to come before textLength() is read: the width decides how much text the line takes.
        line.setLineWidth(rect.width());
        const bool last = i == lines - 1;
        // The last line is given the whole rest of the text, not just its own share. Otherwise it
        // would fit by construction and elidedText() would have no reason to show that something
        // was cut off.
        const QString part = text.mid(line.textStart(), last ? -1 : line.textLength());
        const QString shown = last ? metrics.elidedText(part.simplified(), Qt::ElideRight, rect.width())
                                   : part.trimmed();
        painter->drawText(QRect(rect.left(), y, rect.width(), metrics.lineSpacing()),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        y += metrics.lineSpacing();
    }
    layout.endLayout();
}

int buttonWidth(const QString &label)
{
    return row_actions::buttonWidth(cardButtonFont(), label, QuorMetrics::kButtonPadding);
}

// Keeps the order of the buttons, because rects placed from these widths are matched to the button
// list by position.
QList<int> buttonWidths(const QList<EventCardButton> &buttons)
{
    QList<int> widths;
    widths.reserve(buttons.size());
    for (const EventCardButton &button : buttons)
        widths.append(buttonWidth(button.label));
    return widths;
}

// The card whose real controls (its editor) lie over it paints neither its
// buttons nor its media: they would show through, offset, under the real ones.
bool hasRealControls(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // An option without an item view counts as having no real controls, so the card paints
    // everything itself.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    return view && view->indexWidget(index);
}

} // namespace

// The model must exist, as it is used without a null check here and in the other methods. A null
// state is tolerated: it counts as nothing being saved, pending or failed.
EventCardDelegate::EventCardDelegate(ProjectEventsState *state, EventFeedModel *model, Press press, QObject *parent)
    : RowControlsDelegate(parent)
    , state_(state)
    , model_(model)
    , press_(std::move(press))
{
    // Heights of events no longer listed (another source, older filters)
    // are dropped once they far outnumber the rows.
    connect(model_, &QAbstractItemModel::modelReset, this, [this] {
        // With 50 rows the limit is 1200 entries. Clearing loses no data, just measurements:
        // sizeHint() estimates again and paint() measures again.
        if (heights_.size() > 4 * model_->rowCount() + 1000)
            heights_.clear();
    });
}

// The one source of a card's buttons. Heights, painting, hit testing and the editor each call it
// anew and match the results by position, so for the same event and state it must give the same
// buttons in the same order.
QList<EventCardButton> EventCardDelegate::buttons(const EventRecord &event) const
{
    QList<EventCardButton> list;
    const bool saving = state_ && state_->saving();
    for (const EventSourceAction &action : event.actions) {
        const QString key = ProjectEventsState::actionKey(event, action.id);
        const bool pending = state_ && state_->actionPending(key);
        // A source action is blocked by its own progress and not by a running change. Once the
        // event holds a state for it, even a failed one, the button stays disabled.
        list.append({EventCardButton::sourceAction, action.label,
                     action.danger ? QuorButtonKind::danger : QuorButtonKind::secondary,
                     !event.stateOf(action.id) && !pending, action.id});
    }
    // An unassigned event offers the claim; the three buttons below need the event to be the
    // operator's own. One that is assigned to somebody else gets none of the four.
    if (event.claimable && !event.resolved && event.assignee.isEmpty())
        list.append({EventCardButton::claim, i18n::t("Claim event"), QuorButtonKind::primary, !saving, {}});
    if (event.claimable && !event.resolved && event.mine) {
        list.append({EventCardButton::transfer, i18n::t("Transfer"), QuorButtonKind::secondary, !saving, {}});
        list.append({EventCardButton::release, i18n::t("Release"), QuorButtonKind::secondary, !saving, {}});
        list.append({EventCardButton::resolve, i18n::t("Resolve"), QuorButtonKind::secondary, !saving, {}});
    }
    if (!event.url.isEmpty())
        list.append({EventCardButton::link,
                     i18n::t(event.urlLabel.isEmpty() ? QString::fromUtf8(i18n::key("Open link")) : event.urlLabel),
                     QuorButtonKind::secondary,
                     !saving,
                     {}});
    // Added without a condition and enabled even while saving, so the list is not empty for an
    // event that offers nothing else.
    list.append({EventCardButton::history, i18n::t("History"), QuorButtonKind::quiet, true, {}});
    return list;
}

// An entry takes exactly one line on the card: layoutFor() multiplies their number by the line
// height, and paint() elides a long entry instead of wrapping it. An action can add two entries,
// its state and its error.
QList<QPair<QString, QuorColorRole>> EventCardDelegate::statusLines(const EventRecord &event) const
{
    QList<QPair<QString, QuorColorRole>> lines;
    if (event.claimable && !event.assignee.isEmpty())
        lines.append({event.assignee, QuorColorRole::ink});
    for (const EventSourceAction &action : event.actions) {
        if (const std::optional<EventActionState> state = event.stateOf(action.id)) {
            QString text;
            QuorColorRole role = QuorColorRole::muted;
            if (state->status == QLatin1String("succeeded")) {
                text = i18n::t("Action completed");
                role = QuorColorRole::successInk;
            } else if (state->status == QLatin1String("failed")) {
                text = i18n::t("Action failed");
                role = QuorColorRole::danger;
            } else if (state->status == QLatin1String("unknown")) {
                text = i18n::t("Check result in source system");
                role = QuorColorRole::danger;
            } else {
                // Takes in each status not named above, so an unfamiliar one reads as still in
                // progress. Whether the action was delivered picks the wording.
                text = i18n::t(state->delivered ? i18n::key("Awaiting source result") : i18n::key("Sending action…"));
            }
            // A succeeded action labelled "Restart" with the result "3 nodes" gives "Restart:
            // Action completed · 3 nodes".
            if (!state->result.isEmpty())
                text += QStringLiteral(" · ") + state->result;
            lines.append({action.label + QStringLiteral(": ") + text, role});
        }
        // This error comes from the page's state and not from the event record, so it can show for
        // an action that has no recorded state.
        const QString error = state_ ? state_->actionError(ProjectEventsState::actionKey(event, action.id)) : QString();
        if (!error.isEmpty())
            lines.append({error, QuorColorRole::danger});
    }
    return lines;
}

// Centres the card in its row and takes the gap out of the row's height. If the maximum were 700,
// a row 1000 wide would put the card 150 from its left edge. Half the gap lies above and the rest
// below, which leaves one full gap between neighbouring cards.
QRect EventCardDelegate::cardRect(const QRect &row)
{
    const int width = std::min(row.width(), CardM::kCardMaxWidth);
    const int left = row.left() + (row.width() - width) / 2;
    return QRect(left, row.top() + CardM::kCardGap / 2, width, row.height() - CardM::kCardGap);
}

EventMediaLayout EventCardDelegate::mediaLayout(const EventRecord &event, int innerWidth) const
{
    if (event.attachments.isEmpty())
        return {};
    // The callback holds a guarded pointer, so a cache destroyed in the meantime reads as having
    // no error instead of being a dangling pointer.
    const QPointer<EventPreviewCache> cache = media_;
    return EventMediaLayout::make(event.attachments, innerWidth,
                                  [cache](const QString &id) { return cache ? cache->error(id) : QString(); });
}

// Measures the parts of a card at the given row width. paint() walks down the card adding the same
// parts and gaps in the same order, so a change to one must be made in the other. For example,
// padding 10 and 10, head 16, title 20, buttons 30, spacing 6, card gap 8 and nothing optional
// give 10+16+6+20+6+30+10+8 = 106.
EventCardDelegate::Layout EventCardDelegate::layoutFor(const EventRecord &event, int width) const
{
    const int inner = std::min(width, CardM::kCardMaxWidth) - CardM::kCardPadding.left() - CardM::kCardPadding.right();
    Layout layout;
    layout.head = QFontMetrics(cardSmallFont()).lineSpacing();
    // An empty title still takes one line, unlike an empty text, which takes no room at all.
    layout.title = std::max(QFontMetrics(cardTitleFont()).lineSpacing(),
                            wrappedHeight(cardTitleFont(), event.title, inner, CardM::kTitleLines));
    layout.text = event.hasText ? wrappedHeight(cardBodyFont(), event.text, inner, CardM::kTextLines) : 0;
    layout.media = mediaLayout(event, inner).height;
    // Counted from the top inside the padding, not from the card's edge; mediaRect() adds the
    // inner rect's top. It has to equal the y that paint() reaches before it draws the media.
    layout.mediaTop = layout.head + CardM::kCardSpacing + layout.title
        + (layout.text ? CardM::kCardSpacing + layout.text : 0) + CardM::kCardSpacing;
    layout.status = int(statusLines(event).size()) * QFontMetrics(cardSmallFont()).lineSpacing();
    layout.actions = actionsHeight(event, inner);
    // The total is the height of the row, so it includes the card gap that cardRect() takes off
    // again.
    layout.total = CardM::kCardPadding.top() + layout.head + CardM::kCardSpacing + layout.title
        + (layout.text ? CardM::kCardSpacing + layout.text : 0)
        + (layout.media ? CardM::kCardSpacing + layout.media : 0)
        + (layout.status ? CardM::kCardSpacing + layout.status : 0) + CardM::kCardSpacing + layout.actions
        + CardM::kCardPadding.bottom() + CardM::kCardGap;
    return layout;
}

// The height of a card counted from the lengths of its texts instead of
// laying them out: close to the measured one, and cheap enough for
// thousands of cards.
int EventCardDelegate::estimate(const EventRecord &event, int width) const
{
    struct Lines
    {
        int small = 0;
        int title = 0;
        qreal titleChar = 0;
        int body = 0;
        qreal bodyChar = 0;
    };
    // Font metrics are read once, at the first call, and kept for the rest of the process, so that
    // an estimate costs little more than arithmetic on text lengths.
    static const Lines lines = [] {
        const QFontMetricsF title(cardTitleFont());
        const QFontMetricsF body(cardBodyFont());
        return Lines{QFontMetrics(cardSmallFont()).lineSpacing(), QFontMetrics(cardTitleFont()).lineSpacing(),
                     title.averageCharWidth(), QFontMetrics(cardBodyFont()).lineSpacing(), body.averageCharWidth()};
    }();
    // At least 1, because the line count below divides by it.
    const int inner = std::max(
        1, std::min(width, CardM::kCardMaxWidth) - CardM::kCardPadding.left() - CardM::kCardPadding.right());
    // A text of 120 characters averaging 7 wide in a width of 400 gives 2.1, rounded up to three
    // lines and then held to the most allowed. The minimum of one line also covers an empty title.
    const auto lineCount = [inner](qsizetype length, qreal charWidth, int most) {
        return std::clamp(int(std::ceil(length * charWidth / inner)), 1, most);
    };
    const int title = lines.title * lineCount(event.title.size(), lines.titleChar, CardM::kTitleLines);
    const int text = event.hasText && !event.text.isEmpty()
        ? lines.body * lineCount(event.text.size(), lines.bodyChar, CardM::kTextLines)
        : 0;
    // Media and buttons go through the same functions as in layoutFor(), so an estimate can differ
    // in title, text and status lines but not in these two.
    const int media = event.attachments.isEmpty() ? 0 : mediaLayout(event, inner).height;
    // Takes the recorded states as belonging to listed actions, at most one line per action.
    // Errors kept in the page's state are not counted here; paint() corrects the height when there
    // are some.
    const int status = int(std::min(event.actionStates.size(), event.actions.size())
                           + (event.claimable && !event.assignee.isEmpty() ? 1 : 0))
        * lines.small;
    return CardM::kCardPadding.top() + lines.small + CardM::kCardSpacing + title
        + (text ? CardM::kCardSpacing + text : 0) + (media ? CardM::kCardSpacing + media : 0)
        + (status ? CardM::kCardSpacing + status : 0) + CardM::kCardSpacing + actionsHeight(event, inner)
        + CardM::kCardPadding.bottom() + CardM::kCardGap;
}

// Places the buttons by their real label widths and counts the rows they wrap into. One row is the
// minimum, even if there were nothing to place.
int EventCardDelegate::actionsHeight(const EventRecord &event, int innerWidth) const
{
    const int lines = row_actions::lineCount(
        row_actions::place(buttonWidths(buttons(event)), innerWidth, QuorMetrics::kButtonGap));
    return row_actions::height(std::max(lines, 1), CardM::kActionRowHeight, QuorMetrics::kButtonGap);
}

// Answers from the cache where it can, since a list may ask for the size of thousands of rows. The
// index must be a valid row of the model.
QSize EventCardDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const EventRecord &event = model_->eventAt(index.row());
    const auto found = heights_.constFind(event.id);
    // Without a width from the view, the one the card was last measured at.
    const int width = option.rect.width() > 0 ? option.rect.width()
        : found != heights_.constEnd()        ? found->width
                                              : CardM::kCardMaxWidth;
    // A cached height holds as long as the width, the activity, the revision and the number of
    // action states are unchanged. A difference in one of them falls back to an estimate, even for
    // a card that had been measured.
    if (found != heights_.constEnd() && found->width == width && found->activity == event.activity
        && found->states == event.actionStates.size() && found->revision == event.revision)
        return QSize(width, found->height);
    const int height = estimate(event, width);
    // Stored as not exact, so the next paint() measures the card. The iterator found above must
    // not be used after this insert, which may rearrange the hash.
    heights_.insert(event.id, {width, event.activity, event.revision, event.actionStates.size(), height, false});
    return QSize(width, height);
}

// Counts the cached heights that came from painting. Events that have left the list are included
// until the cache is cleared.
int EventCardDelegate::measured() const
{
    int count = 0;
    for (const Height &height : heights_)
        count += height.exact ? 1 : 0;
    return count;
}

// Both are optional. Without a cache createEditor() builds no media widget, and without a press
// callback controlAt() passes over the media.
void EventCardDelegate::setMedia(EventPreviewCache *cache, MediaPress press)
{
    media_ = cache;
    mediaPress_ = std::move(press);
}

// The layout must be the one for this event at this row's width. The result is empty for an event
// without attachments, which updateEditorGeometry() relies on.
QRect EventCardDelegate::mediaRect(const EventRecord &event, const QRect &row, const Layout &layout) const
{
    if (event.attachments.isEmpty())
        return {};
    const QRect inner = cardRect(row).marginsRemoved(CardM::kCardPadding);
    return QRect(inner.left(), inner.top() + layout.mediaTop, inner.width(), layout.media);
}

// Measured upwards from the card's bottom, so the buttons stay inside the card while the row still
// has its estimated height. The 1 is needed because QRect::bottom() is the last row inside: a card
// from 0 to 99 with padding 10 and buttons 30 high puts them at 99-10-30+1 = 60, leaving 90 to 99
// free.
QRect EventCardDelegate::actionsRect(const EventRecord &event, const QRect &row) const
{
    const QRect inner = cardRect(row).marginsRemoved(CardM::kCardPadding);
    const int height = actionsHeight(event, inner.width());
    return QRect(inner.left(), cardRect(row).bottom() - CardM::kCardPadding.bottom() - height + 1, inner.width(),
                 height);
}

// Gives the rects in the order of buttons() and in the coordinates of the row. Width and gap match
// those in actionsHeight(), so the buttons wrap into the number of rows the height was made for.
QList<QRect> EventCardDelegate::buttonRects(const EventRecord &event, const QRect &row) const
{
    const QRect actions = actionsRect(event, row);
    return row_actions::rects(buttonWidths(buttons(event)), actions.topLeft(), actions.width(), CardM::kActionRowHeight,
                              QuorMetrics::kButtonGap, QuorMetrics::kButtonGap);
}

void EventCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const EventRecord &event = model_->eventAt(index.row());
    const QRect card = cardRect(option.rect);
    const Layout layout = layoutFor(event, option.rect.width());
    // The card is on screen: keep its measured height, and lay the list out
    // again when the estimate it was placed with differs.
    Height &known = heights_[event.id];
    if (!known.exact || known.width != option.rect.width() || known.height != layout.total) {
        // Compared with the height the list really gave the row, not with the cached one, so a new
        // layout is requested just when the row on screen has the wrong size.
        const bool moved = option.rect.height() != layout.total;
        // The cache must be updated before the signal: the list answers it by asking sizeHint(),
        // which would otherwise return the old height again. The next paint then finds the heights
        // equal and the exchange ends. Nothing may use this reference after the signal, since
        // sizeHint() can insert into the hash.
        known = {option.rect.width(), event.activity, event.revision, event.actionStates.size(), layout.total, true};
        if (moved)
            Q_EMIT const_cast<EventCardDelegate *>(this)->sizeHintChanged(index);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Half a pixel inwards, so that a one-pixel outline falls on whole pixels inside the card.
    path.addRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), CardM::kCardRadius, CardM::kCardRadius);
    painter->fillPath(path, quorvia_style::color(QuorColorRole::surface));
    const bool current = option.state & QStyle::State_HasFocus;
    painter->setPen(
        QPen(quorvia_style::color(current ? QuorColorRole::accent : QuorColorRole::line), QuorMetrics::kHairline));
    painter->drawPath(path);

    const QRect inner = card.marginsRemoved(CardM::kCardPadding);
    int y = inner.top();
    // The first line: severity dot, project · source, status, time.
    painter->setFont(cardSmallFont());
    const QFontMetrics small(cardSmallFont());
    const QColor severity = severityColor(event);
    painter->setPen(Qt::NoPen);
    painter->setBrush(severity);
    painter->drawEllipse(
        QRect(inner.left(), y + (layout.head - CardM::kSeverityDot) / 2, CardM::kSeverityDot, CardM::kSeverityDot));
    // Nothing after the dot is filled with its colour (a bordered button's
    // outline is drawn with the painter's brush).
    painter->setBrush(Qt::NoBrush);
    int x = inner.left() + CardM::kSeverityDot + QuorMetrics::kButtonGap;
    const QString where = event.project + QStringLiteral(" · ") + event.source;
    const QString status = statusLabel(event);
    const QString time = cardTime(event.updatedAt);
    const int statusWidth = small.horizontalAdvance(status);
    const int timeWidth = small.horizontalAdvance(time);
    // Status and time keep their full widths and the project and source give way. With a right
    // edge of 500, x at 30, status 60, time 80 and gaps of 8, this leaves 500-30-60-80-16 = 314.
    // In a very narrow card it stops at zero.
    const int whereWidth = std::max(0, inner.right() - x - statusWidth - timeWidth - 2 * QuorMetrics::kButtonGap);
    painter->setPen(quorvia_style::color(QuorColorRole::ink));
    painter->drawText(QRect(x, y, whereWidth, layout.head), Qt::AlignLeft | Qt::AlignVCenter,
                      small.elidedText(where, Qt::ElideRight, whereWidth));
    // Moves on by the width really drawn, so the status follows a short name directly instead of
    // standing at the end of the reserved space.
    x += std::min(whereWidth, small.horizontalAdvance(where)) + QuorMetrics::kButtonGap;
    painter->setPen(severity);
    painter->drawText(QRect(x, y, statusWidth, layout.head), Qt::AlignLeft | Qt::AlignVCenter, status);
    x += statusWidth + QuorMetrics::kButtonGap;
    painter->setPen(quorvia_style::color(QuorColorRole::muted));
    painter->drawText(QRect(x, y, timeWidth, layout.head), Qt::AlignLeft | Qt::AlignVCenter, time);
    y += layout.head + CardM::kCardSpacing;

    painter->setFont(cardTitleFont());
    painter->setPen(quorvia_style::color(QuorColorRole::ink));
    drawWrapped(painter, QRect(inner.left(), y, inner.width(), layout.title), event.title);
    y += layout.title;
    if (layout.text) {
        y += CardM::kCardSpacing;
        painter->setFont(cardBodyFont());
        drawWrapped(painter, QRect(inner.left(), y, inner.width(), layout.text), event.text);
        y += layout.text;
    }
    const bool real = hasRealControls(option, index);
    if (layout.media) {
        y += CardM::kCardSpacing;
        if (!real)
            event_media_paint::paint(painter, QPoint(inner.left(), y), mediaLayout(event, inner.width()),
                                     event.attachments, media_);
        // Added even when the media was not painted: the status lines below must stay where they
        // are while the editor shows the media.
        y += layout.media;
    }
    if (layout.status) {
        y += CardM::kCardSpacing;
        painter->setFont(cardSmallFont());
        for (const auto &[text, role] : statusLines(event)) {
            painter->setPen(quorvia_style::color(role));
            painter->drawText(QRect(inner.left(), y, inner.width(), small.lineSpacing()),
                              Qt::AlignLeft | Qt::AlignVCenter, small.elidedText(text, Qt::ElideRight, inner.width()));
            y += small.lineSpacing();
        }
    }
    // The buttons (the current card's are real ones in the same places).
    painter->setFont(cardButtonFont());
    // An empty list skips the loop below, leaving the buttons to the editor's widgets.
    const QList<EventCardButton> list = real ? QList<EventCardButton>() : buttons(event);
    const QList<QRect> rects = buttonRects(event, option.rect);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QuorButtonColors colors = quorvia_style::buttonColors(list.at(i).kind, list.at(i).enabled, false, false);
        QPainterPath pill;
        pill.addRoundedRect(QRectF(rects.at(i)).adjusted(0.5, 0.5, -0.5, -0.5), QuorMetrics::kButtonRadius,
                            QuorMetrics::kButtonRadius);
        painter->fillPath(pill, colors.fill);
        if (colors.border.isValid()) {
            painter->setPen(QPen(colors.border, QuorMetrics::kHairline));
            painter->drawPath(pill);
        }
        painter->setPen(colors.foreground);
        const QRect text = rects.at(i).marginsRemoved(
            QMargins(QuorMetrics::kButtonPadding.left(), 0, QuorMetrics::kButtonPadding.right(), 0));
        const QFontMetricsF labelMetrics(cardButtonFont());
        // Allows one pixel over, so a label measured at 80.6 in a space of 80 is drawn whole. It
        // is centred in the full button, whose side padding takes up the excess.
        const QString label = labelMetrics.horizontalAdvance(list.at(i).label) <= text.width() + 1
            ? list.at(i).label
            : labelMetrics.elidedText(list.at(i).label, Qt::ElideRight, text.width());
        painter->drawText(rects.at(i), Qt::AlignCenter, label);
    }
    painter->restore();
}

// Describes the painted buttons with their names, rects and callbacks. The callbacks hold copies
// of the event id and the button, not references into the model, so they survive a model change.
// They do not look at enabled themselves; it is passed beside them.
QList<RowControl> EventCardDelegate::paintedControls(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QList<RowControl> controls;
    if (!index.isValid() || index.row() >= model_->rowCount())
        return controls;
    const EventRecord &event = model_->eventAt(index.row());
    const QList<EventCardButton> list = buttons(event);
    const QList<QRect> rects = buttonRects(event, option.rect);
    const QString eventId = event.id;
    const Press press = press_;
    for (qsizetype i = 0; i < list.size() && i < rects.size(); ++i) {
        const EventCardButton button = list.at(i);
        RowControl control;
        control.name = button.label;
        control.rect = rects.at(i);
        control.enabled = button.enabled;
        control.press = [press, eventId, button] { press(eventId, button); };
        controls.append(control);
    }
    return controls;
}

EventMedia *EventCardDelegate::mediaOf(QWidget *editor)
{
    return editor ? editor->findChild<EventMedia *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// Builds the widgets without placing them; updateEditorGeometry() does that. The buttons are
// created in the order of buttons(), which is how they are later matched to their rects.
QWidget *EventCardDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const EventRecord &event = model_->eventAt(index.row());
    // The card's controls from its media down to its buttons; the lines in
    // between are painted by the delegate and show through.
    auto *card = new QWidget(parent);
    card->setObjectName(QStringLiteral("event-card-controls"));
    card->setAutoFillBackground(false);
    // The card widget is the parent and so the owner; mediaOf() later finds this widget as its
    // direct child.
    if (!event.attachments.isEmpty() && media_)
        new EventMedia(event.attachments, media_->api(), media_->origin(), media_, card);
    // The buttons lie where the card paints them (updateEditorGeometry), so
    // what is under the pointer stays the same when a card becomes current.
    auto *row = new QWidget(card);
    // updateEditorGeometry() finds the row by this name, so the two must change together.
    row->setObjectName(QStringLiteral("event-card-actions"));
    row->setAutoFillBackground(false);
    const QString eventId = event.id;
    const Press press = press_;
    for (const EventCardButton &button : buttons(event)) {
        auto *control = new QuorButton(QuorText::literal(button.label), button.kind, {}, row);
        // A disabled button is given no callback, so pressing it does nothing.
        if (button.enabled)
            control->setOnPressed([press, eventId, button] { press(eventId, button); });
        control->setMinimumButtonHeight(EventsMetrics::kActionRowHeight);
    }
    return card;
}

void EventCardDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    const EventRecord &event = model_->eventAt(index.row());
    const QRect card = cardRect(option.rect);
    const Layout layout = layoutFor(event, option.rect.width());
    Q_UNUSED(card);
    const QRect actions = actionsRect(event, option.rect);
    const QRect media = mediaRect(event, option.rect, layout);
    // The editor spans from the media down to the buttons, or just the buttons when there is no
    // media. The children are moved into its coordinates: with media starting at 100 and buttons
    // at 200, the button row lies at 100 inside the editor.
    const QRect area = media.isEmpty() ? actions : media.united(actions);
    editor->setGeometry(area);
    if (EventMedia *view = mediaOf(editor))
        view->setGeometry(QRect(media.topLeft() - area.topLeft(), media.size()));
    if (auto *row = editor->findChild<QWidget *>(QStringLiteral("event-card-actions"), Qt::FindDirectChildrenOnly)) {
        row->setGeometry(QRect(actions.topLeft() - area.topLeft(), actions.size()));
        const QList<QuorButton *> controls = row->findChildren<QuorButton *>(QString(), Qt::FindDirectChildrenOnly);
        const QList<QRect> rects = buttonRects(event, option.rect);
        // Rects come in view coordinates and the buttons live inside the row, hence the shift. The
        // second bound covers an event whose buttons have become fewer since the editor was made.
        for (qsizetype i = 0; i < controls.size() && i < rects.size(); ++i)
            controls.at(i)->setGeometry(rects.at(i).translated(-actions.topLeft()));
    }
}

// Finds what lies under a point, given in the same coordinates as the row. Disabled buttons are
// reported too, so a press on one is taken and not passed on to the list; activate() is what
// refuses to run them.
EventCardDelegate::Control EventCardDelegate::controlAt(const QModelIndex &index, const QRect &row,
                                                        const QPoint &point) const
{
    if (!index.isValid() || index.row() >= model_->rowCount())
        return {};
    const EventRecord &record = model_->eventAt(index.row());
    if (!record.attachments.isEmpty() && mediaPress_) {
        // The layout measures text, so it is worked out just for events that have attachments.
        const QRect media = mediaRect(record, row, layoutFor(record, row.width()));
        if (media.contains(point)) {
            const event_media_paint::Hit hit = event_media_paint::hit(mediaLayout(record, media.width()),
                                                                      record.attachments, media_,
                                                                      point - media.topLeft());
            // A point on the media that hits none of its parts goes on to the button test.
            if (hit.kind != event_media_paint::Hit::none)
                return {Control::mediaPart, -1, hit};
        }
    }
    const QList<QRect> rects = buttonRects(record, row);
    for (qsizetype i = 0; i < rects.size(); ++i) {
        if (rects.at(i).contains(point))
            return {Control::paintedButton, int(i), {}};
    }
    return {};
}

// Checks the row again because the model may have changed between press and release.
void EventCardDelegate::activate(const QModelIndex &index, const Control &control)
{
    if (!index.isValid() || index.row() >= model_->rowCount())
        return;
    const EventRecord &record = model_->eventAt(index.row());
    if (control.kind == Control::mediaPart) {
        if (mediaPress_)
            mediaPress_(record.id, control.hit);
        return;
    }
    if (control.kind != Control::paintedButton)
        return;
    // Built anew, so a button that was disabled since the press, for example by a save begun
    // meanwhile, is not run.
    const QList<EventCardButton> list = buttons(record);
    if (control.button >= 0 && control.button < list.size() && list.at(control.button).enabled)
        press_(record.id, list.at(control.button));
}

// Acts on the release of the left button with no memory of where the press was. A press that
// EventFeedView took for itself does not end up here, as the view handles that release without its
// base class.
bool EventCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event->type() != QEvent::MouseButtonRelease || !index.isValid())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return false;
    const Control control = controlAt(index, option.rect, mouse->position().toPoint());
    if (control.kind == Control::nothing)
        return false;
    activate(index, control);
    // Reported as handled even when the button was disabled and nothing ran.
    return true;
}

EventFeedView::EventFeedView(QWidget *parent) : QListView(parent)
{
    // A press never scrolls the feed (Qt scrolls to a pressed item after
    // the double-click interval, moving a tall card from under the
    // pointer); the keyboard scrolls to the card it makes current.
    setAutoScroll(false);
}

// Null when the view has some other delegate. pressOnControl() then declines the press and the
// plain list behaviour applies.
EventCardDelegate *EventFeedView::cards() const
{
    return qobject_cast<EventCardDelegate *>(itemDelegate());
}

// Returns true when it has taken the press. The caller must then not pass the event to QListView,
// which would start its own selection or editing.
bool EventFeedView::pressOnControl(QMouseEvent *event)
{
    // Cleared first, so a press that finds no control also ends one left over from before.
    pressed_ = QPersistentModelIndex();
    pressedControl_ = {};
    EventCardDelegate *delegate = cards();
    if (!delegate || event->button() != Qt::LeftButton)
        return false;
    const QPoint point = event->position().toPoint();
    const QModelIndex index = indexAt(point);
    // The current card's controls are real widgets: they take their own clicks.
    if (!index.isValid() || indexWidget(index))
        return false;
    const EventCardDelegate::Control control = delegate->controlAt(index, visualRect(index), point);
    if (control.kind == EventCardDelegate::Control::nothing)
        return false;
    // A persistent index follows its row when others are inserted or removed, and becomes invalid
    // on a model reset. The move and release handlers then treat the press as not theirs.
    pressed_ = index;
    pressedControl_ = control;
    setFocus(Qt::MouseFocusReason);
    event->accept();
    return true;
}

void EventFeedView::mousePressEvent(QMouseEvent *event)
{
    if (!pressOnControl(event))
        QListView::mousePressEvent(event);
}

void EventFeedView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a quick double click on a button is a click too.
    if (!pressOnControl(event))
        QListView::mouseDoubleClickEvent(event);
}

void EventFeedView::mouseMoveEvent(QMouseEvent *event)
{
    // While a control is held, moves are swallowed so that the list does not start a drag or a
    // selection from a press it did not see.
    if (pressed_.isValid()) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void EventFeedView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!pressed_.isValid()) {
        QListView::mouseReleaseEvent(event);
        return;
    }
    // Copied and cleared before anything runs: the callback may do a lot, such as open a dialog,
    // and later mouse events must not find this press still held.
    const QPersistentModelIndex index = pressed_;
    const EventCardDelegate::Control control = pressedControl_;
    pressed_ = QPersistentModelIndex();
    pressedControl_ = {};
    event->accept();
    EventCardDelegate *delegate = cards();
    // The release of another button also ends the held press, without running it.
    if (!delegate || event->button() != Qt::LeftButton)
        return;
    // Acts when released over the control it was pressed on.
    const QPoint point = event->position().toPoint();
    // The control is looked up again at the release point. Pressing Transfer and letting go over
    // Release gives two different controls, and neither runs.
    if (indexAt(point) != QModelIndex(index) || !(delegate->controlAt(index, visualRect(index), point) == control))
        return;
    delegate->activate(index, control);
}

void EventFeedView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex before = currentIndex();
    QListView::keyPressEvent(event);
    // With automatic scrolling off, the base class moves the current card without bringing it into
    // view. A key that leaves the current card unchanged does not scroll.
    if (currentIndex().isValid() && currentIndex() != before)
        scrollTo(currentIndex());
}
