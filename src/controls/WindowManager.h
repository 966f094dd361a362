#pragma once

class QWidget;

namespace ctl {

// Asks the window manager to leave a top-level window out of the task bar and
// pagers. Qt has no call for it on X11; elsewhere this does nothing. Call it
// before the window is mapped (from its show event).
void keepOffTaskBar(QWidget *window);

} // namespace ctl
