// Cold start to the first painted sign-in screen, next to an empty Qt window
// started the same way, in one run:
//
//   build/dev/bench/quorvia_bench_startup [--runs N]
//
// Each sample is a fresh process of this program with a fresh temporary
// profile (no stored session, language or appearance). The "console" child
// runs the host program's start (quorvia_host::run: the single-instance
// check, the window, the shipped app library data/libquorvia_app.so); the
// "empty" child makes a
// QApplication and shows a bare QWidget of the same size. Both print
// "painted" at their window's first paint event, with their resident memory
// then, and the parent takes the time from starting the process to reading
// that line. The figures are the medians of N samples of each, taken
// alternately; the ratio is console / empty. The processor time each child
// has spent by its first paint is given too: on a busy machine the wall
// times spread widely, the processor times much less. For context, a third
// child shows the same window with one label in a layout, so that the font
// database is built before its first paint as in the console: the part of the
// start-up any Qt program with text pays. The console child also says
// whether Qt Multimedia was loaded by then (it should not be: it is loaded
// at the first playback or recording).

#include "host_run.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

enum class Mode { parent, console, empty, label };
Mode g_mode = Mode::parent;

// Resident memory in kB and whether Qt Multimedia is mapped, from /proc.
long residentKb()
{
    long kb = -1;
    if (FILE *status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status)) {
            if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1)
                break;
        }
        std::fclose(status);
    }
    return kb;
}

// Processor time of this process so far, in ms: unlike the wall time it
// hardly moves with the machine's load.
double processorMs()
{
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) * 1e3 + double(spent.tv_nsec) / 1e6;
}

bool multimediaMapped()
{
    bool found = false;
    if (FILE *maps = std::fopen("/proc/self/maps", "r")) {
        char line[1024];
        while (!found && std::fgets(line, sizeof line, maps))
            found = std::strstr(line, "libQt6Multimedia") != nullptr;
        std::fclose(maps);
    }
    return found;
}

// Says "painted" once, at the first paint of what the child waits for: any
// widget of the sign-in screen, or the empty window.
class FirstPaint : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a paint on screen counts, not one into an image.
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->isVisible() && watches(watched)) {
            done_ = true;
            std::printf("painted %ld %d %.3f\n", residentKb(), multimediaMapped() ? 1 : 0, processorMs());
            std::fflush(stdout);
            // The frame is measured; nothing after it is.
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool watches(QObject *object)
    {
        if (g_mode == Mode::empty || g_mode == Mode::label)
            return object->objectName() == QLatin1String("emptyWindow");
        // By class name: the shipped library exports nothing but its entry.
        for (QObject *at = object; at; at = at->parent()) {
            if (at->inherits("AuthScreen"))
                return true;
        }
        return false;
    }

    bool done_ = false;
};

// Installed as the application object is made, also the one the host's
// start makes.
void watchFirstPaint()
{
    if (g_mode != Mode::parent)
        QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

int runEmpty(int argc, char **argv, bool withLabel)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("emptyWindow"));
    window.setWindowTitle(QStringLiteral("Quorvia"));
    window.resize(1280, 800);
    if (withLabel) {
        // Laid out when shown, so its text is measured before the first paint.
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Welcome back"), &window), 0, Qt::AlignCenter);
    }
    window.show();
    return QApplication::exec();
}

struct Sample
{
    double ms = -1; // from start to the "painted" line; negative when the child failed
    double processorMs = 0;
    double residentMb = 0;
    bool multimedia = false;
};

Sample sample(const QString &program, const char *mode)
{
    QTemporaryDir profile;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QString::fromLatin1(name), profile.filePath(QString::fromLatin1(name)));
    // The runtime folder is private to its user.
    QDir().mkpath(profile.filePath(QStringLiteral("XDG_RUNTIME_DIR")));
    QFile::setPermissions(profile.filePath(QStringLiteral("XDG_RUNTIME_DIR")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, {QStringLiteral("--child"), QString::fromLatin1(mode)});
    QByteArray output;
    while (!output.contains('\n')) {
        if (!child.waitForReadyRead(30000))
            break;
        output += child.readAllStandardOutput();
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    child.kill();
    child.waitForFinished(5000);
    Sample result;
    long kb = 0;
    int multimedia = 0;
    double processor = 0;
    if (std::sscanf(output.constData(), "painted %ld %d %lf", &kb, &multimedia, &processor) == 3) {
        result.ms = elapsed;
        result.processorMs = processor;
        result.residentMb = double(kb) / 1024.0;
        result.multimedia = multimedia != 0;
    }
    return result;
}

// The value below which the given share of the samples lies (0.5: the
// median), interpolating between neighbours.
double quantile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const double at = share * double(values.size() - 1);
    const size_t below = size_t(at);
    if (below + 1 >= values.size())
        return values.back();
    return values[below] + (values[below + 1] - values[below]) * (at - double(below));
}

