/*
 * Composes the text of each failure once, in its constructor, so that what() only returns stored
 * bytes.
 */
#include "foundation/base/quorvia_exception.h"

// text_ is declared before utf8_ and so is set first; utf8_ must read the member, as the parameter
// has been moved from.
QuorviaException::QuorviaException(QString text) : text_(std::move(text)), utf8_(text_.toUtf8()) {}

const char *QuorviaException::what() const noexcept
{
    return utf8_.constData();
}

// The base is built before the members, so message is still whole when the prefix is added and is
// moved only afterwards.
APIRequestException::APIRequestException(int statusCode, QString message)
    : QuorviaException(QStringLiteral("Exception: ") + message)
    , statusCode(statusCode)
    , message(std::move(message))
{
}

FormatException::FormatException(const QString &detail)
    : QuorviaException(QStringLiteral("FormatException: ") + detail)
    , detail(detail)
{
}

namespace {

QString transportPrefix(TransportException::Kind kind)
{
    switch (kind) {
    case TransportException::Kind::Timeout:
        return QStringLiteral("TimeoutException: ");
    case TransportException::Kind::Cancelled:
        return QStringLiteral("CancelledException: ");
    case TransportException::Kind::Connection:
        break;
    }
    // Connection leaves the switch and ends here, so each path returns a prefix.
    return QStringLiteral("ConnectionException: ");
}

} // namespace

TransportException::TransportException(Kind kind, const QString &detail)
    : QuorviaException(transportPrefix(kind) + detail)
    , kind(kind)
{
}
