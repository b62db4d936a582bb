#pragma once

// The notification centre's list: the controller's alerts in its order,
// each with its title, its age and, when its day differs from the alert
// before it, the day's header.

#include "calls/state/support_alert.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QPointer>

#include <functional>

class SupportNotificationController;

class SupportAlertModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        AlertRole = Qt::UserRole + 1, // SupportAlert
        TitleRole,                    // the kind's title
        DetailRole,                   // name · project
        DayHeaderRole,                // the day's header in upper case; empty when none
        RelativeRole,                 // the alert's age
    };

    explicit SupportAlertModel(SupportNotificationController *controller, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The clock the ages are counted from (tests); by default the system's.
    void setClock(std::function<QDateTime()> now);

    // Re-reads the controller (its change, a new language, a new minute).
    void reload();

private:
    struct Row
    {
        SupportAlert alert;
        QString title;
        QString detail;
        QString header;
        QString relative;
    };

    QPointer<SupportNotificationController> controller_;
    std::function<QDateTime()> now_;
    QList<Row> rows_;
};
