// Module windows on screens too small for them: their content drawn smaller,
// whole, in a view of its own, and still answering the pointer and keys at
// the places where it is drawn.

#include "support/TestSupport.h"

#include "Tafel.h"
#include "Zemiko.h"
#include "controls/FittingView.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Scale.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

const QColor white(255, 255, 255), vowelColour(205, 0, 50);

// A point of the design's client area where a window draws it at `factor`.
QPoint drawnAt(QPoint design, qreal factor) {
    return (QPointF(design) * factor).toPoint();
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
    void maximisedShowsThePanelWhole();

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

    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!board->isVisible());
    QVERIFY(reports.messages.isEmpty());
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

QTEST_MAIN(TestFitting)
#include "tst_fitting.moc"
