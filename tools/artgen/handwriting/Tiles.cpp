// The handwriting window's 35 button faces: letter tiles of the vowel and
// consonant keypads, the two word tiles and the grammar icon.
#include "Art.h"
#include "Style.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

const QColor paper(255, 255, 155);
const QColor vowelInk(215, 0, 0);
const QColor consonantInk(0, 0, 128);
const QColor darkVowelFrame(128, 40, 24);
const QColor brightVowelFrame(235, 20, 20);
const QColor consonantFrame(30, 90, 220);
const QColor wordFrame(20, 150, 40);

// A rounded frame, lit from the top left, around a square of the given
// colour; returns the square's rectangle.
QRectF bevelled(QPainter &p, const QRectF &outer, const QColor &frame, const QColor &inside) {
    return art::style::framed(p, outer, {frame, 8, 11, 0, true}, inside);
}

// The paper square inside every tile's frame.
const QRectF tileOuter(0.5, 0.5, 95, 95);
const QRectF paperSquare = tileOuter.adjusted(8, 8, -8, -8);
// Free paper kept between the letters and the frame, in pixels.
const qreal margin = 6;

// The letters' type, at a size that keeps outlines exact; tiles scale it.
QFont typeFace() {
    return art::font("DejaVu Sans", 100, true);
}

QPainterPath outline(const QString &letters) {
    QPainterPath path;
    path.addText(0, 0, typeFace(), letters);
    return path;
}

// One type size and one baseline for all letter tiles, so that the keypads
// read as one line of type: the largest size at which every pair, marks above
// and tails below included, keeps the margin to the frame. The cap height is a
// whole number of pixels and the baseline lies on a pixel edge, so that flat
// tops and feet stay crisp.
struct Type {
    qreal scale;
    qreal baseline;
};

Type typeFor(const QStringList &pairs) {
    qreal width = 0, above = 0, below = 0;
    for (const QString &pair : pairs) {
        const QRectF box = outline(pair).boundingRect();
        width = std::max(width, box.width());
        above = std::max(above, -box.top());
        below = std::max(below, box.bottom());
    }
    const QRectF room = paperSquare.adjusted(margin, margin, -margin, -margin);
    const qreal fitting = std::min(room.width() / width, room.height() / (above + below));
    const qreal capHeight = QFontMetricsF(typeFace()).capHeight();
    const qreal scale = std::floor(fitting * capHeight) / capHeight;
    return {scale, std::round(room.center().y() + (above - below) * scale / 2)};
}

QImage letterTile(const QString &letters, const Type &type, const QColor &ink,
                  const QColor &frame) {
    QImage image = art::style::blank(96, 96);
    QPainter p(&image);
    art::style::prepare(p);
    bevelled(p, tileOuter, frame, paper);
    const QPainterPath text = outline(letters);
    // Centred across by its ink.
    QTransform t;
    t.translate(paperSquare.center().x(), type.baseline);
    t.scale(type.scale, type.scale);
    t.translate(-text.boundingRect().center().x(), 0);
    p.fillPath(t.map(text), ink);
    return image;
}

QImage wordTile(const QString &word, const QColor &ink) {
    QImage image = art::style::blank(96, 96);
    QPainter p(&image);
    art::style::prepare(p);
    const QRectF inner = bevelled(p, tileOuter, wordFrame, paper);
    p.setFont(art::font("DejaVu Sans", 15, true));
    p.setPen(ink);
    p.drawText(inner, Qt::AlignCenter, word);
    return image;
}

// A cardboard box of letters, seen from above at an angle.
QImage grammarTile() {
    QImage image = art::style::blank(96, 96);
    QPainter p(&image);
    art::style::prepare(p);
    const QRectF inner = bevelled(p, QRectF(7, 19, 82, 58), wordFrame, QColor(255, 255, 205));
    p.setPen(QPen(QColor(90, 50, 10), 1.2));
    const QPointF o(inner.left() + 7, inner.bottom() - 4); // front bottom left
    const qreal w = 36, h = 22, dx = 16, dy = -12;
    const QPolygonF front({o, o + QPointF(w, 0), o + QPointF(w, -h), o + QPointF(0, -h)});
    const QPolygonF side({o + QPointF(w, 0), o + QPointF(w + dx, dy), o + QPointF(w + dx, dy - h),
                          o + QPointF(w, -h)});
    const QPolygonF top({o + QPointF(0, -h), o + QPointF(w, -h), o + QPointF(w + dx, dy - h),
                         o + QPointF(dx, dy - h)});
    p.setBrush(QColor(214, 150, 70));
    p.drawPolygon(front);
    p.setBrush(QColor(170, 108, 40));
    p.drawPolygon(side);
    p.setBrush(QColor(240, 190, 110));
    p.drawPolygon(top);
    // Letters peeping out of the open top.
    p.setFont(art::font("DejaVu Sans", 12, true));
    p.setPen(vowelInk);
    p.drawText(o + QPointF(9, -h - 3), "A");
    p.setPen(consonantInk);
    p.drawText(o + QPointF(25, -h - 5), "b");
    p.setFont(art::font("DejaVu Sans", 15, true));
    p.setPen(vowelInk);
    p.drawText(QRectF(o + QPointF(0, -h), QSizeF(w, h)), Qt::AlignCenter, QStringLiteral("Əə"));
    return image;
}

void renderTiles() {
    // Vowels in the order of the vowel image list; the first four have the
    // dark frame, the back vowels' partners the bright one.
    // clang-format off
    const QStringList vowels = {"Aa", "Oo", "Uu", QStringLiteral("Iı"), "Ee", QStringLiteral("Əə"),
                                QStringLiteral("İi"), QStringLiteral("Öö"), QStringLiteral("Üü")};
    // Consonants in Latin order, X after V, as the consonant image list keeps them.
    const QStringList consonants = {"Bb", "Cc", QStringLiteral("Çç"), "Dd", "Ff", "Gg",
                                    QStringLiteral("Ğğ"), "Hh", "Jj", "Kk", "Ll", "Mm", "Nn", "Pp",
                                    "Qq", "Rr", "Ss", QStringLiteral("Şş"), "Tt", "Vv", "Xx", "Yy",
                                    "Zz"};
    // clang-format on
    const Type type = typeFor(vowels + consonants);
    for (int i = 0; i < vowels.size(); ++i)
        art::savePng(
            letterTile(vowels[i], type, vowelInk, i < 4 ? darkVowelFrame : brightVowelFrame),
            QString("resources/art/elyazma/list1_%1.png").arg(i));
    art::savePng(wordTile(QStringLiteral("saitlər"), vowelInk),
                 "resources/art/elyazma/list1_9.png");
    for (int i = 0; i < consonants.size(); ++i)
        art::savePng(letterTile(consonants[i], type, consonantInk, consonantFrame),
                     QString("resources/art/elyazma/list2_%1.png").arg(i));
    art::savePng(wordTile(QStringLiteral("samitlər"), consonantInk),
                 "resources/art/elyazma/list2_23.png");

    art::savePng(grammarTile(), "resources/art/elyazma/list3_0.png");
}

const art::Register reg("elyazma_tiles", &renderTiles);

} // namespace
