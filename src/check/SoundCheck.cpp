#include "check/SoundCheck.h"

#include "check/Commands.h"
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

// What a file that is no WAV holds, by its first bytes: what phones and
// recorders save, which ffmpeg converts.
QString recordingKind(const QByteArray &bytes) {
    if (bytes.startsWith("ID3") ||
        (bytes.size() > 1 && quint8(bytes[0]) == 0xff && (quint8(bytes[1]) & 0xe0) == 0xe0))
        return "MP3";
    if (bytes.mid(4, 4) == "ftyp") return "M4A";
    if (bytes.startsWith("OggS")) return "OGG";
    if (bytes.startsWith("fLaC")) return "FLAC";
    if (bytes.startsWith("#!AMR")) return "AMR";
    return {};
}

const QString soxConvert = "sox {in} -b 16 {out}";
const QString ffmpegConvert = "ffmpeg -i {in} -ac 1 -ar 44100 -c:a pcm_s16le {out}";

// Why the parser refused the bytes, for the report: the parser only says no.
Finding refused(const QByteArray &bytes, const Fix &fix) {
    const QString sox = fixCommand(soxConvert, fix), ffmpeg = fixCommand(ffmpegConvert, fix);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") {
        const QString kind = recordingKind(bytes);
        if (!kind.isEmpty())
            return error(QString("WAV deyil, .wav adlı %1 yazısıdır; proqram yalnız WAV (PCM) "
                                 "çalır. ffmpeg ilə çevirin: %2")
                             .arg(kind, ffmpeg),
                         QString("not a WAV file but an %1 recording named .wav; the program "
                                 "plays WAV (PCM) only. Convert it with ffmpeg: %2")
                             .arg(kind, ffmpeg));
        return error(
            QString("WAV faylı deyil. Səsi WAV (PCM, 16 bit) kimi saxlayın və ya ffmpeg ilə "
                    "çevirin: %1")
                .arg(ffmpeg),
            QString("not a WAV file. Save the sound as WAV (PCM, 16-bit) or convert it with "
                    "ffmpeg: %1")
                .arg(ffmpeg));
    }
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const quint32 size = u32(bytes, at + 4);
        if (bytes.mid(at, 4) == "fmt " && size >= 16 && at + 24 <= bytes.size()) {
            const quint16 tag = waveFormatTag(bytes, at + 8, size), channels = u16(bytes, at + 10),
                          bits = u16(bytes, at + 22);
            if (tag != 1)
                return error(QString("sıxılmış və ya başqa cür yazılmış WAV (format %1); "
                                     "proqram yalnız PCM çalır. sox ilə çevirin: %2")
                                 .arg(tag)
                                 .arg(sox),
                             QString("compressed or otherwise coded WAV (format %1); the "
                                     "program plays PCM only. Convert it with sox: %2")
                                 .arg(tag)
                                 .arg(sox));
            if (bits != 8 && bits != 16)
                return error(QString("%1 bitlik PCM; proqram 8 və ya 16 bitlik PCM çalır. sox "
                                     "ilə çevirin: %2")
                                 .arg(bits)
                                 .arg(sox),
                             QString("%1-bit PCM; the program plays PCM of 8 or 16 bits. Convert "
                                     "it with sox: %2")
                                 .arg(bits)
                                 .arg(sox));
            if (channels < 1 || channels > 2) {
                const QString mono = fixCommand("sox {in} -b 16 -c 1 {out}", fix);
                return error(QString("%1 kanal; proqram 1-2 kanal çalır. sox ilə çevirin: %2")
                                 .arg(channels)
                                 .arg(mono),
                             QString("%1 channel(s); the program plays 1 or 2 channels. Convert "
                                     "it with sox: %2")
                                 .arg(channels)
                                 .arg(mono));
            }
            break;
        }
        at += 8 + qint64(size) + (size & 1);
    }
    return error(QString("WAV faylı zədəlidir və ya yarımçıqdır. Yenidən yazın və ya sox ilə "
                         "çevirin: %1")
                     .arg(sox),
                 QString("the WAV file is damaged or cut short. Record it again or convert "
                         "it with sox: %1")
                     .arg(sox));
}

