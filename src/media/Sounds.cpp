#include "media/Sounds.h"

#include "media/MediaPath.h"

SoundPlayer::SoundPlayer(SoundOutput &output, QString embeddedFolder)
    : output(output)
    , embeddedFolder(std::move(embeddedFolder)) {}

void SoundPlayer::playEmbedded(int number) {
    play(readWave(embeddedFolder + '/' + QString::number(number)));
}

void SoundPlayer::playFile(const QString &mediaPath) {
    const MediaFile file = resolveMediaPath(mediaPath);
    if (!file.found) return play(std::nullopt);
    const MediaBytes read = readMediaFile(file.path, maxWaveFileSize);
    play(read.failure.isEmpty() ? parseWave(read.bytes) : std::nullopt);
}

void SoundPlayer::play(std::optional<Sound> sound) {
    output.start(sound ? *sound : defaultSound());
}
