#pragma once

// The Enter-to-send rule of a message field (the composer, team chats): an
// event filter on the field. Enter or the keypad's Enter without Shift,
// Control, Alt or Meta, while no input method composes, is consumed and
// inserts nothing; only its key press (not a repeat, not the release) calls
// send. Anything else passes on, so Shift+Enter reaches the field, which
// breaks the line.

#include <QObject>

#include <functional>

class QWidget;

class ComposerKeyboard : public QObject
{
    Q_OBJECT
public:
    // Filters the field's key events; the filter is a child of the field.
    // composing answers whether an input method has an open composition.
    ComposerKeyboard(QWidget *field, std::function<void()> send, std::function<bool()> composing = {});

    // Whether a key event of this key and these modifiers sends (or is
    // consumed) rather than reaching the field.
    static bool isSendKey(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> send_;
    std::function<bool()> composing_;
};
