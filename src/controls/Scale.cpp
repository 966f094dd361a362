#include "controls/Scale.h"

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QScreen>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace ctl {

namespace {

// The design places the module windows' 900 x 741 client areas at top 194,
// below the main menu at top 40; every window lies within them.
const QSize moduleClient(900, 741);
const int moduleTop = 194;
// Room for a window frame at the system's own 100 %: Windows' caption and
// borders, and more than openbox's. The system draws the frame at its own
// scale, not at the program's.
const QMargins frameAllowance(8, 32, 8, 8);
// Steps of 1/16: 16 design pixels are whole device pixels at every step.
const qreal scaleStep = 1.0 / 16;
// Qt clips its widgets' painting at factors below 1 (children lose their right
// and lower parts), so a smaller screen gets the design's own pixels, the
// windows are moved up into its available area, and where a module window
// still does not fit its own view draws its content smaller (moduleFit).
const qreal smallestScale = 1;
// The smallest the module windows' own view draws them, well below what the
// smallest screens need (1024 x 600 with a panel: 0.6875).
const qreal smallestFit = 0.5;
qreal fitChosen = 1;

// The module window's size with its frame, its content drawn at `scale`.
QSize moduleOuter(const StartScreen &screen, qreal scale) {
    return (QSizeF(moduleClient) * scale).toSize().grownBy(frameAllowance * screen.systemFactor);
}

bool fits(const StartScreen &screen, qreal scale) {
    const int top = std::max(screen.available.top(),
                             screen.geometry.top() + int(std::lround(moduleTop * scale)));
    const QSize outer = moduleOuter(screen, scale);
    return top + outer.height() <= screen.available.bottom() + 1 &&
           outer.width() <= screen.available.width();
}

// A module window may be moved up over the main menu: it needs the area's size only.
bool fitsArea(const StartScreen &screen, qreal scale) {
    const QSize outer = moduleOuter(screen, scale);
    return outer.height() <= screen.available.height() && outer.width() <= screen.available.width();
}

// A positive number from the environment, or 0.
qreal positive(const QByteArray &text) {
    bool ok = false;
    const qreal value = text.toDouble(&ok);
    return ok && value > 0 ? value : 0;
}

// The factor Qt gives the start screen itself, before QT_SCALE_FACTOR: the
// user's QT_SCREEN_SCALE_FACTORS (its first entry, "name=factor" or "factor")
// in place of the system's.
qreal screenFactor(const StartScreen &screen) {
    if (qgetenv("QT_ENABLE_HIGHDPI_SCALING") == "0") return 1;
    const QByteArray listed = qgetenv("QT_SCREEN_SCALE_FACTORS").split(';').first();
    const qreal named = positive(listed.mid(listed.indexOf('=') + 1));
    return named > 0 ? named : screen.systemFactor;
}

// The platform plug-in Qt will load, from -platform or QT_QPA_PLATFORM.
QByteArray platformName(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0) return argv[i + 1];
    return qgetenv("QT_QPA_PLATFORM");
}

const char *displayName(int argc, char **argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0) return argv[i + 1];
    return nullptr;
}

} // namespace

qreal fittingScale(const StartScreen &screen, qreal upTo) {
    if (fits(screen, upTo)) return upTo;
    for (qreal scale = fitStep(upTo); scale > smallestScale; scale -= scaleStep)
        if (fits(screen, scale)) return scale;
    return std::min(upTo, smallestScale);
}

qreal moduleFit(const StartScreen &screen, qreal scale) {
    if (fitsArea(screen, scale)) return 1;
    qreal fit = 1 - scaleStep;
    while (fit > smallestFit && !fitsArea(screen, scale * fit))
        fit -= scaleStep;
    return fit;
}

StartScreen deviceScreen(const QScreen &screen) {
    const qreal ratio = screen.devicePixelRatio();
    const auto device = [ratio](QRect logical) {
        return QRect((QPointF(logical.topLeft()) * ratio).toPoint(),
                     (QSizeF(logical.size()) * ratio).toSize());
    };
    const qreal user = positive(qgetenv("QT_SCALE_FACTOR"));
    return {device(screen.geometry()), device(screen.availableGeometry()),
            ratio / (user > 0 ? user : 1)};
}

qreal fitStep(qreal factor) {
    return std::floor(factor / scaleStep) * scaleStep;
}

qreal windowFit() {
    return fitChosen;
}

void setWindowFit(qreal factor) {
    fitChosen = factor;
}

// Learning the screen costs a few requests on a connection of its own (X11)
// or a few calls (Windows) before Qt starts: Qt has no public way to change a
// screen's scale once its application object exists, and a second process
// or application object would cost a start-up of its own.
void fitScaleToStartScreen(int argc, char **argv) {
    const QByteArray platform = platformName(argc, argv).split(':').first();
    if (!platform.isEmpty() && platform != "xcb" && platform != "windows") return;
    // Unless told otherwise, Qt takes a Wayland session's own platform, whose
    // screens X11 does not describe.
    if (platform.isEmpty() && qgetenv("XDG_SESSION_TYPE") == "wayland") return;
    const std::optional<StartScreen> screen = probeStartScreen(displayName(argc, argv));
    if (!screen) return;
    const qreal user = positive(qgetenv("QT_SCALE_FACTOR"));
    const qreal factor = screenFactor(*screen);
    const qreal platformScale = (user > 0 ? user : 1) * factor;
    const qreal scale = fittingScale(*screen, platformScale);
    setWindowFit(moduleFit(*screen, scale));
    if (scale == platformScale) return;
    // Qt multiplies the screen's factor by this one; rounding it would undo the choice.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(scale / factor, 'g', 10));
    qputenv("QT_SCALE_FACTOR_ROUNDING_POLICY", "PassThrough");
}

} // namespace ctl
