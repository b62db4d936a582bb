#pragma once

// One value that the service computes from a reply-template variable of a
// conversation (the customer's subscription link, for instance): resolved on
// demand, shown masked until revealed, and resolved afresh for every copy
// and insertion, so what leaves the card is always the value of that moment.

#include "foundation/net/api_session.h"
#include "reply_tools/state/template_resolution.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class SubscriptionLinkState : public QObject
{
    Q_OBJECT
public:
    using Insert = std::function<void(const QString &value)>;

    // Loads at once when enabled.
    SubscriptionLinkState(ApiCall api, QString conversationId, QString key, QString label, Insert insert, bool enabled,
                          QObject *parent = nullptr);

    // Another conversation or key: everything is reset and loaded again.
    // The same ones: a change of the enabled flag resets (keeping the chosen
    // object) or loads.
    void setTarget(const QString &conversationId, const QString &key, bool enabled);
    void setEnabled(bool enabled) { setTarget(conversationId_, key_, enabled); }

    // The resolved value; nothing when disabled, failed or overtaken.
    QCoro::Task<std::optional<QString>> load();
    // Resolves again, then writes the value to the clipboard ("Copied").
    QCoro::Task<> copy();
    // Resolves again, then hands the value to the insert callback.
    QCoro::Task<> insert();
    void choose(const QString &selectionId);
    void toggleRevealed();

    QString conversationId() const { return conversationId_; }
    QString key() const { return key_; }
    QString title() const;
    QString value() const { return value_; }
    QString selectionId() const { return selectionId_; }
    QString error() const { return error_; }
    QString notice() const { return notice_; }
    const QList<TemplateResolution::Choice> &choices() const { return choices_; }
    bool loading() const { return loading_; }
    bool revealed() const { return revealed_; }
    bool enabled() const { return enabled_; }
    // "Loading…", "—", the masked or the whole value.
    QString displayValue() const;
    static QString masked(const QString &value);

Q_SIGNALS:
    void changed();

private:
    void reset(bool keepSelection);

    ApiCall api_;
    QString conversationId_;
    QString key_;
    QString label_;
    Insert insert_;
    bool enabled_;

    QString value_;
    QString selectionId_;
    QString error_;
    QString notice_;
    QList<TemplateResolution::Choice> choices_;
    bool loading_ = false;
    bool revealed_ = false;
    quint64 counter_ = 0;
};
