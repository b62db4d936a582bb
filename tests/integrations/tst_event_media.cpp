// The media of project events: the attachment records and their addresses,
// the image grid, the tiles' requests, the gallery and the inline video
// (with a fake player), against the fake service.
#include "foundation/base/quorvia_exception.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/design/quorvia_ui_base.h"
#include "foundation/i18n/i18n.h"
#include "foundation/net/api_session.h"
#include "foundation/platform/url_opener.h"
#include "integrations/state/event_attachment.h"
#include "integrations/state/event_feed_model.h"
#include "integrations/state/event_records.h"
#include "integrations/ui/event_card_delegate.h"
#include "integrations/ui/event_media.h"
#include "integrations/ui/event_video.h"
#include "integrations/ui/event_video_player.h"
#include "support/fake_service.h"
#include "support/test_env.h"

#include "support/test_main.h"
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPainter>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Builds an attachment record as the service would send it. "size" is written even when it is 0,
// while an empty name leaves the "name" key out. No "kind" is set, so the MIME type alone decides
// between image, video and file.
QJsonObject mediaJson(const QString &id, const QString &mime, const QString &name = {}, qint64 size = 0)
{
    QJsonObject json{{"id", id}, {"mime", mime}, {"size", size}};
    if (!name.isEmpty())
        json.insert("name", name);
    return json;
}

// Encodes a real 64 by 48 picture, because previews have to decode before a tile becomes ready or
// the gallery reports an image as shown.
QByteArray mediaPng()
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Counts the access requests for one attachment. The id goes into the path unescaped, so this
// suits only plain ids such as those used here.
int accessCount(const fake::Service &service, const QString &id)
{
    return service.count("GET", "/api/v1/attachments/" + id + "/access");
}

// A player that plays nothing and remembers what it was asked.
class FakeVideoPlayer : public event_video_player::Player
{
public:
    // The view is a child of the widget that asked for the player, so either that parent or this
    // object may delete it first.
    explicit FakeVideoPlayer(QWidget *parent) : view_(new QWidget(parent)) {}
    ~FakeVideoPlayer() override { delete view_; }
    QWidget *view() const override { return view_; }
    // Becomes ready at once and reports it before returning, so no test waits for media to load.
    // Starting with play set does not count in plays; videoLifecycle relies on that to tell a
    // later resume from the first start.
    void open(const QUrl &url, qint64 startMs, bool play) override
    {
        opened = url;
        start = startMs;
        now.ready = true;
        now.position = startMs;
        now.playing = play;
        notify();
    }
    void play() override
    {
        ++plays;
        now.playing = true;
        notify();
    }
    void pause() override
    {
        ++pauses;
        now.playing = false;
        notify();
    }
    // Moves the position without a change notice, unlike open, play and pause.
    void seek(qint64 ms) override { now.position = ms; }
    event_video_player::Snapshot snapshot() const override { return now; }
    void notify()
    {
        // The callback may be unset, for example when the player is opened before anyone listens,
        // and calling an empty std::function would throw.
        if (changed)
            changed();
    }

    QUrl opened;
    // Stays at -1 until open is called, so a start at 0 can be told from a player that was never
    // opened.
    qint64 start = -1;
    int plays = 0;
    int pauses = 0;
    // Tests write to this state directly to set a position without sending a change notice.
    event_video_player::Snapshot now;

private:
    // Guarded, because the parent widget may already have deleted the view; the pointer is then
    // null and the delete in the destructor does nothing.
    QPointer<QWidget> view_;
};

} // namespace

