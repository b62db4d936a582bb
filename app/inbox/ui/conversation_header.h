#pragma once

// The header above an open conversation's thread: the customer's name and,
// under it, the project and channel the customer writes through.

#include <QJsonObject>
#include <QWidget>

class QuorLabel;

class ConversationHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ConversationHeader(QWidget *parent = nullptr);

    // The open conversation's row.
    void setConversation(const QJsonObject &row);
    QString title() const;
    QString subtitle() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QuorLabel *title_;
    QuorLabel *subtitle_;
};
