/*
 * Checks how a conversation thread is shown, at two levels. The grouping, delivery and placeholder
 * tests build entries from JSON and call the message_display functions directly, with no window.
 * The others put entries into a real ConversationHistory through showing(), ask its bubble painter
 * for the rectangle of a text, link or button, and send mouse and key events to the point that
 * inArea() works out from it. Results are read back from selection, clipboard, geometry, focus or
 * accessible text. Changes that settle later are awaited with the QTRY macros, because a row gets
 * its new size after the event that caused it.
 */
#include "foundation/i18n/i18n.h"
#include "foundation/platform/url_opener.h"
#include "inbox/state/message_display.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/conversation_history.h"
#include "inbox/ui/message_actions.h"
#include "inbox/ui/outbox_status.h"
#include "foundation/design/quorvia_ui_base.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QClipboard>
#include <QJsonArray>
#include <QListView>
#include <QScrollBar>

#include "support/test_main.h"
#include <QtTest>

namespace {

// Builds one thread entry with defaults that `extra` may override. The id defaults to 1 and the
// name to "Ann" whoever the author is, so a list of several entries has to pass its own ids, and
// two entries differ just in what the test names.
QJsonObject message(const QString &author, const QString &at, const QJsonObject &extra = {})
{
    QJsonObject entry{{"id", 1}, {"author", author}, {"author_name", "Ann"}, {"content", "Hi"}, {"created_at", at}};
    // Inserting under an existing key replaces its value, so {"id", 2} in `extra` wins over the
    // default 1.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        entry.insert(it.key(), it.value());
    return entry;
}

// A text of about `length` characters in words, as a customer writes it.
QString longText(int length)
{
    // Sixteen words, and the step of 7 used below shares no factor with 16, so the text runs
    // through the whole list before a word comes back: indexes 0, 7, 14, 5 and so on.
    static const QStringList words{"order",   "delivery", "arrived", "yesterday", "but", "the",     "parcel", "was",
                                   "damaged", "and",      "two",     "items",     "are", "missing", "please", "check"};
    QString text;
    // Each 23rd word ends a sentence and a line (i = 22, 45, ...), so long texts contain real line
    // breaks as well as wrapped lines. The loop may overshoot, and the final cut brings the text
    // to exactly `length`, perhaps in the middle of a word.
    for (int i = 0; text.size() < length; ++i)
        text += words.at((i * 7) % words.size()) + (i % 23 == 22 ? QStringLiteral(".\n") : QStringLiteral(" "));
    return text.left(length);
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
        // Rectangles mean little before the window is on screen. The null result lets a caller
        // stop at its QVERIFY(history) instead of measuring an unexposed window.
        if (!QTest::qWaitForWindowExposed(history.get()))
            return nullptr;
        // The ids go in as strings, in the order of the entries.
        QStringList ids;
        for (const QJsonValue &entry : entries)
            ids.append(QString::number(entry.toObject().value("id").toInt()));
        history->setContent({QStringLiteral("c1"), thread_entries::read(entries), ids, std::nullopt});
        // Lets events queued by the new content run, so that callers measure a list that has been
        // laid out.
        QApplication::processEvents();
        return history;
    }

