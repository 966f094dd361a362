#pragma once

#include "Frame.h"
#include "WindowMedia.h"
#include "controls/ImageList.h"
#include "controls/MouseEvents.h"

namespace ctl {
class Image;
class SpeedButton;
} // namespace ctl

// The handwriting window: a vowel and a consonant keypad of letter buttons; a
// click says the letter and shows how it is written across the top.
class TForm_ElYazma : public ModuleWindow {
public:
    TForm_ElYazma();
    // The media files and embedded sounds the window's handlers load and play.
    static WindowMedia mediaUsed();

    // The letter click handlers, bound from the letter table: each plays its
    // letter's sound, then shows its picture.
    ctl::Handler SpeedButtonAClick, SpeedButtonBClick, SpeedButtonCClick, SpeedButtonCCClick,
        SpeedButtonDClick, SpeedButtonEClick, SpeedButtonEEClick, SpeedButtonFClick,
        SpeedButtonGClick, SpeedButtonGGClick, SpeedButtonHClick, SpeedButtonXClick,
        SpeedButtonIClick, SpeedButtonIIClick, SpeedButtonJClick, SpeedButtonKClick,
        SpeedButtonQClick, SpeedButtonLClick, SpeedButtonMClick, SpeedButtonNClick,
        SpeedButtonOClick, SpeedButtonOOClick, SpeedButtonPClick, SpeedButtonRClick,
        SpeedButtonSClick, SpeedButtonSSClick, SpeedButtonTClick, SpeedButtonUClick,
        SpeedButtonUUClick, SpeedButtonVClick, SpeedButtonYClick, SpeedButtonZClick;
    // Shared by all 32 letter buttons.
    void SpeedButtonAMouseDown();
    void SpeedButtonAMouseUp();
    void SpeedButtonSAITLERMouseDown();
    void SpeedButtonSAITLERMouseUp();
    void SpeedButtonSAMITLERMouseDown();
    void SpeedButtonSAMITLERMouseUp();
    void SB_QramatikaClick();

    // The design's controls.
    ctl::Panel *PanelSamit, *Panel_ElYazma2, *PanelSait, *Panel1;
    ctl::Image *ImageElyazma2, *ImageLautsprecher1;
    ctl::SpeedButton *SB_Qramatika, *SpeedButtonSAITLER, *SpeedButtonSAMITLER;
    ctl::SpeedButton *SpeedButtonA, *SpeedButtonB, *SpeedButtonC, *SpeedButtonCC, *SpeedButtonD,
        *SpeedButtonE, *SpeedButtonEE, *SpeedButtonF, *SpeedButtonG, *SpeedButtonGG, *SpeedButtonH,
        *SpeedButtonX, *SpeedButtonI, *SpeedButtonII, *SpeedButtonJ, *SpeedButtonK, *SpeedButtonQ,
        *SpeedButtonL, *SpeedButtonM, *SpeedButtonN, *SpeedButtonO, *SpeedButtonOO, *SpeedButtonP,
        *SpeedButtonR, *SpeedButtonS, *SpeedButtonSS, *SpeedButtonT, *SpeedButtonU, *SpeedButtonUU,
        *SpeedButtonV, *SpeedButtonY, *SpeedButtonZ;
    ctl::ImageList ImageList1, ImageList2, ImageList3;

protected:
    void FormCreate() override;

private:
    void addLetters(ctl::Panel *TForm_ElYazma::*keypad);
    ctl::SpeedButton *addButton(ctl::Panel *parent, const char *name, QRect geometry);
    void copyGlyphs();
};

extern TForm_ElYazma *Form_ElYazma;
