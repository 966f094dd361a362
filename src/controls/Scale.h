#pragma once

#include <QRect>
#include <optional>

namespace ctl {

// The screen the program starts on, in its device pixels, as the system tells
// before Qt starts.
struct StartScreen {
    QRect geometry;
    QRect available;        // without task bar and panels
    qreal systemFactor = 1; // the desktop's own scaling (Windows' per-monitor, Xft.dpi)
};

// Asks the system about the start screen: one back-end per system, chosen at
// build time (StartScreenX11.cpp, StartScreenWindows.cpp). `display` is the X
// display named on the command line, or null. Nothing when no screen answers.
std::optional<StartScreen> probeStartScreen(const char *display);

// The scale all windows are drawn at: `upTo` (the platform's scale, the user's
// QT_SCALE_FACTOR included) where the main menu and a module window fit on the
// available area as the design places them, else the largest smaller step that
// fits, down to the design's own pixels.
qreal fittingScale(const StartScreen &screen, qreal upTo);

// Before the application object: finds the start screen and sets Qt's scale
// (QT_SCALE_FACTOR) so that Qt draws at the fitting scale. Qt reads its scale
// once, when the application object is made.
void fitScaleToStartScreen(int argc, char **argv);

} // namespace ctl
