/*
 * Paints two views of a customer who is typing: an animated row of dots with a caption, and a
 * tinted box with the unsent draft. In the first, a timer only requests repaints while an elapsed
 * clock supplies the phase, so a late frame does not slow the wave. Showing, hiding and
 * setAnimated all go through follow, which alone starts and stops the timer. The draft box leaves
 * its text to child widgets and paints just the background and border behind them.
 */
#include "inbox/ui/typing_indicator.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "foundation/design/quorvia_ui_base.h"
#include "inbox/ui/thread_metrics.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

namespace {

// At 40 ms a frame, one 1200 ms cycle gets about 30 repaints.
constexpr int kFrameMs = 40;

QFont typingFont()
{
    return quorvia_style::font(ThreadMetrics::kTypingTextSize);
}

} // namespace

// ---------------------------------------------------------------------------
// TypingIndicator

TypingIndicator::TypingIndicator(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("typingIndicator"));
    frames_.setInterval(kFrameMs);
    // QWidget::update has several overloads; qOverload<> picks the one without arguments as the
    // slot.
    connect(&frames_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    // Fills text_ and the accessible name before the first sizeHint or paint needs them.
    retranslate();
}

// Maps a sine to the range 0.35 to 1.0, with each dot 0.8 radians behind the one before. Dot 0
// peaks at t = 0.25: 0.35 + 0.65 * (1 + 1) / 2 = 1.0. Dot 1 peaks near t = 0.38, about 150 ms
// later in a 1200 ms cycle.
qreal TypingIndicator::dotOpacity(qreal t, int i)
{
    return 0.35 + 0.65 * (std::sin(2 * std::numbers::pi * t - 0.8 * i) + 1) / 2;
}

void TypingIndicator::setAnimated(bool animated)
{
    animated_ = animated;
    follow();
    // Repaints at once, because with the timer stopped no further frame would come to draw the
    // dots fully opaque.
    update();
}

void TypingIndicator::follow()
{
    if (animated_ && isVisible()) {
        // A repeated call while running must not restart the clock, or the wave would jump back to
        // its start.
        if (!frames_.isActive()) {
            clock_.start();
            frames_.start();
        }
    } else {
        frames_.stop();
    }
}

void TypingIndicator::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt has already updated isVisible() when it delivers the event of a show or hide call, so
    // follow sees the new state in both handlers.
    follow();
    // Announced as it appears (a live region).
    QAccessibleEvent shown(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&shown);
}

void TypingIndicator::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    follow();
}

void TypingIndicator::retranslate()
{
    text_ = i18n::t("Customer is typing…");
    setAccessibleName(text_);
    // The new text can have another width, so the layout has to ask for the size hint again.
    updateGeometry();
    update();
}

QSize TypingIndicator::sizeHint() const
{
    const QFontMetrics metrics(typingFont());
    const QMargins &pad = ThreadMetrics::kTypingPadding;
    const int dots = 3 * (ThreadMetrics::kTypingDotSize + ThreadMetrics::kTypingDotGap);
    // Follows the order of painting: 24 padding, 3 * (5 + 4) = 27 for the dots, 4 before the text,
    // the text, 24 padding, so 79 plus the text's width.
    return {pad.left() + dots + ThreadMetrics::kTypingTextGap + metrics.horizontalAdvance(text_) + pad.right(),
            pad.top() + std::max(metrics.height(), ThreadMetrics::kTypingDotSize) + pad.bottom()};
}

QSize TypingIndicator::minimumSizeHint() const
{
    // Width 0 lets a layout squeeze the row below its hint; paintEvent then elides the caption.
    return {0, sizeHint().height()};
}

