#pragma once

#include <QString>

namespace ctl {
class Image;
}

// The one way windows reach sound and pictures. The program uses the real
// implementation; tests install their own.
class Media {
public:
    virtual ~Media() = default;

    // Starts embedded sound 1..76 and returns at once, cutting off any sound
    // still playing; a recording named overridePath(number) (Sounds.h) in the
    // media folder plays in its place. An unknown or broken sound plays the
    // default sound.
    virtual void playEmbeddedSound(int number) = 0;
    // Starts the recording at a media path ("WAVE\AYI.wav") likewise.
    virtual void playSoundFile(const QString &mediaPath) = 0;
    // Reads the picture at a media path ("IMAGE\AYI.jpg") into the image. On
    // failure throws ctl::Error.
    virtual void loadPictureFile(const QString &mediaPath, ctl::Image &image) = 0;
};

// The media the windows use. Installing nullptr goes back to the real one.
Media &media();
void setMedia(Media *replacement);

// The names the window handlers call.
inline void PlayEmbeddedSound(int number) {
    media().playEmbeddedSound(number);
}
inline void PlaySoundFile(const QString &mediaPath) {
    media().playSoundFile(mediaPath);
}
// A picture that cannot be shown leaves the image empty, whichever media
// failed: the picture shown before is another word's.
void LoadPictureFile(const QString &mediaPath, ctl::Image *image);
