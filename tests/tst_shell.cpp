// The application shell: start-up, the main menu's switching and ending, and
// the frame the module windows share.

#include "support/TestSupport.h"

#include "AZ_Alphabet.h"
#include "ElYazma.h"
#include "Info.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "Zemiko.h"
#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

const QString product = "ZEMIKO (Zemiko) version 2.0";
const QString web = ZEMIKO_WEB_ADDRESS;

// Makes the long runs of blanks in the window titles countable: 40 and 42 blanks would look alike
// in a literal.
QString spaces(int n) {
    return QString(n, u' ');
}

// Needs live windows, so call start() first: the loop reads the name through each pointer, and the
// pointers are null once the windows are gone. An unknown name ends the whole test run through
// qFatal, so callers need no null check. The casts give the braced list a single element type,
// which the loop needs.
ModuleWindow *moduleWindow(const QString &name) {
    for (ModuleWindow *w :
         {static_cast<ModuleWindow *>(Form_Tafel), static_cast<ModuleWindow *>(Form_ElYazma),
          static_cast<ModuleWindow *>(Form_Zahlen), static_cast<ModuleWindow *>(Form_VAXT),
          static_cast<ModuleWindow *>(Form_Info)})
        if (w->objectName() == name) return w;
    qFatal("no window %s", qPrintable(name));
}

QList<ModuleWindow *> moduleWindows() {
    return {Form_Tafel, Form_ElYazma, Form_Zahlen, Form_VAXT, Form_Info};
}

// Joins the names in the order of moduleWindows(), so one string comparison checks all five
// windows at once: a lone name means the other four are hidden, and an empty string means none is
// shown.
QString visibleModules() {
    QStringList names;
    for (ModuleWindow *w : moduleWindows())
        if (w->isVisible()) names << w->objectName();
    return names.join(',');
}

// A click as the window system delivers it, on a main menu button.
void clickMenuButton(const QString &name) {
    // The click goes to the native window, not to the button, so Qt itself has to find the button
    // under the point. That is why the button's centre is mapped to main menu coordinates, and why
    // the main menu must already have its native window.
    auto *button = control<ctl::SpeedButton>(Hauptform, name);
    QTest::mouseClick(Hauptform->windowHandle(), Qt::LeftButton, {},
                      button->mapTo(Hauptform, button->rect().center()));
}

// Writes down show, hide and close events of top-level windows, and
// minimising of the main menu.
class WindowLog : public QObject {
public:
    // A filter on the application object sees an event before its receiver does. A close is
    // therefore noted ahead of the hide that its handler causes. Create the log after the set-up
    // steps whose events should stay out of it.
    WindowLog() { qApp->installEventFilter(this); }
    QStringList events;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *w = qobject_cast<QWidget *>(watched);
        // Child widgets, and top-level widgets that are not forms, such as tool tips, are left
        // out, so the tests can compare the list exactly.
        if (!w || !w->isWindow() || !dynamic_cast<ctl::Form *>(w)) return false;
        const QString name = w->objectName();
        switch (event->type()) {
        case QEvent::Show:
            events << "show:" + name;
            break;
        case QEvent::Hide:
            events << "hide:" + name;
            break;
        case QEvent::Close:
            events << "close:" + name;
            break;
        case QEvent::WindowStateChange:
            // The state has already changed when this event arrives, so isMinimized() tells
            // minimising from maximising or restoring, which send the same event.
            if (w->isMinimized()) events << "minimised:" + name;
            break;
        default:
            break;
        }
        // Returning false passes the event on; true would swallow it and the windows would not
        // react.
        return false;
    }
};

// Calls a function with each event an object receives, before the object handles it.
class EventWatch : public QObject {
public:
    using Watch = std::function<void(QObject *, QEvent *)>;
    EventWatch(QObject *watched, Watch watch)
        : watch(std::move(watch)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        watch(watched, event);
        return false;
    }

private:
    Watch watch;
};

} // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void startState();
    void captions_data();
    void captions();
    void windowFrames();
    void switching_data();
    void switching();
    void escHidesAndButtonRestores_data();
    void escHidesAndButtonRestores();
    void otherKeysKeepModulesShown_data() { escHidesAndButtonRestores_data(); }
    void otherKeysKeepModulesShown();
    void hiddenWindowsBeforeInput_data();
    void hiddenWindowsBeforeInput();
    void endedBeforeFirstPaint();
    void destroyedInReverseOrder();
    void endingTheProgram_data();
    void endingTheProgram();
    void closingModulesKeepsRunning();
    void centredLeft_data();
    void centredLeft();
    void centredPanel_data();
    void centredPanel();
    void resizeKeepsPanelCentred();
    void singleBorders_data();
    void singleBorders();

