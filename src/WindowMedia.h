#pragma once

#include "controls/Image.h"

#include <QList>
#include <QStringList>

// A picture as a window shows it: its media path, and the size and fit of the
// image control that shows it, as the window's design gives them.
struct ShownPicture {
    QString path;
    QSize control;
    ctl::Fit fit;
};

// The media a window reads, as its code names them, taken from the same tables
// its handlers use: the media check looks at exactly what the windows load.
struct WindowMedia {
    QList<ShownPicture> pictures; // media paths shown with LoadPictureFile
    QStringList recordings;       // media paths played with PlaySoundFile
    QList<int> sounds;            // embedded sounds played with PlayEmbeddedSound
};
