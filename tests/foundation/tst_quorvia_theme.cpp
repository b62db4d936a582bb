/*
 * Checks how the chosen mode, the stored preference and the platform's brightness combine into
 * light or dark, and which colours, text styles and font faces follow. The mode and colour tests
 * use the process-wide appearance with a fake platform handed over in initTestCase, while the
 * loading tests build their own QuorviaAppearance over the same shared Preferences. The portal
 * tests serve a fake portal on a private bus and let a PortalBrightness read it over a second
 * connection. init resets just the fake's flag, so the mode and the stored value carry over, and a
 * test has to set up those it depends on.
 */
#include "foundation/platform/platform_brightness.h"
#include "foundation/store/preferences.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_theme.h"
#include "support/test_env.h"
#include "support/theme_fixture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

using namespace std::chrono_literals;

namespace {

// A platform whose brightness the test sets.
class FakeThemeBrightness : public PlatformBrightness
{
    Q_OBJECT
public:
    // Answers from the field at each call, so a change is visible even when no signal was sent.
    bool isDark() const override { return dark; }
    // Changes the value and reports it, as a real platform would. The value is set before the
    // signal, so a listener that calls isDark() already gets the new answer.
    void turn(bool toDark)
    {
        dark = toDark;
        Q_EMIT changed();
    }
    // Public so that a test can also change the brightness silently, without changed() being
    // emitted.
    bool dark = false;
};

// The settings part of the desktop portal, served on a private bus.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::optional<uint> scheme; // nothing: the portal does not know the key

public Q_SLOTS:
    // Slot and signal names go onto the bus as they are written, so their capital letters are part
    // of the interface.
    QDBusVariant Read(const QString &nameSpace, const QString &key)
    {
        if (nameSpace != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")
            || !scheme) {
            // Sending the error marks the call as answered, so the empty value returned below does
            // not go out as a second reply.
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("no such key"));
            return {};
        }
        // The portal's Read answers with the value wrapped in a second variant.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(*scheme))));
    }

Q_SIGNALS:
    // Exported with the object, so emitting it sends a signal over the bus.
    void SettingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

public:
    // Sends a change signal with any namespace and key, including ones the client has to ignore.
    // The value is wrapped once, not twice as in Read, and scheme stays as it was, so a later Read
    // still gives the old value.
    void announce(const QString &nameSpace, const QString &key, uint value)
    {
        Q_EMIT SettingChanged(nameSpace, key, QDBusVariant(QVariant::fromValue(value)));
    }
};

QuorviaAppearance &appearance()
{
    return quorvia_theme::quorviaAppearance();
}

// Goes straight to the store and past the appearance, so a test can tell what is saved from what
// is in effect. Without a stored value the result is empty.
std::optional<QString> storedText()
{
    return Preferences::shared().getString(QStringLiteral("quorvia.appearance"));
}

// Awaited inside a coroutine: waitFor itself does not hand exceptions on.
QCoro::Task<bool> loadFails(QuorviaAppearance *subject)
{
    try {
        co_await subject->load();
    } catch (const PreferencesError &) {
        // A PreferencesError alone counts as the expected failure. The subject is passed by
        // pointer, so it has to live until the coroutine is done, which the caller ensures by
        // waiting.
        co_return true;
    }
    co_return false;
}

// Returns when select() has completed, its attempt to store included, so the stored text can be
// checked right afterwards.
void choose(AppearanceMode mode)
{
    QCoro::waitFor(appearance().select(mode));
}

} // namespace

class TestQuorviaTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();

    // Runs first: the process-wide appearance before anything loaded it.
    void beforeLoadFollowsPlatform();

    void loadRestoresStoredMode_data();
    void loadRestoresStoredMode();
    void loadFailsWithoutStore();
    void selectNotifiesBeforeStoring_data();
    void selectNotifiesBeforeStoring();
    void failedStoreKeepsChoice();

    void systemModeFollowsPlatform();
    void fixedModesIgnorePlatform_data();
    void fixedModesIgnorePlatform();

    void palette_data();
    void palette();
    void adaptivePicksByAppearance();
    void fixedColoursNeverTurn();
    void contrastRatio();
    void colourPairsReachContrast_data();
    void colourPairsReachContrast();

    void titleWeight_data();
    void titleWeight();
    void textStyles();

    void colorSchemeValues_data();
    void colorSchemeValues();
    void portalDecides_data();
    void portalDecides();
    void portalChangeSignal();
    void portalAbsentUsesFallback();
    void withoutSessionBusNothingIsAsked();
    void paletteFallback();

    void fontWeightsResolveToFaces_data();
    void fontWeightsResolveToFaces();
    void startFaces_data();
    void startFaces();

private:
    bool startBus();
    // Holds the preferences, the bus configuration and the bus socket. Being declared before
    // busDaemon_, it is destroyed after it.
    QTemporaryDir dir_;
    // Kept so that a test can reopen the store after replacing it, or open the same file through a
    // second connection.
    QString preferencesPath_;
    FakeThemeBrightness *platform_ = nullptr; // owned by the appearance
    // One daemon serves all tests that need a bus: the first of them starts it and cleanupTestCase
    // stops it.
    QProcess busDaemon_;
    // Empty until the daemon has printed its address, which also makes it the sign that the bus is
    // already running.
    QString busAddress_;
};

void TestQuorviaTheme::initTestCase()
{
    testenv::isolateProfile();
    QVERIFY(dir_.isValid());
    preferencesPath_ = dir_.filePath(QStringLiteral("preferences.sqlite"));
    Preferences::setShared(std::make_unique<Preferences>(preferencesPath_));

    auto platform = std::make_unique<FakeThemeBrightness>();
    // The pointer is taken before ownership moves, because the unique_ptr is empty afterwards.
    platform_ = platform.get();
    appearance().setPlatformBrightness(std::move(platform));
}

