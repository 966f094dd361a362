#include "media/Sounds.h"

#include "media/MediaPath.h"

namespace {

std::optional<Sound> readMediaWave(const QString &mediaPath) {
    const MediaFile file = resolveMediaPath(mediaPath);
    if (!file.found) return std::nullopt;
    const MediaBytes read = readMediaFile(file.path, maxWaveFileSize);
    return read.failure.isEmpty() ? parseWave(read.bytes) : std::nullopt;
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
