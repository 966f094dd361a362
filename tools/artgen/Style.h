#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// The one look shared by the program's pictures and the tools that draw it:
// things on soft pastel cards with rounded corners, light-yellow tiles in
// coloured frames, rainbow squares and lettering in two fonts.
namespace art::style {

// Soft card grounds, light enough for any emoji to stand out on.
namespace ground {
inline const QColor sky{0xcf, 0xe8, 0xff};
inline const QColor mint{0xd4, 0xf5, 0xdc};
inline const QColor peach{0xff, 0xe0, 0xc7};
inline const QColor lemon{0xff, 0xf2, 0xb0};
inline const QColor lavender{0xe6, 0xdc, 0xff};
inline const QColor pink{0xff, 0xd9, 0xe6};
inline const QColor aqua{0xc9, 0xf2, 0xee};
} // namespace ground

inline const QColor paleYellow{0xff, 0xfb, 0xd0};
inline const QColor frameGreen{0x2e, 0xa8, 0x3c};
inline const QColor brightGreen{0x3c, 0xd8, 0x3c};
inline const QColor scriptRed{0xe0, 0x1b, 0x24};

// A canvas (art::canvas) of the given size filled with one colour
// (transparent by default).
QImage blank(int width, int height, const QColor &fill = Qt::transparent);
// A painter with antialiasing for shapes, text and scaled pictures.
void prepare(QPainter &painter);

// The lettering fonts, both with every Azerbaijani letter: Kaushan Script, a
// brush script, and Andika, a plain font made for beginning readers.
QFont script(int pixelSize);
QFont reading(int pixelSize, bool bold = true);
// The script font at the largest pixel size (at most `largest`) whose
// lettering of `text` fits `width`.
QFont fittedScript(const QString &text, qreal width, int largest);

// Where lettering sits in its box. A line is centred on its advance and on the
// font's cap height, not on its ink, so that lines of different letters share
// one baseline; `leftLine` starts the line's ink at the box's left edge; `ink`
// centres the ink itself, for a word or letter that stands as a picture.
enum class Place { line, leftLine, ink };

// Text in rect, filled and optionally outlined, so that lettering stays
// readable on any background.
void text(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
          const QColor &fill, const QColor &outline = Qt::transparent, qreal outlineWidth = 0,
          Place place = Place::line);

// A card of the given size: the thing (a square picture) centred over a soft
// shadow on a rounded pastel ground. The corners outside the rounding take
// `outside`, so formats without alpha keep a rectangular picture.
QImage card(QSize size, const QColor &groundColour, const QImage &thing,
            const QColor &outside = Qt::white);

// Draws into a size x size picture through a painter scaled to the 128 x 128
// box that Noto emoji artwork uses, so drawn things match emoji in size.
QImage drawn(int size, void (*draw)(QPainter &));

// A Noto emoji drawn from its SVG so that it fills the square centred in target.
void emoji(QPainter &painter, const QString &iconName, const QRectF &target);

// A rounded panel with a top-to-bottom gradient and an optional border.
void panel(QPainter &painter, const QRectF &rect, qreal radius, const QColor &top,
           const QColor &bottom, const QColor &border = Qt::transparent, qreal borderWidth = 0);

// A tile's frame: a band of `width` whose outer and inner edges have their own
// corner radii. A bevelled frame is lit from the top left and sunk at its
// inner edge.
struct Frame {
    QColor colour;
    qreal width;
    qreal outerRadius;
    qreal innerRadius;
    bool bevelled = false;
};

// Draws the frame filling `outer` and the ground inside it; returns the
// ground's rectangle.
QRectF framed(QPainter &painter, const QRectF &outer, const Frame &frame, const QBrush &ground);

// A square filled with a diagonal rainbow, with softly rounded corners.
void rainbowSquare(QPainter &painter, const QRectF &square);

// The product logo: "Zemiko" in white script, slightly tilted, on a rainbow
// square.
void logo(QPainter &painter, const QRectF &square);

} // namespace art::style
