#include "inbox/base/heap_release.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// What one burst of switching between conversations may take: the trim
// follows the last release by this much.
constexpr std::chrono::milliseconds kReleaseQuiet{400};
// glibc's own starting value of the mapping size.
constexpr int kMappedFrom = 128 * 1024;

void trimNow()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The timer of the application's thread that ends a burst (made again for
// a new application object).
QTimer *releaseTimer()
{
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kReleaseQuiet);
        QObject::connect(timer, &QTimer::timeout, timer, [] { QThreadPool::globalInstance()->start(trimNow); });
    }
    return timer;
}

} // namespace

namespace heap_release {

void configure()
{
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        mallopt(M_MMAP_THRESHOLD, kMappedFrom);
#endif
    });
}

void soon()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(
        app, [] { releaseTimer()->start(); }, Qt::QueuedConnection);
}

} // namespace heap_release
