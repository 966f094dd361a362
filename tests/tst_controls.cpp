// The control layer: the order in which mouse input reaches a design's
// handlers, speed-button groups, the error report, key preview and hints.

#include "support/TestSupport.h"

#include "controls/Application.h"
#include "controls/Form.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QFontInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <memory>

namespace {

// A shown window with one control of the kind asked for, away from the edges
// so that a release can land outside it.
struct Fixture {
    QWidget window;
    QWidget *control = nullptr;
    ctl::MouseHandlers *handlers = nullptr;
    QStringList calls;

    explicit Fixture(const QString &kind) {
        window.resize(300, 200);
        const QRect place(50, 50, 80, 40);
        if (kind == "label") {
            auto *label = new ctl::Label(&window, "LabelA", place, "A a");
            control = label;
            handlers = &label->mouse.handlers;
        } else if (kind == "image") {
            auto *image = new ctl::Image(&window, "ImageA", place);
            control = image;
            handlers = &image->mouse.handlers;
        } else {
            auto *button = new ctl::SpeedButton(&window, "SpeedButtonA", place);
            control = button;
            handlers = &button->mouse.handlers;
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    ctl::Handler record(const QString &call) {
        return [this, call] { calls << call; };
    }
    void recordButtons() {
        handlers->onMouseDown = record("down");
        handlers->onMouseUp = record("up");
        handlers->onClick = record("click");
    }
};

const QPoint inside(10, 10);
const QPoint outside(-20, -20);

// A window that writes down what its key handler gets.
class KeyForm : public ctl::Form {
public:
    KeyForm()
        : ctl::Form("KeyForm", Qt::Window) {}
    QStringList typed;

protected:
    void FormKeyPress(QChar key) override {
        typed << (key == QChar(27) ? QStringLiteral("Esc") : QString(key));
    }
};

// A window whose creation handler fails half way.
class FailingForm : public ctl::Form {
public:
    FailingForm()
        : ctl::Form("FailingForm", Qt::Window) {}
    QStringList steps;

protected:
    void FormCreate() override {
        steps << "first";
        throw ctl::Error("Cannot open file \"IMAGE\\A.JPG\".");
        steps << "after";
    }
};

} // namespace

class TestControls : public QObject {
    Q_OBJECT

private slots:
    void mouseButtons_data();
    void mouseButtons();
    void moveAndLeave_data();
    void moveAndLeave();
    void hiddenWhileHeld_data();
    void hiddenWhileHeld();
    void hoverFrameOnlyUnderThePointer();
    void hoverFrameAfterReport_data();
    void hoverFrameAfterReport();
    void leaveDuringReport_data();
    void leaveDuringReport();
    void speedButtonGroup();
    void panelEdges_data();
    void panelEdges();
    void handlerErrorIsReported();
    void creationErrorLeavesWindowCreated();
    void standardReport();
    void keyPreview_data();
    void keyPreview();
    void hints();
    void hintOverInactiveWindow();
    void hintPainted();
};

void TestControls::mouseButtons_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("calls");

