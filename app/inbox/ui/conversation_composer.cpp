/*
 * Shows the message composer of a conversation and keeps it in step with a ComposerState, which
 * holds the text, the mode, the drafts and the progress. Edits flow from the field through
 * reportValue into the state. The state's signals flow back through render for the whole box,
 * renderValue for what depends on the text, and takeValue when the text is replaced. While the
 * code itself writes into the field, applying_ mutes reportValue so that the two sides do not echo
 * each other. The smaller widgets around it mostly paint themselves and pass presses on.
 */
#include "inbox/ui/conversation_composer.h"

#include "foundation/base/quiet_task.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "foundation/net/untrusted_image.h"
#include "inbox/state/composer_services.h"
#include "inbox/state/composer_state.h"
#include "inbox/ui/composer_keyboard.h"
#include "inbox/ui/thread_metrics.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QImageReader>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QTextBlock>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr QuorIcon kBolt{0xea0b};
constexpr QuorIcon kMagicWand{0xe663};
constexpr QuorIcon kHourglass{0xe88b};
constexpr QuorIcon kArrowUpward{0xe5d8};

// The rounded box: the surface with the line colour, or the note colours.
class ComposerBox : public QWidget
{
public:
    using QWidget::QWidget;
    // Called on each render with a state, so an unchanged mode returns early and costs no repaint.
    void setNote(bool note)
    {
        if (note == note_)
            return;
        note_ = note;
        update();
    }
    bool note() const { return note_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The stroke is centred on the path, so the half-pixel inset keeps an outline of up to one
        // pixel from being cut at the widget's edge: a box 100 wide gets a path from 0.5 to 99.5.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), ThreadMetrics::kComposerRadius,
                            ThreadMetrics::kComposerRadius);
        painter.fillPath(path, note_ ? QuorColors::note() : QuorColors::surface());
        painter.setPen(QPen(note_ ? QuorColors::noteLine() : QuorColors::line(), QuorMetrics::kHairline));
        painter.drawPath(path);
    }

private:
    bool note_ = false;
};

// The thumbnail of a photo draft: decoded at no more than 128 by 96, cut to
// fill 64 by 48.
class ChipThumbnail : public QWidget
{
public:
    // Decodes the bytes once, here. If the reader is turned down or reading fails, image_ stays
    // null, which the chip checks through hasImage() before it uses the widget.
    ChipThumbnail(const QByteArray &bytes, QWidget *parent) : QWidget(parent)
    {
        setFixedSize(ThreadMetrics::kChipThumbWidth, ThreadMetrics::kChipThumbHeight);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (!untrusted_image::restrict(reader, bytes))
            return;
        const QSize full = reader.size();
        const QSize bound(ThreadMetrics::kChipDecodeWidth, ThreadMetrics::kChipDecodeHeight);
        // This only ever shrinks. A photo of 1000 by 2000 is decoded at 48 by 96, while one
        // already within the bound keeps its size. If the size cannot be told before decoding, it
        // is invalid and no scaling is set.
        if (full.isValid() && (full.width() > bound.width() || full.height() > bound.height()))
            reader.setScaledSize(full.scaled(bound, Qt::KeepAspectRatio));
        image_ = reader.read();
    }
    bool hasImage() const { return !image_.isNull(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), ThreadMetrics::kChipThumbRadius, ThreadMetrics::kChipThumbRadius);
        painter.setClipPath(clip);
        // Expanding makes the image cover the whole widget, and centring splits the overhang
        // evenly: 48 by 96 grows to 64 by 128, is drawn from y = (48 - 128) / 2 = -40, and the
        // clip path cuts off the rest.
        const QSize cover = image_.size().scaled(size(), Qt::KeepAspectRatioByExpanding);
        const QRect target(QPoint((width() - cover.width()) / 2, (height() - cover.height()) / 2), cover);
        painter.drawImage(target, image_);
    }

private:
    QImage image_;
};

