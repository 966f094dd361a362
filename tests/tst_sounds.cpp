// Which sound plays for each call, and how broken sound files are met: every
// call reads its sound anew and anything unplayable becomes the default sound.

#include "media/AudioOutput.h"
#include "media/Sounds.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// Keeps what the player started, in order, instead of playing it.
class RecordingOutput : public SoundOutput {
public:
    // Storing the sound whole lets a test compare format and samples together, and the length of
    // the list shows how many sounds one call started.
    void start(const Sound &sound) override { started << sound; }
    QList<Sound> started;
};

// RIFF numbers are little-endian, so the conversion gives the same bytes on any host: 16 becomes
// 10 00 00 00.
QByteArray le32(quint32 value) {
    QByteArray bytes(4, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}
QByteArray le16(quint16 value) {
    QByteArray bytes(2, 0);
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// The defaults describe 16-bit mono PCM at 44100 Hz, so a test names only the fields it wants to
// differ. Designated initialisers must follow the order of declaration.
struct Fmt {
    quint16 tag = 1, channels = 1;
    quint32 rate = 44100;
    quint16 bits = 16;
    // Because 0 means "work it out", a literal 0 in the file comes about only through another
    // field, as with rate 0 or channels 0.
    quint32 byteRate = 0;   // 0: what the other fields give
    quint16 blockAlign = 0; // likewise
};

// Gives 24 bytes, an 8-byte chunk head and a 16-byte body; the tests that cut the header at fixed
// offsets count on this layout.
QByteArray fmtChunk(Fmt f) {
    // The defaults give 1 * 16 / 8 = 2 bytes per frame; 8-bit stereo gives 2 as well.
    const quint16 align = f.blockAlign ? f.blockAlign : quint16(f.channels * f.bits / 8);
    // The byte rate follows the align that is really written. With blockAlign 3 it becomes 44100 *
    // 3 = 132300, so the two fields agree and only the align itself is odd.
    return "fmt " + le32(16) + le16(f.tag) + le16(f.channels) + le32(f.rate) +
           le32(f.byteRate ? f.byteRate : f.rate * align) + le16(align) + le16(f.bits);
}

// The extensible header many recorders write: format 65534 and a PCM
// sub-format GUID with the fields' own tag and every bit valid.
QByteArray extensibleFmtChunk(Fmt f) {
    const QByteArray plain = fmtChunk(f);
    return "fmt " + le32(40) + le16(0xfffe) + plain.mid(10, 14) + le16(22) + le16(f.bits) +
           le32(4) + le16(f.tag) + QByteArray::fromHex("000000001000800000aa00389b71");
}

// The size field counts the body without its padding: "abc" is written with size 3 but takes 4
// bytes, which puts the next chunk on an even offset.
QByteArray chunk(const QByteArray &id, const QByteArray &body) {
    return id + le32(quint32(body.size())) + body + (body.size() % 2 ? QByteArray(1, 0) : "");
}

// The RIFF size covers all that follows it, hence the 4 added for "WAVE". A default file with 200
// bytes of samples has 24 + 208 bytes of chunks, so 236 is written and the file is 244 bytes long.
QByteArray riff(const QByteArray &chunks) {
    return "RIFF" + le32(quint32(chunks.size() + 4)) + "WAVE" + chunks;
}

// Samples that tell one fixture from another.
QByteArray samples(int frames, int bytesPerFrame, char seed) {
    QByteArray bytes(frames * bytesPerFrame, 0);
    // Values wrap at 256 and, as 7 is odd, repeat only after 256 bytes. Different seeds differ
    // from the first byte on.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(seed + i * 7);
    return bytes;
}

// The data is taken as it is and not checked against the format, which lets a test pair good
// samples with a bad header.
QByteArray wave(Fmt f, const QByteArray &data) {
    return riff(fmtChunk(f) + chunk("data", data));
}

PcmFormat format(int rate, int channels, PcmFormat::SampleFormat sampleFormat) {
    return {rate, channels, sampleFormat};
}

// Opening for writing empties an existing file, so a second call replaces the old content. The
// file is closed on return, before a player reads it. Relative paths start at the media folder,
// which init makes the current directory.
void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // In a helper, a failed check marks the test as failed but returns from the helper only.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

const QByteArray word = samples(4410, 2, 1);

// 16-bit samples of white noise at an RMS level (dBFS): a recorder left on.
QByteArray hiss(double level) {
    QRandomGenerator random(3);
    const double amplitude = 32768 * std::pow(10, level / 20) * std::sqrt(3.0);
    QByteArray bytes;
    for (int i = 0; i < 44100; ++i) {
        const auto sample = qToLittleEndian(qint16((random.generateDouble() * 2 - 1) * amplitude));
        bytes.append(reinterpret_cast<const char *>(&sample), 2);
    }
    return bytes;
}
const QByteArray letter = samples(3200, 4, 2);

} // namespace

class TestSounds : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    // The current directory belongs to the whole process, so it is kept here and put back after
    // each row.
    QString previousDirectory;
    // Declared before the player, so it is destroyed after the player that plays into it.
    RecordingOutput output;
    std::unique_ptr<SoundPlayer> player;

    Sound wordSound() const { return {format(44100, 1, PcmFormat::Int16), word}; }

private slots:
    void init() {
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir(root.path()).mkpath("media/WAVE"));
        QVERIFY(QDir(root.path()).mkpath("embedded"));
        // The player is told only where the embedded sounds are; paths such as WAVE\AYI.wav are
        // looked up from the current directory.
        QVERIFY(QDir::setCurrent(root.path() + "/media"));
        write("WAVE/AYI.wav", wave({}, word));
        // Embedded sounds are files named by their bare number. 13 is the only one, and its format
        // differs from the word's.
        write(root.path() + "/embedded/13", wave({.channels = 2, .rate = 32000}, letter));
        // A playable file just above the media folder: if a path could climb out, the word would
        // be heard and the row would fail, instead of passing because nothing was there.
        write(root.path() + "/outside.wav", wave({}, word));
#ifndef Q_OS_WIN
        QVERIFY(mkfifo("WAVE/PIPE.wav", 0644) == 0);
        QVERIFY(QFile::link("/dev/zero", "WAVE/ZERO.wav"));
#endif
        output.started.clear();
        player = std::make_unique<SoundPlayer>(output, root.path() + "/embedded");
    }

    void cleanup() {
        // The directory is left before it is deleted, since some systems refuse to remove the
        // current one. The root is then made again, empty, because the QTemporaryDir lives on for
        // the next row.
        QDir::setCurrent(previousDirectory);
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
    }

    void choice_data() {
        QTest::addColumn<QString>("call"); // "embedded:N" or a media path
        QTest::addColumn<bool>("isWord");  // else the default sound plays
        QTest::newRow("word recording") << "WAVE\\AYI.wav" << true;
        // Folder and file name both differ in case from those on disk, so on a case-sensitive file
        // system the lookup has to match each part.
        QTest::newRow("names in other case") << "wave\\ayi.WAV" << true;
        QTest::newRow("missing word recording") << "WAVE\\NAR.wav" << false;
        // AYI.wav does exist, but under WAVE: a match on the file name alone is not enough.
        QTest::newRow("missing folder") << "SES\\AYI.wav" << false;
        // From the media folder this path leads to the root, where outside.wav lies.
        QTest::newRow("path climbing out") << "WAVE\\..\\..\\outside.wav" << false;
        QTest::newRow("folder instead of file") << "WAVE" << false;
#ifndef Q_OS_WIN
        // Neither may freeze the window: a pipe waits for a writer, a device never ends.
        QTest::newRow("named pipe") << "WAVE\\PIPE.wav" << false;
        QTest::newRow("link to an endless device") << "WAVE\\ZERO.wav" << false;
#endif
        QTest::newRow("unknown embedded number") << "embedded:77" << false;
        QTest::newRow("embedded number 0") << "embedded:0" << false;
    }

    void choice() {
        QFETCH(QString, call);
        QFETCH(bool, isWord);
        // The part after the colon is the number: "embedded:77" calls playEmbedded(77).
        if (call.startsWith("embedded:"))
            player->playEmbedded(call.section(':', 1).toInt());
        else
            player->playFile(call);
        // Exactly one start: the default sound replaces the wanted one and is not added to it. The
        // check also returns before an empty list is indexed.
        QCOMPARE(output.started.size(), 1);
        QCOMPARE(output.started[0], isWord ? wordSound() : defaultSound());
    }

    void embeddedSoundKeepsItsFormat() {
        player->playEmbedded(13);
        // The parentheses around the inner braces keep QCOMPARE from taking their commas as
        // separators between its arguments.
        QCOMPARE(output.started, QList<Sound>{Sound({format(32000, 2, PcmFormat::Int16), letter})});
    }

    // A recording in the media folder named after an embedded sound's number
    // plays in its place; one the program cannot play leaves the built-in
    // sound, not the default one.
    void overrideRecording_data() {
        QTest::addColumn<QString>("name"); // in the media folder; empty: none
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("overrides"); // else the built-in sound plays
        const QByteArray valid = wave({}, word);
        QTest::newRow("none") << QString() << QByteArray() << false;
        QTest::newRow("valid") << "WAVE/13.wav" << valid << true;
        QTest::newRow("name in other case") << "WAVE/13.WAV" << valid << true;
        QTest::newRow("another number's") << "WAVE/14.wav" << valid << false;
        QTest::newRow("truncated") << "WAVE/13.wav" << valid.chopped(10) << false;
        QTest::newRow("not PCM") << "WAVE/13.wav" << wave({.tag = 2}, word) << false;
        QTest::newRow("PCM in the extensible header")
            << "WAVE/13.wav" << riff(extensibleFmtChunk({}) + chunk("data", word)) << true;
        QTest::newRow("ADPCM in the extensible header")
            << "WAVE/13.wav" << riff(extensibleFmtChunk({.tag = 2}) + chunk("data", word)) << false;
        // Nothing to hear: the built-in sound, as the media check says.
        QTest::newRow("digital silence")
            << "WAVE/13.wav" << wave({}, QByteArray(word.size(), 0)) << false;
        QTest::newRow("hiss") << "WAVE/13.wav" << wave({}, hiss(-51)) << false;
        QTest::newRow("a folder") << "WAVE/13.wav/" << QByteArray() << false;
    }

    void overrideRecording() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, overrides);
        if (name.endsWith('/'))
            QVERIFY(QDir().mkpath(name));
        else if (!name.isEmpty())
            write(name, bytes);
        player->playEmbedded(13);
        const Sound builtIn{format(32000, 2, PcmFormat::Int16), letter};
        QCOMPARE(output.started, QList<Sound>{overrides ? wordSound() : builtIn});
    }

    // The user's own folder is searched first, file by file; an own file
    // the program cannot use leaves the shipped one.
    void ownFolder_data() {
        QTest::addColumn<QString>("name"); // in the own folder
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("call");
        QTest::addColumn<int>("plays"); // 0 the own, 1 the shipped or built-in sound
        const QByteArray own = wave({}, samples(4410, 2, 5));
        QTest::newRow("own word recording") << "WAVE/AYI.wav" << own << "WAVE\\AYI.wav" << 0;
        QTest::newRow("own, names in other case") << "wave/ayi.WAV" << own << "WAVE\\AYI.wav" << 0;
        QTest::newRow("own, cut short")
            << "WAVE/AYI.wav" << own.chopped(10) << "WAVE\\AYI.wav" << 1;
        QTest::newRow("own, silent")
            << "WAVE/AYI.wav" << wave({}, QByteArray(8820, 0)) << "WAVE\\AYI.wav" << 1;
        QTest::newRow("own override") << "WAVE/13.wav" << own << "embedded:13" << 0;
        QTest::newRow("own override, hiss")
            << "WAVE/13.wav" << wave({}, hiss(-66)) << "embedded:13" << 1;
        QTest::newRow("another word's") << "WAVE/NAR.wav" << own << "WAVE\\AYI.wav" << 1;
    }

    void ownFolder() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, call);
        QFETCH(int, plays);
        const OwnMediaFolder own(root.path() + "/home");
        QVERIFY(QDir(own.path).mkpath(name.section('/', 0, 0)));
        write(own.path + '/' + name, bytes);
        if (call.startsWith("embedded:"))
            player->playEmbedded(13);
        else
            player->playFile(call);
        const Sound shipped = call.startsWith("embedded:")
                                  ? Sound{format(32000, 2, PcmFormat::Int16), letter}
                                  : wordSound();
        const Sound ownSound{format(44100, 1, PcmFormat::Int16), samples(4410, 2, 5)};
        QCOMPARE(output.started, QList<Sound>{plays == 0 ? ownSound : shipped});
    }

