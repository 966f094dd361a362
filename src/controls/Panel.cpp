#include "controls/Panel.h"

#include "controls/EvenLines.h"

#include <QPainter>

namespace ctl {

Panel::Panel(QWidget *parent, const QString &name, const QRect &geometry, const QColor &color)
    : QWidget(parent)
    , fill(color) {
    setObjectName(name);
    setGeometry(geometry);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::setColor(const QColor &color) {
    if (fill == color) return;
    fill = color;
    update();
}

void Panel::setBevels(Bevel outerBevel, Bevel innerBevel, bool singleBorder) {
    outer = outerBevel;
    inner = innerBevel;
    border = singleBorder;
    update();
}

void Panel::setBevelEdges(Qt::Edges bevelEdges) {
    edges = bevelEdges;
    update();
}

void Panel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), fill);
    DeviceFrame frame(painter, rect());
    auto bevel = [&](Bevel b) {
        const QColor light = fill.lighter(160), dark = fill.darker(200);
        if (b == Bevel::Raised) frame.ring(light, dark, edges);
        if (b == Bevel::Lowered) frame.ring(dark, light, edges);
    };
    // The bevel edges choose the bevels' sides only: a single border has four.
    if (border) frame.ring(Qt::black, Qt::black, allEdges);
    bevel(outer);
    bevel(inner);
}

} // namespace ctl
