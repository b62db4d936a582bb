#include "customer/net/attachment_image_provider.h"
#include "customer/ui/image_viewer.h"
#include "customer/ui/media_metrics.h"
#include "customer/ui/message_attachment.h"
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "shell/console_wiring.h"
#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/chat_bubble.h"
#include "inbox/ui/conversation_history.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolTip>

#include "support/test_main.h"
#include <QtTest>

#include <memory>

namespace {

using ThreadAction = MessageAttachmentPresenter::Action;

QByteArray threadPng(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkMagenta);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QJsonObject threadMessage(int id, const QJsonArray &attachments = {})
{
    QJsonObject entry{{"id", id},
                      {"author", "visitor"},
                      {"author_name", "Ann"},
                      {"content", QStringLiteral("Message %1").arg(id)},
                      {"created_at", "2024-05-01T10:00:00Z"}};
    if (!attachments.isEmpty())
        entry.insert("attachments", attachments);
    return entry;
}

QJsonObject photoRecord(const QString &id)
{
    return {{"id", id}, {"kind", "photo"}, {"mime", "image/png"}, {"name", id + ".png"}, {"state", "ready"}};
}

QJsonObject fileRecord(const QString &id, int size)
{
    return {{"id", id}, {"kind", "file"}, {"name", "report.pdf"}, {"size", size}, {"state", "ready"}};
}

QJsonObject voiceRecord(const QString &id, const QString &transcriptState)
{
    return {{"id", id}, {"kind", "voice"}, {"duration", 65}, {"state", "ready"}, {"transcript_state", transcriptState}};
}

QString accessPath(const QString &id)
{
    return QStringLiteral("/api/v1/attachments/%1/access").arg(id);
}

} // namespace

// The thread's bubbles with the attachment views the console installs: what
// is asked of the service and when, what the rows show and how they grow,
// and what clicks and keys on an attachment do.
class ThreadAttachmentsTest : public QObject
{
    Q_OBJECT

    fake::Service service_;
    std::unique_ptr<ApiSession> session_;

    std::unique_ptr<ConversationHistory> showing(const QString &conversation, const QJsonArray &entries)
    {
        auto history = std::make_unique<ConversationHistory>();
        history->resize(700, 600);
        history->bubble()->setAttachmentAccess(rest::bind(session_.get()), service_.baseUrl());
        bubble_attachment::Services views;
        views.make = &message_attachment::bubbleAttachment;
        history->bubble()->setAttachmentViews(views);
        history->show();
        if (!QTest::qWaitForWindowExposed(history.get()))
            return nullptr;
        history->setContent({conversation, thread_entries::read(entries), {}, std::nullopt});
        QApplication::processEvents();
        return history;
    }

    // The attachment's place in the viewport.
    static QRect attachmentRect(ConversationHistory &history, int row)
    {
        const QModelIndex index = history.model()->index(row);
        const QRect rect = history.listView()->visualRect(index);
        return history.bubble()->areaOf(index, rect.width(), ChatBubble::Hit::Attachment).translated(rect.topLeft());
    }

    // Attachment `which` of a row, in the viewport.
    static QRect attachmentRect(ConversationHistory &history, int row, int which)
    {
        const QModelIndex index = history.model()->index(row);
        const QRect rect = history.listView()->visualRect(index);
        return history.bubble()->attachmentAreas(index, rect.width()).value(which).translated(rect.topLeft());
    }

    // The list has laid the row out at the height it shows now.
    static bool laidOut(ConversationHistory &history, int row)
    {
        const QModelIndex index = history.model()->index(row);
        const QRect rect = history.listView()->visualRect(index);
        const QRect bubble = history.bubble()->areaOf(index, rect.width(), ChatBubble::Hit::Bubble);
        return rect.height() == bubble.bottom() + 1 + 3;
    }

