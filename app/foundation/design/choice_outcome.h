#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QDialog;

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

namespace choice_outcome {

// Opens the dialog, which deletes itself once closed, and waits for it: what
// choice() says when the dialog finishes, or nothing when it goes away first.
QCoro::Task<std::optional<QString>> awaitChoice(QDialog *dialog, std::function<std::optional<QString>()> choice);

} // namespace choice_outcome
