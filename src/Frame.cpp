#include "Frame.h"

#include "controls/Application.h"
#include "controls/Errors.h"
#include "controls/FittingView.h"
#include "controls/Image.h"
#include "controls/MouseEvents.h"
#include "controls/Scale.h"

#include <QIcon>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {
const QColor windowColor = ctl::bgr(3355443);
const QSize clientArea(900, 741);
const QPoint designedPlace(200, 194);

// The four windows with the module icon share it, decoded once.
const QIcon &moduleIcon() {
    static const QIcon icon(QPixmap::fromImage(
        ctl::embeddedPicture(QStringLiteral(":/art/icons/module.png"), ctl::startRatio())));
    return icon;
}
} // namespace

// The widget inside the scroll area that carries the window's colour and the
// main panel; its paint and clicks are the window's own.
class Surface : public QWidget {
public:
    explicit Surface(ModuleWindow *window)
        : window(window) {
        setObjectName(QStringLiteral("surface"));
        mouse.handlers.onClick = [window] { window->FormClick(); };
    }

protected:
    bool event(QEvent *event) override { return mouse.handle(event) || QWidget::event(event); }
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        ctl::runHandler([&] { window->FormPaint(painter); });
    }

private:
    ModuleWindow *window;
    ctl::MouseEvents mouse{this, ctl::ClickOrder::ClickThenUp};
};

QString moduleCaption(const QString &title, int spacesAfterTitle) {
    return title + QString(spacesAfterTitle, u' ') + QStringLiteral("ZEMIKO (Zemiko) version 2.0") +
           QString(43, u' ') + QStringLiteral(ZEMIKO_WEB_ADDRESS);
}

ModuleWindow::ModuleWindow(const FrameDesign &design)
    : ctl::Form(design.name, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                                 Qt::WindowCloseButtonHint)
    , screenFit(ctl::windowFit()) {
    setWindowTitle(moduleCaption(design.title, design.spacesAfterTitle));
    setHideOnClose(true);
    // A window without an icon of its own shows the application's.
    if (design.icon == FrameDesign::Icon::Module) setWindowIcon(moduleIcon());
    // For the controls that take the window's font.
    setFont(ctl::designFont(11));
    scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(false);
    content = new Surface(this);
    QPalette p = content->palette();
    p.setColor(QPalette::Window, windowColor);
    content->setPalette(p);
    content->setAutoFillBackground(true);
    scroller->setPalette(p);
    panel = new ctl::Panel(content, design.panelName, QRect(QPoint(0, 0), design.panelSize),
                           design.panelColor);
    content->resize(design.panelSize);
    scroller->setWidget(content);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    // On a screen too small for it, the window is as much smaller as its content.
    resize((QSizeF(clientArea) * screenFit).toSize());
    move(designedPlace);
}

QWidget *ModuleWindow::surface() const {
    return content;
}

QPoint ModuleWindow::centeredPanelPos(QSize client, QSize panelSize) {
    return {client.width() / 2 - panelSize.width() / 2,
            client.height() / 2 - panelSize.height() / 2};
}

void ModuleWindow::FormCreate() {
    CenterHorizontally();
    setKeyPreview(true);
    // The listed panels need no double buffering of their own: Qt paints every
    // widget through its window's back buffer.
}

void ModuleWindow::FormKeyPress(QChar key) {
    if (key == QChar(27)) close();
}

void ModuleWindow::FormResize() {
    const qreal factor = fitFactor();
    if (factor < 1)
        placeFitted(factor);
    else
        placeScrolled();
}

// Fitted to its new screen as to the start screen at start-up; maximised, it
// fits what the screen gives it.
void ModuleWindow::FormScreenChange() {
    screenFit = ctl::moduleFit(ctl::deviceScreen(*screen()), screen()->devicePixelRatio());
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
    // Within the screen first, so that the window's middle stays on it as its size changes.
    keepWithinAvailableArea();
    const QSize drawn = (QSizeF(clientArea) * screenFit).toSize();
    if (size() != drawn)
        resize(drawn);
    else
        FormResize();
}

qreal ModuleWindow::fitFactor() const {
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) return screenFit;
    // Maximised, the whole panel shows, as large as the window allows.
    const QSize room = clientSize();
    return std::min(1.0, ctl::fitStep(std::min(qreal(room.width()) / panel->width(),
                                               qreal(room.height()) / panel->height())));
}

void ModuleWindow::placeFitted(qreal factor) {
    if (!fitting) {
        fitting = new ctl::FittingView(this);
        layout()->addWidget(fitting);
    }
    if (fitting->content() != content) scroller->takeWidget();
    // The surface covers the whole view at the factor, the panel centred on it.
    const QSize room(int(std::ceil(clientSize().width() / factor)),
                     int(std::ceil(clientSize().height() / factor)));
    const QSize whole = room.expandedTo(panel->size());
    panel->move(centeredPanelPos(whole, panel->size()));
    content->resize(whole);
    fitting->fit(content, factor);
    scroller->hide();
    fitting->show();
}

void ModuleWindow::placeScrolled() {
    if (fitting && fitting->content()) {
        scroller->setWidget(fitting->release());
        fitting->hide();
        scroller->show();
    }
    // Where the panel is larger than the window it starts at the window's edge,
    // so that the scroll bars reach all of it.
    const QPoint centred = centeredPanelPos(clientSize(), panel->size());
    const QPoint pos(std::max(0, centred.x()), std::max(0, centred.y()));
    panel->move(pos);
    // The surface grows past the client area where the panel sticks out, which
    // is what brings up the scroll bars.
    content->resize(std::max(clientSize().width(), pos.x() + panel->width()),
                    std::max(clientSize().height(), pos.y() + panel->height()));
}
