/*
 * Checks how DesktopRemoteCanvas turns Qt events into JSON messages and encoded image bytes into a
 * picture, along with the two free functions that map points and keys. CanvasRig owns a canvas
 * whose callbacks store each message and count errors, and the tests compare the stored messages
 * as compact JSON text. Key events go to the canvas itself, mouse and wheel events to its inner
 * surface. Pointer tests wait until an image is shown, because positions are relative to the
 * picture, and clear the stored messages before the action they measure.
 */
#include "calls/ui/desktop_remote_canvas.h"
#include "support/test_env.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include "support/test_main.h"
#include <QtTest>

#include <optional>

namespace {

// One key event: the XKB keycode is the Linux input event code plus 8.
struct CanvasKeyStep
{
    bool press = true;
    int key = 0;
    // Zero stands for a key without a known place; sendsKeys then passes zero as the scan code and
    // does not add 8.
    quint32 evdev = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
    bool autoRepeat = false;
};

// Builds a press. A modifier key's own press is given with its modifier already set, while its
// release below is given without it.
CanvasKeyStep down(int key, quint32 evdev, Qt::KeyboardModifiers modifiers = {}, const QString &text = {},
                   bool autoRepeat = false)
{
    return {true, key, evdev, modifiers, text, autoRepeat};
}

CanvasKeyStep up(int key, quint32 evdev, Qt::KeyboardModifiers modifiers = {}, const QString &text = {},
                 bool autoRepeat = false)
{
    return {false, key, evdev, modifiers, text, autoRepeat};
}

// Linux input event codes.
constexpr quint32 kCanvasEvdevEscape = 1;
constexpr quint32 kCanvasEvdevTab = 15;
constexpr quint32 kCanvasEvdevEnter = 28;
constexpr quint32 kCanvasEvdevLeftCtrl = 29;
constexpr quint32 kCanvasEvdevA = 30;
constexpr quint32 kCanvasEvdevC = 46;
constexpr quint32 kCanvasEvdevSpace = 57;

// The image is filled because a new QImage has undefined pixels. The buffer writes straight into
// bytes, which therefore holds the encoded file on return.
QByteArray encodedImage(QSize size, const char *format = "PNG")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// QJsonObject keeps its keys sorted, so the text is the same in whatever order the sender filled
// the object: "down", "key", "kind".
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A canvas that records what it sends and how often it failed.
struct CanvasRig
{
    QList<QJsonObject> sent;
    int errors = 0;
    // Declared last so that it is destroyed first. Its callbacks use sent and errors through this,
    // and both must outlive the canvas. For the same reason a rig must stay where it was built.
    std::unique_ptr<DesktopRemoteCanvas> canvas;

    explicit CanvasRig(bool actualSize = false)
        : canvas(std::make_unique<DesktopRemoteCanvas>(
            actualSize, [this](const QJsonObject &message) { sent.append(message); }, [this] { ++errors; }))
    {
    }

    QStringList sentTexts() const
    {
        QStringList texts;
        for (const QJsonObject &message : sent)
            texts.append(compact(message));
        return texts;
    }
};

} // namespace

// Needed to use the list as a test data column, and placed outside the unnamed namespace because
// the macro specialises a Qt template at global scope.
Q_DECLARE_METATYPE(QList<CanvasKeyStep>)

