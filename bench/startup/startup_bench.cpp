// Cold start to the first painted sign-in screen, next to an empty Qt window
// started the same way, in one run:
//
//   build/dev/bench/quorvia_bench_startup [--runs N]
//
// Each sample is a fresh process of this program with a fresh temporary
// profile (no stored session, language or appearance). The "console" child
// runs the app's own entry, quorvia_run(), exactly as the host program does;
// the "empty" child makes a QApplication and shows a bare QWidget of the same
// size. Both print "painted" at their window's first paint event, and the
// parent takes the time from starting the process to reading that line. The
// figures are the medians of N samples of each, taken alternately; the ratio
// is console / empty.

#include "foundation/ui/auth_screen.h"
#include "foundation/shell/main.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace {

enum class Mode { parent, console, empty };
Mode g_mode = Mode::parent;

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
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            // The frame is measured; nothing after it is.
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool watches(QObject *object)
    {
        if (g_mode == Mode::empty)
            return object->objectName() == QLatin1String("emptyWindow");
        for (QObject *at = object; at; at = at->parent()) {
            if (qobject_cast<AuthScreen *>(at))
                return true;
        }
        return false;
    }

    bool done_ = false;
};

// Installed as the application object is made, also the one quorvia_run()
// makes itself.
void watchFirstPaint()
{
    if (g_mode != Mode::parent)
        QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

int runEmpty(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setObjectName(QStringLiteral("emptyWindow"));
    window.setWindowTitle(QStringLiteral("Quorvia"));
    window.resize(1280, 800);
    window.show();
    return QApplication::exec();
}

// One sample: milliseconds from starting the child to its "painted" line;
// negative when the child failed.
double sample(const QString &program, const char *mode)
{
    QTemporaryDir profile;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(name), profile.filePath(QString::fromLatin1(name)));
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
    while (!output.contains("painted\n")) {
        if (!child.waitForReadyRead(30000))
            break;
        output += child.readAllStandardOutput();
    }
    const double elapsed = clock.nsecsElapsed() / 1e6;
    child.kill();
    child.waitForFinished(5000);
    return output.contains("painted\n") ? elapsed : -1;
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
    std::vector<double> empty;
    std::vector<double> console;
    for (int i = 0; i < runs; ++i) {
        const double e = sample(program, "empty");
        const double c = sample(program, "console");
        if (e < 0 || c < 0) {
            std::fprintf(stderr, "a child did not paint (empty %.1f, console %.1f)\n", e, c);
            return 1;
        }
        empty.push_back(e);
        console.push_back(c);
    }
    const double emptyMedian = median(empty);
    const double consoleMedian = median(console);
    QTextStream out(stdout);
    out << "runs: " << runs << " of each\n";
    out << "empty Qt window, first paint:        " << summary(empty) << "\n";
    out << "console sign-in screen, first paint: " << summary(console) << "\n";
    out << "ratio console / empty: " << QString::number(consoleMedian / emptyMedian, 'f', 2) << "\n";
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0)
        g_mode = std::strcmp(argv[2], "empty") == 0 ? Mode::empty : Mode::console;
    switch (g_mode) {
    case Mode::empty:
        return runEmpty(1, argv);
    case Mode::console: {
        // The host program hands its arguments to the app, which gives them
        // to Qt only.
        int childArgc = 1;
        return quorvia_run(childArgc, argv);
    }
    case Mode::parent:
        break;
    }
    return runParent(argc, argv);
}
