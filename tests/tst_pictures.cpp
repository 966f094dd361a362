// Loading pictures from the media folders, with the faults a child's
// installation meets: missing, damaged or odd files, names in another case.

#include "controls/Errors.h"
#include "controls/Image.h"
#include "media/Media.h"
#include "media/MediaPath.h"
#include "support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Runs in the current directory, which holds IMAGE unless a row removes it.
using Setup = std::function<void(ctl::Image &)>;

QByteArray encoded(const QImage &picture, const char *format) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return buffer.data();
}

QByteArray jpeg(QColor colour) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(colour);
    return encoded(picture, "JPG");
}

// A photo-like picture, whose compressed data far outweighs its headers.
QImage photoLike() {
    QImage picture(200, 150, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x, y, x ^ y));
    return picture;
}

QByteArray photoJpeg() {
    return encoded(photoLike(), "JPG");
}

// A JPEG whose quantisation tables are made comments: its header and segments
// read whole, yet the decoder gives up on its first row.
QByteArray jpegWithoutQuantisation() {
    QByteArray bytes = jpeg(Qt::red);
    for (qsizetype at = bytes.indexOf("\xFF\xDB"); at >= 0; at = bytes.indexOf("\xFF\xDB", at))
        bytes[at + 1] = char(0xFE);
    return bytes;
}

// A file of the source tree; empty when it cannot be read.
QByteArray sourceFile(const QString &path) {
    QFile file(qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + '/' + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Qt writes no GIF: a one-pixel red one by hand, its size patchable.
QByteArray gif(quint16 width = 1, quint16 height = 1) {
    QByteArray bytes = QByteArray::fromHex("474946383961"
                                           "01000100800000ff00000000002c0000000001000100"
                                           "0002024401003b");
    for (int at : {6, 24}) { // the screen, then the image
        bytes[at] = char(width & 0xff);
        bytes[at + 1] = char(width >> 8);
        bytes[at + 2] = char(height & 0xff);
        bytes[at + 3] = char(height >> 8);
    }
    return bytes;
}

// A JPEG whose frame header claims 60000 x 60000 pixels.
QByteArray hugeJpeg() {
    QByteArray bytes = jpeg(Qt::red);
    const qsizetype frame = bytes.indexOf("\xFF\xC0");
    for (int at : {5, 7}) {
        bytes[frame + at] = char(0xEA);
        bytes[frame + at + 1] = char(0x60);
    }
    return bytes;
}

void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QImage photo() {
    QImage picture;
    picture.loadFromData(photoJpeg());
    return picture;
}

// While it lives, the test runs as the user "nobody" if it runs as root; the
// folders on the way are opened up so that only what a row changed stops it.
// Windows has no such user to switch to, nor the rows that need one.
struct OrdinaryUser {
    explicit OrdinaryUser(bool wanted) {
#ifdef Q_OS_WIN
        Q_UNUSED(wanted);
    }
#else
        if (!wanted || geteuid() != 0) return;
        for (const QString &folder : {QDir::currentPath() + "/..", QDir::currentPath()})
            QFile::setPermissions(folder, QFile::permissions(folder) | QFile::ExeOther);
        switched = seteuid(65534) == 0;
        QVERIFY2(switched, "cannot act as an ordinary user");
    }
    ~OrdinaryUser() {
        if (switched) QVERIFY(seteuid(0) == 0);
    }
#endif
    bool switched = false;
};

QColor centre(const QImage &picture) {
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 &&
           qAbs(a.blue() - b.blue()) < 16;
}

// Loads a picture and paints the image as the window's next paint would. The
// failures come from the load itself or, for a picture decoded only when
// painted, through the standard report.
QStringList loadAndPaint(const QString &mediaPath, ctl::Image &image, QImage &drawn) {
    QStringList failures;
    ctl::setReporter([&](const QString &report) { failures << report; });
    const auto restoreReporter = qScopeGuard([] { ctl::setReporter({}); });
    try {
        LoadPictureFile(mediaPath, &image);
    } catch (const ctl::Error &error) {
        failures << error.message();
    }
    drawn = image.grab().toImage();
    QCoreApplication::sendPostedEvents();
    return failures;
}

} // namespace

