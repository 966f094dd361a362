#pragma once

#include "Frame.h"
#include "TafelTable.h"
#include "WindowMedia.h"
#include "controls/MouseEvents.h"

#include <QHash>
#include <vector>

namespace ctl {
class Image;
class Label;
class TextStrip;
} // namespace ctl

// The alphabet board: 32 letter cells; pointing at one shows its key word, word
// list and picture, clicks say the letter or the key word.
class TForm_Tafel : public ModuleWindow {
public:
    TForm_Tafel();
    // The media files and embedded sounds the window's handlers load and play.
    static WindowMedia mediaUsed();

    struct Cell {
        const tafel::LetterRow *row;
        ctl::Panel *panel;
        ctl::Label *label;
        ctl::Image *image;
    };

    // The design's controls.
    ctl::Panel *PanelTAFEL;
    std::vector<Cell> cells; // board order
    ctl::Panel *PanelElyazma, *PanelTextPlus;
    ctl::TextStrip *TextName, *TextPlus;
    ctl::Panel *Panel6, *Panel7;
    ctl::Image *Image31, *Image32, *ImageLautsprecher1, *ImageLautsprecher2;

    // The board's handlers by name ("LabelAClick", "ImageAClick",
    // "LabelAMouseMove", "LabelAMouseLeave", "LabelBMouseDown", "LabelCCMouseUp").
    const QHash<QString, ctl::Handler> &handlers() const { return byName; }

private:
    void addCellHandlers(const Cell &cell);
    void bind(const Cell &cell);
    void hover(const Cell &cell);
    void leave(const Cell &cell);
    ctl::Panel *preview(tafel::Side side) const;
    ctl::Image *largePicture(tafel::Side side) const;
    ctl::Image *loudspeaker(tafel::Side side) const;

    QHash<QString, ctl::Handler> byName;
};

extern TForm_Tafel *Form_Tafel;
