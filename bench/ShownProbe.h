#pragma once

#include <QApplication>
#include <QFile>
#include <QTimer>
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

// Prints "shown <PSS in kB> <processor ms>" as soon as every visible top-level
// window is on the screen, then ends the program. Shared by the start-up
// benchmark's two subjects. The processor time (user and system, library
// loading included) depends far less on other work on the machine than the
// wall-clock time does. Windows has no PSS: there the figure is the private
// bytes, the process's own share of memory in the same spirit.
#ifdef Q_OS_WIN
inline long pssKilobytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    if (!GetProcessMemoryInfo(GetCurrentProcess(),
                              reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&counters),
                              sizeof counters))
        return -1;
    return long(counters.PrivateUsage / 1024);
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
inline long pssKilobytes() {
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("Pss:")) return line.mid(4).trimmed().split(' ').first().toLong();
    return -1;
}

inline double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
#endif

inline void reportWhenShown(QApplication &app) {
    auto *poll = new QTimer(&app);
    QObject::connect(poll, &QTimer::timeout, &app, [&app] {
        const auto windows = QApplication::topLevelWidgets();
        const bool allShown = std::all_of(windows.begin(), windows.end(), [](QWidget *w) {
            return !w->isVisible() || (w->windowHandle() && w->windowHandle()->isExposed());
        });
        if (!allShown) return;
        std::printf("shown %ld %.1f\n", pssKilobytes(), processorMilliseconds());
        std::fflush(stdout);
        app.quit();
    });
    poll->start(1);
}
