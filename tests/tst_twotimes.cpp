// Pictures drawn at twice the resolution ("@2x" partners) on scaled screens.
// The suite runs twice: on an unscaled screen and with QT_SCALE_FACTOR=2 (see
// CMakeLists.txt); each row says what shows at either ratio.

#include "controls/Errors.h"
#include "controls/Image.h"
#include "controls/SpeedButton.h"
#include "media/Media.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

const QSize logical(40, 30);

// A picture of one colour, `times` the logical size.
QByteArray picture(QColor colour, const char *format, int times = 1, QSize size = logical) {
    QImage image(size * times, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return buffer.data();
}

// Reads whole (the loader's checks pass), yet its first row does not decode:
// the quantisation tables are made comments.
QByteArray undecodableJpeg() {
    QByteArray bytes = picture(Qt::blue, "JPG", 2);
    for (qsizetype at = bytes.indexOf("\xFF\xDB"); at >= 0; at = bytes.indexOf("\xFF\xDB", at))
        bytes[at + 1] = char(0xFE);
    return bytes;
}

void write(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

bool near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) < 16 && qAbs(a.green() - b.green()) < 16 &&
           qAbs(a.blue() - b.blue()) < 16;
}

QColor centre(const QImage &image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The files a row lays out in the picture folder, by name.
using Files = QList<QPair<QString, QByteArray>>;

} // namespace

class TestTwoTimes : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString previousDirectory;
    qreal ratio = 1;
    QStringList reports;

    // The colour expected at this run's ratio.
    QColor expected(QColor at1, QColor at2) const { return ratio > 1 ? at2 : at1; }

    void layOut(const Files &files) {
        for (const auto &[name, bytes] : files) {
            if (bytes.isNull())
                QVERIFY(QDir().mkpath(name)); // a folder in the file's place
            else
                write(name, bytes);
        }
    }

    // What the control shows once painted, at its device pixels; the reports
    // of a picture decoded while painted are in by then.
    QImage painted(QWidget &widget) {
        const QImage drawn = widget.grab().toImage();
        QCoreApplication::sendPostedEvents();
        return drawn;
    }

