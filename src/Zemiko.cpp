#include "Zemiko.h"

#include "AZ_Alphabet.h"
#include "ElYazma.h"
#include "Info.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "controls/Application.h"
#include "controls/Image.h"

#include <QApplication>
#include <QIcon>
#include <QWindow>

const char *const startTitle = " ZEMIKO Azerbaijani Alphabet for children";

namespace {

// Where each window is kept: the design's order of making.
enum Slot { MainMenu, Numbers, Calendar, Handwriting, Board, InfoWindow };

// Makes one window into its global instance and keeps ownership.
template <class Window>
void createWindow(std::array<std::unique_ptr<QWidget>, 6> &windows, Window *&instance, Slot slot,
                  bool visible) {
    instance = new Window;
    windows[slot].reset(instance);
    // Only the main menu ends the program when it closes, and only it has a
    // task-bar entry.
    instance->setAttribute(Qt::WA_QuitOnClose, slot == MainMenu);
    if (slot != MainMenu) instance->setTaskBarOwner(windows[MainMenu].get());
    instance->create(visible);
}

} // namespace

ZemikoWindows::ZemikoWindows() {
    ctl::setApplicationTitle(QString::fromUtf8(startTitle));
    // Every window without an icon of its own (the main menu, the board) shows this one.
    QApplication::setWindowIcon(QPixmap::fromImage(
        ctl::embeddedPicture(QStringLiteral(":/art/icons/zemiko.png"), ctl::startRatio())));
    createWindow(windows, Hauptform, MainMenu, true);
    createWindow(windows, Form_Tafel, Board, true);
    // Input reaches the program only through the windows on the screen, and
    // each start window's first expose is where it paints.
    for (QWidget *shown : {windows[MainMenu].get(), windows[Board].get()}) {
        unpainted << shown->windowHandle();
        shown->windowHandle()->installEventFilter(this);
    }
}

bool ZemikoWindows::stopWatching() {
    if (std::exchange(finished, true)) return false;
    for (QWidget *shown : {windows[MainMenu].get(), windows[Board].get()})
        shown->windowHandle()->removeEventFilter(this);
    return true;
}

void ZemikoWindows::finishStart() {
    if (!stopWatching()) return;
    createWindow(windows, Form_Zahlen, Numbers, false);
    createWindow(windows, Form_VAXT, Calendar, false);
    createWindow(windows, Form_ElYazma, Handwriting, false);
    createWindow(windows, Form_Info, InfoWindow, false);
}

bool ZemikoWindows::eventFilter(QObject *watched, QEvent *event) {
    if (event->isInputEvent() || event->type() == QEvent::Close) {
        finishStart();
    } else if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed() &&
               unpainted.removeOne(watched) && unpainted.isEmpty()) {
        // The window paints after this filter; what the child does not see yet
        // is made at the next turn of the event loop.
        QMetaObject::invokeMethod(this, &ZemikoWindows::finishStart, Qt::QueuedConnection);
    }
    return false;
}

ZemikoWindows::~ZemikoWindows() {
    // A start window's close as it is destroyed makes nothing any more.
    stopWatching();
    for (auto kept = windows.rbegin(); kept != windows.rend(); ++kept)
        kept->reset();
    Form_Info = nullptr;
    Form_Tafel = nullptr;
    Form_ElYazma = nullptr;
    Form_VAXT = nullptr;
    Form_Zahlen = nullptr;
    Hauptform = nullptr;
}
