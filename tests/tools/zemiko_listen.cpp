// Plays sounds through the program's own output while it records the sound
// server's null sink, and tells for each sound how it was heard.
//
//   zemiko_listen [--keep RECORDING.raw] STEP...
//       steps as zemiko_play runs them: embedded:N | file:MEDIAPATH | wait:MS;
//       prints one line per sound, then a summary:
//     sound 2 file:WAVE\LOW.wav: first=3.1 missed=0.0 heard=400.2 lost=0.0
//         own=1200.0 gap=0.0 gaps=0 stop=2.0   (on one line)
//       first   ms from the call until the read that brought its first audible
//               sample came from the recorder (an upper bound)
//       missed  ms of its start not heard; heard: ms of it heard from there on
//       lost    ms of it skipped where it went on after a gap
//       own     its own ms from the first audible sample to its end
//       gap     the longest run of silence (ms) that broke into it; gaps: how many
//       stop    ms from the next call until its last heard sample came ("-"
//               for the last sound; negative when it ended before)
//   --keep writes the recording there (signed 16-bit mono 44100 Hz).
//
// Each sound is found in the recording sample for sample, so only sounds the
// server passes on unchanged are measured: 44.1 kHz, mono or stereo, 8 or 16
// bits. Needs a sound server with a null sink (scripts/services.sh).

#include "media/AudioOutput.h"
#include "media/Sounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int rate = 44100;
constexpr int audible = 300;     // of 32767: above the noise of a silent sink
constexpr int tolerance = 2;     // a stereo sound's mono mix may round either way
constexpr int anchor = 64;       // samples that must agree to place a sound
constexpr int settleMs = 2500;   // see main()
constexpr double maxSkipMs = 20; // the most a start or a gap may skip (see follow)

double ms(qint64 samples) {
    return samples * 1000.0 / rate;
}

qint64 samplesIn(double milliseconds) {
    return qint64(milliseconds * rate / 1000);
}

double now(const QElapsedTimer &clock) {
    return clock.nsecsElapsed() / 1e6;
}

// Records the null sink's monitor on a thread of its own, so steps that block
// the main thread lose nothing, and notes when each read came: a sample played
// no later than the read that brought it.
class Recorder {
public:
    explicit Recorder(const QElapsedTimer &clock)
        : clock(clock) {}
    ~Recorder() { stop(); }
    Recorder(const Recorder &) = delete;
    Recorder &operator=(const Recorder &) = delete;

    void stop() {
        running = false;
        if (thread.joinable()) thread.join();
    }
    bool failed() const { return broken || reads.isEmpty(); }
    const QList<qint16> &samples() const { return recorded; }

    // Clock ms at which the read that brought the sample came.
    double arrivalOf(qint64 sample) const {
        const auto read = std::upper_bound(reads.begin(), reads.end(), sample,
                                           [](qint64 at, const Read &r) { return at < r.end; });
        return read == reads.end() ? reads.last().arrival : read->arrival;
    }
    // The first sample that came after the clock time.
    qint64 firstAfter(double clockMs) const {
        const auto read =
            std::lower_bound(reads.begin(), reads.end(), clockMs,
                             [](const Read &r, double time) { return r.arrival < time; });
        return read == reads.begin() ? 0 : std::prev(read)->end;
    }

private:
    struct Read {
        qint64 end; // samples recorded with it
        double arrival;
    };

    void run() {
        QProcess parec;
        parec.start("parec", {"-d", "null.monitor", "--format=s16le", "--rate=44100",
                              "--channels=1", "--latency-msec=5"});
        broken = !parec.waitForStarted();
        QByteArray pending;
        while (running && !broken) {
            if (!parec.waitForReadyRead(20)) {
                broken = parec.state() != QProcess::Running;
                continue;
            }
            pending += parec.readAllStandardOutput();
            const double arrival = now(clock);
            const qsizetype count = pending.size() / 2;
            const auto *data = reinterpret_cast<const qint16 *>(pending.constData());
            recorded.append(QList<qint16>(data, data + count));
            pending.remove(0, count * 2);
            reads.append({recorded.size(), arrival});
        }
        parec.kill();
        parec.waitForFinished();
    }

    const QElapsedTimer &clock;
    std::atomic<bool> running = true;
    std::atomic<bool> broken = false;
    QList<qint16> recorded;
    QList<Read> reads;
    std::thread thread{[this] { run(); }}; // last: starts once the rest exists
};

// Hands every sound to the program's own output, noting the time of the call.
class Tap : public SoundOutput {
public:
    struct Call {
        QString step;
        Sound sound;
        double at; // clock ms
    };