Q_DECLARE_METATYPE(Setup)

class TestPictures : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString previousDirectory;
    std::unique_ptr<QFile> heldOpen;

private slots:
    void init() {
        previousDirectory = QDir::currentPath();
        // The program's directory lies below the temporary root, so a path
        // that climbs out of it has somewhere to go.
        QVERIFY(QDir(root.path()).mkpath("media/IMAGE"));
        QVERIFY(QDir::setCurrent(root.path() + "/media"));
        write(root.path() + "/outside.jpg", jpeg(Qt::blue));
    }

    void cleanup() {
        heldOpen.reset();
        QDir::setCurrent(previousDirectory);
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
    }

    void twoTimesName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("twoTimes");
        QTest::newRow("media path") << R"(IMAGE\NAR.JPG)"
                                    << R"(IMAGE\NAR@2x.JPG)";
        QTest::newRow("resource") << ":/art/menu/Rand.png"
                                  << ":/art/menu/Rand@2x.png";
        QTest::newRow("dot in a folder name") << R"(my.media\IMAGE)"
                                              << R"(my.media\IMAGE@2x)";
        QTest::newRow("two dots") << "IMAGE/a.b.gif"
                                  << "IMAGE/a.b@2x.gif";
    }
    void twoTimesName() {
        QFETCH(QString, path);
        QFETCH(QString, twoTimes);
        QCOMPARE(twoTimesPath(path), twoTimes);
    }

    void load_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("mediaPath");
        // On success the picture's centre colour, else the start of the message
        // ("%1" is the current directory).
        QTest::addColumn<QColor>("shown");
        QTest::addColumn<QString>("message");

        const QString noFile = "Cannot open file \"%1/IMAGE/AYI.jpg\". No such file or directory.";
        const QString undecodable = "Cannot read picture \"%1/IMAGE/AYI.jpg\". ";
        auto file = [](QByteArray bytes, QString name = "IMAGE/AYI.jpg") {
            return Setup([=](ctl::Image &) { write(name, bytes); });
        };

        QTest::newRow("jpeg") << file(jpeg(Qt::red)) << "IMAGE\\AYI.jpg" << QColor(Qt::red)
                              << QString();
        QTest::newRow("missing folder")
            << Setup([](ctl::Image &) { QDir("IMAGE").removeRecursively(); }) << "IMAGE\\AYI.jpg"
            << QColor() << noFile;
        QTest::newRow("missing file")
            << file(jpeg(Qt::red), "IMAGE/AY.jpg") << "IMAGE\\AYI.jpg" << QColor() << noFile;
        QTest::newRow("zero bytes") << file({}) << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        QTest::newRow("text named .jpg")
            << file("not a picture\r\n") << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        QTest::newRow("gif named .jpg")
            << file(gif()) << "IMAGE\\AYI.jpg" << QColor(Qt::red) << QString();
        QTest::newRow("folder and name in other case")
            << file(jpeg(Qt::red), "IMAGE/AYI.JPG") << "image\\Ayi.jpg" << QColor(Qt::red)
            << QString();
        QTest::newRow("folder written in capitals") << Setup([](ctl::Image &) {
            QDir().rename("IMAGE", "image");
            write("image/Qis.jpg", jpeg(Qt::red));
        }) << "IMAGE\\QIS.JPG" << QColor(Qt::red) << QString();
        QTest::newRow("changed on disk between loads") << Setup([](ctl::Image &image) {
            write("IMAGE/AYI.jpg", jpeg(Qt::yellow));
            LoadPictureFile("IMAGE\\AYI.jpg", &image);
            write("IMAGE/AYI.jpg", jpeg(Qt::red));
        }) << "IMAGE\\AYI.jpg" << QColor(Qt::red) << QString();
        QTest::newRow("held open for writing") << Setup([this](ctl::Image &) {
            write("IMAGE/AYI.jpg", jpeg(Qt::red));
            heldOpen = std::make_unique<QFile>("IMAGE/AYI.jpg");
            QVERIFY(heldOpen->open(QIODevice::ReadWrite | QIODevice::Append));
        }) << "IMAGE\\AYI.jpg" << QColor(Qt::red)
                                               << QString();
        QTest::newRow("directory in its place")
            << Setup([](ctl::Image &) { QDir().mkpath("IMAGE/AYI.jpg"); }) << "IMAGE\\AYI.jpg"
            << QColor() << "Cannot open file \"%1/IMAGE/AYI.jpg\". Is a directory.";
