#pragma once

#include "integrations/state/event_records.h"

#include <QAbstractListModel>
#include <QList>

// The feed of one source as a list model, oldest event in the first row, so
// that the newest event sits at the bottom of the list and older ones stack
// upwards. Rows are updated in place when an event with the same id stays.
class EventFeedModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { EventIdRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    // events: newest first, as the state keeps them.
    void setEvents(const QList<EventRecord> &events);
    const EventRecord &eventAt(int row) const { return newestFirst_.at(newestFirst_.size() - 1 - row); }
    int rowOf(const QString &eventId) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<EventRecord> newestFirst_; // the state's list; row r is its entry size - 1 - r
};
