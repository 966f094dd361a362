#include "support/TestSupport.h"

#include "controls/Image.h"
#include "media/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QPainterPath>
#include <QTest>
#include <QWindow>

RecordingMedia::RecordingMedia() {
    setMedia(this);
}
RecordingMedia::~RecordingMedia() {
    setMedia(nullptr);
}

void RecordingMedia::playEmbeddedSound(int number) {
    embedded << number;
}
void RecordingMedia::playSoundFile(const QString &mediaPath) {
    files << mediaPath;
}

void RecordingMedia::loadPictureFile(const QString &mediaPath, ctl::Image &image) {
    loads << mediaPath + " -> " + image.objectName();
    if (missing.contains(mediaPath)) throw ctl::Error("Cannot open file \"" + mediaPath + "\".");
    // A distinct picture per path, so a test can tell which one is shown.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(qHash(mediaPath));
    picture.setText("path", mediaPath);
    image.setPicture(picture);
}

void PictureMedia::loadPictureFile(const QString &mediaPath, ctl::Image &image) {
    loadPicture(mediaPath, image);
}

QWidget *topLevel(const QString &name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    qFatal("no window %s", qPrintable(name));
}

void RecordingMedia::clear() {
    embedded.clear();
    files.clear();
    loads.clear();
}

ReportRecorder::ReportRecorder() {
    install();
}
void ReportRecorder::install() {
    ctl::setReporter([this](const QString &message) { messages << message; });
}

RealErrorBoxes::RealErrorBoxes(ReportRecorder &recorder)
    : recorder(recorder) {
    ctl::setReporter(nullptr);
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [this] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            ++shown;
            if (whileUp) whileUp();
            box->close();
            if (whileUp) QCoreApplication::processEvents();
        }
    });
    closer.start();
}
RealErrorBoxes::~RealErrorBoxes() {
    recorder.install();
}
ReportRecorder::~ReportRecorder() {
    ctl::setReporter(nullptr);
}

void addDesignColumns() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("hint");
}

void designRow(const char *name, const char *parent, QRect geometry, const char *hint) {
    QTest::newRow(name) << QString(name) << QString(parent) << geometry << QString::fromUtf8(hint);
}

void checkDesign(QWidget *window, const QString &name, const QString &parent, const QRect &geometry,
                 const QString &hint) {
    QWidget *w = control(window, name);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->toolTip(), hint);
}

namespace input {

namespace {
struct WindowPoint {
    QWindow *window;
    QPoint pos;
};

WindowPoint at(QWidget *widget, QPoint pos) {
    QWidget *top = widget->window();
    if (!top->windowHandle() || !top->isVisible())
        qFatal("input to %s: its window is not shown", qPrintable(widget->objectName()));
    return {top->windowHandle(), widget->mapTo(top, pos)};
}
} // namespace

void move(QWidget *widget, QPoint pos) {
    const WindowPoint p = at(widget, pos);
    QTest::mouseMove(p.window, p.pos);
}

void leave(QWidget *widget) {
    const WindowPoint p = at(widget, {});
    // The window's top-left pixel, or the one beside it when the control is there.
    for (QPoint outside :
         {QPoint(0, 0), QPoint(p.window->width() - 1, 0), QPoint(0, p.window->height() - 1)}) {
        if (!widget->rect().contains(widget->mapFrom(widget->window(), outside))) {
            QTest::mouseMove(p.window, outside);
            return;
        }
    }
    qFatal("input: no point of the window lies outside %s", qPrintable(widget->objectName()));
}

void press(QWidget *widget, Qt::MouseButton button, QPoint pos) {
    const WindowPoint p = at(widget, pos);
    QTest::mousePress(p.window, button, Qt::NoModifier, p.pos);
}

void release(QWidget *widget, Qt::MouseButton button, QPoint pos) {
    const WindowPoint p = at(widget, pos);
    QTest::mouseRelease(p.window, button, Qt::NoModifier, p.pos);
}

void doubleClick(QWidget *widget, QPoint pos) {
    const WindowPoint p = at(widget, pos);
    QTest::mouseDClick(p.window, Qt::LeftButton, Qt::NoModifier, p.pos);
}

void click(QWidget *widget, Qt::MouseButton button, QPoint pos) {
    press(widget, button, pos);
    release(widget, button, pos);
}

} // namespace input

QRect inkOf(QWidget *control) {
    // An opaque control on its own background, another on a ground no
    // control draws in.
    const QColor ground = control->autoFillBackground()
                              ? control->palette().color(control->backgroundRole())
                              : QColor(1, 2, 3);
    QImage drawn(control->size(), QImage::Format_RGB32);
    drawn.fill(ground);
    control->render(&drawn, {}, {}, QWidget::DrawChildren);
    QRect ink;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (drawn.pixelColor(x, y) != ground) ink |= QRect(x, y, 1, 1);
    return ink;
}

QRectF inkOfText(const QFont &font, const QString &text) {
    QPainterPath outlines;
    outlines.addText(0, 0, font, text);
    return outlines.boundingRect();
}

#ifdef Q_OS_WIN
OwnMediaFolder::OwnMediaFolder(const QString &scratch)
    : path(scratch + "/Zemiko")
    , variable("ProgramData")
    , before(qgetenv(variable)) {
    qputenv(variable, QDir::toNativeSeparators(scratch).toLocal8Bit());
}
#else
OwnMediaFolder::OwnMediaFolder(const QString &scratch)
    : path(scratch + "/zemiko")
    , variable("XDG_DATA_HOME")
    , before(qgetenv(variable)) {
    qputenv(variable, scratch.toLocal8Bit());
}
#endif

OwnMediaFolder::~OwnMediaFolder() {
    qputenv(variable, before);
}
