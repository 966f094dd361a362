/*
 * Sends sound and picture requests to one current Media, the installed replacement or else a
 * single built-in object.
 */
#include "media/Media.h"

#include "controls/Image.h"
#include "media/AudioOutput.h"
#include "media/Pictures.h"
#include "media/Sounds.h"

namespace {

// The media of the running program: the default audio device and the media
// folders in the current directory.
class SystemMedia : public Media {
public:
    void playEmbeddedSound(int number) override { player.playEmbedded(number); }
    void playSoundFile(const QString &mediaPath) override { player.playFile(mediaPath); }
    void loadPictureFile(const QString &mediaPath, ctl::Image &image) override {
        loadPicture(mediaPath, image);
    }

private:
    // Must stay above player, which is built from it and destroyed before it.
    AudioOutput output;
    SoundPlayer player{output};
};

// Not owned: the replacement must outlive its use here.
Media *replaced = nullptr;

} // namespace

Media &media() {
    // Built on the first call, even when a replacement is already installed.
    static SystemMedia system;
    return replaced ? *replaced : system;
}

void setMedia(Media *replacement) {
    replaced = replacement;
}

void LoadPictureFile(const QString &mediaPath, ctl::Image *image) {
    try {
        media().loadPictureFile(mediaPath, *image);
    } catch (...) {
        image->setPicture({});
        throw;
    }
}
