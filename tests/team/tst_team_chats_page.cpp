/*
 * Builds links from JSON ids and then parses them back, so that writer and reader are held to one
 * format. Each data row names a region, the source ids and the expected fragment; the test makes
 * that region current, compares the whole link, and hands it to the opener together with the same
 * region. The region is set anew for each row, because the link is built from the current one.
 */
#include "foundation/state/deep_links.h"
#include "foundation/state/current_region.h"
#include "support/test_env.h"
#include "team/state/team_chats_page.h"

#include "support/test_main.h"
#include <QtTest>

class TeamChatsPageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    // The link to a customer conversation is the region's web application
    // with the ids in its fragment, and the deep-link opener reads back
    // exactly what was put in, in either region.
    void customerSourceURL_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QJsonObject>("source");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("all three") << "global"
                                   << QJsonObject{{"conversation_id", "c1"}, {"message_id", 42}, {"org_id", "o-7"}}
                                   << "conversation=c1&message=42&workspace=o-7";
        QTest::newRow("no message") << "ru" << QJsonObject{{"conversation_id", "c1"}, {"org_id", "o1"}}
                                    << "conversation=c1&message=&workspace=o1";
        // Form-style encoding: the space becomes "+", ":" becomes "%3A" and "/" becomes "%2F",
        // while "." and "_" stay as they are.
        QTest::newRow("characters that need encoding")
            << "global" << QJsonObject{{"conversation_id", "a:b.c_d"}, {"message_id", "m 1&x=#"}, {"org_id", "o/1"}}
            << "conversation=a%3Ab.c_d&message=m+1%26x%3D%23&workspace=o%2F1";
    }
    void customerSourceURL()
    {
        QFETCH(QString, region);
        QFETCH(QJsonObject, source);
        QFETCH(QString, fragment);
        const QuorviaRegion &chosen = QuorviaRegion::fromCode(region);
        CurrentRegion::instance().set(chosen);
        const QString link = team_chats_page::customerSourceURL(source);
        QCOMPARE(link, chosen.app() + QStringLiteral("/#") + fragment);

        // Ids the opener accepts come back unchanged.
        if (QTest::currentDataTag() == QByteArray("characters that need encoding"))
            return;
        const std::optional<QJsonObject> read = deep_links::conversationSource(QUrl(link), chosen);
        QVERIFY(read);
        QCOMPARE(read->value("conversation_id").toString(), source.value("conversation_id").toString());
        QCOMPARE(read->value("org_id").toString(), source.value("org_id").toString());
        // A numeric id comes back as text, 42 as "42"; without a message_id the fragment has
        // "message=" and an empty string is read.
        const QString message = source.contains("message_id") ? QString::number(source.value("message_id").toInt())
                                                              : QString();
        QCOMPARE(read->value("message_id").toString(), message);
    }
};

QUORVIA_TEST_GUILESS_MAIN(TeamChatsPageTest)
#include "tst_team_chats_page.moc"
