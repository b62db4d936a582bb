#include "foundation/i18n/i18n.h"

#include "foundation/base/bidi_text.h"
#include "foundation/i18n/locale_format.h"
#include "foundation/i18n/failure_text.h"

#include "foundation/base/quorvia_exception.h"
#include "foundation/i18n/translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QTime>
#include <QTranslator>

#include <limits>
#include <map>
#include <memory>

namespace i18n {

namespace {

// The compiled catalogues (QTranslator over the embedded .qm files) and the
// application's lookup through them. English always stands in the
// application's translators, the interface language's catalogue in front of
// it, so QCoreApplication::translate looks in the interface language, then in
// English, then gives the key.
class Catalogues
{
public:
    // The catalogue of a language, loaded at its first use and kept for the
    // whole run; nothing for a language without one.
    QTranslator *translator(const QString &code)
    {
        const QMutexLocker lock(&mutex_);
        auto known = loaded_.find(code);
        if (known == loaded_.end())
            known = loaded_.emplace(code, load(code)).first;
        return known->second.get();
    }

    // The texts of a language's catalogue (for errorText), read at the first
    // question about them.
    bool holdsText(const QString &code, const QString &text)
    {
        const QMutexLocker lock(&mutex_);
        auto known = texts_.find(code);
        if (known == texts_.end())
            known = texts_.emplace(code, translations::sourceTexts(code)).first;
        return known->second.contains(text);
    }

    // Puts the interface language's catalogue in front of English in the
    // application's translators. Only on the application's thread, and only
    // once there is an application; cheap when nothing changes.
    void follow(const QString &code)
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application || QThread::currentThread() != application->thread())
            return;
        if (application == application_ && code == followed_)
            return;
        const bool fresh = application != application_;
        QTranslator *previous = fresh ? nullptr : installed_;
        QTranslator *english = translator(QStringLiteral("en"));
        QTranslator *wanted = code == u"en" ? nullptr : translator(code);
        // Installing tells the application of a language change, and a
        // listener may look a text up: the state is final before that.
        application_ = application;
        followed_ = code;
        installed_ = wanted;
        if (fresh && english)
            QCoreApplication::installTranslator(english);
        if (previous != wanted) {
            if (previous)
                QCoreApplication::removeTranslator(previous);
            if (wanted)
                QCoreApplication::installTranslator(wanted);
        }
    }

private:
    static std::unique_ptr<QTranslator> load(const QString &code)
    {
        auto translator = std::make_unique<QTranslator>();
        if (!translator->load(translations::cataloguePath(code)))
            return nullptr;
        return translator;
    }

    QMutex mutex_;
    std::map<QString, std::unique_ptr<QTranslator>> loaded_;
    std::map<QString, QSet<QString>> texts_;
    // The application's side, touched on its thread only.
    QPointer<QCoreApplication> application_;
    QString followed_;
    QTranslator *installed_ = nullptr;
};

Catalogues &catalogues()
{
    // Made once and never destroyed (translators are Qt objects: none is
    // left for the C runtime to destroy after main()).
    static auto *const loaded = new Catalogues;
    return *loaded;
}

const QString &countName()
{
    static const QString name = QStringLiteral("count");
    return name;
}

const QString &countPlaceholder()
{
    static const QString placeholder = QStringLiteral("{count}");
    return placeholder;
}

// The number that chooses the plural form: the "count" entry when it is a
// whole number (an integer, or a text that reads as one) within int, else -1.
int pluralCount(const Params &params)
{
    for (const auto &[name, value] : params) {
        if (name != countName())
            continue;
        bool whole = false;
        const qlonglong number = value.toLongLong(&whole);
        if (!whole || number < 0 || number > std::numeric_limits<int>::max()
            || value.toString() != QString::number(number))
            return -1;
        return int(number);
    }
    return -1;
}

// A placeholder value's text: a string as it is, anything else in its
// ordinary text form (numbers in decimal).
QString valueText(const QVariant &value)
{
    return value.toString();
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

// A plural message's form for counts that are "many" in every interface
// language ("5 hours", "5 часов"), as written (count as %n): in the
// interface language, else English, else the key.
QString generalForm(const QByteArray &source, const QString &key)
{
    constexpr int kManyCount = 5;
    for (const QString &code : {appLanguage().value(), QStringLiteral("en")}) {
        if (const QTranslator *catalogue = catalogues().translator(code)) {
            const QString form = catalogue->translate(translations::kContext, source.constData(), nullptr, kManyCount);
            if (!form.isNull())
                return form;
        }
    }
    return key;
}

} // namespace

