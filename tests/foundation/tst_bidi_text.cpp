// Outside names, subjects and file names cannot reverse themselves or what
// follows them: the direction controls are taken out, and a piece composed
// with other text keeps its direction in an isolate of its own.

#include "foundation/base/bidi_text.h"
#include "foundation/i18n/i18n.h"
#include "inbox/state/thread_attachment.h"
#include "settings/state/service_mail_state.h"
#include "support/test_env.h"
#include "team/ui/forward_to_team_dialog.h"
#include "team/ui/team_chats_page.h"

#include <QJsonObject>
#include "support/test_main.h"
#include <QtTest>

#include <functional>

namespace {

// U+202E, the right-to-left override: it makes the characters after it display in reverse order.
const QChar kOverride(0x202E);
// U+2068 opens an isolate whose direction comes from its first strong character; U+2069 below
// closes it.
const QChar kIsolate(0x2068);
const QChar kPop(0x2069);

// What one place of the console shows for an outside text.
using Shown = std::function<QString(const QString &)>;

// Reads the first row only; the models under test are given a single row built from the outside
// text.
QString modelText(QAbstractItemModel &model, int role)
{
    return model.data(model.index(0, 0), role).toString();
}

} // namespace

// Checks the two helpers on their own first, then the places that show outside text, which have to
// pass their text through such cleaning.
class TestBidiText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void helpers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        const QString rlo = QString(kOverride);
        QTest::newRow("plain text") << QStringLiteral("Payments.png") << QStringLiteral("Payments.png");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("right-to-left override")
            << QStringLiteral("Payments ") + rlo + QStringLiteral("gnp.exe") << QStringLiteral("Payments gnp.exe");
        QTest::newRow("every embedding and override")
            << QStringLiteral("a\u202Ab\u202Bc\u202Cd\u202De\u202Ef") << QStringLiteral("abcdef");
        QTest::newRow("every isolate") << QStringLiteral("\u2066a\u2067b\u2068c\u2069") << QStringLiteral("abc");
        // plain() leaves nothing here, yet isolated() still returns the opening and closing pair,
        // because only an empty input gives an empty result.
        QTest::newRow("only controls") << QStringLiteral("\u202E\u2069\u202C") << QString();
        // The single marks U+200E, U+200F and U+061C open no run that needs closing, so they are
        // kept as ordinary text.
        QTest::newRow("marks stay") << QStringLiteral("a\u200Eb\u200Fc\u061C")
                                    << QStringLiteral("a\u200Eb\u200Fc\u061C");
        QTest::newRow("right-to-left letters stay") << QStringLiteral("שלום עולם") << QStringLiteral("שלום עולם");
    }

    void helpers()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(bidi_text::plain(text), plain);
        // For "Payments " + U+202E + "gnp.exe" the result is U+2068, "Payments gnp.exe", U+2069:
        // the inner controls go first, then one pair is put around the rest.
        QCOMPARE(bidi_text::isolated(text), text.isEmpty() ? QString() : kIsolate + plain + kPop);
    }

    // Each row is a function from outside text to what one place shows, so a new place needs only
    // a row here and no new test.
    void placesShowNoControls_data()
    {
        QTest::addColumn<Shown>("shown");
        QTest::newRow("customer name") << Shown([](const QString &text) { return i18n::visitorName(text); });
        QTest::newRow("attachment name") << Shown([](const QString &text) {
            return ThreadAttachment::fromJson({{QStringLiteral("id"), 1}, {QStringLiteral("name"), text}}).shownName();
        });
        // The same shown name must come out clean when the JSON carries "file_name" in place of
        // "name".
        QTest::newRow("attachment file name") << Shown([](const QString &text) {
            return ThreadAttachment::fromJson({{QStringLiteral("id"), 1}, {QStringLiteral("file_name"), text}})
                .shownName();
        });
        // Puts the text into name, subject and preview alike, so one that is passed through
        // unchanged still fails the row.
        const auto mailRow = [](const QString &text) {
            MailThreadRow row;
            row.id = QStringLiteral("1");
            row.name = text;
            row.subject = text;
            row.preview = text;
            return row;
        };
        QTest::newRow("service-mail row") << Shown([mailRow](const QString &text) {
            ServiceMailListModel model;
            model.setRows({mailRow(text)});
            return modelText(model, Qt::DisplayRole);
        });
        QTest::newRow("service-mail row, read aloud") << Shown([mailRow](const QString &text) {
            ServiceMailListModel model;
            model.setRows({mailRow(text)});
            return modelText(model, Qt::AccessibleTextRole);
        });
        const auto chat = [](const QString &text) {
            TeamChat row;
            row.id = QStringLiteral("1");
            row.name = text;
            return row;
        };
        QTest::newRow("team chat") << Shown([chat](const QString &text) {
            TeamChatListModel model;
            model.setRows({chat(text)}, QString());
            // Joins the visible and the spoken text, so a control left in either one is found.
            return modelText(model, Qt::DisplayRole) + modelText(model, Qt::AccessibleTextRole);
        });
        QTest::newRow("forward to team chat") << Shown([chat](const QString &text) {
            ForwardChatRowsModel model;
            model.setRows({chat(text)}, std::nullopt, true);
            return modelText(model, Qt::DisplayRole) + modelText(model, Qt::AccessibleTextRole);
        });
    }

    void placesShowNoControls()
    {
        QFETCH(Shown, shown);
        const QString text = shown(QStringLiteral("Payments ") + kOverride + QStringLiteral("gnp.exe"));
        // The words must also stay together: a place that dropped the text altogether would hold
        // no controls and pass the loop below.
        QVERIFY2(text.contains(QLatin1String("Payments gnp.exe")), qPrintable(text));
        // The isolate pair is allowed because a place may wrap the name in it; any other direction
        // control fails.
        for (const QChar c : text)
            QVERIFY2(!bidi_text::isDirectionControl(c) || c == kIsolate || c == kPop, qPrintable(text));
    }
};

QUORVIA_TEST_MAIN(TestBidiText)
#include "tst_bidi_text.moc"
