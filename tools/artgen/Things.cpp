#include "Things.h"

#include "Art.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace art::things {

namespace {

// The fruit's crown: a short neck with pointed sepals flaring out.
void drawCrown(QPainter &painter, QPointF top, qreal scale) {
    QPainterPath crown;
    crown.moveTo(top + QPointF(-9, 14) * scale);
    crown.lineTo(top + QPointF(-14, -2) * scale);
    crown.lineTo(top + QPointF(-6, 5) * scale);
    crown.lineTo(top + QPointF(0, -6) * scale);
    crown.lineTo(top + QPointF(6, 5) * scale);
    crown.lineTo(top + QPointF(14, -2) * scale);
    crown.lineTo(top + QPointF(9, 14) * scale);
    crown.closeSubpath();
    QLinearGradient shade(top + QPointF(0, -6) * scale, top + QPointF(0, 14) * scale);
    shade.setColorAt(0, QColor(0xc6, 0x28, 0x28));
    shade.setColorAt(1, QColor(0x8e, 0x12, 0x18));
    painter.fillPath(crown, shade);
}

void drawWholeFruit(QPainter &painter, QPointF centre, qreal radius) {
    drawCrown(painter, centre + QPointF(0, -radius - 6), radius / 40);
    QRadialGradient skin(centre, radius, centre + QPointF(-radius * 0.35, -radius * 0.4));
    skin.setColorAt(0, QColor(0xff, 0x7a, 0x6a));
    skin.setColorAt(0.55, QColor(0xe5, 0x2d, 0x30));
    skin.setColorAt(1, QColor(0xa8, 0x14, 0x1f));
    painter.setPen(Qt::NoPen);
    painter.setBrush(skin);
    painter.drawEllipse(centre, radius, radius * 0.96);
    painter.setBrush(QColor(255, 255, 255, 110));
    painter.save();
    painter.translate(centre + QPointF(-radius * 0.42, -radius * 0.45));
    painter.rotate(-35);
    painter.drawEllipse(QPointF(), radius * 0.22, radius * 0.12);
    painter.restore();
}

void drawCutHalf(QPainter &painter, QPointF centre, qreal radius) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xc4, 0x1c, 0x26));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor(0xfd, 0xe6, 0xc8));
    painter.drawEllipse(centre, radius * 0.86, radius * 0.86);
    // Seeds packed in chambers: a hexagonal grid cut by pale membranes.
    const qreal seed = radius * 0.12;
    for (int row = -6; row <= 6; ++row) {
        for (int column = -6; column <= 6; ++column) {
            const QPointF at =
                centre + QPointF((column + (row % 2) * 0.5) * seed * 2.05, row * seed * 1.8);
            const QPointF offset = at - centre;
            if (std::hypot(offset.x(), offset.y()) > radius * 0.74) continue;
            if (std::abs(offset.x()) < seed * 0.6 ||
                std::abs(offset.y() + offset.x() * 0.6) < seed * 0.5)
                continue;
            QRadialGradient gem(at, seed, at + QPointF(-seed * 0.35, -seed * 0.35));
            gem.setColorAt(0, QColor(0xff, 0x8a, 0x9a));
            gem.setColorAt(1, QColor(0xc2, 0x10, 0x38));
            painter.setBrush(gem);
            painter.drawEllipse(at, seed * 0.95, seed * 0.8);
        }
    }
}

void drawPomegranate(QPainter &painter) {
    drawWholeFruit(painter, QPointF(54, 64), 40);
    drawCutHalf(painter, QPointF(92, 96), 28);
}

// The pear-shaped glass: wide rim, narrow waist, round belly, flat foot.
QPainterPath glassOutline() {
    QPainterPath glass;
    glass.moveTo(37, 20);
    glass.cubicTo(37, 40, 47, 46, 47, 58);
    glass.cubicTo(47, 66, 37, 74, 37, 88);
    glass.cubicTo(37, 98, 44, 104, 50, 104);
    glass.lineTo(78, 104);
    glass.cubicTo(84, 104, 91, 98, 91, 88);
    glass.cubicTo(91, 74, 81, 66, 81, 58);
    glass.cubicTo(81, 46, 91, 40, 91, 20);
    glass.closeSubpath();
    return glass;
}