private:
    // Starts the program with all its windows made, as they are before any input.
    void start() {
        windows = std::make_unique<ZemikoWindows>();
        windows->finishStart();
    }
    // Starts the program and opens a module window by its menu button; null if it did not show.
    ModuleWindow *openFromMenu(const QString &window, const QString &button) {
        start();
        ModuleWindow *w = moduleWindow(window);
        clickMenuButton(button);
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }

    RecordingMedia media;
    ReportRecorder reports;
    // Declared last so that it is destroyed first: the two recorders above outlive the windows.
    std::unique_ptr<ZemikoWindows> windows;
};

// Qt Test calls this after each test function and each data row, also after a failed one. The
// windows go first, so that anything recorded while they are destroyed is cleared too and cannot
// leak into the next test. Resetting an already empty pointer does nothing.
void TestShell::cleanup() {
    windows.reset();
    reports.messages.clear();
    media.clear();
}

void TestShell::startState() {
    QCOMPARE(QString::fromUtf8(startTitle), " ZEMIKO Azerbaijani Alphabet for children");
    // Has to exist before start(), because the show events it checks are sent during construction.
    WindowLog log;
    start();
    QCOMPARE(log.events.join(','), "show:Hauptform,show:Form_Tafel");
    // Counts every visible top-level widget, including those the log skips for not being a form,
    // so a stray message box or tool window would make this 3.
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visible += w->isVisible();
    QCOMPARE(visible, 2);
    QVERIFY(reports.messages.isEmpty());

    // The instances carry the design's names.
    QCOMPARE(Hauptform->objectName(), "Hauptform");
    QCOMPARE(Form_Zahlen->objectName(), "Form_Zahlen");
    QCOMPARE(Form_VAXT->objectName(), "Form_VAXT");
    QCOMPARE(Form_ElYazma->objectName(), "Form_ElYazma");
    QCOMPARE(Form_Tafel->objectName(), "Form_Tafel");
    QCOMPARE(Form_Info->objectName(), "Form_Info");

    QCOMPARE(ctl::applicationTitle(), Hauptform->windowTitle());
    QCOMPARE(ctl::hintHidePause(), 2147483647);
    QVERIFY(ctl::showHint());
    QCOMPARE(ctl::hintColor(), QColor(255, 255, 156));

    // Left to right: hint, glyph index.
    const QList<std::tuple<QString, QString, int>> buttons = {
        {"SpeedButtonTAFEL", "əlifba", 0},   {"SpeedButtonELYAZMA", "əlyazma", 5},
        {"SpeedButtonZAHLEN", " 1 2 3 ", 1}, {"SpeedButtonVaxt", " vaxt", 2},
        {"SpeedButtonINFO", "info", 3},      {"SpeedButtonEND", "söndür", 4}};
    // Each button is 100 wide with a gap of 8, so the left edges run 8, 116, 224, 332, 440, 548.
    // The glyph numbers do not follow this order: the second button uses 5 and the last one 4.
    int left = 8;
    for (const auto &[name, hint, glyph] : buttons) {
        auto *button = control<ctl::SpeedButton>(Hauptform, name);
        QCOMPARE(button->geometry(), QRect(left, 8, 100, 100));
        left += 108;
        QCOMPARE(button->toolTip(), hint);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button->glyphSource(), Hauptform->ImageList1.resource(glyph));
        QVERIFY(!button->glyph().isNull());
    }
    // The set holds a repeated resource once, so in a list of six images two entries sharing one
    // would bring the size down to 5.
    QSet<QString> distinct;
    for (int i = 0; i < Hauptform->ImageList1.count(); ++i)
        distinct << Hauptform->ImageList1.resource(i);
    QCOMPARE(distinct.size(), 6);
}

