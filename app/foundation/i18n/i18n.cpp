#include "foundation/i18n/i18n.h"

#include "foundation/net/api_error.h"
#include "foundation/i18n/translations.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QTime>

#include <map>
#include <memory>

namespace i18n {

namespace {

// One language of the translation table.
struct Language
{
    // English key -> text in this language
    QHash<QString, QString> texts;
    // every text of this language (for errorText)
    QSet<QString> values;
};

// The translation table: each language's rows are decoded from their
// embedded JSON text when the language is first asked for (start-up needs
// one or two of seven).
class Table
{
public:
    Table() : english_(language(QStringLiteral("en"))) {}

    // The fall-back of every other language, decoded with the table.
    const Language *english() const { return english_; }

    // Nothing when the table has no such language. Decoded languages stay
    // as they are for the whole run.
    const Language *language(const QString &code)
    {
        const QMutexLocker lock(&mutex_);
        auto known = decoded_.find(code);
        if (known == decoded_.end())
            known = decoded_.emplace(code, decode(code)).first;
        return known->second.get();
    }

private:
    static std::unique_ptr<Language> decode(const QString &code)
    {
        const QByteArray name = code.toLatin1();
        const QByteArrayView json = translations_g::languageJson(name);
        if (json.isEmpty())
            return nullptr;
        // The text is a constant of the library: wrap it without copying.
        const QByteArray raw = QByteArray::fromRawData(json.data(), json.size());
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(raw, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            qWarning("Translations of %s cannot be read: %s", name.constData(), qPrintable(error.errorString()));
            return nullptr;
        }
        const QJsonObject object = document.object();
        auto language = std::make_unique<Language>();
        language->texts.reserve(object.size());
        language->values.reserve(object.size());
        for (auto row = object.begin(); row != object.end(); ++row) {
            if (!row.value().isString())
                continue;
            const QString text = row.value().toString();
            language->texts.insert(row.key(), text);
            language->values.insert(text);
        }
        return language;
    }

