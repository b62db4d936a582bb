/*
 * Walks a source tree, picks out the include lines with a pattern and reports those that break the
 * layering. placeOf cuts a path down to subsystem and layer; misplaced judges where a file lies
 * and brokenRule what it includes, both from the tables at the top, and layerViolations gathers
 * their messages. The same walk runs over the real app/ folder, where it must find nothing, and
 * over temporary trees with one planted file, where the result must match the row exactly. Another
 * test holds kLayers against the table in CONTRIBUTING.md, so the two have to change together.
 */
#include "support/test_main.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Reads the includes of every file under app/ and checks them against the
// table of CONTRIBUTING ("Where code goes"):
// - every file of a subsystem lies in one of the layer folders;
// - a file includes its own layer and the layers its row names, of its own
//   subsystem and of earlier ones, nothing of a later subsystem and nothing
//   of shell/, which stands above them all and is included by none;
// - base/, net/, store/, platform/, i18n/ and state/ use no widgets, and of
//   Qt's modules base/ uses only Qt Core.
namespace {

// The order is itself a rule: brokenRule takes the position as a rank, and a file may include only
// subsystems of its own or a lower rank. With inbox at 1 and customer at 2, customer may include
// inbox but not the reverse. A new subsystem therefore has to be entered at its right place, not
// just at the end.
const QStringList kSubsystems = {QStringLiteral("foundation"),   QStringLiteral("inbox"),   QStringLiteral("customer"),
                                 QStringLiteral("reply_tools"),  QStringLiteral("calls"),   QStringLiteral("team"),
                                 QStringLiteral("integrations"), QStringLiteral("billing"), QStringLiteral("settings"),
                                 QStringLiteral("shell")};

// Each layer with the other layers it may include (CONTRIBUTING's "may
// include" column), in the table's order.
const QList<std::pair<QString, QStringList>> kLayers = {
    {QStringLiteral("base"), {}},
    {QStringLiteral("net"), {QStringLiteral("base"), QStringLiteral("i18n")}},
    {QStringLiteral("store"), {QStringLiteral("base"), QStringLiteral("platform")}},
    {QStringLiteral("platform"), {QStringLiteral("base")}},
    {QStringLiteral("i18n"), {QStringLiteral("base")}},
    {QStringLiteral("state"),
     {QStringLiteral("base"), QStringLiteral("net"), QStringLiteral("store"), QStringLiteral("platform"),
      QStringLiteral("i18n")}},
    {QStringLiteral("design"),
     {QStringLiteral("base"), QStringLiteral("i18n"), QStringLiteral("store"), QStringLiteral("platform")}},
    {QStringLiteral("ui"),
     {QStringLiteral("base"), QStringLiteral("net"), QStringLiteral("store"), QStringLiteral("platform"),
      QStringLiteral("i18n"), QStringLiteral("state"), QStringLiteral("design")}},
};

// design and ui are absent and so may use widgets. A file directly in shell/ has an empty layer
// and is exempt in the same way.
const QSet<QString> kWidgetFreeLayers = {QStringLiteral("base"),     QStringLiteral("net"),  QStringLiteral("store"),
                                         QStringLiteral("platform"), QStringLiteral("i18n"), QStringLiteral("state")};

// The layer itself is not in the list, so the caller has to allow it separately. The result is
// empty for base and equally for a name that is not in the table.
QStringList mayInclude(const QString &layer)
{
    for (const auto &[name, lower] : kLayers) {
        if (name == layer)
            return lower;
    }
    return {};
}

// An empty name, which placeOf gives for a file directly in its subsystem's folder, is no layer.
bool isLayer(const QString &name)
{
    for (const auto &entry : kLayers) {
        if (entry.first == name)
            return true;
    }
    return false;
}

// Qt's headers by their bare names ("QWidget", "qwidget.h") with their module
// ("QtWidgets").
QHash<QString, QString> qtHeaderModules()
{
    QHash<QString, QString> modules;
    // The modules are read from the headers of the installed Qt rather than from a list kept here.
    // If that folder cannot be read the map stays empty, and a bare include such as <QLabel> would
    // then count as not Qt's.
    const QDir headers(QLibraryInfo::path(QLibraryInfo::HeadersPath));
    for (const QString &module : headers.entryList({QStringLiteral("Qt*")}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &name : QDir(headers.filePath(module)).entryList(QDir::Files)) {
            // The first module to offer a name keeps it. entryList sorts by name, so a header
            // found in two modules goes to the one that comes first in the alphabet.
            if (!modules.contains(name))
                modules.insert(name, module);
        }
    }
    return modules;
}

// The Qt module of an angled include, "" when it is not Qt's.
QString qtModuleOf(const QString &include, const QHash<QString, QString> &modules)
{
    // With a folder in the include the map is not needed: "QtWidgets/QDialog" gives "QtWidgets",
    // while "sys/stat.h" gives "". A bare name such as "vector" is looked up, and an unknown one
    // gives "" as well.
    const qsizetype slash = include.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return modules.value(include);
    const QString folder = include.left(slash);
    return folder.startsWith(QLatin1String("Qt")) ? folder : QString();
}

// The two parts of a path that the rules look at. It serves files and quoted includes alike, since
// both are written relative to app/.
struct Place
{
    QString subsystem;
    QString layer;
};

// "foundation/state/x.h" -> {"foundation", "state"}; "inbox/x.h" -> {"inbox", ""}.
Place placeOf(const QString &path)
{
    // The second part counts as a layer only when something follows it; in "inbox/x.h" it is the
    // file name. Deeper folders change nothing: "inbox/ui/list/row.h" still lies in the layer
    // "ui".
    const QStringList parts = path.split(QLatin1Char('/'));
    return {parts.value(0), parts.size() > 2 ? parts.value(1) : QString()};
}

// Writes the folders as a sentence would: base, i18n and store become "base/, i18n/ and store/".
// Fewer than two names return early, which also keeps last() away from an empty list.
QString folderList(const QStringList &layers)
{
    QStringList folders;
    for (const QString &layer : layers)
        folders.append(layer + QLatin1Char('/'));
    if (folders.size() < 2)
        return folders.join(QString());
    return folders.mid(0, folders.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") + folders.last();
}

// Why a file at `path` stands outside the layers, or "" when it does not.
QString misplaced(const QString &path)
{
    const Place place = placeOf(path);
    // A file directly under the root has its own name as the first part, so "main.cpp" is reported
    // as "main.cpp/ is no subsystem".
    if (!kSubsystems.contains(place.subsystem))
        return QStringLiteral("%1/ is no subsystem").arg(place.subsystem);
    // Files of shell/ may lie at any depth and in any folder below it.
    if (place.subsystem != u"shell" && !isLayer(place.layer))
        return QStringLiteral("a subsystem's files lie in its layer folders");
    return {};
}

// The rule an include of `path` breaks, or "" for none.
QString brokenRule(const QString &path, const QString &include, bool angled, const QHash<QString, QString> &modules)
{
    const Place from = placeOf(path);
    // Angled includes are judged by their Qt module alone and quoted ones by their place alone.
    // Only the first broken rule is returned, so the order of the checks decides the message:
    // base/ including <QLabel> is told about widgets, not about Qt Core.
    if (angled) {
        const QString module = qtModuleOf(include, modules);
        if (kWidgetFreeLayers.contains(from.layer) && module == u"QtWidgets")
            return QStringLiteral("%1/ uses no widgets").arg(from.layer);
        // An empty module means a header that is not Qt's, such as <vector>, and these are allowed
        // in base/ too.
        if (from.layer == u"base" && !module.isEmpty() && module != u"QtCore")
            return QStringLiteral("base/ uses only Qt Core of Qt (%1)").arg(module);
        return {};
    }

    const Place to = placeOf(include);
    // A file in no subsystem ranks -1, so an include of any subsystem except shell counts as later
    // and is reported beside the message from misplaced.
    const qsizetype fromRank = kSubsystems.indexOf(from.subsystem);
    const qsizetype toRank = kSubsystems.indexOf(to.subsystem);
    // An include that names no subsystem, such as "x.moc" with its single part, falls outside the
    // rules.
    if (toRank < 0)
        return {};
    const bool fromShell = from.subsystem == u"shell";
    // This has to come before the rank check. shell stands last in kSubsystems, so an inbox file
    // including it would otherwise get the message about later subsystems.
    if (to.subsystem == u"shell")
        return fromShell ? QString() : QStringLiteral("only shell/ includes shell/");
    if (fromShell)
        return {};
    if (toRank > fromRank)
        return QStringLiteral("%1 includes no later subsystem (%2)").arg(from.subsystem, to.subsystem);
    const QStringList lower = mayInclude(from.layer);
    // Reached only for the same or an earlier subsystem. The file's own layer passes whichever of
    // those it belongs to, so inbox/store/ may include foundation/store/.
    if (to.layer != from.layer && !lower.contains(to.layer)) {
        const QString target = isLayer(to.layer) ? to.layer + QLatin1Char('/')
                                                 : QStringLiteral("a file outside the layers");
        // base has no lower layers, and folderList would leave a gap in the sentence, so it gets a
        // wording of its own.
        if (lower.isEmpty())
            return QStringLiteral("%1/ includes only %1/, not %2").arg(from.layer, target);
        return QStringLiteral("%1/ includes only %2, not %3").arg(from.layer, folderList(lower), target);
    }
    return {};
}

// Every broken rule under root, as "app/path:line: #include ...: rule" (or
// "app/path: rule" for a file in the wrong place).
QStringList layerViolations(const QString &root)
{
    // Captures the opening sign, which tells angled from quoted, and the path. It is anchored to
    // the start of the line, so an include behind // does not match, but one inside an inactive
    // #if counts like any other.
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    const QHash<QString, QString> modules = qtHeaderModules();
    QStringList violations;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString path = QDir(root).relativeFilePath(file);
        // A misplaced file is still read below, so it can be reported for its place and for its
        // includes as well.
        const QString place = misplaced(path);
        if (!place.isEmpty())
            violations.append(QStringLiteral("app/%1: %2").arg(path, place));
        QFile source(file);
        // Reported as a violation so that a file that could not be checked makes the test fail.
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            violations.append(QStringLiteral("app/%1: unreadable").arg(path));
            continue;
        }
        int number = 0;
        while (!source.atEnd()) {
            const QString line = QString::fromUtf8(source.readLine());
            ++number;
            const QRegularExpressionMatch match = includeLine.match(line);
            if (!match.hasMatch())
                continue;
            const bool angled = match.captured(1) == u"<";
            const QString rule = brokenRule(path, match.captured(2), angled, modules);
            // The line and the rule go in through one arg call, which replaces both at once; a
            // "%4" inside the source line is then left as it is.
            if (!rule.isEmpty())
                violations.append(QStringLiteral("app/%1:%2: %3: %4").arg(path).arg(number).arg(line.trimmed(), rule));
        }
    }
    violations.sort();
    return violations;
}