    const QString click = "down,click,up", upThenClick = "down,up,click";
    for (const QString kind : {"label", "image", "speed"}) {
        const bool speed = kind == "speed";
        auto row = [&](const char *gesture, const QString &calls) {
            QTest::addRow("%s %s", qPrintable(kind), gesture) << kind << gesture << calls;
        };
        row("left click", speed ? upThenClick : click);
        row("right click", "down,up");
        row("middle click", "down,up");
        row("left release outside", "down,up");
        row("left double click", speed ? "down,up,click,down,up,click" : "down,click,up,down,up");
        row("right press, left click", speed ? "down,down,up,click,up" : "down,down,click,up,up");
    }
}

// Driven through the window system's entry, as real input arrives: Qt makes
// the double click and sends the release to the control that took the press.
void TestControls::mouseButtons() {
    QFETCH(QString, kind);
    QFETCH(QString, gesture);
    Fixture f(kind);
    f.recordButtons();
    QWidget *c = f.control;
    QWindow *w = f.window.windowHandle();
    const QPoint in = c->mapTo(&f.window, inside), out = c->mapTo(&f.window, outside);

    if (gesture == "left click") {
        QTest::mouseClick(w, Qt::LeftButton, {}, in);
    } else if (gesture == "right click") {
        QTest::mouseClick(w, Qt::RightButton, {}, in);
    } else if (gesture == "middle click") {
        QTest::mouseClick(w, Qt::MiddleButton, {}, in);
    } else if (gesture == "left release outside") {
        QTest::mousePress(w, Qt::LeftButton, {}, in);
        QTest::mouseRelease(w, Qt::LeftButton, {}, out);
    } else if (gesture == "left double click") {
        QTest::mouseDClick(w, Qt::LeftButton, {}, in);
    } else {
        QTest::mousePress(w, Qt::RightButton, {}, in);
        QTest::mousePress(w, Qt::LeftButton, {}, in);
        QTest::mouseRelease(w, Qt::LeftButton, {}, in);
        QTest::mouseRelease(w, Qt::RightButton, {}, in);
    }
    QTEST(f.calls.join(','), "calls");
}

void TestControls::moveAndLeave_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("label") << "label";
    QTest::newRow("image") << "image";
    QTest::newRow("speed") << "speed";
}

void TestControls::moveAndLeave() {
    QFETCH(QString, kind);
    Fixture f(kind);
    f.handlers->onMouseMove = f.record("move");
    f.handlers->onMouseLeave = f.record("leave");
    QWidget *c = f.control;
    QWindow *w = f.window.windowHandle();

    QTest::mouseMove(w, c->mapTo(&f.window, QPoint(5, 5)));
    QTest::mouseMove(w, c->mapTo(&f.window, QPoint(6, 7)));
    QCOMPARE(f.calls.join(','), "move,move");

    // With a button held the move handler runs too, whichever button, and the
    // pressed control keeps the moves while the pointer is outside it.
    for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton}) {
        input::move(c, inside);
        f.calls.clear();
        input::press(c, held, inside);
        input::move(c, QPoint(12, 12));
        input::move(c, QPoint(-20, -20));
        input::release(c, held, QPoint(-20, -20));
        QCOMPARE(f.calls.join(','), "move,move,leave");
    }

    // Leaving for the window around the control.
    QTest::mouseMove(w, c->mapTo(&f.window, QPoint(5, 5)));
    f.calls.clear();
    QTest::mouseMove(w, QPoint(250, 150));
    QCOMPARE(f.calls.join(','), "leave");
}

void TestControls::hiddenWhileHeld_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("windowHidden"); // or the control alone
    QTest::addColumn<QString>("clickAfter");
    for (const QString kind : {"label", "image", "speed"}) {
        const QString clickAfter = kind == "speed" ? "down,up,click" : "down,click,up";
        QTest::addRow("%s, left", qPrintable(kind)) << kind << Qt::LeftButton << true << clickAfter;
        QTest::addRow("%s alone, left", qPrintable(kind))
            << kind << Qt::LeftButton << false << clickAfter;
    }
    QTest::newRow("speed, right") << "speed" << Qt::RightButton << true << "down,up,click";
}

// Hidden with a button held on it (Esc closes the window under the pointer,
// a handler hides the control), a control gets no release from the platform:
// its hold ends as it hides, with its release handler and no click, and the
// moves and the release that still reach it run none of its handlers.
void TestControls::hiddenWhileHeld() {
    QFETCH(QString, kind);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, windowHidden);
    Fixture f(kind);
    f.recordButtons();
    QWindow *w = f.window.windowHandle();
    input::press(f.control, button, inside);
    f.handlers->onMouseMove = f.record("move");
    if (windowHidden)
        f.window.hide();
    else
        f.control->hide();
    QCOMPARE(f.calls.join(','), "down,up");
    QTest::mouseMove(w, f.control->mapTo(&f.window, inside + QPoint(4, 4)));
    QTest::mouseMove(w, f.control->mapTo(&f.window, inside));
    QTest::mouseRelease(w, button, {}, f.control->mapTo(&f.window, inside));
    QCOMPARE(f.calls.join(','), "down,up");

    f.handlers->onMouseMove = {};
    f.control->show();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.calls.clear();
    input::click(f.control, Qt::LeftButton, inside);
    QTEST(f.calls.join(','), "clickAfter");
}

