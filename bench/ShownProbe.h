#pragma once

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
// After windows.h, which it builds on.
#include <psapi.h>
#else
#include <sys/resource.h>
#endif

// Prints "shown <PSS in kB> <processor ms> <RSS in kB>" as soon as every
// visible top-level window is on the screen, then ends the program. Shared by
// the start-up benchmark's two subjects. The processor time (user and system,
// library loading included) depends far less on other work on the machine than
// the wall-clock time does.
// Memory comes twice. PSS counts a page shared with other processes in part;
// but kernels that no longer count the mappings of each page of a large folio
// give it the folio's average, and a subject's Qt libraries then came out
// halved in some series and whole in others (the bare window 13.3 or 19.5 MB,
// nothing else changed). RSS counts every page the process maps, whoever else
// maps it: with no other Qt program running, as here, it is the PSS the
// subject would have were it counted exactly, but for the system's C and C++
// libraries, which every process maps and which weigh on both subjects alike.
// Windows has neither: there PSS is the private bytes, the process's own share
// of memory in the same spirit, and RSS the working set.
struct Memory {
    long pss = -1, rss = -1; // kB
};
#ifdef Q_OS_WIN
inline Memory memoryKilobytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters),
                              sizeof counters))
        return {};
    return {long(counters.PrivateUsage / 1024), long(counters.WorkingSetSize / 1024)};
}

inline double processorMilliseconds() {
    FILETIME created, ended, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user)) return -1;
    const auto ms = [](const FILETIME &t) {
        return ((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e4;
    };
    return ms(kernel) + ms(user);
}
#else
inline Memory memoryKilobytes() {
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    Memory memory;
    const auto kilobytes = [](const QByteArray &line) {
        return line.mid(4).trimmed().split(' ').first().toLong();
    };
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("Pss:")) memory.pss = kilobytes(line);
        if (line.startsWith("Rss:")) memory.rss = kilobytes(line);
    }
    return memory;
}

inline double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
#endif

// Takes the figures as soon as the window exposed last has painted, before
// the event loop goes on to anything else (such as the pointer's entering a
// window, which makes the program finish its start). A window paints as its
// expose is delivered: the probe delivers it itself and then looks.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QApplication &app)
        : QObject(&app) {
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Expose || delivering) return false;
        delivering = true;
        QCoreApplication::sendEvent(watched, event);
        delivering = false;
        reportIfShown();
        return true;
    }

private:
    void reportIfShown() {
        const auto windows = QApplication::topLevelWidgets();
        const bool allShown = std::all_of(windows.begin(), windows.end(), [](QWidget *w) {
            return !w->isVisible() || (w->windowHandle() && w->windowHandle()->isExposed());
        });
        if (!allShown || reported) return;
        reported = true;
        const Memory memory = memoryKilobytes();
        std::printf("shown %ld %.1f %ld\n", memory.pss, processorMilliseconds(), memory.rss);
        std::fflush(stdout);
        keepMappings();
        QCoreApplication::exit(0);
    }

    // The memory by mapping at that point, for bench/startup_pages.sh:
    // copied where ZEMIKO_SMAPS names a file.
    static void keepMappings() {
        const QString kept = qEnvironmentVariable("ZEMIKO_SMAPS");
        QFile smaps(QStringLiteral("/proc/self/smaps")), copy(kept);
        if (kept.isEmpty() || !smaps.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
            return;
        copy.write(smaps.readAll());
    }

    bool reported = false;
    bool delivering = false;
};

inline void reportWhenShown(QApplication &app) {
    new ShownProbe(app);
}