// One attachment draft: thumbnail or attach icon, the name on one line and
// a quiet "Remove".
class AttachmentChip : public QWidget
{
public:
    AttachmentChip(const AttachmentDraft &draft, const QByteArray &preview, QuorAction onRemove, QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("attachment-chip"));
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(ThreadMetrics::kChipPadding);
        row->setSpacing(ThreadMetrics::kChipGap);
        QWidget *leading = nullptr;
        if (!preview.isEmpty()) {
            auto *thumbnail = new ChipThumbnail(preview, this);
            // A thumbnail that decoded nothing is deleted at once, because as a child of the chip
            // it would otherwise stay there outside the layout. The icon below then takes its
            // place, as it does for a draft without preview bytes.
            if (thumbnail->hasImage())
                leading = thumbnail;
            else
                delete thumbnail;
        }
        if (!leading)
            leading = new QuorIconView(QuorIcons::attachFile, QuorMetrics::kIconSize, QuorColorRole::muted, this);
        row->addWidget(leading, 0, Qt::AlignVCenter);
        const QString &name = draft.name;
        auto *label = new QuorLabel(QuorText::literal(name), ThreadMetrics::kChipNameSize, QFont::Normal,
                                    QuorColorRole::ink, this);
        label->setObjectName(QStringLiteral("attachment-name"));
        label->setMaximumWidth(ThreadMetrics::kChipNameWidth);
        row->addWidget(label, 1, Qt::AlignVCenter);
        remove_ = new QuorButton("Remove", QuorButtonKind::quiet, std::move(onRemove), this);
        remove_->setObjectName(QStringLiteral("attachment-remove"));
        remove_->setLeadingIcon(QuorIcons::close, QuorMetrics::kCompactIconSize);
        remove_->setMinimumButtonHeight(ThreadMetrics::kChipButtonHeight);
        remove_->setPadding(ThreadMetrics::kChipButtonPadding);
        // Every chip shows the same word on its button, so the spoken label carries the file name
        // to tell the chips apart.
        remove_->setAccessibleLabel(QuorText("Remove {name}", {{QStringLiteral("name"), name}}));
        row->addWidget(remove_, 0, Qt::AlignVCenter);
    }
    // Lets renderChips() switch the button off during a send without building the chip again.
    QuorButton *removeButton() const { return remove_; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), ThreadMetrics::kChipRadius, ThreadMetrics::kChipRadius);
        painter.fillPath(path, QuorColors::accentSoft());
    }

private:
    QuorButton *remove_;
};

// One of the two tabs: announced as a page tab, painted by the pill.
class ComposerTab : public QuorButton
{
public:
    ComposerTab(const QuorText &label, QuorAction onPressed, QWidget *parent)
        : QuorButton(label, QuorButtonKind::quiet, std::move(onPressed), parent)
    {
        setExpand(true);
        setPadding(ThreadMetrics::kTabPadding);
        setMinimumButtonHeight(ThreadMetrics::kTabMinHeight);
        labelWidget()->setTextSize(ThreadMetrics::kTabTextSize, QFont::Medium);
        labelWidget()->setMaxLines(2);
        labelWidget()->setAlignment(Qt::AlignCenter);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QAccessible::Role accessibleRole() const override { return QAccessible::PageTab; }
    // The selection is otherwise shown by colour and pill alone, so assistive tools have to get it
    // from here.
    void addAccessibleState(QAccessible::State &state) const override
    {
        state.selectable = true;
        state.selected = isSelected();
    }

protected:
    // The label's colour is handed over as a property and written only when it differs. The
    // repaint is asked for in either case, because the pill and the focus ring are drawn in
    // paintEvent.
    void refreshLook() override
    {
        const QColor foreground = isSelected() ? QuorColors::accent() : QuorColors::muted();
        if (property(quorvia_style::kForegroundProperty).value<QColor>() != foreground)
            setProperty(quorvia_style::kForegroundProperty, foreground);
        update();
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // An unselected tab fills nothing, so the canvas colour painted by the tab bar behind it
        // shows through.
        if (isSelected()) {
            QPainterPath path;
            path.addRoundedRect(area, ThreadMetrics::kTabRadius, ThreadMetrics::kTabRadius);
            painter.fillPath(path, QuorColors::surface());
        }
        if (focusHighlight()) {
            painter.setPen(QPen(QuorColors::accent(), QuorMetrics::kHairline));
            painter.drawRoundedRect(area, ThreadMetrics::kTabRadius, ThreadMetrics::kTabRadius);
        }
    }
};

// As coroutine parameters, the guarded state and the file live in the coroutine's own frame and so
// last across the wait, whatever happens to the callback that passed them in.
QCoro::Task<> attachPasted(QPointer<ComposerState> state, ChatFile file)
{
    if (!state)
        co_return;
    // The id is read before the wait begins, so the file belongs to the conversation that was
    // current when the attaching started, even if the user moves to another one meanwhile.
    co_await state->attachFile(std::move(file), state->conversationId());
}

} // namespace

int composerInset(int windowWidth)
{
    // A width of exactly kComposerWideFrom already counts as wide.
    return windowWidth >= ThreadMetrics::kComposerWideFrom ? ThreadMetrics::kComposerInsetWide
                                                           : ThreadMetrics::kComposerInsetNarrow;
}

// ---------------------------------------------------------------------------
// ConversationComposerTabs