#ifndef Q_OS_WIN
        // Windows has no unreadable files of one's own, nor pipes, devices or
        // symbolic links among a folder's files.
        QTest::newRow("no read permission")
            << Setup([](ctl::Image &) {
                   write("IMAGE/AYI.jpg", jpeg(Qt::red));
                   QFile::setPermissions("IMAGE/AYI.jpg", QFile::WriteOwner);
               })
            << "IMAGE\\AYI.jpg" << QColor()
            << "Cannot open file \"%1/IMAGE/AYI.jpg\". Permission denied.";
        QTest::newRow("folder without permission")
            << Setup([](ctl::Image &) {
                   write("IMAGE/AYI.jpg", jpeg(Qt::red));
                   QFile::setPermissions("IMAGE", QFile::WriteOwner);
               })
            << "IMAGE\\AYI.jpg" << QColor()
            << "Cannot open file \"%1/IMAGE/AYI.jpg\". Permission denied.";
#endif
        QTest::newRow("jpeg with a newline after its end")
            << file(jpeg(Qt::red) + "\n") << "IMAGE\\AYI.jpg" << QColor(Qt::red) << QString();
        QTest::newRow("jpeg with zero bytes after its end")
            << file(photoJpeg() + QByteArray(16, 0)) << "IMAGE\\AYI.jpg" << centre(photo())
            << QString();
#ifndef Q_OS_WIN
        const QString notRegular = "Cannot open file \"%1/IMAGE/AYI.jpg\". Not a regular file.";
        QTest::newRow("named pipe")
            << Setup([](ctl::Image &) { QVERIFY(mkfifo("IMAGE/AYI.jpg", 0644) == 0); })
            << "IMAGE\\AYI.jpg" << QColor() << notRegular;
        QTest::newRow("link to an endless device")
            << Setup([](ctl::Image &) { QVERIFY(QFile::link("/dev/zero", "IMAGE/AYI.jpg")); })
            << "IMAGE\\AYI.jpg" << QColor() << notRegular;
#endif
        QTest::newRow("sparse file of 2 GB")
            << Setup([](ctl::Image &) {
                   write("IMAGE/AYI.jpg", jpeg(Qt::red));
                   QVERIFY(QFile::resize("IMAGE/AYI.jpg", qint64(2) << 30));
               })
            << "IMAGE\\AYI.jpg" << QColor()
            << "Cannot open file \"%1/IMAGE/AYI.jpg\". File too large.";
#ifndef Q_OS_WIN
        QTest::newRow("link loop")
            << Setup([](ctl::Image &) { QVERIFY(QFile::link("AYI.jpg", "IMAGE/AYI.jpg")); })
            << "IMAGE\\AYI.jpg" << QColor()
            << "Cannot open file \"%1/IMAGE/AYI.jpg\". Too many levels of symbolic links.";
