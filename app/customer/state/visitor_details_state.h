#pragma once

// What the customer panel knows about the person behind one conversation:
// the visitor record (or, for an e-mail conversation, its e-mail record) and
// the project events linked to the conversation. Loaded at once, again every
// 15 seconds and on request; a failed load keeps the last good copy.

#include "customer/state/project_event.h"
#include "customer/state/visitor_record.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/net/api_session.h"
#include "inbox/state/conversation_row.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

class VisitorDetailsState : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPollInterval{15};

    // Starts the first load at once and the 15-second poll.
    VisitorDetailsState(ApiCall api, QJsonObject conversation, QObject *parent = nullptr);

    // Single flight: a call while one runs returns at once. Never fails.
    QCoro::Task<> load();

    // The conversation's row; an unreadable one reads as empty.
    const ConversationRow &conversation() const { return conversation_; }
    QString conversationId() const;
    QString channelKind() const;
    const VisitorRecord &record() const { return record_; }
    const QList<ProjectEvent> &events() const { return events_; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    bool busy() const { return busy_; }
    const ForegroundPoller &poller() const { return poller_; }

    // The record's value under a key as text (absent and null: empty), as
    // the service sent it.
    QString value(const QString &key) const;

    // ---- Derived values ---------------------------------------------------------
    // A JSON value as the panel shows it: texts as they are, numbers in
    // decimal, true/false, other values as compact JSON; null and absent empty.
    static QString displayText(const QJsonValue &value);
    // The browser and operating system a user agent names; empty when none.
    static QString browserName(const QString &userAgent);
    static QString osName(const QString &userAgent);
    // An http or https address with a host, else nothing.
    static std::optional<QUrl> webAddress(const QString &address);
    // The address without its leading "http://" or "https://".
    static QString withoutScheme(const QString &address);

Q_SIGNALS:
    void changed();

private:
    ApiCall api_;
    ConversationRow conversation_;
    QJsonObject recordJson_;
    VisitorRecord record_;
    QList<ProjectEvent> events_;
    bool loading_ = true;
    bool failed_ = false;
    bool busy_ = false;
    ForegroundPoller poller_{kPollInterval, [this] { return load(); }};
};
