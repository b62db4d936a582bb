/*
 * Draws a mail thread in the list as a stack of text lines on a rounded card and tells the view
 * how much room it takes. sizeHint and paint both build their lines with mailRowLines and step
 * down by font height plus kRowLineGap, so a change to fonts, gaps or padding has to fit both or
 * text leaves its card. Nothing is kept between calls: the row and its open state come from the
 * model's roles.
 */
#include "settings/ui/service_mail_rows.h"

#include "foundation/base/bidi_text.h"
#include "foundation/design/quorvia_metrics.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/i18n/i18n.h"
#include "settings/state/service_mail_state.h"
#include "settings/ui/service_mail_metrics.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// The position in the list is the position on the card, and paint treats index 0 as the name line,
// which shares its height with the dot and the paperclip.
struct MailRowLine
{
    QString text;
    QFont font;
    QuorColorRole role;
};

// An empty preview keeps its entry, so its height is still reserved although paint draws no text
// for it.
QList<MailRowLine> mailRowLines(const MailThreadRow &row)
{
    const QFont::Weight nameWeight = row.unread ? QFont::Bold : QFont::Normal;
    return {
        {bidi_text::plain(row.name), quorvia_style::font(QuorMetrics::kControlTextSize, nameWeight),
         QuorColorRole::foreground},
        {row.subject.isEmpty() ? i18n::t("No subject") : bidi_text::plain(row.subject),
         quorvia_style::font(QuorMetrics::kControlTextSize, QFont::Medium), QuorColorRole::foreground},
        {bidi_text::plain(row.preview), quorvia_style::font(QuorMetrics::kSmallTextSize), QuorColorRole::muted},
        {service_mail::formatTime(row.updatedAt), quorvia_style::font(QuorMetrics::kCaptionTextSize),
         QuorColorRole::muted},
    };
}

} // namespace

QSize ServiceMailRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QList<MailRowLine> lines = mailRowLines(index.data(ServiceMailListModel::RowRole).value<MailThreadRow>());
    qreal height = 0;
    for (const MailRowLine &line : lines)
        height += QFontMetricsF(line.font).height();
    // Gaps stand between lines, so four lines count three gaps.
    height += ServiceMailMetrics::kRowLineGap * (lines.size() - 1);
    // The row is as wide as the viewport, whatever its text needs; paint shortens long text
    // instead of letting the row grow.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    // Fractional font heights are rounded up so the last line is not cut: 70.2 becomes 71 before
    // padding. kRowGap belongs to the item but not to the card.
    return {width, int(std::ceil(height)) + 2 * ServiceMailMetrics::kRowPadding + ServiceMailMetrics::kRowGap};
}

void ServiceMailRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    namespace SM = ServiceMailMetrics;
    const MailThreadRow row = index.data(ServiceMailListModel::RowRole).value<MailThreadRow>();
    const bool open = index.data(ServiceMailListModel::OpenRole).toBool();
    const QWidget *widget = option.widget;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool focused = option.state & QStyle::State_HasFocus;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres a one-pixel outline on whole pixels. Leaving kRowGap free at
    // the bottom is what separates neighbouring cards.
    const QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - SM::kRowGap);
    QPainterPath path;
    path.addRoundedRect(card, SM::kRowRadius, SM::kRowRadius);
    if (open || hovered)
        painter->fillPath(path, quorvia_style::color(QuorColorRole::accentSoft, widget));
    if (focused) {
        painter->setPen(QPen(quorvia_style::color(QuorColorRole::accent, widget), QuorMetrics::kHairline));
        painter->drawPath(path);
    }

    QRectF content = card.adjusted(SM::kRowPadding, SM::kRowPadding, -SM::kRowPadding, -SM::kRowPadding);
    const QList<MailRowLine> lines = mailRowLines(row);
    qreal y = content.top();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const MailRowLine &line = lines.at(i);
        const QFontMetricsF metrics(line.font);
        qreal left = content.left();
        qreal right = content.right();
        if (i == 0) {
            if (row.unread) {
                // Centred in the line's height: a dot of 8 in a line of 20 would start 6 below y.
                const QRectF dot(left, y + (metrics.height() - SM::kUnreadDotSize) / 2, SM::kUnreadDotSize,
                                 SM::kUnreadDotSize);
                painter->setPen(Qt::NoPen);
                painter->setBrush(quorvia_style::color(QuorColorRole::brandBlue, widget));
                painter->drawEllipse(dot);
                left += SM::kUnreadDotSize + SM::kUnreadDotGap;
            }
            if (row.hasAttachments) {
                const QRectF clip(right - SM::kRowIconSize, y + (metrics.height() - SM::kRowIconSize) / 2,
                                  SM::kRowIconSize, SM::kRowIconSize);
                quorvia_style::paintIcon(*painter, clip, QuorIcons::attachFile, SM::kRowIconSize,
                                         quorvia_style::color(QuorColorRole::muted, widget));
                right -= SM::kRowIconSize + SM::kUnreadDotGap;
            }
        }
        // After the dot and paperclip have taken their share, a very narrow row may have no width
        // left; the text is then skipped, but y still moves on.
        if (!line.text.isEmpty() && right > left) {
            painter->setFont(line.font);
            painter->setPen(quorvia_style::color(line.role, widget));
            // One line: line breaks of the service's text are spaces here.
            QString text = line.text;
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            const QString shown = metrics.elidedText(text, Qt::ElideRight, right - left);
            painter->drawText(QRectF(left, y, right - left, metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        }
        y += metrics.height() + SM::kRowLineGap;
    }
    // The view paints its other rows with the same painter, so pen, brush, font and render hint
    // must not leak out.
    painter->restore();
}
