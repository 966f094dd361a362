#pragma once

#include <QList>
#include <QStringList>

// The media a window reads, as its code names them, taken from the same tables
// its handlers use: the media check looks at exactly what the windows load.
struct WindowMedia {
    QStringList pictures;   // media paths shown with LoadPictureFile
    QStringList recordings; // media paths played with PlaySoundFile
    QList<int> sounds;      // embedded sounds played with PlayEmbeddedSound
};
