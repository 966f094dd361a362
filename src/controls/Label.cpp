#include "controls/Label.h"

#include <algorithm>

namespace ctl {

Label::Label(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption)
    : QLabel(caption, parent) {
    setObjectName(name);
    setGeometry(geometry);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setFontColor(const QColor &color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

QColor Label::fontColor() const {
    return palette().color(QPalette::WindowText);
}

void Label::setBackground(const QColor &color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
}

QColor Label::background() const {
    return palette().color(QPalette::Window);
}

void Label::setTransparent() {
    setAutoFillBackground(false);
}

void Label::sizeToText() {
    resize(sizeHint());
}

QMargins Label::inkCentringMargins(const QFont &font, int height, const QString &letters) {
    const QFontMetrics metrics(font);
    const QRect ink = metrics.tightBoundingRect(letters); // relative to the baseline
    const int lineBaseline = (height - metrics.height()) / 2 + metrics.ascent();
    const int inkBaseline = (height - ink.height()) / 2 - ink.top();
    // Shrinking the contents on one side moves the centred line by half as much.
    const int shift = inkBaseline - lineBaseline;
    return {0, std::max(0, 2 * shift), 0, std::max(0, -2 * shift)};
}

bool Label::event(QEvent *e) {
    return mouse.handle(e) || QLabel::event(e);
}

} // namespace ctl