    explicit Tap(const QElapsedTimer &clock)
        : clock(clock) {}
    void start(const Sound &sound) override {
        calls.append({step, sound, now(clock)});
        output.start(sound);
    }

    QString step;
    QList<Call> calls;

private:
    const QElapsedTimer &clock;
    AudioOutput output;
};

// The sound as the recorder hears it (mono, 16 bits), or nothing when the
// server has to resample it.
QList<qint16> asRecorded(const Sound &sound) {
    const PcmFormat &format = sound.format;
    QList<qint16> mono;
    if (format.sampleRate != rate || !format.isValid()) return mono;
    const int frameBytes = format.bytesPerFrame();
    const auto *bytes = reinterpret_cast<const uchar *>(sound.samples.constData());
    for (qsizetype at = 0; at + frameBytes <= sound.samples.size(); at += frameBytes) {
        int sum = 0;
        for (int channel = 0; channel < format.channelCount; ++channel) {
            const uchar *sample = bytes + at + channel * format.bytesPerSample();
            sum += format.sampleFormat == PcmFormat::UInt8 ? (sample[0] - 128) * 256
                                                           : qint16(sample[0] | sample[1] << 8);
        }
        mono.append(qint16(sum / format.channelCount));
    }
    return mono;
}

bool agree(const qint16 *recorded, const qint16 *own, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i)
        if (std::abs(recorded[i] - own[i]) > tolerance) return false;
    return true;
}

struct Hearing {
    bool found = false;
    qint64 leadIn = 0; // own samples before the first audible one
    qint64 own = 0;    // own samples from the first audible one
    qint64 first = 0;  // recording index where it was first heard
    qint64 stop = 0;   // recording index after the last sample heard
    qint64 missed = 0; // own samples at its start that were not heard
    qint64 heard = 0;  // own samples heard
    qint64 lost = 0;   // own samples skipped after a gap
    qint64 longestGap = 0;
    int gaps = 0;
    bool toTheEnd() const { return found && missed + heard + lost == own; }
};

// How many own samples from `next` on were skipped where the recording at `at`
// goes on with the sound, or -1.
qint64 goesOn(const qint16 *rec, qint64 at, qint64 size, const QList<qint16> &own, qint64 next) {
    const qint64 span = std::min<qint64>(anchor, own.size() - next);
    if (at + span > size) return -1;
    const qint64 skippable = std::min(samplesIn(maxSkipMs), own.size() - next - span);
    for (qint64 skip = 0; skip <= skippable; ++skip)
        if (agree(rec + at, own.constData() + next + skip, span)) return skip;
    return -1;
}

// Finds the sound in the recording from `from` on and follows it sample for
// sample. Where the recording breaks away from it, a run of silence after
// which the sound goes on is a gap; anything else ends it (the next sound, or
// nothing). A sound that starts on a stream that ran dry comes a few
// milliseconds short at its start, and one that ran dry inside skips a little
// where it goes on: so the start and a gap may skip up to maxSkipMs of it.
Hearing follow(const QList<qint16> &recording, const QList<qint16> &sound, qint64 from,
               qint64 until) {
    Hearing hearing;
    const auto audibleAt = std::find_if(sound.begin(), sound.end(),
                                        [](qint16 value) { return std::abs(value) > audible; });
    if (audibleAt == sound.end()) return hearing;
    hearing.leadIn = audibleAt - sound.begin();
    const QList<qint16> own = sound.mid(hearing.leadIn);
    hearing.own = own.size();
    const qint16 *rec = recording.constData();
    const qint64 size = recording.size();
    qint64 at = std::max<qint64>(from, 0);
    for (until = std::min(until, size); at < until && !hearing.found; ++at) {
        if (std::abs(rec[at]) <= audible) continue;
        hearing.missed = goesOn(rec, at, size, own, 0);
        hearing.found = hearing.missed >= 0;
    }
    if (!hearing.found) return hearing;
    hearing.first = --at;
    qint64 played = hearing.missed;
    while (played < hearing.own && at < size) {
        if (std::abs(rec[at] - own[played]) <= tolerance) {
            ++at, ++played, ++hearing.heard;
            continue;
        }
        qint64 silent = 0;
        while (at + silent < size && std::abs(rec[at + silent]) <= tolerance)
            ++silent;
        const qint64 skipped = goesOn(rec, at + silent, size, own, played);
        if (skipped < 0) break;
        hearing.longestGap = std::max(hearing.longestGap, silent);
        ++hearing.gaps;
        hearing.lost += skipped;
        played += skipped;
        at += silent;
    }
    hearing.stop = at;
    return hearing;
}

