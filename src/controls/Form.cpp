#include "controls/Form.h"

#include "controls/Errors.h"
#include "controls/WindowManager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace ctl {

namespace {
// The frame the window manager adds, learnt from the windows it framed; a
// window not yet shown has no frame of its own to ask.
QMargins knownFrame;
// The key event that the preview is handing on to its control itself.
const QEvent *forwarding = nullptr;
} // namespace

Form::Form(const QString &name, Qt::WindowFlags flags)
    : QWidget(nullptr, flags) {
    setObjectName(name);
    // Qt asks for hints only in the active window; the hint filter asks
    // instead whether the program is active at all.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    qApp->installEventFilter(this);
}

Form::~Form() {
    qApp->removeEventFilter(this);
}

void Form::create(bool visible) {
    runHandler([this] { FormCreate(); });
    if (visible) show();
}

int Form::outerWidth() const {
    const int framed = frameGeometry().width();
    return framed > width() ? framed : width() + knownFrame.left() + knownFrame.right();
}

QSize Form::outerSize() const {
    const QSize framed = frameGeometry().size();
    return framed.height() > height() ? framed : size().grownBy(knownFrame);
}

void Form::keepWithinAvailableArea() {
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = display->availableGeometry();
    const QSize outer = outerSize();
    // Up (or left) as far as needed, and never past the top (or left) edge.
    const int left = std::max(area.left(), std::min(x(), area.right() + 1 - outer.width()));
    const int top = std::max(area.top(), std::min(y(), area.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != pos()) move(left, top);
}

void Form::CenterHorizontally() {
    // A maximised window lies where its state puts it; moved, it would lose
    // the state (and where a restore takes it back to).
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    const QScreen *display = screen() ? screen() : QGuiApplication::primaryScreen();
    move(display->geometry().left() + centeredLeft(display->geometry().width(), outerWidth()), y());
    keepWithinAvailableArea();
    // Before its first show a window has no frame, so its outer width was a
    // guess: centre it once more when the window manager has framed it.
    recentreWhenFramed = frameGeometry().width() == width();
}

bool Form::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate) runHandler([this] { FormActivate(); });
    return QWidget::event(event);
}

void Form::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    runHandler([this] { FormResize(); });
}

void Form::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (frameGeometry().width() <= width()) return;
    knownFrame = QMargins(x() - geometry().x(), y() - geometry().y(),
                          frameGeometry().right() - geometry().right(),
                          frameGeometry().bottom() - geometry().bottom());
    const bool placedByState = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (std::exchange(recentreWhenFramed, false) && !placedByState) CenterHorizontally();
}

void Form::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Before the window is mapped, so the window manager sees it at once; a
    // window manager drops the state when the window is hidden.
    if (taskBarOwner) keepOffTaskBar(this, taskBarOwner);
    // Moved to a screen of another size or scale, the window places itself there again.
    if (windowHandle() && !screenWatched) {
        screenWatched = true;
        // Queued: a move tells of the new screen before the move itself is done.
        connect(
            windowHandle(), &QWindow::screenChanged, this,
            [this] {
                runHandler([this] { FormScreenChange(); });
                CenterHorizontally();
            },
            Qt::QueuedConnection);
    }
    // A platform that moves the focus nowhere when the active window hides
    // (the offscreen one) keeps it as its focus window while hidden, and then
    // never tells that it became active again: shown, it has.
    if (windowHandle() && QGuiApplication::focusWindow() == windowHandle())
        runHandler([this] { FormActivate(); });
}

void Form::closeEvent(QCloseEvent *event) {
    runHandler([this] { FormClose(); });
    if (!hideOnClose) {
        event->accept();
        return;
    }
    // A close that Qt sees accepted destroys the native window, and the new
    // one made at the next show has lost the place to restore a maximised
    // window to. Hidden here, the window stays the same native window.
    hide();
    event->ignore();
}

bool Form::eventFilter(QObject *watched, QEvent *event) {
    if (!keyPreview || event->type() != QEvent::KeyPress || event == forwarding ||
        !watched->isWidgetType())
        return false;
    QPointer<QWidget> target = static_cast<QWidget *>(watched);
    if (target->window() != this) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const QChar typed = key->key() == Qt::Key_Escape
                            ? QChar(27)
                            : (key->text().isEmpty() ? QChar() : key->text().at(0));
    if (typed.isNull()) return false;
    runHandler([&] { FormKeyPress(typed); });
    // Esc has closed (hidden) the window; the control has no use for it after that.
    if (typed == QChar(27) || !target) return true;
    // Qt offers a key that a control ignores to each of its parents in turn,
    // through this filter again; hand the key on here so the window sees it once.
    const QEvent *outer = std::exchange(forwarding, event);
    QCoreApplication::sendEvent(target, event);
    forwarding = outer;
    event->accept();
    return true;
}

} // namespace ctl
