#pragma once

// Conversation avatars: images loaded from the service without the session's
// token, through a network manager of their own that keeps no cookies,
// decoded off the UI thread and kept in a cache bounded by bytes. Views ask
// for an address and repaint on loaded(); a failed address is not asked for
// again in this run.

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

class AvatarImages : public QObject
{
    Q_OBJECT
public:
    // The images are scaled to fit this square (enough for a 40 px avatar
    // at a device pixel ratio of 4).
    static constexpr int kMaxSide = 160;
    static constexpr qint64 kDefaultCacheBytes = qint64(16) * 1024 * 1024;
    static constexpr qint64 kMaxReplyBytes = qint64(8) * 1024 * 1024;

    // The process's loader.
    static AvatarImages &shared();

    explicit AvatarImages(qint64 cacheBytes = kDefaultCacheBytes, QObject *parent = nullptr);
    ~AvatarImages() override;

    // The image of an address when it is loaded; otherwise starts loading it
    // (once) and gives nothing.
    std::optional<QImage> image(const QUrl &address);
    // Whether loading the address failed.
    bool failed(const QUrl &address) const;
    // Bytes the cached images take.
    qint64 cachedBytes() const { return cache_.totalCost(); }
    // Forgets every image and failure.
    void clear();

    // The address an "avatar_url" loads from: only a relative reference of
    // the form "/api/v1/conversations/…/avatar" (no host of its own),
    // resolved against the API base; nothing for anything else.
    static std::optional<QUrl> addressOf(const QString &avatarUrl, const QString &apiBase);

Q_SIGNALS:
    // An address finished loading (check image() / failed()).
    void loaded(const QUrl &address);

private:
    void start(const QUrl &address);
    void finished(QNetworkReply *reply, const QString &key);

    QNetworkAccessManager *network_;
    QCache<QString, QImage> cache_;
    QSet<QString> loading_;
    QSet<QString> failed_;
};
