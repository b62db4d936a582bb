#include "foundation/design/choice_outcome.h"

#include <QCoroSignal>
#include <QDialog>

#include <memory>

namespace choice_outcome {

QCoro::Task<std::optional<QString>> awaitChoice(QDialog *dialog, std::function<std::optional<QString>()> choice)
{
    // The wait may end inside the outcome's own signal (finish() emits done()
    // and the awaiting coroutine resumes there): the outcome is deleted once
    // that emission is over, never under it.
    const auto later = [](ChoiceOutcome *outcome) { outcome->deleteLater(); };
    const std::unique_ptr<ChoiceOutcome, decltype(later)> outcome(new ChoiceOutcome, later);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    ChoiceOutcome *target = outcome.get();
    QObject::connect(dialog, &QDialog::finished, target, [target, choice] { target->finish(choice()); });
    QObject::connect(dialog, &QObject::destroyed, target, [target] { target->finish(std::nullopt); });
    dialog->open();
    if (!outcome->finished)
        co_await qCoro(target, &ChoiceOutcome::done);
    co_return outcome->result;
}

} // namespace choice_outcome
