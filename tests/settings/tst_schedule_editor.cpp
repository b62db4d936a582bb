/*
 * Drives the weekly hours records and the editor widget against a fake HTTP service that the
 * session points at. Pure checks on time texts and JSON come first; the other tests build an
 * editor, let it load, type into its fields and read either the recorded PATCH or the values
 * handed to a callback. Replies have to be set up before the editor opens, and loading and saving
 * are asynchronous, so the tests wait for a request or a snapshot before they compare. The service
 * is reset ahead of each test, which lets request counts start from zero.
 */
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/base/quorvia_exception.h"
#include "settings/state/schedule_editor.h"
#include "settings/ui/schedule_editor.h"
#include "settings/ui/time_zone_picker.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QJsonObject>
#include <QLineEdit>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

// The path also decides the wording of the save button: this one gives "Save working hours", the
// availability path "Save notification hours".
const QString kWorking = QStringLiteral("/workspace/schedule");
const QString kAvailability = QStringLiteral("/me/availability");

// The editor takes its path without the prefix, while the fake service matches the full one:
// "/me/availability" is registered and counted as "/api/v1/me/availability".
QString apiPath(const QString &path)
{
    return QStringLiteral("/api/v1") + path;
}

// Types into a time field; a field of a day that is off takes the text as
// it was loaded.
void typeTime(QuorField *field, const QString &text)
{
    // A disabled widget gets no key events, so typed text would be lost. Setting the text directly
    // still lets a test put a bad time on a day that is off.
    if (!field->isEnabled()) {
        field->setText(text);
        return;
    }
    // With the loaded text selected, the first key replaces it; otherwise "18:00" would be mixed
    // into the "09:00" already there.
    field->lineEdit()->selectAll();
    QTest::keyClicks(field->lineEdit(), text);
}

} // namespace

class TestScheduleEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The base URL is read once the service runs. A failed check here makes Qt Test skip the test
    // functions, so none of them meets a null session.
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    // Qt Test calls this before every data row, not just once per function, so a request sent by
    // one row does not count in the next.
    void init() { service_.reset(); }

    void timePatterns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("end");
        QTest::newRow("00:00") << "00:00" << true << true;
        QTest::newRow("23:59") << "23:59" << true << true;
        // Midnight written as "24:00" can close a day but not open one. One minute later, "24:01",
        // fails as both.
        QTest::newRow("24:00") << "24:00" << false << true;
        QTest::newRow("9:00") << "9:00" << false << false;
        QTest::newRow("23:60") << "23:60" << false << false;
        QTest::newRow("24:01") << "24:01" << false << false;
        // A regular expression ending in $ also matches before a final newline, so this row passes
        // only when the whole text is compared.
        QTest::newRow("trailing newline") << "09:00\n" << false << false;
        QTest::newRow("empty") << "" << false << false;
    }

    void timePatterns()
    {
        QFETCH(QString, text);
        QFETCH(bool, start);
        QFETCH(bool, end);
        QCOMPARE(schedule_editor::validStart(text), start);
        QCOMPARE(schedule_editor::validEnd(text), end);
    }

    void record_data()
    {
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("timezone");
        QTest::addColumn<QString>("mondayStart");
        QJsonObject hours = WeeklySchedule::defaults().toJson().value("hours").toObject();
        // The copies are separate values: changing Monday or Sunday in them leaves the complete
        // hours intact for the other rows.
        QJsonObject noStart = hours;
        noStart.insert("mon", QJsonObject{{"enabled", true}, {"end", "17:00"}});
        QJsonObject noSunday = hours;
        noSunday.remove("sun");
        QTest::newRow("complete") << QJsonObject{{"timezone", "Europe/Berlin"}, {"hours", hours}} << false
                                  << "Europe/Berlin"
                                  << "09:00";
        QTest::newRow("no time zone") << QJsonObject{{"hours", hours}} << false << "UTC"
                                      << "09:00";
        QTest::newRow("null time zone") << QJsonObject{{"timezone", QJsonValue::Null}, {"hours", hours}} << false
                                        << "UTC"
                                        << "09:00";
        QTest::newRow("a day without start") << QJsonObject{{"hours", noStart}} << false << "UTC"
                                             << "09:00";
        // A missing time zone or start falls back to a default, but missing hours or a missing
        // Sunday entry reject the record. The last two columns are not read in these rows.
        QTest::newRow("no hours") << QJsonObject{{"timezone", "UTC"}} << true << ""
                                  << "";
        QTest::newRow("a day missing") << QJsonObject{{"hours", noSunday}} << true << ""
                                       << "";
    }

    void record()
    {
        QFETCH(QJsonObject, reply);
        QFETCH(bool, fails);
        QFETCH(QString, timezone);
        QFETCH(QString, mondayStart);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(FormatException, WeeklySchedule::fromJson(reply));
            return;
        }
        const WeeklySchedule schedule = WeeklySchedule::fromJson(reply);
        QCOMPARE(schedule.timezone, timezone);
        // Index 0 is Monday, the day that one row sends without its start.
        QCOMPARE(schedule.days[0].start, mondayStart);
    }

    // The editor saving by itself: what it refuses and what it sends.
    void save_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("button");
        // The two times are checked one by one and not against each other, so 18:00 to 09:00 goes
        // out as it is.
        QTest::newRow("an end before its start is sent") << kWorking << 0 << "18:00"
                                                         << "09:00" << true << "Save working hours";
        QTest::newRow("24:00 as the end") << kAvailability << 1 << "08:00"
                                          << "24:00" << true << "Save notification hours";
        QTest::newRow("24:00 as a start") << kWorking << 2 << "24:00"
                                          << "24:00" << false << "Save working hours";
        QTest::newRow("one-digit hour") << kWorking << 3 << "9:00"
                                        << "18:00" << false << "Save working hours";
        // Times are validated even on a day that is off: "25:00" on day 6 blocks the save although
        // the day does not count.
        QTest::newRow("an off day with a bad time") << kWorking << 6 << "09:00"
                                                    << "25:00" << false << "Save working hours";
    }

    void save()
    {
        QFETCH(QString, path);
        QFETCH(int, day);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, sent);
        QFETCH(QString, button);
        service_.route("GET", apiPath(path), fake::Reply::json(200, WeeklySchedule::defaults().toJson()));
        service_.route("PATCH", apiPath(path), fake::Reply::json(200, QJsonObject{}));
        // The empty callback makes the editor save by itself; with a callback its save button is
        // hidden.
        ScheduleEditor editor(api(), {path, "Working hours", "Hours of the team", true, {}, 0});
        QVERIFY(editor.openButton()->isVisibleTo(&editor));
        QCOMPARE(service_.count("GET", apiPath(path)), 0);
        editor.openButton()->press();
        QVERIFY(service_.waitForRequests("GET", apiPath(path)));
        // A recorded request only shows that the question was sent. The snapshot shows that the
        // reply was taken in, and the typing has to build on those loaded times.
        QTRY_VERIFY(editor.snapshot().has_value());
        QCOMPARE(editor.saveButton()->label().resolve(), button);
        typeTime(editor.startField(day), start);
        typeTime(editor.endField(day), end);
        editor.saveButton()->press();
        if (!sent) {
            // The refusal happens before a request is made, so the count of 0 can be checked at
            // once, without waiting.
            QCOMPARE(editor.error(), QStringLiteral("Enter a valid time zone and times in HH:MM format"));
            QVERIFY(!editor.isSaving());
            QCOMPARE(service_.count("PATCH", apiPath(path)), 0);
            return;
        }
        QVERIFY(service_.waitForRequests("PATCH", apiPath(path)));
        // The PATCH carries the full schedule, not just the edited day, so the expectation starts
        // from the defaults and changes one day.
        WeeklySchedule expected = WeeklySchedule::defaults();
        expected.days[day].start = start;
        expected.days[day].end = end;
        QCOMPARE(service_.requests("PATCH", apiPath(path)).first().json().toObject(), expected.toJson());
        QTRY_COMPARE(editor.note(), QStringLiteral("Saved"));
        // An edit empties the note.
        editor.dayCheck(5)->press();
        QVERIFY(editor.note().isEmpty());
    }

    void reportsInsteadOfSaving()
    {
        QJsonObject stored = WeeklySchedule::defaults().toJson();
        stored.insert("timezone", "Europe/Moscow");
        service_.route("GET", apiPath(kAvailability), fake::Reply::json(200, stored));
        // The callback holds a reference to this list, so it is declared before the editor and
        // destroyed after it.
        QList<std::optional<WeeklySchedule>> reports;
        ScheduleEditor editor(api(),
                              {kAvailability, "Notification hours", "Hours", true,
                               [&reports](std::optional<WeeklySchedule> s) { reports.append(s); }, 0});
        // Before a load nothing is reported.
        editor.dayCheck(5)->press();
        QVERIFY(reports.isEmpty());
        editor.dayCheck(5)->press();
        editor.open();
        QTRY_VERIFY(editor.snapshot().has_value());
        QVERIFY(!editor.saveButton()->isVisibleTo(&editor));
        QCOMPARE(editor.timeZonePicker()->timeZone(), QStringLiteral("Europe/Moscow"));
        // The text arrives key by key and can cause several reports, so the checks look at the
        // last one. It holds the schedule while the draft differs from the loaded one and is empty
        // once 09:00 is back.
        typeTime(editor.startField(0), QStringLiteral("10:00"));
        QVERIFY(reports.last().has_value());
        QCOMPARE(reports.last()->days[0].start, QStringLiteral("10:00"));
        typeTime(editor.startField(0), QStringLiteral("09:00"));
        QVERIFY(!reports.last().has_value());

        // After the embedding form saved, edits compare with what it saved.
        typeTime(editor.startField(0), QStringLiteral("10:00"));
        // The new revision makes the current draft, Monday 10:00 to 18:00, the one to compare
        // with. Typing 18:00 again therefore reports no change, while 09:00 now counts as an edit
        // although it was the loaded value.
        editor.setRevision(1);
        typeTime(editor.endField(0), QStringLiteral("18:00"));
        QVERIFY(!reports.last().has_value());
        typeTime(editor.startField(0), QStringLiteral("09:00"));
        QVERIFY(reports.last().has_value());
    }

    void failedLoadShowsItsError()
    {
        // The status is 200 but the hours are missing, so the failure comes from reading the
        // record, not from the transport. The draft has to keep its defaults.
        service_.route("GET", apiPath(kWorking), fake::Reply::json(200, QJsonObject{{"timezone", "UTC"}}));
        ScheduleEditor editor(api(), {kWorking, "Working hours", "Hours", true, {}, 0});
        editor.open();
        QTRY_VERIFY(!editor.isLoading());
        QVERIFY(!editor.error().isEmpty());
        QVERIFY(!editor.snapshot().has_value());
        QCOMPARE(editor.draft(), WeeklySchedule::defaults());
    }

    void notEditable()
    {
        service_.route("GET", apiPath(kWorking), fake::Reply::json(200, WeeklySchedule::defaults().toJson()));
        ScheduleEditor editor(api(), {kWorking, "Working hours", "Hours", false, {}, 0});
        // A schedule that can't be edited can still be opened and read; only the controls inside
        // are turned off.
        QVERIFY(editor.openButton()->hasAction());
        editor.open();
        QTRY_VERIFY(editor.snapshot().has_value());
        QVERIFY(!editor.dayCheck(0)->hasAction());
        QVERIFY(!editor.startField(0)->isEnabled());
        QVERIFY(!editor.timeZonePicker()->button()->isEnabled());
        QVERIFY(!editor.saveButton()->isVisibleTo(&editor));
    }

    void rowsStackWhenNarrow()
    {
        ScheduleEditor editor(api(), {kWorking, "Working hours", "Hours", true, {}, 0});
        editor.open();
        editor.resize(400, 800);
        editor.show();
        QTRY_VERIFY(editor.dayCheck(0)->y() < editor.startField(0)->y());
        editor.resize(800, 800);
        // The layout follows a resize with a delay, hence the retries. Narrow, the check stands
        // above the time field; wide, it stands left of it in a column of 150 pixels.
        QTRY_COMPARE(editor.dayCheck(0)->width(), 150);
        QTRY_VERIFY(editor.dayCheck(0)->x() < editor.startField(0)->x());
    }

private:
    ApiCall api() { return rest::bind(session_.get()); }

    // Members are destroyed in reverse order, so the session goes before the service it talks to.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
};

QUORVIA_TEST_MAIN(TestScheduleEditor)
#include "tst_schedule_editor.moc"