    static QPoint actionPoint(ConversationHistory &history, int row, ThreadAction action)
    {
        const QRect rect = attachmentRect(history, row);
        BubbleAttachment *view = history.bubble()->attachmentView(history.model()->index(row), 0);
        return view ? view->actionRect(rect, int(action)).center() : QPoint();
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
    }

    void init()
    {
        service_.reset();
        AttachmentImageProvider::instance()->clear();
        service_.routePrefix("GET", QStringLiteral("/api/v1/attachments/"), [](const fake::Request &request) {
            const QString id = request.path.section(QLatin1Char('/'), 4, 4);
            return fake::Reply::json(200,
                                     QJsonObject{{"preview", "/media/" + id + ".png"}, {"download", "/files/" + id}});
        });
        // Photos named "tall…" are portraits.
        service_.routePrefix("GET", QStringLiteral("/media/"), [](const fake::Request &request) {
            const bool tall = request.path.contains(QStringLiteral("/tall"));
            return fake::Reply::raw(200, tall ? threadPng(600, 1200) : threadPng(1280, 640), "image/png", 150);
        });
    }

    void cleanup() { url_opener::setHandler({}); }

    void photoLinksAreAskedWhenSeenAndRowsGrowWithTheImage()
    {
        // A photo at the top of a long thread and one at its end, in view.
        QJsonArray entries{threadMessage(1, {photoRecord("top")})};
        for (int id = 2; id < 40; ++id)
            entries.append(threadMessage(id));
        entries.append(threadMessage(40, {photoRecord("end")}));
        auto history = showing("c1", entries);
        QVERIFY(history);
        const int last = history->model()->rowCount() - 1;
        const QModelIndex index = history->model()->index(last);

        QTRY_COMPARE(service_.count("GET", accessPath("end")), 1);
        // The link is in: the thumbnail is loading (a ring, no texts).
        BubbleAttachment *view = history->bubble()->attachmentView(index, 0);
        QVERIFY(view);
        QTRY_VERIFY(view->texts().isEmpty());
        QApplication::processEvents();
        const int before = history->listView()->visualRect(index).height();
        QSignalSpy relayouts(history->bubble(), &ChatBubble::sizesChanged);
        // The preview arrives (its reply waits 150 ms): the row grows to
        // the thumbnail, within 320 by 300, and the list lays out once.
        QTRY_VERIFY(history->listView()->visualRect(index).height() > before);
        QTRY_COMPARE(attachmentRect(*history, last).size(), QSize(320, 160));
        QCOMPARE(relayouts.size(), 1);
        QVERIFY(history->distanceToEnd() <= 0); // the end stays in view

        // The photo at the top was never painted: nothing was asked for it
        // and no view was made, until it comes into view.
        QCOMPARE(service_.count("GET", accessPath("top")), 0);
        QCOMPARE(history->bubble()->attachmentViewCount(), 1);
        history->listView()->verticalScrollBar()->setValue(0);
        QTRY_COMPARE(service_.count("GET", accessPath("top")), 1);
        QCOMPARE(service_.count("GET", accessPath("end")), 1);
    }

    void refreshKeepsTheViewAndAnotherConversationDropsIt()
    {
        const QJsonArray entries{threadMessage(1, {photoRecord("p1")}), threadMessage(2)};
        auto history = showing("c1", entries);
        QVERIFY(history);
        QTRY_VERIFY(AttachmentImageProvider::instance()->fetches() > 0);
        QTRY_COMPARE(attachmentRect(*history, 0).size(), QSize(320, 160));
        const BubbleAttachment *view = history->bubble()->attachmentView(history->model()->index(0), 0);

        // A refresh with a newer record of the same attachment (and a newer
        // first entry, which resets the model): same view, nothing asked.
        QJsonObject newer = photoRecord("p1");
        newer.insert("size", 4096);
        const QJsonArray refreshed{threadMessage(1, {newer}), threadMessage(2), threadMessage(3)};
        history->setContent({"c1", thread_entries::read(refreshed), {}, std::nullopt});
        QTest::qWait(100);
        QCOMPARE(history->bubble()->attachmentView(history->model()->index(0), 0), view);
        QCOMPARE(service_.count("GET", accessPath("p1")), 1);
        QCOMPARE(attachmentRect(*history, 0).size(), QSize(320, 160));

        // Another conversation: the view of a message no longer shown goes.
        history->setContent({"c2", thread_entries::read(QJsonArray{threadMessage(7)}), {}, std::nullopt});
        QTRY_COMPARE(history->bubble()->attachmentViewCount(), 0);
    }

