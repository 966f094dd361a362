// Start-up figures: time from process start until both start windows are on
// the screen, the processor time spent until then, and the memory (PSS) then,
// for Zemiko and for a bare Qt program that shows two plain windows of the
// same sizes. Needs a display (Xvfb); run it from the media folder, where the
// program finds its pictures.
//
//   bench_startup [runs]      prints medians for both
// The two subjects take turns, so a change in the machine's load falls on both.
// It starts bench_bare_window and itself with --child (Zemiko's windows) as
// separate processes, so each pays its own library loading.

#include "ShownProbe.h"
#include "Zemiko.h"
#include "controls/Application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Starts Zemiko's windows as the program does and reports when they are shown.
int child(int argc, char **argv) {
    QApplication app(argc, argv);
    const ctl::FontsAhead fonts; // as main() does
    ZemikoWindows windows;
    reportWhenShown(app);
    return app.exec();
}

struct Figures {
    double milliseconds;
    long pss;
    double processorMs;
};

Figures runOnce(const QString &program, const QStringList &arguments) {
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    process.waitForReadyRead(30000);
    const double ms = clock.nsecsElapsed() / 1e6;
    const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
    process.waitForFinished(30000);
    if (fields.size() != 3) return {ms, -1, -1};
    return {ms, fields[1].toLong(), fields[2].toDouble()};
}

template <class T> T median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

struct Series {
    std::vector<double> ms, processorMs;
    std::vector<long> pss;
    void add(const Figures &f) {
        ms.push_back(f.milliseconds);
        processorMs.push_back(f.processorMs);
        pss.push_back(f.pss);
    }
};

int main(int argc, char **argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--child") return child(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const QString self = QCoreApplication::applicationFilePath();
    const QString bare = QCoreApplication::applicationDirPath() + "/bench_bare_window";
    Series bareRuns, zemikoRuns;
    for (int i = 0; i < runs; ++i) {
        bareRuns.add(runOnce(bare, {}));
        zemikoRuns.add(runOnce(self, {"--child"}));
    }
    const double bareMs = median(bareRuns.ms), ms = median(zemikoRuns.ms);
    const double bareCpu = median(bareRuns.processorMs), cpu = median(zemikoRuns.processorMs);
    const long barePss = median(bareRuns.pss), pss = median(zemikoRuns.pss);
    std::printf("start-up to both start windows shown, median of %d runs each\n", runs);
    std::printf("  bare Qt windows: %7.1f ms  processor %6.1f ms  PSS %6ld kB\n", bareMs, bareCpu,
                barePss);
    std::printf("  zemiko:          %7.1f ms  processor %6.1f ms  PSS %6ld kB\n", ms, cpu, pss);
    std::printf("  ratio:           %7.2fx    processor %6.2fx    PSS %6.2fx\n", ms / bareMs,
                cpu / bareCpu, double(pss) / double(barePss));
    return 0;
}
