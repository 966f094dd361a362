// Module windows on screens too small for them: their content drawn smaller,
// whole, in a view of its own, and still answering the pointer and keys at
// the places where it is drawn.

#include "support/TestSupport.h"

#include "ElYazma.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "Zemiko.h"
#include "controls/FittingView.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Scale.h"
#include "controls/SpeedButton.h"

#include <QCalendarWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <memory>

namespace {

const QColor white(255, 255, 255), vowelColour(205, 0, 50);

// A point of the design's client area where a window draws it at `factor`.
QPoint drawnAt(QPoint design, qreal factor) {
    return (QPointF(design) * factor).toPoint();
}

// Where the middle of a control is drawn in its window at `factor`.
QPoint middleDrawn(ModuleWindow *window, QWidget *control, qreal factor) {
    return drawnAt(control->mapTo(window->surface(), control->rect().center()), factor);
}

// Where a point of a control shows in its window, through any view between them.
QPoint shownAt(QWidget *control, QPoint point, QWidget *window) {
    return window->mapFromGlobal(control->mapToGlobal(point));
}

} // namespace

class TestFitting : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void throughTheView_data();
    void throughTheView();
    void hintThroughTheView();
    void keysOfAnOpenMenu();
    void thousandViewFillsTheWindow();
    void maximisedShowsThePanelWhole();
    void fitsEachScreenItMovesTo();

private:
    void start() {
        windows = std::make_unique<ZemikoWindows>();
        windows->finishStart();
    }

    RecordingMedia media;
    ReportRecorder reports;
    std::unique_ptr<ZemikoWindows> windows;
};

void TestFitting::cleanup() {
    windows.reset();
    ctl::setWindowFit(1);
    media.clear();
    reports.messages.clear();
}

void TestFitting::throughTheView_data() {
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<QSize>("client");
    // The factors of 1366 x 768 with a task bar and of 1024 x 600 with a panel;
    // the window is as much smaller as its content.
    QTest::newRow("0.875") << 0.875 << QSize(788, 648);
    QTest::newRow("0.6875") << 0.6875 << QSize(619, 509);
}

// A hover and a click at the place where a letter of the board is drawn reach
// that letter (and not the one the design has at the same window point); the
// pointer moving on leaves it; Esc hides the window.
void TestFitting::throughTheView() {
    QFETCH(qreal, factor);
    ctl::setWindowFit(factor);
    start();
    ModuleWindow *board = Form_Tafel;
    QVERIFY(QTest::qWaitForWindowExposed(board));
    QTEST(board->size(), "client");
    QWindow *window = board->windowHandle();
    media.clear();
    auto *a = control<ctl::Label>(board->surface(), "LabelA");
    auto *f = control<ctl::Label>(board->surface(), "LabelF");

    // The middles of "A a" and "F f" in the design's client area.
    QTest::mouseMove(window, drawnAt(QPoint(58, 32), factor));
    QTRY_COMPARE(a->fontColor(), white);
    QVERIFY(media.loads.value(0).startsWith("IMAGE\\AYI.jpg"));
    QTest::mouseMove(window, drawnAt(QPoint(842, 32), factor));
    QTRY_COMPARE(f->fontColor(), white);
    QCOMPARE(a->fontColor(), vowelColour);
    QTest::mouseClick(window, Qt::LeftButton, {}, drawnAt(QPoint(842, 32), factor));
    QCOMPARE(media.embedded, QList<int>{8});
    // As the controls' own checks of where the pointer is find them.
    QCOMPARE(ctl::shownWindow(f), board);
    QCOMPARE(ctl::controlAt(board, drawnAt(QPoint(842, 32), factor)), f);

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!board->isVisible());
    QVERIFY(reports.messages.isEmpty());
}

// The pointer resting where a button with a hint is drawn brings up its hint.
void TestFitting::hintThroughTheView() {
    ctl::setWindowFit(0.75);
    start();
    Form_ElYazma->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form_ElYazma));
    const QPoint at = middleDrawn(Form_ElYazma, Form_ElYazma->SpeedButtonSAITLER, 0.75);
    QTest::mouseMove(Form_ElYazma->windowHandle(), at);
    QTest::mouseMove(Form_ElYazma->windowHandle(), at + QPoint(1, 1));
    QTRY_COMPARE(QToolTip::text(), QString::fromUtf8("saitlər"));
    QToolTip::hideText();
}

// The calendar's month menu opens through the view and takes the keys while
// it is open: Esc closes the menu, and only the next Esc the window.
void TestFitting::keysOfAnOpenMenu() {
    ctl::setWindowFit(0.75);
    start();
    Form_VAXT->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form_VAXT));
    auto *month = Form_VAXT->MonthCalendar1->findChild<QToolButton *>("qt_calendar_monthbutton");
    QVERIFY(month);
    QWindow *window = Form_VAXT->windowHandle();
    // The press runs the menu until it closes: Esc goes in while it is open,
    // and a menu that Esc leaves open is closed here after a second.
    bool opened = false, stuck = false;
    int ticks = 0;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!month->menu()->isVisible()) return;
        if (!opened) QTest::keyClick(window, Qt::Key_Escape);
        opened = true;
        if (++ticks > 20) {
            stuck = true;
            month->menu()->close();
        }
    });
    watch.start();
    QTest::mouseClick(window, Qt::LeftButton, {}, middleDrawn(Form_VAXT, month, 0.75));
    watch.stop();
    QVERIFY(opened);
    QVERIFY(!stuck);
    QVERIFY(Form_VAXT->isVisible());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!Form_VAXT->isVisible());
}

