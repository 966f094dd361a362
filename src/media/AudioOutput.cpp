#include "media/AudioOutput.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <pulse/simple.h>
#include <thread>

// Our own stream on libpulse rather than QAudioSink: Qt 6.4's PulseAudio sink,
// made and dropped at a child's clicking speed, sooner or later asks the
// server about a stream it has already closed and aborts the program.

namespace {

// libpulse-simple is opened on the sound thread rather than linked: with the
// twenty libraries it pulls in (codecs, crypto, systemd) it would add a fifth
// to the time every start takes before the first window shows.
struct PulseLibrary {
    decltype(&pa_simple_new) open = nullptr;
    decltype(&pa_simple_free) free = nullptr;
    decltype(&pa_simple_flush) flush = nullptr;
    decltype(&pa_simple_write) write = nullptr;

    bool loaded() const { return open && free && flush && write; }
};

// Loaded on first use; every entry is empty when the library is missing.
const PulseLibrary &pulse() {
    static const PulseLibrary library = [] {
        QLibrary file(QStringLiteral("pulse-simple"), 0);
        return PulseLibrary{
            reinterpret_cast<decltype(&pa_simple_new)>(file.resolve("pa_simple_new")),
            reinterpret_cast<decltype(&pa_simple_free)>(file.resolve("pa_simple_free")),
            reinterpret_cast<decltype(&pa_simple_flush)>(file.resolve("pa_simple_flush")),
            reinterpret_cast<decltype(&pa_simple_write)>(file.resolve("pa_simple_write"))};
    }();
    return library;
}

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The server is given a sound whole, up to this much of it (the longest
// recording is 1.5 s), so a busy machine that keeps the sound thread waiting
// cannot break into it; a longer sound gets the rest in parts as it plays.
constexpr auto heldLength = 4000ms;
// pa_simple always lets the server adjust the latency: the sink then plays
// (tlength - 2 * minreq) / 2 ahead, the stream queues the rest and asks for
// more once minreq has played. A minreq of half the held length leaves the
// sink only this far ahead, so a cut-off and a new sound are heard at once
// also where the sink cannot rewrite what it has taken.
constexpr auto sinkLength = 20ms;
constexpr auto partLength = heldLength / 2; // minreq
// The server starts to play once this much is there, so the first sample
// comes at once (a sound shorter than this does not play).
constexpr auto prebufLength = 10ms;
// A longer sound's next part is written this long after the server has room
// for it, so the write does not wait for the server and a new sound is taken
// at once.
constexpr auto partMargin = 50ms;
// A finished sound's stream is let go this long after its end, so the sound
// server can idle the device.
constexpr auto releaseDelay = 1000ms;
// After the start, when the library is opened: the start windows are shown
// by then on the slowest machines we know, and no one clicks sooner.
constexpr auto prepareDelay = 300ms;

pa_sample_spec sampleSpec(const PcmFormat &format) {
    return {format.sampleFormat == PcmFormat::UInt8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
            uint32_t(format.sampleRate), uint8_t(format.channelCount)};
}

uint32_t frameBytes(const pa_sample_spec &sampleFormat) {
    return (sampleFormat.format == PA_SAMPLE_U8 ? 1 : 2) * sampleFormat.channels;
}

// Whole frames only, as the server wants them.
uint32_t bytesFor(const pa_sample_spec &sampleFormat, std::chrono::microseconds duration) {
    return uint32_t(duration.count() * sampleFormat.rate / 1000000) * frameBytes(sampleFormat);
}

std::chrono::microseconds durationOf(const pa_sample_spec &sampleFormat, qsizetype bytes) {
    return std::chrono::microseconds(bytes / frameBytes(sampleFormat) * 1000000 /
                                     sampleFormat.rate);
}

bool operator==(const pa_sample_spec &a, const pa_sample_spec &b) {
    return a.format == b.format && a.rate == b.rate && a.channels == b.channels;
}

// One playback stream in one sample format.
class Stream {
public:
    // Empty when there is no server to talk to.
    static std::unique_ptr<Stream> open(const QByteArray &name,
                                        const pa_sample_spec &sampleFormat) {
        const uint32_t part = bytesFor(sampleFormat, partLength);
        const uint32_t target = 2 * (bytesFor(sampleFormat, sinkLength) + part);
        const pa_buffer_attr buffer{uint32_t(-1), target, bytesFor(sampleFormat, prebufLength),
                                    part, uint32_t(-1)};
        if (!pulse().loaded()) return nullptr;
        pa_simple *stream = pulse().open(nullptr, name.constData(), PA_STREAM_PLAYBACK, nullptr,
                                         "sound", &sampleFormat, nullptr, &buffer, nullptr);
        if (!stream) return nullptr;
        return std::unique_ptr<Stream>(new Stream(stream, sampleFormat));
    }
    ~Stream() { pulse().free(stream); }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    const pa_sample_spec sampleFormat;
    // Throws away what the server still holds: the cut-off.
    bool flush() { return pulse().flush(stream, nullptr) == 0; }
    // Waits while the server has no room.
    bool write(const char *bytes, size_t size) {
        return pulse().write(stream, bytes, size, nullptr) == 0;
    }

private:
    Stream(pa_simple *stream, const pa_sample_spec &sampleFormat)
        : sampleFormat(sampleFormat)
        , stream(stream) {}
    pa_simple *stream;
};

} // namespace

// The sound thread and what the caller hands over to it: only the newest
// sound waits, as a new one cuts off any before it.
struct AudioOutput::Worker {
    explicit Worker(QByteArray name)
        : name(std::move(name)) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        changed.notify_one();
        thread.join();
    }

