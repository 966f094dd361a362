#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <thread>

namespace ctl {

// Application-wide settings that the windows set: the title used as the
// caption of error reports, and how hints (tooltips) show.
QString applicationTitle();
void setApplicationTitle(const QString &title);

void setHintHidePause(int milliseconds);
int hintHidePause();
void setShowHint(bool on);
bool showHint();
void setHintColor(const QColor &color);
QColor hintColor();
// Installs the hint behaviour once; called by the first window's creation.
void installHints();

// A colour written as a 24-bit value whose low byte is red, then green, then blue.
inline QColor bgr(unsigned value) {
    return QColor(int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff));
}

// Named colours of the designs.
namespace colors {
inline const QColor white = bgr(0xffffff), black = bgr(0), red = bgr(0x0000ff),
                    blue = bgr(0xff0000), navy = bgr(0x800000), green = bgr(0x008000),
                    lime = bgr(0x00ff00), yellow = bgr(0x00ffff), silver = bgr(0xc0c0c0),
                    teal = bgr(0x808000), maroon = bgr(0x000080), olive = bgr(0x008080),
                    fuchsia = bgr(0xff00ff), gray = bgr(0x808080), aqua = bgr(0xffff00);
// The colours several windows share.
inline const QColor panelBlue = bgr(9195570), // panels; consonants; button captions
    accentRed = bgr(3277005),                 // vowels; the odd one out of a button row
    windowGrey = bgr(3355443),                // every module window
    lightYellow = bgr(10223615),              // main menu; the info window's ornament
    tealPanel = bgr(10066176);                // calendar panels; the board's key-word strip
} // namespace colors

// A design font: character height in pixels, bold. The designs name Tahoma (and
// Arial for the calendar's captions); every text is drawn in the face built into
// the program that has Tahoma's proportions and every Azerbaijani letter, DejaVu
// Sans Condensed, so that a text takes the same room on every machine.
QFont designFont(int pixelHeight, bool bold = false);

// Makes the built-in faces known, reads the system's font configuration and
// makes Qt's font list on a thread of its own while the windows are made, so
// the first text measured finds all ready. Needs the application object: made before it, the thread
// would run while Qt starts a session bus helper, and a process forked while another thread works
// may hang before it runs the helper.
class FontsAhead {
public:
    FontsAhead();

private:
    std::jthread thread;
};

} // namespace ctl