// The tests share one fake service and one session for the whole run, while routes, recorded
// players and opened addresses start afresh in init. Widgets send real requests to the service,
// and the player factory and URL handler are replaced so that nothing is played or opened outside
// the test.
class EventMediaTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the session, so it is destroyed after it.
    fake::Service service_;
    std::unique_ptr<ApiSession> session_;
    // Borrowed pointers in order of creation; the players belong to whoever called the factory. An
    // entry dangles once its video is gone, so a test may only look at players whose video still
    // lives.
    QList<FakeVideoPlayer *> players_;

    // Players are fakes that record what they were asked.
    void useFakePlayers()
    {
        event_video_player::setFactory([this](QWidget *parent, QString *) {
            // The raw pointer is noted before the move, since the unique_ptr is empty afterwards.
            auto player = std::make_unique<FakeVideoPlayer>(parent);
            players_.append(player.get());
            return std::unique_ptr<event_video_player::Player>(std::move(player));
        });
    }
    // Addresses handed to the URL opener, in order.
    QList<QUrl> opened_;

    // Needs the session that initTestCase creates; the call is bound to the raw pointer, so the
    // session must outlive the widgets that use it.
    ApiCall api() { return rest::bind(session_.get()); }

    // Sets up a good access reply for one attachment. "view" is an absolute address while
    // "preview" and "download" are paths, so both forms are resolved. For "i1" the preview is
    // /files/i1.png and the view ends in /files/i1-full.png. A delay lets a test make one reply
    // arrive after another.
    void routeAccess(const QString &id, int delayMs = 0)
    {
        const QString base = service_.baseUrl();
        service_.route("GET", "/api/v1/attachments/" + id + "/access",
                       fake::Reply::json(200,
                                         QJsonObject{{"preview", "/files/" + id + ".png"},
                                                     {"view", base + "/files/" + id + "-full.png"},
                                                     {"download", "/files/" + id + "?download=1"}},
                                         delayMs));
    }

