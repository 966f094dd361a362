#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// How PCM frames are laid out. Our own rather than QAudioFormat: that one
// alone would load QtMultimedia and the libraries it pulls in at every start.
struct PcmFormat {
    enum SampleFormat { Unknown, UInt8, Int16 };
    int sampleRate = 0;
    int channelCount = 0;
    SampleFormat sampleFormat = Unknown;

    bool isValid() const { return sampleRate > 0 && channelCount > 0 && sampleFormat != Unknown; }
    int bytesPerSample() const { return sampleFormat == Int16 ? 2 : sampleFormat == UInt8 ? 1 : 0; }
    int bytesPerFrame() const { return bytesPerSample() * channelCount; }
    // In microseconds, whole frames only.
    qint64 durationForBytes(qint64 bytes) const {
        return isValid() ? bytes / bytesPerFrame() * 1000000 / sampleRate : 0;
    }
    bool operator==(const PcmFormat &other) const = default;
};

// A sound ready for the output: its sample format and its PCM frames.
struct Sound {
    PcmFormat format;
    QByteArray samples;
    bool operator==(const Sound &other) const = default;
};

// The sound of a RIFF/WAVE file, or nothing when the bytes are not a sound we
// can trust: truncated, sizes that disagree, not PCM (plain or extensible) 8/16-bit with 1-2
// channels at a sane rate, or no samples at all.
std::optional<Sound> parseWave(const QByteArray &bytes);

// The coding a "fmt " chunk of `size` bytes at `at` names: 1 for PCM, also in
// the extensible header many recorders write (format 65534 with a PCM
// sub-format).
quint16 waveFormatTag(const QByteArray &bytes, qsizetype at, quint32 size);

// The sound's samples, every channel in turn, on the 16-bit scale.
qsizetype sampleCount(const Sound &sound);
int sampleAt(const Sound &sound, qsizetype i);
// An amplitude on the 16-bit scale in dB below full scale.
double levelDbfs(double amplitude);

// Below this level in its loudest 10 ms (dBFS) a sound is silence or hiss:
// nothing a child hears as a word.
constexpr double inaudibleLevel = -45;
// Whether the sound holds anything to hear; the player passes over a
// replacement that does not.
bool audible(const Sound &sound);

// Far above any recording of a word; larger files are refused unread.
constexpr qint64 maxWaveFileSize = 16 * 1024 * 1024;

// Reads and parses the file (a resource path works too); files above a size
// cap are refused before a byte is read.
std::optional<Sound> readWave(const QString &path);

// What plays in place of a missing or broken sound: a short, soft two-tone
// chime, made on first use.
Sound defaultSound();

// The sound as a complete RIFF/WAVE file: a 44-byte header, then its frames.
QByteArray waveFile(const Sound &sound);