double median(const std::vector<double> &values)
{
    return quantile(values, 0.5);
}

// "61.2 ms (median; middle half 55.0 to 70.3)": the machine's load moves
// single samples a lot, so the spread is shown beside the median.
QString summary(const std::vector<double> &values)
{
    return QStringLiteral("%1 ms (median; middle half %2 to %3)")
        .arg(median(values), 0, 'f', 1)
        .arg(quantile(values, 0.25), 0, 'f', 1)
        .arg(quantile(values, 0.75), 0, 'f', 1);
}

int runParent(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    int runs = 9;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--runs"));
    if (at >= 0 && at + 1 < arguments.size())
        runs = std::max(1, arguments.at(at + 1).toInt());

    const QString program = QCoreApplication::applicationFilePath();
    // One of each first, not counted: the file cache is warm for both.
    sample(program, "empty");
    sample(program, "console");
    sample(program, "label");
    std::vector<double> empty;
    std::vector<double> label;
    std::vector<double> labelProcessor;
    std::vector<double> console;
    std::vector<double> emptyRss;
    std::vector<double> consoleRss;
    std::vector<double> emptyProcessor;
    std::vector<double> consoleProcessor;
    bool multimedia = false;
    for (int i = 0; i < runs; ++i) {
        const Sample e = sample(program, "empty");
        const Sample c = sample(program, "console");
        const Sample l = sample(program, "label");
        if (e.ms < 0 || c.ms < 0 || l.ms < 0) {
            std::fprintf(stderr, "a child did not paint (empty %.1f, console %.1f, label %.1f)\n", e.ms, c.ms, l.ms);
            return 1;
        }
        label.push_back(l.ms);
        labelProcessor.push_back(l.processorMs);
        empty.push_back(e.ms);
        console.push_back(c.ms);
        emptyProcessor.push_back(e.processorMs);
        consoleProcessor.push_back(c.processorMs);
        emptyRss.push_back(e.residentMb);
        consoleRss.push_back(c.residentMb);
        multimedia = multimedia || c.multimedia;
    }
    const double emptyMedian = median(empty);
    const double consoleMedian = median(console);
    QTextStream out(stdout);
    out << "runs: " << runs << " of each\n";
    out << "empty Qt window, first paint:        " << summary(empty) << "\n";
    out << "console sign-in screen, first paint: " << summary(console) << "\n";
    out << "ratio console / empty: " << QString::number(consoleMedian / emptyMedian, 'f', 2) << "\n";
    out << "processor time to first paint:       console " << summary(consoleProcessor) << "\n"
        << "                                     empty   " << summary(emptyProcessor) << "\n";
    out << "ratio of processor time console / empty: "
        << QString::number(median(consoleProcessor) / median(emptyProcessor), 'f', 2) << "\n";
    out << "resident memory at first paint: console " << QString::number(median(consoleRss), 'f', 1) << " MB, empty "
        << QString::number(median(emptyRss), 'f', 1) << " MB (medians)\n";
    out << "for context, the window with one label: " << summary(label) << ", processor time "
        << summary(labelProcessor) << "\n";
    out << "ratio console / window with one label: " << QString::number(consoleMedian / median(label), 'f', 2)
        << ", of processor time " << QString::number(median(consoleProcessor) / median(labelProcessor), 'f', 2) << "\n";
    out << "Qt Multimedia loaded at first paint: " << (multimedia ? "yes" : "no") << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) {
        if (std::strcmp(argv[2], "empty") == 0)
            g_mode = Mode::empty;
        else if (std::strcmp(argv[2], "label") == 0)
            g_mode = Mode::label;
        else
            g_mode = Mode::console;
    }
    switch (g_mode) {
    case Mode::empty:
        return runEmpty(1, argv, false);
    case Mode::label:
        return runEmpty(1, argv, true);
    case Mode::console:
        // Exactly the host program's start, with the shipped library.
        return quorvia_host::run(1, argv, QStringLiteral(QUORVIA_SHIPPED_APP));
    case Mode::parent:
        break;
    }
    return runParent(argc, argv);
}
