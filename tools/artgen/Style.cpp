#include "Style.h"

#include "Art.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace art::style {

namespace {

// A missing font would silently fall back to another one and change every
// picture; better to stop and say which package brings it.
QString installed(const char *family, const char *package) {
    const QString name = QString::fromLatin1(family);
    if (!QFontDatabase::hasFamily(name))
        qFatal("font %s is missing: install the Debian package %s", family, package);
    return name;
}

} // namespace

QImage blank(int width, int height, const QColor &fill) {
    QImage image = canvas(width, height);
    image.fill(fill);
    return image;
}

void prepare(QPainter &painter) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
}

QFont script(int pixelSize) {
    static const QString family = installed("Kaushan Script", "fonts-kaushanscript");
    return font(family, pixelSize);
}

QFont reading(int pixelSize, bool bold) {
    static const QString family = installed("Andika", "fonts-sil-andika");
    return font(family, pixelSize, bold);
}

QFont fittedScript(const QString &text, qreal width, int largest) {
    for (int px = largest;; --px) {
        const QFont f = script(px);
        if (px <= 6 || QFontMetricsF(f).tightBoundingRect(text).width() <= width) return f;
    }
}

void text(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
          const QColor &fill, const QColor &outline, qreal outlineWidth, Place place) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // overlapping glyph contours stay filled
    path.addText(0, 0, font, text);
    const QFontMetricsF metrics(font);
    const QRectF ink = path.boundingRect();
    QPointF at(rect.center().x() - metrics.horizontalAdvance(text) / 2,
               rect.center().y() + metrics.capHeight() / 2);
    if (place == Place::leftLine) at.setX(rect.left() - ink.left() + outlineWidth / 2);
    if (place == Place::ink) at = rect.center() - ink.center();
    path.translate(at);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (outlineWidth > 0)
        painter.strokePath(path,
                           QPen(outline, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, fill);
    painter.restore();
}

QImage card(QSize size, const QColor &groundColour, const QImage &thing, const QColor &outside) {
    QImage image = blank(size.width(), size.height(), outside);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRectF box = QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = std::min(box.width(), box.height()) * 0.14;
    QPainterPath rounded;
    rounded.addRoundedRect(box, radius, radius);

    // Light falls from the upper middle, as on a photographer's backdrop.
    QRadialGradient light(box.center().x(), box.top() + box.height() * 0.35,
                          std::max(box.width(), box.height()) * 0.75);
    light.setColorAt(0, groundColour.lighter(112));
    light.setColorAt(1, groundColour.darker(106));
    painter.fillPath(rounded, light);
    painter.setPen(QPen(groundColour.darker(118), std::max(1.0, size.height() / 110.0)));
    painter.drawPath(rounded);

    const QSizeF thingSize = thing.deviceIndependentSize();
    const QPointF origin(box.center().x() - thingSize.width() / 2.0,
                         box.center().y() - thingSize.height() / 2.0 + size.height() * 0.02);
    const qreal shadowWidth = thingSize.width() * 0.70;
    const qreal shadowHeight = thingSize.height() * 0.10;
    const QPointF shadowCentre(box.center().x(), origin.y() + thingSize.height() * 0.93);
    QRadialGradient shade(shadowCentre, shadowWidth / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(shadowCentre);
    painter.scale(1, shadowHeight / shadowWidth);
    painter.translate(-shadowCentre);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(shadowCentre, shadowWidth / 2, shadowWidth / 2);
    painter.restore();

    painter.drawImage(origin, thing);
    return image;
}

QImage drawn(int size, void (*draw)(QPainter &)) {
    QImage image = blank(size, size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 128.0, size / 128.0);
    draw(painter);
    return image;
}

void emoji(QPainter &painter, const QString &iconName, const QRectF &target) {
    const int side = qRound(qMin(target.width(), target.height()));
    const QImage picture = emojiSvg(iconName, side);
    const QPointF corner(target.center().x() - side / 2.0, target.center().y() - side / 2.0);
    painter.drawImage(corner, picture);
}

void panel(QPainter &painter, const QRectF &rect, qreal radius, const QColor &top,
           const QColor &bottom, const QColor &border, qreal borderWidth) {
    QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    painter.save();
    if (borderWidth > 0)
        painter.setPen(QPen(border, borderWidth));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    const qreal inset = borderWidth / 2;
    painter.drawRoundedRect(rect.adjusted(inset, inset, -inset, -inset), radius, radius);
    painter.restore();
}

QRectF framed(QPainter &painter, const QRectF &outer, const Frame &frame, const QBrush &ground) {
    const QRectF inner = outer.adjusted(frame.width, frame.width, -frame.width, -frame.width);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (frame.bevelled) {
        QLinearGradient lit(outer.topLeft(), outer.bottomRight());
        lit.setColorAt(0, frame.colour.lighter(165));
        lit.setColorAt(0.45, frame.colour);
        lit.setColorAt(1, frame.colour.darker(190));
        painter.setBrush(lit);
        painter.drawRoundedRect(outer, frame.outerRadius, frame.outerRadius);
        // A flat ridge inside the lit edge.
        painter.setBrush(frame.colour);
        painter.drawRoundedRect(outer.adjusted(3, 3, -3, -3), frame.outerRadius - 3,
                                frame.outerRadius - 3);
        // The inner edge is sunk: dark above and to the left, light below.
        QLinearGradient sunk(inner.topLeft(), inner.bottomRight());
        sunk.setColorAt(0, frame.colour.darker(220));
        sunk.setColorAt(1, frame.colour.lighter(180));
        painter.setBrush(sunk);
        painter.drawRoundedRect(inner.adjusted(-1.5, -1.5, 1.5, 1.5), frame.innerRadius,
                                frame.innerRadius);
    } else {
        painter.setBrush(frame.colour);
        painter.drawRoundedRect(outer, frame.outerRadius, frame.outerRadius);
    }
    painter.setBrush(ground);
    painter.drawRoundedRect(inner, frame.innerRadius, frame.innerRadius);
    painter.restore();
    return inner;
}

void rainbowSquare(QPainter &painter, const QRectF &square) {
    QLinearGradient rainbow(square.topLeft(), square.bottomRight());
    const QColor bands[] = {{0xff, 0x3b, 0x3b}, {0xff, 0x9a, 0x1f}, {0xff, 0xe0, 0x2a},
                            {0x3c, 0xc8, 0x4a}, {0x2a, 0x8c, 0xff}, {0x8a, 0x4c, 0xe8}};
    const int count = std::size(bands);
    for (int i = 0; i < count; ++i)
        rainbow.setColorAt(qreal(i) / (count - 1), bands[i]);
    const qreal radius = square.width() * 0.12;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(rainbow);
    painter.drawRoundedRect(square, radius, radius);
    painter.restore();
}

void logo(QPainter &painter, const QRectF &square) {
    rainbowSquare(painter, square);
    // Laid out on a 48 x 48 square, the program icon's size, and scaled.
    const QString name = QStringLiteral("Zemiko");
    painter.save();
    painter.translate(square.center());
    painter.scale(square.width() / 48, square.height() / 48);
    painter.rotate(-12);
    text(painter, QRectF(-23, -14, 46, 28), name, fittedScript(name, 42, 22), Qt::white,
         QColor(0x40, 0x10, 0x60), 2.2, Place::ink);
    painter.restore();
}

} // namespace art::style
