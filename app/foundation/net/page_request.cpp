/*
 * Supplies the untemplated parts of run(): the wording of a failure and the exception that ends an
 * action whose owner is gone.
 */
#include "foundation/net/page_request.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/failure_text.h"
#include "foundation/i18n/i18n.h"

namespace page_request {

QString failureText(const std::exception &failure, Wording wording)
{
    switch (wording) {
    case Wording::serviceMessage:
        return i18n::serviceMessage(failure);
    case Wording::serviceText:
        // Transport and format failures carry no text of the service, so they leave the switch and
        // get the errorText wording below.
        if (!dynamic_cast<const TransportException *>(&failure) && !dynamic_cast<const FormatException *>(&failure))
            return i18n::withoutExceptionPrefix(QString::fromUtf8(failure.what()));
        break;
    case Wording::errorText:
        break;
    }
    return i18n::errorText(failure);
}

namespace detail {

void ownerGone()
{
    throw TransportException(TransportException::Kind::Cancelled, QStringLiteral("the request's owner is gone"));
}

} // namespace detail

} // namespace page_request
