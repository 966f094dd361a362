#include "VAXT.h"
#include "controls/Clock.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "controls/TextStrip.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <memory>

using ButtonHandler = ctl::Handler TForm_VAXT::*;
Q_DECLARE_METATYPE(ButtonHandler)
// How a button's caption is written: character height in pixels, bold, colour.
struct Look {
    int pixels;
    bool bold;
    QColor colour;
};
Q_DECLARE_METATYPE(const Look *)

namespace {

using T = TForm_VAXT;

const QString startPicture = QStringLiteral(R"(image\AY.jpg)");
const QString clockFacesPicture = QStringLiteral(R"(image\SAATLAR.jpg)");

// A clock that stands still at a moment the test sets, in the test's locale.
class FixedClock : public ctl::Clock {
public:
    QDateTime now() const override { return moment; }
    QLocale locale() const override { return regional; }
    QDateTime moment{QDate(2026, 3, 5), QTime(23, 59, 58)};
    QLocale regional = QLocale(QStringLiteral("az_AZ"));
};

// One tick of the timer as its own timer event brings it, without waiting.
void tick(QTimer *timer) {
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

ctl::SpeedButton *button(const QString &name) {
    return control<ctl::SpeedButton>(Form_VAXT, name);
}

QString shownPicture() {
    return Form_VAXT->Image1->picture().text(QStringLiteral("path"));
}

QString strip() {
    return Form_VAXT->RichEdit1->text();
}

bool speakerShown() {
    return !Form_VAXT->Lautsprecher->isHidden();
}

QStringList pressedButtons() {
    QStringList down;
    for (auto *w : Form_VAXT->findChildren<QWidget *>())
        if (auto *b = dynamic_cast<ctl::SpeedButton *>(w); b && b->isDown())
            down << b->objectName();
    down.sort();
    return down;
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    QHash<QObject *, int> paints;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) ++paints[watched];
        return false;
    }
};

} // namespace

class TestVAXT : public QObject {
    Q_OBJECT

    std::unique_ptr<SpeakerMedia> media;
    std::unique_ptr<ReportRecorder> reports;
    FixedClock clock;

    void createWindow() {
        Form_VAXT = new TForm_VAXT;
        Form_VAXT->create(false);
    }

