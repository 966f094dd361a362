#include "controls/EvenLines.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace ctl {

DeviceFrame::DeviceFrame(QPainter &painter, const QRect &rect)
    : painter(painter)
    , toDevice(painter.deviceTransform()) {
    const QRectF device = toDevice.mapRect(QRectF(rect));
    inside = QRect(QPoint(qRound(device.left()), qRound(device.top())),
                   QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
}

void DeviceFrame::ring(const QColor &topLeft, const QColor &bottomRight, Qt::Edges sides,
                       int width) {
    // Widgets are only ever scaled and moved, never turned: one factor serves both axes.
    const int n = std::max(1, int(std::lround(width * toDevice.m11())));
    const QRect r = inside;
    if (sides & Qt::TopEdge) fill(QRect(r.left(), r.top(), r.width(), n), topLeft);
    if (sides & Qt::LeftEdge) fill(QRect(r.left(), r.top(), n, r.height()), topLeft);
    if (sides & Qt::BottomEdge)
        fill(QRect(r.left(), r.bottom() - n + 1, r.width(), n), bottomRight);
    if (sides & Qt::RightEdge) fill(QRect(r.right() - n + 1, r.top(), n, r.height()), bottomRight);
    inside.adjust(n, n, -n, -n);
}

void DeviceFrame::fill(const QRect &device, const QColor &color) {
    // Mapped back, the rectangle's edges fall on whole device pixels again.
    painter.fillRect(toDevice.inverted().mapRect(QRectF(device)), color);
}

} // namespace ctl
