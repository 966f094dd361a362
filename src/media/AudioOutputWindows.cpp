#include "media/AudioOutput.h"

#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

// Windows plays a sound from memory on its own, asynchronously, and a new
// sound stops the one before: all the output has to keep is the file image
// of the sound playing, which the system reads while it plays.
struct AudioOutput::Worker {
    QByteArray playing;
};

AudioOutput::AudioOutput()
    : worker(std::make_unique<Worker>()) {}

AudioOutput::~AudioOutput() {
    shutDown();
}

void AudioOutput::start(const Sound &sound) {
    // Stopped first, so that the bytes of the sound before can go.
    PlaySoundW(nullptr, nullptr, 0);
    worker->playing = waveFile(sound);
    // The player has put its own default sound in place of a missing one.
    PlaySoundW(reinterpret_cast<LPCWSTR>(worker->playing.constData()), nullptr,
               SND_MEMORY | SND_ASYNC | SND_NODEFAULT);
}

void AudioOutput::prepare() {}

void AudioOutput::shutDown() {
    PlaySoundW(nullptr, nullptr, 0);
}
