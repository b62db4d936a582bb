/*
 * Drives the conversation view and its parts with events, scrolling and clicks, and checks what
 * they show. The typing test runs a whole signed-in session against a fake service: JSON frames
 * pushed over its socket reach the typing peers, and the view turns those into dots or a draft.
 * Replies are set up before the request that needs them, and a manual clock decides when a peer
 * lapses. The other tests build one piece alone, be it the peers, the history or the header, and
 * feed it directly without the session.
 */
#include "support/test_main.h"
#include "shell/console_wiring.h"
#include "foundation/state/inbox_state.h"
#include "foundation/state/shell_state.h"
#include "inbox/state/open_conversation.h"
#include "inbox/state/typing_indicator.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/conversation_header.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/conversation_view.h"
#include "inbox/ui/thread_metrics.h"
#include "foundation/design/quorvia_ui_menus.h"
#include "inbox/ui/typing_indicator.h"
#include "inbox_test_util.h"
#include "../foundation/signed_in_session.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListView>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace std::chrono_literals;

namespace {

// The second wraps at 60 and is padded to two digits, so 61 gives 10:00:01Z and the time stays
// valid.
QJsonObject entry(int id, const QString &author, const QString &content, int second = 0)
{
    return QJsonObject{{"id", id},
                       {"author", author},
                       {"content", content},
                       {"created_at",
                        QStringLiteral("2024-05-01T10:00:%1Z").arg(second % 60, 2, 10, QLatin1Char('0'))}};
}

// Ids run up from firstId and all entries carry the same time. manyEntries(63) begins with the
// same entries as manyEntries(60), so setting the longer list looks like three messages arriving
// at the end.
QList<ThreadEntry> manyEntries(int count, int firstId = 1)
{
    QJsonArray list;
    for (int i = 0; i < count; ++i)
        list.append(entry(firstId + i, "visitor", QStringLiteral("Line %1").arg(firstId + i)));
    return thread_entries::read(list);
}

// The history takes these ids beside the entries and counts only listed ones as new messages.
QStringList idsOf(const QList<ThreadEntry> &list)
{
    QStringList ids;
    for (const ThreadEntry &value : list)
        ids.append(value.id);
    return ids;
}

QString typingFrame(const QString &conversation, const QString &source, bool active, const QString &draft = {},
                    const QString &author = QStringLiteral("visitor"))
{
    QJsonObject event{{"type", "typing"},
                      {"author", author},
                      {"conversation_id", conversation},
                      {"source_id", source},
                      {"active", active}};
    // Only a null draft, the default, leaves the key out; an empty but non-null one would still be
    // sent.
    if (!draft.isNull())
        event.insert("draft", draft);
    return QString::fromUtf8(QJsonDocument(event).toJson(QJsonDocument::Compact));
}

} // namespace

class ConversationViewTest : public QObject
{
    Q_OBJECT

private:
    // Started once in initTestCase, where a failure keeps all the tests from running.
    SignedInSession session_;

    fake::Service &service() { return session_.service(); }

private Q_SLOTS:
    void initTestCase()
    {
        inboxtest::isolate();
        QVERIFY(session_.start());
        // The list refreshes too: an empty inbox.
        service().route("GET", "/api/v1/conversations", fake::Reply::json(200, QJsonArray()));
        service().route("GET", "/api/v1/conversations/unread", fake::Reply::json(200, QJsonObject()));
    }

