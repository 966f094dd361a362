#include "controls/TextStrip.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace ctl {

namespace {

// A line edit's room between its contents and its text.
constexpr int horizontalMargin = 2;
// Below this a text would no longer be read; one still too wide shows from its start.
constexpr int smallestPixelHeight = 8;

// Lays the text out on one line, its blanks included, and says how wide it is
// as a line edit counts it.
int layOut(QTextLayout &layout) {
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return qRound(line.naturalTextWidth()) + 1;
}

} // namespace

TextStrip::TextStrip(QWidget *parent, const QString &name, const QRect &geometry)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextStrip::setColors(const QColor &background, const QColor &text) {
    QPalette p = palette();
    p.setColor(QPalette::Base, background);
    p.setColor(QPalette::Text, text);
    setPalette(p);
}

void TextStrip::setText(const QString &text) {
    if (text == shown) return;
    shown = text;
    update();
    emit textChanged(shown);
}

// A line edit would scroll a text too wide to its start and cut its end off:
// "çərşənbə axşamı" would lose its last letter and read as another word.
QFont TextStrip::shownFont() const {
    QFont fitting = font();
    QTextLayout layout(shown, fitting);
    const int room = width() - 2 * horizontalMargin;
    while (layOut(layout) > room && fitting.pixelSize() > smallestPixelHeight) {
        fitting.setPixelSize(fitting.pixelSize() - 1);
        layout.setFont(fitting);
    }
    return fitting;
}

// Where a line edit puts its text: centred in both directions, or from the
// start when it does not fit, within its own margins.
void TextStrip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    if (shown.isEmpty()) return;

    const QFont drawn = shownFont();
    QTextLayout layout(shown, drawn);
    const int widthUsed = layOut(layout);
    const QTextLine line = layout.lineAt(0);

    const QFontMetrics metrics(drawn);
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    const QRect lineRect(horizontalMargin, (height() - lineHeight + 1) / 2,
                         width() - 2 * horizontalMargin, lineHeight);
    const int scroll = widthUsed <= lineRect.width() ? (widthUsed - lineRect.width()) / 2 : 0;
    const QPoint topLeft =
        lineRect.topLeft() - QPoint(scroll, qRound(line.ascent()) - metrics.ascent());
    painter.setClipRect(rect());
    painter.setPen(palette().text().color());
    layout.draw(&painter, topLeft);
}

} // namespace ctl
