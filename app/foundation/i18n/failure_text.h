#pragma once

#include <QString>

#include <exception>

// How a failure is told to the operator, beside i18n::errorText (which
// also words a service that could not be reached: "The service cannot be
// reached. Check your connection and try again.", and never shows a
// service's code or a reply's raw detail).
namespace i18n {

// Whether the failure means the service could not be reached (no
// connection, a dropped one, a deadline), not a refusal or a bad reply.
bool isUnreachable(const std::exception &error);
// For screens that show the service's own messages as they come: a
// reachability or format failure as errorText words it, anything else the
// translated text without its first "Exception: ".
QString serviceMessage(const std::exception &error);
// Whether a failure's text (what() of the exception) says the service could
// not be reached.
bool isUnreachableText(const QString &failureText);

// What a page knows of its loads: whether one runs, and how the last one
// failed (its text as serviceMessage words it, and whether the service could
// not be reached); a good load clears the failure.
struct LoadStatus
{
    bool loading = false;
    QString failure;
    bool unreachable = false;

    bool failed() const { return !failure.isEmpty(); }
    void start() { loading = true; }
    void succeed();
    void fail(const std::exception &error);
};

} // namespace i18n