    // Gives a point inside one area of a row, in viewport coordinates as mouse events need them.
    // areaOf() answers relative to the row, so the row's own corner is added: an area at (30, 10)
    // in a row at (0, 100) gives (34, 114) with the default offset. The offset keeps the point off
    // the area's edge.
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
        // Two messages group when they lie less than five minutes apart on the same UTC day and
        // share author, name and internal flag. Each refused row breaks one of these conditions or
        // has an entry that cannot be compared.
        QTest::addColumn<QJsonObject>("previous");
        QTest::addColumn<QJsonObject>("current");
        QTest::addColumn<bool>("grouped");
        const QString at = QStringLiteral("2024-05-01T10:00:00Z");
        QTest::newRow("4:59 later") << message("visitor", at) << message("visitor", "2024-05-01T10:04:59Z") << true;
        QTest::newRow("5:00 later") << message("visitor", at) << message("visitor", "2024-05-01T10:05:00Z") << false;
        // Slightly reversed times still group: half a second back passes and a full second back
        // does not.
        QTest::newRow("half a second earlier")
            << message("visitor", at) << message("visitor", "2024-05-01T09:59:59.500Z") << true;
        QTest::newRow("a second earlier")
            << message("visitor", at) << message("visitor", "2024-05-01T09:59:59Z") << false;
        // Just two minutes apart, so the change of day alone separates them.
        QTest::newRow("across midnight (UTC day)")
            << message("visitor", "2024-05-01T23:59:00Z") << message("visitor", "2024-05-02T00:01:00Z") << false;
        // The local dates differ, but in UTC these are 21:58 and 22:01 on 1 May: the same day,
        // three minutes apart.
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
        QCOMPARE(message_display::consecutiveChatMessages(ThreadEntry::fromJson(previous),
                                                          ThreadEntry::fromJson(current)),
                 grouped);
        // The first entry of a thread has no predecessor and must never count as a continuation,
        // whatever it contains.
        QVERIFY(!message_display::consecutiveChatMessages(std::nullopt, ThreadEntry::fromJson(current)));
    }

    void delivery_data()
    {
        // The state is the raw status that was found, the text is what the operator reads, and the
        // failed flag is separate from both. The rows show that the three do not simply follow
        // from one another.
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
        // The state keeps the raw "read", while the text for this channel falls back to the
        // wording for a message on its way.
        QTest::newRow("Telegram read reads as sending")
            << "telegram" << message("operator", at, {{"delivery", "read"}}) << "read"
            << "Sending to Telegram…" << false;
        // The error code decides the text here, even though the channel is not Telegram.
        QTest::newRow("bot blocked, any channel")
            << "whatsapp"
            << message("operator", at, {{"delivery", "failed"}, {"delivery_error", "telegram_bot_blocked"}}) << "failed"
            << "The customer blocked the bot" << true;
        QTest::newRow("e-mail unconfirmed")
            << "email" << message("operator", at, {{"delivery", "unknown"}}) << "unknown"
            << "Email sending unconfirmed" << true;
        // With no delivery value the state is empty, yet an operator's reply still gets the
        // waiting text.
        QTest::newRow("MAX without delivery") << "max" << message("operator", at) << ""
                                              << "Sending to MAX…" << false;
        // A customer's message shows no state and no text, but the flag still follows the stored
        // delivery value. Code that shows a failure therefore cannot rely on the flag alone.
        QTest::newRow("customer message") << "vk" << message("visitor", at, {{"delivery", "unknown"}}) << ""
                                          << "" << true;
        // An internal note is not sent to the customer, so its delivery value is left out of the
        // result altogether.
        QTest::newRow("note") << "vk" << message("operator", at, {{"internal", true}, {"delivery", "sent"}}) << ""
                              << "" << false;
        QTest::newRow("outbox sending") << "vk" << message("operator", at, {{"local_status", "sending"}}) << "sending"
                                        << "Sending…" << false;
        QTest::newRow("outbox failed") << "vk" << message("operator", at, {{"local_status", "failed"}}) << "failed"
                                       << "Not sent" << true;
        // Once the outbox status is "sent", the channel's own delivery value takes over the state
        // and the text.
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
        const message_display::Delivery delivery = message_display::deliveryOf(ThreadEntry::fromJson(entry), channel);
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
        // Surrounding spaces do not stop a placeholder from being recognised.
        QTest::newRow("Russian placeholder, spaced") << " Голосовое сообщение " << 1 << false;
        // The whole text has to match a placeholder; merely starting with "Photo" does not hide a
        // real caption.
        QTest::newRow("real caption") << "Photo of the receipt" << 1 << true;
        QTest::newRow("empty") << "" << 0 << false;
    }
    void textBesideAttachments()
    {
        QFETCH(QString, text);
        QFETCH(int, attachments);
        QFETCH(bool, shown);
        QCOMPARE(message_display::showChatText(text, attachments), shown);
    }

    // 720 from an available 780 up, else 92 %; a long text fills its bubble
    // up to that, a short one keeps it narrow.
    void bubbleWidths_data()
    {
        QTest::addColumn<int>("available");
        QTest::addColumn<int>("limit");
        QTest::newRow("780") << 780 << 720;
        QTest::newRow("1200") << 1200 << 720;
        // 92 % of 779 is 716.68, cut down to 716. At 780 the same share would be 717, so the limit
        // steps to 720 there.
        QTest::newRow("779") << 779 << 716;
        QTest::newRow("500") << 500 << 460;
    }
    void bubbleWidths()
    {
        QFETCH(int, available);
        QFETCH(int, limit);
        QCOMPARE(message_display::bubbleWidthLimit(available), limit);
        // The long text has no spaces, so it can fill its bubble only by breaking inside the word.
        // The second entry needs its own id because message() would give it 1 again.
        const QJsonArray entries{message("visitor", "2024-05-01T10:00:00Z", {{"content", QString(2000, u'x')}}),
                                 message("operator", "2024-05-01T10:00:00Z", {{"id", 2}, {"content", "ok"}})};
        // The list's width is the available width and the padding on both sides.
        const auto history = showing(entries, available + 2 * history_padding());
        QVERIFY(history);
        const int listWidth = history->listView()->viewport()->width();
        // The expected limit is worked out again from the real viewport width, so the check holds
        // even if the list did not get exactly the width asked for.
        const int inner = listWidth - 2 * history->bubble()->padding();
        const int expected = message_display::bubbleWidthLimit(inner);
        const int wide =
            history->bubble()->areaOf(history->model()->index(0), listWidth, ChatBubble::Hit::Bubble).width();
        // A wrapped line ends at a whole character, so the bubble may stay a little under the
        // limit: for 720 a width from 705 to 720 passes.
        QVERIFY2(wide <= expected && wide > expected - 16,
                 qPrintable(QStringLiteral("%1 of %2").arg(wide).arg(expected)));
        const QRect narrow = history->bubble()->areaOf(history->model()->index(1), listWidth, ChatBubble::Hit::Bubble);
        // Fails if bubbles took the full limit regardless of their text. The next check adds 1 to
        // right() because QRect counts its last pixel as inside.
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
        // One pixel into the text, so the selection begins at the first character and the
        // startsWith check below can hold.
        const QPoint start = inArea(*history, 0, ChatBubble::Hit::Text, {1, 6});
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // Built by hand because QTest::mouseMove has no parameter for buttons, and this move has
        // to say that the left one is held down to count as a drag.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(60, 0), viewport->mapToGlobal(start + QPoint(60, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(60, 0));
        const QString selected = history->bubble()->selectedText();
        QVERIFY(!selected.isEmpty());
        QVERIFY(text.startsWith(selected));
        // Sixty pixels cover part of this sentence, which keeps the copied selection distinct from
        // the copy of the whole message tested further down.
        QVERIFY(selected.size() < text.size());
        // Emptied first, so that an old clipboard text cannot pass for a successful copy.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(history->listView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);

        // A click elsewhere drops the selection; Ctrl+C takes the message.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, inArea(*history, 0, ChatBubble::Hit::Bubble, {2, 2}));
        // The click landed two pixels inside the bubble's corner, away from the text. The
        // clipboard still holds the earlier selection, so the comparison below passes only if the
        // whole message is copied anew.
        QCOMPARE(history->bubble()->selectedText(), QString());
        QTest::keyClick(history->listView(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // A link opens in the browser; a page address opens only as http(s)
    // with a host, anything else shows "Could not open link".
    void links_data()
    {
        // An empty `opened` means that the address must be refused: nothing reaches the handler
        // and the snack bar shows its message.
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
        // The scheme is accepted here but the three slashes leave the host empty, which is enough
        // to refuse the address.
        QTest::newRow("page address without a host")
            << message("visitor", at, {{"page_url", "https:///etc/passwd"}}) << int(ChatBubble::Hit::Page) << "";
    }
    void links()
    {
        QFETCH(QJsonObject, entry);
        QFETCH(int, kind);
        QFETCH(QString, opened);
        QStringList seen;
        // Records the addresses and reports success, so no browser starts. It refers to the local
        // `seen`, which is why it is taken out again before the results are compared.
        url_opener::setHandler([&seen](const QUrl &url) {
            seen.append(url.toString());
            return true;
        });
        const auto history = showing({entry});
        QVERIFY(history);
        // Has to exist before the click, since its snack bar is where a refused address is
        // reported.
        MessageActions actions(nullptr, history.get());
        QWidget *viewport = history->listView()->viewport();
        // The area kind travels through the data table as an int and is turned back into the enum
        // here.
        const QPoint point = inArea(*history, 0, ChatBubble::Hit::Kind(kind), {3, 5});
        // (From elsewhere: a move to where the pointer already is is no move.)
        QTest::mouseMove(viewport, QPoint(1, 1));
        QTest::mouseMove(viewport, point);
        // The pointer must already show a hand before the click, so hovering and clicking are
        // checked at the same point.
        QCOMPARE(viewport->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, point);
        url_opener::setHandler({});
        QCOMPARE(seen, opened.isEmpty() ? QStringList() : QStringList{opened});
        QCOMPARE(actions.snackBar()->message(), opened.isEmpty() ? QStringLiteral("Could not open link") : QString());
    }

    // The text's lines stand 1.5 times the text's size apart (14.5 px).
    void lineHeight()
    {
        const auto history = showing(
            {message("visitor", "2024-05-01T10:00:00Z", {{"content", "one\ntwo\nthree\nfour"}})});
        QVERIFY(history);
        const QModelIndex index = history->model()->index(0);
        const int width = history->listView()->visualRect(index).width();
        const QRect text = history->bubble()->areaOf(index, width, ChatBubble::Hit::Text);
        // 14.5 × 1.5 is 21.75, rounded up to 22 pixels a line, so four lines take 88.
        QCOMPARE(text.height(), 4 * int(std::ceil(14.5 * 1.5)));
    }

    // A 5,000-character message shows its first lines and "Show more";
    // the button (or Enter on the message) shows all of it and "Show
    // less", which folds it again. Assistive technology reads all of it.
    void longMessageFolds()
    {
        const QString text = longText(5000);
        const auto history = showing({message("visitor", "2024-05-01T10:00:00Z", {{"content", text}})});
        QVERIFY(history);
        QListView *list = history->listView();
        const QModelIndex index = history->model()->index(0);
        // Looks up the row and the area afresh on each call, because folding and unfolding move
        // and resize both. A stored rectangle would be out of date after the first click.
        const auto area = [&](ChatBubble::Hit::Kind kind) {
            return history->bubble()->areaOf(index, list->visualRect(index).width(), kind);
        };
        // Checked while the message is still folded: the accessible text must not be shortened
        // along with the painted one.
        QVERIFY(index.data(Qt::AccessibleTextRole).toString().endsWith(text));
        const int folded = area(ChatBubble::Hit::Text).height();
        QVERIFY(folded > 0);
        // Folded, the whole row must fit into the viewport.
        QVERIFY2(list->visualRect(index).height() < list->viewport()->height(),
                 qPrintable(QString::number(list->visualRect(index).height())));
        QVERIFY(!area(ChatBubble::Hit::More).isEmpty());
        // The rectangle reported for the button and the hit test used for clicks must agree on the
        // same point.
        QVERIFY(
            history->bubble()->hitTest(index, list->visualRect(index), inArea(*history, 0, ChatBubble::Hit::More)).kind
            == ChatBubble::Hit::More);

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inArea(*history, 0, ChatBubble::Hit::More));
        QTRY_VERIFY(area(ChatBubble::Hit::Text).height() > 2 * folded);
        // The list gives the row its new height, and the end stays in view.
        QTRY_COMPARE(list->visualRect(index).height(), area(ChatBubble::Hit::Bubble).bottom() + 1 + 3);
        // QRect::bottom() is the last pixel inside, hence the viewport's height less one.
        QTRY_COMPARE(list->visualRect(index).bottom(), list->viewport()->height() - 1);
        // The same area now holds "Show less" and lies further down, so its position is asked for
        // again.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, inArea(*history, 0, ChatBubble::Hit::More));
        QTRY_COMPARE(area(ChatBubble::Hit::Text).height(), folded);
        // The row ends three pixels below its bubble; the 1 turns the bubble's last pixel into its
        // edge. Checking this after folding shows that the list also takes back the height it
        // gave.
        QTRY_COMPARE(list->visualRect(index).height(), area(ChatBubble::Hit::Bubble).bottom() + 1 + 3);

        // Enter acts on the current message, so the list needs both the focus and a current index
        // before the key is sent.
        list->setFocus();
        list->setCurrentIndex(index);
        QTest::keyClick(list, Qt::Key_Return);
        QTRY_VERIFY(area(ChatBubble::Hit::Text).height() > 2 * folded);
    }

    // Scrolled back, the round "Jump to latest" button stands below the
    // list, over no message.
    void jumpButtonCoversNoMessage()
    {
        QJsonArray entries;
        // Odd ids are the customer's and even ones the operator's, so both sides of the thread are
        // filled. Forty texts of 300 characters are far more than the viewport holds.
        for (int id = 1; id <= 40; ++id)
            entries.append(message(id % 2 ? "visitor" : "operator", "2024-05-01T10:00:00Z",
                                   {{"id", id}, {"content", longText(300)}}));
        const auto history = showing(entries);
        QVERIFY(history);
        QScrollBar *bar = history->listView()->verticalScrollBar();
        // A newly opened thread stands at its end. Waiting for that matters, since a late scroll
        // to the end would undo the step back below.
        QTRY_VERIFY(bar->maximum() > 0 && bar->value() == bar->maximum());
        // Forty pixels off the end are already enough to bring up the button.
        bar->setValue(bar->maximum() - 40);
        QTRY_VERIFY(history->jumpButton()->isVisible());
        const QRect button = history->jumpButton()->geometry();
        const QRect list = history->listView()->geometry();
        // The button's space must come out of the list's height; a button floating over the list
        // would intersect it and fail here.
        QVERIFY2(!button.intersects(list),
                 qPrintable(QStringLiteral("button %1,%2 %3x%4, list bottom %5")
                                .arg(button.x())
                                .arg(button.y())
                                .arg(button.width())
                                .arg(button.height())
                                .arg(list.bottom())));
        // Back at the end the list takes the whole height again.
        history->jumpToLatest();
        QTRY_VERIFY(!history->jumpButton()->isVisible());
        // With a window 700 high the last pixel of the list is 700 - 1 - 24 = 675.
        QCOMPARE(history->listView()->geometry().bottom(), history->height() - 1 - history_padding());
    }

    // A reply still in the outbox reads its state after its text, and its
    // "Retry" and "Cancel" follow the list in the keyboard order.
    void unsentReplyReadsItsState_data()
    {
        // `extra` is merged into an operator's message, `state` is what must be read after its
        // text, and `buttons` tells whether Retry and Cancel must be reachable by keyboard.
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("buttons");
        QTest::newRow("queued") << QJsonObject{{"local_status", "queued"}} << "Queued · will retry automatically"
                                << true;
        // The reason follows the state on a line of its own.
        QTest::newRow("failed with its reason")
            << QJsonObject{{"local_status", "failed"}, {"local_error", "Files must be no larger than 20 MB"}}
            << "Not sent\nFiles must be no larger than 20 MB" << true;
        QTest::newRow("sending") << QJsonObject{{"local_status", "sending"}} << "Sending…" << false;
        // Without a local status the reply has left the outbox, so no status widget may exist for
        // the row. The sending row above does have the widget, just without a check of its
        // buttons.
        QTest::newRow("Telegram delivery failed")
            << QJsonObject{{"delivery", "failed"}} << "Telegram delivery failed" << false;
    }
    void unsentReplyReadsItsState()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, state);
        QFETCH(bool, buttons);
        extra.insert("author_name", "Olga Operator");
        extra.insert("content", "Hello");
        extra.insert("client_id", "client-1");
        const auto history = showing({message("operator", "2024-05-01T10:00:00Z", extra)});
        QVERIFY(history);
        // The last row's wording names the channel, so the kind is set before the accessible text
        // is read.
        history->bubble()->setChannelKind("telegram");
        QListView *list = history->listView();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
        QVERIFY(accessible);
        QAccessibleInterface *entry = nullptr;
        // Finds the entry by the start of its name instead of by position, and stops at the first
        // match.
        for (int i = 0; i < accessible->childCount() && !entry; ++i) {
            QAccessibleInterface *child = accessible->child(i);
            if (child && child->text(QAccessible::Name).startsWith("Olga Operator: Hello"))
                entry = child;
        }
        QVERIFY(entry);
        QCOMPARE(entry->text(QAccessible::Name), "Olga Operator: Hello\n" + state);

        OutboxStatus *status = history->statusAt(0);
        // The status widget exists exactly when the entry has a local status.
        QCOMPARE(status != nullptr, extra.contains("local_status"));
        if (!buttons)
            return;
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // focus checks below depend on this wait.
        history->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(history.get()));
        list->setFocus(Qt::OtherFocusReason);
        list->setCurrentIndex(history->model()->index(0));
        QTest::keyClick(list, Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), status->retryButton());
        QVERIFY(status->retryButton()->isVisible());
        // Sent to whichever widget has the focus now, so the walk follows the real tab order. The
        // step back with Backtab proves that the order also holds in reverse.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), status->cancelButton());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_COMPARE(QApplication::focusWidget(), status->retryButton());
    }

private:
    // The space around the list inside the history. bubbleWidths() adds it twice to the window's
    // width (780 becomes 828) and the jump button test subtracts it at the bottom, so it has to
    // match the widget's layout.
    static int history_padding() { return 24; }
};

QUORVIA_TEST_MAIN(ChatBubbleTest)
#include "tst_chat_bubble.moc"
