#include "controls/Shape.h"

#include "controls/EvenLines.h"

#include <QPainter>

namespace ctl {

Shape::Shape(QWidget *parent, const QString &name, const QRect &geometry)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
}

void Shape::setPen(const QColor &color, int width) {
    outline.setColor(color);
    outline.setWidth(width);
    update();
}

void Shape::setBrush(const QColor &color) {
    fill = color;
    clear = false;
    update();
}

void Shape::setClearBrush() {
    clear = true;
    update();
}

bool Shape::event(QEvent *e) {
    return mouse.handle(e) || QWidget::event(e);
}

void Shape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (!clear) painter.fillRect(rect(), fill);
    // The pen lies inside the control, as wide pens do on the original shapes.
    if (outline.width() > 0)
        DeviceFrame(painter, rect())
            .ring(outline.color(), outline.color(), allEdges, outline.width());
}

} // namespace ctl
