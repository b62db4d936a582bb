#pragma once

// The rows the conversation list shows (a folder of the list, or the search
// results) as a list model, and what one row's card says.
//
// The model is updated in place: setRows() compares the new rows with the
// shown ones by id, so a refresh that changes one conversation changes one
// row (dataChanged), a new conversation inserts one, a vanished one removes
// one; only a change of what is shown (another folder, the search) resets it.

#include "inbox/state/conversation_row.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QStringList>

// What the card of one conversation row shows.
struct ConversationTile
{
    QString id;
    QString name;        // the customer's display name ("Website visitor" translated)
    QString preview;     // the last message, or "New conversation"
    QString time;        // inboxTime of the row's last update
    QString project;     // "" when none
    QString channelKind; // "" when the row has none
    bool hasChannelKind = false;
    int unread = 0;
    bool selected = false;
    QStringList tags;  // agent, "Assistant", operator group, "Customer blocked"
    QString avatarUrl; // as the row gives it

    // The third line: project and tags, empty texts left out, joined by " · ".
    QString metaLine() const;
    // Whether the card has a third line (a project or a tag).
    bool hasMetaLine() const { return !project.isEmpty() || !tags.isEmpty(); }
};

namespace inbox_rows {
// The card of a row; selectedId is the open conversation's id ("" for none).
ConversationTile tile(const ConversationRow &row, const QString &selectedId);
} // namespace inbox_rows

class InboxListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role {
        RowRole = Qt::UserRole + 1, // the conversation row (ConversationRow)
        IdRole,
        NameRole,
        PreviewRole,
        TimeRole,
        MetaLineRole,
        ChannelKindRole,
        UnreadRole,
        SelectedRole,
        AvatarUrlRole,
        RevisionRole, // changes whenever the row's data changes
    };

    explicit InboxListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Shows these rows. reset: a different list (another folder, the
    // search); otherwise the shown rows are updated in place by id.
    void setRows(const QList<ConversationRow> &rows, bool reset = false);
    QList<ConversationRow> rows() const;
    ConversationRow rowAt(int index) const;
    // The row index of a conversation id, -1 when not shown.
    int indexOfId(const QString &id) const;

    // The open conversation, marked selected.
    void setSelectedId(const QString &id);
    QString selectedId() const { return selectedId_; }
    // The texts changed without the rows (language, the day): every row
    // is announced as changed.
    void refreshTexts();

private:
    void changedAt(int index);

    // The shown rows (shared with the list that gave them until one
    // changes) and, beside them, each row's revision.
    QList<ConversationRow> rows_;
    QList<quint64> revisions_;
    QString selectedId_;
    quint64 nextRevision_ = 1;
};
