#include "controls/EvenLines.h"

#include "controls/Panel.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ctl {

namespace {

// A rectangle of `widget`'s coordinates in the device pixels Qt clips it to.
QRect clipped(const QTransform &toDevice, const QRect &rect) {
    const QRectF device = toDevice.mapRect(QRectF(rect));
    return QRect(QPoint(qRound(device.left()), qRound(device.top())),
                 QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
}

// How many device pixels a gap of `width` design pixels takes: the most Qt's
// rounding of its two edges ever gives it.
int gapPixels(int width, qreal scale) {
    return int(std::ceil(width * scale - 1e-6));
}

} // namespace

QRect evenPlace(const QWidget &control, const QTransform &toDevice) {
    const QRect c = control.geometry();
    const QRect mine = clipped(toDevice, QRect(QPoint(0, 0), c.size()));
    const qreal scale = toDevice.m11();
    const QWidget *panel = control.parentWidget();
    if (scale == std::floor(scale) || control.isWindow() || !qobject_cast<const Panel *>(panel))
        return mine;
    // Per side, the design gap; a gap between two controls widens into the
    // nearer one only, the one before it.
    int left = c.left(), top = c.top();
    int right = panel->width() - c.x() - c.width(), bottom = panel->height() - c.y() - c.height();
    for (const QObject *object : panel->children()) {
        const auto *other = qobject_cast<const QWidget *>(object);
        if (!other || other == &control || other->isHidden() || other->isWindow()) continue;
        const QRect o = other->geometry();
        const bool beside = o.top() <= c.bottom() && o.bottom() >= c.top();
        const bool above = o.left() <= c.right() && o.right() >= c.left();
        if (beside && o.x() >= c.x() + c.width())
            right = std::min(right, o.x() - c.x() - c.width());
        if (beside && o.x() + o.width() <= c.x()) left = 0;
        if (above && o.y() >= c.y() + c.height())
            bottom = std::min(bottom, o.y() - c.y() - c.height());
        if (above && o.y() + o.height() <= c.y()) top = 0;
    }
    // The gaps' far sides, where Qt clips the panel or the next control.
    const QRect whole = clipped(toDevice, QRect(-c.topLeft(), panel->size()));
    const QRect reach = clipped(toDevice, QRect(0, 0, c.width() + right, c.height() + bottom));
    QRect kept = mine;
    if (left > 0) kept.setLeft(std::max(mine.left(), whole.left() + gapPixels(left, scale)));
    if (top > 0) kept.setTop(std::max(mine.top(), whole.top() + gapPixels(top, scale)));
    if (right > 0) kept.setRight(std::min(mine.right(), reach.right() - gapPixels(right, scale)));
    if (bottom > 0)
        kept.setBottom(std::min(mine.bottom(), reach.bottom() - gapPixels(bottom, scale)));
    return kept;
}

namespace {

// Paints the panels' colour over what a control or its descendants painted in
// the widened gaps of every panel it lies on.
class GapPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(object);
        const qreal scale = widget->devicePixelRatioF();
        if (scale == std::floor(scale) || object == delivering || !onPanel(widget)) return false;
        // The control paints first, through its own filters too (a scroll
        // area paints its viewport so).
        QObject *outer = std::exchange(delivering, object);
        QCoreApplication::sendEvent(object, event);
        delivering = outer;
        QPainter painter(widget);
        const QTransform toWidget = painter.deviceTransform().inverted();
        for (QWidget *control = widget; !control->isWindow(); control = control->parentWidget()) {
            const auto *panel = qobject_cast<const Panel *>(control->parentWidget());
            if (!panel) continue;
            // In the control's own coordinates, scaled and moved as the widget's.
            const QPoint offset = widget->mapTo(control, QPoint(0, 0));
            QTransform toDevice = painter.deviceTransform();
            toDevice.translate(-offset.x(), -offset.y());
            const QRegion taken =
                QRegion(clipped(toDevice, control->rect())) - evenPlace(*control, toDevice);
            for (const QRect &rect : taken)
                painter.fillRect(toWidget.mapRect(QRectF(rect)), panel->color());
        }
        return true;
    }

private:
    QObject *delivering = nullptr;

    static bool onPanel(const QWidget *widget) {
        for (; !widget->isWindow(); widget = widget->parentWidget())
            if (qobject_cast<const Panel *>(widget->parentWidget())) return true;
        return false;
    }
};

} // namespace

void keepGapsEven() {
    static GapPainter *painter = [] {
        auto *p = new GapPainter(qApp);
        qApp->installEventFilter(p);
        return p;
    }();
    Q_UNUSED(painter);
}

DeviceFrame::DeviceFrame(QPainter &painter, const QWidget &control)
    : painter(painter)
    , toDevice(painter.deviceTransform())
    , inside(evenPlace(control, toDevice)) {}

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
