// Remote assistance of the demo workspace: any nine-digit code pairs with a
// customer's computer, whose relay then sends a moving picture of its screen
// (JPEG images drawn here) that follows the operator's pointer, clicks and
// typing, so that the console's remote mode can be tried end to end.
#include "demo_api.h"
#include "demo_router.h"
#include "demo_state.h"

#include "support/fake_service.h"

#include <QBuffer>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <cmath>
#include <memory>

namespace demo {

namespace {

// Must stay under "/api/v1/remote/", the prefix that the event socket code skips; otherwise that
// code would take the token in the first relay frame and push sync events to this socket.
const QString kRelayPath = QStringLiteral("/api/v1/remote/connect");
constexpr QSize kRemoteScreen(1280, 720);
// Pictures per second the customer's side sends.
constexpr int kRemoteFramesPerSecond = 8;
// A relay that hears nothing from the console for this long stops sending.
constexpr qint64 kRemoteSilenceMs = 10000;
// In bytes. remoteScreenJpeg lowers the quality until a picture fits.
constexpr qsizetype kRemoteMaxImage = 256000;

// What the operator did on the customer's screen, drawn into the picture.
struct RemoteInput
{
    // Fractions of the screen's width and height, not pixels: (0.5, 0.5) is drawn at (640, 360).
    QPointF pointer{0.5, 0.5};
    QList<QPair<QPointF, qint64>> clicks; // where and when (ms since start)
    QString typed;
    // A count, not which keys; it does not go below zero.
    int keysDown = 0;
    // Rows scrolled so far; negative after scrolling the other way.
    int wheel = 0;
};

// One paired relay connection.
struct RemoteLink
{
    QString id;
    int socket = -1;
    QElapsedTimer clock;
    // In milliseconds of this link's clock. Zero is the first frame, so a console that then falls
    // silent still has the full silence limit.
    qint64 lastHeard = 0;
    RemoteInput input;
};

// Draws the whole picture anew from the time and the input, and keeps nothing between calls. The
// time must come from the clock that stamped the clicks, or their ripples would show at the wrong
// moment.
QByteArray remoteScreenJpeg(qint64 ms, const RemoteInput &input)
{
    // A new QImage has uninitialised pixels; the gradient covers all of them, so it has to be
    // painted first.
    QImage image(kRemoteScreen, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The desktop: a slowly shifting gradient with a taskbar.
    const double t = ms / 1000.0;
    QLinearGradient sky(0, 0, image.width(), image.height());
    // The hue swings between 180 and 220, one full swing in about 25 seconds.
    sky.setColorAt(0, QColor::fromHsv(int(200 + 20 * std::sin(t / 4)), 120, 160));
    sky.setColorAt(1, QColor::fromHsv(250, 140, 90));
    painter.fillRect(image.rect(), sky);
    painter.fillRect(QRect(0, image.height() - 48, image.width(), 48), QColor(30, 30, 40));
    for (int i = 0; i < 6; ++i)
        painter.fillRect(QRect(16 + i * 56, image.height() - 40, 40, 32), QColor::fromHsv(i * 50, 110, 220));

    // A window with a text field that fills with what the operator typed.
    const QRect window(140, 90, 620, 380);
    // The shadow goes first, so the window hides all but a strip at its right and bottom.
    painter.fillRect(window.translated(6, 8), QColor(0, 0, 0, 60));
    painter.fillRect(window, QColor(245, 245, 248));
    painter.fillRect(QRect(window.topLeft(), QSize(window.width(), 34)), QColor(60, 90, 170));
    const QRect field(window.left() + 24, window.top() + 60, window.width() - 48, 44);
    painter.setPen(QPen(QColor(120, 130, 150), 2));
    painter.drawRect(field);
    // Forty marks of 14 pixels plus the margin of 10 end at 570, which leaves just the 2 pixels of
    // the cursor in the 572 pixel wide field.
    const int shown = int(std::min<qsizetype>(input.typed.size(), 40));
    for (int i = 0; i < shown; ++i) {
        // Picks the end of the text: with 45 characters typed, shown is 40 and i = 0 reads index
        // 5.
        const QChar c = input.typed.at(input.typed.size() - shown + i);
        if (!c.isSpace())
            painter.fillRect(QRect(field.left() + 10 + i * 14, field.top() + 12, 10, 20), QColor(40, 40, 60));
    }
    if ((ms / 500) % 2 == 0)
        painter.fillRect(QRect(field.left() + 10 + shown * 14, field.top() + 10, 2, 24), QColor(40, 40, 60));
    // A list that scrolls with the wheel.
    for (int row = 0; row < 6; ++row) {
        // May be negative, and so may the remainder in C++, while a hue must not. For index -1,
        // -37 % 360 is -37, and adding 360 before the second remainder gives 323.
        const int index = row + input.wheel;
        painter.fillRect(QRect(window.left() + 24, window.top() + 130 + row * 38, window.width() - 48, 30),
                         QColor::fromHsv(((index * 37) % 360 + 360) % 360, 40, 235));
    }
    // Keys held light a lamp in the title bar.
    painter.setBrush(input.keysDown > 0 ? QColor(250, 200, 60) : QColor(90, 110, 180));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(window.right() - 20, window.top() + 17), 8, 8);

    // A clock hand and a bouncing ball keep the picture moving.
    const QPoint centre(1020, 200);
    painter.setBrush(QColor(250, 250, 250, 200));
    painter.drawEllipse(centre, 90, 90);
    painter.setPen(QPen(QColor(200, 60, 60), 6, Qt::SolidLine, Qt::RoundCap));
    // Screen y grows downwards, hence the minus: at t = 0 the hand points straight up, then turns
    // clockwise in about 6.3 seconds.
    painter.drawLine(centre, centre + QPoint(int(80 * std::sin(t)), int(-80 * std::cos(t))));
    painter.setPen(Qt::NoPen);
    // The absolute sines turn the ball back at its limits: x stays within 900 to 1140 and y within
    // 380 to 560.
    const double bx = 900 + 240 * std::abs(std::sin(t * 0.7));
    const double by = 560 - 180 * std::abs(std::sin(t * 1.9));
    painter.setBrush(QColor(255, 140, 40));
    painter.drawEllipse(QPointF(bx, by), 28, 28);

    // Clicks ripple for a second; the operator's pointer is an arrow.
    for (const auto &click : input.clicks) {
        const double age = (ms - click.second) / 1000.0;
        if (age < 0 || age > 1)
            continue;
        // The ring fades as it grows: at an age of 0.5 seconds its alpha is 127 and its radius 30.
        painter.setPen(QPen(QColor(255, 255, 255, int(255 * (1 - age))), 3));
        painter.setBrush(Qt::NoBrush);
        const QPointF at(click.first.x() * image.width(), click.first.y() * image.height());
        painter.drawEllipse(at, 10 + 40 * age, 10 + 40 * age);
    }
    const QPointF tip(input.pointer.x() * image.width(), input.pointer.y() * image.height());
    // The path starts at the pointer position, so the arrow's tip marks the exact spot.
    QPainterPath arrow(tip);
    arrow.lineTo(tip + QPointF(0, 22));
    arrow.lineTo(tip + QPointF(6, 17));
    arrow.lineTo(tip + QPointF(11, 27));
    arrow.lineTo(tip + QPointF(15, 25));
    arrow.lineTo(tip + QPointF(10, 15));
    arrow.lineTo(tip + QPointF(17, 15));
    arrow.closeSubpath();
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(Qt::white);
    painter.drawPath(arrow);
    painter.end();

    for (int quality : {70, 50, 30}) {
        // A fresh array for each quality, so that bytes of an attempt that was too large do not
        // end up in the next one.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        if (writer.write(image) && bytes.size() <= kRemoteMaxImage)
            return bytes;
    }
    // Reached when no quality could be written within the limit; tick then sends no picture this
    // time.
    return {};
}

// The relay and the pairing requests. It lives as long as the service.
class DemoRemote : public QObject
{
public:
    // Being a child of the service ties this object's lifetime to it. The timer is set up but not
    // started; the first paired link does that.
    DemoRemote(fake::Service &service, DemoState &state) : QObject(&service), service_(service), state_(state)
    {
        connect(&service_, &fake::Service::frameReceived, this, &DemoRemote::onFrame);
        timer_.setInterval(1000 / kRemoteFramesPerSecond);
        connect(&timer_, &QTimer::timeout, this, &DemoRemote::tick);
    }