    void showWindow() {
        Form_VAXT->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form_VAXT));
    }

    // The design's button table: place, caption, hint, text, sound, picture,
    // and the caption's look.
    static void buttonRows() {
        static const Look season{29, false, QColor(0, 155, 100)},
            month{16, true, QColor(0, 0, 128)}, day{16, true, QColor(50, 80, 140)},
            sunday{16, true, QColor(205, 0, 50)};
        QTest::addColumn<QString>("name");
        QTest::addColumn<ButtonHandler>("handler");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("picture"); // empty: none
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<const Look *>("look");
        auto row = [](const char *name, ButtonHandler handler, const char *panel, QPoint place,
                      const char *caption, const char *hint, const char *text, int sound,
                      const char *picture, const Look &look) {
            const bool grouped = QByteArray(panel) != "PanelFesil";
            QTest::newRow(name) << QString(name) << handler << QString(panel) << place
                                << QString::fromUtf8(caption) << QString::fromUtf8(hint)
                                << QString::fromUtf8(text) << sound << QString(picture) << grouped
                                << &look;
        };
        // clang-format off
        row("SBJZ1", &T::SBJZ1Click, "PanelFesil", {20, 30},  "Yaz",   "1.Fəsil", " 1. fəsil  Yaz",   54, R"(image\yaz.jpg)", season);
        row("SBJZ2", &T::SBJZ2Click, "PanelFesil", {107, 30}, "Yay",   "2.Fəsil", " 2. fəsil  Yay",   55, R"(image\YAY.JPG)", season);
        row("SBJZ3", &T::SBJZ3Click, "PanelFesil", {194, 30}, "Payız", "3.Fəsil", " 3. fəsil  Payız", 56, R"(image\payiz.jpg)", season);
        row("SBJZ4", &T::SBJZ4Click, "PanelFesil", {281, 30}, "Qış",   "4.Fəsil", " 4. fəsil  Qış",   57, R"(image\Qis.jpg)", season);
        row("SBM1",  &T::SBM1Click,  "PanelAy", {1, 32},  " 1.   Yanvar",   "1. ay   31 gün",    " 1. ay  Yanvar (31 gün) ",    58, R"(image\Yanvar.jpg)", month);
        row("SBM2",  &T::SBM2Click,  "PanelAy", {1, 81},  " 2.   Fevral",   "2. ay   29/28 gün", " 2. ay  Fevral (29/28 gün) ", 59, R"(image\Fevral.jpg)", month);
        row("SBM3",  &T::SBM3Click,  "PanelAy", {1, 130}, " 3.   Mart",     "3. ay   31 gün",    " 3. ay  Mart (31 gün) ",      60, R"(image\Mart.jpg)", month);
        row("SBM4",  &T::SBM4Click,  "PanelAy", {1, 179}, " 4.   Aprel",    "4. ay   30 gün",    " 4. ay  Aprel (30 gün) ",     61, R"(image\Aprel.JPG)", month);
        row("SBM5",  &T::SBM5Click,  "PanelAy", {1, 228}, " 5.   May",      "5. ay   31 gün",    " 5. ay  May (31 gün) ",       62, R"(image\May.jpg)", month);
        row("SBM6",  &T::SBM6Click,  "PanelAy", {1, 277}, " 6.   İyun",     "6. ay   30 gün",    " 6. ay  İyun (30 gün) ",      63, R"(image\Iyun.JPG)", month);
        row("SBM7",  &T::SBM7Click,  "PanelAy", {1, 326}, " 7.   İyul",     "7. ay   31 gün",    " 7. ay  İyul (31 gün) ",      64, R"(image\Iyul.jpg)", month);
        row("SBM8",  &T::SBM8Click,  "PanelAy", {1, 375}, " 8.   Avqust",   "8. ay   31 gün",    " 8. ay  Avqust (31 gün) ",    65, R"(image\Avqust.jpg)", month);
        row("SBM9",  &T::SBM9Click,  "PanelAy", {1, 424}, " 9.   Sentyabr", "9. ay   30 gün",    " 9. ay  Sentyabr (30 gün) ",  66, R"(image\Sentyabr.jpg)", month);
        row("SBM10", &T::SBM10Click, "PanelAy", {1, 473}, " 10. Oktyabr",   "10. ay   31 gün",   " 10. ay  Oktyabr (31 gün) ",  67, R"(image\Oktyabr.jpg)", month);
        row("SBM11", &T::SBM11Click, "PanelAy", {1, 522}, " 11. Noyabr",    "11. ay   30 gün",   " 11. ay  Noyabr (30 gün) ",   68, R"(image\Noyabr.jpg)", month);
        row("SBM12", &T::SBM12Click, "PanelAy", {1, 571}, " 12. Dekabr",    "12. ay   31 gün",   " 12. ay  Dekabr (31 gün) ",   69, R"(image\Dekabr.jpg)", month);
        row("SBH_1", &T::SBH_1Click, "PanelHefte", {10, 33},  "       bazar ertəsi",    "1. gün", " 1. gün : bazar ertəsi ",    70, "", day);
        row("SBH_2", &T::SBH_2Click, "PanelHefte", {10, 82},  "       çərşənbə axşamı", "2. gün", " 2. gün : çərşənbə axşamı ", 71, "", day);
        row("SBH_3", &T::SBH_3Click, "PanelHefte", {10, 131}, "       çərşənbə günü",   "3. gün", " 3. gün : çərşənbə günü ",   72, "", day);
        row("SBH_4", &T::SBH_4Click, "PanelHefte", {10, 180}, "       cümə axşamı",     "4. gün", " 4. gün : cümə axşamı ",     73, "", day);
        row("SBH_5", &T::SBH_5Click, "PanelHefte", {10, 229}, "       cümə günü",       "5. gün", " 5. gün : cümə günü ",       74, "", day);
        row("SBH_6", &T::SBH_6Click, "PanelHefte", {10, 278}, "       şənbə günü",      "6. gün", " 6. gün : şənbə günü ",      75, "", day);
        row("SBH_7", &T::SBH_7Click, "PanelHefte", {10, 327}, "       bazar günü",      "7. gün", " 7. gün : bazar günü ",      76, "", sunday);
        // clang-format on
    }

