#include "inbox/base/heap_release.h"

#include <QFile>
#include "support/test_main.h"
#include <QTest>

#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr size_t kMiB = 1024 * 1024;

// The process's resident memory in bytes.
size_t resident()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? size_t(fields.at(1).toULongLong()) * 4096 : 0;
}

} // namespace

// What a released thread or list leaves behind goes back to the system: large
// blocks as soon as they are freed, the free pages among small ones once the
// release is over.
class HeapReleaseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void largeBlocksAreGivenBackWhenFreedEvenAfterALargerOne()
    {
#if defined(__GLIBC__)
        heap_release::configure();
        // A reply's text of 8 MiB, freed: left to itself, glibc would keep
        // every later block up to that size in the heap.
        char *first = static_cast<char *>(std::malloc(8 * kMiB));
        QVERIFY(first);
        std::memset(first, 1, 8 * kMiB);
        std::free(first);

        const size_t mappedBefore = mallinfo2().hblkhd;
        char *second = static_cast<char *>(std::malloc(4 * kMiB));
        QVERIFY(second);
        std::memset(second, 1, 4 * kMiB);
        QVERIFY2(mallinfo2().hblkhd >= mappedBefore + 4 * kMiB, "the block came from the heap");
        std::free(second);
        QCOMPARE(mallinfo2().hblkhd, mappedBefore);
#else
        QSKIP("glibc's allocator only");
#endif
    }

    void freePagesAmongSmallBlocksAreGivenBackAfterARelease()
    {
#if defined(__GLIBC__)
        heap_release::configure();
        // 64 MiB of small blocks (a parsed thread), released while one block
        // after them stays: nothing can shrink the heap from its end.
        std::vector<void *> blocks;
        for (size_t i = 0; i < 64 * 1024; ++i) {
            blocks.push_back(std::malloc(1000));
            std::memset(blocks.back(), 1, 1000);
        }
        void *kept = std::malloc(1000);
        const size_t full = resident();
        for (void *block : blocks)
            std::free(block);
        QVERIFY2(resident() > full - 16 * kMiB, "freed pages went back without a release");

        heap_release::soon();
        QTRY_VERIFY2_WITH_TIMEOUT(resident() < full - 48 * kMiB, qPrintable(QString::number(resident() / kMiB)), 5000);
        std::free(kept);
#else
        QSKIP("glibc's allocator only");
#endif
    }
};

QUORVIA_TEST_GUILESS_MAIN(HeapReleaseTest)
#include "tst_heap_release.moc"
