#include "check/SoundCheck.h"

#include "media/Wave.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

using namespace soundLimits;

namespace {

Finding error(const QString &az, const QString &en) {
    return {Finding::Error, {az, en}};
}
Finding warning(const QString &az, const QString &en) {
    return {Finding::Warning, {az, en}};
}

quint32 u32(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 u16(const QByteArray &bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

// Why the parser refused the bytes, for the report: the parser only says no.
Finding refused(const QByteArray &bytes, const QString &shown) {
    const QString convert = QString("sox %1 -b 16 %2").arg(shown, "new.wav");
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return error(
            QString("WAV faylı deyil. Səsi WAV (PCM, 16 bit) kimi saxlayın: %1").arg(convert),
            QString("not a WAV file. Save the sound as WAV (PCM, 16-bit): %1").arg(convert));
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const quint32 size = u32(bytes, at + 4);
        if (bytes.mid(at, 4) == "fmt " && size >= 16 && at + 24 <= bytes.size()) {
            const quint16 tag = u16(bytes, at + 8), channels = u16(bytes, at + 10),
                          bits = u16(bytes, at + 22);
            if (tag != 1)
                return error(QString("sıxılmış və ya başqa cür yazılmış WAV (format %1); "
                                     "proqram yalnız PCM çalır. Çevirin: %2")
                                 .arg(tag)
                                 .arg(convert),
                             QString("compressed or otherwise coded WAV (format %1); the "
                                     "program plays PCM only. Convert it: %2")
                                 .arg(tag)
                                 .arg(convert));
            if (channels < 1 || channels > 2 || (bits != 8 && bits != 16))
                return error(QString("%1 kanal, %2 bit: proqram 1-2 kanal, 8 və ya 16 bit "
                                     "çalır. Çevirin: %3")
                                 .arg(channels)
                                 .arg(bits)
                                 .arg(convert),
                             QString("%1 channel(s) of %2 bits: the program plays 1-2 channels "
                                     "of 8 or 16 bits. Convert it: %3")
                                 .arg(channels)
                                 .arg(bits)
                                 .arg(convert));
            break;
        }
        at += 8 + qint64(size) + (size & 1);
    }
    return error(QString("WAV faylı zədəlidir və ya yarımçıqdır. Yenidən yazın və ya "
                         "çevirin: %1")
                     .arg(convert),
                 QString("the WAV file is damaged or cut short. Record it again or convert "
                         "it: %1")
                     .arg(convert));
}

double dbfs(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1.0) / 32768);
}

// What the sound holds: every sample on the 16-bit scale.
struct Samples {
    explicit Samples(const Sound &sound)
        : sound(sound) {}
    const Sound &sound;
    qsizetype count() const { return sound.samples.size() / sound.format.bytesPerSample(); }
    int at(qsizetype i) const {
        if (sound.format.sampleFormat == PcmFormat::UInt8)
            return (quint8(sound.samples[i]) - 128) * 256;
        return qFromLittleEndian<qint16>(sound.samples.constData() + 2 * i);
    }
    // At the end of the format's range, where a sample that was louder stops;
    // dither after the cut leaves it a step or two below.
    bool fullScale(qsizetype i) const {
        if (sound.format.sampleFormat == PcmFormat::UInt8) {
            const quint8 value = quint8(sound.samples[i]);
            return value <= 1 || value >= 254;
        }
        return std::abs(at(i)) >= 32700;
    }
};

// A run of three full-scale samples in a channel: the waveform was cut off
// (a sound that only reaches full scale has one sample there per peak).
bool clipped(const Samples &samples, int channels) {
    for (int c = 0; c < channels; ++c) {
        int run = 0;
        for (qsizetype i = c; i < samples.count(); i += channels) {
            run = samples.fullScale(i) ? run + 1 : 0;
            if (run >= 3) return true;
        }
    }
    return false;
}

