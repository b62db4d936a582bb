// What the chat cache costs the UI thread: a put of a 200-message thread into
// a full cache, the same put when nothing changed, opening a full 4 MiB cache
// and the first read of a thread after opening. Prints medians in ms.

#include "bench_threads.h"
#include "foundation/store/preferences.h"
#include "inbox/store/chat_cache.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Preferences store(dir.filePath("bench.sqlite"));
    const QString api = QStringLiteral("https://api.quorvia.io");

    // A full cache: 102 entries close to 4 MiB in all.
    {
        auto cache = ChatCache::open(&store, api, "42", "7");
        for (int i = 0; i < 110; ++i)
            cache->put(QStringLiteral("customer:%1").arg(i), bench::thread(40, 0, 800));
        std::printf("full cache: %lld entries, %lld bytes as one JSON text\n",
                    static_cast<long long>(cache->names().size()), static_cast<long long>(cache->sizeInBytes()));
    }

    auto cache = ChatCache::open(&store, api, "42", "7");
    const QJsonObject sample = bench::thread(200, 0, 300);
    std::printf("200-message thread: %lld bytes of JSON\n",
                static_cast<long long>(QJsonDocument(sample).toJson(QJsonDocument::Compact).size()));

    int round = 1;
    QList<QJsonObject> changed;
    for (int i = 0; i < 60; ++i)
        changed.append(bench::thread(200, round++, 300));
    int next = 0;
    const double put = medianMs(60, [&] { cache->put("customer:open", changed[next++]); });
    const double unchanged = medianMs(60, [&] { cache->put("customer:open", changed.last()); });

    const double open = medianMs(30, [&] { ChatCache::open(&store, api, "42", "7"); });
    const double openAndRead = medianMs(30, [&] {
        auto fresh = ChatCache::open(&store, api, "42", "7");
        fresh->read("customer:open");
    });
    const double read = medianMs(30, [&] { cache->read("customer:open"); });

    // For comparison: what one JSON text of the whole cache costs to encode,
    // which a store of one value per cache would pay on every put.
    QJsonObject whole;
    for (const QString &name : cache->names())
        whole.insert(name, QJsonObject{{"at", 0}, {"data", *cache->read(name)}});
    const double wholeEncode = medianMs(10, [&] { QJsonDocument(whole).toJson(QJsonDocument::Compact); });

    std::printf("put of a changed 200-message thread into a full cache: %.2f ms (median of 60)\n", put);
    std::printf("put of an unchanged 200-message thread:                 %.2f ms\n", unchanged);
    std::printf("open of a full 4 MiB cache:                             %.2f ms\n", open);
    std::printf("open of a full cache and first read of a thread:        %.2f ms\n", openAndRead);
    std::printf("read of a 200-message thread:                           %.2f ms\n", read);
    std::printf("(encoding the whole cache as one JSON text:             %.2f ms)\n", wholeEncode);
    return 0;
}
