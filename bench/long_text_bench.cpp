// A long letter from outside: an e-mail body of 64 KB, 1 MB and 10 MB (as
// lines of text, and as one line without a break) opened in a scrolling
// reader as the service-mail folder shows it (EmailMessageText), then the
// window resized. Figures are the UI thread's processor time in
// milliseconds (median and slowest of several runs) from making the view to
// its first painted frame, and for a resize with its next frame; the goal is
// under 16 ms for both, whatever the length.
//
//   quorvia_bench_long_text [runs, default 3]

#include "bench_cpu.h"
#include "customer/ui/email_message_text.h"
#include "support/test_env.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QString letter(qsizetype size, bool lines)
{
    static const QString words = QStringLiteral("Your invoice for the period is attached; the payment is due within "
                                                "fourteen days of this notice. ");
    QString text;
    text.reserve(size + words.size() + 1);
    while (text.size() < size) {
        text += words;
        if (lines)
            text += u'\n';
    }
    text.truncate(size);
    return text;
}

struct Figures
{
    QList<double> open;
    QList<double> resize;
};

QByteArray shown(QList<double> times)
{
    std::sort(times.begin(), times.end());
    return QByteArray::number(times.at(times.size() / 2), 'f', 1) + " / " + QByteArray::number(times.last(), 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    testenv::isolateProfile();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    // Fonts, styles and the first window are warm before anything is timed.
    {
        QScrollArea warm;
        warm.setWidget(new EmailMessageText(QStringLiteral("Warm-up")));
        warm.resize(720, 600);
        warm.show();
        warm.grab();
    }

    std::printf("%-22s %18s %18s\n", "body", "open, ms", "resize, ms");
    for (const qsizetype size : {qsizetype(64) << 10, qsizetype(1) << 20, qsizetype(10) << 20}) {
        for (const bool lines : {true, false}) {
            const QString body = letter(size, lines);
            Figures figures;
            for (int run = 0; run < runs; ++run) {
                QScrollArea area;
                area.setWidgetResizable(true);
                area.resize(720, 600);
                double start = bench::threadCpuMs();
                auto *column = new QWidget;
                auto *layout = new QVBoxLayout(column);
                layout->addWidget(new EmailMessageText(body, column));
                layout->addStretch(1);
                area.setWidget(column);
                area.show();
                area.grab(); // lays out and paints the first frame
                figures.open.append(bench::threadCpuMs() - start);

                start = bench::threadCpuMs();
                area.resize(560, 600);
                QApplication::sendPostedEvents();
                area.grab();
                figures.resize.append(bench::threadCpuMs() - start);
            }
            const QByteArray name = QByteArray::number(size >> 10) + " KB" + (lines ? ", lines" : ", one line");
            std::printf("%-22s %18s %18s\n", name.constData(), shown(figures.open).constData(),
                        shown(figures.resize).constData());
            std::fflush(stdout);
        }
    }
    return 0;
}
