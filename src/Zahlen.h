#pragma once

#include "Frame.h"
#include "WindowMedia.h"
#include "controls/MouseEvents.h"

#include <array>

namespace ctl {
class Image;
class RichEdit;
class SpeedButton;
} // namespace ctl

namespace zahlen {
struct NumberRow;
}

// The numbers window: 39 number buttons write the numeral and its word, say
// digits and tens, uncover that many birds on a counting chart and show the
// digits' pictures; "+-" shows the arithmetic chart; 1000 tiles the window
// with birds until a click on it.
class TForm_Zahlen : public ModuleWindow {
public:
    TForm_Zahlen();
    // The media files and embedded sounds the window's handlers load and play.
    static WindowMedia mediaUsed();

    // The number buttons' click handlers, bound from the number table.
    ctl::Handler SB0Click, SB1Click, SB2Click, SB3Click, SB4Click, SB5Click, SB6Click, SB7Click,
        SB8Click, SB9Click, SB10Click, SB11Click, SB12Click, SB13Click, SB14Click, SB15Click,
        SB16Click, SB17Click, SB18Click, SB19Click, SB20Click, SB21Click, SB22Click, SB23Click,
        SB24Click, SB25Click, SB26Click, SB27Click, SB28Click, SB29Click, SB30Click, SB40Click,
        SB50Click, SB60Click, SB70Click, SB80Click, SB90Click, SB100Click, SB1000Click;
    void SBPlusClick();
    void PanelZahlenClick();
    // Shared by the 21 buttons that speak.
    void SB0MouseDown();
    void SB0MouseUp();

    // The design's controls.
    ctl::Image *ImageKachel;
    ctl::Panel *PanelZahlen;
    ctl::Image *ImageVogelZahlen;
    // Image110bl to Image91100bl, the covers of 1-10 to 91-100.
    std::array<ctl::Image *, 10> covers;
    ctl::Image *ImageHesab, *Lautsprecher, *ImagePlus;
    ctl::Panel *PanelButtons, *PanelBedeutung;
    ctl::RichEdit *LabelZiffern, *TextZiffern;
    ctl::SpeedButton *SBPlus;

    // True while the thousand view is up.
    bool Starter = false;

protected:
    void FormCreate() override;
    void FormClick() override;
    void FormPaint(QPainter &painter) override;

private:
    void addButtons();
    void digitClick(const zahlen::NumberRow &row);
    void numberClick(const zahlen::NumberRow &row);
    void thousandClick(const zahlen::NumberRow &row);
    void showNumber(const zahlen::NumberRow &row);
    void setCovers(int number);
};

extern TForm_Zahlen *Form_Zahlen;