    QMutex mutex_;
    std::map<QString, std::unique_ptr<Language>> decoded_;
    const Language *english_;
};

Table &table()
{
    static Table decoded;
    return decoded;
}

// A placeholder value's text: a string as it is, anything else in its
// ordinary text form (numbers in decimal).
QString valueText(const QVariant &value)
{
    return value.toString();
}

// The CLDR "yMMMd" pattern of each interface language, in QLocale's syntax.
QString datePattern(const QString &code)
{
    static const QHash<QString, QString> patterns = {
        {QStringLiteral("en"), QStringLiteral("MMM d, yyyy")},
        {QStringLiteral("ru"), QStringLiteral("d MMM yyyy 'г'.")},
        {QStringLiteral("fr"), QStringLiteral("d MMM yyyy")},
        {QStringLiteral("de"), QStringLiteral("d. MMM yyyy")},
        {QStringLiteral("it"), QStringLiteral("d MMM yyyy")},
        {QStringLiteral("es"), QStringLiteral("d MMM yyyy")},
        {QStringLiteral("pt-BR"), QStringLiteral("d 'de' MMM 'de' yyyy")},
    };
    return patterns.value(code, patterns.value(QStringLiteral("en")));
}

QLocale localeFor(const QString &code)
{
    QString name = code;
    name.replace(u'-', u'_');
    return QLocale(name);
}

// ISO-8601 forms that QDateTime's own reader refuses: the basic format
// without separators and a space before the zone, e.g.
// "20261214T225400Z", "2026-12-14 22:54:00 +03:00".
QDateTime parseIsoFallback(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral(R"((\d{4})-?(\d\d)-?(\d\d))"
                                                           R"((?:[Tt ](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"
                                                           R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?)")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const int hour = match.captured(4).toInt();
    const int minute = match.captured(5).toInt();
    const int second = match.captured(6).toInt();
    const int millisecond = match.captured(7).left(3).leftJustified(3, u'0').toInt();
    bool nextDay = false;
    QTime time(hour, minute, second, millisecond);
    if (hour == 24 && minute == 0 && second == 0 && millisecond == 0) {
        time = QTime(0, 0);
        nextDay = true;
    }
    if (!date.isValid() || !time.isValid())
        return {};
    const QDate day = nextDay ? date.addDays(1) : date;
    const QString zone = match.captured(8).trimmed();
    if (zone.isEmpty())
        return QDateTime(day, time, Qt::LocalTime);
    if (zone.compare(u"z", Qt::CaseInsensitive) == 0)
        return QDateTime(day, time, Qt::UTC);
    const int offsetHours = match.captured(10).toInt();
    const int offsetMinutes = match.captured(11).toInt();
    if (offsetHours > 23 || offsetMinutes > 59)
        return {};
    const int sign = match.captured(9) == u"-" ? -1 : 1;
    return QDateTime(day, time, Qt::OffsetFromUTC, sign * (offsetHours * 3600 + offsetMinutes * 60));
}

// The moment an ISO-8601 text names, in the device's local time.
QDateTime parseTimestamp(const QString &iso)
{
    // Qt rounds a longer fraction to milliseconds ("59.9999" becomes the next
    // minute); cut it to milliseconds instead, so the shown minute is the
    // one the moment lies in.
    static const QRegularExpression longFraction(QStringLiteral(R"(([.,]\d{3})\d+)"));
    QString text = iso;
    text.replace(longFraction, QStringLiteral("\\1"));
    QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        moment = parseIsoFallback(text);
    if (!moment.isValid())
        throw FormatException(QStringLiteral("Invalid date format: ") + iso.left(64));
    return moment.toLocalTime();
}

QString formatTime(const QLocale &locale, const QTime &time)
{
    return locale.toString(time, QLocale::ShortFormat);
}

} // namespace

QString t(const QString &key, const Params &params)
{
    Table &tables = table();
    QString result = key;
    const Language *language = tables.language(appLanguage().value());
    for (const Language *source : {language, tables.english()}) {
        if (!source)
            continue;
        const auto text = source->texts.constFind(key);
        if (text != source->texts.constEnd()) {
            result = *text;
            break;
        }
    }
    for (const auto &[name, value] : params)
        result.replace(u'{' + name + u'}', valueText(value));
    return result;
}

QString withoutExceptionPrefix(const QString &failureText)
{
    static const QString prefix = QStringLiteral("Exception: ");
    QString text = failureText;
    const qsizetype at = text.indexOf(prefix);
    if (at >= 0)
        text.remove(at, prefix.size());
    return text;
}

QString errorText(const QString &failureText)
{
    // A format error's text is "FormatException: " and its message; the
    // message may be an English key ("The reply is too long. ...").
    static const QString formatPrefix = QStringLiteral("FormatException: ");
    QString text = failureText.startsWith(formatPrefix) ? failureText.mid(formatPrefix.size())
                                                        : withoutExceptionPrefix(failureText);

    Table &tables = table();
    const Language *english = tables.english();
    if (english && english->texts.contains(text))
        return t(text);
    const Language *language = tables.language(appLanguage().value());
    if (language && language->values.contains(text))
        return text;
    return t(QStringLiteral("Please try again"));
}

QString errorText(const std::exception &error)
{
    return errorText(QString::fromUtf8(error.what()));
}

QString normalizeLanguage(const QString &tag)
{
    const QString lower = QString(tag).replace(u'_', u'-').toLower();
    if (lower == u"pt" || lower.startsWith(u"pt-"))
        return QStringLiteral("pt-BR");
    const QString primary = lower.section(u'-', 0, 0);
    for (const auto &language : supportedLanguages()) {
        if (language.first == primary)
            return language.first;
    }
    return QStringLiteral("en");
}

QString platformLocaleTag()
{
    QString value;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            break;
    }
    // "de_AT.UTF-8@euro" -> "de_AT"
    for (const QChar separator : {u'.', u'@'}) {
        const qsizetype cut = value.indexOf(separator);
        if (cut >= 0)
            value.truncate(cut);
    }
    value = value.trimmed();
    if (value.isEmpty() || value == u"C" || value == u"POSIX")
        return QStringLiteral("en");
    return value;
}

QLocale interfaceLocale()
{
    return localeFor(normalizeLanguage(appLanguage().value()));
}

QString localizedTime(const QString &iso)
{
    const QDateTime local = parseTimestamp(iso);
    return formatTime(interfaceLocale(), local.time());
}

QString localizedDate(const QString &iso)
{
    const QDateTime local = parseTimestamp(iso);
    const QString code = normalizeLanguage(appLanguage().value());
    const QLocale locale = localeFor(code);
    return locale.toString(local.date(), datePattern(code)) + u' ' + formatTime(locale, local.time());
}

QString visitorName(const QString &name)
{
    if (name == u"Website visitor" || name == u"Visitor")
        return t(name);
    return name;
}

const QList<QPair<QString, QString>> &supportedLanguages()
{
    static const QList<QPair<QString, QString>> languages = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
    };
    return languages;
}

void AppLanguage::set(const QString &code)
{
    if (code == value_)
        return;
    value_ = code;
    Q_EMIT changed(value_);
}

AppLanguage &appLanguage()
{
    static AppLanguage language;
    return language;
}

} // namespace i18n

LocaleUpdates::LocaleUpdates()
{
    // The connection only fires on a later change, when the mixing class is
    // fully built, so calling the virtual from it is safe.
    connection_ = QObject::connect(&i18n::appLanguage(), &i18n::AppLanguage::changed,
                                   [this](const QString &) { retranslate(); });
}

LocaleUpdates::~LocaleUpdates()
{
    QObject::disconnect(connection_);
}
