// zemiko-check run as a parent would run it, in a copy of the media folder
// with one thing broken at a time: the line it prints, under which window, and
// its exit status.

#include "media/Wave.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <functional>
#include <numbers>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// A 440 Hz tone at an amplitude (of full scale), with silence before and after,
// the same in every channel.
QByteArray tone(double seconds, double amplitude, double silenceBefore = 0, double silenceAfter = 0,
                PcmFormat::SampleFormat sampleFormat = PcmFormat::Int16, int channels = 1) {
    // Both tone() and noise() write at 44100 Hz, so a length in seconds times 44100 is the number
    // of frames.
    constexpr int rate = 44100;
    Sound sound{{rate, channels, sampleFormat}, {}};
    const auto frames = [](double s) { return qsizetype(s * rate); };
    // Positions are counted in frames, not bytes. tone(0.5, 0.5, 0.8) gives start = 35280 and end
    // = 57330, with the sine in the half-open range between them and zeros on both sides.
    const qsizetype start = frames(silenceBefore), end = start + frames(seconds);
    for (qsizetype i = 0; i < end + frames(silenceAfter); ++i) {
        const double value =
            i >= start && i < end ? amplitude * std::sin(2 * std::numbers::pi * 440 * i / rate) : 0;
        // An amplitude above 1 is allowed on purpose: the clamp cuts the wave flat at full scale.
        // With an amplitude of 3 about 78 % of the samples sit at the limit, which is what the
        // clipped row needs. It also keeps the conversions below in range.
        const double clamped = std::clamp(value, -1.0, 1.0);
        for (int channel = 0; channel < channels; ++channel) {
            if (sampleFormat == PcmFormat::UInt8) {
                // 8-bit WAVE samples are unsigned with silence at 128, so the values run from 1 to
                // 255.
                sound.samples.append(char(quint8(std::lround(128 + clamped * 127))));
            } else {
                // 16-bit WAVE samples are signed and little-endian whatever the machine's own byte
                // order. Scaling by 32767 keeps both peaks within qint16.
                const auto sample = qToLittleEndian(qint16(std::lround(clamped * 32767)));
                sound.samples.append(reinterpret_cast<const char *>(&sample), 2);
            }
        }
    }
    // adpcm(), extensible() and pcm24() patch this result at fixed offsets, so they rely on
    // waveFile() writing a plain header of 44 bytes with the samples right after it.
    return waveFile(sound);
}

// A picture file of one colour; by default as large as phones take photos.
QByteArray pictureBytes(const char *format, QSize size = {4032, 3024}) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray bytes;
    // The buffer writes straight into `bytes`, so the array holds the encoded file once save()
    // returns. The encoding comes from `format` alone; a caller may store the bytes under any
    // name, as the row of a PNG named .wav does.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// A phone's photo, in JPEG.
QByteArray photo() {
    // The default size has the proportions 4:3. Fitted to a height of 313 it becomes 4032 × 313 /
    // 3024 = 417 pixels wide, the number the photo rows expect.
    return pictureBytes("JPG");
}

// The first 44-byte header of a WAVE file with the format tag changed: IMA
// ADPCM (17) and its 4-bit samples, which the program does not play.
QByteArray adpcm() {
    QByteArray bytes = tone(0.5, 0.5);
    // Byte 20 of the header is the format tag and byte 34 the bits per sample. The other fields
    // and the samples stay those of the 16-bit tone, so the file's structure is still whole.
    qToLittleEndian(quint16(17), bytes.data() + 20);
    qToLittleEndian(quint16(4), bytes.data() + 34);
    return bytes;
}

// White noise at an RMS level (dBFS), as a recorder left on in a quiet room
// leaves it: hiss and nothing else.
QByteArray noise(double seconds, double level) {
    constexpr int rate = 44100;
    Sound sound{{rate, 1, PcmFormat::Int16}, {}};
    // The fixed seed makes the same samples on every run, so a row cannot pass one time and fail
    // the next.
    QRandomGenerator random(7);
    // The level as an RMS in sample units: -66 dBFS gives about 16 and -51 dBFS about 92, out of
    // 32768.
    const double rms = 32768 * std::pow(10, level / 20);
    for (qsizetype i = 0; i < qsizetype(seconds * rate); ++i) {
        // Uniform noise: its RMS is the amplitude over the square root of 3.
        const double value = (random.generateDouble() * 2 - 1) * rms * std::sqrt(3.0);
        // There is no clamp here, unlike in tone(). The peak is 1.73 times the RMS, so the level
        // has to stay below about -4.8 dBFS for the value to fit 16 bits.
        const auto sample = qToLittleEndian(qint16(std::lround(value)));
        sound.samples.append(reinterpret_cast<const char *>(&sample), 2);
    }
    return waveFile(sound);
}