private slots:
    void initTestCase() {
        ratio = qGuiApp->devicePixelRatio();
        // Set by the test's registration: without it the scaled rows test nothing.
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    }

    void init() {
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir(root.path()).mkpath("media/IMAGE"));
        QVERIFY(QDir::setCurrent(root.path() + "/media"));
        reports.clear();
        ctl::setReporter([this](const QString &report) { reports << report; });
    }

    void cleanup() {
        ctl::setReporter({});
        QDir::setCurrent(previousDirectory);
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
    }

    void embedded_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QColor>("at1");
        QTest::addColumn<QColor>("at2");
        const QByteArray plain = picture(Qt::red, "PNG");
        QTest::newRow("with partner")
            << Files{{"p.png", plain}, {"p@2x.png", picture(Qt::blue, "PNG", 2)}} << QColor(Qt::red)
            << QColor(Qt::blue);
        QTest::newRow("without partner")
            << Files{{"p.png", plain}} << QColor(Qt::red) << QColor(Qt::red);
        QTest::newRow("partner that does not decode")
            << Files{{"p.png", plain}, {"p@2x.png", "not a picture"}} << QColor(Qt::red)
            << QColor(Qt::red);
    }

    // In an image control and as a button's glyph, the logical size stays the
    // picture's whichever is decoded.
    void embedded() {
        QFETCH(Files, files);
        QFETCH(QColor, at1);
        QFETCH(QColor, at2);
        layOut(files);
        const QString resource = QDir::current().filePath("p.png");

        ctl::Image image(nullptr, "Image1", {0, 0, 100, 100}, {.center = true});
        image.setEmbeddedPicture(resource);
        image.sizeToPicture();
        QCOMPARE(image.size(), logical);
        QVERIFY2(near(centre(painted(image)), expected(at1, at2)),
                 qPrintable(centre(painted(image)).name()));
        QCOMPARE(image.picture().deviceIndependentSize(), QSizeF(logical));
        QCOMPARE(image.pictureRect(), QRect(QPoint(0, 0), logical));
        image.sizeToPicture();
        QCOMPARE(image.size(), logical);

        ctl::SpeedButton button(nullptr, "SpeedButton1", {0, 0, 100, 100});
        button.setGlyph(resource);
        QCOMPARE(button.glyph().deviceIndependentSize(), QSizeF(logical));
        QCOMPARE(button.glyph().size(), logical * ratio);
        QVERIFY(near(centre(button.glyph().toImage()), expected(at1, at2)));
        QVERIFY(near(centre(painted(button)), expected(at1, at2)));
        QCOMPARE(reports, QStringList());
    }

    void media_data() {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<Files>("files");
        QTest::addColumn<QColor>("at1");
        QTest::addColumn<QColor>("at2");
        QTest::addColumn<QString>("report"); // the load fails with it
        // Into the image of a hidden window (decoded when painted) and of a
        // shown one (decoded at once).
        const auto row = [](const char *name, const Files &files, QColor at1, QColor at2,
                            const QString &report = {}) {
            for (bool visible : {false, true})
                QTest::addRow("%s, %s", name, visible ? "shown" : "hidden")
                    << visible << files << at1 << at2 << report;
        };
        const QByteArray plain = picture(Qt::red, "JPG");
        const QByteArray sharp = picture(Qt::blue, "JPG", 2);
        const QColor red(Qt::red), blue(Qt::blue);
        row("with partner", {{"IMAGE/P.JPG", plain}, {"IMAGE/P@2x.JPG", sharp}}, red, blue);
        row("partner named in another case", {{"IMAGE/P.JPG", plain}, {"IMAGE/p@2X.jpg", sharp}},
            red, blue);
        row("without partner", {{"IMAGE/P.JPG", plain}}, red, red);
        row("partner cut short", {{"IMAGE/P.JPG", plain}, {"IMAGE/P@2x.JPG", sharp.chopped(1)}},
            red, red);
        row("partner that does not decode",
            {{"IMAGE/P.JPG", plain}, {"IMAGE/P@2x.JPG", undecodableJpeg()}}, red, red);
        row("partner not twice the size",
            {{"IMAGE/P.JPG", plain}, {"IMAGE/P@2x.JPG", picture(Qt::blue, "JPG", 3)}}, red, red);
        row("partner twice as wide only",
            {{"IMAGE/P.JPG", plain},
             {"IMAGE/P@2x.JPG",
              picture(Qt::blue, "JPG", 1, {2 * logical.width(), logical.height()})}},
            red, red);
        row("partner twice as high only",
            {{"IMAGE/P.JPG", plain},
             {"IMAGE/P@2x.JPG",
              picture(Qt::blue, "JPG", 1, {logical.width(), 2 * logical.height()})}},
            red, red);
        row("folder in the partner's place", {{"IMAGE/P.JPG", plain}, {"IMAGE/P@2x.JPG", {}}}, red,
            red);
        row("missing picture beside its partner", {{"IMAGE/P@2x.JPG", sharp}}, {}, {},
            "Cannot open file \"%1/IMAGE/P.JPG\". No such file or directory.");
        row("damaged picture beside its partner",
            {{"IMAGE/P.JPG", plain.chopped(1)}, {"IMAGE/P@2x.JPG", sharp}}, {}, {},
            "Cannot read picture \"%1/IMAGE/P.JPG\". Premature end of JPEG data.");
    }

    // The picture a window names stays the one that must be there; its
    // partner is used where it serves and passed over without a word where not.
    void media() {
        QFETCH(bool, visible);
        QFETCH(Files, files);
        QFETCH(QColor, at1);
        QFETCH(QColor, at2);
        QFETCH(QString, report);
        layOut(files);
        ctl::Image image(nullptr, "ImagePreview", {0, 0, 100, 100}, {.center = true});
        image.setVisible(visible);
        try {
            LoadPictureFile(QStringLiteral(R"(IMAGE\P.JPG)"), &image);
        } catch (const ctl::Error &error) {
            reports << error.message();
        }
        const QImage drawn = painted(image);
        if (report.isEmpty()) {
            QCOMPARE(reports, QStringList());
            QVERIFY2(near(centre(drawn), expected(at1, at2)), qPrintable(centre(drawn).name()));
            QCOMPARE(image.picture().deviceIndependentSize(), QSizeF(logical));
            QCOMPARE(image.pictureRect(), QRect(QPoint(30, 35), logical));
        } else {
            const QString path = QDir::currentPath();
            QCOMPARE(reports, QStringList{QDir::toNativeSeparators(report.arg(path))});
            QVERIFY(image.picture().isNull());
        }
    }
};

QTEST_MAIN(TestTwoTimes)
#include "tst_twotimes.moc"
