#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;

namespace ctl {

// A control's frame laid on whole device pixels. At a fractional scale a line
// one design pixel wide, drawn by Qt, covers one or two device pixels
// depending on where it falls; these lines are as many device pixels wide as
// the scale makes their width, rounded, wherever they fall, so that lines the
// design draws equally wide come out equally wide.
class DeviceFrame {
public:
    // Around the given rectangle of the painter's coordinates.
    DeviceFrame(QPainter &painter, const QRect &rect);
    // One ring on the given sides, `width` design pixels wide: top and left in
    // the first colour, then bottom and right in the second. The next ring
    // lies inside it.
    void ring(const QColor &topLeft, const QColor &bottomRight, Qt::Edges sides, int width = 1);

private:
    void fill(const QRect &device, const QColor &color);

    QPainter &painter;
    QTransform toDevice;
    QRect inside; // in device pixels
};

inline constexpr Qt::Edges allEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

} // namespace ctl
