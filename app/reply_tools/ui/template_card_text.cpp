/*
 * Supplies the fonts of the template cards and cuts a text to a first line broken by Qt's layout
 * and an elided second one.
 */
#include "reply_tools/ui/template_card_text.h"

#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace template_card_text {

QFont titleFont()
{
    return quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Bold);
}

QFont captionFont()
{
    return quorvia_style::font(QuorMetrics::kCaptionTextSize);
}

QFont textFont()
{
    return quorvia_style::font(QuorMetrics::kSmallTextSize);
}

QStringList twoLines(const QString &text, const QFont &font, int width)
{
    const QString flat = text.simplified();
    QStringList lines;
    // An empty or blank text, or a width not above zero, gives an empty list.
    if (flat.isEmpty() || width <= 0)
        return lines;
    QTextLayout layout(flat, font);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    first.setLineWidth(width);
    // The end of the first line is where the rest starts: if "Hello there" breaks after "Hello ",
    // firstEnd is 6 and "there" becomes the second line.
    const int firstEnd = first.textStart() + first.textLength();
    layout.endLayout();
    lines.append(flat.left(firstEnd).trimmed());
    if (firstEnd < flat.size())
        lines.append(QFontMetrics(font).elidedText(flat.mid(firstEnd).trimmed(), Qt::ElideRight, width));
    return lines;
}

} // namespace template_card_text
