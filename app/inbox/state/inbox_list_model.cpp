#include "inbox/state/inbox_list_model.h"

#include "foundation/i18n/i18n.h"
#include "inbox/state/inbox_time.h"

#include <QHash>
#include <QSet>

QString ConversationTile::metaLine() const
{
    QStringList parts;
    if (!project.isEmpty())
        parts.append(project);
    for (const QString &tag : tags) {
        if (!tag.isEmpty())
            parts.append(tag);
    }
    return parts.join(QStringLiteral(" · "));
}

namespace inbox_rows {

ConversationTile tile(const ConversationRow &row, const QString &selectedId)
{
    ConversationTile tile;
    tile.id = row.id;
    tile.selected = !selectedId.isEmpty() && tile.id == selectedId;
    tile.unread = row.unread;
    tile.name = i18n::visitorName(row.name);
    // One line: the lines of a multi-line preview are read as one.
    tile.preview = row.preview.simplified();
    if (tile.preview.isEmpty())
        tile.preview = i18n::t(QStringLiteral("New conversation"));
    tile.time = inboxTime(row.updatedAt);
    tile.project = row.project;
    tile.hasChannelKind = row.channelKind.has_value();
    tile.channelKind = row.channelKind.value_or(QString());

    if (!row.agentName.isEmpty() && !row.isMine)
        tile.tags.append(row.agentName);
    if (row.automation)
        tile.tags.append(i18n::t(QStringLiteral("Assistant")));
    if (!row.operatorGroup.isEmpty())
        tile.tags.append(row.operatorGroup);
    if (row.blocked)
        tile.tags.append(i18n::t(QStringLiteral("Customer blocked")));
    tile.avatarUrl = row.avatarUrl;
    return tile;
}

} // namespace inbox_rows

InboxListModel::InboxListModel(QObject *parent) : QAbstractListModel(parent) {}

int InboxListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant InboxListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= entries_.size())
        return {};
    const Entry &entry = entries_.at(index.row());
    switch (role) {
    case RowRole:
        return QVariant::fromValue(entry.row);
    case IdRole:
        return entry.row.id;
    case RevisionRole:
        return entry.revision;
    case SelectedRole:
        return !selectedId_.isEmpty() && entry.row.id == selectedId_;
    default:
        break;
    }
    const ConversationTile tile = inbox_rows::tile(entry.row, selectedId_);
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
    case Qt::AccessibleTextRole:
        return tile.name;
    case Qt::AccessibleDescriptionRole: {
        // What a screen reader says after the name: the last message, the
        // time, the unread count and the third line.
        QStringList parts{tile.preview};
        if (!tile.time.isEmpty())
            parts.append(tile.time);
        if (tile.unread > 0)
            parts.append(QString::number(tile.unread));
        if (tile.hasMetaLine())
            parts.append(tile.metaLine());
        return parts.join(QStringLiteral(", "));
    }
    case PreviewRole:
        return tile.preview;
    case TimeRole:
        return tile.time;
    case MetaLineRole:
        return tile.metaLine();
    case ChannelKindRole:
        return tile.hasChannelKind ? QVariant(tile.channelKind) : QVariant();
    case UnreadRole:
        return tile.unread;
    case AvatarUrlRole:
        return tile.avatarUrl;
    default:
        return {};
    }
}

QHash<int, QByteArray> InboxListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(RowRole, "row");
    names.insert(IdRole, "conversationId");
    names.insert(NameRole, "name");
    names.insert(PreviewRole, "preview");
    names.insert(TimeRole, "time");
    names.insert(MetaLineRole, "metaLine");
    names.insert(ChannelKindRole, "channelKind");
    names.insert(UnreadRole, "unread");
    names.insert(SelectedRole, "selected");
    names.insert(AvatarUrlRole, "avatarUrl");
    names.insert(RevisionRole, "revision");
    return names;
}

QList<ConversationRow> InboxListModel::rows() const
{
    QList<ConversationRow> rows;
    rows.reserve(entries_.size());
    for (const Entry &entry : entries_)
        rows.append(entry.row);
    return rows;
}

