#include "update_key.h"

#include <QFile>

#include <sodium.h>

namespace {

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::optional<QByteArray> strictBase64(const QByteArray &text)
{
    auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // Only the one canonical spelling of the bytes.
    if (!decoded || decoded.decoded.toBase64() != text)
        return std::nullopt;
    return decoded.decoded;
}

} // namespace

std::optional<UpdateKey> UpdateKey::fromBase64(const QString &text)
{
    static_assert(crypto_sign_PUBLICKEYBYTES == 32);
    if (text.size() != 44 || !sodiumReady())
        return std::nullopt;
    const std::optional<QByteArray> bytes = strictBase64(text.toLatin1());
    if (!bytes || bytes->size() != crypto_sign_PUBLICKEYBYTES)
        return std::nullopt;
    UpdateKey key;
    std::copy(bytes->cbegin(), bytes->cend(), key.key_.begin());
    return key;
}

bool UpdateKey::verifies(const unsigned char *data, qint64 size, const QByteArray &signatureBase64) const
{
    const std::optional<QByteArray> signature = strictBase64(signatureBase64);
    if (!signature || signature->size() != crypto_sign_BYTES || size < 0 || !sodiumReady())
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature->constData()), data,
                                       static_cast<unsigned long long>(size), key_.data())
        == 0;
}

bool UpdateKey::verifiesFile(const QString &path, const QByteArray &signatureBase64) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size == 0)
        return verifies(nullptr, 0, signatureBase64);
    const uchar *bytes = file.map(0, size);
    if (!bytes)
        return false;
    const bool good = verifies(bytes, size, signatureBase64);
    file.unmap(const_cast<uchar *>(bytes));
    return good;
}
