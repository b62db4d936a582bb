// What the project events feed costs with 5,000 events: UI-thread time from
// the model's reset to the first painted frame of the feed, and frame times
// over a scripted fling (a scroll that slows down, one step per frame).
// Prints the figures.

#include "foundation/design/quorvia_style.h"
#include "integrations/state/event_feed_model.h"
#include "integrations/state/event_records.h"
#include "integrations/ui/event_card_delegate.h"

#include "bench_memory.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Creates events from the highest number down, so the first has the greatest activity. Event 20 is
// "info" (20 % 3 = 2), claimable, unread and has a Restart action. The prefix keeps ids of two
// lists apart, as in e20 and x20.
QList<EventRecord> feedEvents(int count, const QString &prefix = QStringLiteral("e"))
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const char *severities[] = {"critical", "warning", "info"};
    QList<EventRecord> events;
    events.reserve(count);
    for (int i = count; i > 0; --i) {
        QJsonObject payload{{"title", QStringLiteral("Response time above 2 s on /checkout, check %1").arg(i)},
                            {"text",
                             QStringLiteral("The 95th percentile stayed above the limit for %1 minutes on "
                                            "three of the four nodes behind the load balancer.")
                                 .arg(i % 60)},
                            {"severity", severities[i % 3]},
                            {"claimable", i % 2 == 0}};
        if (i % 5 == 0)
            payload.insert("actions", QJsonArray{QJsonObject{{"id", "restart"}, {"label", "Restart"}}});
        events.append(EventRecord::fromJson(QJsonObject{{"id", prefix + QString::number(i)},
                                                        {"source_id", "s1"},
                                                        {"project", "Pellorand shop"},
                                                        {"source", "Uptime monitor"},
                                                        {"revision", 1},
                                                        {"activity", i},
                                                        {"updated_at", now},
                                                        {"read", i % 4 != 0},
                                                        {"payload", payload}}));
    }
    return events;
}

class FeedPaintWatch : public QObject
{
public:
    int paints = 0;

protected:
    // Counts the paint event and passes it on; the base class returns false, so the viewport still
    // paints itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Takes a copy, so sorting leaves the caller's frames in order. For 120 frames it returns index
// 60, the upper of the two middle values; an empty list gives 0.
double feedMedian(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    // Set before the style and the model are created, so that configuration looked up from here on
    // resolves to the temporary directory.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
    QuorviaStyle::instance().install();
    const long before = bench::residentKiB();

    EventFeedModel model;
    QListView view;
    view.setModel(&model);
    auto *delegate = new EventCardDelegate(nullptr, &model, {}, &view);
    view.setItemDelegate(delegate);
    // Makes scroll bar values pixels instead of rows, which the fling's steps below depend on.
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setResizeMode(QListView::Adjust);
    view.resize(720, 800);
    view.show();
    // Handles the events of showing the empty list before the watch is installed, so that they are
    // not taken for the feed's first frame.
    QApplication::processEvents();
    FeedPaintWatch watch;
    // Item views paint on their viewport, so a filter on the view itself would miss these events.
    view.viewport()->installEventFilter(&watch);

    // Cold: the first feed this process paints (fonts and glyphs are
    // loaded on the way).
    const QList<EventRecord> events = feedEvents(5000);
    // Started after the events are built, so their JSON work is not counted.
    QElapsedTimer clock;
    clock.start();
    model.setEvents(events);
    view.scrollToBottom();
    view.viewport()->repaint();
    // repaint() normally paints at once; the loop covers a viewport that is not ready to paint
    // yet.
    while (watch.paints == 0)
        QApplication::processEvents();
    const double coldPaint = clock.nsecsElapsed() / 1e6;
    // Let the cards measured on screen settle, as the next frames would.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    // Warm: another source's 5,000 events (new ids, nothing measured yet),
    // as when the operator opens a source while the console runs.
    const QList<EventRecord> other = feedEvents(5000, QStringLiteral("x"));
    // Without this reset the count from the cold run would end the wait below at once.
    watch.paints = 0;
    clock.restart();
    model.setEvents(other);
    view.scrollToBottom();
    view.viewport()->repaint();
    while (watch.paints == 0)
        QApplication::processEvents();
    const double firstPaint = clock.nsecsElapsed() / 1e6;
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();

    QList<double> frames;
    QScrollBar *bar = view.verticalScrollBar();
    for (int frame = 0; frame < 120; ++frame) {
        // The fling slows by 2 pixels a frame: 240 at frame 0, 120 at frame 60 and 2 at frame 119,
        // together 14,520 pixels.
        const int step = std::max(2, 240 - 2 * frame);
        clock.restart();
        // Subtracting moves up from the bottom, where scrollToBottom() left the list. setValue()
        // clamps at the top.
        bar->setValue(bar->value() - step);
        // Paints the whole viewport synchronously, so the frame's drawing falls inside its own
        // time instead of a later event loop pass.
        view.viewport()->repaint();
        frames.append(clock.nsecsElapsed() / 1e6);
    }
    const double worst = *std::max_element(frames.begin(), frames.end());
    // Both event lists are still alive here, so the figure includes them as well as the model and
    // the view.
    const long after = bench::residentKiB();

    std::printf("events feed, 5000 events\n");
    std::printf("  reset to first paint, first feed of the process: %8.2f ms\n", coldPaint);
    std::printf("  reset to first paint:   %8.2f ms\n", firstPaint);
    std::printf("  fling frame median:     %8.2f ms\n", feedMedian(frames));
    std::printf("  fling frame worst:      %8.2f ms\n", worst);
    std::printf("  RSS before / after:     %8ld / %ld KiB\n", before, after);
    return 0;
}