// A 16-bit mono tone in the extensible header many recorders write: format
// 65534, a PCM sub-format GUID, 16 valid bits.
QByteArray extensible() {
    const QByteArray plain = tone(0.6, 0.5);
    // The 16 bytes of the plain format chunk, without its name and size. They are the first part
    // of the longer chunk built below.
    QByteArray format = plain.mid(20, 16);
    qToLittleEndian(quint16(0xfffe), format.data());
    // Adds 24 bytes to the 16, which makes the chunk 40 bytes long. The first field, 0x16 = 22,
    // counts the bytes that follow it: 2 for the valid bits, 4 for the speakers and 16 for the
    // GUID.
    format += QByteArray::fromHex("1600"
                                  "1000"
                                  "04000000" // cbSize, valid bits, centre speaker
                                  "0100000000001000800000aa00389b71"); // PCM
    // The two sizes are left as zeros until the lengths are known. plain.mid(36) takes over the
    // data chunk whole, with its name, its size and the samples.
    QByteArray bytes =
        "RIFF" + QByteArray(4, 0) + "WAVEfmt " + QByteArray(4, 0) + format + plain.mid(36);
    // The format chunk's size stands at byte 16, after "RIFF", the first size and "WAVEfmt ".
    qToLittleEndian(quint32(40), bytes.data() + 16);
    // The RIFF size leaves out the 8 bytes of "RIFF" and of the size itself.
    qToLittleEndian(quint32(bytes.size() - 8), bytes.data() + 4);
    return bytes;
}

// The same tone as 24-bit PCM: each 16-bit sample with a low byte before it.
QByteArray pcm24() {
    const QByteArray plain = tone(0.6, 0.5);
    QByteArray samples;
    // Starts behind the 44-byte header and goes on by one 16-bit sample. Samples are
    // little-endian, so a zero in front is the lowest byte: 0x1234 becomes 0x123400, the same
    // level on the finer scale.
    for (qsizetype at = 44; at + 1 < plain.size(); at += 2)
        samples += '\0' + plain.mid(at, 2);
    QByteArray bytes = plain.first(44) + samples;
    // The samples have grown by half, so every header field that depends on their width has to
    // follow: the RIFF size here, then bytes per second, bytes per frame, bits per sample and the
    // data size. A field left behind would make the file a damaged one, not a 24-bit one.
    qToLittleEndian(quint32(bytes.size() - 8), bytes.data() + 4);
    qToLittleEndian(quint32(44100 * 3), bytes.data() + 28);
    qToLittleEndian(quint16(3), bytes.data() + 32);
    qToLittleEndian(quint16(24), bytes.data() + 34);
    qToLittleEndian(quint32(samples.size()), bytes.data() + 40);
    return bytes;
}

// The first bytes of an MP3 file as phones save it: an ID3 tag, then frames.
QByteArray mp3() {
    // The length 10 is given because the tag holds zero bytes; without it the array would end at
    // the first of them.
    return QByteArray("ID3\x03\0\0\0\0\0\0", 10) + QByteArray::fromHex("fffb9064") +
           QByteArray(400, '\x55');
}

// A folder that a row's change works on, with names relative to `dir`. The changes get it as
// const, while QDir's remove, rename and removeRecursively are not const, hence the mutable
// member.
struct Folder {
    mutable QDir dir;
    void write(const QString &name, const QByteArray &bytes) const {
        // Makes the folders on the way first: the user's own folder does not exist until a file is
        // written to it.
        QDir().mkpath(QFileInfo(dir.filePath(name)).path());
        QFile file(dir.filePath(name));
        // QVERIFY returns only from the function it stands in. A failure here marks the test as
        // failed but the caller runs on, so brokenCopies() asks currentTestFailed() after the
        // change. An existing file is emptied by the opening.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name) const {
        QFile file(dir.filePath(name));
        // A file that cannot be opened reads as empty, with no failure reported here; copy() would
        // then write an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Fails the test if the name is not there, so a row cannot go on with its change not made.
    void remove(const QString &name) const { QVERIFY(dir.remove(name)); }
    void copy(const QString &from, const QString &to) const { write(to, read(from)); }
    // Works for folders as well as files; the row for names in other case renames IMAGE itself.
    void rename(const QString &from, const QString &to) const { QVERIFY(dir.rename(from, to)); }
};

using Change = std::function<void(const Folder &)>;

// What one run of the tool left behind. `lines` suits comparing paths alike on every system, `out`
// is for text in which a backslash has a meaning of its own, such as a quoted shell command.
struct Run {
    // Stays -1 when the tool did not end by itself, a value none of the rows expects, so a hang or
    // a crash fails the comparison of the status.
    int status = -1;
    QStringList lines; // stdout, '\\' as '/'
    QString errors;    // stderr
    QString out;       // stdout as written
};

// The user's own media folder ($XDG_DATA_HOME/zemiko) lies in `home`; the
// machine has none.
Run runCheck(const QStringList &arguments, const QString &workingFolder,
             const QString &home = QString()) {
    const QString tool = qEnvironmentVariable("ZEMIKO_CHECK");
    // qFatal ends the whole test program: without the tool none of the tests could say anything.
    if (!QFileInfo(tool).isExecutable()) qFatal("ZEMIKO_CHECK does not name the built tool");
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both variables point below the working folder, so media installed on the machine or kept by
    // the user who runs the tests cannot change the report.
    environment.insert("XDG_DATA_HOME", home.isEmpty() ? workingFolder + "/no-home" : home);
    environment.insert("XDG_DATA_DIRS", workingFolder + "/no-machine");
    process.setProcessEnvironment(environment);
    // Relative arguments are resolved from here, and brokenCopies() passes no folder at all, only
    // this one as the place where the check is typed.
    process.setWorkingDirectory(workingFolder);
    process.start(tool, arguments);
    // False both when the tool did not start and when it is still running after 60 seconds, for
    // example while reading a pipe that nobody writes to. The empty Run then has the status -1.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Windows ends lines with CR LF; the lines and paths are compared as on Linux.
    const auto text = [](const QByteArray &bytes) {
        // Only the pair CR LF is replaced. A CR by itself stays in the text, and
        // progressIsPlainOnStderr() looks for exactly that.
        return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    const QString out = text(process.readAllStandardOutput());
    // The exit code means something only after a normal exit, so a crash is reported as -1. The
    // slashes are turned in a copy, which leaves `out` as it was written.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString(out).replace('\\', '/').split('\n'), text(process.readAllStandardError()), out};
}

// Read while the program's globals are set up, before any test runs, so the variable has to be in
// the environment from the start.
const QString media = qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media";

} // namespace

// Lets a std::function travel through QTest's data table, which stores its cells by meta type. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Change)

class TestMediaCheck : public QObject {
    Q_OBJECT

