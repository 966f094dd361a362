// Lines of the controls' frames, measured on the painted pixels of a window:
// lines the designs draw one pixel wide come out equally wide in device pixels
// on every side of every control, wherever the control falls on the device's
// pixels. So do the lines where a panel shows between the controls on it: the
// alphabet board's grid and margins. Run at fractional scales (QT_SCALE_FACTOR,
// see CMakeLists.txt).

#include "Tafel.h"
#include "controls/Panel.h"
#include "controls/RichEdit.h"
#include "controls/Shape.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <cmath>

namespace {

const QColor outside(0, 255, 0);

// The lengths of the first runs of colour met walking from a point outside
// the control inwards, past the window's colour around it; `first` is the
// colour of the outermost.
QList<int> runsFrom(const QImage &image, QPoint start, QPoint step, int count, QSet<QRgb> &first) {
    QPoint p = start;
    while (image.pixelColor(p) == outside)
        p += step;
    first << image.pixel(p);
    QList<int> runs;
    while (runs.size() < count) {
        const QColor colour = image.pixelColor(p);
        int length = 0;
        for (; image.pixelColor(p) == colour; p += step)
            ++length;
        runs << length;
    }
    return runs;
}

} // namespace

class TestLines : public QObject {
    Q_OBJECT

private slots:
    void equalWidths_data();
    void equalWidths();
    void boardLines_data();
    void boardLines();
};

void TestLines::equalWidths_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines"); // rings of one design pixel, outermost first
    // On a panel the gaps between the controls are kept even too, and the
    // controls' frames stay whole beside them.
    QTest::addColumn<bool>("onPanel");
    for (bool onPanel : {false, true}) {
        const char *where = onPanel ? ", on a panel" : "";
        QTest::addRow("panel: border, lowered and raised bevels%s", where)
            << "panel" << 3 << onPanel;
        QTest::addRow("panel: border and raised bevel%s", where) << "raised" << 2 << onPanel;
        QTest::addRow("text box%s", where) << "text" << 1 << onPanel;
        QTest::addRow("shape with a pen of 1%s", where) << "shape" << 1 << onPanel;
    }
}

void TestLines::equalWidths() {
    QFETCH(QString, kind);
    QFETCH(int, lines);
    QFETCH(bool, onPanel);
    QWidget top;
    QPalette palette;
    palette.setColor(QPalette::Window, outside);
    top.setPalette(palette);
    top.setAutoFillBackground(true);
    top.resize(420, 120);
    ctl::Panel surface(&top, QStringLiteral("surface"), top.rect(), outside);
    QWidget &window = onPanel ? static_cast<QWidget &>(surface) : top;
    surface.setVisible(onPanel);
    // Controls at every quarter of a design pixel's worth of offset, and of
    // odd and even sizes, so that their edges fall on different fractions of
    // device pixels.
    QList<QWidget *> controls;
    for (int i = 0; i < 6; ++i) {
        const QRect place(5 + 67 * i + i % 3, 7 + 9 * i, 51 + i, 43 + 2 * i);
        const QString name = QStringLiteral("control%1").arg(i);
        if (kind == "panel" || kind == "raised") {
            auto *panel = new ctl::Panel(&window, name, place, QColor(0, 0, 255));
            panel->setBevels(kind == "panel" ? ctl::Bevel::Lowered : ctl::Bevel::None,
                             ctl::Bevel::Raised, true);
            controls << panel;
        } else if (kind == "text") {
            auto *text = new ctl::RichEdit(&window, name, place);
            text->setColors(Qt::white, Qt::black);
            controls << text;
        } else {
            auto *shape = new ctl::Shape(&window, name, place);
            shape->setPen(Qt::black, 1);
            shape->setBrush(Qt::yellow);
            controls << shape;
        }
    }
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    const QImage image = top.grab().toImage();
    const qreal scale = image.devicePixelRatio();

    QSet<int> widths;
    QSet<QRgb> outermost;
    for (QWidget *control : controls) {
        const QRectF r(QPointF(control->pos()) * scale, QSizeF(control->size()) * scale);
        const int midX = int(r.center().x()), midY = int(r.center().y());
        const QList<QList<int>> sides = {
            runsFrom(image, QPoint(int(r.left()) - 2, midY), {1, 0}, lines, outermost),
            runsFrom(image, QPoint(int(r.right()) + 2, midY), {-1, 0}, lines, outermost),
            runsFrom(image, QPoint(midX, int(r.top()) - 2), {0, 1}, lines, outermost),
            runsFrom(image, QPoint(midX, int(r.bottom()) + 2), {0, -1}, lines, outermost)};
        for (const QList<int> &side : sides)
            for (int width : side)
                widths << width;
        if (widths.size() > 1 || outermost.size() > 1) {
            QStringList shown;
            for (const QList<int> &side : sides) {
                QStringList runs;
                for (int width : side)
                    runs << QString::number(width);
                shown << runs.join(u',');
            }
            QFAIL(qPrintable(QStringLiteral("%1 at %2: lines (left, right, top, bottom) of %3 "
                                            "device pixels, the outermost in %4 colours")
                                 .arg(control->objectName())
                                 .arg(scale)
                                 .arg(shown.join(u' '))
                                 .arg(outermost.size())));
        }
    }
    QVERIFY(*widths.begin() >= 1);
}

