#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The result of a modal choice (a picker, a dialog), kept until the awaiting
// coroutine reads it. The coroutine owns it, so the signal it awaits never
// belongs to an object that may go away first. Completes once.
class ChoiceOutcome : public QObject
{
    Q_OBJECT
public:
    void finish(std::optional<QString> value)
    {
        if (finished)
            return;
        finished = true;
        result = std::move(value);
        Q_EMIT done();
    }

    bool finished = false;
    std::optional<QString> result;

Q_SIGNALS:
    void done();
};
