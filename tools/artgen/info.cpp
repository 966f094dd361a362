// The pictures of the info window: the two keyboards, the disc, the maker's
// notice, the flamingo, the letter ornament and the three button tiles.
#include "Art.h"
#include "Style.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace {

namespace style = art::style;

const QColor panelBlue(50, 80, 140);
const QColor ink(40, 40, 70);
const QColor letterRed(210, 30, 40);

// The Azerbaijani Latin layout (AZS 495-2010): the letters of the alphabet sit
// where English keys have W, I, [, ], ;, ', comma and full stop.
struct Key {
    qreal units;
    QString small, capital;
    enum Kind { Letter, Sign, Shift, Control } kind = Sign;
};

using Row = std::vector<Key>;

std::vector<Row> layout() {
    const auto signs = [](const QString &small, const QString &capital) {
        Row row;
        for (int i = 0; i < small.size(); ++i)
            row.push_back({1, small.mid(i, 1), capital.mid(i, 1), Key::Sign});
        return row;
    };
    const auto letters = [](const QString &small, const QString &capital) {
        Row row;
        for (int i = 0; i < small.size(); ++i)
            row.push_back({1, small.mid(i, 1), capital.mid(i, 1), Key::Letter});
        return row;
    };
    const auto append = [](Row &row, const Row &more) {
        row.insert(row.end(), more.begin(), more.end());
    };
    Row digits = signs("`1234567890-=", "~!\"№;%:?*()_+");
    digits.push_back({2, "⟵", "⟵", Key::Control});
    Row top{{1.5, "↹", "↹", Key::Control}};
    append(top, letters("qüertyuiopöğ", "QÜERTYUİOPÖĞ"));
    top.push_back({1.5, "\\", "/", Key::Sign});
    Row home{{1.75, "⇪", "⇪", Key::Control}};
    append(home, letters("asdfghjklıə", "ASDFGHJKLIƏ"));
    home.push_back({2.25, "↵", "↵", Key::Control});
    Row bottom{{2.25, "⇧", "⇧", Key::Shift}};
    append(bottom, letters("zxcvbnmçş", "ZXCVBNMÇŞ"));
    bottom.push_back({1, ".", ",", Key::Sign});
    bottom.push_back({2.75, "⇧", "⇧", Key::Shift});
    const Key ctrl{1.25, "Ctrl", "Ctrl", Key::Control}, alt{1.25, "Alt", "Alt", Key::Control};
    const Key gap{1.25, "", "", Key::Control};
    Row space{ctrl, gap, alt, {6.25, "", "", Key::Control}, alt, gap, gap, ctrl};
    return {digits, top, home, bottom, space};
}

bool isAzerbaijaniLetter(const QString &letter) {
    return QStringLiteral("ÜüİÖöĞğIıƏəÇçŞş").contains(letter) && letter != "i";
}

void keyboard(bool capitals, const QString &path) {
    QImage image = style::blank(496, 150, panelBlue);
    QPainter p(&image);
    style::prepare(p);
    style::panel(p, QRectF(0, 0, 496, 150), 8, QColor(70, 80, 100), QColor(40, 48, 64));
    const qreal unit = 488.0 / 15, pitch = 142.0 / 5;
    qreal y = 4;
    for (const Row &row : layout()) {
        qreal x = 4;
        for (const Key &key : row) {
            const QRectF cap(x + 1, y + 1, key.units * unit - 2, pitch - 2);
            const bool marked = capitals && key.kind == Key::Shift;
            const QColor face = marked ? QColor(255, 215, 60) : QColor(250, 250, 245);
            style::panel(p, cap, 4, face, face.darker(118), QColor(20, 25, 35), 1);
            const QString label = capitals ? key.capital : key.small;
            QColor colour = ink;
            QFont font = art::font(QStringLiteral("DejaVu Sans"), 15, true);
            if (key.kind == Key::Letter) {
                font = style::reading(capitals ? 19 : 20);
                if (isAzerbaijaniLetter(label)) colour = letterRed;
            } else if (key.kind == Key::Control) {
                colour = QColor(90, 95, 110);
                font = art::font(QStringLiteral("DejaVu Sans"), label.size() > 1 ? 10 : 15, true);
            } else if (key.kind == Key::Shift) {
                colour = marked ? QColor(190, 30, 30) : QColor(90, 95, 110);
                font = art::font(QStringLiteral("DejaVu Sans"), 18, true);
            }
            style::text(p, cap.adjusted(0, -2, 0, -2), label, font, colour);
            x += key.units * unit;
        }
        y += pitch;
    }
    p.end();
    art::saveGif(image, path);
}