private slots:
    void init() {
        clock = FixedClock();
        ctl::setClock(&clock);
        media = std::make_unique<SpeakerMedia>([] { return Form_VAXT->Lautsprecher; });
        reports = std::make_unique<ReportRecorder>();
        createWindow();
    }

    void cleanup() {
        delete Form_VAXT;
        Form_VAXT = nullptr;
        reports.reset();
        media.reset();
        ctl::setClock(nullptr);
    }

    void creationState() {
        QCOMPARE(media->loads, QStringList{startPicture + " -> Image1"});
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(reports->messages.isEmpty());
        QCOMPARE(shownPicture(), startPicture);
        QCOMPARE(strip(), QString("1 İl"));
        QVERIFY(!speakerShown());
        QVERIFY(Form_VAXT->PanelSaat->isHidden());
        QVERIFY(!Form_VAXT->ImageSaatlar->hasPicture());
        QVERIFY(pressedButtons().isEmpty());
        QCOMPARE(Form_VAXT->LabelZeit->text(), QString("00.00.00"));
        QCOMPARE(Form_VAXT->Timer2->interval(), 1000);
        QVERIFY(Form_VAXT->Timer2->isActive());
    }

    void design_data() {
        addDesignColumns();
        const auto row = designRow;
        // clang-format off
        row("PanelIl",         "surface",    {0, 0, 900, 741},     "");
        row("PanelFesil",      "PanelIl",    {21, 10, 387, 88},    "fəsillər");
        row("Label2",          "PanelFesil", {150, 2, 86, 26},     "1 il = 4 fesil");
        row("PanelAy",         "PanelIl",    {21, 100, 126, 622},  "aylar");
        row("Label12Ay",       "PanelAy",    {29, 1, 58, 27},      "1 il = 12 ay");
        row("PanelHefte",      "PanelIl",    {179, 100, 229, 385}, "bir həftə");
        row("Label3",          "PanelHefte", {77, 3, 74, 27},      "1 i = 52 hefte");
        row("Panel1",          "PanelIl",    {179, 579, 229, 151}, "");
        row("LabelDatum",      "Panel1",     {6, 2, 108, 40},      "tarix");
        row("LabelZeit",       "Panel1",     {118, 2, 108, 40},    "saat");
        row("SpeedButtonvaxt", "Panel1",     {72, 48, 84, 84},     "saat");
        row("Image1",          "PanelIl",    {430, 12, 447, 317},  "");
        row("MonthCalendar1",  "PanelIl",    {550, 414, 198, 160}, "");
        row("PanelSaat",       "PanelIl",    {429, 335, 447, 307}, "");
        row("ImageSaatlar",    "PanelSaat",  {0, 0, 447, 307},     "saat neçədir?");
        row("Image3",          "PanelIl",    {430, 650, 447, 80},  "");
        row("RichEdit1",       "PanelIl",    {441, 665, 425, 50},  "");
        row("Lautsprecher",    "PanelIl",    {261, 512, 64, 43},   "");
        // clang-format on
    }
    void design() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, hint);
        showWindow(); // the calendar widget is made then
        checkDesign(Form_VAXT, name, parent, geometry, hint);
    }

    void buttonLooks_data() { buttonRows(); }
    void buttonLooks() {
        QFETCH(QString, name);
        QFETCH(QString, panel);
        QFETCH(QPoint, place);
        QFETCH(QString, caption);
        QFETCH(QString, hint);
        QFETCH(const Look *, look);
        ctl::SpeedButton *b = button(name);
        QCOMPARE(b->parentWidget()->objectName(), panel);
        QCOMPARE(b->pos(), place);
        QCOMPARE(b->caption(), caption);
        QCOMPARE(b->toolTip(), hint);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(b->font().pixelSize(), look->pixels);
        QCOMPARE(b->font().bold(), look->bold);
        QCOMPARE(b->fontColor(), look->colour);
        // The caption is drawn in that colour.
        showWindow();
        const QImage face = b->grab().toImage();
        bool inked = false;
        for (int y = 0; y < face.height() && !inked; ++y)
            for (int x = 0; x < face.width() && !inked; ++x)
                inked = face.pixelColor(x, y).rgb() == look->colour.rgb();
        QVERIFY(inked);
    }

    // The loudspeaker is up exactly while the button is held; the sound starts
    // as it goes. A grouped button stays down and says its name again when
    // clicked again; a season button springs back.
    void buttonClick_data() { buttonRows(); }
    void buttonClick() {
        QFETCH(QString, name);
        QFETCH(ButtonHandler, handler);
        QFETCH(QString, text);
        QFETCH(int, sound);
        QFETCH(QString, picture);
        QFETCH(bool, grouped);
        showWindow();
        ctl::SpeedButton *b = button(name);
        media->clear();
        input::press(b);
        QVERIFY(speakerShown());
        QVERIFY(media->embedded.isEmpty());
        input::release(b);
        QVERIFY(!speakerShown());
        QCOMPARE(media->embedded, QList<int>{sound});
        QCOMPARE(media->speakerUp, QList<bool>{false});
        QCOMPARE(strip(), text);
        const QString shown = picture.isEmpty() ? startPicture : picture;
        QCOMPARE(shownPicture(), shown);
        QCOMPARE(b->isDown(), grouped);
        input::click(b);
        QCOMPARE(b->isDown(), grouped);
        // The handler of the button's name does the same.
        (Form_VAXT->*handler)();
        QCOMPARE(media->embedded, QList<int>({sound, sound, sound}));
        QCOMPARE(media->loads.size(), picture.isEmpty() ? 0 : 3);
        QVERIFY(reports->messages.isEmpty());
    }

    // The months and the week days are two groups; the seasons none.
    void groups() {
        showWindow();
        input::click(button("SBM2"));
        input::click(button("SBH_3"));
        QCOMPARE(pressedButtons(), QStringList({"SBH_3", "SBM2"}));
        input::click(button("SBM5"));
        input::click(button("SBJZ2"));
        QCOMPARE(pressedButtons(), QStringList({"SBH_3", "SBM5"}));
        input::click(button("SBH_7"));
        QCOMPARE(pressedButtons(), QStringList({"SBH_7", "SBM5"}));
    }

    // A press that does not end in a click only shows the loudspeaker.
    void pressWithoutClick_data() {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::newRow("right button") << Qt::RightButton << QPoint(20, 20);
        QTest::newRow("released away") << Qt::LeftButton << QPoint(20, 200);
    }
    void pressWithoutClick() {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QPoint, releasedAt);
        showWindow();
        ctl::SpeedButton *month = button("SBM4");
        media->clear();
        input::press(month, mouseButton, QPoint(20, 20));
        QVERIFY(speakerShown());
        input::release(month, mouseButton, releasedAt);
        QVERIFY(!speakerShown());
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(media->loads.isEmpty());
        QCOMPARE(strip(), QString("1 İl"));
        QVERIFY(!month->isDown());
    }

    // The same moment under two regional settings; the time loses its zone and
    // fits the label.
    void clockAndDate_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("afterMidnight");
        QTest::addColumn<bool>("shrunk"); // from the design's 19 px, to fit
        QTest::newRow("az_AZ") << QLocale("az_AZ") << "05.03.26"
                               << "23:59:58"
                               << "00:00:01" << false;
        QTest::newRow("en_US") << QLocale("en_US") << "3/5/26"
                               << "11:59:58 PM"
                               << "12:00:01 AM" << true;
        // The zone stands in brackets here; they go with it.
        QTest::newRow("es_ES") << QLocale("es_ES") << "5/3/26"
                               << "23:59:58"
                               << "0:00:01" << false;
    }
    void clockAndDate() {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QString, afterMidnight);
        QFETCH(bool, shrunk);
        delete Form_VAXT;
        clock.regional = locale;
        createWindow();
        QCOMPARE(Form_VAXT->LabelDatum->text(), date);
        QCOMPARE(Form_VAXT->LabelZeit->text(), QString("00.00.00"));
        tick(Form_VAXT->Timer2);
        QCOMPARE(Form_VAXT->LabelZeit->text(), time);
        showWindow();
        const QFontMetrics metrics(Form_VAXT->LabelZeit->font());
        QVERIFY2(metrics.horizontalAdvance(time) <= 108, qPrintable(time));
        QCOMPARE(Form_VAXT->LabelZeit->font().pixelSize() < 19, shrunk);
        // Hidden, past midnight: the clock goes on, the date stays the start day.
        Form_VAXT->hide();
        clock.moment = clock.moment.addSecs(3);
        tick(Form_VAXT->Timer2);
        QCOMPARE(Form_VAXT->LabelZeit->text(), afterMidnight);
        QCOMPARE(Form_VAXT->LabelDatum->text(), date);
    }

    // A tick repaints the clock label and nothing else, and only when the
    // second it shows has changed.
    void tickRepaintsOnlyTheClock() {
        showWindow();
        tick(Form_VAXT->Timer2);
        QTest::qWait(50);
        PaintCounter counter;
        const QList<QWidget *> watched = {Form_VAXT->LabelZeit, Form_VAXT->LabelDatum,
                                          Form_VAXT->Panel1, Form_VAXT->PanelIl,
                                          Form_VAXT->SpeedButtonvaxt};
        for (QWidget *w : watched)
            w->installEventFilter(&counter);
        tick(Form_VAXT->Timer2);
        QTest::qWait(50);
        QCOMPARE(counter.paints.value(Form_VAXT->LabelZeit), 0);
        clock.moment = clock.moment.addSecs(1);
        tick(Form_VAXT->Timer2);
        QTRY_COMPARE(counter.paints.value(Form_VAXT->LabelZeit), 1);
        QTest::qWait(50);
        for (QWidget *w : watched.mid(1))
            QVERIFY2(counter.paints.value(w) == 0, qPrintable(w->objectName()));
    }

    void clockFaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<ButtonHandler>("onMove");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("12:45") << "Shape1245" << &T::Shape1245MouseMove << QPoint(22, 22)   << "Saat 12:45" << " saat 12:45 ";
        QTest::newRow("12:50") << "Shape1250" << &T::Shape1250MouseMove << QPoint(160, 22)  << "Saat 12:50" << " saat 12:50 ";
        QTest::newRow("13:00") << "Shape1300" << &T::Shape1300MouseMove << QPoint(301, 22)  << "Saat 13:00" << " saat 13:00 ";
        QTest::newRow("13:15") << "Shape1315" << &T::Shape1315MouseMove << QPoint(22, 158)  << "Saat 13:15" << " saat 13:15 ";
        QTest::newRow("13:20") << "Shape1320" << &T::Shape1320MouseMove << QPoint(160, 158) << "Saat 13:20" << " saat 13:20 ";
        QTest::newRow("13:30") << "Shape1330" << &T::Shape1330MouseMove << QPoint(301, 158) << "Saat 13:30" << " saat 13:30 ";
        // clang-format on
    }
    // Pointing at a frame replaces a month's text and highlights the frame;
    // leaving empties the strip rather than bringing the month back.
    void clockFaces() {
        QFETCH(QString, name);
        QFETCH(ButtonHandler, onMove);
        QFETCH(QPoint, place);
        QFETCH(QString, hint);
        QFETCH(QString, text);
        showWindow();
        input::click(Form_VAXT->SpeedButtonvaxt);
        input::click(button("SBM9"));
        auto *frame = control<ctl::Shape>(Form_VAXT, name);
        QCOMPARE(frame->parentWidget(), Form_VAXT->PanelSaat);
        QCOMPARE(frame->geometry(), QRect(place, QSize(124, 124)));
        QCOMPARE(frame->toolTip(), hint);
        QCOMPARE(frame->pen().color(), QColor(Qt::white));
        QCOMPARE(frame->pen().width(), 1);
        input::move(frame, {60, 60});
        QCOMPARE(strip(), text);
        QCOMPARE(frame->pen().color(), QColor(Qt::yellow));
        QCOMPARE(frame->pen().width(), 5);
        input::move(frame, {61, 62});
        QCOMPARE(strip(), text);
        input::leave(frame);
        QCOMPARE(strip(), QString());
        QCOMPARE(frame->pen().color(), QColor(Qt::white));
        QCOMPARE(frame->pen().width(), 1);
        (Form_VAXT->*onMove)();
        QCOMPARE(strip(), text);
    }

    // Two clicks open and close the clock panel; each loads its picture and
    // empties the strip. The calendar under it comes back as it was left.
    void clockButtonCoversTheCalendar() {
        showWindow();
        QCalendarWidget *calendar = Form_VAXT->MonthCalendar1;
        QCOMPARE(calendar->selectedDate(), QDate(2026, 3, 5));
        QCOMPARE(calendar->monthShown(), 3);
        QCOMPARE(calendar->yearShown(), 2026);
        QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
        calendar->setSelectedDate(QDate(2026, 7, 14));
        calendar->setCurrentPage(2027, 1);
        const QPoint middle = calendar->geometry().center();
        QVERIFY(calendar->isAncestorOf(Form_VAXT->PanelIl->childAt(middle)));
        media->clear();
        input::click(Form_VAXT->SpeedButtonvaxt);
        QVERIFY(Form_VAXT->PanelSaat->isVisible());
        QCOMPARE(strip(), QString());
        QVERIFY(Form_VAXT->PanelSaat->geometry().contains(calendar->geometry()));
        QVERIFY(Form_VAXT->PanelSaat->isAncestorOf(Form_VAXT->PanelIl->childAt(middle)));
        input::click(button("SBH_1"));
        input::click(Form_VAXT->SpeedButtonvaxt);
        QVERIFY(Form_VAXT->PanelSaat->isHidden());
        QCOMPARE(strip(), QString());
        QCOMPARE(media->loads, QStringList({clockFacesPicture + " -> ImageSaatlar",
                                            clockFacesPicture + " -> ImageSaatlar"}));
        QVERIFY(calendar->isAncestorOf(Form_VAXT->PanelIl->childAt(middle)));
        QCOMPARE(calendar->selectedDate(), QDate(2026, 7, 14));
        QCOMPARE(calendar->monthShown(), 1);
        QCOMPARE(calendar->yearShown(), 2027);
    }

    // The month calendar as drawn, read back from its pixels: January 2027 on
    // 3 January, all six rows whole, today marked in the highlight colour of
    // Linux, the other months' days greyed, the week starting on the locale's day.
    // A cell is (row, column) of its table: row 0 the day names, column 0 the
    // week numbers.
    void drawnCalendar_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<Qt::DayOfWeek>("firstDay");
        QTest::addColumn<QPoint>("today");      // 3 January
        QTest::addColumn<QPoint>("lastDay");    // 31 January
        QTest::addColumn<QPoint>("otherMonth"); // a day of December
        QTest::addColumn<QPoint>("lastCell");   // the sixth row's last day
        QTest::newRow("en_US") << QLocale("en_US") << Qt::Sunday << QPoint(1, 2) << QPoint(1, 6)
                               << QPoint(1, 1) << QPoint(7, 6);
        QTest::newRow("az_AZ") << QLocale("az_AZ") << Qt::Monday << QPoint(7, 1) << QPoint(7, 5)
                               << QPoint(1, 1) << QPoint(7, 6);
    }
    void drawnCalendar() {
        QFETCH(QLocale, locale);
        QFETCH(Qt::DayOfWeek, firstDay);
        QFETCH(QPoint, today);
        QFETCH(QPoint, lastDay);
        QFETCH(QPoint, otherMonth);
        QFETCH(QPoint, lastCell);
        const QColor linuxHighlight(48, 140, 198);
        delete Form_VAXT;
        clock.regional = locale;
        clock.moment = QDateTime(QDate(2027, 1, 3), QTime(12, 0));
        createWindow();
        showWindow();
        QCalendarWidget *calendar = Form_VAXT->MonthCalendar1;
        QCOMPARE(calendar->firstDayOfWeek(), firstDay);
        auto *grid = calendar->findChild<QTableView *>();
        QVERIFY(grid);
        const QImage drawn = grid->viewport()->grab().toImage();
        const auto cell = [&](QPoint at) {
            return grid->visualRect(grid->model()->index(at.y(), at.x()));
        };
        QCOMPARE(grid->model()->index(lastDay.y(), lastDay.x()).data().toString(), "31");
        QVERIFY2(drawn.rect().contains(cell(lastCell)),
                 qPrintable(QStringLiteral("the sixth row ends at %1 of %2 pixels")
                                .arg(cell(lastCell).bottom() + 1)
                                .arg(drawn.height())));
        // The darkest pixel of a cell: its text.
        const auto ink = [&](QPoint at) {
            int darkest = 255;
            const QRect r = cell(at);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
            return darkest;
        };
        QVERIFY2(ink(lastDay) < 100, qPrintable(QString::number(ink(lastDay))));
        QVERIFY2(ink(otherMonth) > 150, qPrintable(QString::number(ink(otherMonth))));
        const QRect marked = cell(today);
        QCOMPARE(drawn.pixelColor(marked.topLeft() + QPoint(1, 1)), linuxHighlight);
    }

    // The week-day headers read as week days in every locale, never as dates
    // (some give the digits 1 to 7 as their narrow day names), and each shows
    // whole in its column; the eight columns, week numbers and seven days,
    // share the calendar's 198 pixels.
    void dayHeaders_data() {
        QTest::addColumn<QLocale>("locale");
        for (const char *name : {"az_AZ", "en_US", "de_DE", "ru_RU", "C", "fr_FR", "vi_VN"})
            QTest::newRow(name) << QLocale(name);
    }
    void dayHeaders() {
        QFETCH(QLocale, locale);
        // The calendar takes the regional settings the date and clock take,
        // not the program's default, here another language.
        const QLocale system;
        QLocale::setDefault(QLocale(locale.language() == QLocale::Russian ? "de_DE" : "ru_RU"));
        const auto restore = qScopeGuard([&] { QLocale::setDefault(system); });
        delete Form_VAXT;
        clock.regional = locale;
        createWindow();
        showWindow();
        auto *grid = Form_VAXT->MonthCalendar1->findChild<QTableView *>();
        QVERIFY(grid);
        QCOMPARE(grid->width(), 198);
        QVERIFY2(grid->horizontalHeader()->length() <= grid->viewport()->width(),
                 qPrintable(QString::number(grid->horizontalHeader()->length())));
        // The item delegate keeps a focus frame's margin and a pixel clear on
        // each side of a cell's text, and shortens a text wider than the rest.
        const int margin =
            grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
        // Each header is the region's name of its day, short or down to its
        // first letter, from the region's first day of the week.
        for (int column = 1; column <= 7; ++column) {
            const int day = (int(locale.firstDayOfWeek()) + column - 2) % 7 + 1;
            const QString name = grid->model()->index(0, column).data().toString();
            const QStringList names = {locale.dayName(day, QLocale::ShortFormat),
                                       locale.standaloneDayName(day, QLocale::ShortFormat),
                                       locale.dayName(day, QLocale::NarrowFormat),
                                       locale.standaloneDayName(day, QLocale::NarrowFormat)};
            QVERIFY2(!name.isEmpty() && std::ranges::any_of(names,
                                                            [&](const QString &regional) {
                                                                return regional.startsWith(name);
                                                            }),
                     qPrintable(QStringLiteral("column %1: %2, not one of %3")
                                    .arg(column)
                                    .arg(name, names.join(' '))));
        }
        for (int column = 1; column <= 7; ++column) {
            const QModelIndex header = grid->model()->index(0, column);
            const QString name = header.data().toString();
            bool number = false;
            name.toInt(&number);
            QVERIFY2(!name.isEmpty() && !number, qPrintable(name));
            const QFont font = header.data(Qt::FontRole).value<QFont>();
            const int wide = QFontMetrics(font).horizontalAdvance(name);
            QVERIFY2(wide + 2 * margin <= grid->columnWidth(column),
                     qPrintable(QStringLiteral("%1: %2 px in a column of %3")
                                    .arg(name)
                                    .arg(wide)
                                    .arg(grid->columnWidth(column))));
        }
    }

    void escapeWithTheCalendarFocused() {
        showWindow();
        Form_VAXT->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form_VAXT));
        Form_VAXT->MonthCalendar1->setFocus();
        QWidget *focused = QApplication::focusWidget();
        QVERIFY(focused);
        QVERIFY(Form_VAXT->MonthCalendar1->isAncestorOf(focused));
        QTest::keyClick(Form_VAXT->windowHandle(), Qt::Key_Escape);
        QVERIFY(Form_VAXT->isHidden());
    }

    void hidingAndShowingKeepsEverything() {
        showWindow();
        input::click(Form_VAXT->SpeedButtonvaxt);
        input::click(button("SBM7"));
        input::click(button("SBH_3"));
        QTest::keyClick(Form_VAXT->windowHandle(), Qt::Key_Escape);
        QVERIFY(Form_VAXT->isHidden());
        showWindow();
        QCOMPARE(strip(), QString(" 3. gün : çərşənbə günü "));
        QCOMPARE(shownPicture(), QString(R"(image\Iyul.jpg)"));
        QVERIFY(Form_VAXT->PanelSaat->isVisible());
        QCOMPARE(pressedButtons(), QStringList({"SBH_3", "SBM7"}));
        QCOMPARE(media->loads.size(), 3); // the start picture, the clock faces, July
    }

    // Text and sound come before the picture, so they stay; the picture too.
    void missingSeasonPicture() {
        showWindow();
        input::click(button("SBM1"));
        media->missing << R"(image\yaz.jpg)";
        media->clear();
        input::click(button("SBJZ1"));
        QCOMPARE(strip(), QString(" 1. fəsil  Yaz"));
        QCOMPARE(media->embedded, QList<int>{54});
        QCOMPARE(reports->messages.size(), 1);
        // Not January's picture beside spring.
        QVERIFY(!Form_VAXT->Image1->hasPicture());
        QVERIFY(!speakerShown());
    }

    void missingStartPicture() {
        delete Form_VAXT;
        media->missing << startPicture;
        createWindow();
        QCOMPARE(reports->messages.size(), 1);
        QVERIFY(!Form_VAXT->Image1->hasPicture());
        QCOMPARE(strip(), QString("1 İl"));
        QCOMPARE(Form_VAXT->LabelDatum->text(), QString("05.03.26"));
        QVERIFY(Form_VAXT->Timer2->isActive());
    }

    void missingClockFacesPicture() {
        showWindow();
        media->missing << clockFacesPicture;
        input::click(Form_VAXT->SpeedButtonvaxt);
        QVERIFY(Form_VAXT->PanelSaat->isVisible());
        QVERIFY(!Form_VAXT->ImageSaatlar->hasPicture());
        input::click(Form_VAXT->SpeedButtonvaxt);
        QVERIFY(Form_VAXT->PanelSaat->isHidden());
        QCOMPARE(reports->messages.size(), 2);
    }
};

QTEST_MAIN(TestVAXT)
#include "tst_vaxt.moc"