void TestQuorviaTheme::cleanupTestCase()
{
    if (busDaemon_.state() != QProcess::NotRunning) {
        busDaemon_.kill();
        // Waits for the process to end, so that the QProcess member is not destroyed while its
        // daemon still runs.
        busDaemon_.waitForFinished(2000);
    }
}

void TestQuorviaTheme::init()
{
    // Assigned directly instead of through turn(), so the reset sends no signal.
    platform_->dark = false;
}

void TestQuorviaTheme::beforeLoadFollowsPlatform()
{
    QCOMPARE(appearance().mode(), AppearanceMode::system);
    // No signal is sent here, so dark() must ask the platform when it is called and not keep an
    // earlier answer.
    platform_->dark = true;
    QVERIFY(appearance().dark());
    QCOMPARE(QuorColors::surface().rgba(), 0xFF161C26u);
    platform_->dark = false;
    QVERIFY(!appearance().dark());
    QCOMPARE(QuorColors::surface().rgba(), 0xFFFFFFFFu);
}

void TestQuorviaTheme::loadRestoresStoredMode_data()
{
    QTest::addColumn<AppearanceMode>("before");
    QTest::addColumn<std::optional<QString>>("stored");
    QTest::addColumn<AppearanceMode>("expected");

    using M = AppearanceMode;
    // In this and the following rows the mode before loading differs from the expected one, so a
    // load() that did nothing would fail.
    QTest::newRow("nothing stored") << M::dark << std::optional<QString>() << M::system;
    QTest::newRow("system") << M::dark << std::optional<QString>(u"system"_qs) << M::system;
    QTest::newRow("light") << M::dark << std::optional<QString>(u"light"_qs) << M::light;
    QTest::newRow("dark") << M::light << std::optional<QString>(u"dark"_qs) << M::dark;
    // Stored names are matched exactly. Different case, padding or an unknown word falls back to
    // system, even when the word resembles a valid mode.
    QTest::newRow("capital first letter") << M::dark << std::optional<QString>(u"Dark"_qs) << M::system;
    QTest::newRow("upper case") << M::light << std::optional<QString>(u"LIGHT"_qs) << M::system;
    QTest::newRow("padded") << M::dark << std::optional<QString>(u" dark"_qs) << M::system;
    QTest::newRow("garbage") << M::dark << std::optional<QString>(u"midnight"_qs) << M::system;
    QTest::newRow("empty") << M::dark << std::optional<QString>(u""_qs) << M::system;
}

void TestQuorviaTheme::loadRestoresStoredMode()
{
    QFETCH(AppearanceMode, before);
    QFETCH(std::optional<QString>, stored);
    QFETCH(AppearanceMode, expected);

    auto platform = std::make_unique<FakeThemeBrightness>();
    FakeThemeBrightness *fake = platform.get();
    QuorviaAppearance subject(std::move(platform));
    // select() also writes to the shared store, so it has to come before the stored value is
    // prepared below.
    QCoro::waitFor(subject.select(before));
    if (stored)
        Preferences::shared().setString(QStringLiteral("quorvia.appearance"), *stored);
    else
        Preferences::shared().remove(QStringLiteral("quorvia.appearance"));

    // Created after select(), so that it counts signals from load() and later but not the one from
    // the selection.
    QSignalSpy changed(&subject, &QuorviaAppearance::changed);
    QCoro::waitFor(subject.load());
    QCOMPARE(subject.mode(), expected);
    // Loading sets the mode without a notification, even though the mode has changed.
    QCOMPARE(changed.count(), 0);

    // From now on the platform reaches the appearance.
    fake->turn(true);
    // In system mode the platform's turn is passed on once. A fixed mode swallows it, so the rows
    // that load light or dark expect 0.
    QCOMPARE(changed.count(), expected == AppearanceMode::system ? 1 : 0);
}

void TestQuorviaTheme::loadFailsWithoutStore()
{
    // A store that cannot be opened is start-up's problem: load reports it.
    // With no shared store set, shared() opens one under the data folder,
    // which here lies below a plain file.
    const QString blocked = dir_.filePath(QStringLiteral("not-a-folder"));
    // No folder can be created below a plain file, so opening a store under this path has to fail.
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The environment belongs to the whole process, so the old values are kept and put back below.
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", blocked.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (blocked + QStringLiteral("/data")).toLocal8Bit());
    Preferences::setShared(nullptr);

    QuorviaAppearance subject(std::make_unique<FakeThemeBrightness>());
    // The result is kept and checked later: a failing QVERIFY returns from the function at once,
    // which would leave the changed environment and the missing store to the following tests.
    const bool failed = QCoro::waitFor(loadFails(&subject));

    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", dataHome);
    Preferences::setShared(std::make_unique<Preferences>(preferencesPath_));
    QVERIFY(failed);
    // A failed load leaves the appearance in its initial mode, so it can still be used.
    QCOMPARE(subject.mode(), AppearanceMode::system);
}

void TestQuorviaTheme::selectNotifiesBeforeStoring_data()
{
    QTest::addColumn<AppearanceMode>("before");
    QTest::addColumn<AppearanceMode>("chosen");
    QTest::addColumn<QString>("name");

    // Each row starts from a different mode than the one chosen, so that the selection is a real
    // change.
    QTest::newRow("light") << AppearanceMode::dark << AppearanceMode::light << u"light"_qs;
    QTest::newRow("dark") << AppearanceMode::system << AppearanceMode::dark << u"dark"_qs;
    QTest::newRow("system") << AppearanceMode::light << AppearanceMode::system << u"system"_qs;
}

