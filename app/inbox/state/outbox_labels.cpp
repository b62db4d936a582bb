/*
 * Turns an outbox status into the text shown for it, read from a constant table with one row per
 * language. The overloads narrow down to one: a stored name is first parsed into the enum, a
 * missing language is filled in from the app's setting, and the call with both picks row and
 * column. No label is cached, so a language change shows at the next call.
 */
#include "inbox/state/outbox_labels.h"

#include "foundation/i18n/i18n.h"

namespace outbox_labels {

namespace {

struct Labels
{
    // The bare primary code in lower case, compared exactly with the part of the requested code
    // before "-".
    const char *language;
    const char *queued;
    const char *sending;
    const char *failed;
    const char *sent;
};

// UTF-8; the dot is U+00B7 and the ellipsis U+2026.
constexpr Labels kLabels[] = {
    {"ru", "В очереди · повторим автоматически", "Отправляется…", "Не отправлено", "Отправлено"},
    {"en", "Queued · will retry automatically", "Sending…", "Not sent", "Sent"},
    {"de", "Warteschlange · automatischer Versuch", "Wird gesendet…", "Nicht gesendet", "Gesendet"},
    {"es", "En cola · reintento automático", "Enviando…", "No enviado", "Enviado"},
    {"fr", "En attente · nouvel essai automatique", "Envoi…", "Non envoyé", "Envoyé"},
    {"it", "In coda · nuovo tentativo automatico", "Invio…", "Non inviato", "Inviato"},
    {"pt", "Na fila · nova tentativa automática", "Enviando…", "Não enviado", "Enviado"},
};

// Finds the row by the primary part of the code: "de-AT" gives "de", while "zh" or "pt_BR" matches
// no row and gets the fallback. The reference points into the static table, so it stays valid.
const Labels &labelsFor(const QString &language)
{
    const QString primary = language.section(u'-', 0, 0);
    for (const Labels &labels : kLabels) {
        if (primary == QLatin1String(labels.language))
            return labels;
    }
    // The fallback goes by position: the English row has to stay second in the table.
    return kLabels[1];
}

} // namespace

QString label(OutboxItem::Status status, const QString &language)
{
    const Labels &labels = labelsFor(language);
    switch (status) {
    case OutboxItem::Status::Sending:
        return QString::fromUtf8(labels.sending);
    case OutboxItem::Status::Failed:
        return QString::fromUtf8(labels.failed);
    case OutboxItem::Status::Sent:
        return QString::fromUtf8(labels.sent);
    // Queued shares the final return, which also serves a value outside the enumerators.
    case OutboxItem::Status::Queued:
        break;
    }
    return QString::fromUtf8(labels.queued);
}

QString label(OutboxItem::Status status)
{
    return label(status, i18n::appLanguage().value());
}

QString label(const QString &status, const QString &language)
{
    return label(OutboxItem::statusFromName(status), language);
}

QString label(const QString &status)
{
    return label(OutboxItem::statusFromName(status));
}

} // namespace outbox_labels