// What the sound holds: every sample on the 16-bit scale.
struct Samples {
    explicit Samples(const Sound &sound)
        : sound(sound) {}
    const Sound &sound;
    qsizetype count() const { return sampleCount(sound); }
    int at(qsizetype i) const { return sampleAt(sound, i); }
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
        levels << levelDbfs(std::sqrt(sum / double(end - start)));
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

Findings checkSound(const QByteArray &bytes, const Fix &fix) {
    const std::optional<Sound> sound = parseWave(bytes);
    if (!sound) return {refused(bytes, fix)};
    const Samples samples(*sound);
    const PcmFormat &format = sound->format;
    Findings findings;

    int peak = 0;
    for (qsizetype i = 0; i < samples.count(); ++i)
        peak = std::max(peak, std::abs(samples.at(i)));
    if (!audible(*sound))
        return {error("eşidiləcək səs yoxdur: fayl sükut və ya xışıltıdır. Mikrofonu yoxlayıb "
                      "yenidən yazın.",
                      "there is nothing to hear, the file is silence or hiss. Check the "
                      "microphone and record it again.")};

    const double length = double(samples.count() / format.channelCount) / format.sampleRate;
    if (length < shortest)
        findings << warning(QString("çox qısadır (%1 san., ən azı %2 san.). Sözü yenidən yazın.")
                                .arg(seconds(length), seconds(shortest)),
                            QString("too short (%1 s, at least %2 s). Record the word again.")
                                .arg(seconds(length), seconds(shortest)));
    if (length > longest)
        findings << warning(QString("çox uzundur (%1 san., ən çoxu %2 san.). Yalnız sözü saxlayın "
                                    "(sox ilə): %3")
                                .arg(seconds(length), seconds(longest),
                                     fixCommand("sox {in} {out} trim BAŞLANĞIC UZUNLUQ", fix)),
                            QString("too long (%1 s, at most %2 s). Keep only the word (with "
                                    "sox): %3")
                                .arg(seconds(length), seconds(longest),
                                     fixCommand("sox {in} {out} trim START LENGTH", fix)));
    if (clipped(samples, format.channelCount))
        findings << warning(QString("səs həddən çox ucadır və kəsilir. Mikrofondan bir az "
                                    "uzaqda və ya aşağı səviyyədə yenidən yazın."),
                            QString("the sound is too loud and clipped. Record it again a little "
                                    "farther from the microphone or at a lower level."));
    else if (levelDbfs(peak) < quietPeak) {
        const QString louder = fixCommand("sox {in} {out} norm -3", fix);
        findings << warning(QString("çox zəifdir (ən uca yeri %1 dBFS). sox ilə gücləndirin: %2")
                                .arg(qRound(levelDbfs(peak)))
                                .arg(louder),
                            QString("too quiet (its peak is at %1 dBFS). Make it louder with "
                                    "sox: %2")
                                .arg(qRound(levelDbfs(peak)))
                                .arg(louder));
    }

    const auto [lead, tail] = quietEdges(samples, format);
    if (lead > edgeSilence) {
        const QString cut = fixCommand("sox {in} {out} silence 1 0.02 -40d", fix);
        findings << warning(QString("əvvəlində %1 san. sükut var: uşaq gözləyir. sox ilə kəsin: %2")
                                .arg(seconds(lead), cut),
                            QString("%1 s of silence before the sound: the child waits. Cut it "
                                    "with sox: %2")
                                .arg(seconds(lead), cut));
    }
    if (tail > edgeSilence) {
        const QString cut = fixCommand("sox {in} {out} reverse silence 1 0.02 -40d reverse", fix);
        findings << warning(
            QString("sonunda %1 san. sükut var. sox ilə kəsin: %2").arg(seconds(tail), cut),
            QString("%1 s of silence after the sound. Cut it with sox: %2")
                .arg(seconds(tail), cut));
    }
    return findings;
}
