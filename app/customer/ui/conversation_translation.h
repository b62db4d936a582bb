#pragma once

// Translated replies: the names of the reply languages and the review
// dialog that opens before a translated reply is sent.

#include "foundation/design/quorvia_ui_forms.h"

#include <QPointer>
#include <QString>

#include <QCoroTask>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;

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

// A translated message in the thread: the translation (or, switched, the
// original) through the caller's own text view, then a wrapping row with the
// caption ("Translated · Deutsch") and a quiet "Original" / "Translation"
// button that switches between the two. A new view starts with the
// translation; the thread keeps one view per message id so the choice
// stays with its message.
class TranslatedMessageText : public QWidget, private LocaleUpdates
{
    Q_OBJECT
public:
    // Makes the view that shows one text (plain text with links, an e-mail
    // body with its fold); the translated view owns it.
    using Render = std::function<QWidget *(const QString &text, QWidget *parent)>;

    TranslatedMessageText(QString original, QString translation, QString caption, Render renderText,
                          QWidget *parent = nullptr);

    // The English key of the switch: "Original" while the translation shows.
    static QString toggleKey(bool showsOriginal);

    bool showsOriginal() const { return originalShown_; }
    void setShowsOriginal(bool original);
    // The text shown now.
    QString shownText() const { return originalShown_ ? original_ : translation_; }
    QWidget *content() const { return content_; }
    QuorLabel *captionLabel() const { return caption_; }
    QuorButton *toggleButton() const { return toggle_; }

protected:
    void retranslate() override;

private:
    void render();

    QString original_;
    QString translation_;
    Render render_;
    bool originalShown_ = false;
    QVBoxLayout *column_;
    QWidget *content_ = nullptr;
    QuorLabel *caption_;
    QuorButton *toggle_;
};