void TestQuorviaTheme::selectNotifiesBeforeStoring()
{
    QFETCH(AppearanceMode, before);
    QFETCH(AppearanceMode, chosen);
    QFETCH(QString, name);

    // Also makes sure that something is stored, so "not yet stored" can be told from "nothing
    // stored".
    choose(before);
    const std::optional<QString> previous = storedText();
    QVERIFY(previous.has_value());

    QList<std::pair<AppearanceMode, std::optional<QString>>> seen;
    // Records mode and stored text at the moment of the signal. Reading them after choose() would
    // show the end state and hide the order.
    const auto connection = connect(&appearance(), &QuorviaAppearance::changed, this, [&seen] {
        seen.append({appearance().mode(), storedText()});
    });
    choose(chosen);
    // The appearance outlives this function, and the lambda refers to the local list, so the
    // connection must not remain.
    disconnect(connection);

    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().first, chosen);    // the new mode is in effect when listeners run
    QCOMPARE(seen.first().second, previous); // and not yet stored
    QCOMPARE(storedText(), std::optional<QString>(name));
    QCOMPARE(quorvia_theme::modeName(chosen), name);
}

void TestQuorviaTheme::failedStoreKeepsChoice()
{
    // Stores light first. This is the value that has to be found in the file after the failed
    // write.
    choose(AppearanceMode::light);

    // Another connection holds the write lock: our write times out and fails.
    const QString blockerName = QStringLiteral("theme-test-blocker");
    {
        // The inner block ends the life of the connection and its query before removeDatabase(),
        // which expects the connection to be out of use.
        QSqlDatabase blocker = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), blockerName);
        blocker.setDatabaseName(preferencesPath_);
        QVERIFY(blocker.open());
        QSqlQuery lock(blocker);
        // IMMEDIATE takes the write lock right away, whereas a plain BEGIN would wait until the
        // first write.
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));

        QSignalSpy changed(&appearance(), &QuorviaAppearance::changed);
        choose(AppearanceMode::dark); // must not throw
        QCOMPARE(changed.count(), 1);
        // The choice holds for the running program although it could not be saved.
        QCOMPARE(appearance().mode(), AppearanceMode::dark);
        QVERIFY(appearance().dark());
        QCOMPARE(QuorColors::surface().rgba(), 0xFF161C26u);

        // Ends the transaction without changing anything, so the lock is gone and the stored light
        // is intact.
        QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
        lock.finish();
        blocker.close();
    }
    QSqlDatabase::removeDatabase(blockerName);

    // The write did fail, and the next start reads the choice stored before.
    QCOMPARE(storedText(), std::optional<QString>(u"light"_qs));
    // A new object has nothing in memory, so it shows what the next start would read: light, while
    // the running appearance is still dark.
    QuorviaAppearance nextRun(std::make_unique<FakeThemeBrightness>());
    QCoro::waitFor(nextRun.load());
    QCOMPARE(nextRun.mode(), AppearanceMode::light);
}

void TestQuorviaTheme::systemModeFollowsPlatform()
{
    // Written to the store directly, so system mode is reached by loading and not by selecting.
    Preferences::shared().setString(QStringLiteral("quorvia.appearance"), QStringLiteral("system"));
    QCoro::waitFor(appearance().load());
    QCOMPARE(appearance().mode(), AppearanceMode::system);

    platform_->turn(true);
    QVERIFY(appearance().dark());
    QCOMPARE(QuorColors::surface().rgba(), 0xFF161C26u);

    // Set up after the first turn, so the single signal counted belongs to the turn back to light.
    QSignalSpy changed(&appearance(), &QuorviaAppearance::changed);
    platform_->turn(false);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!appearance().dark());
    QCOMPARE(QuorColors::surface().rgba(), 0xFFFFFFFFu);
}

void TestQuorviaTheme::fixedModesIgnorePlatform_data()
{
    QTest::addColumn<AppearanceMode>("mode");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << AppearanceMode::light << false;
    QTest::newRow("dark") << AppearanceMode::dark << true;
}

void TestQuorviaTheme::fixedModesIgnorePlatform()
{
    QFETCH(AppearanceMode, mode);
    QFETCH(bool, dark);

    QCoro::waitFor(appearance().load()); // following the platform
    choose(mode);
    QSignalSpy changed(&appearance(), &QuorviaAppearance::changed);
    // The sequence turns the platform in both directions, so the fixed mode is tested against a
    // platform that agrees and one that does not.
    for (bool platformDark : {true, false, true}) {
        platform_->turn(platformDark);
        QCOMPARE(appearance().dark(), dark);
    }
    // Calls the handler directly as well, so that a fixed mode is seen to ignore it without
    // relying on the fake's signal.
    appearance().didChangePlatformBrightness();
    QCOMPARE(changed.count(), 0);
}