ConversationComposerTabs::ConversationComposerTabs(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("composer-tabs"));
    setAccessibleName(i18n::t("Composer mode"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(ThreadMetrics::kTabsPadding, ThreadMetrics::kTabsPadding, ThreadMetrics::kTabsPadding,
                            ThreadMetrics::kTabsPadding);
    row->setSpacing(0);
    // The index carries meaning: 0 is the reply tab and 1 the note tab. setNoteMode() and
    // eventFilter() both rely on it.
    tabs_[0] = new ComposerTab(
        "Reply", [this] { choose(false); }, this);
    tabs_[0]->setObjectName(QStringLiteral("composer-tab-reply"));
    tabs_[1] = new ComposerTab(
        "Internal note", [this] { choose(true); }, this);
    tabs_[1]->setObjectName(QStringLiteral("composer-tab-note"));
    for (QuorButton *tab : tabs_) {
        row->addWidget(tab, 1);
        // Arrow keys go to whichever tab has the focus, so the bar listens on both to move between
        // them.
        tab->installEventFilter(this);
    }
    setNoteMode(false);
}

// Only shows a mode and does not call onChanged_, so rendering the state's mode does not come back
// as a new request to switch.
void ConversationComposerTabs::setNoteMode(bool note)
{
    note_ = note;
    tabs_[0]->setSelected(!note);
    tabs_[1]->setSelected(note);
}

// Presses and arrow keys both end here. The selection does not move yet: the request goes out
// through onChanged_, and the tabs turn when setNoteMode() is called with the result. While
// reacting_ is false, as during a send, the request is dropped.
void ConversationComposerTabs::choose(bool note)
{
    if (reacting_ && onChanged_)
        onChanged_(note);
}

bool ConversationComposerTabs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && (watched == tabs_[0] || watched == tabs_[1])) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // The direction is absolute, not a step: Left means the reply and Right the note, with
            // no wrapping round. The focus moves even when choose() drops the request, and the key
            // is consumed so that the button does not handle it as well.
            const bool note = key == Qt::Key_Right;
            tabs_[note ? 1 : 0]->setFocus(Qt::TabFocusReason);
            choose(note);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ConversationComposerTabs::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), ThreadMetrics::kTabsRadius, ThreadMetrics::kTabsRadius);
    painter.fillPath(path, QuorColors::canvas());
}

// ---------------------------------------------------------------------------
// ComposerField

ComposerField::ComposerField(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("reply-input"));
    setFrameShape(QFrame::NoFrame);
    // Tab moves on to the next widget instead of inserting a tab character; the keyboard order set
    // in ConversationComposer needs this.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Off only to start with: fitField() turns the bar on once the text has more lines than the
    // field may show.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    document()->setDocumentMargin(2);
    // Together with the transparent base colour from restyle(), this lets the box's surface or
    // note colour show behind the text.
    viewport()->setAutoFillBackground(false);
    setFont(quorvia_style::font(ThreadMetrics::kComposerTextSize));
}

void ComposerField::inputMethodEvent(QInputMethodEvent *event)
{
    const bool before = composing();
    // The base class goes first, so that committed text is already in the document and the caret
    // has moved when the start of the preedit text is read below. Preedit text is not part of
    // toPlainText(), so it is kept here for reportValue() to insert.
    QPlainTextEdit::inputMethodEvent(event);
    preedit_ = event->preeditString();
    preeditStart_ = preedit_.isEmpty() ? -1 : textCursor().position();
    // The event that ends a composition leaves composing() false, so the earlier answer is needed
    // too. Without it, cancelling a composition could leave its text standing in the reported
    // value.
    if (before || composing())
        Q_EMIT composingChanged();
}

void ComposerField::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A pop-up of the field itself (its context menu) keeps the composer in use.
    if (event->reason() != Qt::PopupFocusReason)
        Q_EMIT focusLost();
}

// Counts lines as wrapped on screen, not paragraphs, with at least one for a block that has no
// layout yet. The loop stops once the maximum is reached but the last block can overshoot it: with
// a maximum of 4, two blocks of 3 lines give 6, which the clamp brings back to 4.
int ComposerField::wantedHeight() const
{
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && lines < ThreadMetrics::kComposerMaxLines;
         block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 1, ThreadMetrics::kComposerMaxLines);
    const QFontMetrics metrics(font());
    // With a document margin of 2 and no frame this is 4 pixels, so three lines at a spacing of 20
    // ask for a height of 64.
    const int margins = int(std::ceil(2 * document()->documentMargin())) + 2 * frameWidth();
    return lines * metrics.lineSpacing() + margins;
}