#ifndef Q_OS_WIN
    void overrideThatIsAPipeLeavesTheBuiltInSound() {
        QVERIFY(mkfifo("WAVE/13.wav", 0644) == 0);
        player->playEmbedded(13);
        QCOMPARE(output.started, QList<Sound>{Sound({format(32000, 2, PcmFormat::Int16), letter})});
    }
#endif

    // Each call starts its sound afresh and reads it anew: a repeated sound
    // starts again, a changed file plays its new content.
    void everyCallReadsAndStartsAnew() {
        player->playFile("WAVE\\AYI.wav");
        player->playFile("WAVE\\AYI.wav");
        // Another length and another seed, so old content cannot pass for the new.
        const QByteArray changed = samples(100, 2, 9);
        write("WAVE/AYI.wav", wave({}, changed));
        player->playFile("WAVE\\AYI.wav");
        QFile::remove("WAVE/AYI.wav");
        player->playFile("WAVE\\AYI.wav");
        const Sound now{wordSound().format, changed};
        // The four starts in order: the same sound twice, the rewritten file, then the default
        // sound once the file is gone. The outer parentheses shield the commas from the macro.
        QCOMPARE(output.started, (QList<Sound>{wordSound(), wordSound(), now, defaultSound()}));
    }

    void defaultSoundIsShortAndAudible() {
        const Sound chime = defaultSound();
        QVERIFY(chime.format.isValid());
        // The duration comes in microseconds, so 8820 bytes of 44.1 kHz mono 16-bit would give
        // 100000, or 100 ms.
        const qint64 ms = chime.format.durationForBytes(chime.samples.size()) / 1000;
        QVERIFY2(ms >= 100 && ms <= 250, qPrintable(QString::number(ms)));
        const auto *values = reinterpret_cast<const qint16 *>(chime.samples.constData());
        // Two bytes make one sample. The length check above has already ruled out an empty range,
        // for which there would be no peak to read.
        const auto peak = *std::max_element(values, values + chime.samples.size() / 2);
        QVERIFY(peak > 2000 && peak < 16000);
    }

    void waveFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The sound that plays; none: the default sound. The default sound's
        // format is 44.1 kHz mono 16-bit too, so the samples tell them apart.
        QTest::addColumn<Sound>("expected");

        const QByteArray data = samples(100, 2, 3);
        const QByteArray valid = wave({}, data);
        // A default Sound has no valid format; waveFile takes that as the sign to expect the
        // default sound.
        const Sound none;
        QTest::newRow("valid") << valid << Sound{format(44100, 1, PcmFormat::Int16), data};
        QTest::newRow("8-bit stereo") << wave({.channels = 2, .rate = 22050, .bits = 8}, data)
                                      << Sound{format(22050, 2, PcmFormat::UInt8), data};
        // RIFF pads a chunk of odd size with one byte, which its size leaves out.
        QTest::newRow("odd-sized chunk before the data")
            << riff(fmtChunk({}) + chunk("LIST", "abc") + chunk("data", data))
            << Sound{format(44100, 1, PcmFormat::Int16), data};
        QTest::newRow("empty") << QByteArray() << none;
        QTest::newRow("only RIFF header") << valid.first(12) << none;
        // 12 bytes of RIFF header and 8 of chunk head leave 10 of the 16 format bytes.
        QTest::newRow("truncated header") << valid.first(30) << none;
        QTest::newRow("truncated samples") << valid.chopped(10) << none;
        // Only the size field is swapped: mid(8) keeps everything from "WAVE" on.
        QTest::newRow("RIFF size larger than file")
            << "RIFF" + le32(0x7ffffff0) + valid.mid(8) << none;
        // Announces 202 bytes where 200 follow, while the outer RIFF size is right, so the chunk's
        // own size has to be checked.
        QTest::newRow("chunk size larger than file")
            << riff(fmtChunk({}) + "data" + le32(quint32(data.size() + 2)) + data) << none;
        // Read as a signed number this is -16, and added to the data offset 44 in 32 bits it wraps
        // round to 28, which would look like an end inside the file.
        QTest::newRow("huge data size")
            << riff(fmtChunk({}) + "data" + le32(0xfffffff0) + data) << none;
        QTest::newRow("not PCM") << wave({.tag = 3, .bits = 32}, data) << none;
        // The block align and byte rate work out as 0 too, so a frame count must not be had by
        // dividing by them.
        QTest::newRow("no channels") << wave({.channels = 0}, data) << none;
        QTest::newRow("three channels") << wave({.channels = 3}, data) << none;
        QTest::newRow("rate 0") << wave({.rate = 0}, data) << none;
        QTest::newRow("absurd rate") << wave({.rate = 4000000}, data) << none;
        QTest::newRow("24-bit") << wave({.bits = 24}, data) << none;
        QTest::newRow("odd block align") << wave({.blockAlign = 3}, data) << none;
        QTest::newRow("byte rate lies") << wave({.byteRate = 1}, data) << none;
        // Keeps 12 of the 16 body bytes: block align and bits per sample are missing.
        QTest::newRow("fmt chunk too short")
            << riff(chunk("fmt ", fmtChunk({}).mid(8, 12)) + chunk("data", data)) << none;
        QTest::newRow("no fmt chunk") << riff(chunk("data", data)) << none;
        QTest::newRow("no samples") << wave({}, {}) << none;
        QTest::newRow("not WAVE") << "RIFF" + le32(4) + "AVI " << none;
        QByteArray noise(4096, 0);
        // The fixed seed gives the same noise on every run, so a failure can be repeated.
        QRandomGenerator random(7);
        for (char &byte : noise)
            byte = char(random.bounded(256));
        QTest::newRow("random bytes") << noise << none;
        QTest::newRow("random bytes after a RIFF header") << "RIFF" + le32(4092) + noise << none;
    }

    void waveFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(Sound, expected);
        write("WAVE/AYI.wav", bytes);
        player->playFile("WAVE\\AYI.wav");
        QCOMPARE(output.started.size(), 1);
        QCOMPARE(output.started[0], expected.format.isValid() ? expected : defaultSound());
    }

    // What Windows is handed to play: the canonical 44-byte header, then the frames.
    void soundAsWaveFile_data() {
        QTest::addColumn<Sound>("sound");
        QTest::addColumn<QByteArray>("expected");
        // The expected bytes come from this file's own builders: 12 + 24 + 8 bytes of header, then
        // the 200 of samples.
        const QByteArray data = samples(100, 2, 3);
        QTest::newRow("16-bit mono")
            << Sound{format(44100, 1, PcmFormat::Int16), data} << wave({}, data);
        QTest::newRow("8-bit stereo") << Sound{format(22050, 2, PcmFormat::UInt8), data}
                                      << wave({.channels = 2, .rate = 22050, .bits = 8}, data);
    }

    void soundAsWaveFile() {
        QFETCH(Sound, sound);
        QFETCH(QByteArray, expected);
        // The leading colons pick the global function; the bare name would find the test slot
        // waveFile.
        QCOMPARE(::waveFile(sound), expected);
    }

    void fileAboveSizeCapIsNotRead() {
        QByteArray header = riff(fmtChunk({}) + "data" + le32(17 * 1024 * 1024));
        QFile file("WAVE/AYI.wav");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header);
        // The file grows to the 17 MiB of data its header announces, so the samples are not simply
        // cut short.
        QVERIFY(file.resize(header.size() + 17 * 1024 * 1024)); // sparse on disk
        file.close();
        player->playFile("WAVE\\AYI.wav");
        QCOMPARE(output.started, QList<Sound>{defaultSound()});
    }

    // With no sound server every call returns at once and the program runs on:
    // the child notices only the silence.
    void withoutSoundServer() {
        // Names a socket that does not exist. It is set before the AudioOutput is made, so that no
        // connection to a real server can come first.
        qputenv("PULSE_SERVER", "unix:" + root.path().toUtf8() + "/no-server");
        AudioOutput audio;
        // Three in a row, so that later calls also meet an output whose earlier sound could not be
        // played.
        for (const Sound &sound : {defaultSound(), wordSound(), defaultSound()}) {
            QElapsedTimer call;
            call.start();
            audio.start(sound);
            QVERIFY2(call.elapsed() < 1000, "a sound call waited for the missing server");
        }
        bool ticked = false;
        QTimer::singleShot(50, [&] { ticked = true; });
        // QTRY_VERIFY runs the event loop while it waits; the timer can fire only if nothing
        // blocks that loop.
        QTRY_VERIFY(ticked); // the event loop still runs
        qunsetenv("PULSE_SERVER");
    }
};

QTEST_MAIN(TestSounds)
#include "tst_sounds.moc"