void TestShell::captions_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("main menu") << "Hauptform"
                               << "ZEMIKO uşaqlar üçün Azərbaycan əlifbası - ZEMIKO Azerbaijani "
                                  "alphabet for children";
    QTest::newRow("board") << "Form_Tafel"
                           << "ABC lövhə" + spaces(40) + product + spaces(43) + web;
    QTest::newRow("handwriting") << "Form_ElYazma"
                                 << "Əlyazma" + spaces(42) + product + spaces(43) + web;
    QTest::newRow("numbers") << "Form_Zahlen"
                             << "1 2 3 . . ." + spaces(42) + product + spaces(43) + web;
    QTest::newRow("calendar") << "Form_VAXT"
                              << "Vaxt" + spaces(42) + product + spaces(43) + web;
    QTest::newRow("info") << "Form_Info"
                          << "İnfo" + spaces(42) + product + spaces(43) + web;
}

void TestShell::captions() {
    QFETCH(QString, window);
    start();
    // The main menu needs its own case because moduleWindow() knows just the five module windows
    // and would end the run on this name.
    QWidget *w = window == "Hauptform" ? static_cast<QWidget *>(Hauptform) : moduleWindow(window);
    // QTEST compares with the named column of the current row, so the expected caption needs no
    // QFETCH.
    QTEST(w->windowTitle(), "caption");
}

// Sizes, title-bar buttons, colours and the place each window gets at
// creation: left centred on the screen, top as designed, both within the
// screen's available area.
void TestShell::windowFrames() {
    start();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
    QCOMPARE(Hauptform->size(), QSize(664, 122));
    QCOMPARE(Hauptform->minimumSize(), Hauptform->maximumSize());
    // Shown, so framed as far as the platform frames it; where the top lands
    // on a real window manager is for the system test.
    QCOMPARE(Hauptform->x(), ctl::Form::centeredLeft(screenWidth, Hauptform->outerWidth()));
    const Qt::WindowFlags menuFlags = Hauptform->windowFlags();
    QVERIFY(!(menuFlags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(menuFlags & Qt::WindowMaximizeButtonHint));
    QVERIFY(menuFlags & Qt::WindowCloseButtonHint);
    QCOMPARE(Hauptform->palette().color(QPalette::Window), QColor(255, 255, 155));

    auto *frame = control<ctl::Image>(Hauptform, "Rand");
    QCOMPARE(frame->geometry(), QRect(0, 0, 664, 122));
    auto *buttons = control<ctl::Panel>(Hauptform, "PanelHauptbuttons");
    QCOMPARE(buttons->geometry(), QRect(4, 4, 656, 114));
    QCOMPARE(buttons->color(), QColor(0, 128, 0));

    const QList<std::tuple<ModuleWindow *, QString, QSize, QColor>> panels = {
        {Form_Tafel, "PanelTAFEL", {899, 741}, QColor(0, 0, 255)},
        {Form_ElYazma, "PanelSamit", {900, 741}, QColor(50, 80, 140)},
        {Form_Zahlen, "PanelZahlen", {900, 741}, QColor(62, 102, 171)},
        {Form_VAXT, "PanelIl", {900, 741}, QColor(0, 128, 128)},
        {Form_Info, "PanelInfo", {900, 741}, QColor(50, 80, 140)}};
    for (const auto &[w, name, size, color] : panels) {
        QCOMPARE(w->mainPanel()->objectName(), name);
        QCOMPARE(w->mainPanel()->size(), size);
        QCOMPARE(w->mainPanel()->color(), color);
    }

    for (ModuleWindow *w : moduleWindows()) {
        QCOMPARE(w->size(), QSize(900, 741));
        // Wider than the screen: at its left edge, not past it; too tall to
        // stand at top 194: moved up only as far as needed to lie within it.
        QCOMPARE(w->x(), 0);
        QVERIFY2(w->y() > 0 && w->y() < 194, qPrintable(QString::number(w->y())));
        QVERIFY(w->y() + w->height() <= screenHeight);
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QCOMPARE(w->surface()->palette().color(QPalette::Window), QColor(51, 51, 51));
        QCOMPARE(w->font().pixelSize(), 11);
    }
}

void TestShell::switching_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("closes");
    QTest::addColumn<QString>("shows");
    QTest::addColumn<bool>("shownBefore");

    // The order inside each list matters: switching() compares the events one by one, and the
    // buttons do not share a common closing order.
    const QList<std::tuple<const char *, QStringList, const char *>> rules = {
        {"SpeedButtonTAFEL",
         {"Form_Zahlen", "Form_VAXT", "Form_Info", "Form_ElYazma"},
         "Form_Tafel"},
        {"SpeedButtonELYAZMA",
         {"Form_Tafel", "Form_VAXT", "Form_Zahlen", "Form_Info"},
         "Form_ElYazma"},
        {"SpeedButtonZAHLEN",
         {"Form_VAXT", "Form_Tafel", "Form_Info", "Form_ElYazma"},
         "Form_Zahlen"},
        {"SpeedButtonVaxt",
         {"Form_Tafel", "Form_ElYazma", "Form_Zahlen", "Form_Info"},
         "Form_VAXT"},
        {"SpeedButtonINFO",
         {"Form_Zahlen", "Form_Tafel", "Form_VAXT", "Form_ElYazma"},
         "Form_Info"},
    };
    // Gives two rows for each of the five buttons, as a window that is already up must neither be
    // closed nor shown again.
    for (const auto &[button, closes, shows] : rules) {
        QTest::addRow("%s, own window hidden", button) << button << closes << shows << false;
        QTest::addRow("%s, own window shown", button) << button << closes << shows << true;
    }
}