namespace {
// Whether a speed button draws its edge: its top row differs from the row below.
bool framed(QWidget *button) {
    const QImage face = button->grab().toImage();
    return face.pixel(face.width() / 2, 0) != face.pixel(face.width() / 2, 4);
}
} // namespace

// The hover frame shows while the pointer is over the button and goes with
// it: when the pointer leaves, and when the window is hidden under it. The
// pointer is moved as the platform moves it, entering and leaving windows.
void TestControls::hoverFrameOnlyUnderThePointer() {
    Fixture f("speed");
    auto pointTo = [&](QPoint pos) {
        QCursor::setPos(f.window.mapToGlobal(pos));
        QCoreApplication::processEvents();
    };
    QVERIFY(!framed(f.control));
    pointTo(f.control->mapTo(&f.window, inside));
    QVERIFY(framed(f.control));
    pointTo(QPoint(250, 150));
    QVERIFY(!framed(f.control));

    pointTo(f.control->mapTo(&f.window, inside));
    QVERIFY(framed(f.control));
    f.window.hide();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QVERIFY(!framed(f.control));
}

// A report opened from a click handler: while it is up the pointer goes on to
// another button, and as the box goes the platform tells that the pointer is
// in the window there. Qt then still counts the first button as the one under
// the pointer, so the second is never told that the pointer left it; it must
// not keep its hover frame, whether the pointer moves on in the window or
// leaves it.
void TestControls::hoverFrameAfterReport_data() {
    QTest::addColumn<QPoint>("to");
    QTest::newRow("on in the window") << QPoint(250, 150);
    QTest::newRow("out of the window") << QPoint(-60, -60);
}

