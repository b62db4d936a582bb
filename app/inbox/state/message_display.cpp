/*
 * Derives the texts and states a thread entry shows from its fields, without keeping state of its
 * own between calls. System events become captions, while messages get a time line, a delivery
 * state and, where they apply, a page caption, a translation or a cut e-mail body. The outbox's
 * local status and the service's delivery state are merged in deliveryOf. Language names and
 * e-mail splitting can come from the services installed on the session's state, with simple
 * fallbacks when those functions are empty.
 */
#include "inbox/state/message_display.h"

#include "foundation/i18n/i18n.h"
#include "foundation/state/session_services.h"
#include "inbox/state/outbox_labels.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace message_display {

namespace {

// Index 10 is the place right after a yyyy-MM-dd date, so "2024-05-01 10:00:00" is read as if it
// had a "T" there. Unreadable text gives an invalid date-time, which callers must check.
QDateTime parsed(const QString &iso)
{
    QString text = iso.trimmed();
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

// The day of the month a time falls on: its UTC day when it names a zone or
// an offset, else its local day.
int dayOf(const QDateTime &time)
{
    // For example, 23:30 on the 1st at offset -02:00 is 01:30 UTC on the 2nd, so it counts as day
    // 2.
    return time.timeSpec() == Qt::LocalTime ? time.date().day() : time.toUTC().date().day();
}

} // namespace

void install(InboxState &state, Services services)
{
    SessionServices<Services>::install(state, std::move(services));
}

const Services &of(const InboxState *state)
{
    return SessionServices<Services>::of(state);
}

bool isSystem(const ThreadEntry &entry)
{
    return entry.isSystem();
}

bool isOutgoing(const ThreadEntry &entry)
{
    return entry.isOutgoing();
}

bool isNote(const ThreadEntry &entry)
{
    return entry.internal();
}

bool isClosureNotice(const ThreadEntry &entry)
{
    // The direction is tested as well, so a customer's entry with such an id is not taken for a
    // notice.
    return isOutgoing(entry) && entry.clientId.startsWith(u"auto-close:");
}

QString systemLine(const ThreadEntry &event)
{
    QString caption = systemCaption(event);
    try {
        // If formatting the date throws, the caption is still shown, without the separator.
        return caption + QStringLiteral(" · ") + i18n::localizedDate(event.createdAt());
    } catch (const std::exception &) {
        return caption;
    }
}

QString localStatus(const ThreadEntry &entry)
{
    return entry.localStatus();
}

QString localFailure(const ThreadEntry &entry)
{
    return entry.localStatus() == u"failed" ? entry.localError() : QString();
}

QString systemCaption(const ThreadEntry &event)
{
    const QString &actor = event.actorName();
    const i18n::Params name{{QStringLiteral("name"), actor.isEmpty() ? i18n::t("Operator") : actor}};
    // Tested before the kind, so that an automatic closing is never credited to an operator by
    // name.
    if (event.reason() == u"auto_close")
        return i18n::t("Conversation closed automatically");
    const QString &kind = event.kind();
    if (kind == u"blocked")
        return i18n::t("{name} blocked the customer", name);
    if (kind == u"unblocked")
        return i18n::t("{name} unblocked the customer", name);
    if (kind == u"assigned")
        return i18n::t("Assigned to {name}", name);
    if (kind == u"joined")
        return i18n::t("{name} joined the conversation", name);
    if (kind == u"resolved")
        return i18n::t("{name} resolved the conversation", name);
    // Any kind not matched above ends here, so a new kind needs its own branch before this line.
    return i18n::t("Conversation reopened");
}

bool consecutiveChatMessages(const std::optional<ThreadEntry> &previous, const ThreadEntry &current)
{
    if (!previous || isSystem(*previous))
        return false;
    if (previous->author != current.author)
        return false;
    if (isNote(*previous) != isNote(current))
        return false;
    if (previous->authorName() != current.authorName())
        return false;
    const QDateTime before = parsed(previous->createdAt());
    const QDateTime now = parsed(current.createdAt());
    // Without two readable times the gap is unknown, so the message starts a bubble of its own.
    if (!before.isValid() || !now.isValid())
        return false;
    // Integer division drops the remainder: 299999 ms gives 4 and continues the bubble, 300000 ms
    // gives 5 and does not. A message up to 999 ms earlier still passes, which tolerates slightly
    // disordered times.
    const qint64 later = before.msecsTo(now);
    // Whole seconds earlier, whole minutes later.
    if (later <= -1000 || later / 60000 >= 5)
        return false;
    // Comparing only the day of the month is enough, since the two times are less than five
    // minutes apart by now.
    return dayOf(before) == dayOf(now);
}

QString timeText(const ThreadEntry &entry)
{
    QString text;
    if (entry.edited())
        text = i18n::t("Edited") + QStringLiteral(" · ");
    try {
        return text + i18n::localizedTime(entry.createdAt());
    } catch (const std::exception &) {
        // An entry without a readable time (an outbox entry being made).
        return text;
    }
}

QString deliveryLabel(const QString &channelKind, const QString &delivery, const QString &deliveryError)
{
    // This error outranks both the channel and the delivery state, so it must be tested first.
    if (deliveryError == u"telegram_bot_blocked")
        return i18n::t("The customer blocked the bot");
    if (channelKind == u"whatsapp" || channelKind == u"messenger" || channelKind == u"instagram") {
        if (delivery == u"sent")
            return i18n::t("Accepted by Meta");
        if (delivery == u"delivered")
            return i18n::t("Delivered");
        if (delivery == u"read")
            return i18n::t("Read");
        if (delivery == u"failed")
            return i18n::t("Meta delivery failed");
        if (delivery == u"unknown")
            return i18n::t("Meta delivery unconfirmed");
        // A state not listed above, the empty one included, reads as still under way.
        return i18n::t("Sending to Meta…");
    }
    if (channelKind == u"email") {
        if (delivery == u"sent")
            return i18n::t("Email sent");
        if (delivery == u"delivered")
            return i18n::t("Delivered");
        if (delivery == u"failed")
            return i18n::t("Email delivery failed");
        if (delivery == u"unknown")
            return i18n::t("Email sending unconfirmed");
        return i18n::t("Sending email…");
    }
    // The key is chosen untranslated, because the network's name is swapped in before the lookup.
    // With "vk" and "sent", "Accepted by Telegram" becomes "Accepted by VK", which is then
    // translated as a key of its own. Rewording these keys must keep the word "Telegram", or the
    // swap finds nothing.
    QString key;
    if (delivery == u"sent")
        key = i18n::key("Accepted by Telegram");
    else if (delivery == u"failed")
        key = i18n::key("Telegram delivery failed");
    else if (delivery == u"unknown")
        key = i18n::key("Telegram delivery unconfirmed");
    else
        key = i18n::key("Sending to Telegram…");
    static const QList<std::pair<QString, QString>> networks{{QStringLiteral("avito"), QStringLiteral("Avito")},
                                                             {QStringLiteral("vk"), QStringLiteral("VK")},
                                                             {QStringLiteral("max"), QStringLiteral("MAX")},
                                                             {QStringLiteral("wwchat"), QStringLiteral("WWChat")}};
    for (const auto &[kind, network] : networks) {
        if (channelKind == kind)
            key.replace(QStringLiteral("Telegram"), network);
    }
    return i18n::t(key);
}

Delivery deliveryOf(const ThreadEntry &entry, const QString &channelKind)
{
    const QString local = localStatus(entry);
    const QString &delivery = entry.delivery();
    const bool outgoing = isOutgoing(entry);
    const bool note = isNote(entry);
    Delivery result;
    // The local status rules until the outbox has sent the message; from then on the service's
    // delivery state takes over. Local "sent" with delivery "read" gives "read", while local
    // "sent" with no delivery yet falls back to "sent".
    if (local.isEmpty() || local == u"sent") {
        result.state = outgoing && !note ? delivery : QString();
        if (result.state.isEmpty())
            result.state = local;
    } else {
        result.state = local;
    }
    // The text follows the same order: local "failed" takes the outbox label whatever the delivery
    // says, and local "sent" takes it only while delivery is empty. Notes and customers' messages
    // without a local status get no text.
    if (!local.isEmpty() && !(local == u"sent" && !delivery.isEmpty()))
        result.text = outbox_labels::label(local);
    else if (outgoing && !note)
        result.text = deliveryLabel(channelKind, delivery, entry.deliveryError());
    // Either side can raise this: a message that left the outbox as "sent" is still flagged when
    // its delivery is "unknown".
    result.failed = local == u"failed" || delivery == u"failed" || delivery == u"unknown";
    return result;
}

bool showChatText(const QString &text, qsizetype attachments)
{
    if (text.isEmpty())
        return false;
    if (attachments == 0)
        return true;
    // Both languages are listed whatever the interface language is, since the placeholder is part
    // of the message. Only the whole trimmed text counts: " Photo " is hidden, "Photo of the
    // receipt" is shown.
    static const QStringList placeholders{QStringLiteral("File"),          QStringLiteral("Файл"),
                                          QStringLiteral("Voice message"), QStringLiteral("Голосовое сообщение"),
                                          QStringLiteral("Photo"),         QStringLiteral("Фото")};
    return !placeholders.contains(text.trimmed());
}

int bubbleWidthLimit(int available)
{
    // The fraction is cut off: 779 pixels give 716, just under the fixed 720 that starts at 780.
    return available >= 780 ? 720 : int(available * 0.92);
}

QString pageCaption(const ThreadEntry &entry)
{
    if (isOutgoing(entry))
        return {};
    const QString &page = entry.pageUrl();
    if (page.isEmpty())
        return {};
    const QUrl url(page);
    // A full URL is reduced to its path, dropping host and query; a text without a scheme, such as
    // "/pricing", is shown as it stands.
    const QString shown = url.isValid() && !url.scheme().isEmpty() ? url.path() : page;
    return i18n::t("Sent from {page}", {{QStringLiteral("page"), shown}});
}

std::optional<Translated> translatedOf(const ThreadEntry &entry, const Services &services)
{
    // A received translation takes precedence over a stored original when an entry has both.
    const bool received = entry.hasTranslation();
    if (!received && !entry.hasOriginal())
        return std::nullopt;
    Translated result;
    // The content field changes its role: with a received translation it is normally the original,
    // while for a sent translation it is already the translated text and originalContent() holds
    // what came before.
    result.original = entry.hasOriginal() ? entry.originalContent() : entry.content();
    result.translation = received ? entry.translation() : entry.content();
    result.caption = i18n::t(received ? i18n::key("Translated") : i18n::key("Sent translation"));
    const QString &code = received ? entry.translationSource() : entry.translatedLanguage();
    // Calling an empty std::function would throw, so the bare code stands in when no languageName
    // is installed.
    if (!code.isEmpty())
        result.caption += QStringLiteral(" · ") + (services.languageName ? services.languageName(code) : code);
    return result;
}

EmailText splitEmail(const QString &text, const Services &services)
{
    if (services.splitEmail)
        return services.splitEmail(text);
    // The first line that begins a quote ("> ...", "On ... wrote:", a
    // forwarded or original message) or a signature ("-- ").
    static const QRegularExpression start(
        QStringLiteral("^(?:>|-- ?$|-{2,}\\s*(?:Original|Forwarded) [Mm]essage|On .+ wrote:\\s*$|"
                       "\\S.*\\s(?:пишет|написал\\(а\\)|написал):\\s*$)"),
        QRegularExpression::MultilineOption | QRegularExpression::UseUnicodePropertiesOption);
    // In multiline mode "^" matches at each line start, so this finds the earliest line that opens
    // a quote or signature.
    const QRegularExpressionMatch match = start.match(text);
    // A quote at the very start leaves the text whole, since cutting there would give an empty
    // body.
    if (!match.hasMatch() || match.capturedStart() == 0)
        return {text, {}};
    // For "Thanks", a blank line and "> hi", the match is at 8: the body loses its two line breaks
    // and becomes "Thanks", and the quote is "> hi".
    QString body = text.left(match.capturedStart());
    while (!body.isEmpty() && body.back().isSpace())
        body.chop(1);
    return {body, text.mid(match.capturedStart())};
}

} // namespace message_display