    QTemporaryDir root;

    // Makes a fresh copy under root and hands it to the test to break. The shipped media are only
    // read.
    Folder copyOfMedia() {
        QDir to(root.path() + "/media");
        // The temporary folder lives as long as the test object, so the last row's broken copy is
        // still there. It has to go first also because QFile::copy does not overwrite a file.
        to.removeRecursively();
        QDirIterator files(media, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString from = files.next();
            // The path below the media folder is kept: media/WAVE/AYI.wav lands at WAVE/AYI.wav in
            // the copy.
            const QString target = to.filePath(QDir(media).relativeFilePath(from));
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(from, target);
        }
        return {to};
    }

    // A command the check printed, run by the shell where the check was typed.
    void runAsPrinted(const QString &command) {
        QProcess shell;
        // The same folder the callers gave runCheck() as its working folder; a relative path in
        // the printed command holds only from there.
        shell.setWorkingDirectory(root.path());
        // The command goes to the shell as one argument, so its quotes and spaces are read as if
        // it had been typed.
        shell.start("sh", {"-c", command});
        QVERIFY(shell.waitForFinished(60000));
        QVERIFY2(shell.exitCode() == 0, qPrintable(command + '\n' + shell.readAllStandardError()));
    }

private slots:
    // A row breaks one thing at most, because brokenCopies() wants exactly one problem in the
    // report or none. `line` need only be the beginning of the printed line, so a row may stop
    // before a command or advice that follows.
    void brokenCopies_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("window"); // the heading the line stands under
        QTest::addColumn<QString>("line");   // English half; empty: none at all
        QTest::addColumn<int>("status");

