#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <concepts>
#include <exception>
#include <optional>
#include <functional>
#include <type_traits>
#include <utility>

// One request of an action, run for the object it belongs to (a page, a
// dialog, a state object), with its failure shown:
//
//     busy_ = true;
//     render();
//     if (const auto reply = co_await page_request::run(this, error_, api_(path, method, body)))
//         keys_ = McpKey::listFromJson(*reply);
//     busy_ = false;
//     render();
//
// - Success: the request's value (a request without one gives true).
// - Failure while the owner lives: nothing (false), and the failure is
//   shown: `line`, the owner's error line (or a local of the action), takes its
//   text as i18n::errorText words it (the service cannot be reached, a reply
//   of an unexpected shape, a message the catalogues know), or as
//   i18n::serviceMessage words it (Wording::serviceMessage: screens that show
//   the service's own messages; Wording::serviceText: its text untouched); or a member function of the owner takes the
//   failure itself (the session's notice, a page's own words). The line is
//   left alone on success: the caller clears it when the action starts.
// - The owner gone by the time the request ends (or fails): run() does not
//   come back. It throws a cancelled TransportException, so not a line of the
//   caller runs after the owner is gone; quiet_task::spawn, which started the
//   action for the same owner, drops it without a word. So the caller tests
//   nothing after the await, and touches members freely.
// - The owner's requests go through its bound helper (api_(...),
//   state.api(this)), which aborts them when the owner goes.
// - Pass the error line or a member function, never a lambda: GCC 12
//   destroys a lambda made in an awaited call's arguments twice.
namespace page_request {

// In which words an error line tells a failure.
enum class Wording {
    errorText,      // i18n::errorText
    serviceMessage, // i18n::serviceMessage
    // The service's own text as it came (a message or a code), without its
    // "Exception: "; reachability and shape failures as errorText words them.
    serviceText,
};

// The failure's text for an error line.
QString failureText(const std::exception &failure, Wording wording);

// What run() gives: the value, or true for a request without one.
template<typename T>
using Outcome = std::conditional_t<std::is_void_v<T>, bool, std::optional<T>>;

namespace detail {

// Throws the cancellation of a request whose owner is gone.
[[noreturn]] void ownerGone();

struct LineNotice
{
    QString *line;
    Wording wording;
    void operator()(const std::exception &failure) const { *line = failureText(failure, wording); }
};

template<typename Owner>
struct MemberNotice
{
    Owner *owner;
    void (Owner::*show)(const std::exception &failure);
    void operator()(const std::exception &failure) const { (owner->*show)(failure); }
};

// Gives the value as it came.
struct AsItCame
{
    template<typename V>
    V operator()(V &&value) const
    {
        return std::forward<V>(value);
    }
};

template<typename T, typename Read>
struct Reading
{
    using type = std::optional<std::decay_t<std::invoke_result_t<Read, T &&>>>;
};
template<typename Read>
struct Reading<void, Read>
{
    using type = bool;
};

template<typename T, typename Notice, typename Read>
QCoro::Task<typename Reading<T, Read>::type> settle(QPointer<QObject> owner, Notice notice, QCoro::Task<T> request,
                                                    Read read)
{
    typename Reading<T, Read>::type outcome{};
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(request);
            outcome = true;
        } else {
            outcome.emplace(read(co_await std::move(request)));
        }
    } catch (const std::exception &failure) {
        if (owner)
            notice(failure);
    }
    if (!owner)
        ownerGone();
    co_return outcome;
}

} // namespace detail

// Runs `request` for `owner`; a failure goes to `line`.
template<typename T>
QCoro::Task<Outcome<T>> run(QObject *owner, QString &line, QCoro::Task<T> request, Wording wording = Wording::errorText)
{
    return detail::settle(QPointer<QObject>(owner), detail::LineNotice{&line, wording}, std::move(request),
                          detail::AsItCame());
}

// The same, with the reply read into its record (`read`, a function such as
// &Record::fromJson, never a lambda) before it counts as a success: a reply
// of the wrong shape fails like the request.
template<typename T, typename Read>
requires std::invocable<Read, T &&> QCoro::Task<std::optional<std::decay_t<std::invoke_result_t<Read, T &&>>>>
run(QObject *owner, QString &line, QCoro::Task<T> request, Read read, Wording wording = Wording::errorText)
{
    return detail::settle(QPointer<QObject>(owner), detail::LineNotice{&line, wording}, std::move(request),
                          std::move(read));
}

// Runs `request` for `owner`; a failure goes to the owner's `show`.
template<typename Owner, typename T>
requires std::derived_from<Owner, QObject> QCoro::Task<Outcome<T>>
run(Owner *owner, void (Owner::*show)(const std::exception &failure), QCoro::Task<T> request)
{
    return detail::settle(QPointer<QObject>(owner), detail::MemberNotice<Owner>{owner, show}, std::move(request),
                          detail::AsItCame());
}

// The same, with the reply read into its record first (as above).
template<typename Owner, typename T, typename Read>
requires std::derived_from<Owner, QObject> && std::invocable<Read, T &&>
    QCoro::Task<std::optional<std::decay_t<std::invoke_result_t<Read, T &&>>>>
    run(Owner *owner, void (Owner::*show)(const std::exception &failure), QCoro::Task<T> request, Read read)
{
    return detail::settle(QPointer<QObject>(owner), detail::MemberNotice<Owner>{owner, show}, std::move(request),
                          std::move(read));
}

} // namespace page_request
