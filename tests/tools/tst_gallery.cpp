/*
 * Starts the gallery program as a separate process and judges it from outside, by its exit code
 * and by the PNG files it leaves in a temporary folder. initTestCase builds the program's path
 * from QUORVIA_OUTPUT_DIR and keeps it in a member that both tests start from; if it fails, Qt
 * Test runs neither. One test renders everything in a single run, checks the pictures against the
 * product of page, appearance, language and scale, and then samples pixels. The other passes no
 * arguments and expects a refusal. Both choose the offscreen platform, so no display is needed.
 */
#include "support/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include "support/test_main.h"
#include <QtTest>

// Runs quorvia-gallery from the build's output folder and checks the
// pictures it promises.
class TestGallery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void rendersEveryPageInBothAppearancesLanguagesAndScales();
    void refusesAMissingFolderArgument();

private:
    QString program_;
};

void TestGallery::initTestCase()
{
    testenv::isolateProfile();
    const QString outputDir = qEnvironmentVariable("QUORVIA_OUTPUT_DIR");
    QVERIFY2(!outputDir.isEmpty(), "QUORVIA_OUTPUT_DIR is not set");
    program_ = QDir(outputDir).filePath(QStringLiteral("quorvia-gallery"));
    QVERIFY2(QFileInfo(program_).isExecutable(), qPrintable(program_ + QStringLiteral(" is missing")));
}

void TestGallery::rendersEveryPageInBothAppearancesLanguagesAndScales()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    // Neither level of this folder exists yet, so the program has to create the whole path itself.
    const QString folder = out.filePath(QStringLiteral("pictures/nested"));

    QProcess gallery;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gallery.setProcessEnvironment(env);
    gallery.start(program_, {QStringLiteral("--languages"), QStringLiteral("en,ru"), folder});
    // One run draws 21 pages x 2 appearances x 2 languages x 2 scales = 168 pictures, hence the
    // four minutes. The wait also returns false when the program could not be started.
    QVERIFY(gallery.waitForFinished(240000));
    QCOMPARE(gallery.exitStatus(), QProcess::NormalExit);
    QVERIFY2(gallery.exitCode() == 0, gallery.readAllStandardError().constData());

    const QStringList pages{QStringLiteral("buttons"),       QStringLiteral("forms"),
                            QStringLiteral("cards"),         QStringLiteral("dialog"),
                            QStringLiteral("select-menu"),   QStringLiteral("action-menu"),
                            QStringLiteral("more-panel"),    QStringLiteral("navigation"),
                            QStringLiteral("compact"),       QStringLiteral("language-shell"),
                            QStringLiteral("language-menu"), QStringLiteral("scripts"),
                            QStringLiteral("shell-wide"),    QStringLiteral("shell-narrow"),
                            QStringLiteral("shell-more"),    QStringLiteral("billing-plans"),
                            QStringLiteral("billing-usage"), QStringLiteral("billing-programme"),
                            QStringLiteral("analytics"),     QStringLiteral("notification-centre"),
                            QStringLiteral("remote-canvas")};
    // The signed-in console is taken at the window sizes it is shown at.
    const QHash<QString, QSize> windowSizes{{QStringLiteral("shell-wide"), QSize(1280, 720)},
                                            {QStringLiteral("shell-narrow"), QSize(800, 700)},
                                            {QStringLiteral("shell-more"), QSize(1280, 720)}};
    QSet<QString> expected;
    for (const QString &page : pages) {
        for (const QString &appearance : {QStringLiteral("light"), QStringLiteral("dark")}) {
            // Carries the 1x size over to the 2x check, so the scale loop has to visit "1" before
            // "2". Each language sets it anew, as its texts may need another size.
            QSize single;
            for (const QString &language : {QStringLiteral("en"), QStringLiteral("ru")}) {
                for (const QString &scale : {QStringLiteral("1"), QStringLiteral("2")}) {
                    const QString name = QStringLiteral("%1-%2-%3-%4x.png").arg(page, appearance, language, scale);
                    expected.insert(name);
                    const QString path = QDir(folder).filePath(name);
                    QImage image;
                    QVERIFY2(image.load(path, "PNG"), qPrintable(name));
                    QVERIFY2(image.width() > 40 && image.height() > 40, qPrintable(name));
                    if (scale == QLatin1String("1")) {
                        single = image.size();
                        if (windowSizes.contains(page))
                            QCOMPARE(single, windowSizes.value(page));
                    } else {
                        // 2x is the same layout at twice the pixels.
                        QVERIFY2(std::abs(image.width() - 2 * single.width()) <= 2, qPrintable(name));
                        // Two pixels of slack allow for rounding: a 1x height of 101 accepts 200
                        // to 204 at 2x.
                        QVERIFY2(std::abs(image.height() - 2 * single.height()) <= 2, qPrintable(name));
                    }
                }
            }
        }
    }
    const QStringList written = QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files);
    // The expected pictures have all loaded by now, so what this adds is a failure on a PNG too
    // many, such as one of a page absent from the list above.
    QCOMPARE(QSet<QString>(written.begin(), written.end()), expected);

    // Light and dark differ: the page background follows the appearance.
    QImage light(QDir(folder).filePath(QStringLiteral("buttons-light-en-1x.png")));
    QImage dark(QDir(folder).filePath(QStringLiteral("buttons-dark-en-1x.png")));
    // The size check above puts (2, 2) inside the picture. qGray runs from 0 to 255, and the wide
    // gap between the two limits leaves room for tinted backgrounds.
    QVERIFY(qGray(light.pixel(2, 2)) > 200);
    QVERIFY(qGray(dark.pixel(2, 2)) < 60);

    // The open "More" sheet dims the console beside it.
    const auto picture = [&folder](const char *name) {
        return QImage(QDir(folder).filePath(QString::fromLatin1(name)));
    };
    // Both pictures were held to 1280 x 720 above, so (1000, 600) is the same spot of the window
    // in each.
    const QImage wide = picture("shell-wide-light-en-1x.png");
    const QImage more = picture("shell-more-light-en-1x.png");
    QVERIFY(qGray(wide.pixel(1000, 600)) > qGray(more.pixel(1000, 600)));
}

void TestGallery::refusesAMissingFolderArgument()
{
    QProcess gallery;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    gallery.setProcessEnvironment(env);
    gallery.start(program_, {});
    QVERIFY(gallery.waitForFinished(30000));
    QCOMPARE(gallery.exitCode(), 2);
}

QUORVIA_TEST_GUILESS_MAIN(TestGallery)
#include "tst_gallery.moc"
