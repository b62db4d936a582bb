#pragma once

#include <QList>
#include <QLocale>
#include <QMetaObject>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

namespace i18n {

// Placeholder values in the order given: {{"count", 5}, {"name", who}}.
using Params = QList<QPair<QString, QVariant>>;

// The text for an English key in the interface language, then English, then
// the key itself; "{name}" placeholders filled from params in order. A key
// with a {count} has plural forms: the "count" entry (a whole number) picks
// the form the language needs ("In 1 hour", "In 2 hours"; Russian has three).
// Looked up through the application's QTranslator catalogues (see
// translations.h), so before the application object exists it gives the key.
QString t(const QString &key, const Params &params = {});

// Marks an English key that is looked up later with t() (an entry of a table,
// one of two texts chosen at run time), so that scripts/update-translations
// finds it: t(done ? i18n::key("Sent") : i18n::key("Sending")). Gives the key.
constexpr const char *key(const char *english)
{
    return english;
}

// A failure's text form turned into something fit to show: the first
// "Exception: " removed (a leading "FormatException: " as a whole), an
// English key translated, a text already in the interface language kept,
// anything else "Please try again".
QString errorText(const QString &failureText);
// The failure's text with its first "Exception: " removed, wherever it stands;
// a typed failure ("ConnectionException: ...", "FormatException: ...") as
// errorText words it.
QString withoutExceptionPrefix(const QString &failureText);
// Same, for a caught exception.
QString errorText(const std::exception &error);

// Any language tag ("pt_PT", "de-CH", "EN") to one of the seven codes.
QString normalizeLanguage(const QString &tag);

// The platform locale's tag from LC_ALL, LC_MESSAGES, LANG (first set), with
// codeset and modifier stripped ("de_AT"); "C" and "POSIX" give "en".
QString platformLocaleTag();

// The locale of the interface language ("pt-BR" -> pt_BR), for formatting
// numbers and dates the way the interface reads.
QLocale interfaceLocale();

// ISO-8601 timestamp to local time of day / date and time, formatted for the
// interface language. Throw FormatException for a text that is no timestamp.
QString localizedTime(const QString &iso);
QString localizedDate(const QString &iso);

// "Website visitor" and "Visitor" translated; any other name unchanged.
QString visitorName(const QString &name);

// The seven interface languages in menu order: code and own name.
const QList<QPair<QString, QString>> &supportedLanguages();

// The interface language: always one of the seven codes once start-up ran.
class AppLanguage : public QObject
{
    Q_OBJECT
public:
    QString value() const { return value_; }
    // Setting the value already held notifies nobody.
    void set(const QString &code);

Q_SIGNALS:
    void changed(const QString &code);

private:
    friend AppLanguage &appLanguage();
    AppLanguage() = default;
    QString value_ = QStringLiteral("en");
};

AppLanguage &appLanguage();

} // namespace i18n

// Mixed into a view that shows translated texts: retranslate() runs on every
// change of the interface language while the view exists. It re-sets texts
// in place; typed text, focus and scroll positions stay.
class LocaleUpdates
{
public:
    LocaleUpdates();
    virtual ~LocaleUpdates();
    LocaleUpdates(const LocaleUpdates &) = delete;
    LocaleUpdates &operator=(const LocaleUpdates &) = delete;

protected:
    virtual void retranslate() = 0;

private:
    QMetaObject::Connection connection_;
};
