/*
 * Checks the time zone picker from the bottom up: first the zone table, labels, candidate order
 * and UTC offsets as plain functions, then the dialog's search and list, and last the button that
 * opens the dialog and reports the chosen id. Labels, order and search depend on the application
 * language, which is global, so it goes back to English after each test. The row counts are tied
 * together: 418 zones in the system table and UTC make the 419 rows of an unfiltered dialog.
 */
#include "foundation/i18n/i18n.h"
#include "settings/state/time_zone_picker.h"
#include "settings/ui/time_zone_picker.h"
#include "support/test_env.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

class TestTimeZonePicker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }
    // Runs after each data row too, so a Russian row cannot change the labels or order that the
    // next one expects.
    void cleanup() { i18n::appLanguage().set(QStringLiteral("en")); }

    void systemTable()
    {
        const time_zone_picker::ZoneTable &table = time_zone_picker::systemZoneTable();
        // Checked first, so that a machine without the file fails with this message and not with a
        // puzzling count.
        QVERIFY2(table.fromSystem, "tzdata's zone.tab is missing (scripts/setup installs it)");
        // An exact number, so it depends on the installed tzdata: a release that adds or drops a
        // zone changes it, and the 419 in the tests below with it.
        QCOMPARE(table.ids.size(), 418);
        QCOMPARE(table.ids.first(), QStringLiteral("Africa/Abidjan"));
        QCOMPARE(table.ids.last(), QStringLiteral("Pacific/Wallis"));
        for (const char *id : {"America/Ciudad_Juarez", "America/Coyhaique", "Europe/Kyiv", "Pacific/Kanton"})
            QVERIFY2(table.ids.contains(QString::fromLatin1(id)), id);
        // The table lists the current name, Europe/Kyiv, and not its old alias. candidateOrder()
        // relies on that when it uses the alias as a zone from outside the table.
        QVERIFY(!table.ids.contains(QStringLiteral("Europe/Kiev")));
        for (const QString &id : table.ids)
            QVERIFY(!id.startsWith(QLatin1String("Etc/")));
        // QString's `<` compares code units and no locale rules, so the expected order is the same
        // on each machine.
        QStringList sorted = table.ids;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(table.ids, sorted);
    }

    void missingTableFallsBack()
    {
        // A fresh, empty directory, so the file is sure to be absent.
        QTemporaryDir dir;
        const time_zone_picker::ZoneTable missing = time_zone_picker::readZoneTable(dir.filePath("zone.tab"));
        QVERIFY(!missing.fromSystem);
        QCOMPARE(missing.ids.size(), 12);
        // The dialog gets both the short list and the flag; the flag is what brings up the note.
        TimeZoneDialog dialog(QStringLiteral("America/New_York"), nullptr, missing.ids, missing.fromSystem);
        QVERIFY(dialog.findChild<QuorLabel *>("timeZoneFallbackNote"));
        // The current zone leads and UTC follows, and only then comes the built-in list.
        QCOMPARE(dialog.model()->zones().mid(0, 3), (QStringList{"America/New_York", "UTC", "Europe/Kaliningrad"}));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::newRow("Moscow in English") << "en"
                                           << "Europe/Moscow" << QStringLiteral("Moscow · Europe/Moscow");
        QTest::newRow("Moscow in Russian") << "ru"
                                           << "Europe/Moscow" << QStringLiteral("Москва · Europe/Moscow");
        // No separate city name here: the label is the id with its underscore turned into a blank,
        // America/New_York to America/New York.
        QTest::newRow("New York") << "en"
                                  << "America/New_York"
                                  << "America/New York";
    }

    void labels()
    {
        QFETCH(QString, language);
        QFETCH(QString, id);
        QFETCH(QString, label);
        i18n::appLanguage().set(language);
        QCOMPARE(time_zone_picker::timeZoneLabel(id), label);
    }

    void candidateOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("first");
        // The alias is not in the table, yet it must be offered, since it is the zone now set.
        QTest::newRow("an alias first, then UTC")
            << "en"
            << "Europe/Kiev" << QStringList{"Europe/Kiev", "UTC", "Africa/Abidjan"};
        // UTC is both the current zone and the fixed second entry, and must still appear just
        // once.
        QTest::newRow("UTC first when current") << "en"
                                                << "UTC" << QStringList{"UTC", "Africa/Abidjan"};
        // In Russian, the Russian zones move ahead of the alphabetical rest, so Europe/Kaliningrad
        // takes the place of Africa/Abidjan.
        QTest::newRow("Russian zones after UTC in Russian")
            << "ru"
            << "Europe/Berlin" << QStringList{"Europe/Berlin", "UTC", "Europe/Kaliningrad", "Europe/Moscow"};
    }

    void candidateOrder()
    {
        QFETCH(QString, language);
        QFETCH(QString, current);
        QFETCH(QStringList, first);
        const QStringList rows = time_zone_picker::candidates(current, language,
                                                              time_zone_picker::systemZoneTable().ids);
        QCOMPARE(rows.mid(0, first.size()), first);
        // A zone moved to the front must not turn up again at its alphabetical place.
        QCOMPARE(rows.count(QStringLiteral("Europe/Moscow")), 1);
        QCOMPARE(rows.count(current), 1);
        // Europe/Berlin is already in the table, so being current adds no row: 418 + 1 = 419.
        if (language == QLatin1String("ru"))
            QCOMPARE(rows.size(), 419); // the table and UTC
    }

    void search_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("found");
        // English city names must be found in each supported language, not only in English.
        for (const auto &[code, name] : i18n::supportedLanguages()) {
            QTest::addRow("moscow in %s", qPrintable(code)) << code << "moscow"
                                                            << "Europe/Moscow";
            QTest::addRow("new york in %s", qPrintable(code)) << code << "new york"
                                                              << "America/New_York";
        }
        // Outer blanks, capitals and the underscore must not matter: this finds the same zone as
        // "new york".
        QTest::newRow("new_york") << "en"
                                  << "  New_York "
                                  << "America/New_York";
        QTest::newRow("a Russian city in Russian") << "ru"
                                                   << "Новосибирск"
                                                   << "Asia/Novosibirsk";
    }

    void search()
    {
        QFETCH(QString, language);
        QFETCH(QString, query);
        QFETCH(QString, found);
        i18n::appLanguage().set(language);
        TimeZoneDialog dialog(QStringLiteral("UTC"));
        QCOMPARE(dialog.model()->zones().size(), language == QLatin1String("ru") ? 419 : 419);
        // As typed (an input method for letters beyond ASCII).
        QInputMethodEvent typed;
        // The whole query arrives in one event sent straight to the line edit, so the dialog need
        // not be shown or focused.
        typed.setCommitString(query);
        QCoreApplication::sendEvent(dialog.searchField()->lineEdit(), &typed);
        // Asks only that the zone is among the rows, as a query may match others too; on failure
        // the rows are printed.
        QVERIFY2(dialog.model()->zones().contains(found), qPrintable(dialog.model()->zones().join(',')));
    }

    // Every row shows the zone's offset from UTC.
    void utcOffsets_data()
    {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("offset");
        QTest::newRow("UTC") << "UTC"
                             << "UTC";
        QTest::newRow("east") << "Europe/Moscow"
                              << "UTC+03:00";
        QTest::newRow("half hour") << "Asia/Kolkata"
                                   << "UTC+05:30";
        // New York is at -05:00 in January and at -04:00 in summer, so this row holds only for a
        // winter date.
        QTest::newRow("west, winter") << "America/New_York"
                                      << "UTC-05:00";
        QTest::newRow("unknown") << "Nowhere/Atlantis"
                                 << "";
    }
    void utcOffsets()
    {
        QFETCH(QString, zone);
        QFETCH(QString, offset);
        // A fixed moment keeps the expected offsets independent of the day the test runs.
        const QDateTime january(QDate(2026, 1, 15), QTime(12, 0), Qt::UTC);
        QCOMPARE(time_zone_picker::utcOffset(zone, january), offset);
        TimeZoneDialog dialog(zone);
        // The current zone is the first row, even when it is unknown. The dialog is not given the
        // January date, so the row is checked for "UTC" and not for an exact offset, which may
        // differ by season.
        const QString row = dialog.model()->index(0).data(Qt::DisplayRole).toString();
        QVERIFY(row.startsWith(time_zone_picker::timeZoneLabel(zone)));
        if (!offset.isEmpty())
            QVERIFY2(row.contains(QStringLiteral("UTC")), qPrintable(row));
    }

    // Down from the search field goes into the list.
    void downFromSearchEntersTheList()
    {
        QWidget window;
        window.resize(800, 600);
        window.show();
        // Declared after its parent, so it is destroyed first and the window does not try to
        // delete an object on the stack.
        TimeZoneDialog dialog(QStringLiteral("Europe/Moscow"), &window);
        dialog.show();
        QTRY_VERIFY(dialog.isVisible());
        dialog.searchField()->lineEdit()->setFocus();
        QTRY_VERIFY(dialog.searchField()->lineEdit()->hasFocus());
        QTest::keyClick(dialog.searchField()->lineEdit(), Qt::Key_Down);
        QTRY_VERIFY(dialog.list()->hasFocus());
        // The id is read through its own role, because the displayed text also holds the label and
        // the offset. Entering the list must land on the current zone.
        QCOMPARE(dialog.list()->currentIndex().data(TimeZoneListModel::kZoneIdRole).toString(), "Europe/Moscow");
        dialog.reject();
    }

    void blanksAndNothing()
    {
        TimeZoneDialog dialog(QStringLiteral("UTC"));
        QTest::keyClicks(dialog.searchField()->lineEdit(), QStringLiteral("   "));
        // Blanks alone count as no query, so nothing is filtered out.
        QCOMPARE(dialog.model()->zones().size(), 419);
        QVERIFY(!dialog.emptyLabel()->isVisibleTo(&dialog));
        // Typed after the three blanks already in the field, so leading blanks are covered as
        // well.
        QTest::keyClicks(dialog.searchField()->lineEdit(), QStringLiteral("atlantis"));
        QVERIFY(dialog.model()->zones().isEmpty());
        QVERIFY(dialog.emptyLabel()->isVisibleTo(&dialog));
        QCOMPARE(dialog.emptyLabel()->text(), QStringLiteral("No time zones found"));
    }

    void pickerReportsOnlyAChoice()
    {
        QWidget window;
        window.resize(900, 700);
        QStringList reported;
        // The window owns the picker and deletes it.
        auto *picker = new TimeZonePicker(
            QStringLiteral("Europe/Berlin"), [&reported](const QString &id) { reported.append(id); }, &window);
        window.show();
        QCOMPARE(picker->button()->label().resolve(), QStringLiteral("Europe/Berlin"));

        // Cancel: nothing.
        picker->button()->press();
        TimeZoneDialog *dialog = nullptr;
        // The search is repeated until the dialog exists and is visible; the assignment inside the
        // condition keeps the pointer for the lines below.
        QTRY_VERIFY((dialog = window.findChild<TimeZoneDialog *>()) && dialog->isVisible());
        // The list takes 38 % of the window's height: 700 * 0.38 = 266.
        QCOMPARE(dialog->list()->height(), int(700 * 0.38));
        QTRY_VERIFY(dialog->searchField()->lineEdit()->hasFocus());
        dialog->findChild<QuorButton *>("timeZoneCancel")->press();
        // Waits until the cancelled dialog is gone, or the next findChild() could return it
        // instead of the new one.
        QTRY_VERIFY(!window.findChild<TimeZoneDialog *>());
        QVERIFY(reported.isEmpty());

        // A row: its zone.
        picker->button()->press();
        QTRY_VERIFY((dialog = window.findChild<TimeZoneDialog *>()) && dialog->isVisible());
        QTest::keyClicks(dialog->searchField()->lineEdit(), QStringLiteral("moscow"));
        QCOMPARE(dialog->model()->zones(), QStringList{"Europe/Moscow"});
        const QModelIndex row = dialog->model()->index(0);
        // Item views take mouse events on their viewport, and visualRect() gives viewport
        // coordinates, so the click has to go there.
        QTest::mouseClick(dialog->list()->viewport(), Qt::LeftButton, {}, dialog->list()->visualRect(row).center());
        QTRY_COMPARE(reported, QStringList{"Europe/Moscow"});
    }
};

QUORVIA_TEST_MAIN(TestTimeZonePicker)
#include "tst_time_zone_picker.moc"