        // Taking a Change turns the lambda into the column's own type; QTest compares types
        // exactly and would refuse the bare lambda. The texts become QString for the same reason.
        const auto row = [](const char *name, Change change, const char *window, const char *line,
                            int status) {
            QTest::newRow(name) << change << QString(window) << QString(line) << status;
        };
        // Compared with the whole heading line, so they have to match the report to the letter.
        const char *board = "Alphabet board", *numbers = "Numbers (1 2 3 ...)",
                   *handwriting = "Handwriting", *calendar = "Time and calendar";
        // The ground for all other rows: the untouched copy gives no problem, so whatever a later
        // row reports comes from its change.
        row(
            "as shipped", [](const Folder &) {}, "", "", 0);
        // The program finds names in any case, so the check does too.
        row(
            "names in other case",
            [](const Folder &f) {
                f.rename("IMAGE", "image");
                f.rename("WAVE/NAR.wav", "WAVE/nar.WAV");
            },
            "", "", 0);
        row(
            "missing recording", [](const Folder &f) { f.remove("WAVE/AYI.wav"); }, board,
            "ERROR: WAVE/AYI.wav: the file is missing.", 1);
        row(
            "missing picture", [](const Folder &f) { f.remove("IMAGE/0.gif"); }, numbers,
            "ERROR: IMAGE/0.gif: the file is missing.", 1);
        row(
            "folder in place of a recording",
            [](const Folder &f) {
                // The name has to be free first, since mkdir fails on one that is taken.
                f.remove("WAVE/AYI.wav");
                QVERIFY(f.dir.mkdir("WAVE/AYI.wav"));
            },
            board, "ERROR: WAVE/AYI.wav: not a regular file", 1);
#ifndef Q_OS_WIN
        // Reading would wait for a writer for ever.
        row(
            "named pipe in place of a picture",
            [](const Folder &f) {
                // mkfifo too needs a free name. The expected line says image/ where the board's
                // rows say IMAGE/; the match is sensitive to case, so the spelling belongs to the
                // row.
                f.remove("IMAGE/Qis.jpg");
                QCOMPARE(mkfifo(qPrintable(f.dir.filePath("IMAGE/Qis.jpg")), 0644), 0);
            },
            calendar, "ERROR: image/Qis.jpg: not a regular file", 1);
#endif
        // Takes 100 bytes off the end while the sizes in the header stay, so the file promises
        // more than it holds.
        row(
            "truncated recording",
            [](const Folder &f) { f.write("WAVE/AYI.wav", f.read("WAVE/AYI.wav").chopped(100)); },
            board, "ERROR: WAVE/AYI.wav: the WAV file is damaged or cut short.", 1);
        row(
            "truncated JPEG",
            [](const Folder &f) { f.write("IMAGE/B.JPG", f.read("IMAGE/B.JPG").first(3000)); },
            handwriting, "ERROR: IMAGE/B.JPG: the picture file is cut short.", 1);
        row(
            "PNG named .wav",
            [](const Folder &f) {
                f.write("WAVE/AYI.wav", pictureBytes("PNG", {20, 20}));
            },
            board, "ERROR: WAVE/AYI.wav: not a WAV file.", 1);
        row(
            "ADPCM recording", [](const Folder &f) { f.write("WAVE/AYI.wav", adpcm()); }, board,
            "ERROR: WAVE/AYI.wav: compressed or otherwise coded WAV (format 17)", 1);
        // The program plays 8-bit PCM.
        row(
            "8-bit recording",
            [](const Folder &f) {
                // Loud and long enough to raise no other warning, so the empty report is about the
                // sample format alone.
                f.write("WAVE/AYI.wav", tone(0.8, 0.5, 0, 0, PcmFormat::UInt8));
            },
            "", "", 0);
        row(
            "silent recording", [](const Folder &f) { f.write("WAVE/AYI.wav", tone(1, 0)); }, board,
            "ERROR: WAVE/AYI.wav: there is nothing to hear, the file is silence or hiss.", 1);
        // What many recorders write: the program plays it as the PCM it is.
        row(
            "16-bit PCM in the extensible header",
            [](const Folder &f) { f.write("WAVE/AYI.wav", extensible()); }, "", "", 0);
        // The expected text ends at "sox: " because a command follows it, which
        // fixesRunAsPrinted() runs.
        row(
            "24-bit recording", [](const Folder &f) { f.write("WAVE/AYI.wav", pcm24()); }, board,
            "ERROR: WAVE/AYI.wav: 24-bit PCM; the program plays PCM of 8 or 16 bits. Convert it "
            "with sox: ",
            1);
        row(
            "MP3 named .wav", [](const Folder &f) { f.write("WAVE/GUL.wav", mp3()); }, board,
            "ERROR: WAVE/GUL.wav: not a WAV file but an MP3 recording named .wav; the program "
            "plays WAV (PCM) only. Convert it with ffmpeg: ",
            1);
        // Files that are not read stand under a heading of their own and are warnings, so the
        // status stays 0.
        row(
            "a name with its extension twice",
            [](const Folder &f) { f.write("WAVE/13.wav.wav", tone(0.6, 0.5)); },
            "Files the program does not read",
            "WARNING: WAVE/13.wav.wav: the program does not read this file. Did you mean "
            "WAVE/13.wav? Rename it.",
            0);
        row(
            "a number with a leading zero",
            [](const Folder &f) { f.write("WAVE/01.wav", tone(0.6, 0.5)); },
            "Files the program does not read",
            "WARNING: WAVE/01.wav: the program does not read this file. Did you mean WAVE/1.wav?",
            0);
        // The number just past the last one taken as an override here: WAVE/76.wav is accepted in
        // the rows below.
        row(
            "a number past the built-in sounds",
            [](const Folder &f) { f.write("WAVE/77.wav", tone(0.6, 0.5)); },
            "Files the program does not read",
            "WARNING: WAVE/77.wav: the program does not read this file. Remove it", 0);
        // The two names lie side by side only on a file system that tells upper from lower case.
        row(
            "a name beside the same in other case",
            [](const Folder &f) { f.copy("WAVE/EV.wav", "WAVE/ev.wav"); },
            "Files the program does not read",
            "WARNING: WAVE/ev.wav: the program does not read this file, it reads EV.wav "
            "instead.",
            0);
        row(
            "clipped recording", [](const Folder &f) { f.write("WAVE/AYI.wav", tone(1, 3)); },
            board, "WARNING: WAVE/AYI.wav: the sound is too loud and clipped.", 0);
        // The peak follows from the amplitude: 20 × log10(0.05) = -26.02, printed as -26.
        row(
            "quiet recording", [](const Folder &f) { f.write("WAVE/AYI.wav", tone(1, 0.05)); },
            board, "WARNING: WAVE/AYI.wav: too quiet (its peak is at -26 dBFS).", 0);
        row(
            "too long", [](const Folder &f) { f.write("WAVE/AYI.wav", tone(12, 0.5)); }, board,
            "WARNING: WAVE/AYI.wav: too long (12.00 s, at most 10.00 s).", 0);
        row(
            "too short", [](const Folder &f) { f.write("WAVE/AYI.wav", tone(0.1, 0.5)); }, board,
            "WARNING: WAVE/AYI.wav: too short (0.10 s, at least 0.20 s).", 0);
        // A length in seconds, however many channels: 0.15 s of stereo is not 0.30 s.
        row(
            "stereo recording too short",
            [](const Folder &f) {
                // 0.15 s is 6615 frames but 13230 samples in two channels. Dividing the samples by
                // 44100 would give 0.30 s and hide the warning.
                f.write("WAVE/AYI.wav", tone(0.15, 0.5, 0, 0, PcmFormat::Int16, 2));
            },
            board, "WARNING: WAVE/AYI.wav: too short (0.15 s, at least 0.20 s).", 0);
        row(
            "silence before the word",
            [](const Folder &f) { f.write("WAVE/AYI.wav", tone(0.5, 0.5, 0.8)); }, board,
            "WARNING: WAVE/AYI.wav: 0.80 s of silence before the sound", 0);
        row(
            "silence after the word",
            [](const Folder &f) { f.write("WAVE/AYI.wav", tone(0.5, 0.5, 0, 1.2)); }, board,
            "WARNING: WAVE/AYI.wav: 1.20 s of silence after the sound.", 0);
        row(
            "recording above the size cap",
            [](const Folder &f) {
                QFile file(f.dir.filePath("WAVE/AYI.wav"));
                // 17 × 1024 × 1024 bytes print as 17.0 MB, so the report's MB is 1024 × 1024
                // bytes.
                QVERIFY(file.resize(17 * 1024 * 1024)); // sparse on disk
            },
            board, "ERROR: WAVE/AYI.wav: the file is too large (17.0 MB, at most 16.0 MB).", 1);
        // Whole by its structure, but no picture in it.
        row(
            "picture that does not decode",
            [](const Folder &f) {
                f.write("IMAGE/NAR.JPG", QByteArray::fromHex("ffd8ffe000046162ffd9"));
            },
            board, "ERROR: IMAGE/NAR.JPG: the picture does not decode", 1);
        row(
            "text named .JPG", [](const Folder &f) { f.write("IMAGE/NAR.JPG", "nar\n"); }, board,
            "ERROR: IMAGE/NAR.JPG: not a picture, or in a format the program does not read.", 1);
        row(
            "@2x picture at twice the size",
            [](const Folder &f) {
                const QImage picture(f.dir.filePath("IMAGE/NAR.JPG"));
                QVERIFY(picture.scaled(picture.size() * 2)
                            .save(f.dir.filePath("IMAGE/NAR@2x.JPG"), "JPG"));
            },
            "", "", 0);
        // The same bytes under the @2x name are 447×317 where 2 × 447 = 894 by 2 × 317 = 634 is
        // asked for. It is a warning and not an error because the plain picture still shows.
        row(
            "@2x picture at the 1x size",
            [](const Folder &f) { f.write("IMAGE/YAY@2x.JPG", f.read("IMAGE/YAY.JPG")); }, calendar,
            "WARNING: image/YAY@2x.JPG: must be 894×634 pixels, not 447×317: exactly twice the "
            "plain picture, which the program shows at 447×317 pixels. Draw it again or remove it. "
            "The program shows the plain picture "
            "instead for now.",
            0);
        // This row and the next get one side right and the other wrong, so a check of the width
        // alone or of the height alone would miss one of them.
        row(
            "@2x picture twice as wide only",
            [](const Folder &f) {
                const QImage picture(f.dir.filePath("IMAGE/YAY.JPG"));
                QVERIFY(picture.scaled(picture.width() * 2, picture.height())
                            .save(f.dir.filePath("IMAGE/YAY@2x.JPG"), "JPG"));
            },
            calendar,
            "WARNING: image/YAY@2x.JPG: must be 894×634 pixels, not 894×317: exactly twice the "
            "plain picture, which the program shows at 447×317 pixels. Draw it again or remove it. "
            "The program shows the plain picture "
            "instead for now.",
            0);
        row(
            "@2x picture twice as high only",
            [](const Folder &f) {
                const QImage picture(f.dir.filePath("IMAGE/YAY.JPG"));
                QVERIFY(picture.scaled(picture.width(), picture.height() * 2)
                            .save(f.dir.filePath("IMAGE/YAY@2x.JPG"), "JPG"));
            },
            calendar,
            "WARNING: image/YAY@2x.JPG: must be 894×634 pixels, not 447×634: exactly twice the "
            "plain picture, which the program shows at 447×317 pixels. Draw it again or remove it. "
            "The program shows the plain picture "
            "instead for now.",
            0);
        // The board's previews are 447×313: a photo fitted into one is 417×313.
        row(
            "phone photo as a key-word picture",
            [](const Folder &f) { f.write("IMAGE/ORDEK.JPG", photo()); }, board,
            "WARNING: IMAGE/ORDEK.JPG: 4032×3024 pixels, but the program shows it at 417×313 "
            "pixels (834×626 on a screen scaled to 200 %)",
            0);
        // The plain picture is untouched here, so the size asked for is twice its 447×313. In the
        // row above the photo replaces the plain picture and its own proportions count.
        row(
            "phone photo as a key-word picture's @2x",
            [](const Folder &f) { f.write("IMAGE/ORDEK@2x.JPG", photo()); }, board,
            "WARNING: IMAGE/ORDEK@2x.JPG: must be 894×626 pixels, not 4032×3024: exactly twice "
            "the plain picture, which the program shows at 447×313 pixels.",
            0);
        // The same damage is an error in a plain picture, as in the row of the truncated JPEG, but
        // only a warning in an @2x one.
        row(
            "@2x picture cut short",
            [](const Folder &f) {
                f.write("IMAGE/NAR@2x.JPG", f.read("IMAGE/NAR.JPG").first(2000));
            },
            board, "WARNING: IMAGE/NAR@2x.JPG: the picture file is cut short.", 0);
        row(
            "@2x picture not a picture",
            [](const Folder &f) { f.write("IMAGE/NAR@2x.JPG", "nar\n"); }, board,
            "WARNING: IMAGE/NAR@2x.JPG: not a picture", 0);
        row(
            "override recording", [](const Folder &f) { f.write("WAVE/13.wav", tone(0.6, 0.5)); },
            "", "", 0);
        // Seven bytes are three and a half 16-bit samples. The line names the built-in sound, and
        // the heading is that of the window that plays it: 40 under the numbers, 76 under the
        // calendar.
        row(
            "override of a number sound cut short",
            [](const Folder &f) { f.write("WAVE/40.wav", tone(0.6, 0.5).chopped(7)); }, numbers,
            "ERROR: WAVE/40.wav (in place of built-in sound 40): the program plays the built-in "
            "sound instead: the WAV file is damaged or cut short.",
            1);
        // An override the program plays, though a child hears it badly: only
        // the warning, no word of the built-in sound playing instead.
        row(
            "quiet override", [](const Folder &f) { f.write("WAVE/40.wav", tone(1, 0.05)); },
            numbers,
            "WARNING: WAVE/40.wav (in place of built-in sound 40): too quiet (its peak is at -26 "
            "dBFS).",
            0);
        row(
            "long override", [](const Folder &f) { f.write("WAVE/76.wav", tone(12, 0.5)); },
            calendar,
            "WARNING: WAVE/76.wav (in place of built-in sound 76): too long (12.00 s, at most "
            "10.00 s).",
            0);
        // There is no remove before the mkdir, unlike for AYI.wav: the shipped media hold no
        // WAVE/76.wav.
        row(
            "override that is a folder",
            [](const Folder &f) { QVERIFY(f.dir.mkdir("WAVE/76.wav")); }, calendar,
            "ERROR: WAVE/76.wav (in place of built-in sound 76): the program plays the built-in "
            "sound instead: not a regular file",
            1);
    }

