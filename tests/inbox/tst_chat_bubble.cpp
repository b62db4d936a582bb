#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "inbox/state/message_display.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/message_actions.h"
#include "support/test_env.h"

#include <QClipboard>
#include <QJsonArray>
#include <QListView>
#include <QScrollBar>

#include "support/test_main.h"
#include <QtTest>

namespace {

QJsonObject message(const QString &author, const QString &at, const QJsonObject &extra = {})
{
    QJsonObject entry{{"id", 1}, {"author", author}, {"author_name", "Ann"}, {"content", "Hi"}, {"created_at", at}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        entry.insert(it.key(), it.value());
    return entry;
}

} // namespace

// What a thread's entries show: grouping, delivery texts and states, the
// text beside attachments, bubble widths, and how the operator selects,
// copies and opens links in the painted thread.
class ChatBubbleTest : public QObject
{
    Q_OBJECT

private:
    // A history showing `entries` at a list width, laid out.
    std::unique_ptr<ConversationHistory> showing(const QJsonArray &entries, int width = 900)
    {
        auto history = std::make_unique<ConversationHistory>();
        history->resize(width, 700);
        history->show();
        if (!QTest::qWaitForWindowExposed(history.get()))
            return nullptr;
        QStringList ids;
        for (const QJsonValue &entry : entries)
            ids.append(QString::number(entry.toObject().value("id").toInt()));
        history->setContent({QStringLiteral("c1"), entries, ids, std::nullopt});
        QApplication::processEvents();
        return history;
    }

    static QPoint inArea(ConversationHistory &history, int row, ChatBubble::Hit::Kind kind, QPoint offset = {4, 4})
    {
        const QModelIndex index = history.model()->index(row);
        const QRect rect = history.listView()->visualRect(index);
        return history.bubble()->areaOf(index, rect.width(), kind).translated(rect.topLeft()).topLeft() + offset;
    }

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void grouping_data()
    {
        QTest::addColumn<QJsonObject>("previous");
        QTest::addColumn<QJsonObject>("current");
        QTest::addColumn<bool>("grouped");
        const QString at = QStringLiteral("2024-05-01T10:00:00Z");
        QTest::newRow("4:59 later") << message("visitor", at) << message("visitor", "2024-05-01T10:04:59Z") << true;
        QTest::newRow("5:00 later") << message("visitor", at) << message("visitor", "2024-05-01T10:05:00Z") << false;
        QTest::newRow("half a second earlier")
            << message("visitor", at) << message("visitor", "2024-05-01T09:59:59.500Z") << true;
        QTest::newRow("a second earlier")
            << message("visitor", at) << message("visitor", "2024-05-01T09:59:59Z") << false;
        QTest::newRow("across midnight (UTC day)")
            << message("visitor", "2024-05-01T23:59:00Z") << message("visitor", "2024-05-02T00:01:00Z") << false;
        QTest::newRow("offset compares the UTC day") << message("visitor", "2024-05-01T23:58:00+02:00")
                                                     << message("visitor", "2024-05-02T00:01:00+02:00") << true;
        QTest::newRow("other author") << message("visitor", at) << message("operator", at) << false;
        QTest::newRow("note after reply")
            << message("operator", at) << message("operator", at, {{"internal", true}}) << false;
        QTest::newRow("other author name")
            << message("operator", at) << message("operator", at, {{"author_name", "Bob"}}) << false;
        QTest::newRow("after a system event")
            << QJsonObject{{"author", "system"}, {"kind", "assigned"}, {"created_at", at}} << message("system", at)
            << false;
        QTest::newRow("unreadable time") << message("visitor", "yesterday") << message("visitor", at) << false;
    }
    void grouping()
    {
        QFETCH(QJsonObject, previous);
        QFETCH(QJsonObject, current);
        QFETCH(bool, grouped);
        QCOMPARE(message_display::consecutiveChatMessages(previous, current, QStringLiteral("author")), grouped);
        QVERIFY(!message_display::consecutiveChatMessages(std::nullopt, current, QStringLiteral("author")));
    }