// Each module button closes the four other module windows in its order and
// then shows its own, which is never closed on the way.
void TestShell::switching() {
    QFETCH(QString, button);
    QFETCH(QStringList, closes);
    QFETCH(QString, shows);
    QFETCH(bool, shownBefore);
    start();
    // Shows the four other windows, so that each has something to close, and sets the button's own
    // window as the row asks. The log is created afterwards, so these changes are not in it.
    for (ModuleWindow *w : moduleWindows())
        w->setVisible(w->objectName() != shows || shownBefore);

    WindowLog log;
    clickMenuButton(button);
    // Four closes give eight entries, each close followed by its hide; a hidden own window adds a
    // ninth, its show. For the board's button the list starts with close:Form_Zahlen,
    // hide:Form_Zahlen and ends with show:Form_Tafel. The exact match also proves that the own
    // window got no close event.
    QStringList expected;
    for (const QString &name : closes)
        expected << "close:" + name << "hide:" + name;
    if (!shownBefore) expected << "show:" + shows;
    QCOMPARE(log.events, expected);
    QCOMPARE(visibleModules(), shows);
    QVERIFY(Hauptform->isVisible());
}

void TestShell::escHidesAndButtonRestores_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("button");
    QTest::newRow("board") << "Form_Tafel"
                           << "SpeedButtonTAFEL";
    QTest::newRow("handwriting") << "Form_ElYazma"
                                 << "SpeedButtonELYAZMA";
    QTest::newRow("numbers") << "Form_Zahlen"
                             << "SpeedButtonZAHLEN";
    QTest::newRow("calendar") << "Form_VAXT"
                              << "SpeedButtonVaxt";
    QTest::newRow("info") << "Form_Info"
                          << "SpeedButtonINFO";
}

// Esc only hides a module window; its button brings it back where it was
// and as its handlers left it.
void TestShell::escHidesAndButtonRestores() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    ModuleWindow *w = openFromMenu(window, button);
    QVERIFY(w);
    // A position and a colour that creating the window would not give, so a window that was
    // rebuilt or reset would be noticed.
    w->move(123, 77);
    w->mainPanel()->setColor(Qt::magenta);
    const QRect place = w->geometry();
    // Hidden, not made anew: a new native window forgets where a maximised
    // window goes back to when it is restored.
    const WId native = w->winId();
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    // Guards the test itself: if the chosen place happened to be the centred one, re-centring on
    // show would go unnoticed. Without a frame, a screen 1146 wide would do that, since (1146 -
    // 900) / 2 is 123.
    QVERIFY(place.left() != ctl::Form::centeredLeft(screenWidth, w->frameGeometry().width()));

    // Sends the key where a real one would go, to the focused control, so Esc has to work from
    // inside a control too. The window itself stands in when nothing has the focus.
    QWidget *focus = w->focusWidget() ? w->focusWidget() : w;
    QTest::keyClick(focus, Qt::Key_Escape);
    QCOMPARE(visibleModules(), "");
    QVERIFY(Hauptform->isVisible());

    clickMenuButton(button);
    QCOMPARE(visibleModules(), window);
    // The info window maximizes whenever it becomes active; the others keep their place.
    if (w == Form_Info)
        QTRY_VERIFY(w->isMaximized());
    else
        QCOMPARE(w->geometry(), place);
    QCOMPARE(w->mainPanel()->color(), QColor(Qt::magenta));
    QCOMPARE(w->winId(), native);
    QVERIFY(reports.messages.isEmpty());
}

