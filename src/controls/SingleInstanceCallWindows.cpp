// The call between copies on Windows: a message of the program's own, sent to
// every top-level window of the desktop; the running copy's windows take it.
#include "controls/SingleInstance.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QStandardPaths>
#include <QWidget>
#include <windows.h>

namespace ctl::instancecall {

namespace {

UINT messageOf(const QString &key) {
    // Message names are global: the key's last part (program and display) names it.
    return RegisterWindowMessageW(
        reinterpret_cast<const wchar_t *>(key.section(QLatin1Char('/'), -1).utf16()));
}

// The later start has let this copy take the foreground; the window is also
// put in front of the other programs' windows (by the topmost band and back),
// which a window manager under Wine may otherwise refuse.
void takeForeground(HWND window) {
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE;
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, flags);
    SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, flags);
    SetForegroundWindow(window);
    SetFocus(window);
}

class Answerer : public QObject, public QAbstractNativeEventFilter {
public:
    Answerer(UINT message, std::function<QWidget *()> answer)
        : message(message)
        , answer(std::move(answer)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~Answerer() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &, void *event, qintptr *) override {
        if (static_cast<const MSG *>(event)->message != message) return false;
        // Each of the copy's windows gets the message: they come forward once.
        if (answered) return true;
        answered = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                answered = false;
                if (QWidget *front = answer()) takeForeground(HWND(front->winId()));
            },
            Qt::QueuedConnection);
        return true;
    }

private:
    const UINT message;
    const std::function<QWidget *()> answer;
    bool answered = false;
};

} // namespace

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation);
}

void callRunningCopy(const QString &key) {
    // Windows lets only the program the user just started take the
    // foreground: this start hands that right on to the running copy.
    AllowSetForegroundWindow(ASFW_ANY);
    PostMessageW(HWND_BROADCAST, messageOf(key), 0, 0);
}

std::unique_ptr<QObject> answerCalls(const QString &key, std::function<QWidget *()> answer) {
    return std::make_unique<Answerer>(messageOf(key), std::move(answer));
}

} // namespace ctl::instancecall