    void fileCardShowsItsSizeAndDownloads()
    {
        auto history = showing("c1", QJsonArray{threadMessage(1, {fileRecord("f1", 1025)})});
        QVERIFY(history);
        const QModelIndex index = history->model()->index(0);
        BubbleAttachment *view = history->bubble()->attachmentView(index, 0);
        QVERIFY(view);
        QVERIFY2(view->texts().contains("2 KB"), qPrintable(view->texts().join('|')));
        // Assistive technology reads the card after the message.
        const QString accessible = index.data(Qt::AccessibleTextRole).toString();
        QVERIFY2(accessible.contains("report.pdf") && accessible.contains("2 KB"), qPrintable(accessible));
        QCOMPARE(service_.requests().size(), 0); // a file card asks nothing until used

        QList<QUrl> opened;
        url_opener::setHandler([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        // A click on the card's Download opens its download link.
        const QPoint download = actionPoint(*history, 0, ThreadAction::Download);
        QVERIFY(!download.isNull());
        QTest::mouseClick(history->listView()->viewport(), Qt::LeftButton, {}, download);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened.first().toString(), service_.baseUrl() + "/files/f1");
        // A click on the card beside its buttons does nothing.
        QTest::mouseClick(history->listView()->viewport(), Qt::LeftButton, {},
                          attachmentRect(*history, 0).topLeft() + QPoint(2, 2));
        QTest::qWait(50);
        QCOMPARE(opened.size(), 1);

        // The keyboard: Enter on the current message runs its first
        // attachment action; Tab moves to it first.
        history->listView()->setFocus();
        history->listView()->setCurrentIndex(index);
        QTest::keyClick(history->listView(), Qt::Key_Return);
        QTRY_COMPARE(opened.size(), 2);
        QTest::keyClick(history->listView(), Qt::Key_Tab);
        QVERIFY(history->listView()->hasFocus());
        QCOMPARE(history->listView()->accessibleDescription(), "Download");
        QTest::keyClick(history->listView(), Qt::Key_Enter);
        QTRY_COMPARE(opened.size(), 3);
    }

    void photoClickOpensTheViewer()
    {
        auto history = showing("c1", QJsonArray{threadMessage(1, {photoRecord("p9")})});
        QVERIFY(history);
        QTRY_COMPARE(attachmentRect(*history, 0).size(), QSize(320, 160));
        QTest::mouseClick(history->listView()->viewport(), Qt::LeftButton, {},
                          actionPoint(*history, 0, ThreadAction::OpenImage));
        AttachmentImageViewer *viewer = nullptr;
        QTRY_VERIFY((viewer = history->window()->findChild<AttachmentImageViewer *>()) && viewer->isVisible());
        // The viewer asks a link of its own.
        QCOMPARE(service_.count("GET", accessPath("p9")), 2);
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!history->window()->findChild<AttachmentImageViewer *>());
    }