// Keys other than Esc leave a module window alone, whichever control has the focus.
void TestShell::otherKeysKeepModulesShown() {
    QFETCH(QString, window);
    QFETCH(QString, button);
    ModuleWindow *w = openFromMenu(window, button);
    QVERIFY(w);
    // Looked up once before the loop: Tab may move the focus, but the keys after it still go to
    // this control.
    QWidget *focus = w->focusWidget() ? w->focusWidget() : w;
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Return, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_F4,
                        Qt::Key_Tab, Qt::Key_Delete})
        QTest::keyClick(focus, key);
    QCOMPARE(visibleModules(), window);
    QVERIFY(reports.messages.isEmpty());
}

void TestShell::hiddenWindowsBeforeInput_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("modulesShown");
    QTest::newRow("none") << "none"
                          << "Form_Tafel";
    QTest::newRow("menu button") << "menu button"
                                 << "Form_Zahlen";
    QTest::newRow("Esc on the board") << "Esc"
                                      << "";
    QTest::newRow("board closed") << "close"
                                  << "";
}

// The hidden windows come after the start windows' first paint, but every
// window is made before any input reaches the program, however soon it comes.
void TestShell::hiddenWindowsBeforeInput() {
    QFETCH(QString, input);
    QFETCH(QString, modulesShown);
    windows = std::make_unique<ZemikoWindows>();
    QVERIFY(Hauptform && Form_Tafel);
    QVERIFY(!Form_Zahlen && !Form_VAXT && !Form_ElYazma && !Form_Info);
    if (input == "none") {
        // Both start windows paint before the hidden windows are made.
        QStringList paintedFirst;
        EventWatch paints(qApp, [&paintedFirst](QObject *watched, QEvent *event) {
            if (event->type() == QEvent::Paint && watched->isWidgetType() && !Form_Zahlen)
                paintedFirst << static_cast<QWidget *>(watched)->window()->objectName();
        });
        QTRY_VERIFY(windows->started());
        paintedFirst.removeDuplicates();
        paintedFirst.sort();
        QCOMPARE(paintedFirst.join(','), "Form_Tafel,Hauptform");
    } else if (input == "menu button") {
        clickMenuButton("SpeedButtonZAHLEN");
    } else if (input == "Esc") {
        QTest::keyClick(Form_Tafel->windowHandle(), Qt::Key_Escape);
    } else {
        Form_Tafel->windowHandle()->close();
    }
    QVERIFY(windows->started());
    QVERIFY(Form_Zahlen && Form_VAXT && Form_ElYazma && Form_Info);
    QCOMPARE(visibleModules(), modulesShown);
    QVERIFY(Hauptform->isVisible());
    // Each made whole: its design's controls are there.
    QVERIFY(Form_Zahlen->findChild<QWidget *>("SBPlus"));
    QVERIFY(Form_VAXT->Timer2->isActive());
    QVERIFY(Form_ElYazma->findChild<QWidget *>("SpeedButtonA"));
    QVERIFY(Form_Info->findChild<QWidget *>("LabelWebAddress"));
    QVERIFY(reports.messages.isEmpty());
}

// Ended before anything reached it, the program makes no window as it ends.
void TestShell::endedBeforeFirstPaint() {
    windows = std::make_unique<ZemikoWindows>();
    windows.reset();
    QVERIFY(!Hauptform && !Form_Zahlen && !Form_VAXT && !Form_ElYazma && !Form_Tafel && !Form_Info);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestShell::destroyedInReverseOrder() {
    start();
    QStringList destroyed;
    // Listed in the reverse of the expected order, so neither the loop nor the connections can
    // produce the right result by themselves.
    for (QWidget *w : {static_cast<QWidget *>(Hauptform), static_cast<QWidget *>(Form_Zahlen),
                       static_cast<QWidget *>(Form_VAXT), static_cast<QWidget *>(Form_ElYazma),
                       static_cast<QWidget *>(Form_Tafel), static_cast<QWidget *>(Form_Info)})
        connect(w, &QObject::destroyed,
                [&destroyed, name = w->objectName()] { destroyed << name; });
    windows.reset();
    QCOMPARE(destroyed.join(','),
             "Form_Info,Form_Tafel,Form_ElYazma,Form_VAXT,Form_Zahlen,Hauptform");
    // The global pointers must be null again, not dangling, once the set is gone.
    QVERIFY(!Hauptform && !Form_Zahlen && !Form_VAXT && !Form_ElYazma && !Form_Tafel && !Form_Info);
}

void TestShell::endingTheProgram_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("end button") << "end button";
    QTest::newRow("title-bar close") << "title-bar close";
}

