#include "media/Wave.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The longest recording is under 1.5 s of stereo; anything this large is not
// one of ours.

quint32 u32(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

quint16 waveFormatTag(const QByteArray &bytes, qsizetype at, quint32 size) {
    const quint16 tag = u16(bytes, at);
    constexpr quint16 extensible = 0xfffe;
    if (tag != extensible) return tag;
    // The extensible header names the coding by a GUID, whose first two bytes
    // are the plain format tag; the rest is the same for every such coding.
    static const QByteArray guidTail = QByteArray::fromHex("000000001000800000aa00389b71");
    if (size < 40 || u16(bytes, at + 16) < 22 || bytes.mid(at + 26, 14) != guidTail) return tag;
    const quint16 validBits = u16(bytes, at + 18), bits = u16(bytes, at + 14);
    return validBits >= 1 && validBits <= bits ? u16(bytes, at + 24) : tag;
}

namespace {

std::optional<PcmFormat> pcmFormat(const QByteArray &bytes, qsizetype at, quint32 size) {
    if (size < 16) return std::nullopt;
    const quint16 tag = waveFormatTag(bytes, at, size);
    const quint16 channels = u16(bytes, at + 2);
    const quint32 rate = u32(bytes, at + 4);
    const quint32 byteRate = u32(bytes, at + 8);
    const quint16 blockAlign = u16(bytes, at + 12);
    const quint16 bits = u16(bytes, at + 14);
    if (tag != 1 || channels < 1 || channels > 2 || (bits != 8 && bits != 16)) return std::nullopt;
    if (rate < 4000 || rate > 192000) return std::nullopt;
    if (blockAlign != channels * bits / 8 || byteRate != rate * blockAlign) return std::nullopt;
    return PcmFormat{int(rate), channels, bits == 8 ? PcmFormat::UInt8 : PcmFormat::Int16};
}

Sound makeChime() {
    constexpr int rate = 44100;
    // Two soft bell-like tones, each fading out: high, then a fifth lower.
    constexpr struct { double frequency, seconds; } tones[] = {{1318.5, 0.06}, {880.0, 0.09}};
    Sound sound;
    sound.format = {rate, 1, PcmFormat::Int16};
    for (const auto &tone : tones) {
        const int frames = int(tone.seconds * rate);
        for (int i = 0; i < frames; ++i) {
            const double t = double(i) / rate;
            const double envelope = std::exp(-3.0 * i / frames) * std::min(1.0, i / 64.0);
            const auto value =
                qint16(6000 * envelope * std::sin(2 * std::numbers::pi * tone.frequency * t));
            sound.samples.append(reinterpret_cast<const char *>(&value), sizeof value);
        }
    }
    return sound;
}

} // namespace

std::optional<Sound> parseWave(const QByteArray &bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    const qint64 end = qint64(u32(bytes, 4)) + 8;
    if (end > bytes.size()) return std::nullopt;

    std::optional<PcmFormat> format;
    QByteArray samples;
    for (qint64 at = 12; at + 8 <= end;) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = u32(bytes, at + 4);
        const qint64 body = at + 8;
        if (body + size > end) return std::nullopt;
        if (id == "fmt ") {
            format = pcmFormat(bytes, body, size);
            if (!format) return std::nullopt;
        } else if (id == "data") {
            samples = bytes.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    if (!format) return std::nullopt;
    samples.truncate(samples.size() - samples.size() % format->bytesPerFrame());
    if (samples.isEmpty()) return std::nullopt;
    return Sound{*format, samples};
}

std::optional<Sound> readWave(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxWaveFileSize) return std::nullopt;
    return parseWave(file.read(file.size()));
}

qsizetype sampleCount(const Sound &sound) {
    return sound.format.isValid() ? sound.samples.size() / sound.format.bytesPerSample() : 0;
}

int sampleAt(const Sound &sound, qsizetype i) {
    if (sound.format.sampleFormat == PcmFormat::UInt8)
        return (quint8(sound.samples[i]) - 128) * 256;
    return qFromLittleEndian<qint16>(sound.samples.constData() + 2 * i);
}

double levelDbfs(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1.0) / 32768);
}

// The level of its loudest 10 ms: a word rises well above hiss, however quiet.
bool audible(const Sound &sound) {
    const qsizetype step = qMax(1, sound.format.sampleRate / 100) * sound.format.channelCount;
    const qsizetype count = sampleCount(sound);
    double loudest = 0;
    for (qsizetype start = 0; start < count; start += step) {
        const qsizetype end = std::min(count, start + step);
        double sum = 0;
        for (qsizetype i = start; i < end; ++i)
            sum += double(sampleAt(sound, i)) * sampleAt(sound, i);
        loudest = std::max(loudest, std::sqrt(sum / double(end - start)));
    }
    return levelDbfs(loudest) >= inaudibleLevel;
}

Sound defaultSound() {
    static const Sound chime = makeChime();
    return chime;
}

QByteArray waveFile(const Sound &sound) {
    const PcmFormat &format = sound.format;
    const auto dataSize = quint32(sound.samples.size());
    QByteArray file;
    const auto put = [&](auto value) {
        value = qToLittleEndian(value);
        file.append(reinterpret_cast<const char *>(&value), sizeof value);
    };
    file.append("RIFF");
    put(quint32(36 + dataSize));
    file.append("WAVEfmt ");
    put(quint32(16));
    put(quint16(1)); // PCM
    put(quint16(format.channelCount));
    put(quint32(format.sampleRate));
    put(quint32(format.sampleRate * format.bytesPerFrame()));
    put(quint16(format.bytesPerFrame()));
    put(quint16(8 * format.bytesPerSample()));
    file.append("data");
    put(dataSize);
    return file + sound.samples;
}
