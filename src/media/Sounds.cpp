#include "media/Sounds.h"

#include "media/MediaFolders.h"

namespace {

// The first of the files a media path names that plays as a sound: an own
// recording that is broken, silence or hiss leaves the shipped one.
std::optional<Sound> readMediaWave(const QString &mediaPath) {
    for (const MediaFile &file : mediaCandidates(mediaPath, programMediaFolders())) {
        if (!file.found) continue;
        const MediaBytes read = readMediaFile(file.path, maxWaveFileSize);
        if (!read.failure.isEmpty()) continue;
        std::optional<Sound> sound = parseWave(read.bytes);
        if (sound && audible(*sound)) return sound;
    }
    return std::nullopt;
}

} // namespace

QString overridePath(int number) {
    return QStringLiteral("WAVE\\%1.wav").arg(number);
}

SoundPlayer::SoundPlayer(SoundOutput &output, QString embeddedFolder)
    : output(output)
    , embeddedFolder(std::move(embeddedFolder)) {}

// One path resolved per click: without an override that is one look into
// the WAVE folder, as for a word recording.
void SoundPlayer::playEmbedded(int number) {
    std::optional<Sound> sound = readMediaWave(overridePath(number));
    if (!sound) sound = readWave(embeddedFolder + '/' + QString::number(number));
    play(sound);
}

void SoundPlayer::playFile(const QString &mediaPath) {
    play(readMediaWave(mediaPath));
}

void SoundPlayer::play(std::optional<Sound> sound) {
    output.start(sound ? *sound : defaultSound());
}
