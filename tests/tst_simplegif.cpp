// The program's own decoder of the compiled-in GIF pictures: the same pixels
// as Qt's GIF reader, and no picture at all (Qt's reader then takes over) for
// a GIF it does not read or one that is damaged.
#include "controls/SimpleGif.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

QByteArray contentOf(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSimpleGif : public QObject {
    Q_OBJECT

private slots:
    void sameAsQt_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("compiledIn");
        QDirIterator art(":/art", {"*.gif"}, QDir::Files, QDirIterator::Subdirectories);
        while (art.hasNext()) {
            const QString path = art.next();
            QTest::newRow(qPrintable(path)) << path << true;
        }
        // No compiled-in picture has a transparent colour yet (made with
        // ImageMagick: convert -size 12x9 xc:red -fill blue -draw "rectangle
        // 2,2 6,5" -transparent blue -strip transparent.gif).
        QTest::newRow("transparent colour")
            << qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/tests/fixtures/transparent.gif"
            << true;
        // The media folder's GIF pictures are read by Qt; any the decoder takes must match too.
        const QDir image(qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media/IMAGE");
        for (const QString &name : image.entryList({"*.gif"}, QDir::Files))
            QTest::newRow(qPrintable("IMAGE/" + name)) << image.filePath(name) << false;
    }
    void sameAsQt() {
        QFETCH(QString, path);
        QFETCH(bool, compiledIn);
        QImage ours = ctl::decodeSimpleGif(contentOf(path));
        const QImage qts = QImageReader(path, "gif").read();
        // Qt's reader takes the ratio from an "@2x" name; the program sets it itself.
        ours.setDevicePixelRatio(qts.devicePixelRatio());
        QVERIFY(!qts.isNull());
        if (compiledIn) QVERIFY(!ours.isNull());
        if (ours.isNull()) return;
        // The same format too: an opaque one is drawn by copying.
        QCOMPARE(ours.format(), qts.format());
        QCOMPARE(ours, qts);
    }

    void damaged_data() {
        QTest::addColumn<QByteArray>("gif");
        const QByteArray whole = contentOf(":/art/board/A.gif");
        QVERIFY(!ctl::decodeSimpleGif(whole).isNull());
        for (int percent : {1, 10, 33, 50, 90, 99})
            QTest::addRow("cut to %d %%", percent) << whole.left(whole.size() * percent / 100);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("a PNG") << contentOf(":/art/menu/glyph0.png");
        QByteArray noPicture = whole;
        noPicture[13 + 3 * 256] = 0x3b; // the trailer where the first block begins
        QTest::newRow("no picture") << noPicture;
        QByteArray badCodeSize = whole;
        const qsizetype descriptor = whole.indexOf(char(0x2c), 13 + 3 * 256);
        badCodeSize[descriptor + 10] = 12;
        QTest::newRow("code size 12") << badCodeSize;
    }
    void damaged() {
        QFETCH(QByteArray, gif);
        QVERIFY(ctl::decodeSimpleGif(gif).isNull());
    }
};

QTEST_GUILESS_MAIN(TestSimpleGif)
#include "tst_simplegif.moc"