QString t(const QString &key, const Params &params)
{
    catalogues().follow(appLanguage().value());
    // A text with a {count} is a plural message: the count picks its form,
    // which writes the count as %n.
    const bool plural = key.contains(countPlaceholder());
    const int count = plural ? pluralCount(params) : -1;
    const QByteArray source = key.toUtf8();
    QString result;
    if (plural && count < 0) {
        // No whole count ("99+", or none): the general form, with the count
        // written back as its placeholder.
        result = generalForm(source, key);
        result.replace(QLatin1String("%n"), countPlaceholder());
    } else {
        result = QCoreApplication::translate(translations::kContext, source.constData(), nullptr, count);
    }
    for (const auto &[name, value] : params)
        result.replace(u'{' + name + u'}', valueText(value));
    return result;
}

namespace {

// The text with its first "Exception: " removed.
QString removeExceptionPrefix(const QString &failureText)
{
    static const QString prefix = QStringLiteral("Exception: ");
    QString text = failureText;
    const qsizetype at = text.indexOf(prefix);
    if (at >= 0)
        text.remove(at, prefix.size());
    return text;
}

} // namespace

QString withoutExceptionPrefix(const QString &failureText)
{
    // A typed failure ("ConnectionException: ...", "FormatException: ...")
    // is no text for people: it is told as errorText tells it (removing its
    // "Exception: " would leave "Connection..." or "Format...").
    static const QRegularExpression typed(QStringLiteral("\\A[A-Za-z]+Exception: "));
    if (typed.match(failureText).hasMatch())
        return errorText(failureText);
    return removeExceptionPrefix(failureText);
}

bool isUnreachableText(const QString &failureText)
{
    for (const char *prefix : {"ConnectionException: ", "TimeoutException: "}) {
        if (failureText.startsWith(QLatin1String(prefix)))
            return true;
    }
    return false;
}

QString errorText(const QString &failureText)
{
    if (isUnreachableText(failureText))
        return t(QStringLiteral("The service cannot be reached. Check your connection and try again."));
    // A format error's text is "FormatException: " and its message; the
    // message may be an English key ("The reply is too long. ...").
    static const QString formatPrefix = QStringLiteral("FormatException: ");
    QString text = failureText.startsWith(formatPrefix) ? failureText.mid(formatPrefix.size())
                                                        : removeExceptionPrefix(failureText);

    const QTranslator *english = catalogues().translator(QStringLiteral("en"));
    if (english && !english->translate(translations::kContext, text.toUtf8().constData()).isNull())
        return t(text);
    if (catalogues().holdsText(appLanguage().value(), text))
        return text;
    return t(QStringLiteral("Please try again"));
}

QString errorText(const std::exception &error)
{
    return errorText(QString::fromUtf8(error.what()));
}

bool isUnreachable(const std::exception &error)
{
    const auto *transport = dynamic_cast<const TransportException *>(&error);
    return transport && !transport->isCancelled();
}

QString serviceMessage(const std::exception &error)
{
    if (dynamic_cast<const TransportException *>(&error) || dynamic_cast<const FormatException *>(&error))
        return errorText(error);
    const QString text = withoutExceptionPrefix(QString::fromUtf8(error.what()));
    // A service's code ("service_unavailable") is no message for people.
    static const QRegularExpression code(QStringLiteral("\\A[a-z0-9_.-]+\\z"));
    if (code.match(text).hasMatch())
        return errorText(error);
    return t(text);
}

void LoadStatus::succeed()
{
    loading = false;
    failure.clear();
    unreachable = false;
}

void LoadStatus::fail(const std::exception &error)
{
    loading = false;
    unreachable = isUnreachable(error);
    failure = serviceMessage(error);
    if (failure.isEmpty())
        failure = t(QStringLiteral("Please try again"));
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
    return locale_format::time(parseTimestamp(iso).time(), locale_format::Skeleton::jm, appLanguage().value());
}

QString localizedDate(const QString &iso)
{
    return locale_format::dateTime(parseTimestamp(iso), locale_format::Skeleton::yMMMd, appLanguage().value());
}

QString visitorName(const QString &name)
{
    if (name == u"Website visitor" || name == u"Visitor")
        return t(name);
    return bidi_text::plain(name);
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
    // The catalogue changes before anybody is told, so every listener reads
    // the new language.
    catalogues().follow(value_);
    Q_EMIT changed(value_);
}

AppLanguage &appLanguage()
{
    // Never destroyed: no Qt object is left for the C runtime's exit handlers.
    static auto *const language = new AppLanguage;
    return *language;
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
