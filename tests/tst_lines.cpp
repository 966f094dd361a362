// Lines of the controls' frames, measured on the painted pixels of a window:
// lines the designs draw one pixel wide come out equally wide in device pixels
// on every side of every control, wherever the control falls on the device's
// pixels. Run at the scales 1.25, 1.5 and 1.75 (QT_SCALE_FACTOR).

#include "controls/Panel.h"
#include "controls/RichEdit.h"
#include "controls/Shape.h"

#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>

namespace {

const QColor outside(0, 255, 0);

// The lengths of the first runs of colour met walking from a point outside
// the control inwards, past the window's colour around it.
QList<int> runsFrom(const QImage &image, QPoint start, QPoint step, int count) {
    QPoint p = start;
    while (image.pixelColor(p) == outside)
        p += step;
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
};

void TestLines::equalWidths_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("lines"); // rings of one design pixel, outermost first
    QTest::newRow("panel: border, lowered and raised bevels") << "panel" << 3;
    QTest::newRow("panel: border and raised bevel") << "raised" << 2;
    QTest::newRow("text box") << "text" << 1;
    QTest::newRow("shape with a pen of 1") << "shape" << 1;
}

void TestLines::equalWidths() {
    QFETCH(QString, kind);
    QFETCH(int, lines);
    QWidget window;
    QPalette palette;
    palette.setColor(QPalette::Window, outside);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    window.resize(420, 120);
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
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    const qreal scale = image.devicePixelRatio();

    QSet<int> widths;
    for (QWidget *control : controls) {
        const QRectF r(QPointF(control->pos()) * scale, QSizeF(control->size()) * scale);
        const int midX = int(r.center().x()), midY = int(r.center().y());
        const QList<QList<int>> sides = {
            runsFrom(image, QPoint(int(r.left()) - 2, midY), {1, 0}, lines),
            runsFrom(image, QPoint(int(r.right()) + 2, midY), {-1, 0}, lines),
            runsFrom(image, QPoint(midX, int(r.top()) - 2), {0, 1}, lines),
            runsFrom(image, QPoint(midX, int(r.bottom()) + 2), {0, -1}, lines)};
        for (const QList<int> &side : sides)
            for (int width : side)
                widths << width;
        if (widths.size() > 1) {
            QStringList shown;
            for (const QList<int> &side : sides) {
                QStringList runs;
                for (int width : side)
                    runs << QString::number(width);
                shown << runs.join(u',');
            }
            QFAIL(qPrintable(QStringLiteral("%1 at %2: lines (left, right, top, bottom) of %3 "
                                            "device pixels")
                                 .arg(control->objectName())
                                 .arg(scale)
                                 .arg(shown.join(u' '))));
        }
    }
    QVERIFY(*widths.begin() >= 1);
}

QTEST_MAIN(TestLines)
#include "tst_lines.moc"