// wantedHeight() cannot tell a full field from an overfull one, because it clamps. Here exactly
// the maximum still fits and one line more gives true, at which point the walk ends without going
// through the rest of a long text.
bool ComposerField::overflows() const
{
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
        if (lines > ThreadMetrics::kComposerMaxLines)
            return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// ComposerSendButton

ComposerSendButton::ComposerSendButton(QWidget *parent) : QuorButton(QuorButtonKind::primary, parent)
{
    setObjectName(QStringLiteral("send-button"));
    setFixedSize(sizeHint());
}

QSize ComposerSendButton::sizeHint() const
{
    return {ThreadMetrics::kSendButtonSize, ThreadMetrics::kSendButtonSize};
}

// Runs on every change of the value, so an unchanged look returns before it touches the timer or
// repaints.
void ComposerSendButton::setLook(Glyph glyph, bool note)
{
    if (glyph == glyph_ && note == note_)
        return;
    glyph_ = glyph;
    note_ = note;
    runTimer();
    update();
}

// Brings the timer in line with the look and the visibility, so it ticks only while a spinner can
// be seen. A timerId_ of 0 stands for no timer, and a call that finds things already in line
// changes nothing.
void ComposerSendButton::runTimer()
{
    const bool spin = glyph_ == Glyph::spinner && isVisible();
    if (spin && !timerId_) {
        timerId_ = startTimer(ThreadMetrics::kSendSpinnerStepMs);
    } else if (!spin && timerId_) {
        killTimer(timerId_);
        timerId_ = 0;
    }
}

void ComposerSendButton::timerEvent(QTimerEvent *event)
{
    // Timers started by the base class arrive here too and have to be passed on.
    if (event->timerId() != timerId_)
        return QuorButton::timerEvent(event);
    // The remainder keeps the angle between 0 and 359: with a step of 30, an angle of 350 goes on
    // to 20.
    angle_ = (angle_ + ThreadMetrics::kSendSpinnerStep) % 360;
    update();
}

// Showing and hiding both end in runTimer(), which reads isVisible(). A spinner hidden in the
// middle of a send stops ticking and starts again when it is shown, without a new call of
// setLook().
void ComposerSendButton::showEvent(QShowEvent *event)
{
    QuorButton::showEvent(event);
    runTimer();
}

void ComposerSendButton::hideEvent(QHideEvent *event)
{
    QuorButton::hideEvent(event);
    runTimer();
}

void ComposerSendButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    // renderValue() disables the button during a send, yet the spinner should not look faded, so
    // it is drawn at full strength like an enabled button.
    const bool enabled = isEnabled() || glyph_ == Glyph::spinner;
    QColor fill = note_ ? QuorColors::noteInk() : QuorColors::accent();
    if (!enabled)
        painter.setOpacity(ThreadMetrics::kSendDisabledOpacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawEllipse(disc);
    if (focusHighlight()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QuorColors::accentSoft(), 2));
        painter.drawEllipse(disc.adjusted(1, 1, -1, -1));
    }
    const QColor ink = QuorColors::white();
    if (glyph_ == Glyph::spinner) {
        const QRectF ring = disc.adjusted(ThreadMetrics::kSendSpinnerInset, ThreadMetrics::kSendSpinnerInset,
                                          -ThreadMetrics::kSendSpinnerInset, -ThreadMetrics::kSendSpinnerInset);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, ThreadMetrics::kSendSpinnerWidth, Qt::SolidLine, Qt::RoundCap));
        // drawArc() takes sixteenths of a degree and counts anticlockwise, so the negated angle
        // turns the arc clockwise as angle_ grows. At 90 it starts at -1440, and the span of 270
        // degrees leaves a quarter of the ring open.
        painter.drawArc(ring, -angle_ * 16, 270 * 16);
        return;
    }
    quorvia_style::paintIcon(painter, disc, glyph_ == Glyph::save ? QuorIcons::check : kArrowUpward,
                             ThreadMetrics::kSendIconSize, ink);
}

// ---------------------------------------------------------------------------
// ConversationComposer