// Seconds of silence before and after the sound, in 10 ms steps: a step is
// sound when its level is within 40 dB of the loudest step's.
std::pair<double, double> quietEdges(const Samples &samples, const PcmFormat &format) {
    const qsizetype step = qMax(1, format.sampleRate / 100) * format.channelCount;
    QList<double> levels;
    for (qsizetype start = 0; start < samples.count(); start += step) {
        const qsizetype end = std::min(samples.count(), start + step);
        double sum = 0;
        for (qsizetype i = start; i < end; ++i)
            sum += double(samples.at(i)) * samples.at(i);
        levels << dbfs(std::sqrt(sum / double(end - start)));
    }
    const double threshold = *std::max_element(levels.begin(), levels.end()) - 40;
    const auto audible = [&](double level) { return level >= threshold; };
    const auto first = std::find_if(levels.begin(), levels.end(), audible);
    const auto last = std::find_if(levels.rbegin(), levels.rend(), audible);
    return {(first - levels.begin()) * 0.01, (last - levels.rbegin()) * 0.01};
}

QString seconds(double value) {
    return QString::number(value, 'f', 2);
}

} // namespace

Findings checkSound(const QByteArray &bytes, const QString &shown) {
    const std::optional<Sound> sound = parseWave(bytes);
    if (!sound) return {refused(bytes, shown)};
    const Samples samples(*sound);
    const PcmFormat &format = sound->format;
    Findings findings;

    int peak = 0;
    for (qsizetype i = 0; i < samples.count(); ++i)
        peak = std::max(peak, std::abs(samples.at(i)));
    if (dbfs(peak) < silentPeak)
        return {error("səs yoxdur, fayl sükutdur. Mikrofonu yoxlayıb yenidən yazın.",
                      "there is no sound, the file is silent. Check the microphone and record "
                      "it again.")};

    const double length = double(samples.count() / format.channelCount) / format.sampleRate;
    if (length < shortest)
        findings << warning(QString("çox qısadır (%1 san., ən azı %2 san.). Sözü yenidən yazın.")
                                .arg(seconds(length), seconds(shortest)),
                            QString("too short (%1 s, at least %2 s). Record the word again.")
                                .arg(seconds(length), seconds(shortest)));
    if (length > longest)
        findings << warning(QString("çox uzundur (%1 san., ən çoxu %2 san.). Yalnız sözü saxlayın: "
                                    "sox %3 new.wav trim BAŞLANĞIC UZUNLUQ")
                                .arg(seconds(length), seconds(longest), shown),
                            QString("too long (%1 s, at most %2 s). Keep only the word: "
                                    "sox %3 new.wav trim START LENGTH")
                                .arg(seconds(length), seconds(longest), shown));
    if (clipped(samples, format.channelCount))
        findings << warning(QString("səs həddən çox ucadır və kəsilir. Mikrofondan bir az "
                                    "uzaqda və ya aşağı səviyyədə yenidən yazın."),
                            QString("the sound is too loud and clipped. Record it again a little "
                                    "farther from the microphone or at a lower level."));
    else if (dbfs(peak) < quietPeak)
        findings << warning(QString("çox zəifdir (ən uca yeri %1 dBFS). Gücləndirin: "
                                    "sox %2 new.wav norm -3")
                                .arg(qRound(dbfs(peak)))
                                .arg(shown),
                            QString("too quiet (its peak is at %1 dBFS). Make it louder: "
                                    "sox %2 new.wav norm -3")
                                .arg(qRound(dbfs(peak)))
                                .arg(shown));

    const auto [lead, tail] = quietEdges(samples, format);
    if (lead > edgeSilence)
        findings << warning(QString("əvvəlində %1 san. sükut var: uşaq gözləyir. Kəsin: "
                                    "sox %2 new.wav silence 1 0.02 -40d")
                                .arg(seconds(lead), shown),
                            QString("%1 s of silence before the sound: the child waits. Cut it: "
                                    "sox %2 new.wav silence 1 0.02 -40d")
                                .arg(seconds(lead), shown));
    if (tail > edgeSilence)
        findings << warning(QString("sonunda %1 san. sükut var. Kəsin: "
                                    "sox %2 new.wav reverse silence 1 0.02 -40d reverse")
                                .arg(seconds(tail), shown),
                            QString("%1 s of silence after the sound. Cut it: "
                                    "sox %2 new.wav reverse silence 1 0.02 -40d reverse")
                                .arg(seconds(tail), shown));
    return findings;
}
