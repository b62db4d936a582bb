#pragma once

// What a connected application reports about the customer of an "api"
// conversation, loaded from one request every 15 seconds, and the operator
// actions it offers. An action is sent as one idempotent request: its
// request id (32 hex digits) stays the same for every retry after a
// failure and is new after a success.

#include "customer/state/integration_record.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/net/api_session.h"

#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <optional>

class IntegrationCustomerState : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPollInterval{15};
    static constexpr int kRequestIdDigits = 32;
    static constexpr int kShownResults = 5;

    // Starts the first load at once and the 15-second poll.
    IntegrationCustomerState(ApiCall api, QString conversationId, QObject *parent = nullptr);

    // Single flight; never fails ("Could not load application data").
    QCoro::Task<> load();
    // Sends the action (already confirmed by the operator when it asks for
    // it); one at a time. Never fails: the failure's text becomes the error.
    QCoro::Task<> runAction(IntegrationRecord::Action action);
    // Opens an https address with a host; anything else is ignored.
    void open(const QString &address);
    // The access links of an attachment; opens its download address.
    QCoro::Task<> attachment(QString attachmentId);

    QString conversationId() const { return conversationId_; }
    const IntegrationRecord &record() const { return record_; }
    QString error() const { return error_; }
    bool loading() const { return loading_; }
    bool busy() const { return busy_; }
    const ForegroundPoller &poller() const { return poller_; }
    bool acting() const { return acting_; }
    bool available() const;
    bool enabled() const;
    // The stored request id of an action that has not succeeded yet.
    QString requestIdFor(const QString &actionId) const { return requestIds_.value(actionId); }

    bool actionEnabled(const IntegrationRecord::Action &action) const;
    // The lines of "Action results": the first five requests.
    struct ResultLine
    {
        QString title; // the action's label (or its id) · the translated state
        QString message;
    };
    QList<ResultLine> resultLines() const;

    // A field value as the card shows it ("—" for null; "Yes"/"No";
    // a date in the interface language's numeric form).
    static QString display(const QJsonValue &value, const QString &type);
    static std::optional<QUrl> httpsAddress(const QString &address);

Q_SIGNALS:
    void changed();

private:
    ApiCall api_;
    QString conversationId_;
    IntegrationRecord record_;
    QString error_;
    bool loading_ = true;
    bool busy_ = false;
    bool acting_ = false;
    QHash<QString, QString> requestIds_;
    ForegroundPoller poller_{kPollInterval, [this] { return load(); }};
};