ConversationComposer::ConversationComposer(ComposerState *state, QWidget *parent) : QWidget(parent), state_(state)
{
    setObjectName(QStringLiteral("mobileComposer"));
    // The blocked row, the archived notice and the box share this column as alternatives: render()
    // shows exactly one of them, or none without a state.
    outer_ = new QVBoxLayout(this);
    outer_->setSpacing(0);

    // The blocked customer's row.
    blocked_ = new QWidget(this);
    blocked_->setObjectName(QStringLiteral("blocked-reply"));
    {
        auto *row = new QHBoxLayout(blocked_);
        row->setContentsMargins(ThreadMetrics::kBlockedRowPadding);
        row->setSpacing(QuorMetrics::kButtonGap);
        row->addWidget(new QuorIconView(QuorIcons::lock, QuorMetrics::kIconSize, QuorColorRole::muted, blocked_));
        auto *text = new QuorLabel("Customer blocked", QuorMetrics::kControlTextSize, QFont::Normal,
                                   QuorColorRole::muted, blocked_);
        row->addWidget(text, 1);
        blockedNote_ = new QuorButton(
            "Internal note", QuorButtonKind::quiet,
            [this] {
                // The composer can be built with a null state, so the handlers test state_ each
                // time they run.
                if (state_)
                    state_->useNoteMode();
            },
            blocked_);
        blockedNote_->setObjectName(QStringLiteral("blocked-internal-note"));
        row->addWidget(blockedNote_);
    }
    outer_->addWidget(blocked_);

    archived_ = new QuorLabel({}, QuorMetrics::kSmallTextSize, QFont::Normal, QuorColorRole::muted, this);
    archived_->setObjectName(QStringLiteral("composer-archived"));
    archived_->setMaxLines(0);
    archived_->setAlignment(Qt::AlignCenter);
    outer_->addWidget(archived_);

    auto *box = new ComposerBox(this);
    // box_ has to stay a ComposerBox, because render() casts it back with static_cast to set the
    // note colours.
    box_ = box;
    box_->setObjectName(QStringLiteral("mobile-composer"));
    auto *column = new QVBoxLayout(box_);
    column->setContentsMargins(ThreadMetrics::kComposerPadding);
    column->setSpacing(ThreadMetrics::kComposerRowGap);
    outer_->addWidget(box_);

    // Edit banner.
    banner_ = new QWidget(box_);
    banner_->setObjectName(QStringLiteral("edit-banner"));
    {
        auto *row = new QHBoxLayout(banner_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(QuorMetrics::kButtonGap);
        row->addWidget(new QuorIconView(QuorIcons::edit, QuorMetrics::kIconSize, QuorColorRole::accent, banner_));
        row->addWidget(new QuorLabel("Editing message", QuorMetrics::kControlTextSize, QFont::Medium,
                                     QuorColorRole::ink, banner_),
                       1);
        cancelEdit_ = new QuorButton(QuorButtonKind::quiet, banner_);
        cancelEdit_->setObjectName(QStringLiteral("cancel-edit"));
        cancelEdit_->setLeadingIcon(QuorIcons::close);
        cancelEdit_->setPadding(QuorMetrics::kIconButtonPadding);
        cancelEdit_->setTooltip("Cancel editing");
        cancelEdit_->setOnPressed([this] {
            if (state_)
                state_->cancelMessageEdit();
        });
        row->addWidget(cancelEdit_);
    }
    column->addWidget(banner_);

    reopen_ = new QuorLabel("A new message reopens this conversation.", ThreadMetrics::kComposerHintSize, QFont::Normal,
                            QuorColorRole::muted, box_);
    reopen_->setObjectName(QStringLiteral("reopen-hint"));
    reopen_->setMaxLines(0);
    column->addWidget(reopen_);

    tabs_ = new ConversationComposerTabs(box_);
    // The tabs only ask for the mode; the state decides, and its answer reaches them through
    // render().
    tabs_->setOnChanged([this](bool note) {
        if (state_)
            state_->switchReplyMode(note);
    });
    column->addWidget(tabs_);

    shortcut_ = new QuorButton(
        "Choose a reply template", QuorButtonKind::quiet,
        [this] {
            // Choosing a template is a coroutine, which a press handler cannot await, so the task
            // is handed to quiet_task::spawn.
            if (state_)
                quiet_task::spawn(state_, state_->chooseReplyTemplate(), "Choosing a reply template");
        },
        box_);
    shortcut_->setObjectName(QStringLiteral("reply-template-shortcut"));
    shortcut_->setLeadingIcon(kBolt);
    column->addWidget(shortcut_, 0, Qt::AlignLeft);

    // The upload line and the attachment error.
    status_ = new QWidget(box_);
    status_->setObjectName(QStringLiteral("attachment-status"));
    {
        auto *lines = new QVBoxLayout(status_);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(ThreadMetrics::kComposerInputGap);
        uploadLine_ = new QuorLabel("Uploading attachment…", ThreadMetrics::kComposerStatusSize, QFont::Normal,
                                    QuorColorRole::muted, status_);
        uploadLine_->setObjectName(QStringLiteral("attachment-uploading"));
        lines->addWidget(uploadLine_);
        progress_ = new QProgressBar(status_);
        progress_->setObjectName(QStringLiteral("attachment-progress"));
        // A range from 0 to 0 makes QProgressBar a busy indicator, as this widget is given no
        // share of the upload that is done.
        progress_->setRange(0, 0);
        progress_->setTextVisible(false);
        progress_->setFixedHeight(ThreadMetrics::kComposerProgressHeight);
        progress_->setAccessibleName(i18n::t("Uploading attachment…"));
        lines->addWidget(progress_);
        errorLine_ = new QuorLabel({}, ThreadMetrics::kComposerStatusSize, QFont::Normal, QuorColorRole::danger,
                                   status_);
        errorLine_->setObjectName(QStringLiteral("attachment-error"));
        errorLine_->setMaxLines(0);
        lines->addWidget(errorLine_);
    }
    column->addWidget(status_);

    chips_ = new QWidget(box_);
    chips_->setObjectName(QStringLiteral("attachment-drafts"));
    chipFlow_ = new QuorFlowLayout(chips_, ThreadMetrics::kChipGap, Qt::AlignLeft);
    chipFlow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chips_);

    // The input row.
    auto *input = new QWidget(box_);
    auto *row = new QHBoxLayout(input);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ThreadMetrics::kComposerInputGap);
    field_ = new ComposerField(input);
    send_ = new ComposerSendButton(input);
    attach_ = new QuorButton(QuorButtonKind::quiet, input);
    attach_->setObjectName(QStringLiteral("attach-file"));
    attach_->setPadding(QuorMetrics::kIconButtonPadding);
    attach_->setLeadingIcon(QuorIcons::attachFile);
    attach_->setTooltip("Attach file");
    attach_->setOnPressed([this] {
        if (state_)
            quiet_task::spawn(state_, state_->attachFile(), "Attaching a file");
    });
    // The menu starts without entries; render() fills it, since they depend on whether a send is
    // running.
    tools_ = new QuorActionMenu(kBolt, false, input);
    tools_->setObjectName(QStringLiteral("reply-templates-button"));
    tools_->setTooltip("Reply tools");
    // The order on screen differs from both the order of creation and the keyboard order below.
    // Aligning at the bottom keeps the buttons level with the last line as the field grows.
    row->addWidget(attach_, 0, Qt::AlignBottom);
    row->addWidget(tools_, 0, Qt::AlignBottom);
    row->addWidget(field_, 1, Qt::AlignBottom);
    row->addWidget(send_, 0, Qt::AlignBottom);
    column->addWidget(input);

    send_->setOnPressed([this] { send(); });
    // Enter and the button share one path. Whether a composition is open is asked again at each
    // key event, not remembered.
    keyboard_ = new ComposerKeyboard(
        field_, [this] { send(); }, [this] { return field_->composing(); });

    // Keyboard order: the field first (it follows the thread), then what
    // acts on it, then the mode and the rest of the box.
    QWidget::setTabOrder(field_, send_);
    QWidget::setTabOrder(send_, attach_);
    QWidget::setTabOrder(attach_, tools_);
    QWidget::setTabOrder(tools_, tabs_->replyTab());
    QWidget::setTabOrder(tabs_->replyTab(), tabs_->noteTab());
    QWidget::setTabOrder(tabs_->noteTab(), shortcut_);
    QWidget::setTabOrder(shortcut_, cancelEdit_);
    QWidget::setTabOrder(cancelEdit_, blockedNote_);

    // An EditingValue holds text, selection and composing range, so a change to any of them has to
    // be reported. One keystroke can fire several of these signals; reportValue() drops the
    // repeats by comparing values.
    connect(field_, &QPlainTextEdit::textChanged, this, &ConversationComposer::reportValue);
    connect(field_, &QPlainTextEdit::cursorPositionChanged, this, &ConversationComposer::reportValue);
    connect(field_, &QPlainTextEdit::selectionChanged, this, &ConversationComposer::reportValue);
    connect(field_, &ComposerField::composingChanged, this, &ConversationComposer::reportValue);
    // The height depends on wrapped lines, which change with the width as well as with the text,
    // so it follows the document's layout and not textChanged.
    connect(field_->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &ConversationComposer::fitField);
    connect(field_, &ComposerField::focusLost, this, [this] {
        if (state_)
            state_->focusLost();
    });

    if (state_) {
        connect(state_, &ComposerState::changed, this, &ConversationComposer::render);
        connect(state_, &ComposerState::valueChanged, this, &ConversationComposer::renderValue);
        connect(state_, &ComposerState::valueReplaced, this, &ConversationComposer::takeValue);
        connect(state_, &ComposerState::focusRequested, this, [this] { field_->setFocus(Qt::OtherFocusReason); });
        connect(state_, &ComposerState::focusReleased, this, [this] {
            if (field_->hasFocus())
                field_->clearFocus();
        });
        // The paste hook is optional. Its callbacks capture a guarded state and not the composer,
        // so they do not depend on this widget's lifetime. Pasted files are turned down once the
        // state is gone and while a send or an edit is going on.
        if (const auto &paste = state_->services().installPasteRegion) {
            const QPointer<ComposerState> guarded = state_;
            paste(
                field_, [guarded](ChatFile file) { return attachPasted(guarded, std::move(file)); },
                [guarded] { return guarded && !guarded->sending() && !guarded->editing(); });
        }
    }
    // The connections above only bring later changes, so the state's present value and look are
    // fetched once here.
    retranslate();
    restyle();
    takeValue();
    render();
    applyInset();
    fitField();
}