    void typingEventsShowTheRowUntilTheyLapse()
    {
        // Declared before the shell and the view, which are given plain pointers to it. Locals are
        // destroyed in reverse order, so the state outlives both.
        std::unique_ptr<InboxState> state = session_.makeState();
        console_wiring::wireSession(*state);
        ShellState shell(state.get());
        console_wiring::wireShell(*state, shell);
        OpenConversation &conversation = *OpenConversation::of(*state);
        inboxtest::ManualClock clock;
        // A long tick: the test runs the expiry itself, at chosen times.
        conversation.typing()->setTimings({5000ms, 3600s}, clock.function());
        QVERIFY(SignedInSession::enter(*state));
        // The connection is up with its first event.
        QVERIFY(service().waitForFrames(1));
        service().pushText(QStringLiteral("{\"type\":\"sync\"}"));
        QTRY_VERIFY_WITH_TIMEOUT(state->live(), 5000);

        // Choosing c1 below loads the conversation, so its replies must be in place first.
        service().route("GET", "/api/v1/conversations/c1/messages", fake::Reply::json(200, QJsonArray{}));
        service().route("GET", "/api/v1/conversations/c1/state",
                        fake::Reply::json(200, QJsonObject{{"events", QJsonArray{}}}));
        service().route("GET", "/api/v1/conversations/c1/scenario", fake::Reply::json(200, QJsonObject{}));
        ConversationView view(state.get(), &shell);
        view.resize(600, 500);
        view.show();
        inboxtest::await(conversation.choose(QJsonObject{{"id", "c1"}, {"name", "<b>Ann</b>"}}));
        // The name appears as it was sent, tags included, and is not turned into bold text.
        QCOMPARE(view.header()->title(), QStringLiteral("<b>Ann</b>"));
        QVERIFY(!view.typingShown());

        // Another operator typing changes nothing.
        service().pushText(typingFrame("c1", "s1", true, {}, "operator"));
        // An ignored frame leaves no sign to wait for, so it gets 100 ms to arrive before the
        // check.
        QTest::qWait(100);
        QVERIFY(!view.typingShown());

        // The customer types: dots and "Customer is typing…".
        service().pushText(typingFrame("c1", "s1", true));
        QTRY_VERIFY(view.typingShown());
        QVERIFY(view.typingIndicator()->isVisible());
        QCOMPARE(view.typingIndicator()->accessibleName(), QStringLiteral("Customer is typing…"));

        // Still there just before the 5-second mark, gone on the tick at it.
        clock.advance(4999);
        conversation.typing()->expire();
        QVERIFY(view.typingShown());
        // 4999 + 1 = 5000 ms: a peer lapses when its age reaches the limit, not only once it is
        // past it.
        clock.advance(1);
        conversation.typing()->expire();
        QVERIFY(!view.typingShown());

        // A draft of 1500 characters shows its first 1000 code points; a
        // character outside the Basic Multilingual Plane counts once.
        const QString smile = QString::fromUcs4(U"\U0001F600");
        // Smiles and letters alternate: 1500 characters but 2250 UTF-16 units, since a smile takes
        // two. The first 1000 characters are 1500 units long. A cut at 1000 units would keep too
        // few characters and split a smile in half.
        QString draft;
        for (int i = 0; i < 1500; ++i)
            draft += i % 2 ? QStringLiteral("a") : smile;
        service().pushText(typingFrame("c1", "s1", true, draft));
        QTRY_VERIFY(view.draftPreview()->isVisible());
        QVERIFY(!view.typingIndicator()->isVisible());
        const QString shown = view.draftPreview()->draft();
        QCOMPARE(shown.toUcs4().size(), VisitorTypingPeer::kMaxDraftCodePoints);
        QVERIFY(draft.startsWith(shown));

        // A second source typing later decides; when it stops the first shows again.
        clock.advance(1000);
        // Counted from the first typing frame, the draft came at 5000 ms and this one comes at
        // 6000. It has no draft, so dots replace the text from s1. As s1 lasts until 10000 ms, it
        // is still there to return when s2 stops.
        service().pushText(typingFrame("c1", "s2", true));
        QTRY_VERIFY(view.typingIndicator()->isVisible());
        service().pushText(typingFrame("c1", "s2", false));
        QTRY_VERIFY(view.draftPreview()->isVisible());

        // Losing the realtime connection removes the row and the peers.
        service().abortSockets();
        QTRY_VERIFY(!view.typingShown());
        // The clock still stands at 6000 ms, so s1 has not lapsed. The lost connection alone
        // clears it, and the peers are dropped, not just hidden.
        QVERIFY(conversation.typing()->isEmpty());
    }

