/*
 * Checks how a web-app link is turned into the JSON source of a conversation and how a signed-out
 * state keeps that source. The table cases give conversationSource a link and a region and compare
 * the result as compact JSON text. The loopback cases first put a service address into the
 * environment, and the id cases call the validator directly. The last case sends links to an
 * InboxState and reads its pending link back. The environment is shared by the whole process and
 * cleared once at the start, so a case that sets a variable has to remove it again.
 */
#include "foundation/state/deep_links.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/current_region.h"
#include "support/test_env.h"

#include <QJsonDocument>
#include "support/test_main.h"
#include <QtTest>

#include <QCoroTask>

namespace {

// Gives both outcomes one comparable text. QJsonObject writes its keys in sorted order, so links
// that name the same ids in a different order compare equal. An empty optional becomes "-", which
// no JSON object serialises to, so a refused link cannot be mistaken for an empty object, "{}".
QString compact(const std::optional<QJsonObject> &source)
{
    return source ? QString::fromUtf8(QJsonDocument(*source).toJson(QJsonDocument::Compact)) : QStringLiteral("-");
}

} // namespace

// Qt Test runs a slot once for every row of the slot with the same name and the ending _data, and
// QFETCH reads the columns of the current row.
class TestDeepLinks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // loopbackOverride shows that this variable changes which links the global region takes. A
        // value inherited from the shell would therefore make the app.quorvia.io rows below fail.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        qunsetenv("QUORVIA_SERVICE_RU");
    }

    void conversationSource_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("expected"); // compact JSON, "-" for not taken

        const QString c1 = QStringLiteral(R"({"conversation_id":"c1"})");
        // The keys stand in alphabetical order because the comparison is textual and compact()
        // writes them that way.
        const QString full = QStringLiteral(R"({"conversation_id":"c1","message_id":"m1","org_id":"o1"})");

        // Taken
        QTest::newRow("full link") << "https://app.quorvia.io/#conversation=c1&message=m1&workspace=o1"
                                   << "global" << full;
        QTest::newRow("keys in any order") << "https://app.quorvia.io/#workspace=o1&conversation=c1&message=m1"
                                           << "global" << full;
        QTest::newRow("conversation only") << "https://app.quorvia.io/#conversation=c1"
                                           << "global" << c1;
        QTest::newRow("no path") << "https://app.quorvia.io#conversation=c1"
                                 << "global" << c1;
        // QUrl lower-cases the host as it parses, so this row compares equal to app.quorvia.io.
        QTest::newRow("upper-case host") << "https://APP.Quorvia.IO/#conversation=c1"
                                         << "global" << c1;
        // 443 is the default port of https, so naming it does not change the address. Any other
        // port does, as the "other port" row shows.
        QTest::newRow("explicit default port") << "https://app.quorvia.io:443/#conversation=c1"
                                               << "global" << c1;
        QTest::newRow("ru region") << "https://app.quorvia.ru/#conversation=c1&message=m1&workspace=o1"
                                   << "ru" << full;
        // The value of utm decodes to "x y", which would not pass as an id. The link is still
        // taken because values of unknown keys are not checked.
        QTest::newRow("unknown keys ignored") << "https://app.quorvia.io/#conversation=c1&utm=x%20y&lang=en"
                                              << "global" << c1;
        // One key has an empty value and the other has no "=" at all. Both count as missing, while
        // an empty conversation further down refuses the whole link.
        QTest::newRow("empty optional keys are absent") << "https://app.quorvia.io/#conversation=c1&message=&workspace"
                                                        << "global" << c1;
        // %63%31 decodes to "c1", so the result holds the decoded id and not the text of the link.
        QTest::newRow("percent-encoded id") << "https://app.quorvia.io/#conversation=%63%31"
                                            << "global" << c1;
        QTest::newRow("uuid and dotted ids") << "https://app.quorvia.io/#conversation=3f2a-11ee:b9.01&message=msg_42"
                                             << "global"
                                             << R"({"conversation_id":"3f2a-11ee:b9.01","message_id":"msg_42"})";
        // 128 characters is the last accepted length; the "id too long" row has 129 and is
        // refused.
        QTest::newRow("longest id")
            << "https://app.quorvia.io/#conversation=" + QString(128, QLatin1Char('a')) << "global"
            << QStringLiteral(R"({"conversation_id":"%1"})").arg(QString(128, QLatin1Char('a')));

        // Not taken: the address
        QTest::newRow("other region's host") << "https://app.quorvia.ru/#conversation=c1"
                                             << "global"
                                             << "-";
        QTest::newRow("site host") << "https://quorvia.io/#conversation=c1"
                                   << "global"
                                   << "-";
        QTest::newRow("api host") << "https://api.quorvia.io/#conversation=c1"
                                  << "global"
                                  << "-";
        // The accepted host is only the beginning of this one, so a prefix comparison would let it
        // through.
        QTest::newRow("look-alike host") << "https://app.quorvia.io.evil.example/#conversation=c1"
                                         << "global"
                                         << "-";
        // Here the accepted host is the ending, so a suffix comparison would not do either: the
        // whole host has to match.
        QTest::newRow("suffix host") << "https://evilapp.quorvia.io/#conversation=c1"
                                     << "global"
                                     << "-";
        QTest::newRow("plain http") << "http://app.quorvia.io/#conversation=c1"
                                    << "global"
                                    << "-";
        QTest::newRow("other scheme") << "quorvia://app.quorvia.io/#conversation=c1"
                                      << "global"
                                      << "-";
        QTest::newRow("user info") << "https://user@app.quorvia.io/#conversation=c1"
                                   << "global"
                                   << "-";
        QTest::newRow("other port") << "https://app.quorvia.io:8443/#conversation=c1"
                                    << "global"
                                    << "-";
        QTest::newRow("other path") << "https://app.quorvia.io/settings#conversation=c1"
                                    << "global"
                                    << "-";
        QTest::newRow("query instead of fragment") << "https://app.quorvia.io/?conversation=c1"
                                                   << "global"
                                                   << "-";
        // The fragment alone would be taken; the query in front of it is enough to refuse the
        // link.
        QTest::newRow("query and fragment") << "https://app.quorvia.io/?x=1#conversation=c1"
                                            << "global"
                                            << "-";
        QTest::newRow("relative") << "/#conversation=c1"
                                  << "global"
                                  << "-";
        QTest::newRow("empty") << ""
                               << "global"
                               << "-";

        // Not taken: the fragment
        QTest::newRow("no fragment") << "https://app.quorvia.io/"
                                     << "global"
                                     << "-";
        QTest::newRow("no conversation") << "https://app.quorvia.io/#message=m1&workspace=o1"
                                         << "global"
                                         << "-";
        QTest::newRow("empty conversation") << "https://app.quorvia.io/#conversation=&message=m1"
                                            << "global"
                                            << "-";
        // Neither the first nor the last value wins: a repeated key makes the link ambiguous and
        // it is refused.
        QTest::newRow("repeated key") << "https://app.quorvia.io/#conversation=c1&conversation=c2"
                                      << "global"
                                      << "-";
        // The id decodes to "../admin". The check has to see the decoded text, since the encoded
        // form contains no slash.
        QTest::newRow("slash in id") << "https://app.quorvia.io/#conversation=..%2Fadmin"
                                     << "global"
                                     << "-";
        // Pairs have to be split before they are decoded. Split first, the id is "c1&x=1" and
        // fails. Decoded first, the text would fall apart into conversation=c1 and an ignored key
        // x, and the link would be taken.
        QTest::newRow("encoded ampersand in id") << "https://app.quorvia.io/#conversation=c1%26x=1"
                                                 << "global"
                                                 << "-";
        QTest::newRow("blank from plus") << "https://app.quorvia.io/#conversation=c+1"
                                         << "global"
                                         << "-";
        // The id decodes to "c1" and a line feed. A pattern that ends in "$" can match in front of
        // a final line feed, so this row and "trailing newline" below guard that edge.
        QTest::newRow("newline") << "https://app.quorvia.io/#conversation=c1%0A"
                                 << "global"
                                 << "-";
        QTest::newRow("leading dot") << "https://app.quorvia.io/#conversation=.c1"
                                     << "global"
                                     << "-";
        // The two bytes decode to one Cyrillic letter, so a Unicode-wide test for letters would be
        // too generous for an id.
        QTest::newRow("non-ascii") << "https://app.quorvia.io/#conversation=%D1%84"
                                   << "global"
                                   << "-";
        QTest::newRow("id too long") << "https://app.quorvia.io/#conversation=" + QString(129, QLatin1Char('a'))
                                     << "global"
                                     << "-";
        // A malformed optional id refuses the whole link; it is not dropped the way an empty one
        // is.
        QTest::newRow("bad message id") << "https://app.quorvia.io/#conversation=c1&message=m%3F1"
                                        << "global"
                                        << "-";
        QTest::newRow("bad workspace id") << "https://app.quorvia.io/#conversation=c1&workspace=o%201"
                                          << "global"
                                          << "-";
        // The key pad is unknown and would be ignored, and the conversation id is good, so only
        // the length can refuse this link: 20 characters before the padding and 2100 of it make a
        // fragment of 2120.
        QTest::newRow("fragment too long")
            << "https://app.quorvia.io/#conversation=c1&pad=" + QString(2100, QLatin1Char('x')) << "global"
            << "-";
    }

    void conversationSource()
    {
        QFETCH(QString, link);
        QFETCH(QString, region);
        QFETCH(QString, expected);
        QCOMPARE(compact(deep_links::conversationSource(QUrl(link), QuorviaRegion::fromCode(region))), expected);
    }

    // With a development service on the loopback address, the web app lives
    // under its "/app" path.
    void loopbackOverride_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("taken");
        QTest::newRow("app path") << "http://127.0.0.1:8123/app#conversation=c1" << true;
        QTest::newRow("app path with slash") << "http://127.0.0.1:8123/app/#conversation=c1" << true;
        // With the override the path must be /app or /app/. The bare root, which is right for the
        // real host, is refused.
        QTest::newRow("service root") << "http://127.0.0.1:8123/#conversation=c1" << false;
        QTest::newRow("other port") << "http://127.0.0.1:8124/app#conversation=c1" << false;
        // The override replaces the region's usual address and does not add a second one, so the
        // real host is no longer taken.
        QTest::newRow("real host") << "https://app.quorvia.io/#conversation=c1" << false;
    }

    void loopbackOverride()
    {
        QFETCH(QString, link);
        QFETCH(bool, taken);
        qputenv("QUORVIA_SERVICE_GLOBAL", "http://127.0.0.1:8123");
        const bool result = deep_links::conversationSource(QUrl(link), QuorviaRegion::global()).has_value();
        // The result is stored and the variable removed before the comparison. QCOMPARE returns
        // from the slot when it fails, which would leave the override in place for the cases that
        // follow.
        qunsetenv("QUORVIA_SERVICE_GLOBAL");
        QCOMPARE(result, taken);
    }

    void isValidId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("valid");
        QTest::newRow("simple") << "c1" << true;
        QTest::newRow("uuid") << "0b8f6a7e-2c1d-4a57-9a51-0e1f2a3b4c5d" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("trailing newline") << "c1\n" << false;
        // Dots are allowed inside an id, as in "3f2a-11ee:b9.01", so this row checks that an id
        // cannot consist of dots alone.
        QTest::newRow("dot-dot") << ".." << false;
        QTest::newRow("hash") << "c#1" << false;
    }

    void isValidId()
    {
        QFETCH(QString, id);
        QFETCH(bool, valid);
        QCOMPARE(deep_links::isValidId(id), valid);
    }

    // Signed out, a link is kept for the next sign-in; a later one replaces
    // it; one that is not taken leaves it alone.
    void signedOutKeepsLastLink()
    {
        // didPushRouteInformation is given no region, and the last link below is refused only
        // while the current region is the global one.
        CurrentRegion::instance().set(QuorviaRegion::global());
        InboxState state;
        QVERIFY(!state.signedIn());

        // waitFor runs an event loop until the coroutine ends and hands back its bool: true for a
        // link that was taken, false for one that was not.
        QVERIFY(QCoro::waitFor(deep_links::didPushRouteInformation(
            &state, QUrl(QStringLiteral("https://app.quorvia.io/#conversation=c1&message=m1")))));
        QCOMPARE(compact(state.pendingLink()), QStringLiteral(R"({"conversation_id":"c1","message_id":"m1"})"));

        QVERIFY(QCoro::waitFor(deep_links::didPushRouteInformation(
            &state, QUrl(QStringLiteral("https://app.quorvia.io/#conversation=c2&workspace=o2")))));
        // The second link names no message, and m1 is gone from the result. The pending link is
        // replaced as a whole and not merged key by key.
        QCOMPARE(compact(state.pendingLink()), QStringLiteral(R"({"conversation_id":"c2","org_id":"o2"})"));

        // Two ways to be refused: this link names no conversation, and the next one belongs to the
        // host of the other region.
        QVERIFY(!QCoro::waitFor(
            deep_links::didPushRouteInformation(&state, QUrl(QStringLiteral("https://app.quorvia.io/#message=m3")))));
        QVERIFY(!QCoro::waitFor(deep_links::didPushRouteInformation(
            &state, QUrl(QStringLiteral("https://app.quorvia.ru/#conversation=c3")))));
        QCOMPARE(compact(state.pendingLink()), QStringLiteral(R"({"conversation_id":"c2","org_id":"o2"})"));
        state.dispose();
    }
};

QUORVIA_TEST_GUILESS_MAIN(TestDeepLinks)
#include "tst_deep_links.moc"