    // Breaks a fresh copy, runs the check inside it, then compares the status, the totals, the
    // line itself, the line above it, the number of problems and the heading.
    void brokenCopies() {
        QFETCH(Change, change);
        QFETCH(QString, window);
        QFETCH(QString, line);
        QFETCH(int, status);
        const Folder folder = copyOfMedia();
        change(folder);
        // A QVERIFY that failed inside the change has left only the lambda; without this the check
        // would run on a copy that was not broken as meant.
        if (QTest::currentTestFailed()) return;

        const Run run = runCheck({}, folder.dir.path());
        QCOMPARE(run.status, status);
        // Counts the English lines only. Every problem is printed in two languages, so counting
        // both would give two for one.
        const QStringList problems = run.lines.filter(QRegularExpression("^  (ERROR|WARNING):"));
        if (line.isEmpty()) {
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            QVERIFY(run.lines.contains("Result: 0 error(s), 0 warning(s)."));
            return;
        }
        // A row's problem is an error exactly when its status is 1, so the status also picks the
        // expected totals.
        QVERIFY2(run.lines.contains(status ? "Result: 1 error(s), 0 warning(s)."
                                           : "Result: 0 error(s), 1 warning(s)."),
                 qPrintable(problems.join('\n')));
        // The search wants the pattern to match the whole line, hence the ".*" for whatever
        // follows the expected beginning. The escape is needed for the dots and brackets in the
        // messages.
        const qsizetype at =
            run.lines.indexOf(QRegularExpression("^  " + QRegularExpression::escape(line) + ".*"));
        // Above 0 and not merely found, because the line before it is read next.
        QVERIFY2(at > 0, qPrintable(run.lines.join('\n')));
        // The Azerbaijani line first, and the whole report about this one thing.
        QVERIFY(run.lines[at - 1].startsWith(line.startsWith("ERROR") ? "  XƏTA: " : "  DİQQƏT: "));
        QCOMPARE(problems.size(), 1);
        // Under its window's heading: the last line before it that is not indented.
        qsizetype heading = at;
        // An empty line stops the walk too, as it does not start with a space, so the heading has
        // to stand above its lines with no gap.
        while (run.lines[heading].startsWith(' '))
            --heading;
        QCOMPARE(run.lines[heading], window);
    }