namespace {

// The board's blue between and around its controls, in design pixels of its
// main panel: a scan line across the panel, and where on it each line starts
// and how wide it is.
struct BoardLine {
    int start, width;
};
struct BoardScan {
    const char *name;
    Qt::Orientation along;
    int at; // the scan line's place across its direction
    QList<BoardLine> lines;
    bool leftPreview = false; // the preview over the left half's top two rows shown
};

// Across each row of cells through the white strip under the letters, down
// each column of cells near its left edge, and across the two text strips;
// across the first row with the left preview shown over it, which hides the
// grid lines there.
QList<BoardScan> boardScans() {
    QList<BoardScan> scans;
    const QList<BoardLine> columns = {{0, 2},   {113, 1}, {225, 1}, {337, 1}, {449, 1},
                                      {561, 1}, {673, 1}, {785, 1}, {897, 2}};
    for (int row = 0; row < 4; ++row)
        scans.append({"across a row", Qt::Horizontal, 2 + 157 * row + 60, columns});
    const QList<BoardLine> rows = {{0, 2}, {158, 1}, {315, 1}, {472, 1}, {629, 3}, {736, 5}};
    for (int column = 0; column < 8; ++column)
        scans.append({"down a column", Qt::Vertical, 2 + 112 * column + 20, rows});
    scans.append({"across the strips", Qt::Horizontal, 684, {{0, 3}, {225, 3}, {896, 3}}});
    scans.append({"across a row under the left preview",
                  Qt::Horizontal,
                  62,
                  {{0, 2}, {449, 1}, {561, 1}, {673, 1}, {785, 1}, {897, 2}},
                  true});
    return scans;
}

} // namespace

void TestLines::boardLines_data() {
    QTest::addColumn<int>("scan");
    const QList<BoardScan> scans = boardScans();
    for (int i = 0; i < scans.size(); ++i)
        QTest::addRow("%s at %d", scans[i].name, scans[i].at) << i;
}

// Each line is as many device pixels wide as the scale makes its design width,
// rounded up, wherever it falls; the scan line shows the blue nowhere else.
void TestLines::boardLines() {
    QFETCH(int, scan);
    const BoardScan s = boardScans().at(scan);
    TForm_Tafel board;
    board.Panel6->setVisible(s.leftPreview);
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    const QImage image = board.grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QPointF origin = QPointF(board.PanelTAFEL->mapTo(&board, QPoint(0, 0))) * scale;
    // The panel's own colour, painted in its top left corner's margin.
    const QColor blue = image.pixelColor(origin.toPoint());
    const bool across = s.along == Qt::Horizontal;
    const int fixed = int(((across ? origin.y() : origin.x()) / scale + s.at + 0.5) * scale);
    auto pixel = [&](int along) {
        return image.pixelColor(across ? QPoint(along, fixed) : QPoint(fixed, along));
    };
    const int end = across ? image.width() : image.height();
    QStringList wrong;
    int blueRuns = 0;
    for (int i = 0; i < end; ++i)
        blueRuns += pixel(i) == blue && (i == 0 || pixel(i - 1) != blue);
    if (blueRuns != s.lines.size()) wrong << QStringLiteral("%1 runs of blue").arg(blueRuns);
    for (const BoardLine &line : s.lines) {
        const qreal start = (across ? origin.x() : origin.y()) + line.start * scale;
        int first = int(start + line.width * scale / 2), last = first;
        if (pixel(first) != blue) {
            wrong << QStringLiteral("%1: not blue").arg(line.start);
            continue;
        }
        while (first > 0 && pixel(first - 1) == blue)
            --first;
        while (last + 1 < end && pixel(last + 1) == blue)
            ++last;
        const int expected = int(std::ceil(line.width * scale)), painted = last - first + 1;
        if (painted != expected)
            wrong
                << QStringLiteral("%1 (%2 wide): %3").arg(line.start).arg(line.width).arg(painted);
    }
    if (!wrong.isEmpty())
        QFAIL(qPrintable(QStringLiteral("at %1, device pixels of the lines starting at %2")
                             .arg(scale)
                             .arg(wrong.join(QStringLiteral(", ")))));
}

QTEST_MAIN(TestLines)
#include "tst_lines.moc"