class TestRemoteCanvas : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void mapsPoints_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QSizeF>("view");
        QTest::addColumn<QSizeF>("image");
        QTest::addColumn<bool>("inside");
        QTest::addColumn<QPointF>("expected");

        const QSizeF view(1000, 500);
        // 800x600 fits into 1000x500 at a scale of 5/6, about 667 wide, with bars of about 167 on
        // both sides. So x = 500 is the middle of the picture, and x = 100 in the next row falls
        // on a bar.
        QTest::newRow("centre of a pillarboxed image")
            << QPointF(500, 250) << view << QSizeF(800, 600) << true << QPointF(0.5, 0.5);
        QTest::newRow("letterbox bar beside it") << QPointF(100, 250) << view << QSizeF(800, 600) << false << QPointF();
        // 600x600 shrinks to 500x500 and covers x from 250 to 750. The left edge maps to 0 and
        // belongs to the picture; 750 would map to 1 and is left out.
        QTest::newRow("top-left corner") << QPointF(250, 0) << view << QSizeF(600, 600) << true << QPointF(0, 0);
        QTest::newRow("right edge excluded") << QPointF(750, 100) << view << QSizeF(600, 600) << false << QPointF();
        QTest::newRow("bottom edge excluded") << QPointF(500, 500) << view << QSizeF(600, 600) << false << QPointF();
        QTest::newRow("letterbox above a wide image")
            << QPointF(500, 10) << view << QSizeF(2000, 500) << false << QPointF();
        // 2000x500 shrinks to 1000x250 and covers y from 125 to 375. The point (250, 250) gives
        // 250/1000 = 0.25 and 125/250 = 0.5, while y = 10 in the row above lies over the picture.
        QTest::newRow("wide image") << QPointF(250, 250) << view << QSizeF(2000, 500) << true << QPointF(0.25, 0.5);
        // An empty or negative size gives no point at all, so nothing is divided by a zero width
        // or height.
        QTest::newRow("empty view") << QPointF(0, 0) << QSizeF(0, 500) << QSizeF(800, 600) << false << QPointF();
        QTest::newRow("empty image") << QPointF(10, 10) << view << QSizeF(800, 0) << false << QPointF();
        QTest::newRow("negative view") << QPointF(10, 10) << QSizeF(-5, 500) << QSizeF(800, 600) << false << QPointF();
    }

    void mapsPoints()
    {
        QFETCH(QPointF, point);
        QFETCH(QSizeF, view);
        QFETCH(QSizeF, image);
        QFETCH(bool, inside);
        QFETCH(QPointF, expected);
        const std::optional<QPointF> mapped = desktop_remote_canvas::desktopRemotePoint(point, view, image);
        // Checked before the value is used; QCOMPARE leaves the function on a mismatch, so an
        // empty result is never dereferenced below.
        QCOMPARE(mapped.has_value(), inside);
        if (inside) {
            QVERIFY2(qAbs(mapped->x() - expected.x()) < 1e-9, qPrintable(QString::number(mapped->x())));
            QVERIFY2(qAbs(mapped->y() - expected.y()) < 1e-9, qPrintable(QString::number(mapped->y())));
            QVERIFY(mapped->x() >= 0 && mapped->x() < 1 && mapped->y() >= 0 && mapped->y() < 1);
        }
    }

    // Pairs a Linux input code and a Qt key with the Windows virtual-key code expected for them.
    void mapsVirtualKeys_data()
    {
        QTest::addColumn<uint>("evdev");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected"); // -1: no code

        QTest::newRow("A") << 30u << int(Qt::Key_A) << 65;
        QTest::newRow("C") << 46u << int(Qt::Key_C) << 67;
        QTest::newRow("Q") << 16u << int(Qt::Key_Q) << 81;
        QTest::newRow("Z") << 44u << int(Qt::Key_Z) << 90;
        QTest::newRow("M") << 50u << int(Qt::Key_M) << 77;
        // The Qt key is a Cyrillic letter, but the result is still 65: the place on the keyboard
        // decides, not the character of the current layout.
        QTest::newRow("A in a Cyrillic layout") << 30u << 0x0424 << 65;
        QTest::newRow("1") << 2u << int(Qt::Key_1) << 49;
        QTest::newRow("9") << 10u << int(Qt::Key_9) << 57;
        QTest::newRow("0") << 11u << int(Qt::Key_0) << 48;
        QTest::newRow("! on the 1 key") << 2u << int(Qt::Key_Exclam) << 49;
        QTest::newRow("F1") << 59u << int(Qt::Key_F1) << 112;
        QTest::newRow("F10") << 68u << int(Qt::Key_F10) << 121;
        // F1 to F10 have the consecutive codes 59 to 68, but F11 jumps to 87, so one fixed offset
        // cannot cover the whole row.
        QTest::newRow("F11") << 87u << int(Qt::Key_F11) << 122;
        QTest::newRow("F12") << 88u << int(Qt::Key_F12) << 123;
        QTest::newRow("Enter") << 28u << int(Qt::Key_Return) << 13;
        QTest::newRow("numpad Enter") << 96u << int(Qt::Key_Enter) << 13;
        QTest::newRow("Escape") << 1u << int(Qt::Key_Escape) << 27;
        QTest::newRow("Backspace") << 14u << int(Qt::Key_Backspace) << 8;
        QTest::newRow("Tab") << 15u << int(Qt::Key_Tab) << 9;
        QTest::newRow("Shift+Tab") << 15u << int(Qt::Key_Backtab) << 9;
        QTest::newRow("Space") << 57u << int(Qt::Key_Space) << 32;
        // Shift gives the general code 16 even for the right-hand key, whereas the two Windows
        // keys below keep separate codes, 91 and 92.
        QTest::newRow("right Shift") << 54u << int(Qt::Key_Shift) << 16;
        QTest::newRow("left Control") << 29u << int(Qt::Key_Control) << 17;
        QTest::newRow("right Alt") << 100u << int(Qt::Key_Alt) << 18;
        QTest::newRow("left Windows") << 125u << int(Qt::Key_Meta) << 91;
        QTest::newRow("right Windows") << 126u << int(Qt::Key_Meta) << 92;
        QTest::newRow("Super_L") << 125u << int(Qt::Key_Super_L) << 91;
        QTest::newRow("arrow left") << 105u << int(Qt::Key_Left) << 37;
        QTest::newRow("arrow down") << 108u << int(Qt::Key_Down) << 40;
        QTest::newRow("Delete") << 111u << int(Qt::Key_Delete) << 46;
        QTest::newRow("Page down") << 109u << int(Qt::Key_PageDown) << 34;
        QTest::newRow("Caps lock") << 58u << int(Qt::Key_CapsLock) << 20;
        QTest::newRow("minus") << 12u << int(Qt::Key_Minus) << 189;
        QTest::newRow("quote") << 40u << int(Qt::Key_Apostrophe) << 222;
        QTest::newRow("backquote") << 41u << int(Qt::Key_QuoteLeft) << 192;
        QTest::newRow("slash") << 53u << int(Qt::Key_Slash) << 191;
        // With no place given, the Qt key is used instead, so Key_B gives 66.
        QTest::newRow("letter without a place") << 0u << int(Qt::Key_B) << 66;
        QTest::newRow("unknown key") << 150u << int(Qt::Key_Launch0) << -1;
        QTest::newRow("media key") << 164u << int(Qt::Key_MediaPlay) << -1;
    }

    void mapsVirtualKeys()
    {
        QFETCH(uint, evdev);
        QFETCH(int, key);
        QFETCH(int, expected);
        const std::optional<int> vk = desktop_remote_canvas::desktopVirtualKey(evdev, key);
        QCOMPARE(vk.value_or(-1), expected);
    }

    void sendsKeys_data()
    {
        QTest::addColumn<QList<CanvasKeyStep>>("steps");
        QTest::addColumn<QStringList>("expected");

        const auto ctrl = Qt::ControlModifier;
        const QString k17d = R"({"down":true,"key":17,"kind":"key"})";
        const QString k17u = R"({"down":false,"key":17,"kind":"key"})";
        const QString k67d = R"({"down":true,"key":67,"kind":"key"})";
        const QString k67u = R"({"down":false,"key":67,"kind":"key"})";

        // A printable key without Control goes out as text on the press; its release sends
        // nothing.
        QTest::newRow("a is text") << QList<CanvasKeyStep>{down(Qt::Key_A, kCanvasEvdevA, {}, "a"),
                                                           up(Qt::Key_A, kCanvasEvdevA, {}, "a")}
                                   << QStringList{R"({"kind":"text","text":"a"})"};
        // With Control held, the event's text is a control character, so key codes are sent and
        // each press has its matching release.
        QTest::newRow("Control+C") << QList<CanvasKeyStep>{down(Qt::Key_Control, kCanvasEvdevLeftCtrl, ctrl),
                                                           down(Qt::Key_C, kCanvasEvdevC, ctrl, QStringLiteral("\x03")),
                                                           up(Qt::Key_C, kCanvasEvdevC, ctrl, QStringLiteral("\x03")),
                                                           up(Qt::Key_Control, kCanvasEvdevLeftCtrl)}
                                   << QStringList{k17d, k67d, k67u, k17u};
        // Six events give five messages. The release marked as auto-repeat is dropped, so the
        // remote side sees C held down, while the repeated press is passed on.
        QTest::newRow("Control+C held with X11 auto-repeat")
            << QList<CanvasKeyStep>{down(Qt::Key_Control, kCanvasEvdevLeftCtrl, ctrl),
                                    down(Qt::Key_C, kCanvasEvdevC, ctrl, QStringLiteral("\x03")),
                                    up(Qt::Key_C, kCanvasEvdevC, ctrl, QStringLiteral("\x03"), true),
                                    down(Qt::Key_C, kCanvasEvdevC, ctrl, QStringLiteral("\x03"), true),
                                    up(Qt::Key_C, kCanvasEvdevC, ctrl, QStringLiteral("\x03")),
                                    up(Qt::Key_Control, kCanvasEvdevLeftCtrl)}
            << QStringList{k17d, k67d, k67d, k67u, k17u};
        QTest::newRow("Space alone is text") << QList<CanvasKeyStep>{down(Qt::Key_Space, kCanvasEvdevSpace, {}, " "),
                                                                     up(Qt::Key_Space, kCanvasEvdevSpace, {}, " ")}
                                             << QStringList{R"({"kind":"text","text":" "})"};
        QTest::newRow("Control+Space is key 32")
            << QList<CanvasKeyStep>{down(Qt::Key_Control, kCanvasEvdevLeftCtrl, ctrl),
                                    down(Qt::Key_Space, kCanvasEvdevSpace, ctrl, " "),
                                    up(Qt::Key_Space, kCanvasEvdevSpace, ctrl, " "),
                                    up(Qt::Key_Control, kCanvasEvdevLeftCtrl)}
            << QStringList{k17d, R"({"down":true,"key":32,"kind":"key"})", R"({"down":false,"key":32,"kind":"key"})",
                           k17u};
        // The event carries the text "\r", yet Enter is sent as a key, with both a press and a
        // release.
        QTest::newRow("Enter is a key") << QList<CanvasKeyStep>{down(Qt::Key_Return, kCanvasEvdevEnter, {}, "\r"),
                                                                up(Qt::Key_Return, kCanvasEvdevEnter, {}, "\r")}
                                        << QStringList{R"({"down":true,"key":13,"kind":"key"})",
                                                       R"({"down":false,"key":13,"kind":"key"})"};
        QTest::newRow("Tab reaches the canvas")
            << QList<CanvasKeyStep>{down(Qt::Key_Tab, kCanvasEvdevTab, {}, "\t"),
                                    up(Qt::Key_Tab, kCanvasEvdevTab, {}, "\t")}
            << QStringList{R"({"down":true,"key":9,"kind":"key"})", R"({"down":false,"key":9,"kind":"key"})"};
        // The canvas remembers which keys it has sent down. A release without an earlier press,
        // for instance of a key pressed in another window, must not reach the remote side.
        QTest::newRow("a key never sent down sends no up")
            << QList<CanvasKeyStep>{up(Qt::Key_Escape, kCanvasEvdevEscape)} << QStringList{};
        QTest::newRow("unmapped key sends nothing")
            << QList<CanvasKeyStep>{down(Qt::Key_MediaPlay, 164), up(Qt::Key_MediaPlay, 164)} << QStringList{};
    }

    void sendsKeys()
    {
        QFETCH(QList<CanvasKeyStep>, steps);
        QFETCH(QStringList, expected);
        CanvasRig rig;
        for (const CanvasKeyStep &step : steps) {
            QKeyEvent event(step.press ? QEvent::KeyPress : QEvent::KeyRelease, step.key, step.modifiers,
                            step.evdev ? step.evdev + 8 : 0, 0, 0, step.text, step.autoRepeat);
            QApplication::sendEvent(rig.canvas.get(), &event);
            // Accepted even when nothing is sent, so that an unmapped key does not travel on to a
            // parent widget.
            QVERIFY(event.isAccepted());
        }
        QCOMPARE(rig.sentTexts(), expected);
    }

    void takesShortcutsAndTab()
    {
        CanvasRig rig;
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_W, Qt::ControlModifier, 25 + 8, 0, 0, QString());
        // Cleared first, so that an accepted event can only be the canvas's doing. Accepting a
        // ShortcutOverride makes Qt deliver Control+W as an ordinary key press and not run a
        // shortcut.
        override.ignore();
        QApplication::sendEvent(rig.canvas.get(), &override);
        QVERIFY(override.isAccepted());
        // Strong focus means that the canvas can be reached by Tab as well as by a click.
        QCOMPARE(rig.canvas->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(rig.canvas->accessibleName(), QStringLiteral("Remote screen"));
    }

    void sendsPointer_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("right button on the image")
            << QPoint(500, 250)
            << QStringList{R"({"button":2,"down":true,"kind":"button","x":0.5,"y":0.5})",
                           R"({"button":2,"down":false,"kind":"button","x":0.5,"y":0.5})"};
        // The press and the release both fall on the bar, yet just one message results: a general
        // release without a position.
        QTest::newRow("on the letterbox bar") << QPoint(100, 250) << QStringList{R"({"kind":"release"})"};
    }

    void sendsPointer()
    {
        QFETCH(QPoint, at);
        QFETCH(QStringList, expected);
        CanvasRig rig;
        rig.canvas->resize(1000, 500);
        rig.canvas->show();
        // The spy exists before the bytes are handed over, so the signal cannot be missed.
        QSignalSpy shown(rig.canvas.get(), &DesktopRemoteCanvas::imageShown);
        rig.canvas->setBytes(encodedImage(QSize(800, 600)));
        QVERIFY(shown.wait());
        QWidget *surface = rig.canvas->surface();
        // The expected positions assume a 1000x500 surface, so the layout has to settle before any
        // event is sent.
        QTRY_COMPARE(surface->size(), QSize(1000, 500));
        rig.sent.clear();

        QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::RightButton, Qt::RightButton, {});
        QApplication::sendEvent(surface, &press);
        // The list of held buttons is empty here, because Qt describes the state after the button
        // has come up.
        QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::RightButton, Qt::NoButton,
                            {});
        QApplication::sendEvent(surface, &release);
        QCOMPARE(rig.sentTexts(), expected);
    }

    void sendsMovesOverTheImageOnly()
    {
        CanvasRig rig;
        rig.canvas->resize(1000, 500);
        rig.canvas->show();
        QSignalSpy shown(rig.canvas.get(), &DesktopRemoteCanvas::imageShown);
        rig.canvas->setBytes(encodedImage(QSize(800, 600)));
        QVERIFY(shown.wait());
        QWidget *surface = rig.canvas->surface();
        QTRY_COMPARE(surface->size(), QSize(1000, 500));
        rig.sent.clear();
        // The first point lies on the bar, which ends at about x = 167, and sends nothing; the
        // second is the centre of the picture and gives the single message expected.
        for (const QPoint at : {QPoint(100, 100), QPoint(500, 250)}) {
            QMouseEvent move(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
            QApplication::sendEvent(surface, &move);
        }
        QCOMPARE(rig.sentTexts(), QStringList{R"({"kind":"move","x":0.5,"y":0.5})"});
    }

    void sendsWheelOnlyWithFocus_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("towards the user") << true << -120 << QStringList{R"({"delta":-120,"kind":"wheel"})"};
        QTest::newRow("away from the user") << true << 120 << QStringList{R"({"delta":120,"kind":"wheel"})"};
        QTest::newRow("without focus") << false << -120 << QStringList{};
    }

    void sendsWheelOnlyWithFocus()
    {
        QFETCH(bool, focused);
        QFETCH(int, angle);
        QFETCH(QStringList, expected);
        QWidget window;
        auto *other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        // Declared after the window and so destroyed before it. The canvas is a child of the
        // window for a while, but its unique_ptr deletes it first, and a deleted child leaves its
        // parent's list.
        CanvasRig rig;
        rig.canvas->setParent(&window);
        rig.canvas->setGeometry(0, 0, 400, 300);
        other->setGeometry(0, 300, 400, 20);
        window.resize(400, 320);
        window.show();
        // A widget can only hold keyboard focus in an active window, so the focus changes below
        // have to wait for this.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (focused)
            rig.canvas->setFocus();
        else
            other->setFocus();
        QTRY_COMPARE(rig.canvas->hasFocus(), focused);
        // Gaining or losing focus may itself have sent messages, and only those caused by the
        // wheel are to be compared.
        rig.sent.clear();

        QWidget *surface = rig.canvas->surface();
        const QPointF at(100, 100);
        // Only the angle delta is filled in, and its vertical part is the delta expected in the
        // message. The event goes straight to the surface, so the missing focus is what keeps the
        // last row silent.
        QWheelEvent wheel(at, surface->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, {}, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(surface, &wheel);
        QCOMPARE(rig.sentTexts(), expected);
        rig.canvas->setParent(nullptr);
    }

    void releasesOnSizeSwitchAndFocusLoss()
    {
        QWidget window;
        auto *other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        CanvasRig rig;
        rig.canvas->setParent(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        rig.canvas->setFocus();
        QTRY_VERIFY(rig.canvas->hasFocus());
        rig.sent.clear();

        // The rig starts in fitted mode, so this is a real switch. Keys or buttons held at that
        // moment must not stay down on the remote side, hence the release.
        rig.canvas->setActualSize(true);
        QCOMPARE(rig.sentTexts(), QStringList{R"({"kind":"release"})"});
        other->setFocus();
        // The second release comes from the loss of focus, for the same reason: the canvas would
        // no longer see the keys come up.
        QTRY_COMPARE(rig.sentTexts().size(), 2);
        QCOMPARE(rig.sentTexts().last(), QStringLiteral(R"({"kind":"release"})"));
        rig.canvas->setParent(nullptr);
    }

    void showsActualSize()
    {
        CanvasRig rig(true);
        rig.canvas->resize(300, 200);
        rig.canvas->show();
        QSignalSpy shown(rig.canvas.get(), &DesktopRemoteCanvas::imageShown);
        rig.canvas->setBytes(encodedImage(QSize(640, 480)));
        QVERIFY(shown.wait());
        // The surface takes the size of the image, 640x480, although the canvas is only 300x200.
        // Back in fitted mode it shrinks to the canvas again.
        QCOMPARE(rig.canvas->surface()->size(), QSize(640, 480));
        rig.canvas->setActualSize(false);
        QTRY_COMPARE(rig.canvas->surface()->size(), QSize(300, 200));
    }

    void refusesImages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("refused");
        // The limit is 8192 pixels on a side, and the next two rows exceed it by one pixel in each
        // direction. The other side is 2 pixels, which keeps the test images small.
        QTest::newRow("largest accepted") << encodedImage(QSize(8192, 2)) << false;
        QTest::newRow("too wide") << encodedImage(QSize(8193, 2)) << true;
        QTest::newRow("too tall") << encodedImage(QSize(2, 8193)) << true;
        QTest::newRow("not an image") << QByteArray("not an image at all") << true;
        QTest::newRow("JPEG") << encodedImage(QSize(64, 48), "JPG") << false;
    }

    void refusesImages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refused);
        CanvasRig rig;
        rig.canvas->setBytes(bytes);
        // A refused image also counts as a finished decode, so this wait ends in every row.
        QTRY_COMPARE(rig.canvas->decodesFinished(), 1);
        QCOMPARE(rig.errors, refused ? 1 : 0);
        QCOMPARE(rig.canvas->image().isNull(), refused);
        // A refused canvas decodes nothing more and fails only once.
        rig.canvas->setBytes(encodedImage(QSize(10, 10)));
        if (refused) {
            QVERIFY(!rig.canvas->decoding());
            QCOMPARE(rig.errors, 1);
        }
    }

    // While one image is being decoded, only the latest of those that arrive is kept; the ones in
    // between are dropped.
    void newestImageWins()
    {
        CanvasRig rig;
        QSignalSpy shown(rig.canvas.get(), &DesktopRemoteCanvas::imageShown);
        rig.canvas->setBytes(encodedImage(QSize(1920, 1080)));
        // Decoding runs in the background and is still going on when setBytes returns, so the
        // three images below arrive while it is busy.
        QVERIFY(rig.canvas->decoding());
        rig.canvas->setBytes(encodedImage(QSize(20, 10)));
        rig.canvas->setBytes(encodedImage(QSize(30, 10)));
        rig.canvas->setBytes(encodedImage(QSize(40, 10)));
        // Four images were handed over but two are decoded: the first, which had already begun,
        // and the last. The 20 and 30 pixel wide ones were replaced while they waited.
        QTRY_COMPARE(rig.canvas->decodesFinished(), 2);
        QVERIFY(!rig.canvas->decoding());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(rig.canvas->image().size(), QSize(40, 10));
        QCOMPARE(rig.errors, 0);
    }
};

QUORVIA_TEST_MAIN(TestRemoteCanvas)
#include "tst_remote_canvas.moc"