    // Handles "request", "pair" and "stop" for a conversation the caller's session can see.
    // "request" only hands out an id; just "pair" records one that the relay will accept.
    fake::Reply act(const Call &call)
    {
        if (!state_.session(call.session->token) || !state_.conversation(*call.session, call.param(0)))
            return fail(404, QStringLiteral("Not found"));
        const QJsonObject body = call.request.json().toObject();
        const QString action = body.value(QStringLiteral("action")).toString();
        if (action == QLatin1String("request"))
            return ok(QJsonObject{{"id", newId()}});
        if (action == QLatin1String("pair")) {
            static const QRegularExpression nineDigits(QStringLiteral("^[0-9]{9}$"));
            if (!nineDigits.match(body.value(QStringLiteral("code")).toString()).hasMatch())
                return fail(400, QStringLiteral("Invalid connection code"));
            const QString id = newId();
            // The id stays until "stop", so a console that lost its connection can open a new one
            // with the same id.
            paired_.insert(id);
            return ok(QJsonObject{{"id", id}});
        }
        if (action == QLatin1String("stop")) {
            const QString id = body.value(QStringLiteral("id")).toVariant().toString();
            paired_.remove(id);
            // Several sockets may have joined with one id, so the loop goes on after a match. The
            // timer is left alone; tick stops it once no link remains.
            for (auto it = links_.begin(); it != links_.end();) {
                if (it->id == id)
                    it = links_.erase(it);
                else
                    ++it;
            }
            return ok(QJsonObject{{"ok", true}});
        }
        return fail(400, QStringLiteral("Unknown action"));
    }

private:
    QString newId() { return QStringLiteral("rc-%1").arg(++lastId_); }

