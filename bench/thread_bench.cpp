// What a long thread costs the UI thread in the history list: the empty pane
// from a reset to its first paint, a thread of 5,000 messages (plain ones,
// then a mix of links, long texts, system events, notes, attachments and
// delivery states) from the model reset to the first paint (and whether that paint shows the newest entry),
// the frame time of a scripted fling (median and worst), narrowing and
// widening the pane, the resident memory, and switching between two cached
// threads 1,000 times (resident memory growth). Attachments are drawn by
// their views as the console installs them (file cards here, which ask the
// service nothing); the views made are counted: only rows measured or painted
// get theirs.
// Run with QT_QPA_PLATFORM=offscreen; prints figures.

#include "customer/ui/message_attachment.h"
#include "foundation/design/quorvia_style.h"
#include "foundation/net/api_session.h"
#include "inbox/ui/bubble_attachment.h"
#include "inbox/ui/conversation_history.h"

#include "bench_cpu.h"
#include "bench_memory.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QPaintEvent>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A thread of plain messages, or (mixed) of what real threads hold: links,
// long texts, system events, internal notes, attachments, delivery states
// and bursts of messages that group.
QJsonArray thread(int count, int seed, bool mixed = false)
{
    QJsonArray list;
    const QDateTime start(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < count; ++i) {
        QString text = QStringLiteral("Thread %1, message %2: ").arg(seed).arg(i);
        text +=
            QString((i * 37) % 240 + 10, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("word "));
        QJsonObject entry{{"id", seed * 100000 + i},
                          {"author", i % 3 ? "visitor" : "operator"},
                          {"author_name", "Operator Name"},
                          {"content", text},
                          {"created_at",
                           mixed ? start.addSecs(i * 90).toString(Qt::ISODate)
                                 : QStringLiteral("2024-05-01T10:00:00.000Z")}};
        if (mixed) {
            switch (i % 10) {
            case 1:
                entry["content"] = text
                    + QStringLiteral(" See https://example.com/orders/(1234)?tab=items, "
                                     "www.example.org/help and пример.рф/оплата.");
                break;
            case 2:
                entry["content"] = QString(text + QStringLiteral(" ")).repeated(8) + QStringLiteral("\nThanks!");
                break;
            case 4:
                entry = QJsonObject{{"id", seed * 100000 + i},
                                    {"author", "system"},
                                    {"kind", i % 20 ? "assigned" : "resolved"},
                                    {"actor_name", "Operator Name"},
                                    {"created_at", entry["created_at"]}};
                break;
            case 5:
                entry["internal"] = true;
                entry["author"] = "operator";
                break;
            case 6:
                entry["attachments"] = QJsonArray{QJsonObject{{"id", i}, {"name", "invoice.pdf"}, {"size", 48213}}};
                break;
            case 9:
                entry["author"] = "operator";
                entry["delivery"] = i % 20 ? "read" : "unknown";
                break;
            default:
                break;
            }
        }
        list.append(entry);
    }
    return list;
}

QStringList idsOf(const QJsonArray &list)
{
    QStringList ids;
    for (const QJsonValue &value : list)
        ids.append(QString::number(value.toObject().value("id").toInt()));
    return ids;
}

double rssMiB()
{
    return std::max(0L, bench::residentKiB()) / 1024.0;
}

// Counts paints of the list's viewport and notes where the list stood when
// the first one began.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QScrollBar *bar) : bar_(bar) {}
    int paints = 0;
    int firstValue = -1;
    int firstMaximum = -1;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && paints++ == 0) {
            firstValue = bar_->value();
            firstMaximum = bar_->maximum();
        }
        return false;
    }

private:
    QScrollBar *bar_;
};

// From setting the content to the end of the first paint of the list; the
// UI thread's processor time over the same span goes to `cpuMs`.
double timeToFirstPaint(ConversationHistory &history, PaintWatch &watch, const ConversationHistory::Content &content,
                        double *cpuMs = nullptr)
{
    watch.paints = 0;
    const double cpuStart = bench::threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    history.setContent(content);
    history.listView()->viewport()->repaint();
    while (watch.paints == 0)
        QApplication::processEvents();
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (cpuMs)
        *cpuMs = bench::threadCpuMs() - cpuStart;
    return elapsed;
}

