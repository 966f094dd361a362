#include "controls/MouseEvents.h"

#include "controls/Errors.h"
#include "controls/FittingView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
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
        // Entering comes down from the window through each parent: those do not
        // tell (Qt counts a widget as its own ancestor).
        if (control && target != control && target->isAncestorOf(control)) return false;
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

// The controls the pointer is over, as far as their own events tell.
QList<MouseEvents *> &pointedAt() {
    static QList<MouseEvents *> controls;
    return controls;
}
} // namespace

// Qt sends a leave to the control it last sent a mouse event to. A modal report
// opened from a release handler makes it remember the control that opened the
// report, though the pointer may meanwhile have entered another one, which is
// then never told that the pointer left. So every move and leave of a window
// is checked here against the controls that believe the pointer is over them.
class PointerWatch : public QObject {
public:
    PointerWatch()
        : QObject(qApp) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!watched->isWindowType() ||
            (event->type() != QEvent::MouseMove && event->type() != QEvent::Leave) ||
            pointedAt().isEmpty())
            return false;
        const auto *window = static_cast<QWindow *>(watched);
        QPoint pos;
        if (event->type() == QEvent::MouseMove)
            pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        for (MouseEvents *over : QList(pointedAt()))
            if (pointedAt().contains(over))
                over->leaveIfElsewhere(window, event->type() == QEvent::MouseMove ? &pos : nullptr);
        return false;
    }
};

MouseEvents::MouseEvents(QWidget *control, ClickOrder order)
    : control(control)
    , order(order) {
    control->setMouseTracking(true);
    static QPointer<PointerWatch> watch;
    if (!watch) watch = new PointerWatch;
}

MouseEvents::~MouseEvents() {
    pointedAt().removeOne(this);
}

void MouseEvents::setEntered(bool over) {
    entered = over;
    if (!over)
        pointedAt().removeOne(this);
    else if (!pointedAt().contains(this))
        pointedAt().append(this);
}

void MouseEvents::leaveIfElsewhere(const QWindow *window, const QPoint *pos) {
    // A control with a button held on it keeps the pointer, as the platform's capture does.
    QWidget *top = shownWindow(control);
    if (held || top->windowHandle() != window) return;
    if (pos) {
        const QWidget *under = controlAt(top, *pos);
        if (under && (under == control || control->isAncestorOf(under))) return;
    }
    // Through the control's own event(), so that it forgets its hover look too.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(control, &leave);
}

bool MouseEvents::handle(QEvent *event) {
    switch (event->type()) {
    case QEvent::Enter:
        setEntered(true);
        return false;
    case QEvent::MouseMove:
        // A hidden control takes no input, though Qt hands it the moves of a
        // hold that began before it was hidden.
        if (!control->isVisible()) return true;
        setEntered(true);
        // With a button held the pressed control keeps getting the moves, as
        // the platform's capture does.
        call(handlers.onMouseMove);
        return true;
    case QEvent::Leave:
        // Qt repeats a leave to the control it last saw under the pointer when
        // a modal report opens from a handler of the next control: not twice.
        if (!entered) return false;
        setEntered(false);
        if (reportShowing()) {
            if (handlers.onMouseLeave) new DeferredLeave(control, handlers.onMouseLeave);
        } else {
            call(handlers.onMouseLeave);
        }
        return false;
    case QEvent::Hide:
        // Hidden while held (Esc closes the window under the pointer), the
        // control gets no release: the hold ends here, with no click.
        if (std::exchange(held, {})) {
            clickPending = false;
            call(handlers.onMouseUp);
        }
        return false;
    case QEvent::MouseButtonPress:
        press(static_cast<QMouseEvent *>(event)->button(), true);
        return true;
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is a click only on speed buttons.
        press(static_cast<QMouseEvent *>(event)->button(), order == ClickOrder::UpThenClick);
        return true;
    case QEvent::MouseButtonRelease: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        // The release of a hold that ended when the control was hidden.
        if (!(held & mouse->button())) return true;
        release(mouse->button(), control->rect().contains(mouse->position().toPoint()));
        return true;
    }
    default:
        return false;
    }
}

void MouseEvents::press(Qt::MouseButton button, bool clickAllowed) {
    held |= button;
    if (button == Qt::LeftButton) clickPending = clickAllowed;
    call(handlers.onMouseDown);
}

void MouseEvents::release(Qt::MouseButton button, bool inside) {
    const bool isLeft = button == Qt::LeftButton;
    const bool isClick = isLeft && clickPending && inside;
    held &= ~button;
    if (isLeft) clickPending = false;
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
