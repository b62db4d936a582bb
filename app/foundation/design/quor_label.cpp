// The plain-text label of the design system.
#include "foundation/design/quorvia_ui_base.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

QuorLabel::QuorLabel(const QuorText &text, QWidget *parent) : QWidget(parent)
{
    quorvia_ui::installAccessibility();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setText(text);
}

QuorLabel::QuorLabel(const QuorText &text, qreal pixelSize, QFont::Weight weight, QuorColorRole role, QWidget *parent)
    : QuorLabel(text, parent)
{
    role_ = role;
    setTextSize(pixelSize, weight);
}

void QuorLabel::setText(const QuorText &text)
{
    text_ = text;
    textChanged();
}

// Setting a text and changing the language both come here. If the resolved text is the same,
// nothing is measured, laid out or announced again.
void QuorLabel::textChanged()
{
    const QString resolved = text_.resolve();
    if (resolved == resolved_)
        return;
    resolved_ = resolved;
    metricsChanged();
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void QuorLabel::retranslate()
{
    textChanged();
}

void QuorLabel::setTextSize(qreal pixelSize, QFont::Weight weight, qreal letterSpacing)
{
    pixelSize_ = pixelSize;
    weight_ = weight;
    letterSpacing_ = letterSpacing;
    // A size of zero or less drops the label's own font, and textFont() goes back to the widget's.
    ownFont_.reset();
    if (pixelSize > 0)
        ownFont_ = quorvia_style::font(pixelSize, weight, letterSpacing);
    metricsChanged();
}

void QuorLabel::setTextStyle(const QuorTextStyle &style, QuorColorRole role)
{
    role_ = role;
    lineHeight_ = style.lineHeight;
    // The font is built before the fields below change, so textFont() still passes the current
    // font as the base. A style without a weight keeps the label's weight, while one without
    // letter spacing resets it to 0.
    ownFont_ = quorvia_style::font(style, textFont());
    pixelSize_ = style.pixelSize;
    weight_ = style.weight.value_or(weight_);
    letterSpacing_ = style.letterSpacing.value_or(0);
    metricsChanged();
}

void QuorLabel::setWeight(QFont::Weight weight)
{
    if (weight == weight_ && textFont().weight() == quorvia_style::faceWeight(weight))
        return;
    weight_ = weight;
    QFont f = textFont();
    f.setWeight(quorvia_style::faceWeight(weight));
    // From here on the label has a font of its own and no longer follows changes of the widget's
    // font.
    ownFont_ = f;
    metricsChanged();
}

QFont QuorLabel::textFont() const
{
    // The label keeps its own font: style sheets re-resolve widget fonts
    // from their parents, which would undo the design system's sizes.
    if (ownFont_)
        return *ownFont_;
    QFont inherited = font();
    inherited.setWeight(quorvia_style::faceWeight(weight_));
    return inherited;
}

void QuorLabel::setLineHeight(qreal factor)
{
    lineHeight_ = factor;
    metricsChanged();
}

void QuorLabel::setColorRole(QuorColorRole role)
{
    role_ = role;
    update();
}

void QuorLabel::setMaxLines(int lines)
{
    // Zero, also used for negative values, means no limit on lines.
    maxLines_ = std::max(0, lines);
    QSizePolicy policy = sizePolicy();
    // Layouts read this flag from the size policy, so it has to agree with hasHeightForWidth(): a
    // single line has the same height at any width.
    policy.setHeightForWidth(maxLines_ != 1);
    setSizePolicy(policy);
    metricsChanged();
}

void QuorLabel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

QColor QuorLabel::textColor() const
{
    return quorvia_style::color(role_, this);
}

// Drops all cached measures. Any change of text, font, line height or line limit must come through
// here, or sizes and painted lines would stay those of the old values.
void QuorLabel::metricsChanged()
{
    measures_ = {};
    updateGeometry();
    update();
}

// The height of one line: the font's own height, or the text size times the factor but never less
// than the font's height. With size 14 and a font height of 17, a factor of 1.5 gives 21 and a
// factor of 1 gives 17.
qreal QuorLabel::lineHeight() const
{
    if (!measures_.lineHeight) {
        const QFontMetricsF metrics(textFont());
        if (lineHeight_ <= 0) {
            measures_.lineHeight = std::ceil(metrics.height());
        } else {
            // Without a pixel size, one is estimated from the font's height.
            const qreal size = pixelSize_ > 0 ? pixelSize_ : metrics.height() / 1.17;
            measures_.lineHeight = std::ceil(std::max(size * lineHeight_, metrics.height()));
        }
    }
    return *measures_.lineHeight;
}

qreal QuorLabel::naturalWidth() const
{
    if (!measures_.naturalWidth)
        measures_.naturalWidth = QFontMetricsF(textFont()).horizontalAdvance(resolved_);
    return *measures_.naturalWidth;
}

// Keeps the lines of the last width asked for, so repainting at the same size lays out nothing.
// The returned list is the cache itself and changes with the next width or metricsChanged().
const QList<QuorLabel::Line> &QuorLabel::linesFor(qreal width, bool *elided) const
{
    if (!measures_.linesWidth || *measures_.linesWidth != width) {
        measures_.lines = layoutLines(width, &measures_.elided);
        measures_.linesWidth = width;
    }
    if (elided)
        *elided = measures_.elided;
    return measures_.lines;
}

QList<QuorLabel::Line> QuorLabel::layoutLines(qreal width, bool *elided) const
{
    QList<Line> lines;
    if (elided)
        *elided = false;
    const QFontMetricsF metrics(textFont());
    if (resolved_.isEmpty())
        return lines;
    // Keeps the layout working before the label has been given any width.
    width = std::max<qreal>(width, 1);
    if (maxLines_ == 1) {
        const QString shown = metrics.elidedText(resolved_, Qt::ElideRight, width);
        if (elided)
            *elided = shown != resolved_;
        lines.append({shown, metrics.horizontalAdvance(shown)});
        return lines;
    }

    QTextLayout layout(resolved_, textFont());
    QTextOption option;
    // Lines break between words; a word is split only when it does not fit on a line of its own.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        const int start = line.textStart();
        // With a limit of 3 this is reached when two lines are done. The rest is folded to single
        // spaces because it is drawn as one line, and it is compared in that form, so the folding
        // alone does not count as elided.
        if (maxLines_ > 1 && lines.size() == maxLines_ - 1) {
            // The last line allowed takes the rest of the text, cut.
            const QString rest = resolved_.mid(start).simplified();
            const QString shown = metrics.elidedText(rest, Qt::ElideRight, width);
            if (elided)
                *elided = shown != rest;
            lines.append({shown, metrics.horizontalAdvance(shown)});
            break;
        }
        QString text = resolved_.mid(start, line.textLength());
        // The space a line was broken at is dropped, so alignment goes by the visible text.
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        lines.append({text, line.naturalTextWidth()});
    }
    layout.endLayout();
    return lines;
}

