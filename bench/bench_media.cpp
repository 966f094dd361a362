// Prints how long the media operations take on this machine:
//  - LoadPictureFile of a 447x313 key-word JPEG into a proportional image,
//  - a PlayEmbeddedSound / PlaySoundFile call until it returns,
//  - the delay from a PlayEmbeddedSound call to its first audible sample at
//    the sound server's null sink: parec records the sink's monitor in 5 ms
//    fragments, each stamped on arrival; the first audible sample played no
//    later than the fragment that brings it arrives (an upper bound, as it
//    includes the recorder's own transport). The sink renders a block of
//    samples at once, ahead of the time they play, so the samples after it in
//    the fragment tell nothing about when it played.
//  - the full hover of an alphabet board cell (all its steps, the real key-word
//    picture decoded and shown), as it runs on every pointer movement.
// Run from the build folder with a sound server that has a null sink:
//   source ../scripts/services.sh && start_sound
//   QT_QPA_PLATFORM=offscreen bench/bench_media

#include "Tafel.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "media/Media.h"
#include "media/Wave.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int rate = 44100;
constexpr int audible = 300; // of 32767: above the noise of a silent sink

struct Figures {
    QList<double> ms;
    void add(double value) { ms << value; }
    void print(const char *what) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-58s median %7.3f ms   p90 %7.3f ms   p99 %7.3f ms   (n=%lld)\n", what,
                    ms[ms.size() / 2], ms[ms.size() * 9 / 10], ms[ms.size() * 99 / 100],
                    qlonglong(ms.size()));
    }
};

double since(const QElapsedTimer &timer) {
    return timer.nsecsElapsed() / 1e6;
}

// A photo-like picture, so the JPEG decoder has real work to do.
void writeKeyWordJpeg(const QString &path) {
    QImage picture(447, 313, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 3 + y) % 256, (x ^ y) % 256, (x * y / 7) % 256));
    picture.save(path, "JPG", 85);
}

void benchLoad(const char *what, const QString &path, QSize imageSize) {
    ctl::Image image(nullptr, "Image", {{0, 0}, imageSize}, {true, true, true});
    Figures load;
    for (int i = 0; i < 200; ++i) {
        QElapsedTimer timer;
        timer.start();
        LoadPictureFile(path, &image);
        load.add(since(timer));
    }
    load.print(what);
}

void benchPictures() {
    writeKeyWordJpeg("IMAGE/AYI.jpg");
    std::printf("picture file: %lld bytes\n", qlonglong(QFileInfo("IMAGE/AYI.jpg").size()));
    benchLoad("LoadPictureFile 447x313 JPEG into 447x313 image", "IMAGE\\AYI.jpg", {447, 313});
    benchLoad("LoadPictureFile 447x313 JPEG into 300x210 image (scaled)", "IMAGE\\AYI.jpg",
              {300, 210});
    // A name in another case, found among as many files as the folder holds.
    for (int i = 0; i < 92; ++i)
        QFile::copy("IMAGE/AYI.jpg", QString("IMAGE/F%1.JPG").arg(i));
    benchLoad("LoadPictureFile \"image\\ayi.JPG\" (case-insensitive match)", "image\\ayi.JPG",
              {447, 313});
}

// Listens to the null sink's monitor through parec (Qt lists no monitor
// sources) and tells when sound first arrives.
class Monitor {
public:
    Monitor() {
        recorder.start("parec", {"-d", "null.monitor", "--format=s16le", "--rate=44100",
                                 "--channels=1", "--latency-msec=5"});
        clock.start();
    }
    ~Monitor() {
        recorder.kill();
        recorder.waitForFinished();
    }
    bool running() { return recorder.waitForStarted() && recorder.state() == QProcess::Running; }

    // Milliseconds on `clock` at which the fragment with the first audible
    // sample arrived, or -1 after a timeout.
    double firstAudible(int timeoutMs) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            recorder.waitForReadyRead(5);
            const QByteArray chunk = pending + recorder.readAllStandardOutput();
            const double arrival = since(clock);
            pending = chunk.size() % 2 ? chunk.right(1) : QByteArray();
            const auto *samples = reinterpret_cast<const qint16 *>(chunk.constData());
            const qsizetype count = chunk.size() / 2;
            for (qsizetype i = 0; i < count; ++i)
                if (qAbs(samples[i]) > audible) return arrival;
        }
        return -1;
    }
    // Lets the sound end and forgets what was recorded meanwhile.
    void drain(int ms) {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            recorder.waitForReadyRead(5);
        }
        const QByteArray chunk = pending + recorder.readAllStandardOutput();
        pending = chunk.size() % 2 ? chunk.right(1) : QByteArray();
    }

    QElapsedTimer clock;