QString sourceRoot()
{
    return qEnvironmentVariable("QUORVIA_SOURCE_DIR");
}

// CONTRIBUTING's layer table: each row's layer with the folders of its "may
// include" column.
QList<std::pair<QString, QStringList>> documentedLayers(const QString &contributing)
{
    // A row needs a single folder in backticks as its first cell and at least three cells; the
    // greedy middle part leaves the last cell for the second capture. "| `net/` | Requests |
    // `base/`, `i18n/` |" gives net with base and i18n. Matching rows count wherever they stand in
    // the document.
    static const QRegularExpression row(QStringLiteral("^\\| `([a-z0-9_]+)/` \\|.*\\| ([^|]*)\\|\\s*$"));
    static const QRegularExpression folder(QStringLiteral("`([a-z0-9_]+)/`"));
    QList<std::pair<QString, QStringList>> layers;
    for (const QString &line : contributing.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = row.match(line);
        if (!match.hasMatch())
            continue;
        QStringList lower;
        // Only folder names in backticks are taken from the cell, so one with plain words alone
        // gives an empty list, which is what base has in kLayers.
        for (const QRegularExpressionMatch &name : folder.globalMatch(match.captured(2)))
            lower.append(name.captured(1));
        layers.append({match.captured(1), lower});
    }
    return layers;
}

