#include "controls/MouseEvents.h"

#include "controls/Errors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace ctl {

namespace {
void call(const Handler &handler) {
    if (handler) runHandler(handler);
}

// A leave that came while an error report was up. Qt sends one to the control
// under the pointer as the modal box opens, though the pointer may not have
// moved; the next enter or move after the report decides: back over the same
// control, it never left, anywhere else, the leave runs then.
class DeferredLeave : public QObject {
public:
    DeferredLeave(QWidget *control, Handler leave)
        : control(control)
        , leave(std::move(leave)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (reportShowing() || !watched->isWidgetType() ||
            (event->type() != QEvent::Enter && event->type() != QEvent::MouseMove))
            return false;
        auto *target = static_cast<QWidget *>(watched);
        // Entering comes down from the window through each parent: those do not tell.
        if (control && target->isAncestorOf(control)) return false;
        const bool stayed = control && (target == control || control->isAncestorOf(target));
        qApp->removeEventFilter(this);
        deleteLater();
        if (control && !stayed) call(leave);
        return false;
    }

private:
    QPointer<QWidget> control;
    Handler leave;
};
} // namespace

MouseEvents::MouseEvents(QWidget *control, ClickOrder order)
    : control(control)
    , order(order) {
    control->setMouseTracking(true);
}

bool MouseEvents::handle(QEvent *event) {
    switch (event->type()) {
    case QEvent::Enter:
        entered = true;
        return false;
    case QEvent::MouseMove:
        entered = true;
        // With a button held the pressed control keeps getting the moves, as
        // the platform's capture does.
        call(handlers.onMouseMove);
        return true;
    case QEvent::Leave:
        // Qt repeats a leave to the control it last saw under the pointer when
        // a modal report opens from a handler of the next control: not twice.
        if (!std::exchange(entered, false)) return false;
        if (reportShowing()) {
            if (handlers.onMouseLeave) new DeferredLeave(control, handlers.onMouseLeave);
        } else {
            call(handlers.onMouseLeave);
        }
        return false;
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton, true);
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a click only on speed buttons.
        press(static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton,
              order == ClickOrder::UpThenClick);
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        release(mouse->button() == Qt::LeftButton,
                control->rect().contains(mouse->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

void MouseEvents::press(bool isLeft, bool clickAllowed) {
    if (isLeft) {
        leftPressed = true;
        clickPending = clickAllowed;
        control->update();
    }
    call(handlers.onMouseDown);
}

void MouseEvents::release(bool isLeft, bool inside) {
    const bool isClick = isLeft && leftPressed && clickPending && inside;
    if (isLeft) {
        leftPressed = false;
        clickPending = false;
        control->update();
    }
    auto click = [&] {
        if (!isClick) return;
        if (beforeClick) beforeClick();
        call(handlers.onClick);
    };
    if (order == ClickOrder::ClickThenUp) {
        click();
        call(handlers.onMouseUp);
    } else {
        call(handlers.onMouseUp);
        click();
    }
}

} // namespace ctl
