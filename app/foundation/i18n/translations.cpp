/*
 * Turns a language code into the resource paths of its compiled catalogue and its source, and
 * reads the source's translations back as a set. Both paths take the same file stem, so the two
 * names cannot drift apart.
 */
#include "foundation/i18n/translations.h"

#include "foundation/base/foundation_log.h"

#include <QFile>
#include <QXmlStreamReader>

namespace translations {

namespace {

QString fileStem(const QString &code)
{
    return QStringLiteral("quorvia_") + QString(code).replace(u'-', u'_');
}

} // namespace

QString cataloguePath(const QString &code)
{
    return QStringLiteral(":/i18n/") + fileStem(code) + QStringLiteral(".qm");
}

QString sourcePath(const QString &code)
{
    return QStringLiteral(":/i18n/source/") + fileStem(code) + QStringLiteral(".ts");
}

QSet<QString> sourceTexts(const QString &code)
{
    QFile file(sourcePath(code));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<QString> texts;
    QXmlStreamReader reader(&file);
    bool plural = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        // A plural message's translation element holds numerusform children, on which
        // readElementText would raise an error, so its forms are read one by one instead.
        if (name == u"message")
            plural = reader.attributes().value(QLatin1String("numerus")) == u"yes";
        else if (name == u"numerusform" || (name == u"translation" && !plural))
            texts.insert(reader.readElementText());
    }
    // The texts read before the error are still returned.
    if (reader.hasError())
        qCWarning(foundationLog, "Translations of %s cannot be read: %s", qPrintable(code),
                  qPrintable(reader.errorString()));
    return texts;
}

} // namespace translations
