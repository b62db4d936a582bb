/*
 * Drives the image viewer by clicks, double clicks and keys, and checks the scale, transform and
 * callbacks that result. Each test builds its own viewer with make(), whose image never arrives,
 * so zooming, panning and closing are tested with nothing loaded. The transform is set on the area
 * inside the viewer, and the viewer's own transform() reads it back.
 */
#include "customer/ui/image_viewer.h"
#include "support/test_env.h"

#include <QPointer>
#include "support/test_main.h"
#include <QtTest>

#include <memory>

class TestImageViewer : public QObject
{
    Q_OBJECT

    // An address nobody answers: the image stays loading.
    const QUrl url_{QStringLiteral("http://127.0.0.1:9/image.png")};

    // A null pointer leaves that callback empty, and the viewer then has no button for it. The
    // counters are held by address, so they have to outlive the viewer.
    std::unique_ptr<AttachmentImageViewer> make(int *previous = nullptr, int *next = nullptr)
    {
        AttachmentImageViewer::Callback onPrevious, onNext;
        if (previous)
            onPrevious = [previous] { ++*previous; };
        if (next)
            onNext = [next] { ++*next; };
        auto viewer = std::make_unique<AttachmentImageViewer>(
            url_, QStringLiteral("Photo"), [] {}, onPrevious, onNext);
        viewer->resize(800, 600);
        viewer->show();
        return viewer;
    }

private Q_SLOTS:
    void initTestCase() { testenv::isolateProfile(); }

    void zoomInSteps()
    {
        auto viewer = make();
        // Each click multiplies by 1.5, up to 7.59375. The next product, 11.390625, is cut to the
        // limit of 8, and a further click stays there.
        const QList<qreal> steps{1.5, 2.25, 3.375, 5.0625, 7.59375, 8, 8};
        for (const qreal expected : steps) {
            viewer->button(QStringLiteral("Zoom in"))->click();
            QCOMPARE(viewer->scale(), expected);
        }
        viewer->button(QStringLiteral("Reset zoom"))->click();
        QVERIFY(viewer->transform().isIdentity());
        viewer->button(QStringLiteral("Zoom out"))->click();
        // A step down from 1 would go below the unzoomed size, so 1 is the lower limit.
        QCOMPARE(viewer->scale(), 1.0);
    }

    void zoomKeepsCentre()
    {
        auto viewer = make();
        viewer->zoom(2);
        // Pan, then zoom: the image point under the centre stays there.
        QTransform panned = viewer->transform();
        // m31 and m32 hold the translation, so only the position moves, 37 right and 21 up; the
        // scale of 2 in m11 and m22 is kept.
        panned.setMatrix(panned.m11(), 0, 0, 0, panned.m22(), 0, panned.m31() + 37, panned.m32() - 21, 1);
        viewer->area()->setTransform(panned);
        const QPointF centre(viewer->area()->width() / 2.0, viewer->area()->height() / 2.0);
        const QPointF before = viewer->transform().inverted().map(centre);
        viewer->button(QStringLiteral("Zoom in"))->click();
        QCOMPARE(viewer->scale(), 3.0);
        const QPointF after = viewer->transform().inverted().map(centre);
        QVERIFY(qAbs(before.x() - after.x()) < 1e-9 && qAbs(before.y() - after.y()) < 1e-9);
    }

    void doubleClick()
    {
        auto viewer = make();
        QTest::mouseDClick(viewer->area(), Qt::LeftButton);
        QCOMPARE(viewer->scale(), 2.0);
        QTest::mouseDClick(viewer->area(), Qt::LeftButton);
        QVERIFY(viewer->transform().isIdentity());
    }

    void arrows_data()
    {
        QTest::addColumn<bool>("withCallbacks");
        QTest::newRow("with") << true;
        QTest::newRow("without") << false;
    }
    void arrows()
    {
        QFETCH(bool, withCallbacks);
        int previous = 0, next = 0;
        auto viewer = withCallbacks ? make(&previous, &next) : make();
        QCOMPARE(viewer->button(QStringLiteral("Previous image")) != nullptr, withCallbacks);
        QCOMPARE(viewer->button(QStringLiteral("Next image")) != nullptr, withCallbacks);
        QTest::keyClick(viewer.get(), Qt::Key_Left);
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        QTest::keyClick(viewer.get(), Qt::Key_Right);
        // Held keys that repeat do not count.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
        // The last constructor argument marks the press as an auto-repeat, so next stays at 2
        // instead of reaching 3.
        QCoreApplication::sendEvent(viewer.get(), &repeat);
        QCOMPARE(previous, withCallbacks ? 1 : 0);
        QCOMPARE(next, withCallbacks ? 2 : 0);
    }

    void escapeClosesWhileLoading()
    {
        auto owned = make();
        // A closed viewer destroys itself, so the unique_ptr must give it up first or it would be
        // deleted twice.
        QPointer<AttachmentImageViewer> viewer = owned.release();
        QVERIFY(!viewer->area()->loaded());
        QSignalSpy closed(viewer.data(), &AttachmentImageViewer::closed);
        QTest::keyClick(viewer.data(), Qt::Key_Escape);
        QCOMPARE(closed.size(), 1);
        QTRY_VERIFY(!viewer);
    }
};

QUORVIA_TEST_MAIN(TestImageViewer)
#include "tst_image_viewer.moc"
