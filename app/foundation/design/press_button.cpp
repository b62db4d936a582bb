/*
 * Makes Space, Return and Enter click a button as the key goes down and swallows their release, so
 * QAbstractButton handles only the other keys.
 */
#include "foundation/design/press_button.h"

#include <QKeyEvent>

namespace {

bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void PressButton::keyPressEvent(QKeyEvent *event)
{
    if (!isPressKey(event->key())) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // The keypad's Enter carries KeypadModifier, so that one is allowed; Ctrl+Enter is ignored and
    // can travel on to the parent.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        event->ignore();
        return;
    }
    event->accept();
    if (!event->isAutoRepeat() && isEnabled())
        click();
}

void PressButton::keyReleaseEvent(QKeyEvent *event)
{
    // The press has acted; the release has nothing left to do.
    if (isPressKey(event->key())) {
        event->accept();
        return;
    }
    QAbstractButton::keyReleaseEvent(event);
}
