#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace ctl {

// Shows one widget whole, drawn smaller by a factor below 1, where its window
// is too small for it at the scale Qt draws at. Qt itself draws no smaller
// than its screen's factor of 1 (its painter clamps the device pixel ratio),
// so the factor is this view's transform. The widget keeps its own size and
// coordinates, and takes the pointer and keys through the view.
class FittingView : public QGraphicsView {
    Q_OBJECT

public:
    explicit FittingView(QWidget *parent);

    // Takes `content` into the view (from any parent it had), scaled by `factor`.
    void fit(QWidget *content, qreal factor);
    // Gives the widget up; its caller gives it a parent again.
    QWidget *release();
    QWidget *content() const;

private:
    QGraphicsProxyWidget *proxy;
};

// The window a control is shown in: its own window, or, for a control within
// a fitting view, the window of the view.
QWidget *shownWindow(QWidget *control);
// The control under a point of a window (window coordinates), also where that
// point lies within a fitting view; null where none is.
QWidget *controlAt(QWidget *window, QPoint pos);

} // namespace ctl
