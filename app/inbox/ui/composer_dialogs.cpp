/*
 * Builds a two-button dialog over the host window and turns its outcome into a bool. The buttons
 * accept or reject the dialog, a callback maps the accepted result to a value, and the coroutine
 * waits for that value and reports only whether there was one.
 */
#include "inbox/ui/composer_dialogs.h"

#include "foundation/design/choice_outcome.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/design/quorvia_ui_forms.h"

#include <QApplication>
#include <QPointer>

#include <functional>
#include <optional>

namespace composer_dialogs {

QCoro::Task<bool> confirmOriginal(QString title)
{
    QWidget *window = quorvia_ui::dialogHost();
    if (!window)
        co_return false;
    auto *dialog = new QuorDialog(QuorText::literal(title), window);
    dialog->setObjectName(QStringLiteral("confirm-original"));
    dialog->setMaxWidth(QuorMetrics::kDialogMaxWidth);
    dialog->setClosable();
    auto *text = new QuorLabel("Your draft is kept if you go back.");
    text->setMaxLines(0);
    dialog->setBody(text);
    // The button handlers and the choice callback may run when the dialog is already gone; through
    // this pointer they then do nothing or yield no value.
    const QPointer<QuorDialog> guarded(dialog);
    auto *back = new QuorButton("Back to reply", QuorButtonKind::secondary, [guarded] {
        if (guarded)
            guarded->reject();
    });
    back->setObjectName(QStringLiteral("back-to-reply"));
    auto *send = new QuorButton("Send original", QuorButtonKind::primary, [guarded] {
        if (guarded)
            guarded->accept();
    });
    send->setObjectName(QStringLiteral("send-original"));
    dialog->setActions({back, send});
    // The string is only a marker: the code below tests has_value() and never reads the text.
    std::function<std::optional<QString>()> choice = [guarded]() -> std::optional<QString> {
        if (guarded && guarded->result() == QDialog::Accepted)
            return QStringLiteral("send");
        return std::nullopt;
    };
    const std::optional<QString> chosen = co_await choice_outcome::awaitChoice(dialog, std::move(choice));
    co_return chosen.has_value();
}

} // namespace composer_dialogs
