#include "foundation/ui/language_shell.h"

#include "foundation/base/quiet_task.h"
#include "foundation/i18n/language_hook.h"
#include "foundation/store/preferences.h"
#include "foundation/design/snack_bar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool isSupported(const QString &code)
{
    for (const auto &language : i18n::supportedLanguages()) {
        if (language.first == code)
            return true;
    }
    return false;
}

// The session's language hook, when one is set: it tells the service about
// the new language before the device stores it.
QCoro::Task<> runLanguageHook(QString code)
{
    // A copy: the session may replace or clear the hook while it runs.
    const i18n::LanguageHook hook = i18n::onLanguageChosen;
    if (hook)
        co_await hook(std::move(code));
}

// A menu entry with the slot for the check mark; announced as a checkable
// menu item, checked at the current language.
QuorMenuEntry *languageEntry(const QString &name, bool current, QuorAction onTap)
{
    auto *entry = new QuorMenuEntry(QuorText::literal(name), std::move(onTap));
    entry->setLeadingWidget(new QuorIconView(current ? QuorIcons::check : QuorIcons::none, QuorMetrics::kIconSize,
                                             QuorColorRole::foreground));
    entry->setSelected(current);
    entry->setCheckable(true);
    return entry;
}

} // namespace

// ---------------------------------------------------------------------------
// LanguagePicker

LanguagePicker::LanguagePicker(ChangeAction onChange, bool busy, QWidget *parent)
    : QuorButton(QuorButtonKind::quiet, parent)
    , onChange_(std::move(onChange))
{
    setPadding(QuorMetrics::LanguageShell::kPickerPadding);
    setLeadingIcon(QuorIcons::language, QuorMetrics::kIconSize);
    setLeadingGap(QuorMetrics::LanguageShell::kPickerIconGap);
    setTooltip(QuorText("Language"));
    setAccessibleLabel(QuorText("Language"));
    setBusy(busy);
    retranslate();
}

QString LanguagePicker::codeText(const QString &code)
{
    return code.toUpper();
}

QString LanguagePicker::buttonText() const
{
    return codeText(i18n::appLanguage().value());
}

void LanguagePicker::setBusy(bool busy)
{
    busy_ = busy;
    if (busy)
        closeMenu();
    setOnPressed(busy ? QuorAction() : QuorAction([this] { toggleMenu(); }));
}

void LanguagePicker::retranslate()
{
    // setLabel() retranslates the button again: only the base's part then.
    if (!retranslating_) {
        retranslating_ = true;
        const QString code = buttonText();
        if (label().source() != code)
            setLabel(QuorText::literal(code));
        // The button reads its code; assistive technology hears "Language"
        // and the language's own name.
        QString name;
        for (const auto &language : i18n::supportedLanguages()) {
            if (language.first == i18n::appLanguage().value())
                name = language.second;
        }
        setAccessibleDescription(name);
        retranslating_ = false;
    }
    QuorButton::retranslate();
}

bool LanguagePicker::isMenuOpen() const
{
    return menu_ && menu_->isVisible();
}

void LanguagePicker::addAccessibleState(QAccessible::State &state) const
{
    QuorButton::addAccessibleState(state);
    state.hasPopup = true;
    state.expandable = !busy_;
    state.expanded = isMenuOpen();
}

void LanguagePicker::toggleMenu()
{
    if (isMenuOpen())
        closeMenu();
    else
        openMenu();
}

void LanguagePicker::openMenu()
{
    if (busy_ || !isEnabled() || isMenuOpen())
        return;
    menu_ = new QuorMenuPopup(this);
    menu_->setAccessibleName(i18n::t("Language"));
    const QString current = i18n::appLanguage().value();
    for (const auto &language : i18n::supportedLanguages()) {
        const QString code = language.first;
        auto *entry = languageEntry(language.second, code == current, [this, code] { choose(code); });
        entry->setFixedWidth(QuorMetrics::LanguageShell::kEntryWidth);
        menu_->addItem(entry);
    }
    menu_->popup();
}

void LanguagePicker::closeMenu()
{
    if (menu_)
        menu_->close();
}

void LanguagePicker::choose(const QString &code)
{
    closeMenu();
    // The entry that called us goes away with the menu: act once its click
    // has finished.
    QMetaObject::invokeMethod(
        this,
        [this, code] {
            const ChangeAction action = onChange_;
            if (action)
                action(code);
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// LanguageShell

// The short message at the bottom of the shell (a snack bar).

LanguageShell::LanguageShell(QWidget *child, QWidget *parent) : QWidget(parent)
{
    build(child);
}

LanguageShell::LanguageShell(const ChildMaker &makeChild, QWidget *parent) : QWidget(parent)
{
    build(makeChild ? makeChild(this) : nullptr);
}

void LanguageShell::build(QWidget *child)
{
    child_ = child;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(QuorMetrics::LanguageShell::kBarMargins);
    bar->addStretch(1);
    picker_ = new LanguagePicker([this](const QString &code) { choose(code); }, false, this);
    picker_->setObjectName(QStringLiteral("languagePicker"));
    bar->addWidget(picker_);
    column->addLayout(bar);

    if (child) {
        if (child->parentWidget() != this)
            child->setParent(this);
        column->addWidget(child, 1);
    } else {
        column->addStretch(1);
    }

    message_ = new QuorSnackBar(this, QStringLiteral("languageShellMessage"));
}

LanguageShell::~LanguageShell() = default;

void LanguageShell::choose(const QString &code)
{
    // The task runs on by itself; change() catches its own failures.
    quiet_task::spawn(this, change(code), "Language change");
}

QCoro::Task<> LanguageShell::change(QString code)
{
    if (busy_ || code == i18n::appLanguage().value() || !isSupported(code))
        co_return;
    setBusy(true);
    QPointer<LanguageShell> self(this);
    bool failed = false;
    try {
        co_await runLanguageHook(code);
        Preferences::shared().set(preference_keys::kLanguage, code);
        i18n::appLanguage().set(code);
    } catch (...) {
        // Nothing is undone: the failed step leaves what it left.
        failed = true;
    }
    if (!self)
        co_return;
    if (failed)
        showMessage(QString::fromLatin1(language_shell::kSaveFailedKey));
    setBusy(false);
}

void LanguageShell::setBusy(bool busy)
{
    busy_ = busy;
    picker_->setBusy(busy);
}

void LanguageShell::showMessage(const QString &key)
{
    message_->showMessage(key);
}

QString LanguageShell::message() const
{
    return message_->message();
}

void LanguageShell::setMessageDuration(std::chrono::milliseconds duration)
{
    message_->setDuration(duration);
}
