#include "controls/Scale.h"

#include <shellscalingapi.h>
#include <windows.h>

namespace ctl {

// The primary monitor (where Windows opens a new program's windows): its
// area, its work area without the task bar, and its scaling. The process is
// not yet aware of scaling (Qt makes it so when it starts), so this thread
// is, for these calls, to get device pixels and the monitor's own scaling.
std::optional<StartScreen> probeStartScreen(const char *) {
    const DPI_AWARENESS_CONTEXT before =
        SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    UINT dpiX = 96, dpiY = 96;
    const bool known = GetMonitorInfoW(monitor, &info) &&
                       SUCCEEDED(GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY));
    if (before) SetThreadDpiAwarenessContext(before);
    if (!known) return std::nullopt;
    const auto rect = [](const RECT &r) {
        return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
    };
    return StartScreen{rect(info.rcMonitor), rect(info.rcWork), dpiY / 96.0};
}

} // namespace ctl
