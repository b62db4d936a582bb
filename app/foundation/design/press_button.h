#pragma once

// A button the keyboard presses as the operator expects: Enter (Return or the
// keypad's) and Space act once, on the press, without modifiers; a held key
// does not repeat the action. Qt's own QAbstractButton takes only Space (and
// acts on its release), so a self-drawn button that derives from it directly
// ignores Enter.

#include <QAbstractButton>

class PressButton : public QAbstractButton
{
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
};
