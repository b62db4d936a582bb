#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QNetworkReply;

namespace update_feed {

// The update feed of a region: "https://<region's domain>/downloads/linux/appcast.xml",
// the ru domain for "ru" and the global one otherwise. The console's
// development override of a region's service address (QUORVIA_SERVICE_RU,
// QUORVIA_SERVICE_GLOBAL) applies as it does to the app's site address, and
// only on a loopback host.
QUrl address(const QString &region);

// Updates travel over https only; plain http only to this machine.
bool allowed(const QUrl &url);

// This machine: "localhost" or a literal loopback address (127.0.0.0/8,
// ::1). A name is never looked up ("127.www.example.net" is not one).
bool loopback(const QString &host);

// The region's feed is the development override's (see address()): only
// then may the user's settings name another update-signing key.
bool overridden(const QString &region);

} // namespace update_feed

// One GET of an update's feed or file, with a cap on its size: into memory
// (the feed) or into a file (the update), never more bytes than allowed.
// Redirects are followed only when they are not less safe, and to allowed
// addresses. A transfer that makes no progress (no answer, no bytes) for the
// stall time-out fails. Ends with one finished().
class UpdateTransfer : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStallTimeout = std::chrono::seconds(30);

    UpdateTransfer(QNetworkAccessManager &network, std::chrono::milliseconds stallTimeout = kStallTimeout,
                   QObject *parent = nullptr);
    ~UpdateTransfer() override;

    // Into memory: at most maxBytes.
    void fetch(const QUrl &url, qint64 maxBytes);
    // Into a new file (0600): exactly `length` bytes, or it fails.
    void download(const QUrl &url, qint64 length, const QString &fileName);
    void abort();

    QByteArray data() const { return data_; }

Q_SIGNALS:
    // Empty error: done. A failed download leaves no file.
    void finished(const QString &error);

private:
    void start(const QUrl &url);
    void take();
    void done();
    void fail(const QString &error);
    void progressed();

    QNetworkAccessManager &network_;
    QTimer stall_;
    QPointer<QNetworkReply> reply_;
    QByteArray data_;
    QFile file_;
    qint64 limit_ = 0;
    qint64 received_ = 0;
    bool exact_ = false;
    bool ended_ = false;
};
