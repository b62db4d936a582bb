#pragma once

// The line under a message of a thread that is still in the outbox: its
// label ("Queued · will retry automatically", "Sending…", "Not sent") in
// 11 px text, red when it failed and muted otherwise; under a failed one the
// reason; and for a queued or failed one the quiet "Retry" and "Cancel"
// buttons, which ask the outbox to try again at once or to drop the message.
// Without an outbox both buttons do nothing.
//
// The thread places one only under the messages that show a status (the
// outbox holds at most 100), as an index widget of its list: the rows are
// painted by the delegate and have no widgets of their own.

#include "foundation/i18n/i18n.h"
#include "inbox/state/local_delivery.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

class MessageOutbox;
class QuorButton;
class QuorLabel;

class OutboxStatus : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit OutboxStatus(const LocalDelivery &delivery = {}, MessageOutbox *outbox = nullptr,
                          QWidget *parent = nullptr);
    // For a thread entry as MessageOutbox::merge gives it.
    OutboxStatus(const QJsonObject &message, MessageOutbox *outbox, QWidget *parent = nullptr);

    void setDelivery(const LocalDelivery &delivery, MessageOutbox *outbox);
    LocalDelivery delivery() const { return delivery_; }
    // The same for a thread entry; message() is the entry last set so.
    void setMessage(const QJsonObject &message, MessageOutbox *outbox);
    QJsonObject message() const { return message_; }

    // Whether a message shows a status at all (it is in the outbox and not
    // sent yet).
    static bool shows(const LocalDelivery &delivery) { return delivery.shown(); }
    static bool shows(const QJsonObject &message);
    // The height the status takes under the message (0 when none); the
    // thread's delegate leaves this much room.
    static int heightFor(const LocalDelivery &delivery);
    static int heightFor(const QJsonObject &message);

    QuorLabel *label() const { return label_; }
    QuorLabel *errorLine() const { return error_; }
    QuorButton *retryButton() const { return retry_; }
    QuorButton *cancelButton() const { return cancel_; }

    QSize sizeHint() const override;

protected:
    void retranslate() override;

private:
    void render();
    void retry();
    void cancel();

    LocalDelivery delivery_;
    QJsonObject message_;
    QPointer<MessageOutbox> outbox_;
    QuorLabel *label_;
    QuorLabel *error_;
    QWidget *buttons_;
    QuorButton *retry_;
    QuorButton *cancel_;
};