ConversationRow InboxListModel::rowAt(int index) const
{
    return index >= 0 && index < entries_.size() ? entries_.at(index).row : ConversationRow();
}

int InboxListModel::indexOfId(const QString &id) const
{
    for (int i = 0; i < entries_.size(); ++i) {
        if (entries_.at(i).row.id == id)
            return i;
    }
    return -1;
}

void InboxListModel::changedAt(int index)
{
    const QModelIndex at = this->index(index);
    Q_EMIT dataChanged(at, at);
}

void InboxListModel::setRows(const QList<ConversationRow> &rows, bool reset)
{
    if (reset || entries_.isEmpty() || rows.isEmpty()) {
        if (entries_.isEmpty() && rows.isEmpty())
            return;
        beginResetModel();
        entries_.clear();
        entries_.reserve(rows.size());
        for (const ConversationRow &row : rows)
            entries_.append({row, nextRevision_++});
        endResetModel();
        return;
    }

    // 1. Rows whose id is gone go (as many of an id as the new rows hold
    // stay), removed in runs from the end so indexes stay valid.
    QHash<QString, int> wanted;
    wanted.reserve(rows.size());
    for (const ConversationRow &row : rows)
        wanted[row.id] += 1;
    QList<bool> keep(entries_.size(), false);
    for (int i = 0; i < entries_.size(); ++i) {
        int &left = wanted[entries_.at(i).row.id];
        if (left > 0) {
            keep[i] = true;
            --left;
        }
    }
    for (int last = int(entries_.size()) - 1; last >= 0; --last) {
        if (keep.at(last))
            continue;
        int first = last;
        while (first > 0 && !keep.at(first - 1))
            --first;
        beginRemoveRows({}, first, last);
        entries_.remove(first, last - first + 1);
        endRemoveRows();
        last = first;
    }

    // 2. In the new order: a row in place is updated, one further down is
    // moved up, a new one is inserted.
    for (int i = 0; i < rows.size(); ++i) {
        const ConversationRow &row = rows.at(i);
        const QString &id = row.id;
        if (i < entries_.size() && entries_.at(i).row.id == id) {
            if (entries_.at(i).row.raw != row.raw) {
                entries_[i].row = row;
                entries_[i].revision = nextRevision_++;
                changedAt(i);
            } else {
                // Equal: the new copy is kept, so the previous reply is
                // released instead of living on beside it.
                entries_[i].row = row;
            }
            continue;
        }
        int from = -1;
        for (int j = i + 1; j < entries_.size(); ++j) {
            if (entries_.at(j).row.id == id) {
                from = j;
                break;
            }
        }
        if (from >= 0) {
            beginMoveRows({}, from, from, {}, i);
            entries_.move(from, i);
            endMoveRows();
            if (entries_.at(i).row.raw != row.raw) {
                entries_[i].row = row;
                entries_[i].revision = nextRevision_++;
                changedAt(i);
            } else {
                entries_[i].row = row;
            }
        } else {
            beginInsertRows({}, i, i);
            entries_.insert(i, {row, nextRevision_++});
            endInsertRows();
        }
    }
    if (entries_.size() > rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(entries_.size()) - 1);
        entries_.resize(rows.size());
        endRemoveRows();
    }
}

void InboxListModel::setSelectedId(const QString &id)
{
    if (id == selectedId_)
        return;
    const QString before = selectedId_;
    selectedId_ = id;
    for (int i = 0; i < entries_.size(); ++i) {
        const QString &rowId = entries_.at(i).row.id;
        if (!rowId.isEmpty() && (rowId == before || rowId == id)) {
            entries_[i].revision = nextRevision_++;
            changedAt(i);
        }
    }
}

void InboxListModel::refreshTexts()
{
    if (entries_.isEmpty())
        return;
    for (Entry &entry : entries_)
        entry.revision = nextRevision_++;
    Q_EMIT dataChanged(index(0), index(int(entries_.size()) - 1));
}