void TestControls::hoverFrameAfterReport() {
    QFETCH(QPoint, to);
    ReportRecorder reports;
    QWidget window;
    window.resize(300, 200);
    auto *a = new ctl::SpeedButton(&window, "A", QRect(20, 20, 80, 40));
    auto *b = new ctl::SpeedButton(&window, "B", QRect(120, 20, 80, 40));
    a->mouse.handlers.onClick = [] { throw ctl::Error("Cannot open file \"IMAGE\\4.gif\"."); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(a->mapToGlobal(inside)); // the pointer enters the window over A
    QTRY_VERIFY(framed(a));
    {
        RealErrorBoxes boxes(reports);
        // The window is blocked: it hears nothing of this move.
        boxes.whileUp = [&] {
            QCursor::setPos(b->mapToGlobal(inside));
            QCoreApplication::processEvents();
        };
        input::click(a, Qt::LeftButton, inside);
        QCOMPARE(boxes.shown, 1);
    }
    QVERIFY(framed(b));
    if (window.rect().contains(to)) {
        input::move(&window, to);
    } else {
        // The window hears only that the pointer left it.
        QCursor::setPos(window.mapToGlobal(to));
        QCoreApplication::processEvents();
    }
    QVERIFY(!framed(a));
    QVERIFY(!framed(b));
}

void TestControls::leaveDuringReport_data() {
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("leaves");
    QTest::newRow("back over the same control") << "same" << 0;
    QTest::newRow("over another control") << "other" << 1;
}

// Qt sends a leave to the control under the pointer as a modal report opens
// from its handler, and repeats it when the pointer then moves to another
// control. The first waits for the report to end and for the pointer to tell
// where it went; the repeat is not a second leave.
void TestControls::leaveDuringReport() {
    QFETCH(QString, after);
    ReportRecorder reports;
    QWidget window;
    window.resize(300, 200);
    auto *a = new ctl::Label(&window, "LabelA", QRect(20, 20, 80, 40), "A a");
    auto *b = new ctl::Label(&window, "LabelB", QRect(120, 20, 80, 40), "B b");
    int leaves = 0;
    a->mouse.handlers.onMouseLeave = [&] { ++leaves; };
    a->mouse.handlers.onClick = [] { throw ctl::Error("Cannot open file \"IMAGE\\AYI.jpg\"."); };
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCursor::setPos(a->mapToGlobal(inside)); // the pointer enters the window over A
    QCoreApplication::processEvents();
    {
        RealErrorBoxes boxes(reports);
        input::click(a, Qt::LeftButton, inside);
        QCOMPARE(boxes.shown, 1);
    }
    QCOMPARE(leaves, 0);
    if (after == "same")
        input::move(a, inside + QPoint(3, 3));
    else
        input::move(b, inside);
    QTEST(leaves, "leaves");
}

void TestControls::speedButtonGroup() {
    ctl::Panel panel(nullptr, "Panel1", QRect(0, 0, 400, 100), Qt::gray);
    ctl::SpeedButton a(&panel, "A", QRect(0, 0, 50, 50)), b(&panel, "B", QRect(60, 0, 50, 50)),
        c(&panel, "C", QRect(120, 0, 50, 50)), loose(&panel, "Loose", QRect(180, 0, 50, 50)),
        other(&panel, "Other", QRect(240, 0, 50, 50));
    a.setGroupIndex(1);
    b.setGroupIndex(1);
    c.setGroupIndex(1);
    other.setGroupIndex(2);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QStringList clicks;
    for (auto *button : {&a, &b, &c, &loose, &other})
        button->mouse.handlers.onClick = [&clicks, button] { clicks << button->objectName(); };
    auto downs = [&] {
        QString s;
        for (auto *button : {&a, &b, &c, &loose, &other})
            s += button->isDown() ? '1' : '0';
        return s;
    };

    QCOMPARE(downs(), "00000");
    input::click(&a);
    QCOMPARE(downs(), "10000");
    input::click(&other);
    QCOMPARE(downs(), "10001"); // another group is left alone
    input::click(&b);
    QCOMPARE(downs(), "01001");
    input::click(&b); // the down one stays down, and its handler still runs
    QCOMPARE(downs(), "01001");
    input::click(&c, Qt::RightButton); // only a left click presses
    QCOMPARE(downs(), "01001");
    input::press(&c);
    input::release(&c, Qt::LeftButton, QPoint(-5, -5)); // let go outside: no click
    QCOMPARE(downs(), "01001");
    input::click(&loose); // group 0: never stays down
    QCOMPARE(downs(), "01001");
    QCOMPARE(clicks.join(','), "A,Other,B,B,Loose");
}

void TestControls::panelEdges_data() {
    QTest::addColumn<Qt::Edges>("bevelEdges");
    QTest::newRow("all four") << Qt::Edges(Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge |
                                           Qt::BottomEdge);
    QTest::newRow("top, right and bottom")
        << Qt::Edges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

// The single border is a black line on all four sides; the bevel edges
// choose only where the bevels inside it are drawn.
void TestControls::panelEdges() {
    QFETCH(Qt::Edges, bevelEdges);
    const QColor fill(62, 102, 171);
    ctl::Panel panel(nullptr, "PanelZahlen", QRect(0, 0, 60, 40), fill);
    panel.setBevels(ctl::Bevel::Lowered, ctl::Bevel::Raised, true);
    panel.setBevelEdges(bevelEdges);
    const QImage face = panel.grab().toImage();
    for (QPoint border : {QPoint(0, 20), QPoint(59, 20), QPoint(30, 0), QPoint(30, 39)})
        QCOMPARE(face.pixelColor(border), QColor(Qt::black));
    // Inside the border: the bevels' lines where they are drawn, else the fill.
    QCOMPARE(face.pixelColor(1, 20) != fill, bool(bevelEdges & Qt::LeftEdge));
    QVERIFY(face.pixelColor(30, 1) != fill);
    QVERIFY(face.pixelColor(58, 20) != fill);
    QCOMPARE(face.pixelColor(30, 20), fill);
}

// A failing handler stops where it fails; the report gets the message, and
// the other handlers of the same gesture and later gestures run as usual.
void TestControls::handlerErrorIsReported() {
    ReportRecorder reports;
    Fixture f("label");
    f.recordButtons();
    bool fail = true;
    f.handlers->onClick = [&] {
        f.calls << "click";
        if (fail) throw ctl::Error("Cannot open file \"IMAGE\\AYI.jpg\".");
        f.calls << "after";
    };
    input::click(f.control, Qt::LeftButton, inside);
    QCOMPARE(f.calls.join(','), "down,click,up");
    QCOMPARE(reports.messages, QStringList{"Cannot open file \"IMAGE\\AYI.jpg\"."});

    fail = false;
    f.calls.clear();
    input::click(f.control, Qt::LeftButton, inside);
    QCOMPARE(f.calls.join(','), "down,click,after,up");
    QCOMPARE(reports.messages.size(), 1);

    // Not only the layer's own error type stays out of the event loop.
    f.handlers->onMouseDown = [] { throw std::runtime_error("out of range"); };
    input::click(f.control, Qt::LeftButton, inside);
    QCOMPARE(reports.messages.value(1), "out of range");
}

void TestControls::creationErrorLeavesWindowCreated() {
    ReportRecorder reports;
    FailingForm form;
    form.create(true);
    QCOMPARE(form.steps, QStringList{"first"});
    QCOMPARE(reports.messages, QStringList{"Cannot open file \"IMAGE\\A.JPG\"."});
    QVERIFY(form.isVisible());
}

// Without a recorder a failure shows the standard box: error icon, the
// application's title, the message and one OK button; then the program goes on.
void TestControls::standardReport() {
    ctl::setApplicationTitle("Zemiko test title");
    QString seen;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) return;
        seen = QStringList{box->windowTitle(), box->text(), QString::number(int(box->icon())),
                           QString::number(int(box->standardButtons()))}
                   .join('|');
        box->button(QMessageBox::Ok)->click();
    });
    ctl::runHandler([] { throw ctl::Error("Bitmap image is not valid"); });
    QCOMPARE(seen, QStringList({"Zemiko test title", "Bitmap image is not valid",
                                QString::number(int(QMessageBox::Critical)),
                                QString::number(int(QMessageBox::Ok))})
                       .join('|'));
}