    // A sound two windows play is reported in both.
    void sharedSoundInBothWindows() {
        const Folder folder = copyOfMedia();
        folder.write("WAVE/5.wav", tone(1, 0));
        // Here the folder is given as an argument, and the check is typed outside it.
        const Run run = runCheck({folder.dir.path()}, root.path());
        QCOMPARE(run.status, 1);
        const QStringList lines = run.lines.filter("ERROR: WAVE/5.wav");
        // Two lines, one for each window, while the total below counts a single error: the totals
        // go by problem and not by line.
        QCOMPARE(lines.size(), 2);
        QVERIFY(run.lines.indexOf("Alphabet board") < run.lines.indexOf("Handwriting"));
        QVERIFY(run.lines.contains("Result: 1 error(s), 0 warning(s)."));
    }

    // Own files in the user's folder, read before the shipped media: each
    // line names the own file where it lies ({own}).
    void ownFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("status");
        // One arg() fills both places of %1. {own} has to wait, since the temporary folder's path
        // is put in by ownFolder().
        const QString silent = "ERROR: {own}/WAVE/%1.wav (in place of built-in sound %1): the "
                               "program plays the built-in sound instead: there is nothing to "
                               "hear, the file is silence or hiss.";
        QTest::newRow("digital silence") << "WAVE/8.wav" << tone(1, 0) << silent.arg(8) << 1;
        // The two rows of hiss hold samples that are not zero, so looking for zeros alone would
        // not find them to be silence.
        QTest::newRow("hiss at -66 dBFS") << "WAVE/10.wav" << noise(1, -66) << silent.arg(10) << 1;
        QTest::newRow("hiss at -51 dBFS") << "WAVE/11.wav" << noise(1, -51) << silent.arg(11) << 1;
        // The bytes are wrapped in a QByteArray because QTest stores a bare literal as a QString,
        // which is not this column's type.
        QTest::newRow("a picture that is not one")
            << "IMAGE/NAR.JPG" << QByteArray("nar\n")
            << "ERROR: {own}/IMAGE/NAR.JPG: the program shows the shipped picture instead: not a "
               "picture"
            << 1;
        QTest::newRow("a good recording") << "WAVE/13.wav" << tone(0.6, 0.5) << QString() << 0;
    }

    void ownFolder() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, line);
        QFETCH(int, status);
        const Folder shipped = copyOfMedia();
        // XDG_DATA_HOME is set to root/home further down, and the tool looks for the folder zemiko
        // inside it.
        const Folder own{QDir(root.path() + "/home/zemiko")};
        // The file of the row before would otherwise still lie here and be reported along with
        // this one.
        own.dir.removeRecursively();
        own.write(name, bytes);
        const Run run = runCheck({}, shipped.dir.path(), root.path() + "/home");
        QCOMPARE(run.status, status);
        const QString ownPath = own.dir.absolutePath();
        QVERIFY2(run.lines.contains("  " + ownPath + "  (öz qovluq / own folder)"),
                 qPrintable(run.lines.join('\n')));
        if (line.isEmpty()) {
            QVERIFY(run.lines.contains("Result: 0 error(s), 0 warning(s)."));
        } else {
            QVERIFY(run.lines.contains("Result: 1 error(s), 0 warning(s)."));
            // Searched in the joined text, because `line` may be only the beginning of the printed
            // one.
            QVERIFY2(run.lines.join('\n').contains("  " + QString(line).replace("{own}", ownPath)),
                     qPrintable(run.lines.join('\n')));
        }
        // Listed as what it replaces, however it was found.
        QVERIFY2(run.lines
                         .filter(QRegularExpression(
                             "^  " + QRegularExpression::escape(ownPath + "/" + name) +
                             ": in place of "))
                         .size() == 1,
                 qPrintable(run.lines.join('\n')));
    }

    // Every fix printed runs as printed from where the check was typed, with
    // the folder given by a relative path, and leaves a file the program plays.