void keyboards() {
    keyboard(true, "resources/art/info/klaviatura_g.gif");
    keyboard(false, "resources/art/info/klaviatura_k.gif");
}

void disc() {
    QImage image = style::blank(226, 88, panelBlue);
    QPainter p(&image);
    style::prepare(p);
    style::panel(p, QRectF(1, 1, 224, 86), 16, QColor(235, 245, 255), QColor(190, 215, 245),
                 QColor(255, 220, 60), 2);
    const QPointF c(113, 40);
    QConicalGradient sheen(c, 30);
    const QColor tints[] = {QColor(230, 230, 240), QColor(255, 200, 230), QColor(200, 230, 255),
                            QColor(210, 255, 210), QColor(255, 250, 200), QColor(230, 230, 240)};
    for (int i = 0; i < 6; ++i)
        sheen.setColorAt(i / 5.0, tints[i]);
    p.setPen(QPen(QColor(120, 130, 150), 1.5));
    p.setBrush(sheen);
    p.drawEllipse(c, 37, 37);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c, 11, 11);
    p.setBrush(panelBlue.lighter(150));
    p.drawEllipse(c, 4, 4);
    style::text(p, QRectF(c.x() - 40, c.y() - 32, 80, 26), QStringLiteral("Zemiko"),
                style::script(21), letterRed, Qt::white, 3);
    // Two hands hold the disc from below, one the mirror of the other.
    // The font's bitmap: QtSvg drops the clip paths of this SVG and shades it dark.
    const QImage hand = art::emojiGlyph(QStringLiteral("\U0001FAF4"), 44);
    p.drawImage(QPointF(c.x() - 58, 33), hand);
    p.drawImage(QPointF(c.x() + 58 - hand.deviceIndependentSize().width(), 33),
                hand.mirrored(true, false));
    style::text(p, QRectF(4, 12, 70, 30), QStringLiteral("freeware"), style::reading(15),
                panelBlue);
    style::text(p, QRectF(152, 12, 70, 30), QStringLiteral("azad"), style::reading(19), letterRed);
    p.end();
    art::saveJpeg(image, "resources/art/info/disc.jpg", 92);
}

void notice() {
    QImage image = style::blank(346, 153, QColor(255, 255, 204));
    QPainter p(&image);
    style::prepare(p);
    p.setPen(QPen(QColor(210, 190, 110), 2));
    p.drawRect(QRectF(1, 1, 344, 151));
    style::text(p, QRectF(0, 4, 346, 30), QStringLiteral("Zemiko"), style::script(26),
                QColor(180, 30, 40));
    const QStringList lines = {
        QStringLiteral("Azerbaijani alphabet for children"),
        QStringLiteral("uşaqlar üçün Azərbaycan əlifbası"),
        QStringLiteral("© Zemiko · %1").arg(art::email()),
        art::webAddress(),
        QStringLiteral("Free software, given away free of charge."),
        QStringLiteral("Azad proqramdır, pulsuz paylanır."),
    };
    const QFont font = art::font(QStringLiteral("DejaVu Sans"), 12);
    for (int i = 0; i < lines.size(); ++i)
        style::text(p, QRectF(0, 36 + i * 18.5, 346, 18), lines[i], font, ink);
    p.end();
    art::savePng(image, "resources/art/info/notice.png");
}

