#pragma once

class QWidget;

namespace ctl {

// Leaves a top-level window out of the task bar, where its owner, the main
// window, stands for the program. On X11 the window manager is asked to leave
// it out of the task bar and pagers (Qt has no call for it); on Windows the
// owner owns it, as Windows programs do it (an owned window has no entry of its
// own). Call it before the window is mapped (from its show event).
void keepOffTaskBar(QWidget *window, QWidget *owner);

} // namespace ctl
