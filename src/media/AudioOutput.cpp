#include "media/AudioOutput.h"

#include <QCoreApplication>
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

pa_sample_spec sampleSpec(const QAudioFormat &format) {
    return {format.sampleFormat() == QAudioFormat::UInt8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
            uint32_t(format.sampleRate()), uint8_t(format.channelCount())};
}

uint32_t bytesFor(const pa_sample_spec &sampleFormat, std::chrono::microseconds duration) {
    return uint32_t(pa_usec_to_bytes(pa_usec_t(duration.count()), &sampleFormat));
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
        pa_simple *stream = pa_simple_new(nullptr, name.constData(), PA_STREAM_PLAYBACK, nullptr,
                                          "sound", &sampleFormat, nullptr, &buffer, nullptr);
        if (!stream) return nullptr;
        return std::unique_ptr<Stream>(new Stream(stream, sampleFormat));
    }
    ~Stream() { pa_simple_free(stream); }
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    const pa_sample_spec sampleFormat;
    // Throws away what the server still holds: the cut-off.
    bool flush() { return pa_simple_flush(stream, nullptr) == 0; }
    // Waits while the server's buffer is full.
    bool write(const char *bytes, size_t size) {
        return pa_simple_write(stream, bytes, size, nullptr) == 0;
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
    if (stream && (!pa_sample_spec_equal(&stream->sampleFormat, &sampleFormat) || !stream->flush()))
        stream.reset();
    if (!stream) stream = Stream::open(name, sampleFormat);
    playing = stream ? sound.samples : QByteArray();
    at = 0;
}

AudioOutput::AudioOutput() = default;

AudioOutput::~AudioOutput() {
    shutDown();
}

void AudioOutput::start(const Sound &sound) {
    if (!worker) {
        auto *application = QCoreApplication::instance();
        if (!application) return;
        worker = std::make_unique<Worker>(application->applicationName().toUtf8());
        // The stream must go while the application still exists.
        applicationGone =
            QObject::connect(application, &QObject::destroyed, [this] { shutDown(); });
    }
    worker->hand(sound);
}

void AudioOutput::shutDown() {
    QObject::disconnect(applicationGone);
    worker.reset();
}
