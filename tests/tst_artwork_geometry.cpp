// The pictures that controls lie over: the clock faces under their frames, the
// bird cells of the counting chart under the cover columns, the letters on the
// handwriting tiles, and the fixed sizes the windows are laid out for.
#include "controls/Image.h"

#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QtMath>
#include <algorithm>

namespace {

QString mediaPicture(const QString &name) {
    return qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media/IMAGE/" + name;
}

QImage load(const QString &path) {
    QImage image(path);
    if (image.isNull()) qFatal("cannot read %s", qPrintable(path));
    return image.convertToFormat(QImage::Format_RGB32);
}

int distance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

bool isDark(QRgb c) {
    return qRed(c) < 80 && qGreen(c) < 80 && qBlue(c) < 100;
}

// Where the letters lie on a handwriting tile, measured in its pixels.
struct TileLetters {
    QRect paper;      // the light-yellow square inside the frame
    QRect ink;        // every letter pixel, marks and tails included
    int capLine = 0;  // top row of the capital's body, its marks left out
    int baseline = 0; // bottom row of the ink
};

TileLetters measureTile(const QImage &tile) {
    TileLetters m;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (distance(tile.pixel(x, y), qRgb(255, 255, 155)) < 40) m.paper |= QRect(x, y, 1, 1);
    // Red and dark blue ink both lack the paper's green; half covered counts.
    const auto inked = [&](int x, int y) { return qGreen(tile.pixel(x, y)) < 128; };
    for (int y = m.paper.top(); y <= m.paper.bottom(); ++y)
        for (int x = m.paper.left(); x <= m.paper.right(); ++x)
            if (inked(x, y)) m.ink |= QRect(x, y, 1, 1);
    m.baseline = m.ink.bottom();
    // The capital is the ink left of the first clear column; its body is the
    // longest run of inked rows there, as dots and breves stand apart.
    int right = m.ink.left();
    const auto columnInked = [&](int x) {
        for (int y = m.ink.top(); y <= m.ink.bottom(); ++y)
            if (inked(x, y)) return true;
        return false;
    };
    while (right < m.ink.right() && columnInked(right + 1))
        ++right;
    int run = 0, longest = 0;
    for (int y = m.ink.top(); y <= m.ink.bottom(); ++y) {
        bool row = false;
        for (int x = m.ink.left(); x <= right; ++x)
            row = row || inked(x, y);
        run = row ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            m.capLine = y - run + 1;
        }
    }
    return m;
}

// Panel Left of each cover column; the chart lies at (117, 4), the covers at Top 16.
constexpr int coverLefts[10] = {129, 205, 282, 358, 434, 510, 586, 662, 738, 813};
constexpr int chartLeft = 117, coverTopInChart = 16 - 4;

} // namespace

