#pragma once

// A message's text as the customer sent it: plain text (never markup),
// selectable by mouse and keyboard, wrapping, in the given size and line
// height in the ink colour.

#include <QLabel>

class MessageTextLabel : public QLabel
{
    Q_OBJECT
public:
    explicit MessageTextLabel(QWidget *parent = nullptr, qreal pixelSize = 14, qreal lineHeight = 1.35);

    void setMessageText(const QString &text);
    QString messageText() const { return text_; }

private:
    QString text_;
};
