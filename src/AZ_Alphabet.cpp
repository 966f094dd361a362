#include "AZ_Alphabet.h"

#include "ElYazma.h"
#include "Info.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"

#include <QApplication>
#include <initializer_list>

THauptform *Hauptform = nullptr;

const QString THauptform::caption = QStringLiteral(
    "ZEMIKO uşaqlar üçün Azərbaycan əlifbası - ZEMIKO Azerbaijani alphabet for children");

namespace {

struct MenuButton {
    ctl::SpeedButton *THauptform::*button;
    const char *name;
    int left;
    const char *hint;
    int glyph;
    void (THauptform::*onClick)();
};

// The six buttons, left to right; the glyph index does not follow that order.
const MenuButton menuButtons[] = {
    {&THauptform::SpeedButtonTAFEL, "SpeedButtonTAFEL", 8, "əlifba", 0,
     &THauptform::SpeedButtonTAFELClick},
    {&THauptform::SpeedButtonELYAZMA, "SpeedButtonELYAZMA", 116, "əlyazma", 5,
     &THauptform::SpeedButtonELYAZMAClick},
    {&THauptform::SpeedButtonZAHLEN, "SpeedButtonZAHLEN", 224, " 1 2 3 ", 1,
     &THauptform::SpeedButtonZAHLENClick},
    {&THauptform::SpeedButtonVaxt, "SpeedButtonVaxt", 332, " vaxt", 2,
     &THauptform::SpeedButtonVaxtClick},
    {&THauptform::SpeedButtonINFO, "SpeedButtonINFO", 440, "info", 3,
     &THauptform::SpeedButtonINFOClick},
    {&THauptform::SpeedButtonEND, "SpeedButtonEND", 548, "söndür", 4,
     &THauptform::SpeedButtonENDClick},
};

const QString framePicture = QStringLiteral(":/art/menu/Rand.png");

// Closes the given module windows in order, then shows (and raises) one.
void switchTo(std::initializer_list<QWidget *> closing, QWidget *shown) {
    for (QWidget *window : closing)
        window->close();
    // A window the user minimised comes back too: there is no task bar to find it in.
    shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

} // namespace

// The whole class is the design: the members are set up here in design order.
QStringList THauptform::glyphPictures() {
    QStringList list;
    for (int i = 0; i < 6; ++i)
        list << QStringLiteral(":/art/menu/glyph%1.png").arg(i);
    return list;
}

THauptform::THauptform()
    : ctl::Form(QStringLiteral("Hauptform"), Qt::Window | Qt::CustomizeWindowHint |
                                                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                 Qt::WindowCloseButtonHint)
    , ImageList1(glyphPictures()) {
    setWindowTitle(caption);
    setFixedSize(664, 122);
    move(269, 40);
    QPalette p = palette();
    p.setColor(QPalette::Window, ctl::colors::lightYellow);
    setPalette(p);
    setAutoFillBackground(true);

    Rand = new ctl::Image(this, QStringLiteral("Rand"), QRect(0, 0, 664, 122),
                          {.stretch = true, .center = true});
    Rand->setEmbeddedPicture(framePicture);
    PanelHauptbuttons = new ctl::Panel(this, QStringLiteral("PanelHauptbuttons"),
                                       QRect(4, 4, 656, 114), ctl::colors::green);
    for (const MenuButton &b : menuButtons) {
        auto *button = new ctl::SpeedButton(PanelHauptbuttons, QString::fromUtf8(b.name),
                                            QRect(b.left, 8, 100, 100));
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QString::fromUtf8(b.hint));
        button->mouse.handlers.onClick = [this, onClick = b.onClick] { (this->*onClick)(); };
        this->*b.button = button;
    }
}

void THauptform::FormCreate() {
    CenterHorizontally();
    // The button panel needs no double buffering of its own: Qt paints every
    // widget through its window's back buffer.
    for (const MenuButton &b : menuButtons)
        ImageList1.copyGlyph(b.glyph, this->*b.button);
    setKeyPreview(true);
    ctl::setApplicationTitle(caption);
    ctl::installHints();
    ctl::setHintHidePause(2147483647);
    ctl::setShowHint(false);
    ctl::setShowHint(true);
    ctl::setHintColor(ctl::bgr(10289151));
}

void THauptform::FormKeyPress(QChar key) {
    if (key == QChar(27)) close();
}

void THauptform::FormClose() {
    showMinimized();
}

void THauptform::SpeedButtonTAFELClick() {
    switchTo({Form_Zahlen, Form_VAXT, Form_Info, Form_ElYazma}, Form_Tafel);
}

void THauptform::SpeedButtonELYAZMAClick() {
    switchTo({Form_Tafel, Form_VAXT, Form_Zahlen, Form_Info}, Form_ElYazma);
}

void THauptform::SpeedButtonZAHLENClick() {
    switchTo({Form_VAXT, Form_Tafel, Form_Info, Form_ElYazma}, Form_Zahlen);
}

void THauptform::SpeedButtonVaxtClick() {
    switchTo({Form_Tafel, Form_ElYazma, Form_Zahlen, Form_Info}, Form_VAXT);
}

void THauptform::SpeedButtonINFOClick() {
    switchTo({Form_Zahlen, Form_Tafel, Form_VAXT, Form_ElYazma}, Form_Info);
}

void THauptform::SpeedButtonENDClick() {
    close();
}
