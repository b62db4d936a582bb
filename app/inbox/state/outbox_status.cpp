/*
 * Maps a status given as text straight to its label, without going through an enum. The
 * one-argument overload adds the app's language and calls the other, which picks a table row by
 * language and then a column by status.
 */
#include "inbox/state/outbox_status.h"

#include "foundation/i18n/i18n.h"

namespace outbox_status {

namespace {

struct Labels
{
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

// Compares only the part before "-", with case: "fr-CA" finds "fr", but "FR" falls through to the
// fallback.
const Labels &labelsFor(const QString &language)
{
    const QString primary = language.section(u'-', 0, 0);
    for (const Labels &labels : kLabels) {
        if (primary == QLatin1String(labels.language))
            return labels;
    }
    // Index 1 is the English row, so reordering the table would change the fallback.
    return kLabels[1];
}

} // namespace

QString outboxLabel(const QString &status, const QString &language)
{
    const Labels &labels = labelsFor(language);
    // Queued is set beforehand and replaced only on an exact match, so "", "Sending" or an unknown
    // word keeps it.
    const char *text = labels.queued;
    if (status == u"sending")
        text = labels.sending;
    else if (status == u"failed")
        text = labels.failed;
    else if (status == u"sent")
        text = labels.sent;
    return QString::fromUtf8(text);
}

QString outboxLabel(const QString &status)
{
    return outboxLabel(status, i18n::appLanguage().value());
}

} // namespace outbox_status