void TestQuorviaTheme::palette_data()
{
    QTest::addColumn<ColorGetter>("getter");
    QTest::addColumn<QRgb>("light");
    QTest::addColumn<QRgb>("dark");

    // A local table keeps the name, the getter and both values of a colour on one line. The loop
    // below turns each entry into a test row.
    const struct
    {
        const char *name;
        ColorGetter getter;
        QRgb light;
        QRgb dark;
    } rows[] = {
        {"accent", &QuorColors::accent, 0xFF1558E8, 0xFF86A6FF},
        {"accentHover", &QuorColors::accentHover, 0xFF1454DB, 0xFF2E66FF},
        {"accentSoft", &QuorColors::accentSoft, 0xFFF5F7FF, 0xFF1A2742},
        {"ink", &QuorColors::ink, 0xFF25272B, 0xFFE7EBF2},
        {"muted", &QuorColors::muted, 0xFF6B6B6B, 0xFF8E98AA},
        {"line", &QuorColors::line, 0xFFE5E5E5, 0xFF252D3A},
        {"surface", &QuorColors::surface, 0xFFFFFFFF, 0xFF161C26},
        {"canvas", &QuorColors::canvas, 0xFFF0F0F1, 0xFF0F141C},
        {"sidebar", &QuorColors::sidebar, 0xFFF0F0F1, 0xFF0B1017},
        {"note", &QuorColors::note, 0xFFFFFBEB, 0xFF2B2614},
        {"noteInk", &QuorColors::noteInk, 0xFF92400E, 0xFFE9C46A},
        {"noteLine", &QuorColors::noteLine, 0xFFFDE68A, 0xFF5E4E1E},
        {"success", &QuorColors::success, 0xFFE9F7EE, 0xFF12301F},
        {"successInk", &QuorColors::successInk, 0xFF137333, 0xFF7EDBA3},
        {"warningSurface", &QuorColors::warningSurface, 0xFFFFF1E6, 0xFF33231A},
        {"warningInk", &QuorColors::warningInk, 0xFFC2410C, 0xFFFFB27A},
        {"dangerInk", &QuorColors::dangerInk, 0xFFC42B1C, 0xFFF97066},
        {"tagInk", &QuorColors::tagInk, 0xFF1964FF, 0xFF86A6FF},
    };
    for (const auto &row : rows)
        QTest::newRow(row.name) << row.getter << row.light << row.dark;
}

// Reads the same getter in four situations: fixed light, fixed dark, and system mode with the
// platform dark and then light. The getter has to look up the appearance at each call, since
// nothing else is refreshed in between.
void TestQuorviaTheme::palette()
{
    QFETCH(ColorGetter, getter);
    QFETCH(QRgb, light);
    QFETCH(QRgb, dark);

    choose(AppearanceMode::light);
    QCOMPARE(getter().rgba(), light);
    choose(AppearanceMode::dark);
    QCOMPARE(getter().rgba(), dark);
    choose(AppearanceMode::system);
    platform_->turn(true);
    QCOMPARE(getter().rgba(), dark);
    platform_->turn(false);
    QCOMPARE(getter().rgba(), light);
}

void TestQuorviaTheme::adaptivePicksByAppearance()
{
    // Alpha is kept, not forced opaque.
    const QRgb light = 0x80102030;
    const QRgb dark = 0x40A0B0C0;
    choose(AppearanceMode::light);
    QCOMPARE(QuorColors::adaptive(light, dark).rgba(), light);
    choose(AppearanceMode::dark);
    QCOMPARE(QuorColors::adaptive(light, dark).rgba(), dark);
}

void TestQuorviaTheme::fixedColoursNeverTurn()
{
    for (AppearanceMode mode : {AppearanceMode::light, AppearanceMode::dark}) {
        choose(mode);
        QCOMPARE(QuorColors::brandBlue().rgba(), 0xFF1964FFu);
        // This red is the same in both appearances, unlike dangerInk in the table above, which
        // changes from 0xFFC42B1C to 0xFFF97066.
        QCOMPARE(QuorColors::danger().rgba(), 0xFFD92D20u);
        QCOMPARE(QuorColors::dangerHover().rgba(), 0xFFB91C1Cu);
        QCOMPARE(QuorColors::white().rgba(), 0xFFFFFFFFu);
    }
}

void TestQuorviaTheme::contrastRatio()
{
    // Black has luminance 0 and white 1, so the ratio is (1 + 0.05) / (0 + 0.05) = 21, the highest
    // possible. Multiplying by 100 and rounding compares two decimals without trouble from
    // floating point.
    QCOMPARE(qRound(QuorColors::contrast(Qt::black, Qt::white) * 100), 2100);
    QCOMPARE(QuorColors::contrast(Qt::white, Qt::white), 1.0);
    // Symmetric; #767676 on white is the classic 4.54.
    QCOMPARE(qRound(QuorColors::contrast(QColor(0xFF767676), Qt::white) * 100), 454);
    QCOMPARE(QuorColors::contrast(Qt::white, QColor(0xFF767676)), QuorColors::contrast(QColor(0xFF767676), Qt::white));
}