private:
    QProcess recorder;
    QByteArray pending;
};

void benchSounds() {
    const bool embedded = QFile::exists(":/WAVE/1");
    std::printf("embedded sound 1: %s\n",
                embedded ? "present" : "not built in (the default sound plays instead)");
    Monitor monitor;
    if (!monitor.running()) {
        std::printf("no sound server with a null sink: sound delays not measured\n");
        return;
    }
    // While nothing plays, the null sink renders ahead in blocks of up to two
    // seconds, which a real device does not; a silent stream keeps it running.
    QProcess keepRunning;
    keepRunning.setStandardInputFile("/dev/zero");
    keepRunning.start("pacat", {"-d", "null", "--format=s16le", "--rate=44100", "--channels=1",
                                "--latency-msec=20"});
    monitor.drain(2500);

    Figures call, firstSample;
    double coldCall = 0, coldFirst = 0;
    for (int i = 0; i < 41; ++i) {
        // Past the end of the sound before (0.6 s), so the first audible
        // sample after the call is this one's.
        monitor.drain(800);
        QElapsedTimer timer;
        timer.start();
        const double start = since(monitor.clock);
        PlayEmbeddedSound(1);
        const double returned = since(timer);
        const double first = monitor.firstAudible(1000);
        const double delay = first < 0 ? -1 : first - start;
        if (i == 0) {
            coldCall = returned;
            coldFirst = delay;
            continue;
        }
        call.add(returned);
        if (delay >= 0) firstSample.add(delay);
    }
    std::printf("first call ever: returns after %.3f ms, first sample after %.1f ms\n", coldCall,
                coldFirst);
    call.print("PlayEmbeddedSound(1) until it returns");
    if (!firstSample.ms.isEmpty())
        firstSample.print("PlayEmbeddedSound(1) to first audible sample");

    // A typical word recording: about a second of 44.1 kHz mono from disk.
    Sound word = defaultSound();
    word.samples = word.samples.repeated(7);
    QFile file("WAVE/AYI.wav");
    file.open(QIODevice::WriteOnly);
    file.write(waveFile(word));
    file.close();
    Figures fileCall;
    for (int i = 0; i < 40; ++i) {
        monitor.drain(50);
        QElapsedTimer timer;
        timer.start();
        PlaySoundFile("WAVE\\AYI.wav");
        fileCall.add(since(timer));
    }
    fileCall.print(qPrintable(QString("PlaySoundFile (%1 bytes) until it returns")
                                  .arg(QFileInfo("WAVE/AYI.wav").size())));
    monitor.drain(1500);
    keepRunning.kill();
    keepRunning.waitForFinished();
}

// A pointer movement over the label of "A a" and, for a cell whose preview
// is on the other side, over the picture of "M m", through the control layer,
// with the repaint of what the movement changed.
void benchBoardHover() {
    const QString previous = QDir::currentPath();
    QDir::setCurrent(ZEMIKO_MEDIA_DIR);
    TForm_Tafel board;
    board.show();
    QApplication::processEvents();
    for (const char *control : {"LabelA", "ImageM"}) {
        QWidget *target = board.findChild<QWidget *>(control);
        Figures hover;
        for (int i = 0; i < 300; ++i) {
            QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), QPointF(20, 20), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QElapsedTimer timer;
            timer.start();
            QApplication::sendEvent(target, &move);
            QApplication::processEvents();
            hover.add(since(timer));
        }
        hover.print(
            qPrintable(QString("board hover over %1 (all steps and repaint)").arg(control)));
    }
    QDir::setCurrent(previous);
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QDir().mkpath("IMAGE");
    QDir().mkpath("WAVE");
    benchPictures();
    benchBoardHover();
    benchSounds();
    return 0;
}
