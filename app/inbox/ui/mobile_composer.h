#pragma once

// The composer at the foot of an open conversation. For now a stand-in that
// shows where replies will be written; it takes no input.

#include "foundation/i18n/i18n.h"

#include <QWidget>

class QPlainTextEdit;

class MobileComposer : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    explicit MobileComposer(QWidget *parent = nullptr);

    QPlainTextEdit *field() const { return field_; }

protected:
    void retranslate() override;

private:
    QPlainTextEdit *field_;
};