    // A message with 12 files (6 photos, 6 others): every attachment, the
    // footer and its actions button can be scrolled to and clicked while
    // the photos load and the bubble grows.
    void everyAttachmentOfAMessageIsReachable()
    {
        QJsonArray files;
        for (int i = 0; i < 6; ++i)
            files.append(photoRecord(QStringLiteral("p%1").arg(i)));
        for (int i = 0; i < 6; ++i) {
            QJsonObject file = fileRecord(QStringLiteral("f%1").arg(i), 2048 * (i + 1));
            file.insert("name", QStringLiteral("file %1.pdf").arg(i));
            files.append(file);
        }
        auto history = showing("c1", QJsonArray{threadMessage(1), threadMessage(2, files)});
        QVERIFY(history);
        QListView *list = history->listView();
        QScrollBar *bar = list->verticalScrollBar();
        const QModelIndex index = history->model()->index(1);
        QSignalSpy actions(history->bubble(), &ChatBubble::actionsRequested);
        for (int which = 0; which < 12; ++which) {
            // Scrolled so that the attachment stands in the view; photos in
            // view load and the row grows meanwhile.
            QTRY_VERIFY2(laidOut(*history, 1), qPrintable(QString::number(which)));
            const QRect before = attachmentRect(*history, 1, which);
            bar->setValue(bar->value() + before.top() - 20);
            QTRY_VERIFY(laidOut(*history, 1));
            if (which < 6)
                QTRY_COMPARE(attachmentRect(*history, 1, which).size(), QSize(320, 160));
            QTRY_VERIFY(laidOut(*history, 1));
            const QRect rect = attachmentRect(*history, 1, which);
            QVERIFY2(list->viewport()->rect().contains(rect.center()), qPrintable(QString::number(which)));
            const QPoint bottom(rect.center().x(), rect.bottom() - 3);
            QCOMPARE(list->indexAt(bottom), index);
            const ChatBubble::Hit hit = history->bubble()->hitTest(index, list->visualRect(index), bottom);
            QCOMPARE(hit.kind, ChatBubble::Hit::Attachment);
            QCOMPARE(hit.attachment, which);
        }
        // The footer: at the end of the list, its actions button opens.
        bar->setValue(bar->maximum());
        QTRY_VERIFY(laidOut(*history, 1));
        const QRect row = list->visualRect(index);
        const QRect menu =
            history->bubble()->areaOf(index, row.width(), ChatBubble::Hit::Menu).translated(row.topLeft());
        QVERIFY(list->viewport()->rect().contains(menu));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, menu.center());
        QCOMPARE(actions.size(), 1);
    }

    // Once a photo has loaded (a portrait, taller than the ring before it)
    // or a voice note's transcript block has opened, the new lower parts
    // take clicks: the photo opens, "Retry transcription" asks again.
    void grownAttachmentsTakeClicksEverywhere()
    {
        service_.routePrefix("POST", QStringLiteral("/api/v1/attachments/"),
                             [](const fake::Request &) { return fake::Reply::json(200, QJsonObject{}); });
        auto history = showing("c1",
                               QJsonArray{threadMessage(1, {voiceRecord("v1", "failed")}),
                                          threadMessage(2, {photoRecord("tall1")})});
        QVERIFY(history);
        QListView *list = history->listView();
        // The photo: 150 by 300 once loaded, clicked 4 px above its bottom.
        QTRY_COMPARE(attachmentRect(*history, 1).size(), QSize(150, 300));
        QTRY_VERIFY(laidOut(*history, 1));
        const QRect photo = attachmentRect(*history, 1);
        const QPoint low(photo.center().x(), photo.bottom() - 4);
        QVERIFY(list->viewport()->rect().contains(low));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, low);
        AttachmentImageViewer *viewer = nullptr;
        QTRY_VERIFY((viewer = history->window()->findChild<AttachmentImageViewer *>()) && viewer->isVisible());
        QTest::keyClick(viewer, Qt::Key_Escape);
        QTRY_VERIFY(!history->window()->findChild<AttachmentImageViewer *>());

        // The voice note: "Transcription" opens the block with "Retry
        // transcription" under it.
        list->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(laidOut(*history, 0));
        const QPoint open = actionPoint(*history, 0, ThreadAction::ToggleTranscript);
        QVERIFY(!open.isNull());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, open);
        QTRY_VERIFY(!actionPoint(*history, 0, ThreadAction::RetryTranscription).isNull());
        QTRY_VERIFY(laidOut(*history, 0));
        list->verticalScrollBar()->setValue(0);
        QTRY_VERIFY(laidOut(*history, 0));
        const QRect retry = history->bubble()
                                ->attachmentView(history->model()->index(0), 0)
                                ->actionRect(attachmentRect(*history, 0), int(ThreadAction::RetryTranscription));
        const QPoint retryLow(retry.center().x(), retry.bottom() - 2);
        QVERIFY(list->viewport()->rect().contains(retryLow));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, retryLow);
        QTRY_COMPARE(service_.count("POST", QStringLiteral("/api/v1/attachments/v1/transcribe")), 1);
    }

    // A long file name is cut in the middle (its start and its extension
    // stay); the pointer and assistive technology read it whole.
    void longFileNamesKeepTheirExtension()
    {
        const QString name = QStringLiteral(
            "contract_signed_final_v7_really_final_with_all_the_amendments_of_march_and_april_"
            "countersigned_by_both_parties.pdf");
        QJsonObject file = fileRecord("f1", 4096);
        file.insert("name", name);
        auto history = showing("c1", QJsonArray{threadMessage(1, {file})});
        QVERIFY(history);
        const QModelIndex index = history->model()->index(0);
        QVERIFY(index.data(Qt::AccessibleTextRole).toString().contains(name));

        const MessageAttachmentPresenter presenter(ThreadAttachment::fromJson(file), rest::bind(session_.get()),
                                                   service_.baseUrl(), true);
        const QStringList shown = presenter.shownTexts(MediaMetrics::kFileCardWidth);
        QVERIFY(!shown.isEmpty());
        const QString title = shown.first();
        QVERIFY2(title.startsWith("contract_signed") && title.endsWith(".pdf") && title.contains(QChar(0x2026)),
                 qPrintable(title));
        QVERIFY(presenter.texts().contains(name));

        // The title's place: right of the leading icon, on its first line.
        const QRect card = attachmentRect(*history, 0);
        const QPoint over = card.topLeft()
            + QPoint(MediaMetrics::kBubblePadding + MediaMetrics::kLeadSize + MediaMetrics::kGap + 20,
                     MediaMetrics::kBubblePadding + 6);
        QWidget *viewport = history->listView()->viewport();
        QHelpEvent help(QEvent::ToolTip, over, viewport->mapToGlobal(over));
        QApplication::sendEvent(viewport, &help);
        QTRY_COMPARE(QToolTip::text(), name.toHtmlEscaped());
        QToolTip::hideText();
    }

    void viewUpdatesAreCoalesced()
    {
        // A voice note's transcript toggled three times in one turn: one
        // layout, at the final height.
        QJsonObject voice{{"id", "v1"},
                          {"kind", "voice"},
                          {"duration", 65},
                          {"state", "ready"},
                          {"transcript_state", "done"},
                          {"transcript", "Hello there"}};
        auto history = showing("c1", QJsonArray{threadMessage(1, {voice})});
        QVERIFY(history);
        const QModelIndex index = history->model()->index(0);
        const int closed = history->listView()->visualRect(index).height();
        BubbleAttachment *view = history->bubble()->attachmentView(index, 0);
        QVERIFY(view);
        QSignalSpy relayouts(history->bubble(), &ChatBubble::sizesChanged);
        for (int i = 0; i < 3; ++i)
            view->activate(int(ThreadAction::ToggleTranscript));
        QCOMPARE(relayouts.size(), 0);
        QTRY_VERIFY(history->listView()->visualRect(index).height() > closed);
        QCOMPARE(relayouts.size(), 1);
        QVERIFY(view->texts().contains("Hello there"));
    }
};

QUORVIA_TEST_MAIN(ThreadAttachmentsTest)
#include "tst_thread_attachments.moc"
