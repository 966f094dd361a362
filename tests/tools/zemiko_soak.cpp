// Runs the program's windows for hours of simulated time in seconds: the
// clock reads one second later at every reading, the window timers fire every
// millisecond, and the windows they belong to are shown and hidden every ten
// simulated minutes. Prints resident memory, open file descriptors, threads
// and the windows' object count each simulated hour; fails when any of them
// grew after the first hour, or when an error was reported.
//
//   zemiko_soak MEDIA_FOLDER [HOURS]     (default 6 hours)

#include "Info.h"
#include "VAXT.h"
#include "Zemiko.h"
#include "controls/Clock.h"
#include "controls/Errors.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <malloc.h>

namespace {

// Every reading is one second after the last, from the evening before a new
// year, so the run crosses midnight, a month and a year.
class AcceleratedClock : public ctl::Clock {
public:
    QDateTime now() const override { return start.addSecs(readings++); }
    qint64 seconds() const { return readings; }

private:
    QDateTime start{QDate(2025, 12, 31), QTime(22, 0)};
    mutable qint64 readings = 0;
};

// Under AddressSanitizer the allocator keeps a record of every allocation, so
// resident memory grows there whatever the program does: it is printed, and
// judged only in the plain build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool judgeMemory = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool judgeMemory = false;
#else
constexpr bool judgeMemory = true;
#endif
#else
constexpr bool judgeMemory = true;
#endif

struct Sample {
    long residentKB = 0;
    qsizetype descriptors = 0;
    qsizetype threads = 0;
    qsizetype objects = 0;
};

long residentKB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    // Large blocks (the info window's drawing layer, made on show, freed on
    // hide) always go back to the system: left to itself, the allocator raises
    // its threshold once and keeps such a block, a one-off step that is no leak.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2 || !QDir::setCurrent(arguments[1])) {
        std::fprintf(stderr, "usage: zemiko_soak MEDIA_FOLDER [HOURS]\n");
        return 2;
    }
    const int hours = arguments.value(2, "6").toInt();
    AcceleratedClock clock;
    ctl::setClock(&clock);
    int errors = 0;
    ctl::setReporter([&errors](const QString &message) {
        std::fprintf(stderr, "error report: %s\n", qPrintable(message));
        ++errors;
    });

    ZemikoWindows windows;
    windows.finishStart();
    // The window timers under soak, each with its window (the info window's own
    // activation may set its timer back to 100 ms).
    const std::pair<QTimer *, QWidget *> timed[] = {{Form_VAXT->Timer2, Form_VAXT},
                                                    {&Form_Info->Timer1, Form_Info}};
    for (const auto &[timer, window] : timed)
        timer->setInterval(1);

    auto sample = [&] {
        Sample s{residentKB(), QDir("/proc/self/fd").count(),
                 QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 0};
        for (const auto &[timer, window] : timed)
            s.objects += window->findChildren<QObject *>().size();
        return s;
    };
    Sample warm;
    bool grew = false;
    qint64 nextToggle = 600, nextHour = 3600;
    std::printf("hour resident_kB descriptors threads objects\n");
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        if (clock.seconds() >= nextToggle) {
            for (const auto &[timer, window] : timed)
                window->setVisible(!window->isVisible());
            nextToggle += 600;
        }
        if (clock.seconds() < nextHour) return;
        const Sample now = sample();
        const int hour = int(nextHour / 3600);
        std::printf("%d %ld %lld %lld %lld\n", hour, now.residentKB, qlonglong(now.descriptors),
                    qlonglong(now.threads), qlonglong(now.objects));
        std::fflush(stdout);
        if (hour == 1) warm = now;
        // Memory may settle by a page or two; a leak per tick would be far more.
        // Qt's shared thread pool (image scaling and conversion) may add a
        // thread whenever the machine is busy, up to its limit, each with the
        // descriptor that wakes its event loop: descriptors are judged beside
        // the threads, and the threads by that limit.
        else if (now.descriptors - now.threads > warm.descriptors - warm.threads ||
                 now.threads > warm.threads + QThreadPool::globalInstance()->maxThreadCount() ||
                 now.objects > warm.objects ||
                 (judgeMemory && now.residentKB > warm.residentKB + 2048))
            grew = true;
        nextHour += 3600;
        // Ends the loop outright: quit() would first ask every window to close,
        // and a module window answers a close by hiding itself.
        if (hour == hours) QCoreApplication::exit(0);
    });
    driver.start();
    app.exec();
    ctl::setClock(nullptr);
    if (grew || errors)
        std::printf("FAIL: %s\n", errors ? "error reported" : "growth after the first hour");
    return grew || errors ? 1 : 0;
}
