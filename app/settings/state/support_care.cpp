/*
 * Turns the form's minute texts into a policy in whole seconds and back, without keeping state.
 * policyFrom() checks all four values in minutes before toSeconds() rounds them, so one bad field
 * rejects the whole policy. The way back can lose precision: 100 seconds show as "1.7", which
 * reads as 102.
 */
#include "settings/state/support_care.h"

#include <QLocale>

#include <cmath>

namespace support_care {

QString minutesText(qint64 seconds)
{
    QString text = QString::number(double(seconds) / 60.0, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text;
}

std::optional<double> parseMinutes(const QString &text)
{
    QString normalized = text;
    normalized.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale keeps parsing independent of the user's language. A comma is a decimal mark
    // here, so "1,440" reads as 1.44.
    const double value = QLocale::c().toDouble(normalized.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return value;
}

qint64 toSeconds(double minutes)
{
    return qint64(std::llround(minutes * 60.0));
}

std::optional<SupportPolicy> policyFrom(bool enabled, const MinuteTexts &texts)
{
    const std::optional<double> email = parseMinutes(texts.email);
    const std::optional<double> remind = parseMinutes(texts.remind);
    const std::optional<double> escalate = parseMinutes(texts.escalate);
    const std::optional<double> repeat = parseMinutes(texts.repeat);
    for (const std::optional<double> &value : {email, remind, escalate, repeat}) {
        // NaN makes both range comparisons false, so only the isfinite() test stops it.
        if (!value || !std::isfinite(*value) || *value < kMinMinutes || *value > kMaxMinutes)
            return std::nullopt;
    }
    if (*escalate < *remind || *repeat < kMinRepeatMinutes)
        return std::nullopt;
    SupportPolicy policy;
    policy.enabled = enabled;
    policy.emailAfterSeconds = toSeconds(*email);
    policy.remindAfterSeconds = toSeconds(*remind);
    policy.escalateAfterSeconds = toSeconds(*escalate);
    policy.repeatSeconds = toSeconds(*repeat);
    return policy;
}

} // namespace support_care