    void delivery_data()
    {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("failed");
        const QString at = QStringLiteral("2024-05-01T10:00:00Z");
        QTest::newRow("WhatsApp read") << "whatsapp" << message("operator", at, {{"delivery", "read"}}) << "read"
                                       << "Read" << false;
        QTest::newRow("VK unknown") << "vk" << message("operator", at, {{"delivery", "unknown"}}) << "unknown"
                                    << "VK delivery unconfirmed" << true;
        QTest::newRow("Avito sent") << "avito" << message("operator", at, {{"delivery", "sent"}}) << "sent"
                                    << "Accepted by Avito" << false;
        QTest::newRow("Telegram read reads as sending")
            << "telegram" << message("operator", at, {{"delivery", "read"}}) << "read"
            << "Sending to Telegram…" << false;
        QTest::newRow("bot blocked, any channel")
            << "whatsapp"
            << message("operator", at, {{"delivery", "failed"}, {"delivery_error", "telegram_bot_blocked"}}) << "failed"
            << "The customer blocked the bot" << true;
        QTest::newRow("e-mail unconfirmed")
            << "email" << message("operator", at, {{"delivery", "unknown"}}) << "unknown"
            << "Email sending unconfirmed" << true;
        QTest::newRow("MAX without delivery") << "max" << message("operator", at) << ""
                                              << "Sending to MAX…" << false;
        QTest::newRow("customer message") << "vk" << message("visitor", at, {{"delivery", "unknown"}}) << ""
                                          << "" << true;
        QTest::newRow("note") << "vk" << message("operator", at, {{"internal", true}, {"delivery", "sent"}}) << ""
                              << "" << false;
        QTest::newRow("outbox sending") << "vk" << message("operator", at, {{"local_status", "sending"}}) << "sending"
                                        << "Sending…" << false;
        QTest::newRow("outbox failed") << "vk" << message("operator", at, {{"local_status", "failed"}}) << "failed"
                                       << "Not sent" << true;
        QTest::newRow("confirmed with delivery")
            << "wwchat" << message("operator", at, {{"local_status", "sent"}, {"delivery", "sent"}}) << "sent"
            << "Accepted by WWChat" << false;
    }
    void delivery()
    {
        QFETCH(QString, channel);
        QFETCH(QJsonObject, entry);
        QFETCH(QString, state);
        QFETCH(QString, text);
        QFETCH(bool, failed);
        const message_display::Delivery delivery = message_display::deliveryOf(entry, channel);
        QCOMPARE(delivery.state, state);
        QCOMPARE(delivery.text, text);
        QCOMPARE(delivery.failed, failed);
    }

    void textBesideAttachments_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("attachments");
        QTest::addColumn<bool>("shown");
        QTest::newRow("photo placeholder with a photo") << "Photo" << 1 << false;
        QTest::newRow("photo without attachments") << "Photo" << 0 << true;
        QTest::newRow("Russian placeholder, spaced") << " Голосовое сообщение " << 1 << false;
        QTest::newRow("real caption") << "Photo of the receipt" << 1 << true;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void textBesideAttachments()
    {
        QFETCH(QString, text);
        QFETCH(int, attachments);
        QFETCH(bool, shown);
        QJsonArray list;
        for (int i = 0; i < attachments; ++i)
            list.append(QJsonObject{{"id", i}});
        QCOMPARE(message_display::showChatText(text, list), shown);
    }

