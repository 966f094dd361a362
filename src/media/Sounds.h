#pragma once

#include "media/Wave.h"

#include <QString>

// Where the player sends its sounds.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays the sound once from its start, cutting off whatever still plays;
    // returns at once.
    virtual void start(const Sound &sound) = 0;
};

// The media path of a recording that takes the place of embedded sound
// `number` when present: "WAVE\13.wav". The word recordings beside it are
// named by their words, never by a number.
QString overridePath(int number);

// Picks the sound for each call, reading it anew from the media folders (own
// ones first); a missing or broken sound is replaced by the default sound. An
// embedded sound's override is used when the program can play it and it is
// more than silence or hiss, else the embedded sound itself. Nothing is read
// before the first call.
class SoundPlayer {
public:
    // Embedded sound n is the file `n` in embeddedFolder.
    explicit SoundPlayer(SoundOutput &output, QString embeddedFolder = ":/WAVE");

    void playEmbedded(int number);
    void playFile(const QString &mediaPath);

private:
    void play(std::optional<Sound> sound);

    SoundOutput &output;
    QString embeddedFolder;
};