void drawSaucer(QPainter &painter) {
    QRadialGradient porcelain(QPointF(64, 104), 50);
    porcelain.setColorAt(0, Qt::white);
    porcelain.setColorAt(1, QColor(0xd9, 0xe0, 0xe8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(porcelain);
    painter.drawEllipse(QPointF(64, 106), 52, 14);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xd3, 0x2f, 0x2f), 2.5));
    painter.drawEllipse(QPointF(64, 106), 44, 10.5);
    painter.setPen(QPen(QColor(0xf2, 0xb8, 0x2a), 1.5));
    painter.drawEllipse(QPointF(64, 106), 40, 9);
}

void drawTeaGlass(QPainter &painter) {
    drawSaucer(painter);
    const QPainterPath glass = glassOutline();
    painter.setPen(Qt::NoPen);
    painter.fillPath(glass, QColor(0xe8, 0xf4, 0xfa, 170));

    QPainterPath teaArea;
    teaArea.addRect(0, 30, 128, 80);
    const QPainterPath tea = glass.intersected(teaArea);
    QRadialGradient brew(QPointF(58, 82), 42);
    brew.setColorAt(0, QColor(0xe8, 0x62, 0x1c));
    brew.setColorAt(0.6, QColor(0xb8, 0x33, 0x0e));
    brew.setColorAt(1, QColor(0x7c, 0x1a, 0x08));
    painter.fillPath(tea, brew);
    painter.setBrush(QColor(0xf0, 0x8c, 0x3a));
    painter.drawEllipse(QPointF(64, 30), 24.5, 3.2);

    // Glass shine: a long streak on the left and a spot on the belly.
    painter.setBrush(QColor(255, 255, 255, 150));
    QPainterPath streak;
    streak.moveTo(42, 24);
    streak.cubicTo(42, 40, 50, 48, 50, 58);
    streak.cubicTo(50, 52, 46, 40, 46, 24);
    streak.closeSubpath();
    painter.drawPath(streak);
    painter.drawEllipse(QPointF(45, 86), 3, 8);

    painter.setPen(QPen(QColor(0x9a, 0xb4, 0xc6), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(glass);
    painter.setPen(QPen(QColor(0x9a, 0xb4, 0xc6), 2));
    painter.drawEllipse(QPointF(64, 20), 27, 3.5);

    // Steam rising from the hot tea.
    painter.setPen(QPen(QColor(255, 255, 255, 220), 3.5, Qt::SolidLine, Qt::RoundCap));
    for (const qreal x : {54.0, 70.0}) {
        QPainterPath wisp;
        wisp.moveTo(x, 14);
        wisp.cubicTo(x - 6, 8, x + 6, 4, x, -2);
        painter.drawPath(wisp);
    }
}

} // namespace

QImage pomegranate(int size) {
    return style::drawn(size, &drawPomegranate);
}

QImage teaGlass(int size) {
    return style::drawn(size, &drawTeaGlass);
}

QImage forest(int size) {
    QImage image = style::blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 128.0;

    QRadialGradient grass(QPointF(64, 112) * unit, 70 * unit);
    grass.setColorAt(0, QColor(0x9c, 0xd8, 0x5a));
    grass.setColorAt(1, QColor(0x5e, 0xa8, 0x34));
    painter.setPen(Qt::NoPen);
    painter.setBrush(grass);
    painter.drawEllipse(QPointF(64, 115) * unit, 63 * unit, 12 * unit);

    // Back row first, smaller, so that the front row overlaps it.
    struct Tree {
        const char *icon;
        qreal centre, bottom, height;
    };
    const Tree trees[] = {
        {"evergreen-tree", 36, 84, 50},  {"deciduous-tree", 64, 78, 48},
        {"evergreen-tree", 92, 84, 50},  {"deciduous-tree", 30, 118, 60},
        {"evergreen-tree", 98, 118, 60}, {"evergreen-tree", 64, 124, 72},
    };
    for (const Tree &tree : trees) {
        const int side = qRound(tree.height * unit);
        painter.drawImage(
            QPointF((tree.centre - tree.height / 2) * unit, (tree.bottom - tree.height) * unit),
            emojiSvg(QString::fromLatin1(tree.icon), side));
    }
    return image;
}

} // namespace art::things
