#pragma once

#include "foundation/design/quorvia_ui_forms.h"
#include "foundation/net/api_session.h"
#include "settings/state/telegram_notifications.h"

#include <QCoroTask>
#include <QPointer>
#include <QUrl>

#include <optional>

// The messenger-alert card of the account settings for one messenger
// ("telegram" or "max"): links a messenger account to the operator's,
// confirms, checks and unlinks it. It loads on creation, on every change of
// the sync counter (realtime "sync" events), when the application returns
// to the foreground and on "Check connection".
class TelegramNotificationSettings : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // `changes` is the session's sync counter (may be null: no reloads on sync).
    TelegramNotificationSettings(const QString &kind, ApiCall api, TelegramNotificationChanges *changes,
                                 QWidget *parent = nullptr);
    ~TelegramNotificationSettings() override;

    QString kind() const { return kind_; }
    // "/me/" + kind.
    QString settingsPath() const;
    bool isBusy() const { return busy_; }
    bool isLoading() const { return loading_; }
    bool isLoadRunning() const { return loadRunning_; }
    QString message() const { return message_.resolve(); }
    std::optional<QUrl> linkAddress() const { return linkAddress_; }

    // Reads the status (also "Check connection"). Asked while a load runs,
    // it runs once more after that one; while an action runs, not at all
    // (the action reloads when it ends).
    QCoro::Task<> load();
    // One action (POST unless said) and a reload.
    QCoro::Task<> act(QString path, QString method = QStringLiteral("POST"), QJsonObject body = {});

protected:
    void retranslate() override;

private:
    void changed();
    void render();
    void openLink();
    QString mt(const QString &key) const;

    QString kind_;
    ApiCall api_;
    MessengerStatus status_;
    bool busy_ = false;
    bool loading_ = true;
    bool loadRunning_ = false;
    bool reloadWanted_ = false; // asked for while a load ran
    quint64 generation_ = 0;
    QuorText message_; // a key (translated through mt) or a failure's text
    bool messageIsKey_ = false;
    std::optional<QUrl> linkAddress_;
    QString linkId_;
    QMetaObject::Connection lifecycle_;

    QuorSection *section_;
    QuorLabel *description_;
    QuorLabel *loadingLabel_;
    QuorLabel *unavailable_;
    QuorLabel *linkedLine_;
    QuorButton *disconnect_;
    QuorButton *connect_;
    QuorLabel *pendingHint_;
    QuorLabel *pendingAccount_;
    QuorButton *confirm_;
    QuorButton *openBot_;
    QuorButton *check_;
    QuorLabel *footnote_;
    QuorLabel *messageLabel_;
};