    void theExpiryTickRunsOnItsOwn()
    {
        // A peer lasts 200 ms and the tick comes every 20 ms. No clock function is given, so real
        // time counts, and the test never calls expire() itself.
        TypingPeers peers({200ms, 20ms}, {});
        peers.receive(
            QJsonObject{{"author", "visitor"}, {"conversation_id", "c"}, {"source_id", "s"}, {"active", true}});
        QVERIFY(peers.current("c"));
        QTest::qWait(100);
        QVERIFY(peers.current("c"));
        // Due after roughly 200 to 220 ms; the 2000 ms leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!peers.current("c"), 2000);
        QVERIFY(peers.isEmpty());
    }

    void entriesHaveAccessibleNamesAndPlainText()
    {
        ConversationHistory history;
        history.resize(500, 400);
        ConversationHistory::Content content;
        content.conversationId = "c1";
        // An entry by the visitor reads as Customer, while the operator's uses author_name. The
        // system entry has no id and no content: its text comes from the kind, with Operator where
        // no name is given.
        content.entries = thread_entries::read(QJsonArray{
            entry(1, "visitor", "<img src=x> hi"),
            QJsonObject{{"id", 2},
                        {"author", "operator"},
                        {"author_name", "Dana"},
                        {"content", "Hello"},
                        {"created_at", "2024-05-01T10:00:01Z"}},
            QJsonObject{{"author", "system"}, {"kind", "assigned"}, {"created_at", "2024-05-01T10:00:02Z"}}});
        history.setContent(content);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));

        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(history.listView());
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Conversation history"));
        QStringList names;
        for (int i = 0; i < list->childCount(); ++i) {
            if (QAccessibleInterface *child = list->child(i))
                names.append(child->text(QAccessible::Name));
        }
        QCOMPARE(names, (QStringList{"Customer: <img src=x> hi", "Dana: Hello", "System: Assigned to Operator"}));
    }

    void followsTheEndCountsNewMessagesAndJumpsBack()
    {
        ConversationHistory history;
        history.resize(400, 300);
        int reached = 0;
        history.onReachedLatest = [&reached] { ++reached; };
        ConversationHistory::Content content;
        content.conversationId = "c1";
        content.entries = manyEntries(60);
        content.messageIds = idsOf(content.entries);
        history.setContent(content);
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        QScrollBar *bar = history.listView()->verticalScrollBar();
        // A maximum above 0 means the entries overflow the view. Otherwise value and maximum could
        // both be 0 and being at the end would prove nothing.
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        QTRY_VERIFY(reached > 0);
        QVERIFY(history.following());
        QVERIFY(!history.jumpButton()->isVisible());

        // While following, new entries keep the end in view.
        content.entries = manyEntries(63);
        content.messageIds = idsOf(content.entries);
        history.setContent(content);
        QTRY_COMPARE(bar->value(), bar->maximum());

        // The operator scrolls back a little: three new messages are counted.
        bar->setValue(bar->maximum() - 40);
        QVERIFY(!history.following());
        QVERIFY(history.jumpButton()->isVisible());
        QCOMPARE(history.jumpButton()->accessibleName(), QStringLiteral("Jump to latest"));
        // Messages arriving below must not move what the operator is reading, so the bar has to
        // keep this value.
        const int position = bar->value();
        content.entries = manyEntries(66);
        content.messageIds = idsOf(content.entries);
        history.setContent(content);
        // 66 messages less the 63 that were there when following stopped.
        QCOMPARE(history.newMessages(), 3);
        QCOMPARE(history.jumpButton()->badgeText(), QStringLiteral("3"));
        QCOMPARE(history.jumpButton()->accessibleName(), QStringLiteral("3 new messages"));
        QTest::qWait(50);
        QCOMPARE(bar->value(), position);

        // System events that are not messages do not count; 150 more show as "99+".
        content.entries.append(
            ThreadEntry::fromJson({{"author", "system"}, {"kind", "x"}, {"created_at", "2024-05-01T11:00:00Z"}}));
        // The entries grow to 67 but messageIds still holds 66, so the count stays as it was.
        history.setContent(content);
        QCOMPARE(history.newMessages(), 3);
        content.entries = manyEntries(216);
        content.messageIds = idsOf(content.entries);
        history.setContent(content);
        // 216 - 63 = 153: the count stays exact, and only the badge's text is capped.
        QCOMPARE(history.newMessages(), 153);
        QCOMPARE(history.jumpButton()->badgeText(), QStringLiteral("99+"));

        // Back at the end by hand: following again, no count.
        QTRY_VERIFY(bar->maximum() > position);
        // Needs the grown maximum awaited just before, as an earlier one would stop short of the
        // new end.
        bar->setValue(bar->maximum());
        QVERIFY(history.following());
        QCOMPARE(history.newMessages(), 0);
        QVERIFY(!history.jumpButton()->isVisible());

        // The button brings the end back.
        bar->setValue(0);
        QVERIFY(history.jumpButton()->isVisible());
        QTest::mouseClick(history.jumpButton(), Qt::LeftButton);
        QTRY_COMPARE(bar->value(), bar->maximum());
        QVERIFY(history.following());

        // Another conversation starts following with no count.
        bar->setValue(0);
        QVERIFY(!history.following());
        // The changed id marks another thread, so its ten entries are not counted as new and the
        // old scroll position no longer holds.
        content.conversationId = "c2";
        content.entries = manyEntries(10, 500);
        content.messageIds = idsOf(content.entries);
        history.setContent(content);
        QVERIFY(history.following());
        QCOMPARE(history.newMessages(), 0);
    }

    void aSourceEntryIsHighlightedAQuarterDown()
    {
        ConversationHistory history;
        history.resize(400, 400);
        int reached = 0;
        history.onReachedLatest = [&reached] { ++reached; };
        ConversationHistory::Content content;
        content.conversationId = "c1";
        content.entries = manyEntries(100);
        content.messageIds = idsOf(content.entries);
        content.sourceIndex = 40;
        // Exposed before setContent, so the row is placed in a view that already has its height.
        history.show();
        QVERIFY(QTest::qWaitForWindowExposed(&history));
        history.setContent(content);
        QVERIFY(!history.following());
        QCOMPARE(history.model()->highlightRow(), 40);
        // With a viewport of 400 px the row's top belongs at 100, and 98 to 102 is accepted.
        QListView *view = history.listView();
        QTRY_VERIFY(qAbs(view->visualRect(history.model()->index(40)).top() - view->viewport()->height() / 4) <= 2);
        QTest::qWait(50);
        // Row 40 of 100 is far from the end, so opening there must not report the latest message
        // as reached.
        QCOMPARE(reached, 0);
    }

    // The header's name starts, and its ⋮ ends, on the column edges of the
    // bars under it (20 px in), whatever the name's length: the ⋮ never
    // follows the name.
    void headerKeepsToTheColumnEdges_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("compact");
        QTest::newRow("short") << QStringLiteral("Ann") << false;
        QTest::newRow("long") << QStringLiteral("Maximilian Alexander Featherstonehaugh-Worthington") << false;
        QTest::newRow("compact") << QStringLiteral("Ann") << true;
    }

    void headerKeepsToTheColumnEdges()
    {
        QFETCH(QString, name);
        QFETCH(bool, compact);
        ConversationHeader header;
        header.resize(900, 80);
        // Compact puts the back button first in place of the customer block, so that button has to
        // meet the left edge.
        header.setCompact(compact);
        header.setConversation(ConversationRow::fromJson({{"id", "c1"}, {"name", name}, {"channel_kind", "email"}}));
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        const int edge = ThreadMetrics::kHeaderPadding.left();
        // QRect::right() is left + width - 1, hence the + 1 below. In a header 900 px wide with an
        // edge of 20, the glyph's box has to end at 880.
        QuorActionMenu *menu = header.actionMenu();
        // The ⋮ glyph's box (the button less its padding) ends at the edge.
        QCOMPARE(menu->geometry().right() + 1 - menu->padding().right(), header.width() - edge);
        // The first thing's content starts at the edge.
        const QuorButton *first = compact ? header.backButton() : header.customerBlock();
        QCOMPARE(first->geometry().left() + first->padding().left(), edge);
    }
};

QUORVIA_TEST_MAIN(ConversationViewTest)
#include "tst_conversation_view.moc"
