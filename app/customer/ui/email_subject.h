#pragma once

// The subject line of an e-mail conversation, under the conversation's
// header: "Subject: ..." ("No subject" when it has none) and, when replies go
// to another address than the one the customer wrote from, "Reply
// destination differs: <recipient>". It loads GET "/conversations/<id>/email"
// when first shown and again every 15 seconds while it exists; a failed load
// leaves what it showed.

#include "customer/net/email_details.h"
#include "foundation/base/foreground_poller.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"

#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QuorLabel;

class EmailSubject : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kPollInterval{15000};

    EmailSubject(ApiCall api, QString conversationId, QWidget *parent = nullptr,
                 std::chrono::milliseconds pollInterval = kPollInterval);
    ~EmailSubject() override;

    QString conversationId() const { return conversationId_; }
    // The lines as shown now ("" while hidden).
    QString subjectText() const;
    QString destinationText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void retranslate() override;

private:
    QCoro::Task<> reload();
    void render();

    ApiCall api_;
    QString conversationId_;
    std::chrono::milliseconds pollInterval_;
    std::unique_ptr<ForegroundPoller> poller_;
    bool loading_ = false;

    // state: the last reply that loaded, none before the first.
    std::optional<EmailDetails> email_;

    QuorLabel *subject_;
    QuorLabel *destination_;
};