// The numbers window's thousand view tiles all of the surface the window
// shows, which is larger than the window by the factor.
void TestFitting::thousandViewFillsTheWindow() {
    ctl::setWindowFit(0.75);
    start();
    Form_Zahlen->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form_Zahlen));
    auto *thousand = control<ctl::SpeedButton>(Form_Zahlen->surface(), "SB1000");
    QTest::mouseClick(Form_Zahlen->windowHandle(), Qt::LeftButton, {},
                      middleDrawn(Form_Zahlen, thousand, 0.75));
    QVERIFY(Form_Zahlen->Starter);
    const QImage shot =
        Form_Zahlen->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage tile = ctl::embeddedPicture(QStringLiteral(":/art/zahlen/kachel.bmp"), 1)
                            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(tile.size(), QSize(70, 60));
    // The surface's far corner, where the window's bottom right shows.
    const QPoint corner(shot.width() - 1, shot.height() - 1);
    QCOMPARE(shot.pixel(corner), tile.pixel(corner.x() % 70, corner.y() % 60));
}

// A maximised window smaller than its main panel shows all of the panel, with
// no scroll bars; restored to where the panel fits, it is as it was.
void TestFitting::maximisedShowsThePanelWhole() {
    start();
    ModuleWindow *board = Form_Tafel;
    QVERIFY(QTest::qWaitForWindowExposed(board));
    const QSize screen = board->screen()->availableSize();
    QVERIFY2(screen.width() < 899 || screen.height() < 741,
             "the test screen must be smaller than the board's panel");
    board->showMaximized();
    QTRY_VERIFY(board->isMaximized() && board->width() < 899);
    const QSize client = board->size();

    ctl::Panel *panel = board->mainPanel();
    const QRect drawn(shownAt(panel, QPoint(0, 0), board), shownAt(panel, QPoint(899, 740), board));
    QVERIFY2(board->rect().contains(drawn), qPrintable(QString("panel drawn at %1,%2 %3x%4")
                                                           .arg(drawn.x())
                                                           .arg(drawn.y())
                                                           .arg(drawn.width())
                                                           .arg(drawn.height())));
    // As large as the window allows in steps of 1/16: the next step is too large.
    const qreal nextStep = qreal(drawn.width()) / 899 + 1.0 / 16;
    QVERIFY(899 * nextStep > client.width() || 741 * nextStep > client.height());
    for (auto *bar : board->findChildren<QScrollBar *>())
        QVERIFY(!bar->isVisible());

    board->showNormal();
    board->resize(900, 741);
    QTRY_COMPARE(board->size(), QSize(900, 741));
    QTRY_VERIFY(board->findChild<QScrollArea *>()->isVisible());
    QCOMPARE(shownAt(panel, QPoint(0, 0), board), QPoint(1, 0));
    QVERIFY(!board->findChild<ctl::FittingView *>()->isVisible());
    QVERIFY(reports.messages.isEmpty());
}

// Moved to a 1024 x 600 screen, the board fits itself there as it would at
// start-up on it; moved back to a large screen, it is drawn at 1 again. In
// both its letters answer the pointer where they are drawn.
void TestFitting::fitsEachScreenItMovesTo() {
    struct Step {
        const char *screen;
        qreal factor;
        QSize client;
    };
    // The factor of 1024 x 600 without a panel, as at start-up there.
    const Step steps[] = {{"large", 1, QSize(900, 741)},
                          {"small", 0.75, QSize(675, 556)},
                          {"large", 1, QSize(900, 741)}};
    start();
    ModuleWindow *board = Form_Tafel;
    QVERIFY(QTest::qWaitForWindowExposed(board));
    auto *f = control<ctl::Label>(board->surface(), "LabelF");
    for (const Step &step : steps) {
        QScreen *screen = nullptr;
        for (QScreen *each : QGuiApplication::screens())
            if (each->name() == QLatin1String(step.screen)) screen = each;
        QVERIFY2(screen, "the test's screens come from tests/fixtures/screens.json");
        // Where the window at its old size would reach past the small screen.
        board->move(screen->geometry().topLeft() + QPoint(300, 200));
        QTRY_COMPARE(board->screen(), screen);
        QTRY_COMPARE(board->size(), step.client);
        QTRY_VERIFY2(screen->availableGeometry().contains(board->frameGeometry()),
                     qPrintable(step.screen));
        // The middle of "F f" in the design's client area.
        media.clear();
        const QPoint at = drawnAt(QPoint(842, 32), step.factor);
        QTest::mouseClick(board->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(media.embedded, QList<int>{8});
        QCOMPARE(ctl::controlAt(board, at), f);
    }
    QVERIFY(reports.messages.isEmpty());
}

QTEST_MAIN(TestFitting)
#include "tst_fitting.moc"
