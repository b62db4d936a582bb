#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/test_main.h"
#include <QtTest>

#include <dlfcn.h>

// The app library the host loads (data/libquorvia_app.so in the output
// folder): it offers the host its entry point and nothing else, and loading
// it does not load Qt Multimedia, which waits for the first voice note.
class TestShippedLibrary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void exportsTheEntryPointOnly();
    void cleanupTestCase();

private:
    static bool mapped(const char *name);

    void *library_ = nullptr;
};

bool TestShippedLibrary::mapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

void TestShippedLibrary::initTestCase()
{
    testenv::isolateProfile();
    const QString outputDir = qEnvironmentVariable("QUORVIA_OUTPUT_DIR");
    QVERIFY2(!outputDir.isEmpty(), "QUORVIA_OUTPUT_DIR is not set");
    const QString file = QDir(outputDir).filePath(QStringLiteral("data/libquorvia_app.so"));
    QVERIFY2(QFileInfo::exists(file), qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY2(QFileInfo::exists(QDir(outputDir).filePath(QStringLiteral("data/libquorvia_media.so"))),
             "the media module is not beside the app library");
    QVERIFY(!mapped("libQt6Multimedia"));
    library_ = dlopen(QFile::encodeName(file).constData(), RTLD_LAZY | RTLD_LOCAL);
    QVERIFY2(library_, dlerror());
}

void TestShippedLibrary::exportsTheEntryPointOnly()
{
    QVERIFY(dlsym(library_, "quorvia_interface_version"));
    QVERIFY(dlsym(library_, "quorvia_start"));
    // A metaobject and a function of the app, by their linker names.
    for (const char *hidden :
         {"_ZN10AuthScreen16staticMetaObjectE", "_ZN4i18n1tERK7QStringRK5QListISt4pairIS0_8QVariantEE"})
        QVERIFY2(!dlsym(library_, hidden), hidden);
    QVERIFY(!mapped("libQt6Multimedia"));
}

void TestShippedLibrary::cleanupTestCase()
{
    // Left loaded: Qt keeps pointers into libraries it has seen.
}

QUORVIA_TEST_MAIN(TestShippedLibrary)
#include "tst_shipped_library.moc"
