#pragma once

// What the customer panel knows about the person behind one conversation:
// the visitor record (or, for an e-mail conversation, its e-mail record) and
// the project events linked to the conversation. Loaded at once, again every
// 15 seconds and on request; a failed load keeps the last good copy.

#include "foundation/base/foreground_poller.h"
#include "foundation/net/api_session.h"

#include <QJsonArray>
#include <QJsonObject>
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

    const QJsonObject &conversation() const { return conversation_; }
    QString conversationId() const;
    QString channelKind() const;
    const QJsonObject &record() const { return record_; }
    const QJsonArray &events() const { return events_; }
    bool loading() const { return loading_; }
    bool failed() const { return failed_; }
    bool busy() const { return busy_; }
    const ForegroundPoller &poller() const { return poller_; }

    // The record's value under a key as text (absent and null: empty).
    QString value(const QString &key) const;

    // ---- Derived values ---------------------------------------------------------
    // A JSON value as the panel shows it: texts as they are, numbers in
    // decimal, true/false, other values as compact JSON; null and absent empty.
    static QString displayText(const QJsonValue &value);
    // The browser and operating system a user agent names; empty when none.
    static QString browserName(const QString &userAgent);
    static QString osName(const QString &userAgent);
    // A place name of "geo": the interface language, its base language, then
    // English; empty when none.
    static QString geoName(const QJsonValue &names, const QString &language);
    struct Messenger
    {
        QString name;    // "VK", "MAX", "WWChat", "Telegram"
        QString idLabel; // "VK user ID", ...
        QJsonObject identity;
    };
    // The first of "vk", "max", "wwchat", "telegram" that is an object.
    static std::optional<Messenger> messenger(const QJsonObject &record);
    // An http or https address with a host, else nothing.
    static std::optional<QUrl> webAddress(const QString &address);
    // The address without its leading "http://" or "https://".
    static QString withoutScheme(const QString &address);

Q_SIGNALS:
    void changed();

private:
    ApiCall api_;
    QJsonObject conversation_;
    QJsonObject record_;
    QJsonArray events_;
    bool loading_ = true;
    bool failed_ = false;
    bool busy_ = false;
    ForegroundPoller poller_{kPollInterval, [this] { return load(); }};
};
