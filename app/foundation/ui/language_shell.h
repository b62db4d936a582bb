#pragma once

// The frame around the signed-out screen: a line with the language menu at
// its end above the child, which takes the rest. Choosing a language waits
// for the language hook (when one is set), stores the code under
// "quorvia.language" and then makes it the interface language, so the
// interface never shows a language that was not stored.

#include "foundation/i18n/i18n.h"
#include "foundation/design/quorvia_ui_menus.h"

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <functional>

class QuorSnackBar;

class QTimer;

namespace language_shell {
inline constexpr const char *kSaveFailedKey = "Could not save language. Please retry.";
} // namespace language_shell

// The language menu: a quiet button with the globe icon and the current code
// in capitals (EN, RU, ..., PT-BR), tooltip "Language", disabled while busy.
// Its menu lists the seven languages in their own names, in the order of
// i18n::supportedLanguages(), with a check mark before the current one (the
// other entries keep the slot empty so the names line up). Choosing an entry
// closes the menu and then calls the change action with its code; closing
// the menu without a choice does nothing.
class LanguagePicker : public QuorButton
{
    Q_OBJECT
public:
    using ChangeAction = std::function<void(const QString &)>;

    explicit LanguagePicker(ChangeAction onChange = {}, bool busy = false, QWidget *parent = nullptr);

    void setOnChange(ChangeAction onChange) { onChange_ = std::move(onChange); }
    void setBusy(bool busy);
    bool isBusy() const { return busy_; }

    // The text on the button now ("PT-BR").
    QString buttonText() const;
    static QString codeText(const QString &code);

    void openMenu();
    void closeMenu();
    bool isMenuOpen() const;
    QuorMenuPopup *menu() const { return menu_; }

    void addAccessibleState(QAccessible::State &state) const override;

protected:
    void retranslate() override;

private:
    void toggleMenu();
    void choose(const QString &code);

    ChangeAction onChange_;
    bool busy_ = false;
    bool retranslating_ = false;
    QPointer<QuorMenuPopup> menu_;
};

// The language shell around a child widget (the sign-in screen).
class LanguageShell : public QWidget
{
    Q_OBJECT
public:
    // The shell owns the child.
    explicit LanguageShell(QWidget *child = nullptr, QWidget *parent = nullptr);
    // Makes the child inside the shell: a widget tree that never changes
    // parent is styled once.
    using ChildMaker = std::function<QWidget *(QWidget *parent)>;
    explicit LanguageShell(const ChildMaker &makeChild, QWidget *parent = nullptr);
    ~LanguageShell() override;

    QWidget *child() const { return child_; }
    LanguagePicker *picker() const { return picker_; }
    bool isBusy() const { return busy_; }

    // Switches to the language with this code (one of the seven): ignored
    // while a change runs and when it is the current language. On a failure
    // of the hook or of the store, shows "Could not save language. Please
    // retry." and leaves the language as the failed step left it.
    QCoro::Task<> change(QString code);

    // Shows a short message (an English key) at the bottom for a while.
    void showMessage(const QString &key);
    // The message shown at the bottom now; empty when none.
    QString message() const;
    // How long a message stays (4 s by default).
    void setMessageDuration(std::chrono::milliseconds duration);

private:
    void build(QWidget *child);
    void choose(const QString &code);
    void setBusy(bool busy);

    QPointer<QWidget> child_;
    LanguagePicker *picker_;
    QuorSnackBar *message_;
    bool busy_ = false;
};
