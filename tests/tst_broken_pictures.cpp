// A picture that cannot be shown leaves its image empty in every window that
// shows media pictures: never the picture of the word pointed at before. The
// windows load the shipped pictures for real, from a copy in which one file is
// broken the ways a school's copy gets broken.

#include "Zemiko.h"
#include "controls/Image.h"
#include "media/MediaPath.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// How the broken copy of a shipped file is made from its bytes; an empty
// result removes the file.
using Break = QByteArray (*)(const QByteArray &shipped);

QByteArray cutInHalf(const QByteArray &shipped) {
    return shipped.first(shipped.size() / 2);
}

QByteArray webp(const QByteArray &) {
    QFile file(qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/tests/fixtures/red.webp");
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WEBP") qFatal("no WebP fixture");
    return bytes;
}

QByteArray removed(const QByteArray &) {
    return {};
}

// Whole to every check, yet it does not decode: its quantisation tables are
// made comments.
QByteArray undecodable(const QByteArray &shipped) {
    QByteArray bytes = shipped;
    for (qsizetype at = bytes.indexOf("\xFF\xDB"); at >= 0; at = bytes.indexOf("\xFF\xDB", at))
        bytes[at + 1] = char(0xFE);
    return bytes;
}

// Where a window shows a word's picture: the control pointed at first (its
// picture is good), then the one whose picture is broken, and how.
struct Place {
    const char *window;
    const char *good;
    const char *broken;
    const char *image;
    const char *file; // in IMAGE, as shipped
    bool hover;       // pointed at, where the others are clicked
};

// clang-format off
const Place places[] = {
    {"Form_Tafel",   "LabelE", "LabelD", "Image31",       "DEVE.JPG",   true},
    {"Form_Tafel",   "LabelA", "LabelO", "Image32",       "OD.JPG",     true},
    {"Form_ElYazma", "SpeedButtonB", "SpeedButtonC", "ImageElyazma2", "C.JPG", false},
    {"Form_Zahlen",  "SB1",    "SB2",    "ImagePlus",     "2.gif",      false},
    {"Form_VAXT",    "SBJZ1",  "SBM1",   "Image1",        "Yanvar.jpg", false},
};
// clang-format on

} // namespace

Q_DECLARE_METATYPE(const Place *)
Q_DECLARE_METATYPE(Break)

class TestBrokenPictures : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString previousDirectory;
    std::unique_ptr<PictureMedia> media;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<ZemikoWindows> windows;
    QString brokenFile;
    QByteArray shipped;

    static void point(QWidget *control, bool hover) {
        input::move(control);
        if (!hover) input::click(control);
        QCoreApplication::processEvents();
    }

    // The window's pixels where the image lies, as painted.
    static QImage shown(ctl::Image *image) {
        QWidget *top = image->window();
        return top->grab(QRect(image->mapTo(top, QPoint()), image->size())).toImage();
    }
    // The same pixels with the image control gone: what an empty image shows.
    static QImage withoutImage(ctl::Image *image) {
        image->hide();
        const QImage under = shown(image);
        image->show();
        return under;
    }

private slots:
    void initTestCase() {
        previousDirectory = QDir::currentPath();
        const QString source = qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media/IMAGE";
        QVERIFY(QDir(root.path()).mkpath("IMAGE"));
        for (const QFileInfo &file : QDir(source).entryInfoList(QDir::Files))
            QVERIFY(QFile::copy(file.filePath(), root.filePath("IMAGE/" + file.fileName())));
        QVERIFY(QDir::setCurrent(root.path()));
        media = std::make_unique<PictureMedia>();
        reports = std::make_unique<ReportRecorder>();
        windows = std::make_unique<ZemikoWindows>();
        windows->finishStart();
    }

    void cleanupTestCase() {
        windows.reset();
        QDir::setCurrent(previousDirectory);
    }

    void cleanup() {
        if (brokenFile.isEmpty()) return;
        QFile::remove(brokenFile);
        QFile file(brokenFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(shipped);
        brokenFile.clear();
    }

    void brokenPictureLeavesTheImageEmpty_data() {
        QTest::addColumn<const Place *>("place");
        QTest::addColumn<Break>("broken");
        const std::pair<const char *, Break> breaks[] = {
            {"cut in half", cutInHalf},
            {"WebP under its name", webp},
            {"missing", removed},
        };
        for (const Place &place : places) {
            for (const auto &[how, broken] : breaks)
                QTest::addRow("%s %s, %s", place.window, place.file, how) << &place << broken;
            // Only a JPEG has quantisation tables to spoil.
            if (QString(place.file).endsWith(".jpg", Qt::CaseInsensitive))
                QTest::addRow("%s %s, does not decode", place.window, place.file)
                    << &place << Break(undecodable);
        }
    }

    void brokenPictureLeavesTheImageEmpty() {
        QFETCH(const Place *, place);
        QFETCH(Break, broken);
        QWidget *shownWindow = topLevel(place->window);
        shownWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(shownWindow));
        auto *image = control<ctl::Image>(shownWindow, place->image);

        point(control(shownWindow, place->good), place->hover);
        QVERIFY2(shown(image) != withoutImage(image), "the good picture is not shown");

        brokenFile = resolveMediaPath(QString("IMAGE\\") + place->file, root.path()).path;
        QFile file(brokenFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        shipped = file.readAll();
        file.close();
        const QByteArray bytes = broken(shipped);
        QVERIFY(QFile::remove(brokenFile));
        if (!bytes.isEmpty()) {
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
            file.close();
        }

        reports->messages.clear();
        point(control(shownWindow, place->broken), place->hover);
        QCOMPARE(reports->messages.size(), 1);
        QVERIFY2(reports->messages[0].contains(place->file), qPrintable(reports->messages[0]));
        QVERIFY2(shown(image) == withoutImage(image), "a picture is shown");
        QVERIFY(image->picture().isNull());
        shownWindow->hide();
    }
};

QTEST_MAIN(TestBrokenPictures)
#include "tst_broken_pictures.moc"
