/*
 * Turns the text lines that a contact list model supplies into item data and painted cards. The
 * model answers views from linesAt(), idAt() and recordAt(), which its subclass provides, and
 * derives its item flags from one enabled switch. The delegate reads the lines through
 * shownLines() both when it measures a row and when it paints it, so the reserved height and the
 * drawn text follow from the same filtered list.
 */
#include "reply_tools/ui/contact_rows.h"

#include "reply_tools/ui/contact_metrics.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

// No row moves here: the pair of layout signals makes views measure and paint again, and unlike a
// model reset it keeps selection and current row.
void ContactRowsModel::refresh()
{
    Q_EMIT layoutAboutToBeChanged();
    Q_EMIT layoutChanged();
}

void ContactRowsModel::setEnabledRows(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // An empty model has no last row, so index(-1) would be invalid; the new flag then simply
    // applies to rows added later.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

QVariant ContactRowsModel::data(const QModelIndex &index, int role) const
{
    // idAt() and recordAt() may index their list unchecked, so a stale row past the end has to
    // stop here.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        QStringList texts;
        const QList<ContactRowLine> lines = linesAt(index.row());
        for (const ContactRowLine &line : lines) {
            QString text;
            for (const ContactRowText &part : line.parts)
                text += part.text;
            if (!text.isEmpty())
                texts.append(text);
        }
        // Lines "Ann", "" and "New" give "Ann" for display and "Ann, New" for a screen reader.
        // With no text at all, value(0) yields an empty string instead of failing.
        return role == Qt::DisplayRole ? texts.value(0) : texts.join(QLatin1String(", "));
    }
    case RecordRole:
        return recordAt(index.row());
    case IdRole:
        return idAt(index.row());
    default:
        return {};
    }
}

Qt::ItemFlags ContactRowsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without these flags a row can be neither selected nor activated, and paint() reads the same
    // flag to fade it.
    return enabled_ ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

ContactRowDelegate::ContactRowDelegate(QuorIcon icon, bool chevron, QObject *parent)
    : QStyledItemDelegate(parent)
    , icon_(icon)
    , chevron_(chevron)
{
}

namespace {

QFont lineFont(const ContactRowLine &line)
{
    return quorvia_style::font(line.pixelSize > 0 ? line.pixelSize : ContactMetrics::kRowLineSize, line.weight);
}

// Drops lines whose runs are all empty, or that have no runs, so they take neither height nor a
// gap. A model that is not a ContactRowsModel gives no lines.
QList<ContactRowLine> shownLines(const QModelIndex &index)
{
    const auto *model = qobject_cast<const ContactRowsModel *>(index.model());
    QList<ContactRowLine> lines = model ? model->linesAt(index.row()) : QList<ContactRowLine>();
    lines.removeIf([](const ContactRowLine &line) {
        for (const ContactRowText &part : line.parts) {
            if (!part.text.isEmpty())
                return false;
        }
        return true;
    });
    return lines;
}

} // namespace

QSize ContactRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QList<ContactRowLine> lines = shownLines(index);
    qreal height = 0;
    for (const ContactRowLine &line : lines)
        height += QFontMetricsF(lineFont(line)).height();
    // Gaps lie between lines only: heights 20, 16 and 16 make 52, plus two gaps of 4 make 60. The
    // padding of 12 above and below and the row gap of 8 then bring the row to 92.
    if (lines.size() > 1)
        height += ContactMetrics::kLineGap * (lines.size() - 1);
    height = std::max<qreal>(height, ContactMetrics::kRowIconSize);
    // As wide as the list shows, never wider: an older, wider rectangle would
    // make the list scroll sideways and cut the cards.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    return {width, int(std::ceil(height)) + 2 * ContactMetrics::kRowPadding + ContactMetrics::kRowGap};
}

void ContactRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // The view shares one painter between rows, so the pen, font and opacity set here must not
    // leak into the next one.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QWidget *widget = option.widget;
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    const bool current = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const bool hovered = option.state & QStyle::State_MouseOver;

    // The half pixel centres the thin outline on the pixel grid. The row gap is cut from the
    // bottom, so a row 92 high gets a card from 0.5 to 83.5 and the rest separates it from the
    // next.
    QRectF card = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5 - ContactMetrics::kRowGap);
    QPainterPath path;
    path.addRoundedRect(card, ContactMetrics::kRowRadius, ContactMetrics::kRowRadius);
    painter->fillPath(
        path, quorvia_style::color(hovered && enabled ? QuorColorRole::accentSoft : QuorColorRole::surface, widget));
    painter->setPen(QPen(quorvia_style::color(current ? QuorColorRole::accent : QuorColorRole::line, widget),
                         QuorMetrics::kHairline));
    painter->drawPath(path);
    // Set after the card is drawn, so a disabled row fades its icon, text and chevron but not its
    // background or outline.
    if (!enabled)
        painter->setOpacity(0.5);

    QRectF content = card.adjusted(ContactMetrics::kRowPadding, ContactMetrics::kRowPadding,
                                   -ContactMetrics::kRowPadding, -ContactMetrics::kRowPadding);
    // Codepoint 0 means no icon, and the text then starts right at the padding.
    if (icon_.codepoint) {
        const QRectF iconRect(content.left(), content.top(), ContactMetrics::kRowIconSize,
                              ContactMetrics::kRowIconSize);
        quorvia_style::paintIcon(*painter, iconRect, icon_, ContactMetrics::kRowIconSize,
                                 quorvia_style::color(QuorColorRole::accent, widget));
        content.setLeft(content.left() + ContactMetrics::kRowIconSize + ContactMetrics::kRowIconGap);
    }
    if (chevron_) {
        const QRectF chevron(content.right() - ContactMetrics::kRowIconSize,
                             content.center().y() - ContactMetrics::kRowIconSize / 2, ContactMetrics::kRowIconSize,
                             ContactMetrics::kRowIconSize);
        quorvia_style::paintIcon(*painter, chevron, QuorIcons::chevronRight, ContactMetrics::kRowIconSize,
                                 quorvia_style::color(QuorColorRole::muted, widget));
        content.setRight(content.right() - ContactMetrics::kRowIconSize - ContactMetrics::kRowIconGap);
    }

    qreal y = content.top();
    const QList<ContactRowLine> lines = shownLines(index);
    for (const ContactRowLine &line : lines) {
        const QFont font = lineFont(line);
        const QFontMetricsF metrics(font);
        painter->setFont(font);
        qreal x = content.left();
        for (const ContactRowText &part : line.parts) {
            if (part.text.isEmpty() || x >= content.right())
                continue;
            // Runs share the width from left to right: in 200 pixels, a first run of 80 leaves 120
            // for the second, which is elided to fit. Once x reaches the right edge, further runs
            // are skipped.
            const qreal room = content.right() - x;
            const QString shown = metrics.elidedText(part.text, Qt::ElideRight, room);
            painter->setPen(quorvia_style::color(part.role, widget));
            painter->drawText(QRectF(x, y, room, metrics.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
            x += metrics.horizontalAdvance(shown);
        }
        y += metrics.height() + ContactMetrics::kLineGap;
    }
    painter->restore();
}
