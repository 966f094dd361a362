#pragma once

#include "Frame.h"
#include "WindowMedia.h"
#include "controls/MouseEvents.h"

#include <QLocale>

class QCalendarWidget;
class QTimer;

namespace ctl {
class Image;
class Label;
class Shape;
class SpeedButton;
class TextStrip;
} // namespace ctl

// The calendar and clock window: seasons, months and week days with their
// names, sounds and pictures; today's date and a running clock; six clock
// faces to read.
class TForm_VAXT : public ModuleWindow {
public:
    TForm_VAXT();
    // The media files and embedded sounds the window's handlers load and play.
    static WindowMedia mediaUsed();
    void setVisible(bool visible) override;

    // The click handlers of the 23 buttons, bound from the button table.
    ctl::Handler SBJZ1Click, SBJZ2Click, SBJZ3Click, SBJZ4Click;
    ctl::Handler SBM1Click, SBM2Click, SBM3Click, SBM4Click, SBM5Click, SBM6Click, SBM7Click,
        SBM8Click, SBM9Click, SBM10Click, SBM11Click, SBM12Click;
    ctl::Handler SBH_1Click, SBH_2Click, SBH_3Click, SBH_4Click, SBH_5Click, SBH_6Click, SBH_7Click;
    // The clock faces' handlers, bound from the clock-face table.
    ctl::Handler Shape1245MouseMove, Shape1250MouseMove, Shape1300MouseMove, Shape1315MouseMove,
        Shape1320MouseMove, Shape1330MouseMove;
    ctl::Handler Shape1245MouseLeave, Shape1250MouseLeave, Shape1300MouseLeave, Shape1315MouseLeave,
        Shape1320MouseLeave, Shape1330MouseLeave;
    // Shared by all 23 buttons.
    void SBJZ1MouseDown();
    void SBJZ1MouseUp();
    void SpeedButtonVaxtClick();
    void Timer2Timer();

    // The design's controls.
    ctl::Panel *PanelIl, *PanelFesil, *PanelAy, *PanelHefte, *Panel1, *PanelSaat;
    ctl::Label *Label2, *Label12Ay, *Label3, *LabelDatum, *LabelZeit;
    ctl::SpeedButton *SBJZ1, *SBJZ2, *SBJZ3, *SBJZ4;
    ctl::SpeedButton *SBM1, *SBM2, *SBM3, *SBM4, *SBM5, *SBM6, *SBM7, *SBM8, *SBM9, *SBM10, *SBM11,
        *SBM12;
    ctl::SpeedButton *SBH_1, *SBH_2, *SBH_3, *SBH_4, *SBH_5, *SBH_6, *SBH_7;
    ctl::SpeedButton *SpeedButtonvaxt;
    ctl::Image *Image1, *ImageSaatlar, *Image3, *Lautsprecher;
    QCalendarWidget *MonthCalendar1 = nullptr; // made when the window first shows
    ctl::Shape *Shape1245, *Shape1250, *Shape1300, *Shape1315, *Shape1320, *Shape1330;
    ctl::TextStrip *RichEdit1;
    QTimer *Timer2;

protected:
    void FormCreate() override;

private:
    void addButtons();
    void addCalendar();
    void addClockFaces();
    void writeStrip(const QString &text);

    // The user's regional settings and long time format without its time-zone
    // part, worked out once at creation rather than on every tick.
    QLocale regional;
    QString timeFormat;
};

extern TForm_VAXT *Form_VAXT;
