// The grammar picture: the 32 letters split into vowels and consonants, each
// group under its own heading, in the keypads' colours.
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor vowelInk(215, 0, 0);
const QColor consonantInk(20, 40, 150);

// One letter pair on a small rounded card.
void drawCard(QPainter &p, const QRectF &card, const QString &pair, const QColor &ink) {
    p.setPen(QPen(ink.lighter(170), 2));
    p.setBrush(QColor(255, 255, 205));
    p.drawRoundedRect(card, 10, 10);
    p.setPen(ink);
    p.setFont(art::font("Andika", 34, true));
    // A thin space keeps the widest pair (M m) inside its card.
    p.drawText(card.adjusted(0, 0, 0, -2), Qt::AlignCenter,
               QString(pair).replace(u' ', QChar(0x2009)));
}

void drawHeading(QPainter &p, const QPointF &at, const QString &word, const QString &count,
                 const QColor &ink) {
    p.setPen(ink);
    p.setFont(art::font("Andika", 30, true));
    p.drawText(at, word);
    const qreal wordWidth = QFontMetricsF(p.font()).horizontalAdvance(word);
    p.setPen(ink.lighter(150));
    p.setFont(art::font("Andika", 22));
    p.drawText(at + QPointF(wordWidth + 12, 0), count);
}

void renderGrammar() {
    QImage image = art::canvas(900, 335, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 335);
    ground.setColorAt(0, QColor(255, 255, 255));
    ground.setColorAt(1, QColor(236, 244, 255));
    p.fillRect(QRect(0, 0, 900, 335), ground);

    const QStringList vowels = {"A a", "E e", "Ə ə", "I ı", "İ i", "O o", "Ö ö", "U u", "Ü ü"};
    const QStringList consonants = {"B b", "C c", "Ç ç", "D d", "F f", "G g", "Ğ ğ", "H h",
                                    "X x", "J j", "K k", "Q q", "L l", "M m", "N n", "P p",
                                    "R r", "S s", "Ş ş", "T t", "V v", "Y y", "Z z"};
    const qreal cardWidth = 69, cardHeight = 60, gap = 4, left = 12;
    const auto cardAt = [&](int column, qreal top) {
        return QRectF(left + column * (cardWidth + gap), top, cardWidth, cardHeight);
    };

    drawHeading(p, {left + 4, 40}, "saitlər", "9 sait", vowelInk);
    for (int i = 0; i < vowels.size(); ++i)
        drawCard(p, cardAt(i, 52), vowels[i], vowelInk);

    drawHeading(p, {left + 4, 162}, "samitlər", "23 samit", consonantInk);
    for (int i = 0; i < consonants.size(); ++i)
        drawCard(p, cardAt(i % 12, i < 12 ? 174 : 174 + cardHeight + 10), consonants[i],
                 consonantInk);

    // The vowel row has room to its right for the whole count.
    p.setPen(QColor(90, 90, 90));
    p.setFont(art::font("Andika", 22, true));
    p.drawText(QRectF(cardAt(9, 52).left() + 10, 52, 3 * (cardWidth + gap) - 10, cardHeight),
               Qt::AlignCenter, "32 hərf");
    p.end();
    art::saveJpeg(image, "media/IMAGE/Qramatika.JPG", 92);
}

const art::Register reg("elyazma_grammar", &renderGrammar);

} // namespace
