/*
 * Compares the texts the app uses with a Qt .ts catalogue and adds the ones it lacks. extract runs
 * lupdate over app/ and readExtracted turns the result into a list of texts with their places;
 * readCatalogue reads a catalogue into a map from text to whether it has plural forms. missing and
 * problems set the two against each other, and append writes new messages into the catalogue file.
 * Failures come back as a message in the error argument.
 */
#include "catalogue_check.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace catalogue_check {

namespace {

// readCatalogue takes messages from this context only. append searches for the same name spelled
// out in its own string, so the two have to change together.
const QLatin1String kContextName("Quorvia");

// The text alone decides whether a message needs plural forms. problems and append both ask here,
// so a message that append adds satisfies the check in problems.
bool isPlural(const QString &text)
{
    return text.contains(QLatin1String("{count}"));
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// lupdate writes a message's id attribute unescaped ("Refund & Cancellation
// Policy"); escape it so that the output reads as XML.
QByteArray withEscapedIds(const QByteArray &output)
{
    // An id may itself contain quotes, > or line breaks, so the first "> does not reliably end it.
    // The match therefore runs on until a "> that is followed by one of the child elements of a
    // message.
    static const QRegularExpression start(
        QStringLiteral("<message id=\"(.*?)\"( numerus=\"yes\")?>(?=\\s*<(?:location|source|comment|extracomment|"
                       "translatorcomment|oldsource|userdata|extra-))"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString text = QString::fromUtf8(output);
    QString result;
    qsizetype done = 0;
    for (auto it = start.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        // Copies the stretch between the previous match and this one unchanged; done is the
        // position just after the last match.
        result += QStringView(text).mid(done, match.capturedStart() - done);
        result += QStringLiteral("<message id=\"%1\"%2>").arg(match.captured(1).toHtmlEscaped(), match.captured(2));
        done = match.capturedEnd();
    }
    result += QStringView(text).mid(done);
    return result.toUtf8();
}

} // namespace

QString defaultLupdate()
{
    return QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("lupdate"));
}

// The aliases use += so that qtTrId and QT_TRID_NOOP stay recognised beside the added names.
// Absolute locations give plain line numbers instead of offsets, and readExtracted copies them as
// they are.
QStringList lupdateArguments(const QString &root, const QString &tsPath)
{
    // Id-based (qtTrId) rather than tr(): a tr() alias drops every call that
    // stands outside a class or namespace and sorts the rest by class.
    return {QStringLiteral("-silent"),
            QStringLiteral("-locations"),
            QStringLiteral("absolute"),
            QStringLiteral("-tr-function-alias"),
            QStringLiteral("qtTrId+=t,qtTrId+=QuorText,QT_TRID_NOOP+=key"),
            QDir(root).filePath(QStringLiteral("app")),
            QStringLiteral("-ts"),
            tsPath};
}

// Returns an empty list with error set on failure. error is not cleared on success, so the caller
// has to pass it in empty to tell the two apart.
QList<Use> extract(const QString &root, const QString &lupdate, QString &error)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        error = QStringLiteral("no temporary folder: ") + folder.errorString();
        return {};
    }
    const QString tsPath = folder.filePath(QStringLiteral("used.ts"));
    QProcess process;
    // Merged so that the failure message below carries what lupdate wrote to either stream.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(lupdate, lupdateArguments(root, tsPath));
    if (!process.waitForFinished(300000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = QStringLiteral("%1 failed (%2): %3")
                    .arg(lupdate, process.errorString(), QString::fromLocal8Bit(process.readAll()));
        return {};
    }
    QFile file(tsPath);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tsPath + QStringLiteral(" cannot be opened");
        return {};
    }
    // lupdate writes file names relative to the .ts file, so the folder goes along to resolve
    // them. The folder is deleted on return, after everything has been read.
    return readExtracted(file, folder.path(), root, error);
}

QList<Use> readExtracted(QIODevice &device, const QString &tsDir, const QString &root, QString &error)
{
    QList<Use> uses;
    // Maps each text to its position in uses, so a text used in several places gets one entry, and
    // the entries keep the order of first appearance.
    QHash<QString, qsizetype> index;
    const QDir base(tsDir);
    const QDir top(root);
    QXmlStreamReader reader(withEscapedIds(device.readAll()));
    qsizetype current = -1;
    QStringList places; // of the message being read
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == u"message") {
            current = -1;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == u"message") {
            places.clear();
            const QString id = reader.attributes().value(QLatin1String("id")).toString();
            current = -1;
            if (!id.isEmpty()) {
                // An unknown id gets uses.size(), the very position the append below will fill:
                // with three entries present, a new id becomes entry 3.
                current = index.value(id, uses.size());
                if (current == uses.size()) {
                    index.insert(id, current);
                    uses.append({id, {}});
                }
            }
        } else if (name == u"source" && current < 0) {
            // A plain tr() call: the source is the text.
            const QString text = reader.readElementText();
            if (text.isEmpty())
                continue;
            current = index.value(text, uses.size());
            if (current == uses.size()) {
                index.insert(text, current);
                uses.append({text, {}});
            }
        } else if (name == u"location") {
            const auto attributes = reader.attributes();
            // Resolved against the folder of the .ts file and then made relative to the source
            // root, giving places such as "app/inbox/ui/x.cpp:12".
            const QString file = QDir::cleanPath(
                base.absoluteFilePath(attributes.value(QLatin1String("filename")).toString()));
            const QString place = top.relativeFilePath(file) + QLatin1Char(':')
                + attributes.value(QLatin1String("line")).toString();
            if (current >= 0)
                uses[current].places.append(place);
        }
    }
    // The texts read before the error are still returned, so the caller has to look at error and
    // not at the list.
    if (reader.hasError())
        error = QStringLiteral("lupdate's output, line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return uses;
}

