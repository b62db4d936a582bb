/*
 * Builds an id digit by digit; each digit carries four random bits, so hex(32) holds 128.
 */
#include "foundation/base/request_id.h"

#include <QRandomGenerator>

namespace request_id {

QString hex(int digits)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    QString id;
    id.reserve(digits);
    QRandomGenerator *source = QRandomGenerator::system();
    for (int i = 0; i < digits; ++i)
        id.append(QLatin1Char(kDigits[source->bounded(16)]));
    return id;
}

} // namespace request_id
