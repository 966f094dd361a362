#pragma once

#include <QRect>
#include <optional>

class QScreen;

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

// The factor below Qt's `scale` that the module windows' content is drawn at
// where even at that scale a module window does not fit the available area:
// the largest step of 1/16 at which it does, anywhere in the area (over the
// main menu if it must); 1 where it fits.
qreal moduleFit(const StartScreen &screen, qreal scale);
// A screen Qt shows on, as the choices above see one: in its device pixels,
// its frames drawn at its own factor (its ratio without QT_SCALE_FACTOR).
StartScreen deviceScreen(const QScreen &screen);
// The largest step of 1/16 at or below `factor`.
qreal fitStep(qreal factor);
// The module windows' factor, chosen at start-up; 1 until one is chosen.
qreal windowFit();
void setWindowFit(qreal factor);

// Before the application object: finds the start screen and sets Qt's scale
// (QT_SCALE_FACTOR) so that Qt draws at the fitting scale, and the module
// windows' factor below it. Qt reads its scale once, when the application
// object is made.
void fitScaleToStartScreen(int argc, char **argv);

} // namespace ctl