ConversationComposer::~ConversationComposer() = default;

ComposerState *ConversationComposer::state() const
{
    return state_;
}

// Enter comes here without passing the button's enabled test, so nothing here may assume that
// there is text or that no send is running.
void ConversationComposer::send()
{
    if (state_)
        quiet_task::spawn(state_, state_->send(), "Sending a message");
}

void ConversationComposer::applyInset()
{
    // The window's width decides, not the composer's own, so a narrow thread column in a wide
    // window still gets the wide inset.
    const int inset = composerInset(window() ? window()->width() : width());
    if (inset == inset_)
        return;
    inset_ = inset;
    outer_->setContentsMargins(inset, 0, inset, inset);
}

void ConversationComposer::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyInset();
}

// The window or its width may have changed since the constructor measured them, so the inset and
// the height are both taken again.
void ConversationComposer::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyInset();
    fitField();
}

void ConversationComposer::fitField()
{
    const int height = field_->wantedHeight();
    // Setting the height can lay the document out again and so lead back here through
    // documentSizeChanged; skipping an unchanged height ends that circle. The minimum is compared
    // too, because the height may match by chance without having been fixed.
    if (field_->height() != height || field_->minimumHeight() != height)
        field_->setFixedHeight(height);
    // Beyond four lines the field scrolls.
    field_->setVerticalScrollBarPolicy(field_->overflows() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

// render() looks up the placeholder and its other texts again, so calling it is enough to renew
// them.
void ConversationComposer::retranslate()
{
    render();
}

// Takes the colours from QuorColors anew, so it has to run again when they change; the field's
// palette would otherwise keep the old ones.
void ConversationComposer::restyle()
{
    QPalette palette = field_->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, QuorColors::ink());
    palette.setColor(QPalette::PlaceholderText, QuorColors::muted());
    field_->setPalette(palette);
    update();
}

void ConversationComposer::reportValue()
{
    if (applying_ || !state_)
        return;
    // At most 8000 characters: what goes beyond is cut off.
    if (field_->document()->characterCount() - 1 > ComposerState::kMaxLength) {
        // The character count includes the closing paragraph separator, hence the 1 taken off:
        // 8001 typed characters count as 8002 and are over the limit, while 8000 are not.
        const QString text = field_->toPlainText();
        if (text.size() > ComposerState::kMaxLength) {
            QTextCursor cursor = field_->textCursor();
            // setPlainText() puts the caret at the start, so its place is saved first and held
            // within the shortened text. Pasting 100 characters at the end of 7950 leaves the
            // caret at 8050, which becomes 8000.
            const int position = std::min(cursor.position(), ComposerState::kMaxLength);
            // Replacing the text and moving the caret fire the signals connected to this method.
            // With the flag set, those calls return at once, and the outer call goes on to report
            // the shortened text.
            applying_ = true;
            field_->setPlainText(text.left(ComposerState::kMaxLength));
            cursor = field_->textCursor();
            cursor.setPosition(position);
            field_->setTextCursor(cursor);
            applying_ = false;
        }
    }
    const QTextCursor cursor = field_->textCursor();
    EditingValue value;
    value.text = field_->toPlainText();
    // The anchor stays where the selection began and the position is where the caret stands, so a
    // backward selection from 5 to 2 is reported as 5 and 2. takeValue() restores them in the same
    // order, which keeps the direction.
    value.selectionStart = cursor.anchor();
    value.selectionEnd = cursor.position();
    if (field_->composing()) {
        // The composing text stands at the caret, as the input method shows it.
        const int at = std::clamp(field_->preeditStart(), 0, int(value.text.size()));
        // With "abcd" in the document and "xy" being composed at 2, the reported text is "abxycd"
        // and the composing range runs from 2 to 4. The document itself is left alone.
        value.text.insert(at, field_->preedit());
        value.composingStart = at;
        value.composingEnd = at + int(field_->preedit().size());
    }
    // The comparison drops the repeated signals of a single edit and keeps the state from being
    // told what it already holds.
    if (value == state_->value())
        return;
    state_->setValue(value);
}

// The way back from the state to the field, used at the start and when the state replaces its
// text. The flag keeps reportValue() from sending half-applied text or an old caret back to the
// state.
void ConversationComposer::takeValue()
{
    if (!state_)
        return;
    const EditingValue value = state_->value();
    applying_ = true;
    // setPlainText() resets the caret and the undo history, so it is called only when the text
    // really differs.
    if (field_->toPlainText() != value.text)
        field_->setPlainText(value.text);
    QTextCursor cursor = field_->textCursor();
    const int length = int(value.text.size());
    if (value.selectionValid()) {
        // The first call sets the anchor and the second drags the caret away from it. QTextCursor
        // refuses positions outside the document, so both are clamped: 3 to 20 in a text of 10
        // selects 3 to 10.
        cursor.setPosition(std::clamp(value.selectionStart, 0, length));
        cursor.setPosition(std::clamp(value.selectionEnd, 0, length), QTextCursor::KeepAnchor);
    } else {
        cursor.movePosition(QTextCursor::End);
    }
    field_->setTextCursor(cursor);
    applying_ = false;
    fitField();
    renderValue();
}

// Updates only what depends on the text and the send, so that a keystroke does not rebuild the
// menu or look through the chips. render() ends with it.
void ConversationComposer::renderValue()
{
    if (!state_)
        return;
    const bool sending = state_->sending();
    const bool editing = state_->editing();
    const bool note = state_->noteMode();
    // The first match wins: editing goes before a note, and a note before translation. The
    // translating label also needs text, so a message of attachments alone keeps the plain one.
    QuorText tooltip = "Send";
    if (editing)
        tooltip = "Save changes";
    else if (note)
        tooltip = "Add note";
    else if (state_->currentTranslation() && !state_->trimmedText().isEmpty())
        tooltip = "Translate and send";
    send_->setTooltip(tooltip);
    // Attachments alone are enough to send. An upload for any conversation blocks the button,
    // whereas the upload line in render() appears only for the conversation it belongs to.
    send_->setEnabled(!sending && !state_->uploading()
                      && (!state_->trimmedText().isEmpty() || !state_->pendingAttachments().isEmpty()));
    // The spinner goes before the save mark, so saving an edit shows progress as well.
    send_->setLook(sending       ? ComposerSendButton::Glyph::spinner
                       : editing ? ComposerSendButton::Glyph::save
                                 : ComposerSendButton::Glyph::send,
                   note);
    quorvia_ui::setShown(shortcut_, state_->replyShortcut().has_value());
    shortcut_->setEnabled(!sending);
}

void ConversationComposer::render()
{
    if (!state_) {
        blocked_->hide();
        archived_->hide();
        box_->hide();
        return;
    }
    const bool archived = state_->archived();
    // Archived goes before blocked, which keeps the two notices from showing together.
    const bool blockedReply = !archived && state_->showsBlockedReply();
    quorvia_ui::setShown(blocked_, blockedReply);
    quorvia_ui::setShown(archived_, archived);
    quorvia_ui::setShown(box_, !archived && !blockedReply);
    if (archived) {
        archived_->setText(state_->channelDisconnected()
                               ? QuorText("This channel is disconnected. Conversation history is read-only.")
                               : QuorText("Archived project · conversation history is read-only."));
    }
    const bool sending = state_->sending();
    const bool editing = state_->editing();
    const bool note = state_->noteMode();
    static_cast<ComposerBox *>(box_)->setNote(note);

    quorvia_ui::setShown(banner_, editing);
    cancelEdit_->setEnabled(!sending);
    // The hint is for replies alone: it is left out for internal notes and while an existing
    // message is being edited.
    quorvia_ui::setShown(reopen_, !editing && !note && state_->resolved());
    quorvia_ui::setShown(tabs_, !editing);
    tabs_->setNoteMode(note);
    tabs_->setReacting(!sending);

    // Attachments.
    const QString id = state_->conversationId();
    // An upload can belong to a conversation the user has since left, and its progress should not
    // appear under this one.
    const bool uploadingHere = state_->uploading() && state_->uploadingFor() == id;
    const QString error = state_->attachmentError();
    quorvia_ui::setShown(uploadLine_, uploadingHere);
    quorvia_ui::setShown(progress_, uploadingHere);
    errorLine_->setText(QuorText::literal(error));
    quorvia_ui::setShown(errorLine_, !error.isEmpty());
    // The container is hidden along with its lines, as an empty one would still take up the
    // column's spacing.
    quorvia_ui::setShown(status_, !editing && (uploadingHere || !error.isEmpty()));
    // This has to come before the next line, which reads the chipIds_ it brings up to date.
    renderChips();
    quorvia_ui::setShown(chips_, !editing && !chipIds_.isEmpty());

    // The input row.
    quorvia_ui::setShown(attach_, !archived && !editing);
    attach_->setLeadingIcon(state_->uploading() ? kHourglass : QuorIcons::attachFile);
    attach_->setEnabled(!state_->uploading() && !sending && !editing);
    quorvia_ui::setShown(tools_, !editing);
    QList<QuorMenuAction> actions;
    // During a send the list stays empty, so the menu offers nothing that could change the message
    // on its way.
    if (!sending) {
        QuorMenuAction choose{"Reply template",
                              [this] {
                                  if (state_)
                                      quiet_task::spawn(state_, state_->chooseReplyTemplate(),
                                                        "Choosing a reply template");
                              },
                              kBolt};
        QuorMenuAction copilot{"AI suggestion", {}, kMagicWand};
        // Without the service the entry stays in the menu but is disabled. The handler looks the
        // service up again when it is chosen, since the state may have changed after the menu was
        // filled.
        if (state_ && state_->services().openCopilot) {
            copilot.onSelected = [this] {
                if (!state_)
                    return;
                if (const auto &open = state_->services().openCopilot)
                    open(state_->conversationId());
            };
        } else {
            copilot.enabled = false;
        }
        actions = {choose, copilot};
    }
    tools_->setActions(actions);

    field_->setPlaceholderText(i18n::t(note ? i18n::key("Write a private note…") : i18n::key("Write a reply…")));
    field_->setAccessibleName(field_->placeholderText());
    // Read-only and not disabled, so the text can still be selected and the field can keep the
    // focus.
    field_->setReadOnly(sending || state_->pendingEdit());
    renderValue();
}

void ConversationComposer::renderChips()
{
    const QList<AttachmentDraft> drafts = state_ ? state_->pendingDrafts() : QList<AttachmentDraft>();
    QStringList ids;
    for (const AttachmentDraft &draft : drafts)
        ids.append(draft.id);
    const bool sending = state_ && state_->sending();
    // Chips are rebuilt only when the ids or their order change, so an ordinary render does not
    // decode the thumbnails again or take the focus from a Remove button.
    if (ids != chipIds_) {
        chipIds_ = ids;
        // takeAt() hands over the layout item, and deleting that item does not delete its widget,
        // so the two are disposed of separately.
        while (QLayoutItem *item = chipFlow_->takeAt(0)) {
            quorvia_ui::discard(item->widget());
            delete item;
        }
        for (const AttachmentDraft &draft : drafts) {
            // Without a state the list is empty, so this body runs only with one. The handler
            // keeps its own copy of the id, as the list of drafts ends with this call.
            const QString draftId = draft.id;
            const QPointer<ComposerState> state = state_;
            auto *chip = new AttachmentChip(
                draft, state_->previewBytes(draftId),
                [state, draftId] {
                    if (state)
                        state->removeAttachment(draftId);
                },
                chips_);
            chipFlow_->addWidget(chip);
        }
    }
    // Runs for kept chips too, because a send that starts or ends changes the buttons but not the
    // ids.
    for (int i = 0; i < chipFlow_->count(); ++i) {
        if (auto *chip = dynamic_cast<AttachmentChip *>(chipFlow_->itemAt(i)->widget()))
            chip->removeButton()->setEnabled(!sending);
    }
}
