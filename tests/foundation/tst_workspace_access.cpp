/*
 * Checks two access rules for a workspace: which role string counts as owner, and which folder a
 * conversation falls into. Both are table-driven: Qt Test calls each _data function first, then
 * runs the test of the same name once per row. Conversations are written as JSON text and parsed
 * in the test, so types matter as they would in a real document: a boolean, a string, a number,
 * null and a missing field are separate cases.
 */
#include "foundation/state/workspace_access.h"
#include "support/test_env.h"

#include <QJsonDocument>
#include "support/test_main.h"
#include <QtTest>

class WorkspaceAccessTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::isolateProfile(); }

    void onlyTheExactRoleOwnerOwns_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<bool>("owner");
        // Only this exact spelling owns. The rows below show that case is not folded and blanks
        // are not trimmed.
        QTest::newRow("owner") << "owner" << true;
        QTest::newRow("Owner") << "Owner" << false;
        QTest::newRow("padded") << " owner" << false;
        QTest::newRow("admin") << "admin" << false;
        QTest::newRow("empty") << "" << false;
    }

    void onlyTheExactRoleOwnerOwns()
    {
        QFETCH(QString, role);
        QFETCH(bool, owner);
        const WorkspaceAccess access(role);
        QCOMPARE(access.role, role);
        QCOMPARE(access.owner(), owner);
    }

    void foldersSelectTheirConversations_data()
    {
        // The three flags are the expected answers for "Mine", "Queue" and "Resolved". No row has
        // more than one set, and a row may belong to none of them.
        QTest::addColumn<QByteArray>("conversation");
        QTest::addColumn<bool>("mine");
        QTest::addColumn<bool>("queue");
        QTest::addColumn<bool>("resolved");

        QTest::newRow("open, mine, assigned")
            << QByteArray(R"({"status":"open","is_mine":true,"agent_id":"7"})") << true << false << false;
        QTest::newRow("open, nobody's") << QByteArray(R"({"status":"open","is_mine":false})") << false << true << false;
        // An empty agent_id counts as no agent, as do null and a missing field, so the row waits
        // in the queue.
        QTest::newRow("open, empty agent, may take")
            << QByteArray(R"({"status":"open","agent_id":"","can_take":true,"automation":false})") << false << true
            << false;
        QTest::newRow("open, null agent")
            << QByteArray(R"({"status":"open","agent_id":null})") << false << true << false;
        QTest::newRow("open, another agent")
            << QByteArray(R"({"status":"open","agent_id":"12"})") << false << false << false;
        // A number is an assigned agent just as the string "12" is, which keeps the row out of the
        // queue.
        QTest::newRow("open, numeric agent")
            << QByteArray(R"({"status":"open","agent_id":12})") << false << false << false;
        QTest::newRow("open, automation")
            << QByteArray(R"({"status":"open","automation":true})") << false << false << false;
        QTest::newRow("open, cannot take")
            << QByteArray(R"({"status":"open","can_take":false})") << false << false << false;
        // The string "true" is not a JSON boolean, so the row isn't mine; its agent keeps it out
        // of the queue as well.
        QTest::newRow("is_mine as text") << QByteArray(R"({"status":"open","is_mine":"true","agent_id":"1"})") << false
                                         << false << false;
        // The status decides before is_mine does: a resolved conversation leaves "Mine".
        QTest::newRow("resolved, mine") << QByteArray(R"({"status":"resolved","is_mine":true})") << false << false
                                        << true;
        QTest::newRow("no status") << QByteArray(R"({"is_mine":true})") << false << false << false;
        QTest::newRow("status Open") << QByteArray(R"({"status":"Open","is_mine":true})") << false << false << false;
    }

    void foldersSelectTheirConversations()
    {
        QFETCH(QByteArray, conversation);
        QFETCH(bool, mine);
        QFETCH(bool, queue);
        QFETCH(bool, resolved);
        const QJsonObject row = QJsonDocument::fromJson(conversation).object();
        // Text that doesn't parse gives an empty object. This catches a typo in the table before
        // it can pass for a row that matches no folder.
        QVERIFY(!row.isEmpty());
        QCOMPARE(workspace_access::matchesConversation(row, QStringLiteral("Mine")), mine);
        QCOMPARE(workspace_access::matchesConversation(row, QStringLiteral("Queue")), queue);
        QCOMPARE(workspace_access::matchesConversation(row, QStringLiteral("Resolved")), resolved);
        // Any other folder ("All") shows everything.
        QVERIFY(workspace_access::matchesConversation(row, QStringLiteral("All")));
        QVERIFY(workspace_access::matchesConversation(row, QString()));
        // Folder names are case-sensitive: "mine" is not "Mine", so it counts as an unknown folder
        // and lets even an empty conversation through.
        QVERIFY(workspace_access::matchesConversation(QJsonObject(), QStringLiteral("mine")));
    }
};

QUORVIA_TEST_GUILESS_MAIN(WorkspaceAccessTest)
#include "tst_workspace_access.moc"
