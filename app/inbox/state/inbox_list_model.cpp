/*
 * Turns conversation rows into card texts for a view and announces changes row by row where it
 * can. data() serves the row, id, revision and selection directly and builds a ConversationTile
 * for the other roles it knows. rows_ and revisions_ run side by side, so an insert, move or
 * removal in one must be made in the other. Revisions come from nextRevision_, which only grows,
 * so a changed row gets a number not used before.
 */
#include "inbox/state/inbox_list_model.h"

#include "foundation/i18n/i18n.h"
#include "inbox/state/inbox_time.h"

#include <QHash>
#include <QSet>

// Project "Shop" with tags "Ann" and "Assistant" gives "Shop · Ann · Assistant"; skipped empty
// texts leave no stray separator.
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
    tile.id = row.id();
    // An empty selectedId selects nothing, not even a row whose id reads empty.
    tile.selected = !selectedId.isEmpty() && tile.id == selectedId;
    tile.unread = row.unread;
    tile.name = i18n::visitorName(row.name());
    // One line: the lines of a multi-line preview are read as one.
    tile.preview = row.preview().simplified();
    // Tested after simplified(), so a preview of blanks alone also gets the substitute text.
    if (tile.preview.isEmpty())
        tile.preview = i18n::t("New conversation");
    tile.time = inboxTime(row.updatedAt);
    tile.project = row.project();
    const std::optional<QString> channelKind = row.channelKind();
    tile.hasChannelKind = channelKind.has_value();
    tile.channelKind = channelKind.value_or(QString());

    const QString agentName = row.agentName();
    if (!agentName.isEmpty() && !row.isMine)
        tile.tags.append(agentName);
    if (row.automation)
        tile.tags.append(i18n::t("Assistant"));
    const QString group = row.operatorGroup();
    if (!group.isEmpty())
        tile.tags.append(group);
    if (row.blocked)
        tile.tags.append(i18n::t("Customer blocked"));
    tile.avatarUrl = row.avatarUrl();
    return tile;
}

} // namespace inbox_rows

InboxListModel::InboxListModel(QObject *parent) : QAbstractListModel(parent) {}

int InboxListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant InboxListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const ConversationRow &row = rows_.at(index.row());
    // These roles need no tile, which spares the translations and the time text for such calls.
    switch (role) {
    case RowRole:
        return QVariant::fromValue(row);
    case IdRole:
        return row.id();
    case RevisionRole:
        return revisions_.at(index.row());
    case SelectedRole:
        return !selectedId_.isEmpty() && row.id() == selectedId_;
    default:
        break;
    }
    const ConversationTile tile = inbox_rows::tile(row, selectedId_);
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
        // Preview "Hello", no time, 2 unread and project "Shop" read "Hello, 2, Shop".
        return parts.join(QStringLiteral(", "));
    }
    case PreviewRole:
        return tile.preview;
    case TimeRole:
        return tile.time;
    case MetaLineRole:
        return tile.metaLine();
    case ChannelKindRole:
        // An invalid value tells an absent channel kind from an empty one.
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
    return rows_;
}

ConversationRow InboxListModel::rowAt(int index) const
{
    // Out of range gives a default row, whose id reads empty.
    return index >= 0 && index < rows_.size() ? rows_.at(index) : ConversationRow();
}

int InboxListModel::indexOfId(const QString &id) const
{
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_.at(i).id() == id)
            return i;
    }
    return -1;
}

void InboxListModel::changedAt(int index)
{
    const QModelIndex at = this->index(index);
    Q_EMIT dataChanged(at, at);
}

