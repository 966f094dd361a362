#include "controls/Panel.h"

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
    QRect r = rect();
    auto frame = [&](const QColor &topLeft, const QColor &bottomRight, Qt::Edges sides) {
        const int x1 = r.left(), y1 = r.top(), x2 = r.right(), y2 = r.bottom();
        painter.setPen(topLeft);
        if (sides & Qt::TopEdge) painter.drawLine(x1, y1, x2, y1);
        if (sides & Qt::LeftEdge) painter.drawLine(x1, y1, x1, y2);
        painter.setPen(bottomRight);
        if (sides & Qt::BottomEdge) painter.drawLine(x1, y2, x2, y2);
        if (sides & Qt::RightEdge) painter.drawLine(x2, y1, x2, y2);
        r.adjust(1, 1, -1, -1);
    };
    auto bevel = [&](Bevel b) {
        const QColor light = fill.lighter(160), dark = fill.darker(200);
        if (b == Bevel::Raised) frame(light, dark, edges);
        if (b == Bevel::Lowered) frame(dark, light, edges);
    };
    // The bevel edges choose the bevels' sides only: a single border has four.
    if (border)
        frame(Qt::black, Qt::black, Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge);
    bevel(outer);
    bevel(inner);
}

} // namespace ctl