#ifndef Q_OS_WIN
    void fixesRunAsPrinted_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("24-bit") << pcm24();
        QTest::newRow("quiet") << tone(1, 0.05);
        QTest::newRow("silence before the word") << tone(0.5, 0.5, 0.8);
    }

    // Checks, cuts the command out of the report, runs it, and checks again with the same argument
    // from the same folder.
    void fixesRunAsPrinted() {
        QFETCH(QByteArray, bytes);
        const Folder folder = copyOfMedia();
        folder.write("WAVE/AYI.wav", bytes);
        const Run before = runCheck({"media"}, root.path());
        // The fault is an error in one row and a warning in the others, so both kinds are
        // gathered; together they have to be a single line.
        const QStringList commands = before.lines.filter("  ERROR: WAVE/AYI.wav") +
                                     before.lines.filter("  WARNING: WAVE/AYI.wav");
        QCOMPARE(commands.size(), 1);
        // The command is what follows the last ": " of the line, so it may not hold a colon and a
        // space itself.
        const QString command = commands.first().section(": ", -1);
        runAsPrinted(command);
        if (QTest::currentTestFailed()) return;
        const Run after = runCheck({"media"}, root.path());
        QCOMPARE(after.status, 0);
        // Looks for the file's name in the whole report, so a warning the fix itself brought
        // about, such as a sound now too short, fails the test as well.
        QVERIFY2(after.lines.filter("WAVE/AYI.wav").isEmpty(), qPrintable(after.lines.join('\n')));
    }

    // The command for a photo makes both sizes where the program reads them,
    // run as printed from where the check was typed, with a folder whose name
    // needs quoting.
    void pictureFixRunsAsPrinted_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("plain"); // the sizes the command makes
        // Both rows end at 417×313, though the shipped picture is 447×313: the command makes the
        // plain picture from the photo too, and a photo of 4:3 is narrower at that height.
        QTest::newRow("photo as the picture") << "IMAGE/ORDEK.JPG" << QSize(417, 313);
        QTest::newRow("photo as its @2x") << "IMAGE/ORDEK@2x.JPG" << QSize(417, 313);
    }

    void pictureFixRunsAsPrinted() {
        QFETCH(QString, name);
        QFETCH(QSize, plain);
        // A space, an apostrophe and a letter outside ASCII: the apostrophe would end a simple
        // single-quoted word in the shell.
        const QString given = "Uşaq's media";
        const Folder folder = copyOfMedia();
        folder.write(name, photo());
        // The row before left a folder of this name, and the rename needs it gone. After the
        // rename `folder` points to a path that no longer exists, so the test goes on with
        // `given`.
        QDir(root.path() + "/" + given).removeRecursively();
        QVERIFY(QDir(root.path()).rename("media", given));
        const Run before = runCheck({given}, root.path());
        // As written: the lines have '\\' turned to '/', which quoting uses.
        const QStringList commands = before.out.split('\n').filter("  WARNING: " + name + ": ");
        QCOMPARE(commands.size(), 1);
        // Split at the longer mark and not at ": " as in fixesRunAsPrinted(), since this line
        // names the tool in brackets before its command.
        const QString command = commands.first().section(" (ImageMagick): ", -1);
        runAsPrinted(command);
        if (QTest::currentTestFailed()) return;
        const Run after = runCheck({given}, root.path());
        QVERIFY2(after.lines.contains("Result: 0 error(s), 0 warning(s)."),
                 qPrintable(command + '\n' + after.lines.join('\n')));
        const QString images = root.path() + "/" + given + "/IMAGE/";
        QCOMPARE(QImage(images + "ORDEK.JPG").size(), plain);
        // The second size is exactly double the first, 834×626, which the check demands of an @2x
        // picture.
        QCOMPARE(QImage(images + "ORDEK@2x.JPG").size(), plain * 2);
    }
