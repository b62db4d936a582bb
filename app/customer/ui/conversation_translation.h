#pragma once

// Translated replies: the names of the reply languages and the review
// dialog that opens before a translated reply is sent.

#include "foundation/design/quorvia_ui_forms.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <optional>

class QLabel;

namespace conversation_translation {

// The longest translation the review accepts, in characters.
inline constexpr int kMaxTranslationLength = 8000;

// The language's own name ("pt-BR" -> "Português (Brasil)") for the fifteen
// reply languages; any other code (the empty one included) comes back
// unchanged. Codes match exactly, letter case included.
QString messageLanguageName(const QString &code);

// The fifteen reply-language codes in the order the language choices list
// them.
QStringList replyLanguageCodes();

// Opens the "Review translation" dialog modal over the window (the active
// window when none is given) and completes with the reviewed translation,
// trimmed, or nothing when the operator goes back or closes it (or there is
// no window to show it over).
QCoro::Task<std::optional<QString>> reviewTranslation(QPointer<QWidget> over, QString text, QString translation,
                                                      QString language);

} // namespace conversation_translation

// "Review translation": the operator's reply as written (selectable) and the
// translation the customer will receive, editable up to 8000 characters.
// "Send" closes it with the edited translation, trimmed (enabled while that
// is not empty); "Back to reply" and the close control close it without.
class TranslationPreview : public QuorDialog
{
    Q_OBJECT
public:
    TranslationPreview(const QString &text, const QString &translation, const QString &language,
                       QWidget *parent = nullptr);

    // The text it closed with; nothing while open or when closed otherwise.
    std::optional<QString> result() const { return result_; }

    QuorField *translationField() const { return field_; }
    QLabel *replyText() const { return reply_; }
    QuorButton *sendButton() const { return send_; }
    QuorButton *backButton() const { return back_; }

protected:
    void retranslate() override;

private:
    void edited();
    void send();

    QString language_;
    QLabel *reply_ = nullptr;
    QuorField *field_ = nullptr;
    QuorButton *back_ = nullptr;
    QuorButton *send_ = nullptr;
    std::optional<QString> result_;
};
