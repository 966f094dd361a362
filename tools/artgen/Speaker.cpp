// The loudspeaker shown while a mouse button is held on something that
// speaks: one drawing, in the colour of each window that uses it.
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using namespace art;

QImage speaker(const QColor &colour) {
    QImage image = canvas(64, 43);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor rim = colour.darker(170);

    QPainterPath body;
    body.addRoundedRect(QRectF(5, 14.5, 11, 14), 2.5, 2.5);
    QPainterPath cone;
    cone.moveTo(14, 15);
    cone.lineTo(29, 4.5);
    cone.quadTo(32, 3.5, 32, 7);
    cone.lineTo(32, 36);
    cone.quadTo(32, 39.5, 29, 38.5);
    cone.lineTo(14, 28);
    cone.closeSubpath();
    const QPainterPath shape = body.united(cone);
    QLinearGradient shade(0, 4, 0, 39);
    shade.setColorAt(0, colour.lighter(135));
    shade.setColorAt(1, colour);
    painter.setPen(QPen(rim, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(shade);
    painter.drawPath(shape);

    // White sound waves with a dark rim, so they show on light pictures too.
    const QPointF source(31, 21.5);
    for (const qreal radius : {9.0, 16.5, 24.0}) {
        QPainterPath wave;
        const QRectF round(source - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        wave.arcMoveTo(round, -42);
        wave.arcTo(round, -42, 84);
        painter.strokePath(wave, QPen(rim, 6, Qt::SolidLine, Qt::RoundCap));
        painter.strokePath(wave, QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    }
    return image;
}

void renderSpeakers() {
    savePng(speaker(QColor(0x2e, 0xb8, 0x3c)), QStringLiteral("resources/art/speaker/green.png"));
    savePng(speaker(QColor(0x2a, 0x7d, 0xe1)), QStringLiteral("resources/art/speaker/blue.png"));
    savePng(speaker(QColor(0xe8, 0x2a, 0x2e)), QStringLiteral("resources/art/speaker/red.png"));
}

const Register reg("speaker", &renderSpeakers);

} // namespace