void flamingo() {
    const QImage full = art::emojiSvg(QStringLiteral("flamingo"), 240);
    // The bird is taller than wide: cut the 161 px around its middle (counted
    // in pixels of the picture's scale).
    const int s = art::scale();
    int left = full.width(), right = 0;
    for (int y = 0; y < full.height(); ++y)
        for (int x = 0; x < full.width(); ++x)
            if (qAlpha(full.pixel(x, y)) > 0) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    if (right - left + 1 > 161 * s) qFatal("the flamingo is wider than its picture");
    const int middle = (left + right + 1) / 2;
    art::savePng(full.copy(middle - 161 * s / 2, 0, 161 * s, 240 * s),
                 "resources/art/info/flamingo.png");
}

// Interlocking blue rings in a 4 x 8 lattice, one letter pair of the alphabet in
// each. Every ring passes over its neighbours in its upper right quarter and
// under them elsewhere, which links each ring with the next.
void ornament() {
    const QStringList pairs = QStringLiteral("A a,B b,C c,Ç ç,D d,E e,Ə ə,F f,G g,Ğ ğ,H h,X x,"
                                             "I ı,İ i,J j,K k,Q q,L l,M m,N n,O o,Ö ö,P p,"
                                             "R r,S s,Ş ş,T t,U u,Ü ü,V v,Y y,Z z")
                                  .split(u',');
    QImage image = style::blank(281, 497);
    QPainter p(&image);
    style::prepare(p);
    const qreal rx = 36, ry = 33;
    const auto centre = [](int column, int row) {
        return QPointF(42 + column * (197.0 / 3), 42 + row * 59.0);
    };
    const QPen edge(QColor(15, 45, 130), 11, Qt::SolidLine, Qt::FlatCap);
    const QPen face(QColor(40, 110, 220), 7, Qt::SolidLine, Qt::FlatCap);
    const auto arc = [&](const QRectF &bounds, qreal start, qreal sweep) {
        QPainterPath path;
        path.arcMoveTo(bounds, start);
        path.arcTo(bounds, start, sweep);
        return path;
    };
    for (int row = 7; row >= 0; --row)
        for (int column = 0; column < 4; ++column) {
            QPainterPath ring;
            ring.addEllipse(centre(column, row), rx, ry);
            p.strokePath(ring, edge);
            p.strokePath(ring, face);
        }
    for (int row = 7; row >= 0; --row)
        for (int column = 0; column < 4; ++column) {
            const QPointF c = centre(column, row);
            const QRectF bounds(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
            // The face runs a little past the edge lines so that no seam shows
            // where the redrawn quarter ends.
            p.strokePath(arc(bounds, -2, 94), edge);
            p.strokePath(arc(bounds, -5, 100), face);
        }
    for (int i = 0; i < pairs.size(); ++i) {
        const QPointF c = centre(i % 4, i / 4);
        style::text(p, QRectF(c.x() - 30, c.y() - 16, 60, 32), pairs[i], style::reading(22),
                    letterRed, Qt::white, 3);
    }
    p.end();
    art::savePng(image, "resources/art/info/ornament.png");
}

void tile(const QString &letter, const QColor &colour, const QString &path) {
    QImage image = style::blank(96, 96);
    QPainter p(&image);
    style::prepare(p);
    QLinearGradient ground(0, 2, 0, 94);
    ground.setColorAt(0, QColor(255, 255, 215));
    ground.setColorAt(1, QColor(255, 240, 170));
    style::framed(p, QRectF(2, 2, 92, 92), {colour, 5, 16.5, 11.5}, ground);
    style::text(p, QRectF(0, 0, 96, 92), letter, style::reading(70), colour);
    p.end();
    art::savePng(image, path);
}

void tiles() {
    tile(QStringLiteral("a"), letterRed, "resources/art/info/list_0.png");
    tile(QStringLiteral("A"), QColor(30, 80, 200), "resources/art/info/list_1.png");
    QImage image = style::blank(96, 96);
    QPainter p(&image);
    style::logo(p, QRectF(19, 19, 58, 58));
    p.end();
    art::savePng(image, "resources/art/info/list_2.png");
}

art::Register keys("info-keyboards", &keyboards);
art::Register cd("info-disc", &disc);
art::Register text("info-notice", &notice);
art::Register bird("info-flamingo", &flamingo);
art::Register rings("info-ornament", &ornament);
art::Register glyphs("info-tiles", &tiles);

} // namespace
