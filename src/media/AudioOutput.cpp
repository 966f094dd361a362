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

// What the server holds ahead of the sink: enough to ride out a busy machine,
// little enough that a new sound is heard at once.
constexpr auto bufferLength = 60ms;
// The writer hands over this much at a time and looks for a newer sound in
// between, so a cut-off waits for at most one piece.
constexpr auto pieceLength = 10ms;
// A finished sound's stream is let go after this (well past its buffered
// tail), so the sound server can idle the device.
constexpr auto releaseDelay = 1000ms;
// After the start, when the library is opened: the start windows are shown
// by then on the slowest machines we know, and no one clicks sooner.
constexpr auto prepareDelay = 300ms;

pa_sample_spec sampleSpec(const PcmFormat &format) {
    return {format.sampleFormat == PcmFormat::UInt8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
            uint32_t(format.sampleRate), uint8_t(format.channelCount)};
}

// Whole frames only, as the server wants them.
uint32_t bytesFor(const pa_sample_spec &sampleFormat, std::chrono::microseconds duration) {
    const uint32_t frame = (sampleFormat.format == PA_SAMPLE_U8 ? 1 : 2) * sampleFormat.channels;
    return uint32_t(duration.count() * sampleFormat.rate / 1000000) * frame;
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
        const uint32_t piece = bytesFor(sampleFormat, pieceLength);
        // Playback starts after one piece, so even the shortest sound plays
        // and a cut-off sound's successor starts at once.
        const pa_buffer_attr buffer{uint32_t(-1), bytesFor(sampleFormat, bufferLength), piece,
                                    piece, uint32_t(-1)};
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
    // Waits while the server's buffer is full.
    bool write(const char *bytes, size_t size) {
        return pulse().write(stream, bytes, size, nullptr) == 0;
    }
    uint32_t pieceBytes() const { return bytesFor(sampleFormat, pieceLength); }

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

    const QByteArray name;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Sound> pending;
    bool stopping = false;

    // Touched by the sound thread only.
    std::unique_ptr<Stream> stream;
    QByteArray playing;
    qsizetype at = 0;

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
        } else if (at < playing.size()) {
            lock.unlock();
            const qsizetype size = std::min<qsizetype>(stream->pieceBytes(), playing.size() - at);
            if (stream->write(playing.constData() + at, size_t(size))) {
                at += size;
            } else { // the server went away
                stream.reset();
                playing.clear();
            }
            lock.lock();
        } else if (stream) {
            if (!changed.wait_for(lock, releaseDelay, woken)) stream.reset();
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
    at = 0;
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
