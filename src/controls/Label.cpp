#include "controls/Label.h"

#include <QEvent>
#include <algorithm>
#include <utility>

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
    whenShown([this] { resize(sizeHint()); });
}

void Label::shrinkFontToFit(const QStringList &texts) {
    whenShown([this, texts, room = width()] {
        QFont smaller = font();
        const auto tooWide = [&] {
            const QFontMetrics metrics(smaller);
            return std::ranges::any_of(
                texts, [&](const QString &text) { return metrics.horizontalAdvance(text) > room; });
        };
        while (smaller.pixelSize() > 8 && tooWide())
            smaller.setPixelSize(smaller.pixelSize() - 1);
        setFont(smaller);
    });
}

void Label::whenShown(std::function<void()> measuring) {
    if (isVisible())
        measuring();
    else
        measuringWhenShown.push_back(std::move(measuring));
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
    // Before the label is painted.
    if (e->type() == QEvent::Show)
        for (const auto &measuring : std::exchange(measuringWhenShown, {}))
            measuring();
    return mouse.handle(e) || QLabel::event(e);
}

} // namespace ctl
