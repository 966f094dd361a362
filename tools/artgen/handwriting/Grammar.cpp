// The grammar picture: the 32 letters split into vowels and consonants, each
// group under its own heading, in the keypads' colours.
#include "Art.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace {

const QColor vowelInk(215, 0, 0);
const QColor consonantInk(20, 40, 150);

const qreal cardWidth = 69, cardHeight = 60, frameWidth = 2;
// Free paper kept between the letters and a card's frame, in pixels.
const qreal margin = 8;

// A pair as lettered: a hair space keeps it compact, so the type can be larger.
QString lettered(const QString &pair) {
    return QString(pair).replace(u' ', QChar(0x200A));
}

// One type size for every card: the largest, up to 34 px, at which the widest
// pair keeps the margin on both sides.
QFont cardType(const QStringList &pairs) {
    for (int px = 34;; --px) {
        const QFont font = art::font("Andika", px, true);
        const QFontMetricsF metrics(font);
        const bool fits = std::all_of(pairs.begin(), pairs.end(), [&](const QString &pair) {
            return metrics.tightBoundingRect(lettered(pair)).width() <=
                   cardWidth - frameWidth - 2 * margin;
        });
        if (fits) return font;
    }
}

// One letter pair on a small rounded card, centred across by its ink.
void drawCard(QPainter &p, const QRectF &card, const QString &pair, const QFont &font,
              const QColor &ink) {
    p.setPen(QPen(ink.lighter(170), frameWidth));
    p.setBrush(QColor(255, 255, 205));
    p.drawRoundedRect(card, 10, 10);
    p.setPen(ink);
    p.setFont(font);
    const QString text = lettered(pair);
    const QFontMetricsF metrics(font);
    const qreal shift =
        metrics.horizontalAdvance(text) / 2 - metrics.tightBoundingRect(text).center().x();
    p.drawText(card.adjusted(shift, 0, shift, -2), Qt::AlignCenter, text);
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
    const qreal gap = 4, left = 12;
    const QFont type = cardType(vowels + consonants);
    const auto cardAt = [&](int column, qreal top) {
        return QRectF(left + column * (cardWidth + gap), top, cardWidth, cardHeight);
    };

    drawHeading(p, {left + 4, 40}, "saitlər", "9 sait", vowelInk);
    for (int i = 0; i < vowels.size(); ++i)
        drawCard(p, cardAt(i, 52), vowels[i], type, vowelInk);

    drawHeading(p, {left + 4, 162}, "samitlər", "23 samit", consonantInk);
    for (int i = 0; i < consonants.size(); ++i)
        drawCard(p, cardAt(i % 12, i < 12 ? 174 : 174 + cardHeight + 10), consonants[i], type,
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
