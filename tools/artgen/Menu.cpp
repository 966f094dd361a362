// The main menu's button glyphs and frame, and the program's two icons.
#include "Art.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace {

using namespace art;

// A 96 x 96 tile: pale-yellow ground inside a square green frame.
QImage menuTile() {
    QImage tile = style::blank(96, 96);
    QPainter painter(&tile);
    style::framed(painter, QRectF(0, 0, 96, 96), {style::frameGreen, 5, 0, 6}, style::paleYellow);
    return tile;
}

void redScript(QPainter &painter, const QRectF &box, const QString &text, int largest) {
    // A pale rim keeps the letters clear where they cross the hand.
    style::text(painter, box, text, style::fittedScript(text, box.width(), largest),
                style::scriptRed, style::paleYellow, 3, style::Place::ink);
}

QImage writingTile(const QString &upper, const QString &lower) {
    QImage tile = menuTile();
    QPainter painter(&tile);
    painter.drawImage(34, 34, emojiSvg(QStringLiteral("writing-hand"), 58));
    if (lower.isEmpty()) {
        redScript(painter, QRectF(9, 12, 78, 44), upper, 46);
    } else {
        redScript(painter, QRectF(10, 7, 76, 30), upper, 32);
        redScript(painter, QRectF(10, 34, 66, 26), lower, 28);
    }
    return tile;
}

QImage clockTile() {
    QImage tile = menuTile();
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(48, 48);
    QRadialGradient dial(centre, 39, centre - QPointF(10, 12));
    dial.setColorAt(0, QColor(0xff, 0xf1, 0x76));
    dial.setColorAt(1, QColor(0xff, 0xc8, 0x1e));
    painter.setBrush(dial);
    painter.setPen(QPen(QColor(0xd8, 0x9a, 0x00), 2.5));
    painter.drawEllipse(centre, 38, 38);

    painter.setPen(Qt::black);
    painter.setFont(font(QStringLiteral("DejaVu Sans"), 11, true));
    for (int hour = 1; hour <= 12; ++hour) {
        const qreal angle = hour * M_PI / 6;
        const QPointF at = centre + QPointF(std::sin(angle), -std::cos(angle)) * 29;
        painter.drawText(QRectF(at - QPointF(10, 8), QSizeF(20, 16)), Qt::AlignCenter,
                         QString::number(hour));
    }
    // Ten past ten: the friendly face of a clock at rest.
    const auto hand = [&](qreal hours, qreal length, qreal width) {
        const qreal angle = hours * M_PI / 6;
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre, centre + QPointF(std::sin(angle), -std::cos(angle)) * length);
    };
    hand(10 + 10 / 60.0, 15, 4.5);
    hand(2, 23, 3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style::scriptRed);
    painter.drawEllipse(centre, 3.5, 3.5);
    return tile;
}

QImage infoTile() {
    QImage tile = menuTile();
    QPainter painter(&tile);
    style::text(painter, QRectF(5, 5, 86, 86), QStringLiteral("i"), style::reading(92),
                style::scriptRed, style::scriptRed.darker(130), 1.5, style::Place::ink);
    return tile;
}

QImage powerTile() {
    QImage tile = style::blank(96, 96);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    style::rainbowSquare(painter, QRectF(0, 0, 96, 96));
    QPainterPath symbol;
    const QRectF ring(22, 24, 52, 52);
    symbol.arcMoveTo(ring, 120); // a ring broken at the top
    symbol.arcTo(ring, 120, 300);
    symbol.moveTo(48, 16);
    symbol.lineTo(48, 48);
    // A soft dark rim lets the white read on the rainbow's yellow.
    painter.strokePath(symbol, QPen(QColor(0, 0, 0, 90), 13, Qt::SolidLine, Qt::RoundCap));
    painter.strokePath(symbol, QPen(Qt::white, 9, Qt::SolidLine, Qt::RoundCap));
    return tile;
}

// A chevron on a stroke, pointing the way the pen moves.
void arrowhead(QPainter &painter, const QPainterPath &stroke, qreal at) {
    const QPointF tip = stroke.pointAtPercent(at);
    const QPointF step = stroke.pointAtPercent(at + 0.02) - tip;
    const QPointF ahead = step / std::hypot(step.x(), step.y()), side(-ahead.y(), ahead.x());
    const QPointF chevron[] = {tip - ahead * 2.5 + side * 3.5, tip + ahead * 2.5,
                               tip - ahead * 2.5 - side * 3.5};
    painter.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(chevron, 3);
}

QImage handwritingTile() {
    QImage tile = menuTile();
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    redScript(painter, QRectF(12, 7, 72, 22), QStringLiteral("A B C"), 24);

    // A large capital A in three pen strokes: up, down, across.
    QPainterPath up, down, across;
    up.moveTo(20, 86);
    up.cubicTo(30, 70, 40, 50, 50, 36);
    down.moveTo(50, 36);
    down.cubicTo(57, 54, 64, 72, 74, 86);
    across.moveTo(31, 66);
    across.cubicTo(42, 63, 52, 64, 63, 62);
    const QPen pen(style::scriptRed, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const QPainterPath *stroke : {&up, &down, &across})
        painter.strokePath(*stroke, pen);
    arrowhead(painter, up, 0.25);
    arrowhead(painter, up, 0.65);
    arrowhead(painter, down, 0.35);
    arrowhead(painter, down, 0.75);
    arrowhead(painter, across, 0.45);
    return tile;
}

// The frame around the main menu's buttons; the buttons' panel covers all
// but its outer 4 pixels.
QImage menuFrame() {
    QImage frame = style::blank(664, 122);
    QPainter painter(&frame);
    QPainterPath band;
    band.addRect(QRectF(0, 0, 664, 122));
    band.addRect(QRect(6, 6, 664 - 12, 122 - 12));
    painter.fillPath(band, style::brightGreen);
    return frame;
}

QImage icon() {
    QImage image = style::blank(48, 48);
    QPainter painter(&image);
    style::logo(painter, QRectF(0, 0, 48, 48));
    painter.end();
    return image;
}

void renderIcons() {
    const QImage smooth = icon();
    savePng(smooth, QStringLiteral("resources/art/icons/zemiko.png"));
    // The module icon keeps the older kind of transparency: each pixel fully
    // shown or fully clear.
    QImage masked = smooth.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < masked.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            line[x] = qAlpha(line[x]) < 128 ? 0 : (line[x] | 0xff000000u);
    }
    savePng(masked, QStringLiteral("resources/art/icons/module.png"));
}

void renderMenu() {
    const QImage glyphs[] = {
        writingTile(QStringLiteral("ABC"), QStringLiteral("abcd")),
        writingTile(QStringLiteral("1 2 3"), QString()),
        clockTile(),
        infoTile(),
        powerTile(),
        handwritingTile(),
    };
    for (int i = 0; i < int(std::size(glyphs)); ++i)
        savePng(glyphs[i], QStringLiteral("resources/art/menu/glyph%1.png").arg(i));
    savePng(menuFrame(), QStringLiteral("resources/art/menu/Rand.png"));
}

const Register icons("icons", &renderIcons);
const Register menu("menu", &renderMenu);

} // namespace
