#include "support/test_main.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

// Reads the includes of every file under app/ and checks the layering:
// - base/, net/, store/, platform/, i18n/ and state/ use no widgets and
//   include nothing from design/, ui/ or shell/;
// - design/ includes nothing from state/, ui/ or shell/;
// - no subsystem includes a later one; shell/, the place where the console
//   is put together, stands above them all;
// - no other folder includes shell/.
namespace {

const QStringList kSubsystems = {QStringLiteral("foundation"),   QStringLiteral("inbox"),   QStringLiteral("customer"),
                                 QStringLiteral("reply_tools"),  QStringLiteral("calls"),   QStringLiteral("team"),
                                 QStringLiteral("integrations"), QStringLiteral("billing"), QStringLiteral("settings"),
                                 QStringLiteral("shell")};
const QSet<QString> kWidgetFreeLayers = {QStringLiteral("base"),     QStringLiteral("net"),  QStringLiteral("store"),
                                         QStringLiteral("platform"), QStringLiteral("i18n"), QStringLiteral("state")};

// The headers of QtWidgets by their bare names ("QWidget", "qwidget.h").
QSet<QString> widgetHeaders()
{
    QSet<QString> names;
    const QDir folder(QLibraryInfo::path(QLibraryInfo::HeadersPath) + QStringLiteral("/QtWidgets"));
    for (const QString &name : folder.entryList(QDir::Files))
        names.insert(name);
    return names;
}

struct Place
{
    QString subsystem;
    QString layer;
};

// "foundation/state/x.h" -> {"foundation", "state"}; "inbox/x.h" -> {"inbox", ""}.
Place placeOf(const QString &path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    return {parts.value(0), parts.size() > 2 ? parts.value(1) : QString()};
}

bool isWidgetHeader(const QString &include, bool angled, const QSet<QString> &widgets)
{
    if (!angled)
        return false;
    if (include == u"QtWidgets" || include.startsWith(QLatin1String("QtWidgets/")))
        return true;
    return !include.contains(QLatin1Char('/')) && widgets.contains(include);
}

// The rule an include of `path` breaks, or "" for none.
QString brokenRule(const QString &path, const QString &include, bool angled, const QSet<QString> &widgets)
{
    const Place from = placeOf(path);
    if (kWidgetFreeLayers.contains(from.layer) && isWidgetHeader(include, angled, widgets))
        return QStringLiteral("%1/ uses no widgets").arg(from.layer);
    if (angled)
        return {};

    const Place to = placeOf(include);
    const qsizetype fromRank = kSubsystems.indexOf(from.subsystem);
    const qsizetype toRank = kSubsystems.indexOf(to.subsystem);
    if (toRank < 0)
        return {};
    const bool fromShell = from.subsystem == u"shell";
    const bool toShell = to.subsystem == u"shell";

    if (toShell && !fromShell)
        return QStringLiteral("only shell/ includes shell/");
    if (kWidgetFreeLayers.contains(from.layer) && (to.layer == u"design" || to.layer == u"ui" || toShell))
        return QStringLiteral("%1/ includes nothing from design/, ui/ or shell/").arg(from.layer);
    if (from.layer == u"design" && (to.layer == u"state" || to.layer == u"ui" || toShell))
        return QStringLiteral("design/ includes nothing from state/, ui/ or shell/");
    if (toRank > fromRank && !fromShell)
        return QStringLiteral("%1 includes no later subsystem (%2)").arg(from.subsystem, to.subsystem);
    return {};
}

// Every broken rule under root, as "path:line: #include ...: rule".
QStringList layerViolations(const QString &root)
{
    static const QRegularExpression includeLine(QStringLiteral("^\\s*#\\s*include\\s*([<\"])([^>\"]+)[>\"]"));
    const QSet<QString> widgets = widgetHeaders();
    QStringList violations;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString path = QDir(root).relativeFilePath(file);
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
            violations.append(path + QStringLiteral(": unreadable"));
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
            const QString rule = brokenRule(path, match.captured(2), angled, widgets);
            if (!rule.isEmpty())
                violations.append(QStringLiteral("app/%1:%2: %3: %4").arg(path).arg(number).arg(line.trimmed(), rule));
        }
    }
    violations.sort();
    return violations;
}

QString appRoot()
{
    const QString source = qEnvironmentVariable("QUORVIA_SOURCE_DIR");
    return source.isEmpty() ? QString() : source + QStringLiteral("/app");
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theConsoleKeepsItsLayers()
    {
        const QString root = appRoot();
        QVERIFY2(QDir(root).exists(QStringLiteral("foundation")), qPrintable(root));
        QVERIFY(widgetHeaders().contains(QStringLiteral("QWidget")));
        const QStringList violations = layerViolations(root);
        QVERIFY2(violations.isEmpty(), qPrintable(QLatin1Char('\n') + violations.join(QLatin1Char('\n'))));
    }

    void eachRuleNamesTheFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("include");
        QTest::addColumn<QString>("rule");

        QTest::newRow("state uses a widget") << "foundation/state/x.h"
                                             << "#include <QLabel>"
                                             << "state/ uses no widgets";
        QTest::newRow("store uses the widgets module") << "inbox/store/x.cpp"
                                                       << "#include <QtWidgets/QDialog>"
                                                       << "store/ uses no widgets";
        QTest::newRow("session includes the inbox") << "foundation/state/inbox_state.cpp"
                                                    << "#include \"inbox/store/chat_cache.h\""
                                                    << "foundation includes no later subsystem (inbox)";
        QTest::newRow("net includes a screen") << "customer/net/x.cpp"
                                               << "#include \"customer/ui/y.h\""
                                               << "net/ includes nothing from design/, ui/ or shell/";
        QTest::newRow("design includes state") << "foundation/design/x.cpp"
                                               << "#include \"foundation/state/y.h\""
                                               << "design/ includes nothing from state/, ui/ or shell/";
        QTest::newRow("a screen includes the shell") << "foundation/ui/x.cpp"
                                                     << "#include \"shell/y.h\""
                                                     << "only shell/ includes shell/";
        QTest::newRow("later subsystem includes the shell") << "settings/ui/x.cpp"
                                                            << "#include \"shell/main.h\""
                                                            << "only shell/ includes shell/";
        QTest::newRow("inbox includes the customer panel") << "inbox/store/x.cpp"
                                                           << "#include \"customer/net/attachment_upload.h\""
                                                           << "inbox includes no later subsystem (customer)";
        QTest::newRow("state uses gui types") << "foundation/state/x.h"
                                              << "#include <QColor>"
                                              << "";
        QTest::newRow("state includes its own layer") << "inbox/state/x.h"
                                                      << "#include \"inbox/store/y.h\""
                                                      << "";
        QTest::newRow("later includes earlier") << "settings/ui/x.cpp"
                                                << "#include \"inbox/state/y.h\""
                                                << "";
        QTest::newRow("shell includes everything") << "shell/x.cpp"
                                                   << "#include \"settings/ui/y.h\""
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

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString file = root.filePath(path);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile source(file);
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write("#pragma once\n\n" + include.toUtf8() + "\n");
        source.close();

        const QStringList violations = layerViolations(root.path());
        if (rule.isEmpty()) {
            QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
        } else {
            QCOMPARE(violations, QStringList{QStringLiteral("app/%1:3: %2: %3").arg(path, include, rule)});
        }
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