namespace {

// Text is drawn through its colour role; these give the role's colour.
template<QuorColorRole role>
QColor roleColor()
{
    // With the role as a template argument, each instance is a function without parameters and
    // fits ColorGetter like the QuorColors functions.
    return quorvia_style::color(role);
}

// What the design system puts on what: text and icon colours over the
// backgrounds they are drawn on, with the contrast WCAG AA asks of them
// (4.5:1 for text, 3:1 for focus rings and borders that carry meaning).
struct ColourPair
{
    const char *foreground;
    // A getter and not a colour, because the pairs are listed before the test has chosen its
    // appearance.
    ColorGetter foregroundColor;
    const char *background;
    ColorGetter backgroundColor;
    // Lowest contrast ratio allowed. A pair that reaches it exactly passes.
    qreal minimum;
};

// Builds the list in a fixed order, because rows refer to a pair by its index. Seven inks on six
// neutral backgrounds give 42 pairs, the focus ring on the same backgrounds adds 6 and the tinted
// list 16, so there are 64 pairs and 128 rows over both appearances.
QList<ColourPair> colourPairs()
{
    constexpr qreal text = 4.5;
    constexpr qreal graphic = 3.0;
    const QList<QPair<const char *, ColorGetter>> neutral = {
        {"surface", &QuorColors::surface},       {"canvas", &QuorColors::canvas}, {"sidebar", &QuorColors::sidebar},
        {"accentSoft", &QuorColors::accentSoft}, {"chip", &QuorColors::chip},     {"panelTint", &QuorColors::panelTint},
    };
    // The danger entry is the colour of the text role and is held to 4.5. QuorColors::danger in
    // the tinted list is the fixed red, held to 3.0 on surface and canvas.
    const QList<QPair<const char *, ColorGetter>> inks = {
        {"ink", &roleColor<QuorColorRole::ink>},
        {"muted", &roleColor<QuorColorRole::muted>},
        {"accent", &roleColor<QuorColorRole::accent>},
        {"danger", &roleColor<QuorColorRole::danger>},
        {"successInk", &roleColor<QuorColorRole::successInk>},
        {"warningInk", &roleColor<QuorColorRole::warningInk>},
        {"noteInk", &roleColor<QuorColorRole::noteInk>},
    };
    QList<ColourPair> pairs;
    for (const auto &[inkName, ink] : inks) {
        for (const auto &[backgroundName, background] : neutral)
            pairs.append({inkName, ink, backgroundName, background, text});
    }
    for (const auto &[backgroundName, background] : neutral)
        pairs.append({"focusRing", &QuorColors::focusRing, backgroundName, background, graphic});
    // Pairs that occur in particular combinations only, such as a note's ink on the note, instead
    // of each ink on each background.
    const QList<ColourPair> tinted = {
        {"noteInk", &QuorColors::noteInk, "note", &QuorColors::note, text},
        {"ink", &QuorColors::ink, "note", &QuorColors::note, text},
        {"muted", &QuorColors::muted, "note", &QuorColors::note, text},
        {"successInk", &QuorColors::successInk, "success", &QuorColors::success, text},
        {"ink", &QuorColors::ink, "success", &QuorColors::success, text},
        {"warningInk", &QuorColors::warningInk, "warningSurface", &QuorColors::warningSurface, text},
        {"ink", &QuorColors::ink, "warningSurface", &QuorColors::warningSurface, text},
        {"tooltipInk", &QuorColors::tooltipInk, "tooltip", &QuorColors::tooltip, text},
        {"tagInk", &QuorColors::tagInk, "tagSurface", &QuorColors::tagSurface, text},
        {"white", &QuorColors::white, "brandBlue", &QuorColors::brandBlue, text},
        {"white", &QuorColors::white, "accentHover", &QuorColors::accentHover, text},
        {"white", &QuorColors::white, "danger", &QuorColors::danger, text},
        {"white", &QuorColors::white, "dangerHover", &QuorColors::dangerHover, text},
        {"danger", &QuorColors::danger, "surface", &QuorColors::surface, graphic},
        {"danger", &QuorColors::danger, "canvas", &QuorColors::canvas, graphic},
        {"focusRing", &QuorColors::focusRing, "note", &QuorColors::note, graphic},
    };
    pairs.append(tinted);
    return pairs;
}

} // namespace

void TestQuorviaTheme::colourPairsReachContrast_data()
{
    QTest::addColumn<AppearanceMode>("mode");
    // Only the index goes into the table, so ColourPair does not have to be made known to
    // QVariant.
    QTest::addColumn<int>("pair");
    const QList<ColourPair> pairs = colourPairs();
    for (AppearanceMode mode : {AppearanceMode::light, AppearanceMode::dark}) {
        for (int i = 0; i < pairs.size(); ++i) {
            // Gives names such as "dark ink on note", so a failing row already says which
            // combination is too weak.
            QTest::addRow("%s %s on %s", qPrintable(quorvia_theme::modeName(mode)), pairs[i].foreground,
                          pairs[i].background)
                << mode << i;
        }
    }
}

void TestQuorviaTheme::colourPairsReachContrast()
{
    QFETCH(AppearanceMode, mode);
    QFETCH(int, pair);
    // Has to come before the getters are called below, since they answer for the current
    // appearance.
    choose(mode);
    // The list is built again here, in the same order as for the rows, so the index leads to the
    // same pair.
    const ColourPair colours = colourPairs().at(pair);
    const QColor foreground = colours.foregroundColor();
    const QColor background = colours.backgroundColor();
    const qreal ratio = QuorColors::contrast(foreground, background);
    QVERIFY2(ratio >= colours.minimum,
             qPrintable(QStringLiteral("%1 on %2 is %3:1, needs %4:1")
                            .arg(foreground.name(), background.name())
                            .arg(ratio, 0, 'f', 2)
                            .arg(colours.minimum)));
}

void TestQuorviaTheme::titleWeight_data()
{
    QTest::addColumn<qreal>("size");
    QTest::addColumn<QFont::Weight>("weight");
    QTest::newRow("14") << qreal(14) << QFont::Medium;
    QTest::newRow("19") << qreal(19) << QFont::Medium;
    // The weight changes at exactly 20: 19.5 is still Medium, while 20 is already Light.
    QTest::newRow("19.5") << qreal(19.5) << QFont::Medium;
    QTest::newRow("20") << qreal(20) << QFont::Light;
    QTest::newRow("22") << qreal(22) << QFont::Light;
    QTest::newRow("27") << qreal(27) << QFont::Light;
}

void TestQuorviaTheme::titleWeight()
{
    QFETCH(qreal, size);
    QFETCH(QFont::Weight, weight);
    const QuorTextStyle style = QuorType::title(size);
    QCOMPARE(style.weight, std::optional<QFont::Weight>(weight));
    QCOMPARE(style.pixelSize, size);
}