    // 720 from an available 780 up, else 92 %; a long text fills its bubble
    // up to that, a short one keeps it narrow.
    void bubbleWidths_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("limit");
        QTest::newRow("780") << 780 << 720;
        QTest::newRow("1200") << 1200 << 720;
        QTest::newRow("779") << 779 << 716;
        QTest::newRow("500") << 500 << 460;
    }
    void bubbleWidths()
    {
        QFETCH(int, available);
        QFETCH(int, limit);
        QCOMPARE(message_display::bubbleWidthLimit(available), limit);
        const QJsonArray entries{message("visitor", "2024-05-01T10:00:00Z", {{"content", QString(2000, u'x')}}),
                                 message("operator", "2024-05-01T10:00:00Z", {{"id", 2}, {"content", "ok"}})};
        // The list's width is the available width and the padding on both sides.
        const auto history = showing(entries, available + 2 * history_padding());
        QVERIFY(history);
        const int listWidth = history->listView()->viewport()->width();
        const int inner = listWidth - 2 * history->bubble()->padding();
        const int expected = message_display::bubbleWidthLimit(inner);
        const int wide =
            history->bubble()->areaOf(history->model()->index(0), listWidth, ChatBubble::Hit::Bubble).width();
        QVERIFY2(wide <= expected && wide > expected - 16,
                 qPrintable(QStringLiteral("%1 of %2").arg(wide).arg(expected)));
        const QRect narrow = history->bubble()->areaOf(history->model()->index(1), listWidth, ChatBubble::Hit::Bubble);
        QVERIFY(narrow.width() < expected / 2);
        // The operator's bubble stands on the right.
        QCOMPARE(narrow.right() + 1, listWidth - history->bubble()->padding());
    }

    // Dragging over a message's text selects it; Ctrl+C copies the
    // selection, or the whole message when nothing is selected.
    void selectAndCopy()
    {
        const QString text = QStringLiteral("Order 1234 arrived damaged, please help");
        const auto history = showing({message("visitor", "2024-05-01T10:00:00Z", {{"content", text}})});
        QVERIFY(history);
        QWidget *viewport = history->listView()->viewport();
        const QPoint start = inArea(*history, 0, ChatBubble::Hit::Text, {1, 6});
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QMouseEvent move(QEvent::MouseMove, start + QPoint(60, 0), viewport->mapToGlobal(start + QPoint(60, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(60, 0));
        const QString selected = history->bubble()->selectedText();
        QVERIFY(!selected.isEmpty());
        QVERIFY(text.startsWith(selected));
        QVERIFY(selected.size() < text.size());
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(history->listView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);

        // A click elsewhere drops the selection; Ctrl+C takes the message.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, inArea(*history, 0, ChatBubble::Hit::Bubble, {2, 2}));
        QCOMPARE(history->bubble()->selectedText(), QString());
        QTest::keyClick(history->listView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // A link opens in the browser; a page address opens only as http(s)
    // with a host, anything else shows "Could not open link".
    void links_data()
    {
        QTest::addColumn<QJsonObject>("entry");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("opened");
        const QString at = QStringLiteral("2024-05-01T10:00:00Z");
        QTest::newRow("link in the text") << message("visitor", at, {{"content", "www.example.com/a"}})
                                          << int(ChatBubble::Hit::Link) << "https://www.example.com/a";
        QTest::newRow("page address") << message("visitor", at, {{"page_url", "https://shop.example/cart?x=1"}})
                                      << int(ChatBubble::Hit::Page) << "https://shop.example/cart?x=1";
        QTest::newRow("page address with another scheme")
            << message("visitor", at, {{"page_url", "javascript:alert(1)"}}) << int(ChatBubble::Hit::Page) << "";
        QTest::newRow("page address without a host")
            << message("visitor", at, {{"page_url", "https:///etc/passwd"}}) << int(ChatBubble::Hit::Page) << "";
    }
    void links()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(int, kind);
        QFETCH(QString, opened);
        QStringList seen;
        url_opener::setHandler([&seen](const QUrl &url) {
            seen.append(url.toString());
            return true;
        });
        const auto history = showing({entry});
        QVERIFY(history);
        MessageActions actions(nullptr, history.get());
        QWidget *viewport = history->listView()->viewport();
        const QPoint point = inArea(*history, 0, ChatBubble::Hit::Kind(kind), {3, 5});
        // (From elsewhere: a move to where the pointer already is is no move.)
        QTest::mouseMove(viewport, QPoint(1, 1));
        QTest::mouseMove(viewport, point);
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        url_opener::setHandler({});
        QCOMPARE(seen, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(actions.snackBar()->message(), opened.isEmpty() ? QStringLiteral("Could not open link") : QString());
    }

private:
    static int history_padding() { return 24; }
};

QUORVIA_TEST_MAIN(ChatBubbleTest)
#include "tst_chat_bubble.moc"