#endif
        QTest::newRow("gif claiming 60000x60000")
            << file(gif(60000, 60000)) << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        QTest::newRow("jpeg claiming 60000x60000")
            << file(hugeJpeg()) << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        // Just past the limit of 64 MB decoded, at 4 bytes a pixel, though
        // its pixels number fewer than the limit's bytes.
        QTest::newRow("gif claiming 4200x4200") << file(gif(4200, 4200)) << "IMAGE\\AYI.jpg"
                                                << QColor() << undecodable + "Image too large.";
        // Each format the loader reads, whole and cut short: a decoder may show
        // as much of a cut file as it got, which must not pass for the picture.
        const QByteArray seven = sourceFile("media/IMAGE/7.gif");
        QVERIFY2(!seven.isEmpty(), "media/IMAGE/7.gif of the source tree is missing");
        const struct {
            const char *format;
            QByteArray bytes;
            QColor centre; // invalid: not checked
        } whole[] = {
            {"jpeg", photoJpeg(), centre(photo())},
            {"gif", seven, {}},
            {"png", encoded(photoLike(), "PNG"), centre(photoLike())},
            {"bmp", encoded(photoLike(), "BMP"), centre(photoLike())},
            // 201 pixels of 3 bytes: each row padded by a byte to a multiple of 4.
            {"bmp of padded rows", encoded(photoLike().copy(0, 0, 201, 150), "BMP"),
             centre(photoLike().copy(0, 0, 201, 150))},
        };
        for (const auto &[format, bytes, shown] : whole) {
            if (shown.isValid())
                QTest::addRow("%s named .jpg", format)
                    << file(bytes) << "IMAGE\\AYI.jpg" << shown << QString();
            for (int percent : {10, 33, 50, 66, 90})
                QTest::addRow("%s cut to %d%%", format, percent)
                    << file(bytes.first(bytes.size() * percent / 100)) << "IMAGE\\AYI.jpg"
                    << QColor() << undecodable;
            QTest::addRow("%s cut short by its last byte", format)
                << file(bytes.chopped(1)) << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        }
        // Restart markers FF D0 to FF D7 lie inside the scan data. Made once
        // with libjpeg-turbo's cjpeg, one restart interval per row of blocks:
        //   convert -size 32x160 xc:'rgb(200,60,40)' ppm:- | cjpeg -restart 1 -quality 90
        QTest::newRow("jpeg with restart markers")
            << file(sourceFile("tests/fixtures/restart-markers.jpg")) << "IMAGE\\AYI.jpg"
            << QColor(200, 60, 40) << QString();
        QTest::newRow("jpeg without quantisation tables")
            << file(jpegWithoutQuantisation()) << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        QTest::newRow("ppm named .jpg") << file("P6 2 2 255\n" + QByteArray(12, char(200)))
                                        << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        QByteArray runLength = encoded(photoLike().convertToFormat(QImage::Format_Indexed8), "BMP");
        runLength[30] = 1; // compression: 8-bit run lengths
        QTest::newRow("bmp run-length coded")
            << file(runLength) << "IMAGE\\AYI.jpg" << QColor() << undecodable;
        QTest::newRow("path climbing out")
            << Setup() << "IMAGE\\..\\..\\outside.jpg" << QColor()
            << "Cannot open file \"%1/IMAGE/../../outside.jpg\". No such file or directory.";
    }

    // Into an image of a hidden window (decoded when first painted) and into
    // a shown one (decoded at once): both end alike.
    void load() {
        loadInto(false);
    }
    void loadIntoShownImage_data() {
        load_data();
    }
    void loadIntoShownImage() {
        loadInto(true);
    }

    // A picture in the user's own folder is shown in place of the shipped one
    // of that name (case ignored); one the program cannot show leaves the
    // shipped one, without a report; hidden or shown alike.
    void ownFolder_data() {
        QTest::addColumn<QByteArray>("own");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QColor>("shown");
        for (const bool visible : {false, true}) {
            const QByteArray tag = visible ? ", shown" : ", hidden";
            QTest::newRow("own picture" + tag) << jpeg(Qt::blue) << visible << QColor(Qt::blue);
            QTest::newRow("own text named .JPG" + tag)
                << QByteArray("ayi\n") << visible << QColor(Qt::red);
            QTest::newRow("own picture cut short" + tag)
                << jpeg(Qt::blue).first(200) << visible << QColor(Qt::red);
            QTest::newRow("own picture that does not decode" + tag)
                << jpegWithoutQuantisation() << visible << QColor(Qt::red);
        }
    }

    void ownFolder() {
        QFETCH(QByteArray, own);
        QFETCH(bool, visible);
        QFETCH(QColor, shown);
        write("IMAGE/AYI.jpg", jpeg(Qt::red));
        const OwnMediaFolder folder(root.path() + "/home");
        QVERIFY(QDir(folder.path).mkpath("image"));
        write(folder.path + "/image/ayi.JPG", own);

        ctl::Image image(nullptr, "ImagePreview", {0, 0, 447, 313}, {true, true, true});
        image.setVisible(visible);
        QImage drawn;
        const QStringList failures = loadAndPaint("IMAGE\\AYI.jpg", image, drawn);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
        QVERIFY2(near(centre(drawn), shown), qPrintable(centre(drawn).name()));
    }

    // The checks a file must pass refuse none of the program's own pictures.
    void everyMediaPictureLoads_data() {
        QTest::addColumn<bool>("visible");
        QTest::newRow("hidden") << false;
        QTest::newRow("shown") << true;
    }

    void everyMediaPictureLoads() {
        QFETCH(bool, visible);
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media"));
        const QStringList names = QDir("IMAGE").entryList(QDir::Files);
        // Each picture the windows name, and its partner at twice the resolution.
        QCOMPARE(names.size(), 2 * 93);
        QCOMPARE(names.filter("@2x.", Qt::CaseInsensitive).size(), 93);
        for (const QString &name : names) {
            ctl::Image image(nullptr, "Image1", {0, 0, 100, 100});
            image.setVisible(visible);
            QImage drawn;
            const QStringList failures = loadAndPaint("IMAGE\\" + name, image, drawn);
            QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
            QVERIFY2(!image.picture().isNull(), qPrintable(name));
        }
    }