void TestControls::keyPreview_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("handled");
    QTest::addColumn<QString>("edited");

    QTest::newRow("Esc to an edit") << "edit" << true << "\x1b"
                                    << "Esc"
                                    << "";
    QTest::newRow("Esc twice to an edit") << "edit" << true << "\x1b\x1b"
                                          << "Esc,Esc"
                                          << "";
    QTest::newRow("letter still reaches the edit") << "edit" << true << "a"
                                                   << "a"
                                                   << "a";
    QTest::newRow("Esc to a control that ignores keys") << "panel" << true << "\x1b"
                                                        << "Esc"
                                                        << "";
    QTest::newRow("letter to a control that ignores keys") << "panel" << true << "xy"
                                                           << "x,y"
                                                           << "";
    QTest::newRow("Esc to the window itself") << "window" << true << "\x1b"
                                              << "Esc"
                                              << "";
    QTest::newRow("preview off") << "edit" << false << "\x1b"
                                 << ""
                                 << "";
}

// With key preview on, the window's key handler sees each key once, before
// the control that has the focus, whichever that is.
void TestControls::keyPreview() {
    QFETCH(QString, focus);
    QFETCH(bool, preview);
    QFETCH(QString, keys);
    KeyForm form;
    form.resize(300, 200);
    auto *panel = new ctl::Panel(&form, "Panel1", QRect(0, 0, 300, 100), Qt::gray);
    panel->setFocusPolicy(Qt::StrongFocus);
    auto *edit = new QLineEdit(panel);
    edit->setGeometry(10, 10, 100, 20);
    form.setKeyPreview(preview);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWidget *target = focus == "edit"    ? edit
                      : focus == "panel" ? panel
                                         : static_cast<QWidget *>(&form);
    if (target != &form) target->setFocus();

    for (QChar key : keys) {
        if (key == QChar(27))
            QTest::keyClick(target, Qt::Key_Escape);
        else
            QTest::keyClick(target, key.toLatin1());
    }
    QTEST(form.typed.join(','), "handled");
    QTEST(edit->text(), "edited");
}