bool QuorLabel::isElided() const
{
    bool elided = false;
    // Answers for the current width, from the same lines that paintEvent() draws.
    linesFor(width(), &elided);
    return elided;
}

QSize QuorLabel::sizeHint() const
{
    // Rounding up and one spare pixel keep the text from being cut at its own hint.
    const qreal natural = std::ceil(naturalWidth()) + 1;
    if (maxLines_ == 1)
        return QSize(int(natural), int(lineHeight()));
    // Wrapping text asks for a comfortable width; the layout then gives the
    // height for the width it has.
    const int width = int(std::min<qreal>(natural, 360));
    return QSize(width, heightForWidth(width));
}

QSize QuorLabel::minimumSizeHint() const
{
    if (!measures_.ellipsisWidth)
        measures_.ellipsisWidth = std::ceil(QFontMetricsF(textFont()).horizontalAdvance(QStringLiteral("W…")));
    const qreal ellipsis = *measures_.ellipsisWidth;
    if (maxLines_ == 1) {
        const qreal natural = std::ceil(naturalWidth()) + 1;
        // A short text such as "1" needs no room for an ellipsis, so the smaller width wins.
        return QSize(int(std::min(natural, ellipsis)), int(lineHeight()));
    }
    return QSize(int(ellipsis), int(lineHeight()));
}

bool QuorLabel::hasHeightForWidth() const
{
    return maxLines_ != 1;
}

int QuorLabel::heightForWidth(int width) const
{
    if (maxLines_ == 1)
        return int(lineHeight());
    // Layouts may ask for several widths in turn, so the line counts of the last four are kept and
    // the oldest makes room. linesFor() is not used here, since that would replace the lines
    // cached for painting.
    QList<QPair<int, int>> &counts = measures_.lineCounts;
    auto known = std::find_if(counts.cbegin(), counts.cend(),
                              [width](const auto &entry) { return entry.first == width; });
    int lines = 0;
    if (known != counts.cend()) {
        lines = known->second;
    } else {
        // An empty text has no lines but counts as one, so the label keeps its height when the
        // text goes.
        lines = std::max<int>(1, int(layoutLines(width).size()));
        if (counts.size() >= 4)
            counts.removeFirst();
        counts.append({width, lines});
    }
    return int(lines * lineHeight());
}

void QuorLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange)
        metricsChanged();
    QWidget::changeEvent(event);
}

void QuorLabel::paintEvent(QPaintEvent *)
{
    if (resolved_.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont());
    painter.setPen(textColor());
    const QList<Line> lines = linesFor(width());
    const qreal step = lineHeight();
    qreal top = 0;
    const qreal total = step * lines.size();
    // Two lines of 20 in a height of 60 start at 10; lines taller than the label give a negative
    // top and run over both edges evenly.
    if (alignment_ & Qt::AlignVCenter)
        top = (height() - total) / 2;
    else if (alignment_ & Qt::AlignBottom)
        top = height() - total;
    const Qt::Alignment horizontal = alignment_ & Qt::AlignHorizontal_Mask;
    for (const Line &line : lines) {
        painter.drawText(QRectF(0, top, width(), step), int(horizontal | Qt::AlignVCenter), line.text);
        top += step;
    }
}
