// The pure rules of billing and analytics, each from a data table: number,
// money, size, yearly price, duration, conversion and date formats; the
// chart's scale and date labels; the width breakpoints; the plan pills;
// the usage sums and months; the application's body and checks; the routes
// report's range and requests.
#include "support/test_main.h"
#include "support/test_env.h"
#include "billing/state/analytics_rules.h"
#include "billing/state/billing_record.h"
#include "billing/state/billing_rules.h"
#include "foundation/i18n/i18n.h"
#include "foundation/i18n/locale_format.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <limits>

namespace {

// Feeds fixed inputs to free functions and compares their results exactly, so a changed separator,
// rounding step or threshold shows up as one named failing row. Qt Test fills a table from each
// slot ending in _data, then runs the slot of the same name once per row. The tests share no
// members; the state they have in common is the application language set at the start. Plan and
// usage tests get their records from the helper below, which parses literal JSON. Malformed JSON
// does not stop it: the document becomes null and the record is built from an empty object.
BillingRecord formatsRecord(const char *json)
{
    return BillingRecord::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

} // namespace

// Slots are found by name through the meta-object, so a test and its _data slot must be renamed
// together. They have to stay private slots, or Qt Test will not run them.
class BillingFormatsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test. Calls that pass no language, such as
    // applicationError, are compared with English text later, so the application language is fixed
    // here instead of depending on the machine.
    void initTestCase()
    {
        testenv::isolateProfile();
        i18n::appLanguage().set(QStringLiteral("en"));
    }

    // Amounts arrive in minor units and are divided by 100. Decimals appear only when the shown
    // amount is not whole: 39000 gives 390, while 8410 gives 84.10 with its trailing zero kept.
    void money_data()
    {
        QTest::addColumn<double>("minor");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        const struct
        {
            const char *name;
            // A double, because a discounted price can hold a fraction of a minor unit: 841.57 is
            // 8.4157 in major units and is rounded to 8.42 only when formatted.
            double minor;
            // The sign may be a symbol, a letter code or empty. In English a symbol touches the
            // number but the code USD is set off by a no-break space; an empty sign leaves no
            // stray space. Brazilian Portuguese puts the sign first with a space, and the other
            // non-English rows put it last.
            const char *sign, *language, *text;
        } rows[] = {
            {"roubles en", 39000, "₽", "en", "₽390"},
            {"dollars en", 500, "$", "en", "$5"},
            {"zero en", 0, "$", "en", "$0"},
            {"cents rounded to two digits", 841.57, "$", "en", "$8.42"},
            {"a fraction keeps two digits", 8410, "$", "en", "$84.10"},
            {"yearly 9900 kopecks", 8415, "₽", "en", "₽84.15"},
            {"grouping en", 990000, "₽", "en", "₽9,900"},
            {"paid USD", 4900, "USD", "en", "USD\u00a049"},
            {"no sign", 100, "", "en", "1"},
            {"ru", 39000, "₽", "ru", "390\u00a0₽"},
            {"decimal comma ru", 8415, "₽", "ru", "84,15\u00a0₽"},
            {"grouping ru", 990000, "₽", "ru", "9\u00a0900\u00a0₽"},
            {"fr", 500, "$", "fr", "5\u00a0$"},
            {"grouping de", 990000, "₽", "de", "9.900\u00a0₽"},
            {"zero de", 0, "$", "de", "0\u00a0$"},
            {"it", 8415, "$", "it", "84,15\u00a0$"},
            {"es", 500, "$", "es", "5\u00a0$"},
            {"pt-BR", 123456, "$", "pt-BR", "$\u00a01.234,56"},
            {"pt-BR reais", 500, "R$", "pt-BR", "R$\u00a05"},
        };
        for (const auto &row : rows) {
            // Signs and expected texts hold characters outside Latin-1, such as the rouble sign,
            // so they must be decoded as UTF-8. Language tags are plain ASCII, for which Latin-1
            // is enough.
            QTest::newRow(row.name) << row.minor << QString::fromUtf8(row.sign) << QString::fromLatin1(row.language)
                                    << QString::fromUtf8(row.text);
        }
    }

