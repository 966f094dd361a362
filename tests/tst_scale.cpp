// The scale the windows are drawn at, chosen from the start screen: its size,
// its available area and the platform's scale; and below it, where a module
// window does not fit even then, the factor its own view draws it at. The
// figures are device pixels.

#include "controls/Scale.h"

#include <QTest>

Q_DECLARE_METATYPE(ctl::StartScreen)

class TestScale : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestScale::choice_data() {
    QTest::addColumn<ctl::StartScreen>("screen");
    QTest::addColumn<qreal>("platform");
    QTest::addColumn<qreal>("chosen");
    QTest::addColumn<qreal>("fit");
    // The system's own factor sizes its window frames; QT_SCALE_FACTOR does not.
    const auto screen = [](int w, int h, qreal system, QRect available = {}) {
        const QRect whole(0, 0, w, h);
        return ctl::StartScreen{whole, available.isNull() ? whole : available, system};
    };
    // clang-format off
    QTest::newRow("1920x1200 at 1.5")           << screen(1920, 1200, 1.5)  << 1.5  << 1.1875 << 1.0;
    QTest::newRow("1920x1200 at 1.75")          << screen(1920, 1200, 1.75) << 1.75 << 1.1875 << 1.0;
    QTest::newRow("1920x1200 at 2")             << screen(1920, 1200, 2)    << 2.0  << 1.1875 << 1.0;
    QTest::newRow("1920x1200, QT_SCALE_FACTOR 2") << screen(1920, 1200, 1)  << 2.0  << 1.1875 << 1.0;
    QTest::newRow("1920x1080 at 1")             << screen(1920, 1080, 1)    << 1.0  << 1.0 << 1.0;
    QTest::newRow("1920x1080 at 1.25")          << screen(1920, 1080, 1.25) << 1.25 << 1.0625 << 1.0;
    QTest::newRow("1920x1080 at 1.5")           << screen(1920, 1080, 1.5)  << 1.5  << 1.0625 << 1.0;
    QTest::newRow("1920x1080 at 1.25, task bar 40")
        << screen(1920, 1080, 1.25, QRect(0, 0, 1920, 1040)) << 1.25 << 1.0 << 1.0;
    QTest::newRow("3840x2160 at 2")             << screen(3840, 2160, 2)    << 2.0  << 2.0 << 1.0;
    QTest::newRow("3840x2160 at 1.5")           << screen(3840, 2160, 1.5)  << 1.5  << 1.5 << 1.0;
    QTest::newRow("2560x1440 at 1.3, not a step") << screen(2560, 1440, 1.3) << 1.3 << 1.3 << 1.0;
    QTest::newRow("2560x1440 at 1.75")          << screen(2560, 1440, 1.75) << 1.75 << 1.4375 << 1.0;
    // Qt draws no smaller than the design's pixels: these get 1, and where a
    // module window with its frame is still taller than the area, a fit below
    // 1 in steps of 1/16 (the window moves up over the menu where it must).
    QTest::newRow("1366x768 at 1")              << screen(1366, 768, 1)     << 1.0  << 1.0 << 0.9375;
    QTest::newRow("1366x768 at 1, task bar 40")
        << screen(1366, 768, 1, QRect(0, 0, 1366, 728)) << 1.0 << 1.0 << 0.875;
    QTest::newRow("1024x600 at 1")              << screen(1024, 600, 1)     << 1.0  << 1.0 << 0.75;
    QTest::newRow("1024x600 at 1, panel 40")
        << screen(1024, 600, 1, QRect(0, 0, 1024, 560)) << 1.0 << 1.0 << 0.6875;
    QTest::newRow("1024x600 at 1, top panel 24")
        << screen(1024, 600, 1, QRect(0, 24, 1024, 576)) << 1.0 << 1.0 << 0.6875;
    QTest::newRow("1366x768 at 1.25")           << screen(1366, 768, 1.25)  << 1.25 << 1.0 << 0.9375;
    // clang-format on
}

void TestScale::choice() {
    QFETCH(ctl::StartScreen, screen);
    QFETCH(qreal, platform);
    const qreal chosen = ctl::fittingScale(screen, platform);
    QTEST(chosen, "chosen");
    QTEST(ctl::moduleFit(screen, chosen), "fit");
}

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