// Without a reset the shown rows are edited until they equal the new ones. Shown A B C D and new C
// A E D: B is removed, C moves above A, A stays, E is inserted before D, and D stays. Each
// structural edit stands between its begin and end call, as QAbstractItemModel requires, so that
// persistent indexes follow their rows.
void InboxListModel::setRows(const QList<ConversationRow> &rows, bool reset)
{
    if (reset || rows_.isEmpty() || rows.isEmpty()) {
        // With either side empty, one reset does the work of many inserts or removals; with both
        // empty nothing is announced.
        if (rows_.isEmpty() && rows.isEmpty())
            return;
        beginResetModel();
        rows_ = rows;
        revisions_.resize(rows.size());
        for (quint64 &revision : revisions_)
            revision = nextRevision_++;
        endResetModel();
        return;
    }

    // 1. Rows whose id is gone go (as many of an id as the new rows hold
    // stay), removed in runs from the end so indexes stay valid.
    QHash<QString, int> wanted;
    wanted.reserve(rows.size());
    for (const ConversationRow &row : rows)
        wanted[row.id()] += 1;
    QList<bool> keep(rows_.size(), false);
    for (int i = 0; i < rows_.size(); ++i) {
        // An unknown id gets a count of 0 here and is not kept. Shown A A B against new A B keeps
        // the first A and drops the second.
        int &left = wanted[rows_.at(i).id()];
        if (left > 0) {
            keep[i] = true;
            --left;
        }
    }
    for (int last = int(rows_.size()) - 1; last >= 0; --last) {
        if (keep.at(last))
            continue;
        int first = last;
        while (first > 0 && !keep.at(first - 1))
            --first;
        beginRemoveRows({}, first, last);
        rows_.remove(first, last - first + 1);
        revisions_.remove(first, last - first + 1);
        endRemoveRows();
        // With rows 1, 2 and 4 of five to go, 4 is removed first, then 1 to 2 as one run; the
        // loop's decrement then steps to row 0.
        last = first;
    }

    // 2. In the new order: a row in place is updated, one further down is
    // moved up, a new one is inserted.
    for (int i = 0; i < rows.size(); ++i) {
        const ConversationRow &row = rows.at(i);
        const QString id = row.id();
        if (i < rows_.size() && rows_.at(i).id() == id) {
            // The whole object is compared, so a changed key that no card shows also raises the
            // revision.
            if (rows_.at(i).raw != row.raw) {
                rows_[i] = row;
                revisions_[i] = nextRevision_++;
                changedAt(i);
            } else {
                // Equal: the new copy is kept, so the previous reply is
                // released instead of living on beside it.
                rows_[i] = row;
            }
            continue;
        }
        int from = -1;
        // Rows 0 to i - 1 already match the new order, so only later ones are searched. This keeps
        // from above i, and beginMoveRows() accepts i as the destination.
        for (int j = i + 1; j < rows_.size(); ++j) {
            if (rows_.at(j).id() == id) {
                from = j;
                break;
            }
        }
        if (from >= 0) {
            beginMoveRows({}, from, from, {}, i);
            rows_.move(from, i);
            revisions_.move(from, i);
            endMoveRows();
            if (rows_.at(i).raw != row.raw) {
                rows_[i] = row;
                revisions_[i] = nextRevision_++;
                changedAt(i);
            } else {
                rows_[i] = row;
            }
        } else {
            beginInsertRows({}, i, i);
            rows_.insert(i, row);
            revisions_.insert(i, nextRevision_++);
            endInsertRows();
        }
    }
    if (rows_.size() > rows.size()) {
        beginRemoveRows({}, int(rows.size()), int(rows_.size()) - 1);
        rows_.resize(rows.size());
        revisions_.resize(rows.size());
        endRemoveRows();
    }
}

void InboxListModel::setSelectedId(const QString &id)
{
    if (id == selectedId_)
        return;
    const QString before = selectedId_;
    selectedId_ = id;
    for (int i = 0; i < rows_.size(); ++i) {
        const QString rowId = rows_.at(i).id();
        // The selection is not part of raw, so rows losing or gaining it need a new revision here.
        // Going from "3" to "7" announces both; going from "3" to "" announces only "3".
        if (!rowId.isEmpty() && (rowId == before || rowId == id)) {
            revisions_[i] = nextRevision_++;
            changedAt(i);
        }
    }
}

void InboxListModel::refreshTexts()
{
    // An empty list has no last row to form the range with.
    if (rows_.isEmpty())
        return;
    for (quint64 &revision : revisions_)
        revision = nextRevision_++;
    Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1));
}