class ArtworkGeometry : public QObject {
    Q_OBJECT

private slots:
    void picturesHaveTheirDesignSizes_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        const QSize chart(778, 624), digit(447, 315), month(447, 317), tile(96, 96);
        QTest::newRow("bird tile") << ":/art/zahlen/kachel.bmp" << QSize(70, 60);
        QTest::newRow("counting chart") << ":/art/zahlen/voegel.png" << chart;
        QTest::newRow("arithmetic chart") << ":/art/zahlen/hesab.jpg" << chart;
        QTest::newRow("clock glyph") << ":/art/vaxt/saat.png" << QSize(82, 82);
        QTest::newRow("strip frame") << ":/art/vaxt/rahmen.jpg" << QSize(504, 100);
        QTest::newRow("capitals keyboard") << ":/art/info/klaviatura_g.gif" << QSize(496, 150);
        QTest::newRow("small keyboard") << ":/art/info/klaviatura_k.gif" << QSize(496, 150);
        QTest::newRow("disc") << ":/art/info/disc.jpg" << QSize(226, 88);
        QTest::newRow("notice") << ":/art/info/notice.png" << QSize(346, 153);
        QTest::newRow("flamingo") << ":/art/info/flamingo.png" << QSize(161, 240);
        QTest::newRow("ornament") << ":/art/info/ornament.png" << QSize(281, 497);
        for (int i = 0; i < 3; ++i)
            QTest::addRow("tile %d", i) << QString(":/art/info/list_%1.png").arg(i) << tile;
        for (int k = 1; k <= 10; ++k)
            QTest::addRow("cover %d", k)
                << QString(":/art/zahlen/cover%1.png").arg(k) << QSize(70, 600);
        for (int n = 0; n <= 9; ++n)
            QTest::addRow("digit %d", n) << mediaPicture(QString("%1.gif").arg(n)) << digit;
        for (const char *name :
             {"AY.jpg", "yaz.jpg", "YAY.JPG", "payiz.jpg", "Qis.jpg", "Yanvar.jpg", "Fevral.jpg",
              "Mart.jpg", "Aprel.JPG", "May.jpg", "Iyun.JPG", "Iyul.jpg", "Avqust.jpg",
              "Sentyabr.jpg", "Oktyabr.jpg", "Noyabr.jpg", "Dekabr.jpg"})
            QTest::newRow(name) << mediaPicture(name) << month;
        QTest::newRow("clock faces") << mediaPicture("SAATLAR.jpg") << QSize(447, 307);
    }
    void picturesHaveTheirDesignSizes() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QImageReader reader(path);
        QCOMPARE(reader.size(), size);
    }

    // Every letter tile in the image lists' order; the pairs with a tail below
    // the baseline (from their small letter) are marked.
    void letterTilesShareOneSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("tail");
        const QString vowels[] = {"A a", "O o", "U u", "I ı", "E e", "Ə ə", "İ i", "Ö ö", "Ü ü"};
        const QString consonants[] = {"B b", "C c", "Ç ç", "D d", "F f", "G g", "Ğ ğ", "H h",
                                      "J j", "K k", "L l", "M m", "N n", "P p", "Q q", "R r",
                                      "S s", "Ş ş", "T t", "V v", "X x", "Y y", "Z z"};
        const QString tails = "çgğjpqşy";
        const auto row = [&](const QString &pair, int list, int index) {
            QTest::newRow(qPrintable(pair))
                << QString(":/art/elyazma/list%1_%2.png").arg(list).arg(index)
                << tails.contains(pair.back());
        };
        for (int i = 0; i < 9; ++i)
            row(vowels[i], 1, i);
        for (int i = 0; i < 23; ++i)
            row(consonants[i], 2, i);
    }
    void letterTilesShareOneSize() {
        QFETCH(QString, path);
        QFETCH(bool, tail);
        // H h stands flat on the baseline and flat under the cap line.
        const TileLetters h = measureTile(load(":/art/elyazma/list2_7.png"));
        QVERIFY2(h.baseline - h.capLine + 1 >= 24, "letters too small to read from a keypad");
        const TileLetters m = measureTile(load(path));
        const auto report = [&] {
            return QString("paper %1,%2 to %3,%4, ink %5,%6 to %7,%8, cap line %9")
                .arg(m.paper.left())
                .arg(m.paper.top())
                .arg(m.paper.right())
                .arg(m.paper.bottom())
                .arg(m.ink.left())
                .arg(m.ink.top())
                .arg(m.ink.right())
                .arg(m.ink.bottom())
                .arg(m.capLine);
        };
        // One size and one line of type: round letters overshoot by a pixel.
        QVERIFY2(qAbs(m.capLine - h.capLine) <= 1, qPrintable(report()));
        if (!tail) QVERIFY2(qAbs(m.baseline - h.baseline) <= 1, qPrintable(report()));
        // Clear of the frame on every side, and centred across.
        const int left = m.ink.left() - m.paper.left(), right = m.paper.right() - m.ink.right();
        QVERIFY2(std::min({left, right, m.ink.top() - m.paper.top(),
                           m.paper.bottom() - m.ink.bottom()}) >= 4,
                 qPrintable(report()));
        QVERIFY2(qAbs(left - right) <= 1, qPrintable(report()));
    }

    // The letter cards of the grammar picture, as it was laid out: 69 x 60 at a
    // 73 px pitch from x = 12; vowels in one row, consonants in rows of 12.
    void grammarCardsKeepFreePaper_data() {
        QTest::addColumn<QRect>("card");
        const QString vowels[] = {"A a", "E e", "Ə ə", "I ı", "İ i", "O o", "Ö ö", "U u", "Ü ü"};
        const QString consonants[] = {"B b", "C c", "Ç ç", "D d", "F f", "G g", "Ğ ğ", "H h",
                                      "X x", "J j", "K k", "Q q", "L l", "M m", "N n", "P p",
                                      "R r", "S s", "Ş ş", "T t", "V v", "Y y", "Z z"};
        const auto card = [](int column, int top) { return QRect(12 + column * 73, top, 69, 60); };
        for (int i = 0; i < 9; ++i)
            QTest::newRow(qPrintable(vowels[i])) << card(i, 52);
        for (int i = 0; i < 23; ++i)
            QTest::newRow(qPrintable(consonants[i])) << card(i % 12, i < 12 ? 174 : 244);
    }
    void grammarCardsKeepFreePaper() {
        QFETCH(QRect, card);
        const QImage picture = load(mediaPicture("Qramatika.JPG"));
        // The 2 px frame line lies on the card's edge; the paper starts inside
        // it. Across, only rows clear of the rounded corners count, and down,
        // only such columns, so the frame's curve is never taken for ink.
        const QRect paper = card.adjusted(1, 1, -2, -2), clear = paper.adjusted(10, 10, -10, -10);
        const auto inked = [&](int x, int y) { return qGreen(picture.pixel(x, y)) < 128; };
        QRect across, down;
        for (int y = paper.top(); y <= paper.bottom(); ++y)
            for (int x = paper.left(); x <= paper.right(); ++x)
                if (inked(x, y)) {
                    if (y >= clear.top() && y <= clear.bottom()) across |= QRect(x, y, 1, 1);
                    if (x >= clear.left() && x <= clear.right()) down |= QRect(x, y, 1, 1);
                }
        QVERIFY2(across.isValid() && down.isValid(), "no letters on the card");
        const int free[] = {across.left() - paper.left(), paper.right() - across.right(),
                            down.top() - paper.top(), paper.bottom() - down.bottom()};
        QVERIFY2(*std::min_element(std::begin(free), std::end(free)) >= 7,
                 qPrintable(QString("free paper left %1, right %2, top %3, bottom %4")
                                .arg(free[0])
                                .arg(free[1])
                                .arg(free[2])
                                .arg(free[3])));
    }

    void arithmeticChartIsProgressive() {
        QFile file(":/art/zahlen/hesab.jpg");
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A progressive JPEG starts its frame with the SOF2 marker.
        QVERIFY(file.readAll().contains("\xFF\xC2"));
    }

    void clockFacesLieUnderTheirFrames_data() {
        QTest::addColumn<QPoint>("frame");
        QTest::addColumn<int>("minutes");
        QTest::newRow("12:45") << QPoint(22, 22) << 45;
        QTest::newRow("12:50") << QPoint(160, 22) << 50;
        QTest::newRow("13:00") << QPoint(301, 22) << 0;
        QTest::newRow("13:15") << QPoint(22, 158) << 15;
        QTest::newRow("13:20") << QPoint(160, 158) << 20;
        QTest::newRow("13:30") << QPoint(301, 158) << 30;
    }
    void clockFacesLieUnderTheirFrames() {
        QFETCH(QPoint, frame);
        QFETCH(int, minutes);
        // Shown as the clock panel shows it: scaled to fit, proportions kept, centred.
        ctl::Image panel(nullptr, "ImageSaatlar", QRect(0, 0, 447, 307), {true, true, true});
        panel.setPicture(load(mediaPicture("SAATLAR.jpg")));
        const QImage shown = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);

        const QPoint centre = frame + QPoint(62, 62);
        const QRgb hub = shown.pixel(centre);
        QVERIFY2(qRed(hub) > 170 && qGreen(hub) < 90 && qBlue(hub) < 90, "no hub at the centre");

        // The frame's corners show the ground, as beside the frames at that height;
        // the face's rim touches the middles of its edges.
        const int inset = 4, far = 123 - inset;
        for (const QPoint corner :
             {QPoint(inset, inset), QPoint(far, inset), QPoint(inset, far), QPoint(far, far)}) {
            const QPoint at = frame + corner;
            const QRgb ground = shown.pixel(153, at.y());
            QVERIFY2(distance(shown.pixel(at), ground) < 30, "face reaches a frame corner");
        }
        for (const QPoint edge : {QPoint(62, 6), QPoint(6, 62), QPoint(118, 62), QPoint(62, 118)}) {
            const QPoint at = frame + edge;
            QVERIFY2(distance(shown.pixel(at), shown.pixel(153, at.y())) > 100,
                     "face does not fill its frame");
        }

        // The green minute hand points at the frame's minutes.
        const qreal angle = qDegreesToRadians(minutes * 6.0);
        const QPoint tip = centre + QPointF(24 * qSin(angle), -24 * qCos(angle)).toPoint();
        const QRgb hand = shown.pixel(tip);
        QVERIFY2(qGreen(hand) > qRed(hand) + 40 && qGreen(hand) > qBlue(hand) + 20,
                 "no minute hand at the frame's minutes");
    }

    void coverCellsAreSixtyPixelsHigh_data() {
        QTest::addColumn<int>("column");
        for (int k = 1; k <= 10; ++k)
            QTest::addRow("cover %d", k) << k;
    }
    void coverCellsAreSixtyPixelsHigh() {
        QFETCH(int, column);
        const QImage cover = load(QString(":/art/zahlen/cover%1.png").arg(column));
        for (int top = 0; top < 600; top += 60) {
            // A light seam at every cell boundary, dark blue ground inside each cell.
            for (const int seam : {top, top + 59}) {
                QVERIFY2(qBlue(cover.pixel(35, seam)) > 180, qPrintable(QString::number(seam)));
            }
            const QRgb ground = cover.pixel(6, top + 30);
            QVERIFY2(qBlue(ground) < 160 && qRed(ground) < 60, qPrintable(QString::number(top)));
        }
    }

    void birdColumnsLieUnderTheCovers_data() { coverCellsAreSixtyPixelsHigh_data(); }
    void birdColumnsLieUnderTheCovers() {
        QFETCH(int, column);
        const QImage chart = load(":/art/zahlen/voegel.png");
        const int left = coverLefts[column - 1] - chartLeft;
        for (int row = 0; row < 10; ++row) {
            // Each cell under the cover holds a blue bird on its light ground.
            const QRect cell(left, coverTopInChart + row * 60, 70, 60);
            int bird = 0;
            for (int y = cell.top() + 6; y < cell.bottom() - 6; ++y)
                for (int x = cell.left() + 6; x < cell.right() - 6; ++x)
                    if (qBlue(chart.pixel(x, y)) > qRed(chart.pixel(x, y)) + 80) ++bird;
            QVERIFY2(bird > 300, qPrintable(QString("row %1: %2 bird pixels").arg(row).arg(bird)));
            QVERIFY(qRed(chart.pixel(cell.left() + 6, cell.top() + 6)) > 200);
            QVERIFY(qRed(chart.pixel(cell.right() - 6, cell.bottom() - 6)) > 200);
        }
        // No dividing line under the cover, one in the gap before the next column.
        const int y = coverTopInChart + 300;
        for (int x = left; x < left + 70; ++x)
            QVERIFY(!isDark(chart.pixel(x, y)));
        if (column < 10) {
            const int next = coverLefts[column] - chartLeft;
            bool line = false;
            for (int x = left + 70; x < next; ++x)
                line = line || isDark(chart.pixel(x, y));
            QVERIFY2(line, "no dividing line between the columns");
        }
    }
};

QTEST_MAIN(ArtworkGeometry)
#include "tst_artwork_geometry.moc"
