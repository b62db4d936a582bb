/*
 * Serves a newest-first event list as rows with the oldest on top. rowOf and data both turn the
 * index round, so in a list of 3 events entry 0 is row 2. setEvents chooses between refreshing
 * rows in place and resetting the model, which invalidates persistent indexes.
 */
#include "integrations/state/event_feed_model.h"

#include <algorithm>

void EventFeedModel::setEvents(const QList<EventRecord> &events)
{
    // Kept as given (shared, not copied); rows count from its end.
    bool sameIds = events.size() == newestFirst_.size();
    // Ids must match in number and order: one new event, or two that swapped places, leads to the
    // reset below.
    for (qsizetype i = 0; sameIds && i < events.size(); ++i)
        sameIds = events.at(i).id == newestFirst_.at(i).id;
    if (sameIds) {
        newestFirst_ = events;
        if (!newestFirst_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(newestFirst_.size()) - 1));
        return;
    }
    beginResetModel();
    newestFirst_ = events;
    endResetModel();
}

int EventFeedModel::rowOf(const QString &eventId) const
{
    for (qsizetype i = 0; i < newestFirst_.size(); ++i) {
        if (newestFirst_.at(i).id == eventId)
            return int(newestFirst_.size() - 1 - i);
    }
    return -1;
}

int EventFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(newestFirst_.size());
}

QVariant EventFeedModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= newestFirst_.size())
        return {};
    const EventRecord &event = eventAt(index.row());
    if (role == EventIdRole)
        return event.id;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return event.title;
    return {};
}