// Each way of closing the main menu minimises it, then ends the program,
// whatever module window is shown.
void TestShell::endingTheProgram() {
    QFETCH(QString, way);
    start();
    clickMenuButton("SpeedButtonELYAZMA");
    WindowLog log;
    // The log is the context object, so the connection ends with it and later quits do not write
    // into a dead log.
    connect(qApp, &QCoreApplication::aboutToQuit, &log, [&log] { log.events << "quit"; });

    // Runs once exec() is turning. A quit requested before the loop starts would be lost, and
    // exec() would then wait for nothing.
    QTimer::singleShot(0, Hauptform, [way] {
        if (way == "Esc")
            QTest::keyClick(Hauptform, Qt::Key_Escape);
        else if (way == "end button")
            clickMenuButton("SpeedButtonEND");
        else
            Hauptform->windowHandle()->close(); // as the window manager asks
    });
    // Keeps a main menu that fails to end the program from hanging the run: after five seconds
    // exec() returns 99 and the comparison with 0 fails.
    QTimer stuck;
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(5000);
    QCOMPARE(QApplication::exec(), 0);
    // Qt closes the remaining windows on its way out.
    QVERIFY2(log.events.join(',').startsWith("close:Hauptform,minimised:Hauptform,hide:Hauptform"),
             qPrintable(log.events.join(',')));
    QCOMPARE(log.events.last(), "quit");
}

