#include "CommandLine.h"
#include "Zemiko.h"
#include "controls/Application.h"
#include "controls/DisplayOpening.h"
#include "controls/ProcessEnd.h"
#include "controls/Scale.h"
#include "controls/SingleInstance.h"
#include "media/MediaFolders.h"

#include <QApplication>
#include <cstdio>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {
// A windowed program on Windows starts without standard output; started from
// a console, its answers go to that console, unless they are redirected.
void writeToStartingConsole() {
#ifdef Q_OS_WIN
    if (GetStdHandle(STD_OUTPUT_HANDLE) || GetStdHandle(STD_ERROR_HANDLE)) return;
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    std::freopen("CONOUT$", "w", stdout);
    std::freopen("CONOUT$", "w", stderr);
#endif
}
} // namespace

int main(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer = readCommandLine(arguments);
    if (!answer.startWindows) {
        writeToStartingConsole();
        std::fputs(answer.out.toLocal8Bit().constData(), stdout);
        std::fputs(answer.err.toLocal8Bit().constData(), stderr);
        return answer.exitCode;
    }

    // A second start (a child double-clicks again) brings the running
    // program's windows to the front and ends.
    ctl::SingleInstance instance;
    if (!instance.isFirst()) return 0;
    ctl::DisplayOpening display(arguments);
    ctl::fitScaleToStartScreen(argc, argv);
    QApplication app(argc, argv);
    display.opened();
    setInstalledMediaFolder(QApplication::applicationDirPath() + "/" ZEMIKO_INSTALLED_MEDIA);
    const ctl::FontsAhead fonts;
    // What the executable's version record says on the original platform: the
    // project's version with a fourth part. The name also gives the windows'
    // X11 class (WM_CLASS), which the desktop entry names.
    QApplication::setApplicationName(QStringLiteral("Zemiko"));
    QApplication::setApplicationVersion(QStringLiteral(ZEMIKO_VERSION ".0"));
    // The desktop matches the windows to the desktop entry by this (on Wayland
    // it is the windows' app id).
    QApplication::setDesktopFileName(QStringLiteral(ZEMIKO_APP_ID));
    ZemikoWindows windows;
    instance.answerLaterStarts(windows.mainWindow());
    return ctl::endAfterOwnDestructors(app.exec());
}