private Q_SLOTS:
    void initTestCase()
    {
        testenv::isolateProfile();
        // Labels and errors are compared as English text, so the language is fixed before a widget
        // is built.
        i18n::appLanguage().set(QStringLiteral("en"));
        // The service has to run before its base URL is read for the session below.
        QVERIFY(service_.start());
        session_ = std::make_unique<ApiSession>();
        session_->apiBase = service_.baseUrl();
        session_->token = QStringLiteral("token");
        url_opener::setHandler([this](const QUrl &url) {
            opened_.append(url);
            return true;
        });
        useFakePlayers();
    }

    // Both callbacks capture this object and are held outside it, so they are removed before it is
    // destroyed.
    void cleanupTestCase()
    {
        url_opener::setHandler({});
        event_video_player::setFactory({});
    }

    // Runs before every test and every data row, so request counts start from zero each time. The
    // /files/ route is added after the reset, which would otherwise clear it. The player factory
    // is not restored here: a test that swaps it has to put the fake one back.
    void init()
    {
        service_.reset();
        players_.clear();
        opened_.clear();
        service_.routePrefix("GET", "/files/",
                             [](const fake::Request &) { return fake::Reply::raw(200, mediaPng(), "image/png"); });
    }

    // The size text, and what a record reads as.
    void records_data()
    {
        QTest::addColumn<QJsonValue>("size");
        QTest::addColumn<QString>("text");
        // A null value stands for "no size key at all"; records() leaves the key out for it.
        QTest::newRow("missing") << QJsonValue() << "0 KB";
        QTest::newRow("zero") << QJsonValue(0) << "0 KB";
        // Kilobytes are rounded up: 1500 / 1024 is about 1.46 and reads as 2 KB.
        QTest::newRow("1,500") << QJsonValue(1500) << "2 KB";
        // One byte below 1024 * 1024 still counts in kilobytes and rounds up to 1024 KB; the next
        // row, one byte more, switches to megabytes with one decimal.
        QTest::newRow("just below a megabyte") << QJsonValue(1048575) << "1024 KB";
        QTest::newRow("a megabyte") << QJsonValue(1048576) << "1.0 MB";
        QTest::newRow("5,500,000") << QJsonValue(5500000) << "5.2 MB";
        // A size sent as text is not converted and does not fail the record; it reads like a
        // missing one.
        QTest::newRow("text") << QJsonValue("12") << "0 KB";
    }
    void records()
    {
        QFETCH(QJsonValue, size);
        QFETCH(QString, text);
        QJsonObject json{{"id", "a1"}, {"mime", "video/webm"}};
        if (!size.isUndefined() && !size.isNull())
            json.insert("size", size);
        const EventAttachment attachment = EventAttachment::fromJson(json);
        QCOMPARE(attachment.sizeText(), text);
        QVERIFY(attachment.video);
        QVERIFY(!attachment.image);

        // Of five elements two are dropped: the object without an id and the bare number. The
        // others show three ways to be an image: a plain MIME type, the kind "photo" with no MIME
        // type, and a MIME type followed by a parameter. The numeric id 7 becomes text.
        const QList<EventAttachment> list = EventAttachment::listFromJson(
            QJsonArray{QJsonObject{{"name", "no id"}}, 5, mediaJson("p1", "image/png"),
                       QJsonObject{{"id", 7}, {"kind", "photo"}}, mediaJson("v1", "image/png; q=1", "", 0)});
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0).id, "p1");
        QVERIFY(list.at(0).image);
        QCOMPARE(list.at(1).id, "7");
        QVERIFY(list.at(1).image);
        QVERIFY(list.at(2).image);
        // A single object in place of a list gives an empty list, not an exception.
        QVERIFY(EventAttachment::listFromJson(QJsonObject{{"id", "x"}}).isEmpty());
    }

    // Addresses resolve against the origin and are taken only as http(s)
    // on the service's hosts.
    void addresses_data()
    {
        QTest::addColumn<QString>("origin");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("resolved"); // empty: refused
        QTest::newRow("path") << "https://api.quorvia.io"
                              << "/files/a.png"
                              << "https://api.quorvia.io/files/a.png";
        QTest::newRow("same host") << "https://api.quorvia.io"
                                   << "https://api.quorvia.io/x"
                                   << "https://api.quorvia.io/x";
        // A different host is accepted when it lies under the same service domain as the origin.
        QTest::newRow("service domain") << "https://api.quorvia.io"
                                        << "https://files.quorvia.io/x"
                                        << "https://files.quorvia.io/x";
        // The name starts with the service's domain but ends in another one, so the end of the
        // host decides, not a match anywhere in it.
        QTest::newRow("other host") << "https://api.quorvia.io"
                                    << "https://quorvia.io.evil.example/x"
                                    << "";
        QTest::newRow("javascript") << "https://api.quorvia.io"
                                    << "javascript:alert(1)"
                                    << "";
        QTest::newRow("file") << "https://api.quorvia.io"
                              << "file:///etc/passwd"
                              << "";
        // An empty value is refused instead of resolving to the origin itself.
        QTest::newRow("empty") << "https://api.quorvia.io"
                               << ""
                               << "";
        // Plain http and an explicit port are accepted here, where the address matches a loopback
        // origin; the fake service depends on this.
        QTest::newRow("loopback") << "http://127.0.0.1:5000"
                                  << "http://127.0.0.1:5000/f"
                                  << "http://127.0.0.1:5000/f";
        // Also a loopback address, yet not the origin's host, so being local is not enough.
        QTest::newRow("other address") << "http://127.0.0.1:5000"
                                       << "http://127.0.0.2/f"
                                       << "";
    }
    void addresses()
    {
        QFETCH(QString, origin);
        QFETCH(QString, value);
        QFETCH(QString, resolved);
        // Refusal is an exception, so a caller cannot mistake it for an empty address.
        if (resolved.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(QuorviaException, event_media::resolve(origin, value));
        } else {
            QCOMPARE(event_media::resolve(origin, value).toString(), resolved);
        }
        // The slash and the space are escaped, so an id stays a single path segment whatever it
        // contains.
        QCOMPARE(event_media::accessPath("a/b c"), "/attachments/a%2Fb%20c/access");
    }

    // The grid's columns and tiles for a width.
    void grid_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<QRect>>("tiles");
        // Gaps are 8 pixels: (600 - 16) / 3 is 194.67, drawn as 195 wide and, at 4:3, 146 high.
        // Positions are rounded from the exact value, so the tiles start at 0, 203 (202.67) and
        // 405 (405.33) and the last one ends at the right edge.
        QTest::newRow("600: three columns")
            << 600 << 3 << QList<QRect>{QRect(0, 0, 195, 146), QRect(203, 0, 195, 146), QRect(405, 0, 195, 146)};
        QTest::newRow("one image fills the width") << 300 << 1 << QList<QRect>{QRect(0, 0, 300, 225)};
        // An odd image would leave a hole in two columns, so the first spans the width at 16:9,
        // 400 by 225. The other two follow 8 pixels below, at y 233, each (400 - 8) / 2 = 196 wide
        // and 147 high.
        QTest::newRow("three in two columns")
            << 400 << 3 << QList<QRect>{QRect(0, 0, 400, 225), QRect(0, 233, 196, 147), QRect(204, 233, 196, 147)};
        // An even count needs no wide tile; the second row starts at 147 + 8 = 155.
        QTest::newRow("four in two columns") << 400 << 4
                                             << QList<QRect>{QRect(0, 0, 196, 147), QRect(204, 0, 196, 147),
                                                             QRect(0, 155, 196, 147), QRect(204, 155, 196, 147)};
        // 480 is the smallest width with three columns: (480 - 16) / 3 is 154.67, drawn as 155.
        QTest::newRow("three at 480") << 480 << 3
                                      << QList<QRect>{QRect(0, 0, 155, 116), QRect(163, 0, 155, 116),
                                                      QRect(325, 0, 155, 116)};
    }
    void grid()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(QList<QRect>, tiles);
        QCOMPARE(EventMediaLayout::grid(count, width), tiles);
        QCOMPARE(EventMediaLayout::columns(width), width >= 480 ? 3 : 2);
    }

    // Each image tile asks for its own access reply when it is shown; a file
    // asks only when "Download" is pressed, a video only when it is played.
    void tileRequests()
    {
        routeAccess("i1");
        routeAccess("i2");
        routeAccess("f1");
        // The video gets no access route, since this test must never ask for it.
        const QList<EventAttachment> attachments = EventAttachment::listFromJson(
            QJsonArray{mediaJson("i1", "image/png", "one.png"), mediaJson("f1", "application/pdf", "report.pdf", 1500),
                       mediaJson("i2", "image/jpeg"), mediaJson("v1", "video/webm", "clip.webm")});
        EventMedia media(attachments, api(), service_.baseUrl());
        media.resize(600, media.heightForWidth(600));
        media.show();
        // Replies arrive through the event loop, so the status is polled. With both images ready,
        // the counts below cover the requests made by showing the tiles.
        QTRY_COMPARE(media.cache()->status("i1"), EventPreviewCache::Status::ready);
        QTRY_COMPARE(media.cache()->status("i2"), EventPreviewCache::Status::ready);
        QCOMPARE(accessCount(service_, "i1"), 1);
        QCOMPARE(accessCount(service_, "i2"), 1);
        QCOMPARE(accessCount(service_, "f1"), 0);
        QCOMPARE(accessCount(service_, "v1"), 0);
        // Painting again asks for nothing more.
        media.repaint();
        // The total is the two image tiles; a third request would mean that painting does not use
        // the cached state.
        QCOMPARE(media.cache()->accessRequests(), 2);

        auto *download = media.findChild<QuorButton *>("event-media-download");
        QVERIFY(download);
        download->press();
        QTRY_COMPARE(opened_.size(), 1);
        // The path from the reply is resolved against the service and keeps its query.
        QCOMPARE(opened_.at(0).toString(), service_.baseUrl() + "/files/f1?download=1");
        QCOMPARE(accessCount(service_, "f1"), 1);
        QCOMPARE(accessCount(service_, "v1"), 0);
    }

    // A failed access shows "Retry" on the tile; the retry asks again; a
    // failed download shows the error under the file tile.
    void tileFailure()
    {
        service_.route("GET", "/api/v1/attachments/i1/access", fake::Reply::json(500, QJsonObject{}));
        // The request itself succeeds, but its address is neither http nor https, so the download
        // fails when the address is checked and nothing is opened.
        service_.route("GET", "/api/v1/attachments/f1/access",
                       fake::Reply::json(200, QJsonObject{{"download", "ftp://x/y"}}));
        const QList<EventAttachment> attachments = EventAttachment::listFromJson(
            QJsonArray{mediaJson("i1", "image/png", "one.png"), mediaJson("f1", "text/plain", "log.txt")});
        EventMedia media(attachments, api(), service_.baseUrl());
        media.resize(400, media.heightForWidth(400));
        media.show();
        QTRY_COMPARE(media.cache()->status("i1"), EventPreviewCache::Status::failed);
        auto *tile = media.findChild<QAbstractButton *>("event-media-image");
        QVERIFY(tile);
        // Waits separately from the cache status, as the tile may follow the change a little
        // later. The accessible name tells which action a click will take.
        QTRY_COMPARE(tile->accessibleName(), i18n::t("Retry"));
        // Taken before the download fails: the error line below the file tile adds to the height,
        // so the height depends on state as well as on width.
        const int before = media.heightForWidth(400);
        // Runs the event loop until the download has finished, so the checks after it need no
        // polling.
        QCoro::waitFor(media.cache()->download("f1"));
        QVERIFY(opened_.isEmpty());
        QCOMPARE(media.cache()->error("f1"), "Attachment is unavailable");
        QVERIFY(media.heightForWidth(400) > before);

        // The new route replaces the failing one. The count then reaches 2: the first failed
        // request and the one from the click.
        routeAccess("i1");
        tile->click();
        QTRY_COMPARE(media.cache()->status("i1"), EventPreviewCache::Status::ready);
        QCOMPARE(accessCount(service_, "i1"), 2);
        QCOMPARE(tile->accessibleName(), "one.png");
    }

    // "Next image" pressed twice quickly shows only the last image; the
    // previous and next actions are absent at the ends.
    void galleryLatestWins()
    {
        routeAccess("g1");
        routeAccess("g2", 0);
        routeAccess("g3", 150); // answers after g2
        const QList<EventAttachment> images = EventAttachment::listFromJson(
            QJsonArray{mediaJson("g1", "image/png"), mediaJson("g2", "image/png"), mediaJson("g3", "image/png")});
        EventGallery gallery(images, 0, api(), service_.baseUrl());
        QSignalSpy shown(&gallery, &EventGallery::shown);
        gallery.resize(800, 600);
        gallery.show();
        // The first image must be up before moving on, so that the next signal can only belong to
        // one of the moves.
        QTRY_COMPARE(shown.size(), 1);
        // No events are processed between the two calls, so the second move comes before a reply
        // for g2 can be handled.
        gallery.move(1);
        gallery.move(1);
        // Two signals in all, for g1 and g3. The address checked next also shows that "view" is
        // preferred to "preview" when a reply has both.
        QTRY_COMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).at(0).toUrl().toString(), service_.baseUrl() + "/files/g3-full.png");
        QCOMPARE(gallery.index(), 2);
        // The request for g2 did go out; its answer is discarded because the gallery has moved on,
        // not because it was never asked for.
        QTRY_COMPARE(accessCount(service_, "g2"), 1);
        // The earlier reply (it came first) never showed.
        QCOMPARE(shown.size(), 2);
        gallery.move(1); // past the last image: nothing
        QCOMPARE(gallery.index(), 2);
    }

    // A failed access shows "Close" and "Retry · Attachment is unavailable";
    // a reply without "view" shows the preview.
    void galleryFailure()
    {
        service_.route("GET", "/api/v1/attachments/g1/access", fake::Reply::json(404, QJsonObject{}));
        const QList<EventAttachment> images = EventAttachment::listFromJson(QJsonArray{mediaJson("g1", "image/png")});
        EventGallery gallery(images, 0, api(), service_.baseUrl());
        QSignalSpy shown(&gallery, &EventGallery::shown);
        gallery.resize(800, 600);
        gallery.show();
        // The button exists from the start and only becomes visible on failure, so the lookup and
        // the wait are separate checks.
        auto *retry = gallery.findChild<QuorButton *>("event-gallery-retry");
        QVERIFY(retry);
        QTRY_VERIFY(retry->isVisible());
        QCOMPARE(retry->label().resolve(), "Retry · Attachment is unavailable");
        // The retry has to ask for access again, for this reply exists only from here on.
        service_.route("GET", "/api/v1/attachments/g1/access",
                       fake::Reply::json(200, QJsonObject{{"preview", "/files/g1.png"}}));
        retry->press();
        QTRY_COMPARE(shown.size(), 1);
        QCOMPARE(gallery.viewUrl().toString(), service_.baseUrl() + "/files/g1.png");
    }

    // An inline video fetches nothing until "Play video"; then it loads and
    // plays from the start.
    void videoOnlyOnPlay()
    {
        routeAccess("v1");
        const EventAttachment clip = EventAttachment::fromJson(mediaJson("v1", "video/webm", "clip.webm"));
        EventVideo video({clip, api(), service_.baseUrl(), false, false, 0});
        video.resize(480, video.heightForWidth(480));
        video.show();
        QVERIFY(QTest::qWaitForWindowExposed(&video));
        // The window is exposed by now, so a request tied to showing or painting would already
        // have been possible.
        QCOMPARE(accessCount(service_, "v1"), 0);
        QVERIFY(players_.isEmpty());
        QCOMPARE(video.heightForWidth(480), EventVideo::inlineHeight(480));
        auto *start = video.findChild<QuorButton *>("event-video-start");
        QVERIFY(start && start->isVisible());
        start->press();
        // The player is made after the access reply, as it needs the address; once it exists the
        // request count is final.
        QTRY_COMPARE(players_.size(), 1);
        QCOMPARE(accessCount(service_, "v1"), 1);
        // The video plays the "preview" address, not "view". That the route serves a picture does
        // not matter, as the fake player loads nothing.
        QCOMPARE(players_.at(0)->opened.toString(), service_.baseUrl() + "/files/v1.png");
        QCOMPARE(players_.at(0)->start, 0);
        QVERIFY(players_.at(0)->now.playing);
    }

    // "Fullscreen" at 0:42 opens the page at 0:42, playing as the inline
    // player was; the inline player stays paused.
    void videoFullscreen_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::newRow("playing") << true;
        QTest::newRow("paused") << false;
    }
    void videoFullscreen()
    {
        QFETCH(bool, playing);
        routeAccess("v1");
        QWidget window;
        window.resize(900, 700);
        const EventAttachment clip = EventAttachment::fromJson(mediaJson("v1", "video/webm", "clip.webm"));
        // Owned by the window, which also holds the fullscreen page and is searched for it below.
        auto *video = new EventVideo({clip, api(), service_.baseUrl(), false, false, 0}, &window);
        video->setGeometry(0, 0, 480, video->heightForWidth(480));
        window.show();
        QCoro::waitFor(video->load(playing));
        QCOMPARE(players_.size(), 1);
        // Set behind the player's back, with no change notice: 42000 can reach the page only if
        // fullscreen asks the player for its position at that moment.
        players_.at(0)->now.position = 42000;
        video->fullscreen();
        // The page has a player of its own, second in the list, instead of borrowing the inline
        // one.
        QTRY_COMPARE(players_.size(), 2);
        QCOMPARE(players_.at(1)->start, 42000);
        QCOMPARE(players_.at(1)->now.playing, playing);
        // Pausing the inline player keeps the two from sounding together; in the "paused" row it
        // was not playing to begin with.
        QVERIFY(!players_.at(0)->now.playing);
        auto *page = window.findChild<EventVideo *>("event-video-page");
        QVERIFY(page);
        page->closePage();
        // Polled, because the page may be deleted a little later than closePage returns. From here
        // on the second player must not be touched; the first still lives with its video.
        QTRY_VERIFY(!window.findChild<EventVideo *>("event-video-page"));
        QVERIFY(!players_.at(0)->now.playing);
    }

    // Leaving the active state pauses; coming back does not resume.
    void videoLifecycle()
    {
        routeAccess("v1");
        const EventAttachment clip = EventAttachment::fromJson(mediaJson("v1", "video/webm", "clip.webm"));
        EventVideo video({clip, api(), service_.baseUrl(), false, false, 0});
        video.resize(480, video.heightForWidth(480));
        video.show();
        QCoro::waitFor(video.load(true));
        FakeVideoPlayer *player = players_.at(0);
        QVERIFY(player->now.playing);
        // Emits the signal by hand, without a real change of focus. The check follows directly, so
        // the pause has to happen within the emit.
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
        QVERIFY(!player->now.playing);
        Q_EMIT qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(!player->now.playing);
        // The video was started through open, which does not count, so a single call to play would
        // be an unwanted resume.
        QCOMPARE(player->plays, 0);
    }

    // The inline video is a dark box with a labelled "Play video" button,
    // never a blank one: one click on it plays, or says plainly that this
    // computer cannot play the video and offers to try again.
    void videoBoxShowsItsPlayButton_data()
    {
        QTest::addColumn<bool>("playable");
        QTest::newRow("plays") << true;
        QTest::newRow("no player") << false;
    }
    void videoBoxShowsItsPlayButton()
    {
        QFETCH(bool, playable);
        routeAccess("v1");
        // A failed check returns from the function early, and init does not restore the factory,
        // so the guard keeps a "no player" row from affecting later tests.
        const auto restore = qScopeGuard([this] { useFakePlayers(); });
        if (!playable) {
            // Having no player is reported by a null pointer together with a reason, and that
            // reason is the text the user must see.
            event_video_player::setFactory([](QWidget *, QString *why) {
                *why = QStringLiteral("Video playback is unavailable on this computer");
                return std::unique_ptr<event_video_player::Player>();
            });
        }
        const EventAttachment clip = EventAttachment::fromJson(mediaJson("v1", "video/webm", "clip.webm"));
        EventVideo video({clip, api(), service_.baseUrl(), false, false, 0});
        video.resize(360, video.heightForWidth(360));
        video.show();
        QVERIFY(QTest::qWaitForWindowExposed(&video));
        auto *box = video.findChild<QWidget *>("event-video-box");
        QVERIFY(box && box->isVisible());
        // Dark as drawn (a style sheet cannot turn it pale).
        const QImage drawn = box->grab().toImage();
        // Sampled a quarter of the way down, clear of the button in the middle, so that the box
        // itself is measured.
        QVERIFY(QuorColors::contrast(drawn.pixelColor(box->width() / 2, box->height() / 4), QuorColors::white()) >= 7);
        auto *start = video.findChild<QuorButton *>("event-video-start");
        QVERIFY(start && start->isVisible());
        QCOMPARE(start->labelWidget()->text(), QStringLiteral("Play video"));
        // The box is only 360 wide here, and the label must still fit without being cut short.
        QVERIFY(!start->labelWidget()->isElided());
        QAccessibleInterface *named = QAccessible::queryAccessibleInterface(start);
        QVERIFY(named);
        QCOMPARE(named->text(QAccessible::Name), QStringLiteral("Play video"));
        QCOMPARE(named->role(), QAccessible::Button);
        // The button may sit deeper than one level inside the box, so its corner is mapped to the
        // box's coordinates before comparing.
        const QRect button(start->mapTo(box, QPoint()), start->size());
        QVERIFY(box->rect().contains(button));
        // Two pixels in all are allowed, because centring odd and even sizes in whole pixels can
        // be off by one in each direction.
        QVERIFY((button.center() - box->rect().center()).manhattanLength() <= 2);

        // A real mouse click instead of press(), so it also shows that nothing lies over the
        // button.
        QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
        if (playable) {
            QTRY_COMPARE(players_.size(), 1);
            QVERIFY(players_.at(0)->now.playing);
        } else {
            QTRY_COMPARE(video.error(), QStringLiteral("Video playback is unavailable on this computer"));
            QVERIFY(start->isVisible());
            QCOMPARE(start->labelWidget()->text(), QStringLiteral("Retry"));
            const QList<QuorLabel *> labels = video.findChildren<QuorLabel *>();
            // Error text in a hidden label would help nobody, so visibility counts as well as the
            // words.
            QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](const QuorLabel *label) {
                return label->isVisible()
                    && label->text() == QStringLiteral("Video playback is unavailable on this computer");
            }));
        }
        // One click makes one request in both rows, even when no player can be made.
        QCOMPARE(accessCount(service_, "v1"), 1);
    }

    // No player on this computer, or no address: a clear message, no crash;
    // the play control then loads again with a fresh address.
    void videoUnavailable()
    {
        routeAccess("v1");
        const EventAttachment clip = EventAttachment::fromJson(mediaJson("v1", "video/webm", "clip.webm"));
        event_video_player::setFactory([](QWidget *, QString *why) {
            *why = QStringLiteral("Video playback is unavailable on this computer");
            return std::unique_ptr<event_video_player::Player>();
        });
        EventVideo video({clip, api(), service_.baseUrl(), false, false, 0});
        video.show();
        // The failure is kept in error() and does not come out of the awaited load as an
        // exception.
        QCoro::waitFor(video.load(true));
        QCOMPARE(video.error(), "Video playback is unavailable on this computer");
        // Players can be made again from here on, so the second failure can only come from the
        // access request. This also leaves the fake factory in place for the tests that follow.
        event_video_player::setFactory([this](QWidget *parent, QString *) {
            auto player = std::make_unique<FakeVideoPlayer>(parent);
            players_.append(player.get());
            return std::unique_ptr<event_video_player::Player>(std::move(player));
        });
        service_.route("GET", "/api/v1/attachments/v1/access", fake::Reply::json(500, QJsonObject{}));
        // With no player to play or pause, toggling starts a new load; the count of 2 is the first
        // load plus this one.
        video.toggle();
        QTRY_COMPARE(accessCount(service_, "v1"), 2);
        // The service counts a request before its reply has been handled, so the error is read
        // only after loading has ended.
        QTRY_VERIFY(!video.loading());
        QCOMPARE(video.error(), "Attachment is unavailable");
        // Without an address no player is created, even though the factory would now supply one.
        QVERIFY(players_.isEmpty());
    }

    // A feed of thousands of cards measures only the cards it paints; the
    // others count with an estimate.
    // A critical event's severity colour stays in its dot: the card's
    // outlined buttons ("Open link") are not filled with it.
    void severityColourStaysInItsDot()
    {
        const EventRecord event = EventRecord::fromJson(
            QJsonObject{{"id", "e1"},
                        {"activity", 1},
                        {"revision", 1},
                        {"payload",
                         QJsonObject{{"title", "Checkout is down"},
                                     {"severity", "critical"},
                                     {"url", "https://status.example.com/checkout"},
                                     {"url_label", "Open link"}}}});
        EventFeedModel model;
        QListView view;
        view.setModel(&model);
        auto *delegate = new EventCardDelegate(nullptr, &model, {}, &view);
        view.setItemDelegate(delegate);
        model.setEvents({event});
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = QRect(QPoint(0, 0), delegate->sizeHint(option, model.index(0)));
        option.rect.setWidth(700);
        // The height depends on the width, so it is asked for again once the width is 700; the
        // first hint only gives the rectangle a starting size.
        option.rect.setHeight(delegate->sizeHint(option, model.index(0)).height());
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // A plain white ground keeps the page's own colours out of the count.
        image.fill(Qt::white);
        QPainter painter(&image);
        delegate->paint(&painter, option, model.index(0));
        // Painting has to end before the pixels are read.
        painter.end();
        const QRgb red = quorvia_style::color(QuorColorRole::danger).rgb();
        int reds = 0;
        for (int y = 0; y < image.height(); ++y) {
            // Compares colour without alpha and only exact matches, so the blended pixels at the
            // edge of the dot do not count.
            for (int x = 0; x < image.width(); ++x)
                reds += (image.pixel(x, y) & 0xffffff) == (red & 0xffffff);
        }
        // The dot is a few dozen pixels; a filled button would be thousands.
        QVERIFY2(reds < 400, qPrintable(QString::number(reds)));
    }

    void feedMeasuresVisibleCards()
    {
        QList<EventRecord> events;
        // Activity runs down from 3000 to 1, so the list is handed over with the newest event
        // first, while the newest card is expected in the last row.
        for (int i = 3000; i > 0; --i)
            events.append(EventRecord::fromJson(
                QJsonObject{{"id", QStringLiteral("e%1").arg(i)},
                            {"activity", i},
                            {"revision", 1},
                            {"payload",
                             QJsonObject{{"title", QStringLiteral("Disk almost full on node %1").arg(i)},
                                         {"text", "Free space fell below 5 % on the data volume."}}}}));
        EventFeedModel model;
        QListView view;
        view.setModel(&model);
        auto *delegate = new EventCardDelegate(nullptr, &model, {}, &view);
        view.setItemDelegate(delegate);
        // With scrolling by pixel, the range and the bottom position depend on the heights of the
        // rows, estimated ones included.
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(720, 600);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        model.setEvents(events);
        view.scrollToBottom();
        view.viewport()->repaint();
        QTRY_VERIFY(delegate->measured() > 0);
        // A view 600 pixels high shows a handful of cards; 40 leaves room for extra layout passes
        // but is far below the 3000 that measuring every row would give.
        QVERIFY2(delegate->measured() < 40, qPrintable(QString::number(delegate->measured())));
        // The newest card, measured, is shown whole at the bottom.
        QTRY_VERIFY(view.visualRect(model.index(model.rowCount() - 1)).bottom() <= view.viewport()->height());
    }
};

QUORVIA_TEST_MAIN(EventMediaTest)
#include "tst_event_media.moc"