// Esc, the title-bar close and the main menu's close only hide a module
// window: the program runs on, and the window keeps its native window.
void TestShell::closingModulesKeepsRunning() {
    start();
    QStringList madeAnew;
    // The closes have to happen inside a running event loop; outside one, a wrongly requested end
    // of the program would have no effect and go unnoticed.
    QTimer::singleShot(0, [&madeAnew] {
        // Three ways of closing, each on a window just shown again. The native id is compared
        // after the last reopening, and the final close leaves the window hidden for the check
        // below.
        for (ModuleWindow *w : moduleWindows()) {
            w->show();
            const WId native = w->winId();
            QTest::keyClick(w, Qt::Key_Escape);
            w->show();
            w->windowHandle()->close(); // as the window manager asks
            w->show();
            w->close();
            w->show();
            // A failed check inside the lambda would leave just the lambda, so the names are
            // collected and compared after exec().
            if (w->winId() != native) madeAnew << w->objectName();
            w->close();
        }
        // Posted for a later turn of the loop, so that an end requested by one of the closes is
        // handled first. exec() would then return that request's code and not 7.
        QTimer::singleShot(0, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QApplication::exec(), 7);
    QCOMPARE(visibleModules(), "");
    QVERIFY(Hauptform->isVisible());
    QCOMPARE(madeAnew, QStringList());
}

void TestShell::centredLeft_data() {
    QTest::addColumn<int>("screen");
    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("left");
    // Half of what the screen has left over: (1280 - 916) / 2 is 182. An odd rest of 365 also
    // gives 182.
    QTest::newRow("module on 1280") << 1280 << 916 << 182;
    QTest::newRow("main menu on 1280") << 1280 << 666 << 307;
    QTest::newRow("odd difference") << 1281 << 916 << 182;
    QTest::newRow("exactly the screen") << 1024 << 1024 << 0;
    QTest::newRow("screen narrower") << 800 << 916 << -58;
    // The division cuts toward zero: -115 / 2 gives -57, where rounding down would give -58. In
    // the next row -1 / 2 gives 0, not -1.
    QTest::newRow("narrower, odd: toward zero") << 801 << 916 << -57;
    QTest::newRow("one pixel narrower") << 915 << 916 << 0;
}

void TestShell::centredLeft() {
    QFETCH(int, screen);
    QFETCH(int, outer);
    QTEST(ctl::Form::centeredLeft(screen, outer), "left");
}

void TestShell::centredPanel_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QSize>("panel");
    QTest::addColumn<QPoint>("pos");
    QTest::newRow("designed size") << QSize(900, 741) << QSize(900, 741) << QPoint(0, 0);
    // The two halves are cut to whole pixels before subtracting: 900 / 2 - 899 / 2 is 450 - 449 =
    // 1. Halving the difference of 1 would give 0, so the formula must not be simplified that way.
    QTest::newRow("board panel, halves apart")
        << QSize(900, 741) << QSize(899, 741) << QPoint(1, 0);
    QTest::newRow("odd client and panel") << QSize(901, 743) << QSize(899, 741) << QPoint(1, 1);
    QTest::newRow("maximised") << QSize(1280, 971) << QSize(900, 741) << QPoint(190, 115);
    QTest::newRow("smaller than the panel")
        << QSize(801, 601) << QSize(899, 741) << QPoint(-49, -70);
    // Shows the same on the negative side: 1 / 2 - 900 / 2 is 0 - 450 = -450, while halving -899
    // would give -449.
    QTest::newRow("tiny") << QSize(1, 1) << QSize(900, 741) << QPoint(-450, -370);
}

void TestShell::centredPanel() {
    QFETCH(QSize, client);
    QFETCH(QSize, panel);
    QTEST(ModuleWindow::centeredPanelPos(client, panel), "pos");
}

// Every size change re-centres the main panel; where the window is smaller
// than the panel, the panel starts at the window's edge and scroll bars reach
// all of it, its top and left too.
void TestShell::resizeKeepsPanelCentred() {
    start();
    ModuleWindow *w = Form_Tafel;
    auto *scroller = w->findChild<QScrollArea *>();
    QVERIFY(scroller);
    QCOMPARE(w->mainPanel()->pos(), QPoint(1, 0));

    w->resize(801, 601);
    QCOMPARE(w->mainPanel()->pos(), QPoint(0, 0));
    QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
    QVERIFY(scroller->verticalScrollBar()->isVisible());
    QCOMPARE(scroller->verticalScrollBar()->minimum(), 0);
    QCOMPARE(scroller->widget()->size(), QSize(899, 741));

    w->resize(1280, 971);
    QCOMPARE(w->mainPanel()->pos(), QPoint(191, 115));
    QTRY_VERIFY(!scroller->horizontalScrollBar()->isVisible());
    QVERIFY(!scroller->verticalScrollBar()->isVisible());
    QVERIFY(reports.messages.isEmpty());
}

void TestShell::singleBorders_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("panel");
    const QList<std::pair<const char *, QStringList>> designs = {
        {"Form_Tafel", {"PanelElyazma", "PanelTextPlus"}},
        {"Form_Zahlen", {"PanelZahlen", "PanelButtons", "PanelBedeutung"}},
        {"Form_VAXT", {"PanelIl", "PanelFesil", "PanelAy", "PanelHefte", "Panel1", "PanelSaat"}},
        {"Form_Info", {"PanelInfo", "PanelVersion", "Panel_Ornament", "PanelKlaviatura"}},
    };
    // Makes one row per panel, named after window and panel, so a failure names the panel and the
    // others are still checked.
    for (const auto &[window, panels] : designs)
        for (const QString &panel : panels)
            QTest::addRow("%s %s", window, qPrintable(panel)) << window << panel;
}

// Every panel the designs give a single border shows it on all four sides.
void TestShell::singleBorders() {
    QFETCH(QString, window);
    QFETCH(QString, panel);
    start();
    auto *p = control<ctl::Panel>(moduleWindow(window), panel);
    // grab() paints the panel into a picture even while its window is hidden, so no module has to
    // be opened first.
    const QImage face = p->grab().toImage();
    // Measured on the picture, because on a scaled display it has more pixels than the panel's own
    // size says.
    const int w = face.width(), h = face.height();
    // Samples the middle of each side, with the last column and row at size minus one. For a 900
    // by 741 picture these are (0, 370), (899, 370), (450, 0) and (450, 740).
    for (QPoint border :
         {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
        QCOMPARE(face.pixelColor(border), QColor(0, 0, 0));
}

// Creates the QApplication before the test object and then runs the private slots. The include
// after it is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestShell)
#include "tst_shell.moc"