    void money()
    {
        QFETCH(double, minor);
        QFETCH(QString, sign);
        QFETCH(QString, language);
        QFETCH(QString, text);
        QCOMPARE(locale_format::money(minor, sign, language), text);
    }

    // Yearly billing takes 15 percent off the monthly price: 9900 becomes 8415, shown as 84.15.
    // Twelve such months make 100980, shown as 1,009.80. Without the yearly flag 9900 stays as it
    // is and the year is 118800, shown as 1,188.
    void yearlyPrices_data()
    {
        QTest::addColumn<double>("monthly");
        QTest::addColumn<bool>("yearly");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("year");
        QTest::newRow("monthly") << 9900.0 << false << "₽99"
                                 << "₽1,188";
        QTest::newRow("yearly") << 9900.0 << true << "₽84.15"
                                << "₽1,009.80";
        QTest::newRow("dollars yearly") << 1900.0 << true << "₽16.15"
                                        << "₽193.80";
        QTest::newRow("free") << 0.0 << true << "₽0"
                              << "₽0";
    }

    void yearlyPrices()
    {
        QFETCH(double, monthly);
        QFETCH(bool, yearly);
        QFETCH(QString, price);
        QFETCH(QString, year);
        // The discounted monthly amount is computed once and passed on to yearlyTotal, which
        // applies no discount of its own. Passing the undiscounted price there would give the
        // full-price year, and discounting again inside it would take the reduction twice.
        const double shown = locale_format::discountedMonthly(monthly, yearly);
        QCOMPARE(locale_format::money(shown, QStringLiteral("₽"), QStringLiteral("en")), price);
        QCOMPARE(locale_format::money(locale_format::yearlyTotal(shown), QStringLiteral("₽"), QStringLiteral("en")),
                 year);
    }

    // Units are binary: a megabyte is 1048576 bytes and a gigabyte 1073741824. Megabytes are the
    // smallest unit, even for zero, and gigabytes the largest one here, so 10240 gigabytes are not
    // turned into a bigger unit.
    void bytes_data()
    {
        QTest::addColumn<double>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0 MB";
        QTest::newRow("half a gigabyte") << 536870912.0 << "512 MB";
        // The unit is chosen from the raw count before rounding. One byte short of a gigabyte is
        // still measured in megabytes, and 1023.999 then rounds up to 1,024 MB and not to 1 GB.
        QTest::newRow("just below a gigabyte") << 1073741823.0 << "1,024 MB";
        QTest::newRow("one gigabyte") << 1073741824.0 << "1 GB";
        QTest::newRow("one and a half") << 1610612736.0 << "1.5 GB";
        // 1234567 / 1048576 is about 1.177, which rounds to 1.2. A whole result drops its decimal,
        // as in 512 MB.
        QTest::newRow("rounded to one decimal") << 1234567.0 << "1.2 MB";
        QTest::newRow("large") << 10995116277760.0 << "10,240 GB";
    }

    void bytes()
    {
        QFETCH(double, count);
        QFETCH(QString, text);
        QCOMPARE(locale_format::bytes(count, QStringLiteral("en")), text);
    }

    // The column is a QVariant so that a row can carry no value at all, which differs from a
    // duration of zero seconds.
    void durationsAndConversion_data()
    {
        QTest::addColumn<QVariant>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("45 s") << QVariant(45.0) << "45 s";
        // As with sizes, the unit follows the unrounded value: 59.5 is below a minute, so it stays
        // in seconds and rounds to 60 s. Likewise 150 seconds are 2.5 minutes and round up to 3
        // min.
        QTest::newRow("59.5 s") << QVariant(59.5) << "60 s";
        QTest::newRow("150 s") << QVariant(150.0) << "3 min";
        QTest::newRow("5400 s") << QVariant(5400.0) << "1.5 h";
        // Hours keep one decimal even when whole, unlike sizes, which drop it.
        QTest::newRow("3600 s") << QVariant(3600.0) << "1.0 h";
        QTest::newRow("none") << QVariant() << "—";
    }