double percentile(QList<double> values, int percent) {
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) * percent / 100];
}

int report(const QList<Tap::Call> &calls, const Recorder &recorder) {
    const QList<qint16> &recording = recorder.samples();
    QList<double> firsts;
    int whole = 0, broken = 0, unheard = 0;
    double longestGap = 0;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const Tap::Call &call = calls[i];
        std::printf("sound %lld %s: ", qlonglong(i + 1), qPrintable(call.step));
        const QList<qint16> own = asRecorded(call.sound);
        if (own.isEmpty()) {
            std::printf("not measured (%d Hz)\n", call.sound.format.sampleRate);
            continue;
        }
        // From its call until the same sound is called again.
        const qint64 from = recorder.firstAfter(call.at);
        qint64 until = from + samplesIn(10000);
        for (qsizetype later = i + 1; later < calls.size(); ++later) {
            if (calls[later].sound == call.sound) {
                until = std::min(until, recorder.firstAfter(calls[later].at));
                break;
            }
        }
        const Hearing hearing = follow(recording, own, from, until);
        if (!hearing.found) {
            ++unheard;
            std::printf("first=- missed=- heard=0.0 lost=- own=%.1f gap=- gaps=- stop=-\n",
                        ms(hearing.own));
            continue;
        }
        const double first = recorder.arrivalOf(hearing.first) - call.at;
        firsts << first;
        whole += hearing.toTheEnd();
        broken += hearing.gaps > 0;
        longestGap = std::max(longestGap, ms(hearing.longestGap));
        std::printf("first=%.1f missed=%.1f heard=%.1f lost=%.1f own=%.1f gap=%.1f gaps=%d stop=",
                    first, ms(hearing.missed), ms(hearing.heard), ms(hearing.lost), ms(hearing.own),
                    ms(hearing.longestGap), hearing.gaps);
        if (i + 1 < calls.size())
            std::printf("%.1f\n", recorder.arrivalOf(hearing.stop - 1) - calls[i + 1].at);
        else
            std::printf("-\n");
    }
    std::printf("sounds=%lld whole=%d unheard=%d with_gap=%d longest_gap=%.1f "
                "first_median=%.1f first_p90=%.1f first_max=%.1f\n",
                qlonglong(calls.size()), whole, unheard, broken, longestGap, percentile(firsts, 50),
                percentile(firsts, 90), percentile(firsts, 100));
    return 0;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QStringList steps = application.arguments().mid(1);
    const QString keep = steps.value(0) == "--keep" ? steps.value(1) : QString();
    if (!keep.isEmpty()) steps.remove(0, 2);
    if (steps.isEmpty()) {
        std::fprintf(stderr, "usage: zemiko_listen [--keep RECORDING.raw] "
                             "embedded:N|file:MEDIAPATH|wait:MS ...\n");
        return 2;
    }
    QElapsedTimer clock;
    clock.start();
    // While nothing plays, the null sink renders ahead in blocks of up to two
    // seconds, which a real device does not; a silent stream keeps it in step
    // once the block under way has passed.
    QProcess keeper;
    keeper.setStandardInputFile("/dev/zero");
    keeper.start("pacat", {"-d", "null", "--format=s16le", "--rate=44100", "--channels=1",
                           "--latency-msec=20"});
    Recorder recorder(clock);
    Tap tap(clock);
    SoundPlayer player(tap);
    // The sink settles, and the output opens its library as it does after the
    // program's start.
    QEventLoop settling;
    QTimer::singleShot(settleMs, &settling, &QEventLoop::quit);
    settling.exec();

    for (const QString &step : steps) {
        const QString value = step.section(':', 1);
        tap.step = step;
        if (step.startsWith("embedded:"))
            player.playEmbedded(value.toInt());
        else if (step.startsWith("file:"))
            player.playFile(value);
        else if (step.startsWith("wait:"))
            QThread::msleep(value.toULong());
        else
            std::fprintf(stderr, "unknown step %s\n", qPrintable(step));
    }
    QThread::msleep(300); // what the recorder still has on its way
    recorder.stop();
    keeper.kill();
    keeper.waitForFinished();
    if (recorder.failed()) {
        std::printf("no recording: is there a sound server with a null sink?\n");
        return 1;
    }
    if (!keep.isEmpty()) {
        QFile file(keep);
        const QList<qint16> &samples = recorder.samples();
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char *>(samples.constData()), samples.size() * 2) < 0)
            std::fprintf(stderr, "cannot keep the recording in %s\n", qPrintable(keep));
    }
    return report(tap.calls, recorder);
}
