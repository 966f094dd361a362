#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

class QPainter;
class QWidget;

namespace ctl {

// A control's frame laid on whole device pixels. At a fractional scale a line
// one design pixel wide, drawn by Qt, covers one or two device pixels
// depending on where it falls; these lines are as many device pixels wide as
// the scale makes their width, rounded, wherever they fall, so that lines the
// design draws equally wide come out equally wide.
class DeviceFrame {
public:
    // Around the control the painter paints, inside what the gaps beside it
    // take (see keepGapsEven).
    DeviceFrame(QPainter &painter, const QWidget &control);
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

// The lines where a panel shows between the controls on it, and between them
// and its edges, equally wide. Qt clips each control to its place scaled and
// rounded edge by edge, so a gap one design pixel wide comes out one or two
// device pixels wide depending on where it falls; no control can paint past
// its clip, so every gap is given the larger of the two: once a control and
// its descendants have painted, the device pixels of theirs that the widened
// gap takes get the panel's colour. At whole scales no gap changes.
void keepGapsEven();
// The device pixels, of those Qt clips `control` to, that it keeps once the
// gaps beside it on its panel have taken theirs; `toDevice` maps its own
// coordinates to the device's.
QRect evenPlace(const QWidget &control, const QTransform &toDevice);

inline constexpr Qt::Edges allEdges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;

} // namespace ctl
