#pragma once

#include <QString>

namespace request_id {

// A request id of the given number of lowercase hexadecimal digits, each
// drawn on its own from the system's cryptographically secure source.
QString hex(int digits);

} // namespace request_id