#endif

    // Status 2 stands for a wrong call, apart from 1 for errors found in the media.
    void usage_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("output"); // on stdout, or else on stderr
        QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: zemiko-check";
        // The help names paths with the system's separator.
        QTest::newRow("help's paths")
            << QStringList{"-h"} << 0 << QDir::toNativeSeparators("WAVE/<number>.wav");
        QTest::newRow("version") << QStringList{"--version"} << 0 << "zemiko-check " ZEMIKO_VERSION;
        QTest::newRow("short version") << QStringList{"-v"} << 0 << "zemiko-check " ZEMIKO_VERSION;
        QTest::newRow("unknown option")
            << QStringList{"--fast"} << 2 << "zemiko-check: unknown option '--fast'";
        // After "--" the next argument still counts as the folder, so this is a full check of the
        // shipped media.
        QTest::newRow("end of options") << QStringList{"--", media} << 0 << "Result: 0 error(s)";
        QTest::newRow("two folders") << QStringList{media, media} << 2 << "one folder at most";
        QTest::newRow("no such folder") << QStringList{"nowhere"} << 2 << "No such folder:";
        // The working folder is root itself. A copy of the media may lie in it, but one level
        // down, so IMAGE and WAVE are not directly there.
        QTest::newRow("not a media folder")
            << QStringList{"."} << 2 << "This folder holds neither IMAGE nor WAVE:";
#ifndef Q_OS_WIN
        // Typed anywhere, it checks the media the program reads, and says
        // which: here those beside it in the build folder.
        QTest::newRow("no folder given, typed elsewhere")
            << QStringList{} << 0 << "(proqramla gələn / shipped)";
#endif
    }

    void usage() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, output);
        const Run run = runCheck(arguments, root.path());
        QCOMPARE(run.status, status);
        // The column does not say which stream holds the text, so either will do.
        QVERIFY2(run.out.contains(output) || run.errors.contains(output),
                 qPrintable(run.out + run.errors));
    }

    // Not on a terminal, progress is a plain line per window on stderr, and
    // the report on stdout holds none of it.
    void progressIsPlainOnStderr() {
        // QProcess reads the tool through pipes, so the tool has no terminal here.
        const Run run = runCheck({media}, root.path());
        QCOMPARE(run.status, 0);
        QVERIFY2(run.errors.contains("Checking: ABC lövhə / Alphabet board\n"),
                 qPrintable(run.errors));
        // A CR without LF would be a line drawn over itself, as on a terminal. runCheck() has
        // already turned Windows line ends into LF, so they do not count.
        QVERIFY(!run.errors.contains('\r'));
        QVERIFY(run.lines.filter("Checking").isEmpty());
    }
};

// Runs without a GUI application and so needs no display; QImage works without one.
QTEST_GUILESS_MAIN(TestMediaCheck)
#include "tst_media_check.moc"
