// The handwriting tiles on a screen scaled by 1.5 (QT_SCALE_FACTOR=1.5, see
// CMakeLists.txt): a tile's frame is as wide on all four sides. Enlarged by
// repeating pixels, every other pixel of the plain tile would be doubled and
// the sides would come out a device pixel apart.

#include "ElYazma.h"
#include "controls/SpeedButton.h"
#include "support/TestSupport.h"

#include <QGuiApplication>
#include <QTest>
#include <cmath>

namespace {

const QColor paper(0xFF, 0xFF, 0x9B);

double distance(QColor a, QColor b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The width of the frame from the tile's edge at `from` inward by `step`, in
// device pixels, finer than a pixel: its last pixel, where frame and paper
// meet, counts by how much of the frame's colour it carries. The frame's
// sides are shaded differently, so the measure holds for any frame colour.
double frameWidth(const QImage &tile, QPoint from, QPoint step) {
    double inner = 0, last = 0; // the distances from the paper of the last two pixels
    int count = 0;
    for (QPoint p = from; tile.rect().contains(p); p += step, ++count) {
        const double d = distance(tile.pixelColor(p), paper);
        if (d < 20) break;
        inner = last;
        last = d;
    }
    return count - 1 + (inner > 0 ? std::min(last / inner, 1.0) : 1.0);
}

} // namespace

class TestStrokes : public QObject {
    Q_OBJECT

    RecordingMedia media;

private slots:
    void initTestCase() {
        QCOMPARE(qGuiApp->devicePixelRatio(), 1.5);
        Form_ElYazma = new TForm_ElYazma;
        Form_ElYazma->create(true);
        QVERIFY(QTest::qWaitForWindowExposed(Form_ElYazma));
    }

    void cleanupTestCase() {
        delete Form_ElYazma;
        Form_ElYazma = nullptr;
    }

    // The left, right, top and bottom sides of each tile's frame, across the
    // middle of the tile as the window shows it.
    void evenFrames() {
        const auto buttons = Form_ElYazma->findChildren<ctl::SpeedButton *>();
        int tiles = 0;
        for (ctl::SpeedButton *button : buttons) {
            // The grammar button shows a page, not a tile.
            if (button->objectName() == "SB_Qramatika") continue;
            ++tiles;
            const QImage tile = button->grab().toImage();
            QCOMPARE(tile.size(), button->size() * 1.5);
            const int w = tile.width(), h = tile.height();
            const double sides[] = {
                frameWidth(tile, {0, h / 2}, {1, 0}),
                frameWidth(tile, {w - 1, h / 2}, {-1, 0}),
                frameWidth(tile, {w / 2, 0}, {0, 1}),
                frameWidth(tile, {w / 2, h - 1}, {0, -1}),
            };
            const auto [thinnest, widest] = std::minmax_element(std::begin(sides), std::end(sides));
            QVERIFY2(*widest > 8 && *widest - *thinnest < 0.5,
                     qPrintable(QString("%1: sides %2 %3 %4 %5")
                                    .arg(button->objectName())
                                    .arg(sides[0])
                                    .arg(sides[1])
                                    .arg(sides[2])
                                    .arg(sides[3])));
        }
        QCOMPARE(tiles, 34);
    }
};

QTEST_MAIN(TestStrokes)
#include "tst_strokes.moc"
