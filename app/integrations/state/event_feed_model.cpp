#include "integrations/state/event_feed_model.h"

#include <algorithm>

void EventFeedModel::setEvents(const QList<EventRecord> &events)
{
    QList<EventRecord> rows(events.crbegin(), events.crend());
    bool sameIds = rows.size() == rows_.size();
    for (qsizetype i = 0; sameIds && i < rows.size(); ++i)
        sameIds = rows.at(i).id == rows_.at(i).id;
    if (sameIds) {
        rows_ = rows;
        if (!rows_.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
        return;
    }
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

int EventFeedModel::rowOf(const QString &eventId) const
{
    const auto found = std::find_if(rows_.cbegin(), rows_.cend(),
                                    [&eventId](const EventRecord &e) { return e.id == eventId; });
    return found == rows_.cend() ? -1 : int(found - rows_.cbegin());
}

int EventFeedModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant EventFeedModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const EventRecord &event = rows_.at(index.row());
    if (role == EventIdRole)
        return event.id;
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return event.title;
    return {};
}
