#pragma once

#include <functional>

class QEvent;
class QWidget;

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

    // Called from the control's event(); returns true when the event was a mouse
    // event it handled.
    bool handle(QEvent *event);

    MouseHandlers handlers;

    // Lets a speed button react to a click (group, down state) before its handler.
    std::function<void()> beforeClick;
    // Lets a control draw its pressed look.
    bool leftHeld() const { return leftPressed; }

private:
    void press(bool isLeft, bool clickAllowed);
    void release(bool isLeft, bool inside);

    QWidget *control;
    ClickOrder order;
    bool entered = false; // the pointer is over the control as far as its events tell
    bool leftPressed = false;
    bool clickPending = false;
};

} // namespace ctl
