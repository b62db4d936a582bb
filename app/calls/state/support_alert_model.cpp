/*
 * Presents the controller's alerts as a flat list whose texts are worked out in advance. reload()
 * builds new rows from the controller, the clock and the current language and swaps them in, and
 * data() only reads those rows. It runs when the controller or the language changes or the clock
 * is replaced; for the ages to move on with time alone, it must be called from outside.
 */
#include "calls/state/support_alert_model.h"

#include "calls/state/support_alert_time.h"
#include "calls/state/support_notification_controller.h"
#include "foundation/i18n/i18n.h"

SupportAlertModel::SupportAlertModel(SupportNotificationController *controller, QObject *parent)
    : QAbstractListModel(parent)
    , controller_(controller)
    , now_([] { return QDateTime::currentDateTime(); })
{
    if (controller_)
        connect(controller_, &SupportNotificationController::changed, this, &SupportAlertModel::reload);
    connect(&i18n::appLanguage(), &i18n::AppLanguage::changed, this, &SupportAlertModel::reload);
    reload();
}

void SupportAlertModel::setClock(std::function<QDateTime()> now)
{
    now_ = std::move(now);
    reload();
}

void SupportAlertModel::reload()
{
    QList<Row> rows;
    // The controller may be null or already destroyed, which the QPointer shows as null; the list
    // then becomes empty.
    if (controller_) {
        // Read once, so that all rows are dated from the same moment even around midnight.
        const QDateTime now = now_();
        QString previousDay;
        bool first = true;
        for (const SupportAlert &alert : controller_->items()) {
            const std::optional<QDateTime> time = support_alert_time::time(alert);
            const QString day = support_alert_time::day(time, now);
            Row row{alert, support_alert_time::label(alert.kind), {}, {}, support_alert_time::relative(time, now)};
            QStringList detail;
            if (!alert.name.isEmpty())
                detail << alert.name;
            if (!alert.project.isEmpty())
                detail << alert.project;
            row.detail = detail.join(QStringLiteral(" · "));
            // Only neighbours are compared: days Today, Today, Yesterday give a header, none, and
            // a header. A day that comes back later in the list would get its header again.
            if (first || day != previousDay)
                row.header = day.toUpper();
            first = false;
            previousDay = day;
            rows.append(std::move(row));
        }
    }
    // Rows change in place when their number stays (the view keeps its
    // current row and scroll position).
    if (rows.size() == rows_.size()) {
        // An equal count does not mean equal alerts, so the whole range is reported as changed. An
        // empty list has no index to report.
        rows_ = std::move(rows);
        if (!rows_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int SupportAlertModel::rowCount(const QModelIndex &parent) const
{
    // Rows have no children, so a valid parent has none to count.
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant SupportAlertModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const Row &row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return row.title;
    case Qt::AccessibleTextRole: {
        QStringList parts{row.title};
        // Empty parts are left out so that the spoken text has no stray commas.
        for (const QString &part : {row.alert.name, row.alert.project, row.relative}) {
            if (!part.isEmpty())
                parts << part;
        }
        return parts.join(QStringLiteral(", "));
    }
    case AlertRole:
        return QVariant::fromValue(row.alert);
    case DetailRole:
        return row.detail;
    case DayHeaderRole:
        return row.header;
    case RelativeRole:
        return row.relative;
    default:
        break;
    }
    return {};
}

QHash<int, QByteArray> SupportAlertModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(AlertRole, "alert");
    names.insert(TitleRole, "title");
    names.insert(DetailRole, "detail");
    names.insert(DayHeaderRole, "dayHeader");
    names.insert(RelativeRole, "relative");
    return names;
}
