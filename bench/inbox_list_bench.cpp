// What the conversation list costs with 10,000 conversations: UI-thread time
// from the model's reset to the first painted frame of the list view, frame
// times over a scripted fling (a scroll that slows down, one step per
// frame), and the process's resident memory. Prints the figures.

#include "foundation/design/quorvia_style.h"
#include "inbox/state/conversation_row.h"
#include "inbox/state/inbox_list_model.h"
#include "inbox/ui/conversation_tile_delegate.h"
#include "inbox/ui/inbox_list_pane.h"

#include "bench_memory.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Rows go through ConversationRow::fromJson, so the model gets parsed rows rather than hand-filled
// ones. The remainders of i vary the content: row 9 has 2 unread, kind "whatsapp" (9 % 6 = 3), a
// project and an agent. As 3 divides 6, only "website" and "whatsapp" rows carry those last two.
QList<ConversationRow> conversations(int count)
{
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const char *kinds[] = {"website", "telegram", "email", "whatsapp", "sdk", "vk"};
    QList<ConversationRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        QJsonObject row{{"id", QStringLiteral("c%1").arg(i)},
                        {"name", QStringLiteral("Customer number %1").arg(i)},
                        {"preview",
                         QStringLiteral("Hello, I have a question about my order %1 and its delivery").arg(i)},
                        {"status", "open"},
                        {"is_mine", true},
                        {"unread", i % 7},
                        {"updated_at", now},
                        {"channel_kind", kinds[i % 6]}};
        if (i % 3 == 0) {
            row.insert("project", "Sales");
            row.insert("agent_name", "Bob");
        }
        rows.append(ConversationRow::fromJson(row));
    }
    return rows;
}

// Counts the view's paints.
class PaintWatch : public QObject
{
public:
    int paints = 0;

protected:
    // Counts the paint before the view handles it, then passes the event on, so the view still
    // draws.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

using bench::residentKiB;

// Takes a copy, so sorting leaves the caller's order alone. With an even count it returns the
// upper middle value: the 61st smallest of 120 frames.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QuorviaStyle::instance().setTransition(std::chrono::milliseconds(0));
    QuorviaStyle::instance().install();
    // The baseline comes after the style is installed, so the growth covers the model, the view
    // and the bench's own row list, which is still alive at the second reading.
    const long before = residentKiB();

    InboxListModel model;
    ConversationListView view;
    // setItemDelegate() takes no ownership; the view frees the delegate as its parent.
    auto *delegate = new ConversationTileDelegate(&view);
    view.setItemDelegate(delegate);
    view.setModel(&model);
    view.resize(360, 800);
    view.show();
    // The empty view gets its first events here, before the watch is installed and can count them.
    QApplication::processEvents();
    PaintWatch watch;
    view.viewport()->installEventFilter(&watch);

    // Built before the clock starts, so making and parsing the JSON is not timed.
    const QList<ConversationRow> rows = conversations(10000);
    QElapsedTimer clock;
    clock.start();
    model.setRows(rows, true);
    view.viewport()->repaint();
    // repaint() paints synchronously, so this loop turns only if no paint was delivered yet.
    while (watch.paints == 0)
        QApplication::processEvents();
    const double firstPaint = clock.nsecsElapsed() / 1e6;
    // Batched layout goes on after the first frame: until it is done.
    clock.restart();
    // Ends once the scroll range reaches 600,000 (60 per row), or after 200 passes.
    for (int i = 0; i < 200 && view.verticalScrollBar()->maximum() < 10000 * 60; ++i)
        QApplication::processEvents();
    const double layoutDone = clock.nsecsElapsed() / 1e6;

    // A fling: 120 frames, the step falling from 240 px to 2 px per frame.
    QList<double> frames;
    QScrollBar *bar = view.verticalScrollBar();
    for (int frame = 0; frame < 120; ++frame) {
        // Frame 0 moves 240 px, frame 60 moves 120 and frame 119 moves 2, 14,520 px in all.
        const int step = std::max(2, 240 - 2 * frame);
        clock.restart();
        bar->setValue(bar->value() + step);
        // No events are processed between frames, so a figure holds only the scroll and its
        // synchronous paint.
        view.viewport()->repaint();
        frames.append(clock.nsecsElapsed() / 1e6);
    }
    const double worst = *std::max_element(frames.begin(), frames.end());
    const long after = residentKiB();

    std::printf("inbox list, 10000 conversations\n");
    std::printf("  reset to first paint:   %8.2f ms\n", firstPaint);
    std::printf("  rest of batched layout: %8.2f ms\n", layoutDone);
    std::printf("  fling frame median:     %8.2f ms\n", median(frames));
    std::printf("  fling frame worst:      %8.2f ms\n", worst);
    std::printf("  rows laid out (cache):  %8lld\n", static_cast<long long>(delegate->cachedRows()));
    std::printf("  RSS before / after:     %8ld / %ld KiB\n", before, after);
    return 0;
}
