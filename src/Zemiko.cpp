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

const char *const startTitle = " ZEMIKO Azerbaijani Alphabet for children";

namespace {

// Creates one window into its global instance and keeps ownership.
template <class Window>
void createWindow(std::vector<std::unique_ptr<QWidget>> &created, Window *&instance, bool visible) {
    instance = new Window;
    created.emplace_back(instance);
    // Only the main menu ends the program when it closes, and only it has a
    // task-bar entry.
    instance->setAttribute(Qt::WA_QuitOnClose, created.size() == 1);
    if (created.size() > 1) instance->setTaskBarOwner(created.front().get());
    instance->create(visible);
}

} // namespace

ZemikoWindows::ZemikoWindows()
    // The board, made last of the start windows, and the main menu's first
    // paint find their pictures decoded on the second core meanwhile.
    : decodedAhead(TForm_Tafel::startPictures() + THauptform::glyphPictures()) {
    ctl::setApplicationTitle(QString::fromUtf8(startTitle));
    // Every window without an icon of its own (the main menu, the board) shows this one.
    QApplication::setWindowIcon(QPixmap::fromImage(
        ctl::embeddedPicture(QStringLiteral(":/art/icons/zemiko.png"), ctl::startRatio())));
    createWindow(created, Hauptform, true);
    createWindow(created, Form_Zahlen, false);
    createWindow(created, Form_VAXT, false);
    createWindow(created, Form_ElYazma, false);
    createWindow(created, Form_Tafel, true);
    createWindow(created, Form_Info, false);
}

ZemikoWindows::~ZemikoWindows() {
    while (!created.empty())
        created.pop_back();
    Form_Info = nullptr;
    Form_Tafel = nullptr;
    Form_ElYazma = nullptr;
    Form_VAXT = nullptr;
    Form_Zahlen = nullptr;
    Hauptform = nullptr;
}
