/*
 * Turns a plain Enter in a text field into a send call by filtering the field's events before the
 * field sees them. Presses, releases and shortcut overrides are sorted by isSendKey and the
 * composing callback; matches are swallowed and the rest goes to the base filter.
 */
#include "inbox/ui/composer_keyboard.h"

#include <QKeyEvent>
#include <QWidget>

ComposerKeyboard::ComposerKeyboard(QWidget *field, std::function<void()> send, std::function<bool()> composing)
    : QObject(field)
    , send_(std::move(send))
    , composing_(std::move(composing))
{
    field->installEventFilter(this);
}

bool ComposerKeyboard::isSendKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Other modifiers are ignored, so Key_Enter with KeypadModifier gives true while Key_Return
    // with Shift gives false.
    return !(modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool ComposerKeyboard::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!isSendKey(key->key(), key->modifiers()) || (composing_ && composing_()))
        return QObject::eventFilter(watched, event);
    if (type == QEvent::ShortcutOverride) {
        // The field takes the key before any shortcut of the window does.
        event->accept();
        return true;
    }
    if (type == QEvent::KeyPress && !key->isAutoRepeat() && send_)
        send_();
    return true;
}
