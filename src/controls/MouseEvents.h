#pragma once

#include <functional>
#include <qnamespace.h>

class QEvent;
class QPoint;
class QWidget;
class QWindow;

namespace ctl {

using Handler = std::function<void()>;

// The handlers a design binds to a control; an empty one is not bound.
struct MouseHandlers {
    Handler onMouseMove;  // pointer moves over the control (or, with a button held on it, anywhere)
    Handler onMouseLeave; // pointer leaves the control
    Handler onMouseDown;  // any button pressed
    Handler onMouseUp;    // any button released
    Handler onClick;      // left press and release on the control, released inside
};

// The order in which a control reports a release that completes a click.
enum class ClickOrder {
    ClickThenUp, // labels, images, shapes: the click runs first, then the release handler
    UpThenClick, // speed buttons: the release handler, then the click if still over
};

// Turns Qt's mouse events into the handler calls the windows are written
// against, in the one order above. Every control routes its events through
// one of these, so no window re-implements the order.
class MouseEvents {
public:
    MouseEvents(QWidget *control, ClickOrder order);
    ~MouseEvents();
    MouseEvents(const MouseEvents &) = delete;
    MouseEvents &operator=(const MouseEvents &) = delete;

    // Called from the control's event(); returns true when the event was a mouse
    // event it handled.
    bool handle(QEvent *event);

    MouseHandlers handlers;

    // Lets a speed button react to a click (group, down state) before its handler.
    std::function<void()> beforeClick;
    // Lets a control draw its pressed look; it repaints itself when that changes.
    bool leftHeld() const { return held & Qt::LeftButton; }

private:
    friend class PointerWatch;
    void press(Qt::MouseButton button, bool clickAllowed);
    void release(Qt::MouseButton button, bool inside);
    void setEntered(bool over);
    // The pointer moved on (or left) a window where it is no longer over this control.
    void leaveIfElsewhere(const QWindow *window, const QPoint *pos);

    QWidget *control;
    ClickOrder order;
    bool entered = false;  // the pointer is over the control as far as its events tell
    Qt::MouseButtons held; // pressed on this control and not yet released
    bool clickPending = false;
};

} // namespace ctl
