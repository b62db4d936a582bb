#pragma once

// The composer at the foot of an open conversation. For now a stand-in that
// shows where replies will be written; it takes no input.

#include <QWidget>

class QPlainTextEdit;

class MobileComposer : public QWidget
{
    Q_OBJECT
public:
    explicit MobileComposer(QWidget *parent = nullptr);

    QPlainTextEdit *field() const { return field_; }

private:
    QPlainTextEdit *field_;
};
