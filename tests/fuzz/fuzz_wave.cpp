// Fuzzes the WAVE reader: any bytes either give a sound of whole PCM frames in
// a format the output can play, taken from the bytes' own data, or nothing; a
// word recording with those bytes plays that sound or the default sound.
// Seeds: resources/wave and media/WAVE.

#include "Promise.h"
#include "media/Sounds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>

namespace {

struct LastSound : SoundOutput {
    void start(const Sound &sound) override { last = sound; }
    Sound last;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // Raw data without a copy: a read past the input's end is an ASan finding.
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<Sound> sound = parseWave(bytes);
    if (sound) {
        const PcmFormat &format = sound->format;
        PROMISE(format.channelCount == 1 || format.channelCount == 2);
        PROMISE(format.sampleFormat == PcmFormat::UInt8 || format.sampleFormat == PcmFormat::Int16);
        PROMISE(format.sampleRate >= 4000 && format.sampleRate <= 192000);
        PROMISE(!sound->samples.isEmpty());
        PROMISE(sound->samples.size() % format.bytesPerFrame() == 0);
        PROMISE(bytes.indexOf(sound->samples, 12) >= 12);
    }

    // The same bytes as a word recording, found through the media path lookup.
    static QTemporaryDir folder;
    static const bool ready = QDir(folder.path()).mkdir("WAVE") && QDir::setCurrent(folder.path());
    PROMISE(ready);
    QFile file("WAVE/FUZZ.wav");
    PROMISE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.close();
    LastSound output;
    SoundPlayer(output).playFile("wave\\fuzz.WAV");
    PROMISE(output.last == (sound ? *sound : defaultSound()));
    return 0;
}
