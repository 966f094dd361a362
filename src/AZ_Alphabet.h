#pragma once

#include "controls/Form.h"
#include "controls/ImageList.h"

namespace ctl {
class Image;
class Panel;
class SpeedButton;
} // namespace ctl

// The main menu: six picture buttons, five of which open one module window
// each; the sixth, like closing this window in any way, ends the program.
class THauptform : public ctl::Form {
public:
    THauptform();
    // The buttons' embedded pictures, decoded when the menu is first painted.
    static QStringList glyphPictures();

    static const QString caption;

    void SpeedButtonTAFELClick();
    void SpeedButtonELYAZMAClick();
    void SpeedButtonZAHLENClick();
    void SpeedButtonVaxtClick();
    void SpeedButtonINFOClick();
    void SpeedButtonENDClick();

    // The design's controls.
    ctl::Image *Rand;
    ctl::Panel *PanelHauptbuttons;
    ctl::SpeedButton *SpeedButtonTAFEL, *SpeedButtonELYAZMA, *SpeedButtonZAHLEN, *SpeedButtonVaxt,
        *SpeedButtonINFO, *SpeedButtonEND;
    ctl::ImageList ImageList1;

protected:
    void FormCreate() override;
    void FormKeyPress(QChar key) override;
    void FormClose() override;
};

extern THauptform *Hauptform;
