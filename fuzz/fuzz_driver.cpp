// The driver of every fuzz target: g++ has no libFuzzer, so each target's
// LLVMFuzzerTestOneInput is linked with this small coverage-guided loop.
//
//   <target> [--seconds N] [--runs N] [--seed N] [--max-len N] [--dict FILE] [--save DIR] CORPUS...
//
// It runs every file of the seed corpus (files or folders), then mutates
// inputs of the corpus until N seconds or N inputs are spent. The reader's own
// sources are compiled with -fsanitize-coverage=trace-pc; an input that
// reaches a new place (or a place a new number of times, in powers of two)
// joins the corpus, and with --save is written to DIR. A finding is a crash,
// an abort or a sanitizer report: the input is written to
// fuzz-finding-<target> in the working folder first. At the end it prints the
// number of inputs executed and the corpus size.

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)());

namespace {

constexpr size_t kMapSize = size_t(1) << 16;
uint8_t g_hits[kMapSize];
uint8_t g_seen[kMapSize]; // the highest hit bucket reached so far, per place
thread_local uintptr_t g_previous = 0;

const uint8_t *g_current = nullptr; // the input being run, for a finding
size_t g_currentSize = 0;
char g_findingPath[512] = "fuzz-finding";

void saveFinding()
{
    if (!g_current)
        return;
    const int fd = ::open(g_findingPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    size_t written = 0;
    while (written < g_currentSize) {
        const ssize_t n = ::write(fd, g_current + written, g_currentSize - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    ::close(fd);
    static const char note[] = "\nfuzz: the input that failed is saved as fuzz-finding-<target>\n";
    [[maybe_unused]] const ssize_t ignored = ::write(2, note, sizeof note - 1);
    g_current = nullptr;
}

void onFatalSignal(int signal)
{
    saveFinding();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

uint8_t bucket(uint8_t hits)
{
    if (hits <= 3)
        return hits;
    if (hits < 8)
        return 4;
    if (hits < 16)
        return 5;
    if (hits < 32)
        return 6;
    if (hits < 128)
        return 7;
    return 8;
}

// Runs one input; true when it reached something new.
bool runOne(const QByteArray &input)
{
    std::memset(g_hits, 0, sizeof g_hits);
    g_previous = 0;
    // A copy of its own, so that reading past the end is seen by ASan.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[std::max<qsizetype>(input.size(), 1)]);
    std::memcpy(copy.get(), input.constData(), size_t(input.size()));
    g_current = copy.get();
    g_currentSize = size_t(input.size());
    LLVMFuzzerTestOneInput(copy.get(), size_t(input.size()));
    g_current = nullptr;
    bool fresh = false;
    for (size_t i = 0; i < kMapSize; ++i) {
        if (g_hits[i] == 0)
            continue;
        const uint8_t level = bucket(g_hits[i]);
        if (level > g_seen[i]) {
            g_seen[i] = level;
            fresh = true;
        }
    }
    return fresh;
}

// libFuzzer's dictionary form: one "token" per line, with \\, \" and \xNN.
QList<QByteArray> readDictionary(const QString &path)
{
    QList<QByteArray> tokens;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tokens;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        const qsizetype open = line.indexOf('"');
        const qsizetype close = line.lastIndexOf('"');
        if (line.startsWith('#') || open < 0 || close <= open)
            continue;
        QByteArray token;
        for (qsizetype i = open + 1; i < close; ++i) {
            if (line[i] != '\\' || i + 1 >= close) {
                token.append(line[i]);
                continue;
            }
            const char next = line[++i];
            if (next == 'x' && i + 2 < close) {
                token.append(char(line.mid(i + 1, 2).toInt(nullptr, 16)));
                i += 2;
            } else {
                token.append(next);
            }
        }
        if (!token.isEmpty())
            tokens.append(token);
    }
    return tokens;
}

class Mutator
{
public:
    Mutator(quint64 seed, QList<QByteArray> dictionary, qsizetype maxLength)
        : random_(seed)
        , dictionary_(std::move(dictionary))
        , maxLength_(maxLength)
    {
    }

    QByteArray mutate(const QByteArray &from, const QList<QByteArray> &corpus)
    {
        QByteArray data = from;
        const int steps = 1 + int(below(8));
        for (int step = 0; step < steps; ++step)
            once(data, corpus);
        if (data.size() > maxLength_)
            data.truncate(maxLength_);
        return data;
    }

    quint64 below(quint64 bound) { return bound == 0 ? 0 : random_() % bound; }

private:
    void once(QByteArray &data, const QList<QByteArray> &corpus)
    {
        static const char interesting[] = {0,   1,   '\x7f', '\x80', '\xff', '"', '\\', '{', '}', '[', ']',  ':', ',',
                                           '<', '>', '/',    '&',    ';',    '0', '9',  '-', '.', 'e', '\n', ' '};
        const qsizetype size = data.size();
        switch (below(dictionary_.isEmpty() ? 9 : 11)) {
        case 0: // flip a bit
            if (size > 0)
                data[qsizetype(below(size))] ^= char(1 << below(8));
            break;
        case 1: // a random byte
            if (size > 0)
                data[qsizetype(below(size))] = char(below(256));
            break;
        case 2: // an interesting byte
            if (size > 0)
                data[qsizetype(below(size))] = interesting[below(sizeof interesting)];
            break;
        case 3: { // insert random bytes
            const qsizetype count = 1 + qsizetype(below(8));
            QByteArray bytes;
            for (qsizetype i = 0; i < count; ++i)
                bytes.append(char(below(256)));
            data.insert(qsizetype(below(size + 1)), bytes);
            break;
        }
        case 4: // delete a range
            if (size > 0) {
                const qsizetype at = qsizetype(below(size));
                data.remove(at, 1 + qsizetype(below(std::min<qsizetype>(size - at, 64))));
            }
            break;
        case 5: // repeat a range
            if (size > 0) {
                const qsizetype at = qsizetype(below(size));
                const QByteArray part = data.mid(at, 1 + qsizetype(below(std::min<qsizetype>(size - at, 64))));
                data.insert(qsizetype(below(size + 1)), part.repeated(1 + int(below(4))));
            }
            break;
        case 6: { // splice with another input
            if (corpus.isEmpty())
                break;
            const QByteArray &other = corpus.at(qsizetype(below(corpus.size())));
            const qsizetype cut = qsizetype(below(size + 1));
            const qsizetype from = qsizetype(below(other.size() + 1));
            data = data.left(cut) + other.mid(from);
            break;
        }
        case 7: { // a number at the edge of a type
            static const char *const numbers[] = {
                "0",      "-1",         "2147483648", "9223372036854775807", "9.3e18", "1e308", "1e400",
                "-1e400", "4294967296", "0.5",        "18446744073709551616"};
            data.insert(qsizetype(below(size + 1)), numbers[below(std::size(numbers))]);
            break;
        }
        case 8: // swap two bytes
            if (size > 1)
                std::swap(data[qsizetype(below(size))], data[qsizetype(below(size))]);
            break;
        default: { // a dictionary token, inserted or in place of bytes
            const QByteArray &token = dictionary_.at(qsizetype(below(dictionary_.size())));
            const qsizetype at = qsizetype(below(size + 1));
            if (below(2) == 0 || at + token.size() > size)
                data.insert(at, token);
            else
                data.replace(at, token.size(), token);
            break;
        }
        }
    }

    std::mt19937_64 random_;
    QList<QByteArray> dictionary_;
    qsizetype maxLength_;
};

void usage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s [--seconds N] [--runs N] [--seed N] [--max-len N] [--dict FILE] [--save DIR] "
                 "CORPUS...\n",
                 program);
}

} // namespace

// Called by the code compiled with -fsanitize-coverage=trace-pc at every
// basic block: counts the block, paired with the one before it.
extern "C" void __sanitizer_cov_trace_pc()
{
    const uintptr_t place = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
    const size_t index = ((place ^ (place >> 17)) ^ g_previous) & (kMapSize - 1);
    g_previous = (place ^ (place >> 17)) >> 1;
    if (g_hits[index] != 255)
        ++g_hits[index];
}

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    double seconds = 0;
    qint64 runs = -1;
    quint64 seed = 1;
    qsizetype maxLength = 16384;
    QList<QByteArray> dictionary;
    QString saveTo;
    QStringList corpusPaths;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seconds" && hasValue)
            seconds = std::atof(argv[++i]);
        else if (arg == "--runs" && hasValue)
            runs = std::atoll(argv[++i]);
        else if (arg == "--seed" && hasValue)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--max-len" && hasValue)
            maxLength = std::atoll(argv[++i]);
        else if (arg == "--dict" && hasValue)
            dictionary += readDictionary(QString::fromLocal8Bit(argv[++i]));
        else if (arg == "--save" && hasValue)
            saveTo = QString::fromLocal8Bit(argv[++i]);
        else if (arg.startsWith("--")) {
            usage(argv[0]);
            return 2;
        } else
            corpusPaths.append(QString::fromLocal8Bit(arg));
    }
    if (seconds <= 0 && runs < 0)
        runs = 0; // the seed corpus only

    std::snprintf(g_findingPath, sizeof g_findingPath, "fuzz-finding-%s",
                  QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toLocal8Bit().constData());
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(signal, onFatalSignal);
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(saveFinding);

    QList<QByteArray> corpus;
    for (const QString &path : std::as_const(corpusPaths)) {
        QStringList files;
        if (QFileInfo(path).isDir()) {
            QDirIterator it(path, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
            files.sort();
        } else {
            files.append(path);
        }
        for (const QString &name : std::as_const(files)) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly))
                corpus.append(file.readAll().left(maxLength));
        }
    }
    if (corpus.isEmpty())
        corpus.append(QByteArray());

    qint64 executed = 0;
    for (const QByteArray &input : std::as_const(corpus)) {
        runOne(input);
        ++executed;
    }

    Mutator mutator(seed, dictionary, maxLength);
    const auto start = std::chrono::steady_clock::now();
    const auto spent = [&] {
        if (runs >= 0 && executed - corpus.size() >= runs)
            return true;
        if (seconds > 0 && (executed & 63) == 0)
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds;
        return runs >= 0 ? false : seconds <= 0;
    };
    qint64 added = 0;
    while (!spent()) {
        const QByteArray &parent = corpus.at(qsizetype(mutator.below(corpus.size())));
        QByteArray input = mutator.mutate(parent, corpus);
        ++executed;
        if (runOne(input)) {
            ++added;
            if (!saveTo.isEmpty()) {
                QDir().mkpath(saveTo);
                QFile file(saveTo + QStringLiteral("/input-") + QString::number(qHash(input), 16));
                if (file.open(QIODevice::WriteOnly))
                    file.write(input);
            }
            corpus.append(std::move(input));
        }
    }
    std::printf("fuzz: %lld inputs executed, corpus %lld (%lld added), no finding\n", static_cast<long long>(executed),
                static_cast<long long>(corpus.size()), static_cast<long long>(added));
    return 0;
}
