#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

// The public half of the maker's Ed25519 update-signing key. Nothing is
// unpacked or run before its signature over the downloaded bytes checks out.
class UpdateKey
{
public:
    // 32 bytes written as 44 characters of standard Base64 (one padding
    // character); anything else is refused.
    static std::optional<UpdateKey> fromBase64(const QString &text);

    // The signature (64 bytes, Base64 as a feed writes it) is this key's
    // over exactly these bytes.
    bool verifies(const unsigned char *data, qint64 size, const QByteArray &signatureBase64) const;
    // The same over a whole file, read through a memory map.
    bool verifiesFile(const QString &path, const QByteArray &signatureBase64) const;

private:
    std::array<unsigned char, 32> key_{};
};
