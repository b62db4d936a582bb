#pragma once

// Compares the texts the code looks up with the translation catalogues.
// lupdate extracts the texts: every literal first argument of i18n::t(…) and
// QuorText(…), and every i18n::key(…) (a table's entry looked up later), read
// as message ids so that no class or namespace context is needed.

#include <QHash>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace catalogue_check {

// A text the code uses and where ("app/foundation/ui/x.cpp:12").
struct Use
{
    QString text;
    QStringList places;
};

// The messages of a catalogue's "Quorvia" context: source -> plural.
struct Catalogue
{
    QString path;
    QString language; // the TS language attribute ("pt_BR")
    QHash<QString, bool> messages;
};

// Qt's lupdate.
QString defaultLupdate();

// The arguments lupdate needs for a checkout (<root>/app) into a catalogue file.
QStringList lupdateArguments(const QString &root, const QString &tsPath);

// Runs lupdate over <root>/app into a temporary catalogue and reads it. An
// empty error means success.
QList<Use> extract(const QString &root, const QString &lupdate, QString &error);

// Reads lupdate's output; places relative to root. tsDir is the folder of the
// file lupdate wrote (its locations are relative to it).
QList<Use> readExtracted(QIODevice &device, const QString &tsDir, const QString &root, QString &error);

bool readCatalogue(const QString &path, Catalogue &catalogue, QString &error);

// Texts that have no message on purpose and read in English everywhere.
const QStringList &englishOnly();

// What a catalogue lacks: the uses it has no message for, and (in problems,
// one line each) those and the texts whose plural-ness differs ({count} means
// plural forms).
QList<Use> missing(const QList<Use> &uses, const Catalogue &catalogue);
QStringList problems(const QList<Use> &uses, const Catalogue &catalogue);

// Appends a message for each text at the end of the catalogue's "Quorvia"
// context, marked unfinished: the English catalogue filled with the text (the
// count as %n), the others empty, to be translated.
bool append(const QString &path, const QList<Use> &texts, QString &error);

} // namespace catalogue_check