void TestQuorviaTheme::textStyles()
{
    // The colours checked below are those of the light appearance, and an earlier test may have
    // left another mode.
    choose(AppearanceMode::light);
    const QuorTextStyle title = QuorType::title();
    QCOMPARE(title.pixelSize, 20.0);
    // Called without a size, the title is 20 px and so falls on the Light side of the limit
    // checked in titleWeight.
    QCOMPARE(title.weight, std::optional<QFont::Weight>(QFont::Light));
    // Pins the enum to the numeric weight scale in which 400 is normal, so that the names above
    // stand for these numbers.
    QCOMPARE(int(QFont::Light), 300);
    QCOMPARE(int(QFont::Medium), 500);
    QCOMPARE(title.family, std::optional<QString>(u"Roboto"_qs));
    QCOMPARE(title.letterSpacing, std::optional<qreal>(-0.5));
    QCOMPARE(title.lineHeight, 1.2);
    QCOMPARE(title.color.rgba(), 0xFF25272Bu);

    const QuorTextStyle caption = QuorType::caption();
    QCOMPARE(caption.pixelSize, 11.5);
    QCOMPARE(caption.lineHeight, 1.35);
    QCOMPARE(caption.color.rgba(), 0xFF6B6B6Bu);
    // Unset, not set to a default: the caption leaves family, weight and letter spacing to whoever
    // applies the style.
    QVERIFY(!caption.family);
    QVERIFY(!caption.weight);
    QVERIFY(!caption.letterSpacing);

    // Colours are those of the moment the style is made.
    choose(AppearanceMode::dark);
    QCOMPARE(QuorType::title(16).color.rgba(), 0xFFE7EBF2u);
    QCOMPARE(QuorType::caption().color.rgba(), 0xFF8E98AAu);
}

void TestQuorviaTheme::colorSchemeValues_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<std::optional<bool>>("dark");

    // Puts a value into a D-Bus variant inside a QVariant, the form in which a wrapped value
    // arrives from the bus.
    const auto wrap = [](const QVariant &inner) { return QVariant::fromValue(QDBusVariant(inner)); };
    QTest::newRow("dark") << QVariant::fromValue(1u) << std::optional<bool>(true);
    QTest::newRow("light") << QVariant::fromValue(2u) << std::optional<bool>(false);
    // The portal's "no preference" is an answer too, but it gives neither light nor dark, so the
    // result is empty just as for an unknown number.
    QTest::newRow("no preference") << QVariant::fromValue(0u) << std::optional<bool>();
    QTest::newRow("unknown value") << QVariant::fromValue(3u) << std::optional<bool>();
    QTest::newRow("wrapped once") << wrap(QVariant::fromValue(1u)) << std::optional<bool>(true);
    // The value has to be unwrapped repeatedly, since a reply to Read carries two layers and a
    // change signal one.
    QTest::newRow("wrapped twice") << wrap(wrap(QVariant::fromValue(2u))) << std::optional<bool>(false);
    // The type counts as well as the number: the setting is an unsigned integer, so a signed 1 is
    // not accepted as dark.
    QTest::newRow("signed integer") << wrap(QVariant::fromValue(1)) << std::optional<bool>();
    QTest::newRow("text") << wrap(QVariant(u"1"_qs)) << std::optional<bool>();
    QTest::newRow("empty") << QVariant() << std::optional<bool>();
}

void TestQuorviaTheme::colorSchemeValues()
{
    QFETCH(QVariant, value);
    QFETCH(std::optional<bool>, dark);
    QCOMPARE(platform_brightness::colorSchemeIsDark(value), dark);
}