    void onFrame(int socket, const QString &frame)
    {
        // An index outside the list gives an empty path, which is not the relay's, so such a frame
        // is ignored.
        if (service_.socketPaths().value(socket) != kRelayPath)
            return;
        const QJsonObject message = QJsonDocument::fromJson(frame.toUtf8()).object();
        auto link = links_.find(socket);
        if (link == links_.end()) {
            // The first frame names the pairing and carries the operator's token.
            const QString id = message.value(QStringLiteral("id")).toVariant().toString();
            if (message.value(QStringLiteral("role")).toString() != QLatin1String("operator") || !paired_.contains(id)
                || !state_.session(message.value(QStringLiteral("token")).toString())) {
                // No link is stored, so the next frame is again judged as a first one. This is
                // also how a console learns that its link was stopped or timed out: its next input
                // or heartbeat lands here.
                service_.pushText(QStringLiteral(R"({"type":"status","state":"ended"})"), socket);
                return;
            }
            RemoteLink fresh;
            fresh.id = id;
            fresh.socket = socket;
            fresh.clock.start();
            links_.insert(socket, fresh);
            service_.pushText(QStringLiteral(R"({"type":"status","state":"active"})"), socket);
            // Starting a running timer would restart its interval and delay the pictures of the
            // other links.
            if (!timer_.isActive())
                timer_.start();
            return;
        }
        // Any frame counts as a sign of life, not only input, so an idle operator keeps the
        // picture.
        link->lastHeard = link->clock.elapsed();
        if (message.value(QStringLiteral("type")).toString() != QLatin1String("input"))
            return;
        RemoteInput &input = link->input;
        const QString kind = message.value(QStringLiteral("kind")).toString();
        const QPointF at(message.value(QStringLiteral("x")).toDouble(), message.value(QStringLiteral("y")).toDouble());
        if (kind == QLatin1String("move")) {
            input.pointer = at;
        } else if (kind == QLatin1String("button")) {
            input.pointer = at;
            // Press and release both move the pointer, but only the press starts a ripple.
            if (message.value(QStringLiteral("down")).toBool())
                input.clicks.append({at, link->clock.elapsed()});
            while (input.clicks.size() > 8)
                input.clicks.removeFirst();
        } else if (kind == QLatin1String("text")) {
            input.typed += message.value(QStringLiteral("text")).toString();
            // More than the 40 characters drawn are kept, so removing some brings earlier ones
            // back into view.
            input.typed = input.typed.right(200);
        } else if (kind == QLatin1String("key")) {
            const bool down = message.value(QStringLiteral("down")).toBool();
            // A release can arrive without its press, for example after a "release" frame has
            // reset the count; the limit keeps it from going negative.
            input.keysDown = std::max(0, input.keysDown + (down ? 1 : -1));
            if (down && message.value(QStringLiteral("key")).toInt() == 8)
                input.typed.chop(1);
        } else if (kind == QLatin1String("wheel")) {
            // Only the sign of delta matters, so -120 and -3 both scroll by one row: the colour of
            // row 1 moves to row 0.
            input.wheel += message.value(QStringLiteral("delta")).toInt() < 0 ? 1 : -1;
        } else if (kind == QLatin1String("release")) {
            input.keysDown = 0;
        }
    }

    void tick()
    {
        for (auto it = links_.begin(); it != links_.end();) {
            // A console that went away stops sending heartbeats.
            if (it->clock.elapsed() - it->lastHeard > kRemoteSilenceMs) {
                // The console is not told; erase returns the next link, so the loop must not
                // advance as well.
                it = links_.erase(it);
                continue;
            }
            const QByteArray jpeg = remoteScreenJpeg(it->clock.elapsed(), it->input);
            if (!jpeg.isEmpty())
                service_.pushBinary(jpeg, it->socket);
            ++it;
        }
        // Without links there is nothing to draw; onFrame starts the timer again for the next one.
        if (links_.isEmpty())
            timer_.stop();
    }

    fake::Service &service_;
    DemoState &state_;
    QSet<QString> paired_;
    QHash<int, RemoteLink> links_; // by socket index
    QTimer timer_;
    int lastId_ = 0;
};

} // namespace

void addRemoteRoutes(Router &router, DemoState &state, fake::Service &service)
{
    // The service owns the object as its parent, and the handler keeps a bare pointer, so the
    // route must not be called once the service is gone.
    auto *remote = new DemoRemote(service, state);
    router.add("POST", QStringLiteral("/conversations/{}/remote"), Router::Access::SignedIn,
               [remote](const Call &call) { return remote->act(call); });
}

} // namespace demo
