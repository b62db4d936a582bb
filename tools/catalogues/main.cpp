// quorvia-catalogues: checks that every text the code looks up is a message
// of each translation catalogue, with --write appends the missing ones
// (scripts/update-translations). Exit status 1 when something is missing.
//   quorvia-catalogues [--source <checkout>] [--lupdate <program>] [--write]

#include "catalogue_check.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

// Extracts the texts in use once, then holds every quorvia_*.ts catalogue in app/foundation/i18n
// against that one list, in name order. Differences go to stderr and set exit status 1 without
// stopping the loop, so a single run reports on all catalogues; a failed extraction, an unreadable
// catalogue or a failed append ends the run at once with 2. With --write, missing texts are
// appended and the catalogue is read again before its problems are printed, so the status
// describes the files as the run leaves them.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Checks the seven translation catalogues against the texts the code looks up."));
    parser.addHelpOption();
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("The checkout (default: here)."),
                                    QStringLiteral("folder"), QDir::currentPath());
    const QCommandLineOption lupdate(QStringLiteral("lupdate"), QStringLiteral("The lupdate program."),
                                     QStringLiteral("program"), catalogue_check::defaultLupdate());
    const QCommandLineOption write(QStringLiteral("write"),
                                   QStringLiteral("Append the missing texts to the catalogues, unfinished."));
    parser.addOptions({source, lupdate, write});
    parser.process(application);

    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString root = parser.value(source);
    QString error;
    const QList<catalogue_check::Use> uses = catalogue_check::extract(root, parser.value(lupdate), error);
    if (!error.isEmpty()) {
        err << error << Qt::endl;
        return 2;
    }

    const QDir folder(QDir(root).filePath(QStringLiteral("app/foundation/i18n")));
    const QStringList files = folder.entryList({QStringLiteral("quorvia_*.ts")}, QDir::Files, QDir::Name);
    // With no catalogue the loop below would run zero times and status 0 would look like success,
    // so an empty folder counts as a failure to run.
    if (files.isEmpty()) {
        err << "no catalogues in " << folder.path() << Qt::endl;
        return 2;
    }
    int status = 0;
    for (const QString &name : files) {
        const QString path = folder.filePath(name);
        catalogue_check::Catalogue catalogue;
        if (!catalogue_check::readCatalogue(path, catalogue, error)) {
            err << error << Qt::endl;
            return 2;
        }
        QStringList problems = catalogue_check::problems(uses, catalogue);
        if (parser.isSet(write)) {
            const QList<catalogue_check::Use> missing = catalogue_check::missing(uses, catalogue);
            if (!missing.isEmpty()) {
                if (!catalogue_check::append(path, missing, error)) {
                    err << error << Qt::endl;
                    // Catalogues earlier in name order keep what this run has already appended to
                    // them.
                    return 2;
                }
                out << name << ": " << missing.size() << " text(s) appended" << Qt::endl;
                if (!catalogue_check::readCatalogue(path, catalogue, error)) {
                    err << error << Qt::endl;
                    return 2;
                }
                // Appending covers only the texts without a message. A text whose plural-ness
                // differs is still listed here, so a run with --write can also end with status 1.
                problems = catalogue_check::problems(uses, catalogue);
            }
        }
        for (const QString &problem : std::as_const(problems))
            err << problem << Qt::endl;
        if (!problems.isEmpty())
            status = 1;
    }
    if (status == 0)
        out << uses.size() << " texts in use, each in " << files.size() << " catalogues" << Qt::endl;
    return status;
}