// "base: | net: base, i18n | ...", readable when two tables differ.
QString tableText(const QList<std::pair<QString, QStringList>> &layers)
{
    QStringList rows;
    for (const auto &[layer, lower] : layers)
        rows.append(layer + QStringLiteral(": ") + lower.join(QStringLiteral(", ")));
    return rows.join(QStringLiteral(" | "));
}

// Writes a file with a single include below root, making its folders first, as the temporary tree
// starts empty. Returns "" on success and otherwise the message for the test to show. The file is
// closed, and so flushed, when the function returns, before layerViolations reads it.
QString writePlanted(const QTemporaryDir &root, const QString &path, const QString &include)
{
    const QString file = root.filePath(path);
    if (!QDir().mkpath(QFileInfo(file).path()))
        return QStringLiteral("cannot make the folder of ") + file;
    QFile source(file);
    if (!source.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write ") + file;
    source.write("#pragma once\n\n" + include.toUtf8() + "\n");
    return {};
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theConsoleKeepsItsLayers()
    {
        const QString root = sourceRoot() + QStringLiteral("/app");
        // With an unset or wrong QUORVIA_SOURCE_DIR the walk would find no files, hence no
        // violations, and the test would pass without having checked anything.
        QVERIFY2(QDir(root).exists(QStringLiteral("foundation")), qPrintable(root));
        // Proves that Qt's headers were found. With an empty map the widget and Qt Core rules
        // would let bare includes through unnoticed.
        QCOMPARE(qtHeaderModules().value(QStringLiteral("QWidget")), QStringLiteral("QtWidgets"));
        const QStringList violations = layerViolations(root);
        QVERIFY2(violations.isEmpty(), qPrintable(QLatin1Char('\n') + violations.join(QLatin1Char('\n'))));
    }

    // The rules above are the ones CONTRIBUTING states.
    void contributingStatesTheseLayers()
    {
        QFile contributing(sourceRoot() + QStringLiteral("/CONTRIBUTING.md"));
        QVERIFY2(contributing.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(contributing.fileName()));
        const QList<std::pair<QString, QStringList>> documented = documentedLayers(
            QString::fromUtf8(contributing.readAll()));
        // Compared as text so that a failure shows both tables. The order of the rows and of the
        // names within a row counts too.
        QCOMPARE(tableText(documented), tableText(kLayers));
    }

    // Each row plants one include in one file; an empty rule means that it is allowed. Qt Test
    // calls this first and then the slot of the same name once per row, so the columns have to
    // agree in name and type with the QFETCH lines there.
    void eachRuleNamesTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("rule");

        QTest::newRow("store includes state") << "foundation/store/x.cpp"
                                              << "#include \"foundation/state/y.h\""
                                              << "store/ includes only base/ and platform/, not state/";
        QTest::newRow("store includes net") << "inbox/store/x.cpp"
                                            << "#include \"foundation/net/api_session.h\""
                                            << "store/ includes only base/ and platform/, not net/";
        QTest::newRow("base includes net") << "foundation/base/x.cpp"
                                           << "#include \"foundation/net/y.h\""
                                           << "base/ includes only base/, not net/";
        QTest::newRow("net includes store") << "customer/net/x.cpp"
                                            << "#include \"customer/store/y.h\""
                                            << "net/ includes only base/ and i18n/, not store/";
        QTest::newRow("platform includes store") << "calls/platform/x.h"
                                                 << "#include \"foundation/store/saved_account.h\""
                                                 << "platform/ includes only base/, not store/";
        QTest::newRow("i18n includes net") << "foundation/i18n/x.cpp"
                                           << "#include \"foundation/net/y.h\""
                                           << "i18n/ includes only base/, not net/";
        QTest::newRow("state includes a screen")
            << "inbox/state/x.cpp"
            << "#include \"inbox/ui/y.h\""
            << "state/ includes only base/, net/, store/, platform/ and i18n/, not ui/";
        QTest::newRow("state includes design")
            << "foundation/state/x.cpp"
            << "#include \"foundation/design/y.h\""
            << "state/ includes only base/, net/, store/, platform/ and i18n/, not design/";
        QTest::newRow("design includes state")
            << "foundation/design/x.cpp"
            << "#include \"foundation/state/y.h\""
            << "design/ includes only base/, i18n/, store/ and platform/, not state/";
        QTest::newRow("a file outside the layers") << "inbox/ui/x.cpp"
                                                   << "#include \"inbox/y.h\""
                                                   << "ui/ includes only base/, net/, store/, platform/, i18n/, "
                                                      "state/ and design/, not a file outside the layers";
        // A bare name, so the rule depends on the header map; the next row names its module in the
        // path and needs no lookup.
        QTest::newRow("state uses a widget") << "foundation/state/x.h"
                                             << "#include <QLabel>"
                                             << "state/ uses no widgets";
        QTest::newRow("store uses the widgets module") << "inbox/store/x.cpp"
                                                       << "#include <QtWidgets/QDialog>"
                                                       << "store/ uses no widgets";
        QTest::newRow("base uses the network") << "foundation/base/x.cpp"
                                               << "#include <QHostAddress>"
                                               << "base/ uses only Qt Core of Qt (QtNetwork)";
        QTest::newRow("base uses gui types") << "inbox/base/x.h"
                                             << "#include <QtGui/QColor>"
                                             << "base/ uses only Qt Core of Qt (QtGui)";
        // state may include store, so the layers are in order here and only the rank is wrong:
        // inbox is 1, foundation 0.
        QTest::newRow("session includes the inbox") << "foundation/state/inbox_state.cpp"
                                                    << "#include \"inbox/store/chat_cache.h\""
                                                    << "foundation includes no later subsystem (inbox)";
        QTest::newRow("inbox includes the customer panel") << "inbox/state/x.cpp"
                                                           << "#include \"customer/net/attachment_upload.h\""
                                                           << "inbox includes no later subsystem (customer)";
        QTest::newRow("a screen includes the shell") << "foundation/ui/x.cpp"
                                                     << "#include \"shell/y.h\""
                                                     << "only shell/ includes shell/";
        QTest::newRow("later subsystem includes the shell") << "settings/ui/x.cpp"
                                                            << "#include \"shell/main.h\""
                                                            << "only shell/ includes shell/";

        // QCoroTask lies in none of Qt's module folders, so its module is empty and the Qt Core
        // rule does not apply.
        QTest::newRow("base uses Qt Core and QCoro") << "foundation/base/x.h"
                                                     << "#include <QCoroTask>"
                                                     << "";
        // QColor belongs to Qt Gui, which is barred from base/ alone; state/ is kept only from
        // widgets.
        QTest::newRow("state uses gui types") << "foundation/state/x.h"
                                              << "#include <QColor>"
                                              << "";
        QTest::newRow("net carries the language") << "foundation/net/x.cpp"
                                                  << "#include \"foundation/i18n/i18n.h\""
                                                  << "";
        QTest::newRow("store waits for the session bus") << "foundation/store/x.cpp"
                                                         << "#include \"foundation/platform/session_bus.h\""
                                                         << "";
        QTest::newRow("state includes store") << "inbox/state/x.h"
                                              << "#include \"inbox/store/y.h\""
                                              << "";
        QTest::newRow("same layer of an earlier subsystem") << "inbox/store/x.h"
                                                            << "#include \"foundation/store/preferences.h\""
                                                            << "";
        QTest::newRow("lower layer of an earlier subsystem") << "customer/state/x.h"
                                                             << "#include \"foundation/net/api_session.h\""
                                                             << "";
        QTest::newRow("later includes earlier") << "settings/ui/x.cpp"
                                                << "#include \"inbox/state/y.h\""
                                                << "";
        QTest::newRow("screen uses the design system") << "inbox/ui/x.cpp"
                                                       << "#include \"foundation/design/quorvia_ui.h\""
                                                       << "";
        QTest::newRow("shell includes everything") << "shell/x.cpp"
                                                   << "#include \"settings/ui/y.h\""
                                                   << "";
        QTest::newRow("shell includes itself") << "shell/x.cpp"
                                               << "#include \"shell/y.h\""
                                               << "";
        QTest::newRow("screen uses widgets") << "foundation/ui/x.cpp"
                                             << "#include <QWidget>"
                                             << "";
    }

    void eachRuleNamesTheFile()
    {
        QFETCH(QString, path);
        QFETCH(QString, include);
        QFETCH(QString, rule);

        // The temporary folder stands in for app/, and a new one for each row keeps the planted
        // file the only one in the tree. The real folder name does not matter, as layerViolations
        // writes "app/" itself.
        const QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString written = writePlanted(root, path, include);
        QVERIFY2(written.isEmpty(), qPrintable(written));

        const QStringList violations = layerViolations(root.path());
        if (rule.isEmpty()) {
            QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
        } else {
            // The whole list is compared, so a second message, for instance about the file's
            // place, fails the row too.
            QCOMPARE(violations, QStringList{QStringLiteral("app/%1:3: %2: %3").arg(path, include, rule)});
        }
    }

    void eachFileLiesInALayer_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("rule");
        QTest::newRow("beside the layers") << "inbox/x.cpp"
                                           << "a subsystem's files lie in its layer folders";
        QTest::newRow("in an unknown folder") << "customer/widgets/x.h"
                                              << "a subsystem's files lie in its layer folders";
        // "state" is a valid layer, but the subsystem is checked first and decides the message.
        QTest::newRow("in no subsystem") << "misc/state/x.h"
                                         << "misc/ is no subsystem";
        QTest::newRow("the shell has no layers") << "shell/x.cpp"
                                                 << "";
    }

    void eachFileLiesInALayer()
    {
        QFETCH(QString, path);
        QFETCH(QString, rule);

        const QTemporaryDir root;
        QVERIFY(root.isValid());
        // QString belongs to Qt Core, which every layer may use, so any violation found comes from
        // the file's place.
        const QString written = writePlanted(root, path, QStringLiteral("#include <QString>"));
        QVERIFY2(written.isEmpty(), qPrintable(written));

        const QStringList violations = layerViolations(root.path());
        if (rule.isEmpty()) {
            QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(violations, QStringList{QStringLiteral("app/%1: %2").arg(path, rule)});
        }
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