// Starts the private bus on first use and returns true at once on later calls. False means that no
// bus could be had, which lets callers skip their bus part instead of failing.
bool TestQuorviaTheme::startBus()
{
    if (!busAddress_.isEmpty())
        return true;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (program.isEmpty())
        return false;
    // A bus of our own, with no activatable services: a name nobody owns is
    // answered with an error at once.
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The socket is created below the temporary folder, which takes the place of %1. The policy
    // lets any client own any name, so the test can claim the portal's name.
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\" "
                              "\"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig><type>session</type><listen>unix:tmpdir=%1</listen><auth>EXTERNAL</auth>"
                              "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                              "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                   .arg(dir_.path())
                   .toUtf8());
    // Closing writes the buffered text to disk before the daemon reads the file.
    file.close();
    // Without forking, the daemon stays a child of this QProcess and can be killed through it. Its
    // address is printed to standard output, where the loop below reads it.
    busDaemon_.start(program,
                     {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                      QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
    if (!busDaemon_.waitForStarted(5000))
        return false;
    QElapsedTimer waited;
    waited.start();
    // The address comes on a line of its own, so this waits for a complete line, in steps of 100
    // ms and for 5 seconds at most.
    while (!busDaemon_.canReadLine() && waited.elapsed() < 5000)
        busDaemon_.waitForReadyRead(100);
    // If nothing arrived in time, the line read is empty, the address stays empty and the start
    // counts as failed.
    busAddress_ = QString::fromUtf8(busDaemon_.readLine()).trimmed();
    return !busAddress_.isEmpty();
}

namespace {

// A portal serving on its own connection for the length of one test.
struct PortalOnBus
{
    PortalOnBus(const QString &address, std::optional<uint> scheme)
        : connection(QDBusConnection::connectToBus(address, QStringLiteral("theme-test-portal")))
    {
        // The answer is in place before the object can be reached, so the first Read already gets
        // it.
        portal.scheme = scheme;
        // The object is registered before the name is claimed, so a client that finds the name
        // also finds the object behind it.
        connection.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                  QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
        // QVERIFY cannot be used in a constructor that has to complete, so the outcome is kept for
        // the test to check.
        registered = connection.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~PortalOnBus()
    {
        // Undone in the opposite order: the name goes first, so no new call is directed to an
        // object that is about to disappear.
        connection.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        connection.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        // Qt keeps connections by name. Dropping this one lets the next test or row connect afresh
        // under the same name.
        QDBusConnection::disconnectFromBus(QStringLiteral("theme-test-portal"));
    }
    FakePortal portal;
    QDBusConnection connection;
    bool registered = false;
};

// A second connection for the reading side, so that calls and signals really travel over the bus
// between two participants.
struct ClientBus
{
    explicit ClientBus(const QString &address)
        : connection(QDBusConnection::connectToBus(address, QStringLiteral("theme-test-client")))
    {
    }
    ~ClientBus() { QDBusConnection::disconnectFromBus(QStringLiteral("theme-test-client")); }
    QDBusConnection connection;
};

} // namespace

void TestQuorviaTheme::portalDecides_data()
{
    QTest::addColumn<std::optional<uint>>("scheme");
    QTest::addColumn<bool>("fallbackDark");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<std::optional<bool>>("portalDark");

    // The first two rows set the portal against the fallback, so the result shows which of them
    // decided.
    QTest::newRow("dark over light palette") << std::optional<uint>(1) << false << true << std::optional<bool>(true);
    QTest::newRow("light over dark palette") << std::optional<uint>(2) << true << false << std::optional<bool>(false);
    // With no preference the palette's answer is used, and portalDark stays empty to show that the
    // portal did not decide.
    QTest::newRow("no preference, dark palette") << std::optional<uint>(0) << true << true << std::optional<bool>();
    QTest::newRow("no preference, light palette") << std::optional<uint>(0) << false << false << std::optional<bool>();
    // Without a scheme the fake answers with an error, which has to lead to the fallback as well.
    QTest::newRow("key unknown") << std::optional<uint>() << true << true << std::optional<bool>();
}

void TestQuorviaTheme::portalDecides()
{
    QFETCH(std::optional<uint>, scheme);
    QFETCH(bool, fallbackDark);
    QFETCH(bool, dark);
    QFETCH(std::optional<bool>, portalDark);
    if (!startBus())
        QSKIP("no dbus-daemon to run a private bus");

    // The service and the client are declared before the source, so the source is destroyed while
    // both connections still exist.
    PortalOnBus service(busAddress_, scheme);
    QVERIFY(service.registered);
    ClientBus client(busAddress_);
    QVERIFY(client.connection.isConnected());

    PortalBrightness source(client.connection, fallbackDark, 5s);
    // The portal's reply arrives through the event loop during the wait below, so a spy set up
    // after the constructor still catches the first reading.
    QSignalSpy changed(&source, &PlatformBrightness::changed);
    QCoro::waitFor(source.ready());
    QCOMPARE(source.portalDark(), portalDark);
    QCOMPARE(source.isDark(), dark);
    // The first reading notifies only when it turns the answer.
    QCOMPARE(changed.count(), dark != fallbackDark ? 1 : 0);
}

void TestQuorviaTheme::portalChangeSignal()
{
    if (!startBus())
        QSKIP("no dbus-daemon to run a private bus");
    PortalOnBus service(busAddress_, 2u);
    ClientBus client(busAddress_);
    PortalBrightness source(client.connection, false, 5s);
    QCoro::waitFor(source.ready());
    QVERIFY(!source.isDark());

    QSignalSpy changed(&source, &PlatformBrightness::changed);
    // The first two signals carry a wrong key and a wrong namespace. The bus keeps the order of
    // one sender's messages, so both have been handled by the time the third takes effect, and a
    // count of 1 shows that they were ignored.
    service.portal.announce(u"org.freedesktop.appearance"_qs, u"accent-color"_qs, 1);
    service.portal.announce(u"org.gnome.desktop.interface"_qs, u"color-scheme"_qs, 1);
    service.portal.announce(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 1);
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(source.isDark());
    QCOMPARE(source.portalDark(), std::optional<bool>(true));

    // The same value again changes nothing; "no preference" hands back to the palette.
    service.portal.announce(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 1);
    // The value 0 takes the portal's answer away. The fallback is light, so this is the second
    // change, and the repeated 1 before it adds none.
    service.portal.announce(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 0);
    QTRY_COMPARE(changed.count(), 2);
    QVERIFY(!source.isDark());
    QCOMPARE(source.portalDark(), std::optional<bool>());

    // The appearance follows the source in system mode.
    Preferences::shared().setString(QStringLiteral("quorvia.appearance"), QStringLiteral("system"));
    // A new source reads the portal afresh. The fake still holds 2, since announce() leaves it
    // alone, so this source starts light although the last signals said otherwise.
    auto owned = std::make_unique<PortalBrightness>(client.connection, false, 5s);
    PortalBrightness *portalSource = owned.get();
    QuorviaAppearance subject(std::move(owned));
    QCoro::waitFor(subject.load());
    QCOMPARE(subject.mode(), AppearanceMode::system);
    QVERIFY(!subject.dark());
    // Set up after loading, so that it counts just the change announced on the next line.
    QSignalSpy appearanceChanged(&subject, &QuorviaAppearance::changed);
    service.portal.announce(u"org.freedesktop.appearance"_qs, u"color-scheme"_qs, 1);
    QTRY_COMPARE(appearanceChanged.count(), 1);
    QVERIFY(portalSource->isDark());
    QVERIFY(subject.dark());
}

void TestQuorviaTheme::portalAbsentUsesFallback()
{
    // Nobody owns the portal's name on this bus.
    if (startBus()) {
        // Where no daemon is available this half is left out, and the half without a bus still
        // runs.
        ClientBus client(busAddress_);
        PortalBrightness source(client.connection, true, 5s);
        QElapsedTimer elapsed;
        elapsed.start();
        QCoro::waitFor(source.ready());
        // The read may take up to 5 seconds, so finishing in under 4 shows that the bus's error
        // reply ended the wait and not the time limit.
        QVERIFY(elapsed.elapsed() < 4000);
        QVERIFY(source.isDark());
        QCOMPARE(source.portalDark(), std::optional<bool>());
    }
    // No bus at all.
    PortalBrightness unconnected(QDBusConnection(QStringLiteral("theme-test-no-such-bus")), true, 5s);
    QCoro::waitFor(unconnected.ready());
    // The fallback passed in is dark, so this answer cannot be mistaken for a plain default of
    // light.
    QVERIFY(unconnected.isDark());
}

void TestQuorviaTheme::withoutSessionBusNothingIsAsked()
{
    // The app's own source with a session bus address that leads nowhere:
    // no portal is asked, the palette answers, and waiting for the first
    // reading takes no time. (This is the first look for the session bus in
    // this process.)
    const bool hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    // An unset variable and an empty one both read as empty, so whether it was set is kept
    // separately for putting it back.
    const QByteArray previous = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + dir_.filePath(QStringLiteral("no-such-bus")).toLocal8Bit());
    QElapsedTimer elapsed;
    elapsed.start();
    PortalBrightness source;
    QCoro::waitFor(source.ready());
    // Taken before the environment is put back, so that only construction and waiting are
    // measured.
    const qint64 took = elapsed.elapsed();
    if (hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", previous);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The limit is half of the 100 ms that a read may take by default, so a source that waited for
    // its time limit would fail.
    QVERIFY2(took < 50, qPrintable(QStringLiteral("%1 ms").arg(took)));
    QCOMPARE(source.portalDark(), std::optional<bool>());
    QCOMPARE(source.isDark(), PortalBrightness::paletteLooksDark());

    // With a bus, the first screen waits at most this long for the portal.
    QCOMPARE(PortalBrightness::kDefaultReadWait, 100ms);
}

void TestQuorviaTheme::fontWeightsResolveToFaces_data()
{
    QTest::addColumn<QFont::Weight>("weight");
    QTest::addColumn<QString>("face");
    // Roboto has no 600 or 800 face: the heavier neighbour is used.
    QTest::newRow("light") << QFont::Light << u"Light"_qs;
    QTest::newRow("normal") << QFont::Normal << u"Regular"_qs;
    QTest::newRow("medium") << QFont::Medium << u"Medium"_qs;
    // Together with the extrabold row this shows the direction of the choice: 600 goes up to Bold
    // and 800 up to Black.
    QTest::newRow("demibold") << QFont::DemiBold << u"Bold"_qs;
    QTest::newRow("bold") << QFont::Bold << u"Bold"_qs;
    QTest::newRow("extrabold") << QFont::ExtraBold << u"Black"_qs;
    QTest::newRow("black") << QFont::Black << u"Black"_qs;
}

void TestQuorviaTheme::fontWeightsResolveToFaces()
{
    QFETCH(QFont::Weight, weight);
    QFETCH(QString, face);
    // This program does not install the whole style, so the fonts have to be loaded here before
    // any face can be matched.
    quorvia_style::loadFonts();
    if (!quorvia_style::robotoAvailable())
        QSKIP("Roboto is not installed");
    const QFontInfo info(quorvia_style::font(14, weight));
    QCOMPARE(info.family(), u"Roboto"_qs);
    // The style name is that of the face really matched, so a synthesised weight on another face
    // would be noticed.
    QCOMPARE(info.styleName(), face);
    QFont italic = quorvia_style::font(14, weight);
    italic.setItalic(true);
    // The regular face's slanted form is called just "Italic". The others add the word to their
    // own name, as in "Bold Italic".
    const QString italicFace = face == QLatin1String("Regular") ? u"Italic"_qs : face + u" Italic"_qs;
    QCOMPARE(QFontInfo(italic).styleName(), italicFace);

    // The icons come from the icon font.
    QVERIFY(quorvia_style::iconFontAvailable());
    QCOMPARE(QFontInfo(quorvia_style::iconFont(18)).family(), u"Material Icons"_qs);
}

void TestQuorviaTheme::startFaces_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("atStart");
    // These are the five faces that the weights in fontWeightsResolveToFaces lead to.
    for (const char *upright : {"Light", "Regular", "Medium", "Bold", "Black"})
        QTest::newRow(upright) << QStringLiteral("Roboto-%1.ttf").arg(QLatin1String(upright)) << true;
    // Thin and the italics are not counted among the start faces, so their file names must be told
    // apart from names that share a part, such as Light and LightItalic.
    for (const char *later :
         {"Thin", "Italic", "ThinItalic", "LightItalic", "MediumItalic", "BoldItalic", "BlackItalic"})
        QTest::newRow(later) << QStringLiteral("Roboto-%1.ttf").arg(QLatin1String(later)) << false;
}

void TestQuorviaTheme::startFaces()
{
    QFETCH(QString, file);
    QFETCH(bool, atStart);
    QCOMPARE(quorvia_style::isStartFace(file), atStart);
}

void TestQuorviaTheme::paletteFallback()
{
    const QPalette original = QGuiApplication::palette();
    QVERIFY(!PortalBrightness::paletteLooksDark()); // the offscreen platform is light

    QPalette darkPalette = original;
    // Only the window colour is changed, so this colour alone has to be enough for the palette to
    // count as dark.
    darkPalette.setColor(QPalette::Window, QColor(0x20, 0x22, 0x26));
    QGuiApplication::setPalette(darkPalette);
    QVERIFY(PortalBrightness::paletteLooksDark());
    // The palette belongs to the whole application, and later tests should find the original one.
    QGuiApplication::setPalette(original);
    QVERIFY(!PortalBrightness::paletteLooksDark());
}

QUORVIA_TEST_MAIN(TestQuorviaTheme)
#include "tst_quorvia_theme.moc"