void TypingIndicator::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QMargins &pad = ThreadMetrics::kTypingPadding;
    const QRect area = rect().marginsRemoved(pad);
    // The clock is read only while the timer runs, since it has not been started before the first
    // animation. At 1500 ms, 1500 % 1200 = 300 gives t = 0.25.
    const qreal t = frames_.isActive()
        ? qreal(clock_.elapsed() % ThreadMetrics::kTypingCycleMs) / ThreadMetrics::kTypingCycleMs
        : 0;
    qreal x = area.left();
    const qreal y = area.center().y() - ThreadMetrics::kTypingDotSize / 2.0;
    QColor dot = QColor::fromRgba(ThreadMetrics::kTypingDot);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        painter.setOpacity(frames_.isActive() ? dotOpacity(t, i) : 1.0);
        painter.setBrush(dot);
        painter.drawEllipse(QRectF(x, y, ThreadMetrics::kTypingDotSize, ThreadMetrics::kTypingDotSize));
        x += ThreadMetrics::kTypingDotSize + ThreadMetrics::kTypingDotGap;
    }
    // Without this reset the caption would pulse with the opacity of the third dot.
    painter.setOpacity(1.0);
    x += ThreadMetrics::kTypingTextGap;
    painter.setFont(typingFont());
    // Also replaces the NoPen set for the dots, with which no text would be drawn.
    painter.setPen(QColor::fromRgba(ThreadMetrics::kTypingText));
    const QRectF textRect(x, area.top(), area.right() - x, area.height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(typingFont()).elidedText(text_, Qt::ElideRight, int(textRect.width())));
}

// ---------------------------------------------------------------------------
// VisitorDraftPreview

VisitorDraftPreview::VisitorDraftPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitorDraftPreview"));
    auto *outer = new QVBoxLayout(this);
    // Each side adds the margin outside the painted box to the padding inside it, for example 16 +
    // 12 = 28 on the left. paintEvent removes only the margin part, so both must use
    // kDraftMargins.
    outer->setContentsMargins(ThreadMetrics::kDraftMargins.left() + ThreadMetrics::kDraftPadding,
                              ThreadMetrics::kDraftMargins.top() + ThreadMetrics::kDraftPadding,
                              ThreadMetrics::kDraftMargins.right() + ThreadMetrics::kDraftPadding,
                              ThreadMetrics::kDraftMargins.bottom() + ThreadMetrics::kDraftPadding);
    outer->setSpacing(0);
    auto *title = new QuorLabel("Visitor is typing…", QuorMetrics::kSmallTextSize, QFont::DemiBold,
                                QuorColorRole::accent, this);
    title->setObjectName(QStringLiteral("visitorDraftTitle"));
    outer->addWidget(title);
    outer->addSpacing(ThreadMetrics::kDraftTitleGap);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("visitorDraftText"));
    // The customer's text is shown as it is, never as rich text.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text_->setFont(quorvia_style::font(ThreadMetrics::kDraftTextSize));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("visitorDraftScroll"));
    scroll_->setWidget(text_);
    // The label follows the viewport's width, so long lines wrap and only vertical scrolling is
    // needed.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Clears the scroll area's own background, which would otherwise cover the tint painted by the
    // parent.
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    outer->addWidget(scroll_, 1);
    outer->addSpacing(ThreadMetrics::kDraftFootGap);

    auto *foot = new QuorLabel("Not sent yet", this);
    foot->setObjectName(QStringLiteral("visitorDraftFoot"));
    foot->setTextStyle(QuorType::caption(), QuorColorRole::muted);
    outer->addWidget(foot);
    // The limit of 140 applies to the painted box; with the outer margins of 4 and 8 the widget
    // may reach 152.
    setMaximumHeight(ThreadMetrics::kDraftMaxHeight + ThreadMetrics::kDraftMargins.top()
                     + ThreadMetrics::kDraftMargins.bottom());
}

void VisitorDraftPreview::setDraft(const QString &draft)
{
    // Skips repeated events with the same text, which avoids resetting the label and the
    // accessible name.
    if (draft == draft_)
        return;
    draft_ = draft;
    text_->setText(draft);
    setAccessibleName(i18n::t("Visitor is typing…") + QLatin1Char(' ') + draft);
}

void VisitorDraftPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the 1 px border on whole pixels, which keeps its straight edges
    // sharp under antialiasing.
    const QRectF box = QRectF(rect().marginsRemoved(ThreadMetrics::kDraftMargins)).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor tint = QuorColors::accent();
    tint.setAlphaF(ThreadMetrics::kDraftTintAlpha);
    QColor border = QuorColors::accent();
    border.setAlphaF(ThreadMetrics::kDraftBorderAlpha);
    QPainterPath path;
    path.addRoundedRect(box, ThreadMetrics::kDraftRadius, ThreadMetrics::kDraftRadius);
    painter.fillPath(path, tint);
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
}