// From a resize of the pane to the end of its next paint.
double timeToResizedPaint(ConversationHistory &history, PaintWatch &watch, QSize size)
{
    watch.paints = 0;
    QElapsedTimer timer;
    timer.start();
    history.resize(size);
    QApplication::processEvents();
    history.listView()->viewport()->repaint();
    while (watch.paints == 0)
        QApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    quorvia_style::loadFonts();
    const double rssStart = rssMiB();

    bubble_attachment::Services views;
    views.make = &message_attachment::bubbleAttachment;
    ApiSession session;
    session.apiBase = QStringLiteral("http://127.0.0.1:9");

    ConversationHistory history;
    history.resize(720, 800);
    history.bubble()->setAttachmentAccess(rest::bind(&session), session.apiBase);
    history.bubble()->setAttachmentViews(views);
    history.show();
    QApplication::processEvents();

    QScrollBar *bar = history.listView()->verticalScrollBar();
    PaintWatch watch(bar);
    history.listView()->viewport()->installEventFilter(&watch);

    // The empty pane: what any thread costs before its first entry.
    std::vector<double> empties;
    for (int i = 0; i < 20; ++i) {
        empties.push_back(timeToFirstPaint(
            history, watch, ConversationHistory::Content{QStringLiteral("empty %1").arg(i), {}, {}, std::nullopt}));
        QApplication::processEvents();
    }
    std::printf("empty pane: reset to first paint median %.2f ms, worst %.2f ms\n", median(empties),
                *std::max_element(empties.begin(), empties.end()));

    double rssLoaded = 0;
    for (const bool mixed : {false, true}) {
        const QJsonArray big = thread(5000, 1, mixed);
        const char *kind = mixed ? "mixed" : "plain";
        history.resize(720, 800);
        // Read once where the thread is loaded, before it reaches the list.
        QElapsedTimer reading;
        reading.start();
        const double readingCpu = bench::threadCpuMs();
        const QList<ThreadEntry> entries = thread_entries::read(big);
        std::printf("%s thread of 5000: read into entries in %.2f ms (processor time %.2f ms)\n", kind,
                    reading.nsecsElapsed() / 1e6, bench::threadCpuMs() - readingCpu);
        ConversationHistory::Content content{QStringLiteral("big %1").arg(kind), entries, idsOf(big), std::nullopt};
        // Until the first paint of the list, which should show the newest
        // entry: the list stands at its end when that paint begins, and
        // stays there.
        double firstPaintCpu = 0;
        const double firstPaint = timeToFirstPaint(history, watch, content, &firstPaintCpu);
        const int viewsAtFirstPaint = history.bubble()->attachmentViewCount();
        const bool endFirst = watch.firstMaximum > 0 && watch.firstValue == watch.firstMaximum
            && bar->value() == watch.firstValue && bar->maximum() == watch.firstMaximum;
        QApplication::processEvents();
        rssLoaded = std::max(rssLoaded, rssMiB());

        // Narrower and back, at the end of the thread.
        std::vector<double> resizes;
        bool endAfterResize = true;
        for (int i = 0; i < 4; ++i) {
            resizes.push_back(timeToResizedPaint(history, watch, QSize(i % 2 ? 720 : 560, 800)));
            endAfterResize = endAfterResize && bar->value() == bar->maximum();
        }

        // A fling: 120 frames from the end towards the start, easing out.
        std::vector<double> frames;
        int position = bar->maximum();
        double velocity = 900;
        for (int frame = 0; frame < 120; ++frame) {
            position = std::max(0, position - int(velocity));
            velocity *= 0.97;
            QElapsedTimer one;
            one.start();
            bar->setValue(position);
            history.listView()->viewport()->repaint();
            frames.push_back(one.nsecsElapsed() / 1e6);
        }
        std::printf("5,000-message %s thread: model reset to first paint %.1f ms (UI-thread processor time %.1f ms); "
                    "newest entry shown first: %s; attachment views made: %d\n",
                    kind, firstPaint, firstPaintCpu, endFirst ? "yes" : "no", viewsAtFirstPaint);
        std::printf("  width 720 <-> 560 at the end: resize to paint median %.1f ms, worst %.1f ms; end kept: %s\n",
                    median(resizes), *std::max_element(resizes.begin(), resizes.end()), endAfterResize ? "yes" : "no");
        std::printf("  fling of 120 frames: median %.2f ms, worst %.2f ms\n", median(frames),
                    *std::max_element(frames.begin(), frames.end()));
    }

    // Switching between two cached threads.
    const QJsonArray a = thread(200, 2);
    const QJsonArray b = thread(200, 3);
    ConversationHistory::Content first{QStringLiteral("a"), thread_entries::read(a), idsOf(a), std::nullopt};
    ConversationHistory::Content second{QStringLiteral("b"), thread_entries::read(b), idsOf(b), std::nullopt};
    history.setContent(first);
    QApplication::processEvents();
    const double rssBeforeSwitching = rssMiB();
    std::vector<double> switches;
    for (int i = 0; i < 1000; ++i) {
        QElapsedTimer one;
        one.start();
        history.setContent(i % 2 ? first : second);
        history.listView()->viewport()->repaint();
        QApplication::processEvents();
        switches.push_back(one.nsecsElapsed() / 1e6);
    }
    const double rssAfterSwitching = rssMiB();

    std::printf("RSS: %.1f MiB at start, %.1f MiB with the thread shown\n", rssStart, rssLoaded);
    std::printf("1,000 switches between two 200-entry threads: median %.2f ms, worst %.2f ms, RSS %.1f -> %.1f MiB "
                "(growth %.1f MiB)\n",
                median(switches), *std::max_element(switches.begin(), switches.end()), rssBeforeSwitching,
                rssAfterSwitching, rssAfterSwitching - rssBeforeSwitching);
    return 0;
}
