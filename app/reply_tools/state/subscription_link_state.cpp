/*
 * Resolves one variable by posting it as the whole content of a template, and keeps the outcome
 * for display. All requests go through load(): the constructor, setTarget() and choose() start it
 * in the background, while copy() and insert() await it and act only on a returned value. Each
 * load and reset raises a counter, and a reply that finds a newer number changes nothing. The
 * object may be destroyed during a wait, so the coroutines test a guarded pointer before they
 * touch members again.
 */
#include "reply_tools/state/subscription_link_state.h"

#include "foundation/base/quiet_task.h"
#include "foundation/i18n/i18n.h"
#include "foundation/base/quorvia_exception.h"
#include "foundation/net/api_transport.h"
#include "reply_tools/state/template_variables.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>

namespace {

// The number of bullets is fixed, so the mask does not tell the value's length.
constexpr char16_t kBullets[] = u"••••••••";

// The failure's message as the card shows it.
class Unresolved : public std::exception
{
public:
    // The parameter has been moved from by the time the bytes are made, hence the member is named
    // through this. The bytes are kept because what() returns a pointer into them.
    explicit Unresolved(QString message) : message(std::move(message)), utf8_(this->message.toUtf8()) {}
    const char *what() const noexcept override { return utf8_.constData(); }
    QString message;

private:
    QByteArray utf8_;
};

} // namespace

SubscriptionLinkState::SubscriptionLinkState(ApiCall api, QString conversationId, QString key, QString label,
                                             Insert insert, bool enabled, QObject *parent)
    : QObject(parent)
    , api_(api.boundTo(this))
    , conversationId_(std::move(conversationId))
    , key_(std::move(key))
    , label_(std::move(label))
    , insert_(std::move(insert))
    , enabled_(enabled)
{
    if (enabled_)
        quiet_task::spawn(this, load(), "Resolving a template link");
}

QString SubscriptionLinkState::title() const
{
    if (key_ == QLatin1String("subscription_url"))
        return i18n::t("Subscription link");
    return label_;
}

void SubscriptionLinkState::reset(bool keepSelection)
{
    // Makes any request still under way outdated. Such a load returns without clearing the loading
    // flag, which is why that is done here.
    ++counter_;
    value_.clear();
    if (!keepSelection)
        selectionId_.clear();
    choices_ = {};
    error_.clear();
    notice_.clear();
    loading_ = false;
    revealed_ = false;
}

void SubscriptionLinkState::setTarget(const QString &conversationId, const QString &key, bool enabled)
{
    if (conversationId != conversationId_ || key != key_) {
        // The new target must be in place before load(), which builds its request from these
        // members. The old selection is dropped along with the old target.
        conversationId_ = conversationId;
        key_ = key;
        enabled_ = enabled;
        reset(false);
        Q_EMIT changed();
        if (enabled_)
            quiet_task::spawn(this, load(), "Resolving a template link");
        return;
    }
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    if (!enabled_) {
        // The selection survives being disabled, so the next load sends it again.
        reset(true);
        Q_EMIT changed();
        return;
    }
    quiet_task::spawn(this, load(), "Resolving a template link");
}

QCoro::Task<std::optional<QString>> SubscriptionLinkState::load()
{
    if (!enabled_)
        co_return std::nullopt;
    // With two loads started in a row, numbered 1 and 2, the reply to the first finds 2 in the
    // member and is discarded.
    const quint64 counter = ++counter_;
    const QPointer<SubscriptionLinkState> self(this);
    loading_ = true;
    error_.clear();
    notice_.clear();
    value_.clear();
    revealed_ = false;
    Q_EMIT changed();

    // The call, path and body are locals of the coroutine, so a change of target during the wait
    // does not alter the request.
    const ApiCall call = api_;
    const QString path = QStringLiteral("/conversations/") + api_transport::pathSegment(conversationId_)
        + QStringLiteral("/reply-template");
    // The key "subscription_url" is sent as "{{subscription_url}}", so the rendered content is the
    // bare value.
    const QJsonObject body{{QStringLiteral("content"), QStringLiteral("{{") + key_ + QStringLiteral("}}")},
                           {QStringLiteral("selection_id"), selectionId_}};
    std::optional<QString> result;
    try {
        const QJsonValue reply = co_await call(path, QStringLiteral("POST"), QJsonValue(body));
        // The pointer is tested first, because the counter is itself a member of the object that
        // may be gone.
        if (!self || counter != counter_)
            co_return std::nullopt;
        // Not an object: nothing is resolved.
        const TemplateResolution answer = TemplateResolution::fromJson(reply.toObject());
        // Stored before the ready test, so an answer that is not ready still offers its choices
        // next to the error.
        choices_ = answer.choices;
        if (answer.selectionId)
            selectionId_ = *answer.selectionId;
        if (!answer.ready)
            throw Unresolved(template_variables::templateMissing(answer));
        const QString content = answer.content;
        if (content.isEmpty())
            throw Unresolved(i18n::t("Link is unavailable"));
        value_ = content;
        result = content;
    } catch (const Unresolved &failure) {
        if (!self || counter != counter_)
            co_return std::nullopt;
        error_ = failure.message;
    } catch (const std::exception &failure) {
        // A failed request arrives here straight from the wait, without passing the check after
        // it, so the check is repeated.
        if (!self || counter != counter_)
            co_return std::nullopt;
        const auto *format = dynamic_cast<const FormatException *>(&failure);
        error_ = format ? format->detail : QString::fromUtf8(failure.what());
    }
    // Only the newest load gets this far, whether it succeeded or failed; after a failure the
    // result is empty and the callers do nothing.
    loading_ = false;
    Q_EMIT changed();
    co_return result;
}

QCoro::Task<> SubscriptionLinkState::copy()
{
    const QPointer<SubscriptionLinkState> self(this);
    const std::optional<QString> value = co_await load();
    // Without a value the clipboard keeps what it held.
    if (!self || !value)
        co_return;
    QGuiApplication::clipboard()->setText(*value);
    // Set after the load, which clears the notice when it starts.
    notice_ = i18n::t("Copied");
    Q_EMIT changed();
}

QCoro::Task<> SubscriptionLinkState::insert()
{
    const QPointer<SubscriptionLinkState> self(this);
    const std::optional<QString> value = co_await load();
    if (!self || !value)
        co_return;
    // Calling an empty std::function would throw.
    if (insert_)
        insert_(*value);
}

void SubscriptionLinkState::choose(const QString &selectionId)
{
    // Stored first, since load() puts it into the request; while disabled, load() returns at once
    // and the choice waits.
    selectionId_ = selectionId;
    quiet_task::spawn(this, load(), "Resolving a template link");
}

void SubscriptionLinkState::toggleRevealed()
{
    revealed_ = !revealed_;
    Q_EMIT changed();
}

QString SubscriptionLinkState::masked(const QString &value)
{
    const qsizetype scheme = value.indexOf(QLatin1String("://"));
    QString bullets = QString::fromUtf16(kBullets);
    if (scheme < 0)
        return bullets;
    return value.left(scheme) + QStringLiteral("://") + bullets;
}

QString SubscriptionLinkState::displayValue() const
{
    // Tested first because load() empties the value when it starts, and the dash would otherwise
    // appear during each request.
    if (loading_)
        return i18n::t("Loading…");
    if (value_.isEmpty())
        return QStringLiteral("—");
    return revealed_ ? value_ : masked(value_);
}
