#pragma once

#include "media/Sounds.h"

#include <QObject>
#include <memory>

// Plays sounds on the default PulseAudio sink. All server work happens on a
// thread of its own, made once the event loop runs (or by the first sound), so
// a call never waits for the sound server. The server is given each sound
// whole at its start, so a busy machine cannot starve the stream. Without a
// server sounds are dropped silently. The Windows build has its own
// implementation (AudioOutputWindows.cpp), on the system's PlaySoundW.
class AudioOutput : public SoundOutput {
public:
    AudioOutput();
    AudioOutput(const AudioOutput &) = delete;
    AudioOutput &operator=(const AudioOutput &) = delete;
    ~AudioOutput() override;

    void start(const Sound &sound) override;

private:
    struct Worker;
    void prepare();
    void shutDown();

    std::unique_ptr<Worker> worker;
    QMetaObject::Connection applicationGone;
    QObject context; // drops the queued preparation when the output goes first
};
