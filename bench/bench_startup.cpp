// Start-up figures: time from process start until both start windows are on
// the screen, the processor time spent until then, and the memory (PSS, RSS) then,
// for Zemiko (bench_zemiko_window) and for a bare Qt program that shows two
// plain windows of the same sizes (bench_bare_window). Needs a display (Xvfb);
// run it from the media folder, where the program finds its pictures.
//
//   bench_startup [runs]      prints medians for both
// The two subjects take turns, so a change in the machine's load falls on both.
// Each is a program of its own, so each pays its own library loading, and this
// launcher maps no Qt library but Qt Core: a page it maps too would count only
// half in a subject's PSS.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Figures {
    double milliseconds;
    long pss;
    double processorMs;
    long rss;
};

Figures runOnce(const QString &program, const QStringList &arguments) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForReadyRead(30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    // A line can come in parts (under Wine it does): the figures are read
    // once it is whole.
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
    process.waitForFinished(30000);
    if (fields.size() != 4) return {ms, -1, -1, -1};
    return {ms, fields[1].toLong(), fields[2].toDouble(), fields[3].toLong()};
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

struct Series {
    std::vector<double> ms, processorMs;
    std::vector<long> pss, rss;
    void add(const Figures &f) {
        ms.push_back(f.milliseconds);
        processorMs.push_back(f.processorMs);
        pss.push_back(f.pss);
        rss.push_back(f.rss);
    }
};

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString bare = folder + "/bench_bare_window", zemiko = folder + "/bench_zemiko_window";
    Series bareRuns, zemikoRuns;
    for (int i = 0; i < runs; ++i) {
        bareRuns.add(runOnce(bare, {}));
        zemikoRuns.add(runOnce(zemiko, {}));
    }
    const double bareMs = median(bareRuns.ms), ms = median(zemikoRuns.ms);
    const double bareCpu = median(bareRuns.processorMs), cpu = median(zemikoRuns.processorMs);
    const long barePss = median(bareRuns.pss), pss = median(zemikoRuns.pss);
    const long bareRss = median(bareRuns.rss), rss = median(zemikoRuns.rss);
    std::printf("start-up to both start windows shown, median of %d runs each\n", runs);
    const auto row = [](const char *name, double ms, double cpu, long pss, long rss) {
        std::printf("  %-16s %7.1f ms  processor %6.1f ms  PSS %6ld kB  RSS %6ld kB\n", name, ms,
                    cpu, pss, rss);
    };
    row("bare Qt windows:", bareMs, bareCpu, barePss, bareRss);
    row("zemiko:", ms, cpu, pss, rss);
    std::printf("  ratio:           %7.2fx    processor %6.2fx    PSS %6.2fx    RSS %6.2fx\n",
                ms / bareMs, cpu / bareCpu, double(pss) / double(barePss),
                double(rss) / double(bareRss));
    return 0;
}
