#include "controls/DisplayOpening.h"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace ctl {

namespace {

// A message of Qt's, with copies of what its context points at.
struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;
};

std::mutex heldMutex;
QList<Held> held;
QtMessageHandler before = nullptr;
bool holding = false;
QString platformNamed; // by -platform or QT_QPA_PLATFORM
QString displayNamed;  // by -display

// The value given to one of Qt's options, written with one dash or two.
QString optionValue(const QStringList &arguments, const QString &option) {
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i)
        if (arguments[i] == option || arguments[i] == u'-' + option) return arguments[i + 1];
    return {};
}

void write(const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
}

// Why the windows could not open, in both languages: the display named that
// does not answer, or that none is named. A window system other than the
// desktop's (a -platform given) is named instead, and Qt's own words follow.
[[noreturn]] void noDisplay() {
    const QString display = displayNamed.isEmpty() ? qEnvironmentVariable("DISPLAY") : displayNamed;
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    const bool desktop = platformNamed.isEmpty() || platformNamed.startsWith(u"xcb") ||
                         platformNamed.startsWith(u"wayland");
    QString az, en;
    if (!desktop) {
        az = QString("\"%1\" pəncərə sistemi başlamadı").arg(platformNamed);
        en = QString("the window system \"%1\" did not start").arg(platformNamed);
    } else if (display.isEmpty() && wayland.isEmpty()) {
        az = "heç bir ekran verilməyib (nə DISPLAY, nə də WAYLAND_DISPLAY)";
        en = "none is named (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    } else {
        const QString named =
            display.isEmpty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + display;
        az = named + " ekranı cavab vermir";
        en = "the display " + named + " does not answer";
    }
    write("zemiko: Ekran açıla bilmədi: " + az + ".\n");
    write("zemiko: No display could be opened: " + en + ".\n");
    if (desktop) {
        write("zemiko: Zemiko-nu iş masasında (qrafik sessiyada) başladın.\n");
        write("zemiko: Start Zemiko on a desktop (a graphical session).\n");
    } else {
        for (const Held &message : held)
            if (message.type != QtFatalMsg) write(message.message + u'\n');
    }
    std::fflush(stderr);
    std::_Exit(1);
}

void hold(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    std::lock_guard lock(heldMutex);
    held.append({type, context.file, context.function, context.category, context.line, message});
    if (type == QtFatalMsg && holding) noDisplay();
}

} // namespace

DisplayOpening::DisplayOpening(const QStringList &arguments) {
    platformNamed = optionValue(arguments, "-platform");
    if (platformNamed.isEmpty()) platformNamed = qEnvironmentVariable("QT_QPA_PLATFORM");
    displayNamed = optionValue(arguments, "-display");
    holding = true;
    before = qInstallMessageHandler(hold);
}

DisplayOpening::~DisplayOpening() {
    opened();
}

void DisplayOpening::opened() {
    if (!holding) return;
    qInstallMessageHandler(before);
    std::lock_guard lock(heldMutex);
    holding = false;
    for (const Held &message : std::exchange(held, {})) {
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        qt_message_output(message.type, context, message.message);
    }
}

} // namespace ctl