    void hand(const Sound &sound) {
        {
            std::lock_guard lock(mutex);
            pending = sound;
        }
        changed.notify_one();
    }

private:
    void run();
    void begin(const Sound &sound);
    void next();

    const QByteArray name;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Sound> pending;
    bool stopping = false;

    // Touched by the sound thread only.
    std::unique_ptr<Stream> stream;
    QByteArray playing;
    qsizetype written = 0;
    Clock::time_point started; // when the server got the sound's start
    Clock::time_point due;     // of the next part, or of letting the stream go

    std::thread thread{[this] { run(); }}; // last: starts once the rest exists
};

void AudioOutput::Worker::run() {
    pulse();
    std::unique_lock lock(mutex);
    const auto woken = [this] { return stopping || pending.has_value(); };
    while (!stopping) {
        if (pending) {
            const Sound sound = *std::exchange(pending, std::nullopt);
            lock.unlock();
            begin(sound);
            lock.lock();
        } else if (stream && Clock::now() >= due) {
            lock.unlock();
            next();
            lock.lock();
        } else if (stream) {
            changed.wait_until(lock, due, woken);
        } else {
            changed.wait(lock, woken);
        }
    }
    stream.reset();
}

// Cuts off what still plays and makes the stream ready for the sound.
void AudioOutput::Worker::begin(const Sound &sound) {
    const pa_sample_spec sampleFormat = sampleSpec(sound.format);
    if (stream && (!(stream->sampleFormat == sampleFormat) || !stream->flush())) stream.reset();
    if (!stream) stream = Stream::open(name, sampleFormat);
    playing = stream ? sound.samples : QByteArray();
    written = 0;
    started = due = Clock::now();
}

// Gives the server the sound, or its next part, or lets the stream go once
// the sound has played out.
void AudioOutput::Worker::next() {
    const pa_sample_spec &sampleFormat = stream->sampleFormat;
    const qsizetype held = bytesFor(sampleFormat, heldLength);
    const qsizetype part = bytesFor(sampleFormat, partLength);
    const qsizetype size = std::min(written == 0 ? held : part, playing.size() - written);
    if (size == 0 || !stream->write(playing.constData() + written, size_t(size))) {
        stream.reset(); // played out, or the server went away
        return;
    }
    written += size;
    // The server has room for the next part once as much has played.
    due = started + (written < playing.size()
                         ? durationOf(sampleFormat, written + part - held) + partMargin
                         : durationOf(sampleFormat, playing.size()) + releaseDelay);
}

AudioOutput::AudioOutput() {
    // The sound thread opens its library once the start windows are on the
    // screen, well before a hand can reach for the first click.
    QTimer::singleShot(prepareDelay, &context, [this] { prepare(); });
}

AudioOutput::~AudioOutput() {
    shutDown();
}

void AudioOutput::start(const Sound &sound) {
    prepare();
    if (worker) worker->hand(sound);
}

void AudioOutput::prepare() {
    auto *application = QCoreApplication::instance();
    if (worker || !application) return;
    worker = std::make_unique<Worker>(application->applicationName().toUtf8());
    // The stream must go while the application still exists.
    applicationGone = QObject::connect(application, &QObject::destroyed, [this] { shutDown(); });
}

void AudioOutput::shutDown() {
    QObject::disconnect(applicationGone);
    worker.reset();
}