    void durationsAndConversion()
    {
        QFETCH(QVariant, seconds);
        QFETCH(QString, text);
        // An invalid QVariant would convert to 0.0, so validity is tested first and absence is
        // passed on as nullopt, which is shown as a dash.
        const std::optional<double> value = seconds.isValid() ? std::optional<double>(seconds.toDouble())
                                                              : std::nullopt;
        QCOMPARE(locale_format::duration(value), text);
        QCOMPARE(locale_format::conversion(3, 8), QStringLiteral("37.5%"));
        QCOMPARE(locale_format::conversion(1, 3), QStringLiteral("33.3%"));
        // With a total of zero there is no rate to compute, so the result is a dash and not 0% or
        // a division by zero. These three conversion checks use no row data and simply repeat with
        // each row.
        QCOMPARE(locale_format::conversion(0, 0), QStringLiteral("—"));
    }

    // A single-digit day shows where languages differ in padding: Russian, French and Brazilian
    // Portuguese write 08, while German, Italian, Spanish and English write 8. English also puts
    // the month first, so day 8 and month 12 reveal a swapped order.
    void dates_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("yMMMd");
        QTest::addColumn<QString>("yMd");
        QTest::addColumn<QString>("yMMMM");
        QTest::newRow("en") << "en"
                            << "Dec 8, 2026"
                            << "12/8/2026"
                            << "December 2026";
        // The month standing alone is in the nominative, декабрь, not the genitive form that would
        // follow a day number.
        QTest::newRow("ru") << "ru"
                            << "8 дек. 2026 г."
                            << "08.12.2026"
                            << "декабрь 2026 г.";
        QTest::newRow("fr") << "fr"
                            << "8 déc. 2026"
                            << "08/12/2026"
                            << "décembre 2026";
        QTest::newRow("de") << "de"
                            << "8. Dez. 2026"
                            << "8.12.2026"
                            << "Dezember 2026";
        QTest::newRow("it") << "it"
                            << "8 dic 2026"
                            << "8/12/2026"
                            << "dicembre 2026";
        QTest::newRow("es") << "es"
                            << "8 dic 2026"
                            << "8/12/2026"
                            << "diciembre de 2026";
        QTest::newRow("pt-BR") << "pt-BR"
                               << "8 de dez. de 2026"
                               << "08/12/2026"
                               << "dezembro de 2026";
    }

    void dates()
    {
        QFETCH(QString, language);
        QFETCH(QString, yMMMd);
        QFETCH(QString, yMd);
        QFETCH(QString, yMMMM);
        const QDate day(2026, 12, 8);
        using locale_format::Skeleton;
        QCOMPARE(locale_format::date(day, Skeleton::yMMMd, language), yMMMd);
        QCOMPARE(locale_format::date(day, Skeleton::yMd, language), yMd);
        QCOMPARE(locale_format::date(day, Skeleton::yMMMM, language), yMMMM);
        // The short form without a year has no expected text per language; the check is only that
        // the year is left out in each of them.
        QVERIFY(!locale_format::date(day, Skeleton::MMMd, language).contains(QLatin1String("2026")));
    }

    // The axis has five labels, zero and four equal steps. The step is a quarter of the highest
    // value rounded up to a whole number, and at least 1: 13 / 4 is 3.25, so the step is 4 and the
    // top 16.
    void chartScale_data()
    {
        QTest::addColumn<double>("highest");
        QTest::addColumn<QList<qint64>>("labels");
        QTest::newRow("none") << 0.0 << QList<qint64>{0, 1, 2, 3, 4};
        QTest::newRow("3") << 3.0 << QList<qint64>{0, 1, 2, 3, 4};
        QTest::newRow("10") << 10.0 << QList<qint64>{0, 3, 6, 9, 12};
        QTest::newRow("13") << 13.0 << QList<qint64>{0, 4, 8, 12, 16};
        // Fractions are rounded up too: 4.5 / 4 is 1.125, so the step becomes 2 and the top 8,
        // keeping the labels whole.
        QTest::newRow("fraction 4.5") << 4.5 << QList<qint64>{0, 2, 4, 6, 8};
        QTest::newRow("18") << 18.0 << QList<qint64>{0, 5, 10, 15, 20};
        // Counts beyond what a qint64 holds end the scale at its largest value.
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        // The step is 2.5e18, so the first four labels still fit; the fifth would be 1e19, above
        // the qint64 maximum of about 9.22e18, and is held there. Converting such a double
        // directly would be undefined behaviour in C++.
        QTest::newRow("1e19") << 1e19
                              << QList<qint64>{0, 2500000000000000000, 5000000000000000000, 7500000000000000000, most};
        QTest::newRow("largest double") << std::numeric_limits<double>::max()
                                        << QList<qint64>{0, most, most, most, most};
    }

    void chartScale()
    {
        QFETCH(double, highest);
        QFETCH(QList<qint64>, labels);
        // topValue and scaleLabels are tested as a chain: the first rounds the highest value up to
        // the top of the axis, the second splits that top into labels.
        QCOMPARE(analytics_rules::scaleLabels(analytics_rules::topValue(highest)), labels);
    }

    // The step is how many rows lie between date labels. It grows as rows increase or the plot
    // narrows: 90 rows on 300 pixels need 23, while 7 rows on 600 pixels are all labelled.
    void chartLabelSteps_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("plotWidth");
        QTest::addColumn<int>("step");
        QTest::addColumn<QList<int>>("labelled");
        QTest::newRow("7 on 600") << 7 << 600.0 << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6};
        // Multiples of 4 end at 28, and the last row, 29, gets no label because it would crowd its
        // neighbour.
        QTest::newRow("30 on 600") << 30 << 600.0 << 4 << QList<int>{0, 4, 8, 12, 16, 20, 24, 28};
        // Here the last row, 89, is labelled although it is no multiple of 23: it lies 20 rows
        // after 69, far enough to leave room. The row with 10 points adds its last index, 9, in
        // the same way.
        QTest::newRow("90 on 300") << 90 << 300.0 << 23 << QList<int>{0, 23, 46, 69, 89};
        QTest::newRow("narrow: two gaps") << 10 << 149.0 << 5 << QList<int>{0, 5, 9};
        QTest::newRow("one row") << 1 << 600.0 << 1 << QList<int>{0};
    }

    void chartLabelSteps()
    {
        QFETCH(int, rows);
        QFETCH(double, plotWidth);
        QFETCH(int, step);
        QFETCH(QList<int>, labelled);
        QCOMPARE(analytics_rules::labelStep(rows, plotWidth), step);
        QList<int> found;
        // Each index is asked separately and the hits are collected, so the comparison catches
        // missing labels as well as extra ones. The one-row case expects index 0 once, though it
        // is both first and last.
        for (int k = 0; k < rows; ++k) {
            if (analytics_rules::labelled(k, rows, plotWidth))
                found.append(k);
        }
        QCOMPARE(found, labelled);
    }

    // A date label starts 12 px left of its point and moves in at the right
    // edge, so the last one is never cut.
    void chartDateLabels_data()
    {
        QTest::addColumn<double>("pointX");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<double>("left");
        QTest::newRow("inside") << 300.0 << 40.0 << 288.0;
        // The chart is 600 wide. Starting at 588 - 12 = 576, a label of 40 would end at 616, so it
        // moves back to 600 - 40 = 560. From 572 it starts at 560 and ends exactly on the edge, so
        // it stays.
        QTest::newRow("last point at the edge") << 588.0 << 40.0 << 560.0;
        QTest::newRow("exactly fits") << 572.0 << 40.0 << 560.0;
        // Fitting the right edge would put the start at 600 - 700 = -100; the left limit of 0
        // wins, so the beginning of the text stays visible.
        QTest::newRow("wider than the chart") << 10.0 << 700.0 << 0.0;
    }

    void chartDateLabels()
    {
        QFETCH(double, pointX);
        QFETCH(double, labelWidth);
        QFETCH(double, left);
        QCOMPARE(analytics_rules::dateLabelLeft(pointX, labelWidth, 600), left);
    }

    // The summary puts the chart into words: for each row the date, then both labels with their
    // counts, with rows joined by semicolons. Zero counts are still spoken, and no rows give an
    // empty text.
    void chartSummary()
    {
        const QList<ChartRow> rows{{"2026-12-01", 3, 1}, {"2026-12-02", 0, 2}};
        QCOMPARE(
            analytics_rules::summary(rows, QStringLiteral("New conversations"), QStringLiteral("Resolved in period")),
            QStringLiteral("2026-12-01: New conversations 3, Resolved in period 1; 2026-12-02: New conversations 0, "
                           "Resolved in period 2"));
        QCOMPARE(analytics_rules::summary({}, QStringLiteral("Page views"), QStringLiteral("Visits")), QString());
        QCOMPARE(analytics_rules::plotWidth(600), 556.0);
        // The plot is the chart less 44 pixels, as 600 gives 556. For a width of 10 that would be
        // negative, so it is held at 1 and later code never gets a zero or negative width.
        QCOMPARE(analytics_rules::plotWidth(10), 1.0);
    }

    // Rows come in pairs around a threshold, the last width below it and the first width at it, so
    // an off-by-one or a strict comparison fails. For example, 999 gives two plan columns and 1000
    // gives four.
    void breakpoints_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns2"); // billing columns asked for 2
        QTest::addColumn<int>("plans");
        QTest::addColumn<int>("traffic");
        QTest::addColumn<int>("conversation");
        QTest::addColumn<bool>("chartBeside");
        QTest::addColumn<bool>("routesTable");
        QTest::newRow("519") << 519 << 1 << 1 << 1 << 1 << false << false;
        QTest::newRow("520") << 520 << 1 << 1 << 2 << 2 << false << false;
        QTest::newRow("599") << 599 << 1 << 1 << 2 << 2 << false << false;
        QTest::newRow("600") << 600 << 2 << 2 << 2 << 2 << false << false;
        QTest::newRow("799") << 799 << 2 << 2 << 2 << 2 << false << false;
        QTest::newRow("800") << 800 << 2 << 2 << 2 << 2 << false << true;
        QTest::newRow("899") << 899 << 2 << 2 << 2 << 2 << false << true;
        QTest::newRow("900") << 900 << 2 << 2 << 3 << 2 << false << true;
        QTest::newRow("949") << 949 << 2 << 2 << 3 << 2 << false << true;
        QTest::newRow("950") << 950 << 2 << 2 << 3 << 2 << true << true;
        QTest::newRow("999") << 999 << 2 << 2 << 3 << 2 << true << true;
        QTest::newRow("1000") << 1000 << 2 << 4 << 3 << 2 << true << true;
        QTest::newRow("1049") << 1049 << 2 << 4 << 3 << 2 << true << true;
        QTest::newRow("1050") << 1050 << 2 << 4 << 3 << 4 << true << true;
    }

    void breakpoints()
    {
        QFETCH(int, width);
        QFETCH(int, columns2);
        QFETCH(int, plans);
        QFETCH(int, traffic);
        QFETCH(int, conversation);
        QFETCH(bool, chartBeside);
        QFETCH(bool, routesTable);
        QCOMPARE(billing_rules::columns(width, 2), columns2);
        QCOMPARE(billing_rules::planColumns(width), plans);
        QCOMPARE(analytics_rules::trafficTileColumns(width), traffic);
        QCOMPARE(analytics_rules::conversationTileColumns(width), conversation);
        QCOMPARE(analytics_rules::chartBesideChannels(width), chartBeside);
        QCOMPARE(analytics_rules::routesAsTable(width), routesTable);
        // These two compare the outcome of using the constants, not their values. The rows at 899
        // and 900 hold the side-by-side limit exactly.
        QCOMPARE(width >= billing_rules::kUsageTableFrom, width >= 680);
        QCOMPARE(width >= billing_rules::kSideBySideFrom, width >= 900);
    }

    // A pill depends on the plan's code and on the record around it, so the same code appears with
    // several records. The highlight marks the plan in effect, which need not be the one named by
    // a subscription.
    void planPills_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pill");
        QTest::addColumn<bool>("highlighted");
        const QByteArray free = R"({"plans":[]})";
        const QByteArray granted =
            R"({"projects":[{"id":"p1","name":"A","grant":{"state":"active","kind":"startup"}}]})";
        // An archived project's active grant does not count, so this workspace is treated like one
        // without grants and the free plan is current.
        const QByteArray archivedGrant = R"({"projects":[{"id":"p1","archived":true,"grant":{"state":"active"}}]})";
        const QByteArray grace = R"({"workspace_programme":{"state":"grace"}})";
        const QByteArray programme = R"({"workspace_programme":{"state":"active"}})";
        // A paid subscription and an active programme together: the subscription takes precedence,
        // so the business plan shows paidUntil and not a programme pill.
        const QByteArray paid = R"({"subscription":{"plan":"business","ends_at":"2027-01-01T00:00:00Z"},
                                     "workspace_programme":{"state":"active"}})";
        using P = billing_rules::PlanPill;
        QTest::newRow("free workspace: free") << free << "free" << int(P::current) << true;
        QTest::newRow("free workspace: business") << free << "business" << int(P::none) << false;
        // An active project grant leaves the workspace itself on the free plan, marked
        // baseWorkspace without a highlight, while business is highlighted as coming through the
        // programme.
        QTest::newRow("granted projects: free") << granted << "free" << int(P::baseWorkspace) << false;
        QTest::newRow("granted projects: business") << granted << "business" << int(P::throughProgramme) << true;
        QTest::newRow("archived grant: free") << archivedGrant << "free" << int(P::current) << true;
        QTest::newRow("programme in grace") << grace << "business" << int(P::transition) << true;
        QTest::newRow("programme: free") << programme << "free" << int(P::none) << false;
        QTest::newRow("paid with programme") << paid << "business" << int(P::paidUntil) << true;
        QTest::newRow("paid: pro") << paid << "pro" << int(P::none) << false;
        QTest::newRow("paid: free") << paid << "free" << int(P::none) << false;
    }

    void planPills()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, code);
        QFETCH(int, pill);
        QFETCH(bool, highlighted);
        BillingPlan plan;
        // Only the code is filled in; the other plan fields keep their defaults, since the code
        // and the record are enough for these results.
        plan.code = code;
        const auto situation = billing_rules::planSituation(plan, formatsRecord(record.constData()));
        // Pills travel through the table as plain integers, so both sides are compared as int.
        QCOMPARE(int(situation.pill), pill);
        QCOMPARE(situation.highlighted, highlighted);
    }

    void usageSums()
    {
        const BillingRecord record = formatsRecord(R"({
            "summary": {"members": 4, "projects": 2, "team_storage_bytes": 100},
            "agent_allocations": {"workspace": {"used": 6}},
            "limits": {"operators": 5, "projects": 3, "storage_bytes": 1000},
            "projects": [
                {"id": "a", "storage_bytes": 10},
                {"id": "b", "archived": true, "storage_bytes": 20},
                {"id": "c", "storage_bytes": 40, "grant": {"state": "expired"}},
                {"id": "d", "storage_bytes": 80, "grant": {"state": "active"}},
                {"id": "e", "storage_bytes": 160, "grant": {"state": "grace"}}],
            "ai_usage": [{"operation": "copilot_reply", "requests": 3},
                         {"operation": "copilot_reply", "requests": 4.9},
                         {"operation": "something_else", "requests": 100}]})");
        // Team storage plus the projects that count: 100 + 10 + 20 + 40 = 170. Archived projects
        // and those with an expired grant are included; an active grant or one in grace keeps a
        // project's 80 or 160 bytes out of the sum.
        QCOMPARE(billing_rules::storageInUse(record), 170.0);
        // The allocation's used count, 6, wins over the 4 members in the summary. Without
        // allocations, as in the second record below, the member count is used.
        QCOMPARE(billing_rules::agentsInUse(record).text, QStringLiteral("6"));
        QCOMPARE(billing_rules::projectsInUse(record).text, QStringLiteral("2"));
        // Entries of the same operation are added and the fraction is dropped: 3 and 4.9 give 7,
        // not 8. Other operations do not leak in, and one that has no entry gives 0.
        QCOMPARE(billing_rules::aiRequests(record, QStringLiteral("copilot_reply")), qint64(7));
        QCOMPARE(billing_rules::aiRequests(record, QStringLiteral("copilot_search")), qint64(0));
        QCOMPARE(billing_rules::aiRequestKinds().size(), 7);
        const BillingRecord base = formatsRecord(R"({"summary": {"members": 4, "projects": 2}, "base_projects": 1})");
        QCOMPARE(billing_rules::agentsInUse(base).text, QStringLiteral("4"));
        // When base_projects is present it replaces the project count of the summary, so the
        // result is 1 and not 2.
        QCOMPARE(billing_rules::projectsInUse(base).text, QStringLiteral("1"));
    }

    // The list runs from the newest month back through 24 entries, the current one included, so
    // March 2026 ends at April 2024. Each entry pairs a year-month key with the first day of that
    // month.
    void months()
    {
        // Just after midnight UTC on the 1st: the new month leads.
        const auto list = billing_rules::usageMonths(QDateTime(QDate(2026, 3, 1), QTime(0, 5), Qt::UTC));
        QCOMPARE(list.size(), 24);
        QCOMPARE(list.first().first, QStringLiteral("2026-03"));
        QCOMPARE(list.at(1).first, QStringLiteral("2026-02"));
        QCOMPARE(list.last().first, QStringLiteral("2024-04"));
        QCOMPARE(list.first().second, QDate(2026, 3, 1));
        // A moment late on the last day in a zone ahead of UTC is still that month in UTC.
        const auto ahead = billing_rules::usageMonths(
            QDateTime(QDate(2026, 3, 1), QTime(1, 0), Qt::OffsetFromUTC, 3 * 3600));
        // 01:00 on 1 March at three hours ahead is 22:00 on 28 February in UTC, so February leads.
        // Taking the month from the local date would give March.
        QCOMPARE(ahead.first().first, QStringLiteral("2026-02"));
    }

    // Each row names one change to a valid form and the message it must cause; an empty message
    // means the form passes. Breaking one thing at a time keeps the order of the checks out of the
    // result.
    void validation_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        QTest::newRow("passes") << ""
                                << "";
        QTest::newRow("no project") << "project"
                                    << "Select a project.";
        QTest::newRow("blank links") << "links"
                                     << "Add a website, bot or app link.";
        QTest::newRow("9 code points") << "description9"
                                       << "About the project: Enter 10–4000 characters.";
        QTest::newRow("10 code points of emoji") << "description10emoji"
                                                 << "";
        QTest::newRow("monetization short") << "monetization"
                                            << "Monetization plans: Enter 3–2000 characters.";
        QTest::newRow("agents letters") << "operators"
                                        << "Enter 1–10,000 agents.";
        QTest::newRow("agents above") << "operators10001"
                                      << "Enter 1–10,000 agents.";
        // An empty request count is an error, while 0 in the next row is accepted: not answering
        // differs from answering none.
        QTest::newRow("requests empty") << "intakes"
                                        << "Enter 0–10,000,000 requests per month.";
        QTest::newRow("requests zero") << "intakes0"
                                       << "";
        QTest::newRow("statement") << "confirm"
                                   << "Confirm both programme statements.";
    }

    void validation()
    {
        QFETCH(QString, change);
        QFETCH(QString, message);
        // The agent and request counts are left alone here, so the passing row also relies on the
        // form's default values being valid.
        billing_rules::ApplicationForm form;
        form.projectId = QStringLiteral("p1");
        // One usable link is enough; the blank entry beside it is ignored and does not fail the
        // form.
        form.links = {QStringLiteral("  https://example.com "), QStringLiteral("   ")};
        // Trimmed, this is exactly 10 characters, the lower limit, so the passing row also covers
        // the edge.
        form.description = QStringLiteral("  A helpdesk  ");
        form.monetization = QStringLiteral("None");
        form.confirmEligible = true;
        form.confirmChanges = true;
        if (change == u"project")
            form.projectId.clear();
        else if (change == u"links")
            form.links = {QStringLiteral("  "), QString()};
        else if (change == u"description9")
            form.description = QStringLiteral("  123456789 ");
        else if (change == u"description10emoji")
            form.description = QString::fromUtf8("😀😀😀😀😀😀😀😀😀😀"); // 20 UTF-16 units, 10 code points
        else if (change == u"monetization")
            form.monetization = QStringLiteral(" ab ");
        else if (change == u"operators")
            form.operators = QStringLiteral("two");
        else if (change == u"operators10001")
            form.operators = QStringLiteral("10001");
        else if (change == u"intakes")
            form.intakes.clear();
        else if (change == u"intakes0")
            form.intakes = QStringLiteral("0");
        else if (change == u"confirm")
            form.confirmChanges = false;
        QCOMPARE(billing_rules::applicationError(form), message);
    }

    // The body is built without validating first: texts are trimmed, blank links dropped and the
    // rest kept in order, even one without a scheme. Confirmations that were never set are sent as
    // false.
    void applicationBody()
    {
        billing_rules::ApplicationForm form;
        form.projectId = QStringLiteral("p1");
        form.kind = QStringLiteral("nonprofit");
        form.links = {QStringLiteral(" https://a.example "), QStringLiteral(" "), QStringLiteral("t.me/bot")};
        form.description = QStringLiteral("  About it all  ");
        form.monetization = QStringLiteral(" none ");
        form.operators = QStringLiteral("x");
        form.intakes = QStringLiteral("");
        const QJsonObject body = billing_rules::applicationBody(form);
        QCOMPARE(body,
                 (QJsonObject{{"project_id", "p1"},
                              {"kind", "nonprofit"},
                              {"links", QJsonArray{"https://a.example", "t.me/bot"}},
                              {"description", "About it all"},
                              {"monetization", "none"},
                              {"operators", 0},
                              {"monthly_intakes", -1},
                              {"confirm_eligible", false},
                              {"confirm_changes", false}}));
    }

    // Positions are counted from 1. Page 2 with 25 per page starts at 25 + 1 = 26 and ends at 50;
    // page 3 has only 10 rows, so it runs from 51 to 60.
    void routesAndPaths_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<qint64>("pageSize");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::newRow("page 2 of 60") << 2 << qint64(25) << qint64(60) << 25 << qint64(26) << qint64(50);
        QTest::newRow("last page") << 3 << qint64(25) << qint64(60) << 10 << qint64(51) << qint64(60);
        // With no rows on the page there is no first position, so it is 0, and the last is capped
        // at the total of 40.
        QTest::newRow("past the end") << 3 << qint64(25) << qint64(40) << 0 << qint64(0) << qint64(40);
    }

    void routesAndPaths()
    {
        QFETCH(int, page);
        QFETCH(qint64, pageSize);
        QFETCH(qint64, total);
        QFETCH(int, rows);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        const auto range = analytics_rules::routesRange(page, pageSize, total, rows);
        QCOMPARE(range.first, first);
        QCOMPARE(range.last, last);
        // Values are percent-encoded, so the ampersand inside the project id becomes %26 and
        // cannot start a new parameter. The empty source type stays in the query with no value, as
        // does the empty project id in analyticsPath.
        QCOMPARE(analytics_rules::routesPath(30, QStringLiteral("p 1&x"), QStringLiteral("a b"), QString(), 2),
                 QStringLiteral(
                     "/analytics?view=routes&days=30&project_id=p%201%26x&source=a%20b&source_type=&page=2"));
        QCOMPARE(analytics_rules::analyticsPath(7, QString()), QStringLiteral("/analytics?days=7&project_id="));
        QCOMPARE(analytics_rules::landingHost(QStringLiteral("https://shop.example/a?b")),
                 QStringLiteral("shop.example"));
        // Text without a host gives an empty string, not the text itself.
        QCOMPARE(analytics_rules::landingHost(QStringLiteral("not a url")), QString());
        QCOMPARE(analytics_rules::channelLabelKey(QStringLiteral("sdk")), QStringLiteral("Website"));
        QCOMPARE(analytics_rules::sourceTypeLabelKey(QStringLiteral("odd")), QStringLiteral("Referral / campaign"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; without that include the meta-object code is missing at link time.
QUORVIA_TEST_MAIN(BillingFormatsTest)
#include "tst_billing_formats.moc"
