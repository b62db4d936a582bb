#pragma once

// Paints the conversation list's rows as MobileConversationTile cards: the
// avatar, the name and time, the preview with the unread pill, and the line
// of channel icon, project and tags. No widget per row: the texts of a row
// are laid out once (per width, language and day) and kept until its data
// changes.

#include <QDate>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

class ConversationTileDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // Card geometry.
    static constexpr int kMarginX = 12;
    static constexpr int kMarginY = 4;
    static constexpr int kPadding = 14;
    static constexpr int kRadius = 20;
    static constexpr int kAvatar = 40;
    static constexpr int kAvatarGap = 10;
    static constexpr int kChannelIcon = 14;

    // apiBase: the session's API address for the avatars ("" = the region's).
    explicit ConversationTileDelegate(QObject *parent = nullptr);

    void setApiBase(const QString &apiBase) { apiBase_ = apiBase; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Forgets every laid-out row (the fonts or the appearance changed).
    void clearCache() { cache_.clear(); }
    qsizetype cachedRows() const { return cache_.size(); }

private:
    struct Layout
    {
        quint64 revision = 0;
        int width = 0;
        QString language;
        QDate day;
        QStaticText name;
        QStaticText time;
        qreal timeWidth = 0;
        QStaticText preview;
        QStaticText meta;
        QString unreadText;
        qreal pillWidth = 0;
        int unread = 0;
        bool hasMeta = false;
        bool bold = false;
        QString channelKind;
        QString displayName;
        QString avatarUrl;
    };
    const Layout &layoutFor(const QModelIndex &index, int width) const;

    QString apiBase_;
    mutable QHash<QString, Layout> cache_;
};
