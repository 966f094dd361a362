#pragma once

#include "Frame.h"
#include "controls/Image.h"
#include "controls/ImageList.h"
#include "controls/MouseEvents.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <random>

namespace ctl {
class Label;
class Shape;
class SpeedButton;
class TextStrip;
} // namespace ctl

// One rounded outline of the drawing timer, in client coordinates.
struct Outline {
    QRect rect; // from (left, top), width by height
    QColor pen;
    int penWidth; // 0 draws one pixel wide
};

// The maker and their addresses, as the build sets them.
struct Contact {
    QString maker, email, webAddress;
};

// The info and colours window: sixteen colour swatches with their names, the
// keyboard in capitals or small letters, the version and the maker's contact,
// and a timer that draws rounded outlines around the content.
class TForm_Info : public ModuleWindow {
public:
    TForm_Info();

    // The swatch press handlers, bound from the swatch table: each writes its
    // colour's name and applies the colour.
    ctl::Handler ShapeSchwarzMouseDown, ShapeMaroonMouseDown, ShapeGreenMouseDown,
        ShapeOliveMouseDown, ShapeNavyMouseDown, ShapeFuchsiaMouseDown, ShapeBlueMouseDown,
        ShapeGrayMouseDown, ShapeAquaMouseDown, ShapeRedMouseDown, ShapeOrangeMouseDown,
        ShapeSilverMouseDown, ShapeMaronMouseDown, ShapeVioletMouseDown, ShapeYellowMouseDown,
        ShapeWhiteMouseDown;
    void SB_LogoClick();
    void SB_GClick();
    void SB_KClick();
    void LabelWebAddressClick();
    void LabelWebAddressMouseMove();
    void LabelWebAddressMouseLeave();
    void Timer1Timer();

    // Writes the maker's contact into the version panel, the notice and the
    // link, each line shrunk where it is longer than its room. At creation the
    // build's settings.
    void showContact(const Contact &contact);

    // The window's own colour, which shows around PanelInfo.
    QColor Color() const;
    void setColor(const QColor &color);

    // The drawing timer's pieces, apart so that a test can run many ticks on a
    // seeded generator and draw outlines of its own choosing.
    Outline randomOutline();
    void drawOutline(const Outline &outline);
    const Outline &lastOutline() const { return last; }
    std::mt19937 random;
    // Where activation takes its seed from; the clock unless a test sets it.
    std::function<std::uint32_t()> seedSource;

    // The design's controls.
    ctl::Panel *PanelInfo, *PanelVersion, *Panel4, *Panel_Ornament, *PanelKlaviatura;
    ctl::Shape *ShapeSchwarz, *ShapeMaroon, *ShapeGreen, *ShapeOlive, *ShapeNavy, *ShapeFuchsia,
        *ShapeBlue, *ShapeGray, *ShapeAqua, *ShapeRed, *ShapeOrange, *ShapeSilver, *ShapeMaron,
        *ShapeViolet, *ShapeYellow, *ShapeWhite;
    ctl::TextStrip *TextFarbe2;
    ctl::SpeedButton *SB_Logo, *SB_G, *SB_K;
    ctl::Image *Image3, *Image1, *Image_Flaminqo, *Image_Ornament, *Image_Klaviatura_G,
        *Image_Klaviatura_K;
    ctl::Label *Label3, *Label5, *LabelVersion, *LabelEmail, *LabelWebAddress;
    // The notice picture's two lines left blank for the maker and the web address.
    ctl::Label *LabelNoticeMaker, *LabelNoticeWeb;
    ctl::ImageList ImageList1;
    QTimer Timer1;

protected:
    void FormCreate() override;
    void FormActivate() override;
    void FormResize() override;
    void FormPaint(QPainter &painter) override;
    void hideEvent(QHideEvent *event) override;

private:
    void addVersionPanel();
    void addSwatches();
    void addKeyboard();
    ctl::Label *addLabel(ctl::Panel *parent, const char *name, QPoint place, const QString &text,
                         QFont font, const QColor &color);
    ctl::Label *addNoticeLine(const char *name, int top);
    ctl::Image *addImage(QWidget *parent, const char *name, QRect geometry, const char *picture,
                         const QString &hint, ctl::Fit fit = {});
    ctl::SpeedButton *addButton(ctl::Panel *parent, const char *name, QRect geometry,
                                const QString &hint);
    int randomBelow(int n);

    // What the ticks drew since the surface was last wiped, painted over the
    // window's colour; made on the first tick that shows, dropped on a wipe.
    QImage outlines;
    Outline last{};
};

extern TForm_Info *Form_Info;
