#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// What the update tests make: a signing key pair of their own, update
// archives (tar, gzip) with any entries, and feeds that offer them.
namespace update_fixture {

struct KeyPair
{
    QString publicKey; // Base64, as the settings hold it
    QByteArray secretKey;
};
KeyPair makeKeyPair();
// The Ed25519 signature over the bytes, in Base64.
QByteArray sign(const QByteArray &data, const KeyPair &keys);

struct TarEntry
{
    TarEntry(QByteArray name, QByteArray data, char type = '0', int mode = 0644, QByteArray link = {})
        : name(std::move(name))
        , data(std::move(data))
        , type(type)
        , mode(mode)
        , link(std::move(link))
    {
    }
    QByteArray name;
    QByteArray data;
    char type = '0'; // '0' file, '5' folder, '1' hard link, '2' symbolic link
    int mode = 0644;
    QByteArray link;
};
QByteArray tar(const QList<TarEntry> &entries);
QByteArray gzip(const QByteArray &data);

struct FeedItem
{
    FeedItem(QString version, QString url, qint64 length, QByteArray signature, QString os = {})
        : version(std::move(version))
        , url(std::move(url))
        , length(length)
        , signature(std::move(signature))
        , os(std::move(os))
    {
    }
    QString version;
    QString url;
    qint64 length = 0;
    QByteArray signature;
    QString os; // sparkle:os, empty: none
};
QByteArray feed(const QList<FeedItem> &items);

// Writes the updater's settings file: the public key, and the automatic
// checks choice unless it is null.
void writeSettings(const QString &fileName, const QString &publicKey, const QVariant &automatic = {});

} // namespace update_fixture