// Hints show as tooltips in the application's hint colour, exactly as
// written, for as long as hints are on.
void TestControls::hints() {
    ctl::installHints();
    ctl::setHintHidePause(2147483647);
    ctl::setShowHint(false);
    ctl::setShowHint(true);
    ctl::setHintColor(ctl::bgr(10289151));
    QCOMPARE(ctl::hintColor(), QColor(255, 255, 156));
    QCOMPARE(ctl::hintHidePause(), 2147483647);

    Fixture f("speed");
    f.control->setToolTip(" 1 2 3 ");
    auto askForHint = [&] {
        QHelpEvent help(QEvent::ToolTip, inside, f.control->mapToGlobal(inside));
        QApplication::sendEvent(f.control, &help);
    };
    askForHint();
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), " 1 2 3 ");
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    QVERIFY(tip);
    QCOMPARE(tip->palette().color(QPalette::ToolTipBase), QColor(255, 255, 156));

    ctl::setShowHint(false);
    QTRY_VERIFY(!QToolTip::isVisible());
    askForHint();
    QVERIFY(!QToolTip::isVisible());
    ctl::setShowHint(true);
}

// The pointer resting on a button of a window that is not the active one
// (the main menu while a module window is in front) still brings its hint.
void TestControls::hintOverInactiveWindow() {
    ctl::installHints();
    KeyForm menu, front;
    auto *button = new ctl::SpeedButton(&menu, "SpeedButtonVaxt", QRect(10, 10, 100, 100));
    button->setToolTip(" vaxt");
    menu.setGeometry(0, 0, 200, 150);
    front.setGeometry(300, 300, 200, 150);
    menu.show();
    front.show();
    front.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&front));
    QTest::mouseMove(menu.windowHandle(), QPoint(50, 50));
    QTest::mouseMove(menu.windowHandle(), QPoint(52, 52));
    QTRY_COMPARE(QToolTip::text(), " vaxt");
    QToolTip::hideText();
}

// A shown hint as the screen has it: the hint colour (light yellow) inside a
// black border, its text in the program's face, on every system.
void TestControls::hintPainted() {
    ctl::installHints();
    ctl::setHintHidePause(2147483647);
    ctl::setHintColor(ctl::bgr(10289151));
    const QColor lightYellow(0xFF, 0xFF, 0x9C), border(Qt::black);
    Fixture f("speed");
    f.control->setToolTip(" 1 2 3 ");
    QHelpEvent help(QEvent::ToolTip, inside, f.control->mapToGlobal(inside));
    QApplication::sendEvent(f.control, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QWidget *tip = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    QVERIFY(tip);
    QVERIFY(QTest::qWaitForWindowExposed(tip));
    QTest::qWait(100); // the first paint reaches the screen
    const QImage shown = tip->screen()->grabWindow(tip->winId()).toImage();
    QVERIFY(shown.width() > 4 && shown.height() > 4);
    const int right = shown.width() - 1, bottom = shown.height() - 1;
    for (const QPoint at : {QPoint(0, 0), QPoint(right, bottom), QPoint(right / 2, 0)})
        QCOMPARE(shown.pixelColor(at), border);
    for (const QPoint at : {QPoint(1, 1), QPoint(right - 1, bottom - 1), QPoint(1, bottom / 2)})
        QCOMPARE(shown.pixelColor(at), lightYellow);
    const QFontInfo face(tip->font());
    QCOMPARE(face.family(), QFontInfo(ctl::designFont(12)).family());
    QCOMPARE(face.pixelSize(), 12);
    QToolTip::hideText();
}

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