private:
    void loadInto(bool visible) {
        QFETCH(Setup, setup);
        QFETCH(QString, mediaPath);
        QFETCH(QColor, shown);
        QFETCH(QString, message);

        ctl::Image image(nullptr, "ImagePreview", {0, 0, 447, 313}, {true, true, true});
        image.setVisible(visible);
        if (setup) setup(image);
        if (QTest::currentTestFailed()) return;
        // Permission bits do not stop root: such rows load as an ordinary user.
        const OrdinaryUser user(QByteArray(QTest::currentDataTag()).contains("permission"));
        QImage previous(4, 4, QImage::Format_RGB32);
        previous.fill(Qt::green);
        image.setPicture(previous);

        QImage drawn;
        const QStringList failures = loadAndPaint(mediaPath, image, drawn);

        if (failures.isEmpty()) {
            QVERIFY2(shown.isValid(), "the load should have failed");
            QVERIFY2(near(centre(image.picture()), shown),
                     qPrintable(centre(image.picture()).name()));
            QVERIFY2(near(centre(drawn), shown), qPrintable(centre(drawn).name()));
        } else {
            QCOMPARE(failures.size(), 1);
            const QString expected = QDir::toNativeSeparators(message.arg(QDir::currentPath()));
            QVERIFY2(message.size() && failures[0].startsWith(expected), qPrintable(failures[0]));
            // The picture before is not shown in place of the one that failed.
            QVERIFY(image.picture().isNull());
            QVERIFY2(!near(centre(drawn), Qt::green), qPrintable(centre(drawn).name()));
        }
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