bool readCatalogue(const QString &path, Catalogue &catalogue, QString &error)
{
    catalogue = Catalogue{path, {}, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(" cannot be opened");
        return false;
    }
    QXmlStreamReader reader(&file);
    // Both flags carry what an outer element said down to <source>: the context's name comes
    // before its messages, and numerus stands on the message itself.
    bool inContext = false;
    bool plural = false;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = reader.name();
        if (name == u"TS") {
            catalogue.language = reader.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            inContext = reader.readElementText() == kContextName;
        } else if (name == u"message") {
            plural = reader.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (name == u"source" && inContext) {
            catalogue.messages.insert(reader.readElementText(), plural);
        }
    }
    if (reader.hasError()) {
        error = QStringLiteral("%1, line %2: %3").arg(path).arg(reader.lineNumber()).arg(reader.errorString());
        return false;
    }
    return true;
}

// Texts that a catalogue may lack without being reported. If one of them is present after all,
// problems still checks its plural forms.
const QStringList &englishOnly()
{
    static const QStringList texts{QStringLiteral("No results"), QStringLiteral("Mobile SDK")};
    return texts;
}

QList<Use> missing(const QList<Use> &uses, const Catalogue &catalogue)
{
    QList<Use> result;
    for (const Use &use : uses) {
        if (!catalogue.messages.contains(use.text) && !englishOnly().contains(use.text))
            result.append(use);
    }
    return result;
}

QStringList problems(const QList<Use> &uses, const Catalogue &catalogue)
{
    const QString file = QFileInfo(catalogue.path).fileName();
    const auto where = [](const Use &use) {
        return use.places.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(use.places.join(QLatin1String(", ")));
    };
    QStringList result;
    for (const Use &use : uses) {
        const auto found = catalogue.messages.constFind(use.text);
        if (found == catalogue.messages.cend()) {
            if (!englishOnly().contains(use.text))
                result.append(QStringLiteral("%1: no message \"%2\"%3").arg(file, use.text, where(use)));
        } else if (*found != isPlural(use.text)) {
            // For example, "{count} chats" stored without numerus="yes" is reported as carrying a
            // {count} but having no plural forms.
            result.append(QStringLiteral("%1: \"%2\" %3%4")
                              .arg(file, use.text,
                                   isPlural(use.text) ? QStringLiteral("carries a {count} but has no plural forms")
                                                      : QStringLiteral("has plural forms but no {count}"),
                                   where(use)));
        }
    }
    return result;
}

// Edits the file as text, so the existing messages keep their layout. Returns true without writing
// when there is nothing to add. Each text should occur once in texts, as in readExtracted's list,
// because those added here are not noted in catalogue.
bool append(const QString &path, const QList<Use> &texts, QString &error)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(" cannot be opened");
        return false;
    }
    QString content = QString::fromUtf8(in.readAll());
    in.close();
    Catalogue catalogue;
    if (!readCatalogue(path, catalogue, error))
        return false;

    const qsizetype context = content.indexOf(QStringLiteral("<name>Quorvia</name>"));
    // Searched from the context's name onwards, so that this is the end of that context and not of
    // an earlier one.
    const qsizetype end = context < 0 ? -1 : content.indexOf(QStringLiteral("</context>"), context);
    if (end < 0) {
        error = path + QStringLiteral(" has no \"Quorvia\" context");
        return false;
    }
    // As many plural forms as the catalogue's plural messages have.
    int forms = 2;
    const qsizetype plural = content.indexOf(QStringLiteral("numerus=\"yes\""), context);
    if (plural >= 0 && plural < end) {
        // Counts the opening tags of the first plural message: three <numerusform> elements give
        // 3. A context without plural messages keeps the default of 2.
        const qsizetype close = content.indexOf(QStringLiteral("</translation>"), plural);
        forms = int(QStringView(content).mid(plural, close - plural).count(QLatin1String("<numerusform")));
    }
    const bool english = catalogue.language == u"en";

    QString added;
    for (const Use &use : texts) {
        if (catalogue.messages.contains(use.text))
            continue;
        const QString text = escaped(use.text);
        const QString status = english ? QString() : QStringLiteral(" type=\"unfinished\"");
        if (isPlural(use.text)) {
            // English is its own translation, with Qt's %n in place of {count}: each form of
            // "{count} chats" becomes "%n chats". Other languages get empty forms, marked
            // unfinished.
            const QString form = english
                ? escaped(QString(use.text).replace(QLatin1String("{count}"), QLatin1String("%n")))
                : QString();
            added += QStringLiteral("    <message numerus=\"yes\">\n        <source>%1</source>\n"
                                    "        <translation%2>\n")
                         .arg(text, status);
            for (int i = 0; i < forms; ++i)
                added += QStringLiteral("            <numerusform>%1</numerusform>\n").arg(form);
            added += QStringLiteral("        </translation>\n    </message>\n");
        } else {
            added += QStringLiteral("    <message>\n        <source>%1</source>\n"
                                    "        <translation%2>%3</translation>\n    </message>\n")
                         .arg(text, status, english ? text : QString());
        }
    }
    if (added.isEmpty())
        return true;
    content.insert(end, added);

    // QSaveFile replaces the catalogue only on commit, so a failed write leaves the old file as it
    // was.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(content.toUtf8()) < 0 || !out.commit()) {
        error = path + QStringLiteral(" cannot be written: ") + out.errorString();
        return false;
    }
    return true;
}

} // namespace catalogue_check
