#include "controls/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ctl {

namespace {

// Per user (the folder is the user's own) and per display (a user may run one
// on each); Windows' messages reach only the desktop they are sent on.
QString instanceKey() {
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY", qEnvironmentVariable("DISPLAY"));
    display.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString folder = instancecall::folder();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/" ZEMIKO_APP_ID "-") + display;
}

// Returns the window to make active: the active one, or else the main window.
QWidget *bringForward(QWidget *mainWindow) {
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue; // minimised windows are visible too
        if (window->isMinimized()) window->showNormal();
        window->raise();
    }
    QWidget *active = QApplication::activeWindow() ? QApplication::activeWindow() : mainWindow;
    active->raise();
    return active;
}

} // namespace

SingleInstance::SingleInstance()
    : key(instanceKey())
    , lock(key + QStringLiteral(".lock")) {
    // A lock left by a copy that ended without removing it (killed, or its
    // machine stopped) names a process that is gone: Qt takes it over.
    first = lock.tryLock(0);
    if (!first) instancecall::callRunningCopy(key);
}

SingleInstance::~SingleInstance() = default;

void SingleInstance::answerLaterStarts(QWidget *mainWindow) {
    QPointer<QWidget> main = mainWindow;
    calls = instancecall::answerCalls(key, [main] { return main ? bringForward(main) : nullptr; });
}

} // namespace ctl
