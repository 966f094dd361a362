/*
 * Drives the numbers window through simulated mouse and key input and compares what it then shows,
 * plays and loads with tables and formulas written here. init() builds a new window in the global
 * Form_Zahlen for each test, and the helpers above the class reach it through that global, so they
 * need a live window. The media recorder collects sounds and picture loads and the report recorder
 * collects messages. A test clicks, then reads the widgets, their grabbed pixels and these lists.
 * Slots ending in _data supply the rows for the slot of the same name.
 */
#include "AZ_Alphabet.h"
#include "Zahlen.h"
#include "Zemiko.h"
#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/RichEdit.h"
#include "controls/SpeedButton.h"
#include "support/TestSupport.h"

#include <QScreen>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

// The same two colours serve as the expected font colours and as the exact pixel colours that
// captionContrast() searches for in a grabbed button.
const QColor numberBlue(50, 80, 140), plusRed(205, 0, 50);

// Looks the button up by object name in whatever window Form_Zahlen points at when called, so a
// pointer obtained here ends with that window.
ctl::SpeedButton *button(const QString &name) {
    return control<ctl::SpeedButton>(Form_Zahlen, name);
}
// Object names are "SB" plus the number without padding: 7 gives SB7 and 1000 gives SB1000.
ctl::SpeedButton *numberButton(int number) {
    return button(QStringLiteral("SB%1").arg(number));
}

// The counting-chart rule: column k loses one 60-pixel cell per number of
// 10k-9 .. 10k that is at most n.
QList<int> coversFor(int n) {
    // For n = 15, column 1 has min(15, 10) = 10 cells gone and height 0, column 2 has 5 gone and
    // height 300, and column 3 has max(-5, 0) = 0 gone and keeps 600. The two clamps keep heights
    // within 0 to 600, so 1000 gives the same ten zeros as 100.
    QList<int> heights;
    for (int k = 1; k <= 10; ++k)
        heights << 600 - 60 * std::min(std::max(n - 10 * (k - 1), 0), 10);
    return heights;
}

// Follows the order of the window's covers member, which must run from column 1 to column 10 for
// the result to be comparable with coversFor().
QList<int> coverHeights() {
    QList<int> heights;
    for (ctl::Image *cover : Form_Zahlen->covers)
        heights << cover->height();
    return heights;
}

// Reads the path from the text stored with the picture itself, so it tells which file is on show
// and not merely which one was asked for.
QString shownPicture() {
    return Form_Zahlen->ImagePlus->picture().text(QStringLiteral("path"));
}

// Whether every pixel of the surface is the bird tile, repeated from its top-left.
bool surfaceTiled() {
    // grab() draws child widgets too, so a panel still visible on the surface makes the comparison
    // fail. Both images are brought to the same 32-bit format because pixel() values are compared
    // directly.
    const QImage shot =
        Form_Zahlen->surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage tile = ctl::embeddedPicture(QStringLiteral(":/art/zahlen/kachel.bmp"), 1)
                            .convertToFormat(QImage::Format_RGB32);
    // The modulo below relies on this size. A tile that is missing or of another size would make
    // the pixel comparison meaningless, so the whole run stops here instead of reporting an
    // untiled surface.
    if (tile.size() != QSize(70, 60)) qFatal("the bird tile is not built in");
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) != tile.pixel(x % 70, y % 60)) return false;
    return true;
}

// Relative luminance of a colour, as the contrast ratio of the web's
// accessibility guidelines defines it.
double luminance(const QColor &c) {
    // Turns an 8-bit channel into linear light between 0 and 1. For example, 128 is 0.502 of full
    // scale and becomes about 0.216, so the navy (0, 0, 128) has a luminance of about 0.0722 *
    // 0.216 = 0.016.
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

// What a button shows: its own pixels over its panel's.
QImage shownFace(QWidget *button) {
    // Grabs the parent at the button's geometry, which is in parent coordinates, so places the
    // button leaves unpainted show the panel's colour as they do on screen.
    return button->parentWidget()->grab(button->geometry()).toImage();
}

// The contrast of a button's caption against its face, from its painted
// pixels: the face is the mean light of a band above the caption (where a
// dither averages out), the caption its colour, which must be painted.
double captionContrast(QWidget *button, const QColor &caption) {
    const QImage face = shownFace(button);
    bool painted = false;
    for (int y = 0; y < face.height() && !painted; ++y)
        for (int x = 0; x < face.width() && !painted; ++x)
            painted = face.pixelColor(x, y) == caption;
    // A real ratio is at least 1, so 0 marks a caption whose exact colour was not found, and the
    // caller can tell it from poor contrast.
    if (!painted) return 0;
    double light = 0;
    int pixels = 0;
    // Rows 2 to 4, leaving out two columns at either side, stay clear of the border and above the
    // caption. On a button 52 wide that is 48 * 3 = 144 pixels to average.
    for (int y = 2; y < 5; ++y)
        for (int x = 2; x < face.width() - 2; ++x, ++pixels)
            light += luminance(face.pixelColor(x, y));
    light /= pixels;
    const double text = luminance(caption);
    // Putting the lighter value on top gives the same ratio for light on dark and dark on light,
    // from 1 for equal light to 21 for black against white.
    return (std::max(light, text) + 0.05) / (std::min(light, text) + 0.05);
}

// Puts the window where a later isCentred() can show that it was moved back. The window system may
// apply a move late, so the position is polled. A timeout marks the test as failed, but by default
// returns only from this helper.
void moveToTheLeftEdge() {
    Form_Zahlen->move(0, Form_Zahlen->y());
    QTRY_COMPARE(Form_Zahlen->frameGeometry().x(), 0);
}

// Whether the window was centred on the screen: by its outer width, or by its
// client width where the frame is not known to it yet.
bool isCentred() {
    const int screen = Form_Zahlen->screen()->geometry().width();
    const int left = Form_Zahlen->frameGeometry().x();
    // A window wider than the screen stands at its left edge, never past it.
    if (Form_Zahlen->width() > screen) return left == 0;
    return left == ctl::Form::centeredLeft(screen, Form_Zahlen->frameGeometry().width()) ||
           left == ctl::Form::centeredLeft(screen, Form_Zahlen->width());
}

} // namespace

// Each test gets its own window and recorders from init(), so no test depends on the clicks of
// another. The recorders are held by pointer so that cleanup() can decide when they go in relation
// to the window.
class TestZahlen : public QObject {
    Q_OBJECT

    std::unique_ptr<SpeakerMedia> media;
    std::unique_ptr<ReportRecorder> reports;

    // Waits until the window is exposed, because grabs and simulated input need it on screen. It
    // is also used to bring a hidden window back, which keeps that window's state.
    static void show() {
        Form_Zahlen->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form_Zahlen));
    }

    // The number table: place of the button, comma text, word, sound (0: none)
    // and picture (empty: none).
    static void numberRows() {
        // One table feeds both buttons() and numberClick(), and each fetches just the columns it
        // needs by name. A renamed column must therefore be renamed in both.
        QTest::addColumn<int>("number");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("commaText");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("picture");
        // The strings are decoded as UTF-8 because the words contain letters outside ASCII. The
        // row is named after the number, so a single number can be run from the command line.
        auto row = [](int number, int left, int top, const char *comma, const char *word, int sound,
                      const char *picture) {
            QTest::addRow("%d", number)
                << number << QPoint(left, top) << QString::fromUtf8(comma)
                << QString::fromUtf8(word) << sound << QString::fromUtf8(picture);
        };
        // clang-format off
        row(0,    2,  591, " 0 ",    " sifir ",         33, R"(IMAGE\0.gif)");
        // The left column counts upwards in steps of 31 pixels: number n has its top at 591 - 31n,
        // which is 560 for 1 and 2 for 19.
        row(1,    2,  560, " 1 ",    " bir ",           34, R"(IMAGE\1.gif)");
        row(2,    2,  529, " 2 ",    " iki ",           35, R"(IMAGE\2.gif)");
        row(3,    2,  498, " 3 ",    " üç ",            36, R"(IMAGE\3.gif)");
        row(4,    2,  467, " 4 ",    " dörd ",          37, R"(IMAGE\4.gif)");
        row(5,    2,  436, " 5 ",    " beş ",           38, R"(IMAGE\5.gif)");
        row(6,    2,  405, " 6 ",    " altı ",          39, R"(IMAGE\6.gif)");
        row(7,    2,  374, " 7 ",    " yeddi ",         40, R"(IMAGE\7.gif)");
        row(8,    2,  343, " 8 ",    " səkkiz ",        41, R"(IMAGE\8.gif)");
        row(9,    2,  312, " 9 ",    " doqquz ",        42, R"(IMAGE\9.gif)");
        // From 10 on there is no picture, and sounds continue without gaps through the tens, 100
        // and 1000: 43 for 10, 44 for 20, up to 53 for 1000. The numbers between the tens have
        // sound 0.
        row(10,   2,  281, " 10 ",   " on ",            43, "");
        row(11,   2,  250, " 11 ",   " on bir ",        0,  "");
        row(12,   2,  219, " 12 ",   " on iki ",        0,  "");
        row(13,   2,  188, " 13 ",   " on üç ",         0,  "");
        row(14,   2,  157, " 14 ",   " on dörd ",       0,  "");
        row(15,   2,  126, " 15 ",   " on beş ",        0,  "");
        row(16,   2,  95,  " 16 ",   " on altı ",       0,  "");
        row(17,   2,  64,  " 17 ",   " on yeddi ",      0,  "");
        row(18,   2,  33,  " 18 ",   " on səkkiz ",     0,  "");
        row(19,   2,  2,   " 19 ",   " on doqquz ",     0,  "");
        // The right column counts downwards by the same 31 pixels: 20 is at 2 and 30 at 312, then
        // the tens follow and 1000 ends at 560. The next place, 591, belongs to the +- button.
        row(20,   55, 2,   " 20 ",   " iyirmi ",        44, "");
        row(21,   55, 33,  " 21 ",   " iyirmi bir ",    0,  "");
        row(22,   55, 64,  " 22 ",   " iyirmi iki ",    0,  "");
        row(23,   55, 95,  " 23 ",   " iyirmi üç ",     0,  "");
        row(24,   55, 126, " 24 ",   " iyirmi dörd ",   0,  "");
        row(25,   55, 157, " 25 ",   " iyirmi beş ",    0,  "");
        row(26,   55, 188, " 26 ",   " iyirmi altı ",   0,  "");
        row(27,   55, 219, " 27 ",   " iyirmi yeddi ",  0,  "");
        row(28,   55, 250, " 28 ",   " iyirmi sekkiz ", 0,  "");
        row(29,   55, 281, " 29 ",   " iyirmi doqquz ", 0,  "");
        row(30,   55, 312, " 30 ",   " otuz ",          45, "");
        row(40,   55, 343, " 40 ",   " qırx ",          46, "");
        row(50,   55, 374, " 50 ",   " əlli ",          47, "");
        row(60,   55, 405, " 60 ",   " altmış ",        48, "");
        row(70,   55, 436, " 70 ",   " yetmış ",        49, "");
        row(80,   55, 467, " 80 ",   " səksən ",        50, "");
        row(90,   55, 498, " 90 ",   " doxsan ",        51, "");
        row(100,  55, 529, " 100 ",  " yüz ",           52, "");
        row(1000, 55, 560, " 1000 ", " min ",           53, "");
        // clang-format on
    }

private slots:
    void init() {
        // The function is given here but reads Form_Zahlen when it is called, so the recorder can
        // exist before the window and sees the loudspeaker of the current one.
        media = std::make_unique<SpeakerMedia>([] { return Form_Zahlen->Lautsprecher; });
        reports = std::make_unique<ReportRecorder>();
        // The global is set before create() and show() run, since the recorder's function and
        // show() go through it. Construction alone leaves the design's stacking order, which
        // create() then changes, as stackingOrder() checks.
        Form_Zahlen = new TForm_Zahlen;
        Form_Zahlen->create(false);
        show();
    }

    // The window goes first, while both recorders still exist, and they are then released in the
    // reverse of their creation. The pointer must be null or a live window on entry, because a
    // test may already have deleted its window; deleting null does nothing.
    void cleanup() {
        delete Form_Zahlen;
        Form_Zahlen = nullptr;
        reports.reset();
        media.reset();
    }

    void startState() {
        QCOMPARE(Form_Zahlen->windowTitle(), QString("1 2 3 . . .") + QString(42, ' ') +
                                                 "ZEMIKO (Zemiko) version 2.0" + QString(43, ' ') +
                                                 ZEMIKO_WEB_ADDRESS);
        // The box starts with one empty line, which differs from the empty list of lines that it
        // has after a panel or margin click.
        QCOMPARE(Form_Zahlen->LabelZiffern->lines(), QStringList{QString()});
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString("1 2 3 . . ."));
        QCOMPARE(coverHeights(), coversFor(0));
        QVERIFY(Form_Zahlen->ImageHesab->isHidden());
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        // ImagePlus is up from the start but has no picture, so visibility and hasPicture() are
        // separate conditions here.
        QVERIFY(Form_Zahlen->ImagePlus->isVisible());
        QVERIFY(!Form_Zahlen->ImagePlus->hasPicture());
        QVERIFY(!Form_Zahlen->Starter);
        for (auto *b : Form_Zahlen->PanelButtons->findChildren<ctl::SpeedButton *>())
            QVERIFY2(!b->isDown(), qPrintable(b->objectName()));
        QVERIFY(media->embedded.isEmpty() && media->loads.isEmpty());
    }

    void controls_data() {
        // Positions are relative to the named parent. The numeral box at (8, 8), for example, lies
        // inside PanelBedeutung and so at (200, 638) on the main panel.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        auto row = [](const char *name, const char *parent, QRect geometry) {
            QTest::newRow(name) << name << parent << geometry;
        };
        row("ImageKachel", "surface", {0, 0, 70, 60});
        row("PanelZahlen", "surface", {0, 0, 900, 741});
        row("ImageVogelZahlen", "PanelZahlen", {117, 4, 778, 624});
        // The ten covers are 70 by 600 at full height, which is ten cells of 60 pixels. This is
        // the state for 0, where coversFor() gives 600 for each column.
        row("Image110bl", "PanelZahlen", {129, 16, 70, 600});
        row("Image1120bl", "PanelZahlen", {205, 16, 70, 600});
        row("Image2130bl", "PanelZahlen", {282, 16, 70, 600});
        row("Image3140bl", "PanelZahlen", {358, 16, 70, 600});
        row("Image4150bl", "PanelZahlen", {434, 16, 70, 600});
        row("Image5160bl", "PanelZahlen", {510, 16, 70, 600});
        row("Image6170bl", "PanelZahlen", {586, 16, 70, 600});
        row("Image7180bl", "PanelZahlen", {662, 16, 70, 600});
        row("Image8190bl", "PanelZahlen", {738, 16, 70, 600});
        row("Image91100bl", "PanelZahlen", {813, 16, 70, 600});
        // This has the same rectangle as ImageVogelZahlen and contains the rectangles of the ten
        // covers, so when shown it hides the counting chart without the covers having to change.
        row("ImageHesab", "PanelZahlen", {117, 4, 778, 624});
        row("Lautsprecher", "PanelZahlen", {28, 660, 64, 43});
        row("ImagePlus", "PanelZahlen", {283, 148, 447, 315});
        row("PanelButtons", "PanelZahlen", {4, 4, 112, 626});
        row("PanelBedeutung", "PanelZahlen", {192, 630, 626, 105});
        row("LabelZiffern", "PanelBedeutung", {8, 8, 180, 87});
        row("TextZiffern", "PanelBedeutung", {195, 8, 420, 87});
    }
    void controls() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QWidget *c = control(Form_Zahlen, name);
        QCOMPARE(c->parentWidget()->objectName(), parent);
        QCOMPARE(c->geometry(), geometry);
    }

    void looks() {
        QCOMPARE(Form_Zahlen->PanelZahlen->color(), QColor(62, 102, 171));
        // A single border on all four sides of the main panel.
        const QImage panel = Form_Zahlen->PanelZahlen->grab().toImage();
        // These are the middles of the left, right, top and bottom edges. The panel is 900 by 741,
        // so its last column is 899 and its last row 740.
        for (QPoint border : {QPoint(0, 370), QPoint(899, 370), QPoint(450, 0), QPoint(450, 740)})
            QCOMPARE(panel.pixelColor(border), QColor(0, 0, 0));
        QCOMPARE(Form_Zahlen->PanelButtons->color(), QColor(0, 0, 128));
        QCOMPARE(Form_Zahlen->PanelBedeutung->color(), QColor(192, 192, 192));
        // Being disabled, this panel and its two text boxes take no mouse input, and clicks on
        // them reach the main panel. panelClick() depends on this.
        QVERIFY(!Form_Zahlen->PanelBedeutung->isEnabled());
        for (ctl::RichEdit *box : {Form_Zahlen->LabelZiffern, Form_Zahlen->TextZiffern}) {
            QCOMPARE(box->font().pixelSize(), 51);
            QVERIFY(box->font().bold());
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        }
        // The numeral shows red on white, also in its disabled panel.
        input::click(numberButton(8));
        const QImage box = Form_Zahlen->LabelZiffern->grab().toImage();
        QCOMPARE(box.pixelColor(4, 80), QColor(255, 255, 255));
        bool red = false;
        // Where the strokes fall depends on the font, so a whole row through the numeral is
        // searched and one pixel of pure red is enough. Blended edge pixels do not count.
        for (int x = 0; x < box.width() && !red; ++x)
            red = box.pixelColor(x, 35) == QColor(255, 0, 0);
        QVERIFY(red);
        QCOMPARE(Form_Zahlen->Lautsprecher->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(Form_Zahlen->ImageKachel->picture().size(), QSize(70, 60));
        QVERIFY(Form_Zahlen->ImageKachel->isHidden());
    }

    // Bottom to top: the chart, the covers, the arithmetic chart, the
    // loudspeaker, ImagePlus, then the two inner panels; creation brings
    // ImagePlus to the front.
    void stackingOrder() {
        const QStringList design = {
            "ImageVogelZahlen", "Image110bl",  "Image1120bl",  "Image2130bl",
            "Image3140bl",      "Image4150bl", "Image5160bl",  "Image6170bl",
            "Image7180bl",      "Image8190bl", "Image91100bl", "ImageHesab",
            "Lautsprecher",     "ImagePlus",   "PanelButtons", "PanelBedeutung"};
        // Qt keeps child widgets in stacking order, bottom first, and raising one moves it to the
        // end of children(). Children that are not widgets are skipped because they have no place
        // in the stack.
        auto order = [](QWidget *panel) {
            QStringList names;
            for (QObject *child : panel->children())
                if (child->isWidgetType()) names << child->objectName();
            return names;
        };
        // A second window that is constructed but not passed through create(), so it still has the
        // design's order. It leaves Form_Zahlen alone and is destroyed at the end of the test.
        TForm_Zahlen designed;
        QCOMPARE(order(designed.PanelZahlen), design);
        QStringList created = design;
        // Moving ImagePlus to the last index leaves the relative order of the others unchanged, so
        // the comparison also fails if creation raises something else.
        created.move(created.indexOf("ImagePlus"), created.size() - 1);
        QCOMPARE(order(Form_Zahlen->PanelZahlen), created);
    }

    void buttons_data() { numberRows(); }
    void buttons() {
        QFETCH(int, number);
        QFETCH(QPoint, place);
        ctl::SpeedButton *b = numberButton(number);
        QCOMPARE(b->parentWidget(), Form_Zahlen->PanelButtons);
        // With 30 pixels of height and places 31 apart, one pixel of panel shows between
        // neighbours.
        QCOMPARE(b->geometry(), QRect(place, QSize(52, 30)));
        QCOMPARE(b->caption(), QString::number(number));
        QCOMPARE(b->fontColor(), numberBlue);
        QCOMPARE(b->font().pixelSize(), 19);
        QVERIFY(b->font().bold());
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
    }

    // The button just chosen stays down and must stay readable: its caption
    // stands out from its face at least as well as on a button that is up,
    // whose face is the panel's navy of the design.
    void downCaptionReadable_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("caption");
        QTest::newRow("7") << "SB7" << numberBlue;
        QTest::newRow("+-") << "SBPlus" << plusRed;
    }
    void downCaptionReadable() {
        QFETCH(QString, name);
        QFETCH(QColor, caption);
        ctl::SpeedButton *b = button(name);
        // The pointer is taken off before measuring, here and after the click below, so both
        // contrasts are taken without it over the button.
        input::leave(b);
        QCOMPARE(shownFace(b).pixelColor(b->width() / 2, 3), QColor(0, 0, 128));
        const double up = captionContrast(b, caption);
        // Without this check a caption that is not found would give 0 as the reference, and the
        // comparison at the end would pass for whatever the down state shows.
        QVERIFY2(up > 1, "the caption of a button that is up is not painted in its colour");
        input::click(b);
        input::leave(b);
        QVERIFY(b->isDown());
        const double down = captionContrast(b, caption);
        QVERIFY2(down >= up, qPrintable(QString("down %1:1, up %2:1").arg(down).arg(up)));
    }

    void plusButton() {
        QCOMPARE(Form_Zahlen->SBPlus->geometry(), QRect(55, 591, 52, 30));
        QCOMPARE(Form_Zahlen->SBPlus->caption(), QString("+-"));
        QCOMPARE(Form_Zahlen->SBPlus->fontColor(), plusRed);
        // 31 numbers from 0 to 30, seven tens from 40 to 100, 1000 and the +- button make 40.
        QCOMPARE(Form_Zahlen->PanelButtons->findChildren<ctl::SpeedButton *>().size(), 40);
    }

    // Press and release of each number: the loudspeaker only on the speaking
    // ones and only while held, the texts, the covers, the sound after the
    // loudspeaker is gone, the digit picture.
    void numberClick_data() { numberRows(); }
    void numberClick() {
        QFETCH(int, number);
        QFETCH(QString, commaText);
        QFETCH(QString, word);
        QFETCH(int, sound);
        QFETCH(QString, picture);
        ctl::SpeedButton *b = numberButton(number);
        // Press and release are sent separately so that the state while the button is held can be
        // checked: the loudspeaker is up for a speaking number, and no sound has been asked for
        // yet.
        input::press(b);
        QCOMPARE(Form_Zahlen->Lautsprecher->isVisible(), sound != 0);
        QVERIFY(media->embedded.isEmpty());
        input::release(b);
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        QCOMPARE(media->embedded, sound ? QList<int>{sound} : QList<int>{});
        // One entry per sound tells whether the loudspeaker was up when it was asked for. A single
        // false shows that it was hidden first; a silent number leaves the list empty.
        QCOMPARE(media->speakerUp, sound ? QList<bool>{false} : QList<bool>{});
        QCOMPARE(Form_Zahlen->LabelZiffern->lines(), QStringList{commaText.trimmed()});
        QCOMPARE(Form_Zahlen->TextZiffern->text(), word);
        QCOMPARE(coverHeights(), coversFor(number));
        // isHidden() reports the picture's own state even when its parent is hidden. After 1000
        // the whole panel is gone, so isVisible() would be false whether or not the picture had
        // been hidden itself.
        QCOMPARE(Form_Zahlen->ImagePlus->isHidden(), picture.isEmpty());
        // The recorder writes a load as the path, an arrow and the name of the control. Comparing
        // the whole list also rules out a second load.
        QCOMPARE(media->loads,
                 picture.isEmpty() ? QStringList{} : QStringList{picture + " -> ImagePlus"});
        QVERIFY(b->isDown());
        QCOMPARE(Form_Zahlen->PanelZahlen->isHidden(), number == 1000);
        QCOMPARE(Form_Zahlen->Starter, number == 1000);
        QVERIFY(reports->messages.isEmpty());
    }

    // The rule at its edges, written out.
    void coverEdges_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("heights");
        const QList<int> all(10, 600);
        // Starts from ten full covers and changes the named columns, which count from 1. The pairs
        // {1, 0} and {2, 300} set h[0] to 0 and h[1] to 300 and leave the other eight at 600.
        auto with = [&](std::initializer_list<std::pair<int, int>> changed) {
            QList<int> h = all;
            for (auto [column, height] : changed)
                h[column - 1] = height;
            return h;
        };
        QTest::newRow("0") << 0 << all;
        QTest::newRow("9") << 9 << with({{1, 60}});
        QTest::newRow("10") << 10 << with({{1, 0}});
        QTest::newRow("11") << 11 << with({{1, 0}, {2, 540}});
        // 15 opens column 1 completely and five cells of column 2: 600 - 5 * 60 = 300.
        QTest::newRow("15") << 15 << with({{1, 0}, {2, 300}});
        QTest::newRow("100") << 100 << QList<int>(10, 0);
        QTest::newRow("1000") << 1000 << QList<int>(10, 0);
    }
    void coverEdges() {
        QFETCH(int, number);
        QFETCH(QList<int>, heights);
        input::click(numberButton(number));
        QCOMPARE(coverHeights(), heights);
        // Covers keep their tops and show their picture from the top.
        for (ctl::Image *cover : Form_Zahlen->covers) {
            // A cover must shrink from below with its top fixed at 16, and its picture must not
            // shift with it. Heights alone would not show a cover that shrank from the other end.
            QCOMPARE(cover->y(), 16);
            QCOMPARE(cover->pictureRect().topLeft(), QPoint(0, 0));
        }
    }

    // Crosses from the last number with a picture to the first without one. The covers must follow
    // 10 alone and not add up with the 9 before, and the picture of 9 must go.
    void nineThenTen() {
        input::click(numberButton(9));
        input::click(numberButton(10));
        QCOMPARE(coverHeights(), coversFor(10));
        QVERIFY(Form_Zahlen->ImagePlus->isHidden());
        QCOMPARE(media->embedded, QList<int>({42, 43}));
        QVERIFY(!numberButton(9)->isDown());
        QVERIFY(numberButton(10)->isDown());
    }

    // A silent number lets the sound before it play on; a speaking one cuts it off.
    void soundAfterTen_data() {
        QTest::addColumn<int>("next");
        QTest::addColumn<QList<int>>("sounds");
        QTest::newRow("11 is silent") << 11 << QList<int>{43};
        QTest::newRow("20 speaks") << 20 << QList<int>{43, 44};
    }
    void soundAfterTen() {
        // The list holds the sounds asked for, in order. 11 adds nothing to the 43 of the first
        // click, while 20 adds 44.
        QFETCH(int, next);
        QFETCH(QList<int>, sounds);
        input::click(numberButton(10));
        input::click(numberButton(next));
        QCOMPARE(media->embedded, sounds);
    }

    // A second click on a button that is already down must act as a full click, with sound and
    // picture load repeated, and must not let the button up.
    void sameButtonTwice() {
        input::click(numberButton(7));
        input::click(numberButton(7));
        QCOMPARE(media->embedded, QList<int>({40, 40}));
        QCOMPARE(media->loads.size(), 2);
        QVERIFY(numberButton(7)->isDown());
    }

    void exactlyOneButtonDown() {
        // SB1000 has to come last, because it hides the panel that holds the buttons. The +-
        // button stands between numbers to show that it shares one group with them.
        for (const char *name : {"SB3", "SBPlus", "SB25", "SB1000"}) {
            input::click(button(name));
            for (auto *b : Form_Zahlen->PanelButtons->findChildren<ctl::SpeedButton *>())
                QCOMPARE(b->isDown(), b->objectName() == name);
        }
    }

    void silentButtonHeldShowsNoLoudspeaker_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("15") << "SB15";
        QTest::newRow("+-") << "SBPlus";
    }
    void silentButtonHeldShowsNoLoudspeaker() {
        QFETCH(QString, name);
        input::press(button(name));
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        input::release(button(name));
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        QVERIFY(media->embedded.isEmpty());
    }

    // Any mouse button shows the loudspeaker; only the left one clicks.
    void rightButtonOnSeven() {
        // The release comes over the same button, so what keeps this from being a click is the
        // mouse button alone: no sound, and the button stays up.
        input::press(numberButton(7), Qt::RightButton);
        QVERIFY(Form_Zahlen->Lautsprecher->isVisible());
        input::release(numberButton(7), Qt::RightButton);
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(!numberButton(7)->isDown());
    }

    // Esc hides the window while a speaking button is held: the hold ends with
    // the window, so the loudspeaker goes, and the release that follows
    // elsewhere neither clicks nor speaks. Shown again, the window has no
    // loudspeaker up and the button is not down.
    void loudspeakerEndsWithTheWindow_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void loudspeakerEndsWithTheWindow() {
        QFETCH(Qt::MouseButton, button);
        ctl::SpeedButton *seven = numberButton(7);
        input::press(seven, button);
        QVERIFY(Form_Zahlen->Lautsprecher->isVisible());
        QTest::keyClick(Form_Zahlen, Qt::Key_Escape);
        QVERIFY(Form_Zahlen->isHidden());
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        // The release goes to the window's handle because the held button is no longer on screen.
        // Its point (2, 2) is mapped to window coordinates, so the release lands where the press
        // was held.
        QTest::mouseRelease(Form_Zahlen->windowHandle(), button, {},
                            seven->mapTo(Form_Zahlen, QPoint(2, 2)));
        show();
        QVERIFY(Form_Zahlen->Lautsprecher->isHidden());
        QVERIFY(!seven->isDown());
        QVERIFY(media->embedded.isEmpty());
        // The starting text is still there, which shows that the click handler did not run. A
        // click on 7 would have put its word here.
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString("1 2 3 . . ."));
    }

    void plusTwice() {
        // 15 gives the covers a partly open state, with heights 0 and 300 in the first two
        // columns, so a change made by the +- button would be seen.
        input::click(numberButton(15));
        // The first click opens the arithmetic chart and the second closes it. The other effects
        // are the same both times, and the button stays down even when the chart closes.
        for (bool shown : {true, false}) {
            input::click(Form_Zahlen->SBPlus);
            QCOMPARE(Form_Zahlen->ImageHesab->isVisible(), shown);
            QVERIFY(Form_Zahlen->LabelZiffern->lines().isEmpty());
            QCOMPARE(Form_Zahlen->TextZiffern->text(), QString(" saybil "));
            QVERIFY(Form_Zahlen->ImagePlus->isHidden());
            QCOMPARE(coverHeights(), coversFor(15));
            QVERIFY(Form_Zahlen->SBPlus->isDown());
        }
        QVERIFY(media->embedded.isEmpty());
    }

    void plusThenNumber_data() {
        QTest::addColumn<int>("number");
        QTest::newRow("digit") << 4;
        QTest::newRow("ten") << 30;
        QTest::newRow("silent") << 21;
    }
    void plusThenNumber() {
        QFETCH(int, number);
        input::click(Form_Zahlen->SBPlus);
        input::click(numberButton(number));
        QVERIFY(Form_Zahlen->ImageHesab->isHidden());
    }

    // A click on the bare panel or on the text boxes (their panel is disabled)
    // blanks the texts and hides the digit picture; covers and chart stay.
    void panelClick_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        // This point is bare because the chart ends at y = 628, the loudspeaker's place ends at x
        // = 92 and PanelBedeutung begins at x = 192.
        QTest::newRow("bare panel") << "PanelZahlen" << QPoint(150, 700);
        QTest::newRow("numeral box") << "LabelZiffern" << QPoint(90, 40);
        QTest::newRow("word box") << "TextZiffern" << QPoint(200, 40);
        // The numeral box ends at 8 + 180 = 188 and the word box begins at 195, so x = 191 is in
        // the gap between them.
        QTest::newRow("between the boxes") << "PanelBedeutung" << QPoint(191, 50);
    }
    void panelClick() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        input::click(numberButton(5));
        // Drops the sound and picture load of the click on 5, so the lists checked at the end hold
        // just what the panel click caused.
        media->clear();
        input::click(control(Form_Zahlen, target), Qt::LeftButton, at);
        QVERIFY(Form_Zahlen->LabelZiffern->lines().isEmpty());
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString(" "));
        QVERIFY(Form_Zahlen->ImagePlus->isHidden());
        QCOMPARE(coverHeights(), coversFor(5));
        QVERIFY(Form_Zahlen->ImageHesab->isHidden());
        QVERIFY(numberButton(5)->isDown());
        QVERIFY(media->embedded.isEmpty() && media->loads.isEmpty());
    }

    // Unlike the click that ends the thousand view, a panel click blanks the texts but does not
    // close the arithmetic chart.
    void panelClickLeavesTheArithmeticChart() {
        input::click(Form_Zahlen->SBPlus);
        input::click(Form_Zahlen->PanelZahlen, Qt::LeftButton, QPoint(150, 700));
        QVERIFY(Form_Zahlen->ImageHesab->isVisible());
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString(" "));
    }

    // Pictures and the button panel take their clicks themselves.
    void clicksThatAreNotThePanels_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("digit picture") << "ImagePlus" << QPoint(200, 150);
        // The covers begin 12 pixels inside the chart in both directions, so (3, 3) hits the chart
        // itself.
        QTest::newRow("bird chart") << "ImageVogelZahlen" << QPoint(3, 3);
        QTest::newRow("a cover") << "Image2130bl" << QPoint(30, 30);
        // The left buttons cover x = 2 to 53 and the right ones begin at 55, so x = 54 is the one
        // free column between them.
        QTest::newRow("between the buttons") << "PanelButtons" << QPoint(54, 20);
        // The lowest buttons end at 591 + 30 = 621 and the panel is 626 high, so y = 623 is below
        // them but still on the panel.
        QTest::newRow("below the buttons") << "PanelButtons" << QPoint(50, 623);
    }
    void clicksThatAreNotThePanels() {
        QFETCH(QString, target);
        QFETCH(QPoint, at);
        input::click(numberButton(5));
        input::click(control(Form_Zahlen, target), Qt::LeftButton, at);
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString(" beş "));
        QVERIFY(Form_Zahlen->ImagePlus->isVisible());
    }

    // 1000 hides everything and tiles the surface; a click anywhere brings the
    // panel back with blank texts, covers open and the digit picture hidden.
    void thousandView() {
        // 3 puts up a digit picture and +- opens the arithmetic chart, so both have something to
        // lose when the thousand view begins and ends.
        input::click(numberButton(3));
        input::click(Form_Zahlen->SBPlus);
        input::click(numberButton(1000));
        QVERIFY(Form_Zahlen->PanelZahlen->isHidden());
        QVERIFY(!Form_Zahlen->PanelZahlen->isEnabled());
        QVERIFY(Form_Zahlen->Starter);
        // The arithmetic chart is left as it was, under the hidden panel.
        QVERIFY(!Form_Zahlen->ImageHesab->isHidden());
        QCOMPARE(Form_Zahlen->LabelZiffern->lines(), QStringList{"1000"});
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString(" min "));
        QVERIFY(surfaceTiled());

        // Moved aside first, since isCentred() would otherwise hold without the click having
        // centred anything.
        moveToTheLeftEdge();
        input::click(Form_Zahlen->surface(), Qt::LeftButton, QPoint(450, 300));
        QVERIFY(Form_Zahlen->PanelZahlen->isVisible());
        QVERIFY(Form_Zahlen->PanelZahlen->isEnabled());
        QVERIFY(!Form_Zahlen->Starter);
        QVERIFY(!surfaceTiled());
        QVERIFY(Form_Zahlen->LabelZiffern->lines().isEmpty());
        // A surface click leaves two blanks in the word box, where a click on the panel leaves
        // one. The difference tells which of the two handlers ran.
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString("  "));
        QVERIFY(Form_Zahlen->ImageHesab->isHidden());
        QVERIFY(Form_Zahlen->ImagePlus->isHidden());
        QCOMPARE(coverHeights(), coversFor(1000));
        QVERIFY(numberButton(1000)->isDown());
        QVERIFY(isCentred());
        // 36 belongs to 3 and 53 to 1000. Neither the +- button nor the click that ends the view
        // adds a sound.
        QCOMPARE(media->embedded, QList<int>({36, 53}));
    }

    // Larger than its design, the window is tiled to its new edges.
    void thousandViewResized() {
        input::click(numberButton(1000));
        // Neither side is a whole number of tiles: 1180 = 16 * 70 + 60 and 905 = 15 * 60 + 5. The
        // check therefore covers cut tiles at the right and bottom edges.
        Form_Zahlen->resize(1180, 905);
        QCOMPARE(Form_Zahlen->surface()->size(), QSize(1180, 905));
        QVERIFY(surfaceTiled());
    }

    // In a larger window the margin around the centred panel is the surface.
    void marginClick() {
        Form_Zahlen->resize(1100, 900);
        // The panel is 900 by 741, so the margins are (1100 - 900) / 2 = 100 and (900 - 741) / 2 =
        // 79.5, which is expected as 80.
        QCOMPARE(Form_Zahlen->PanelZahlen->pos(), QPoint(100, 80));
        input::click(numberButton(6));
        moveToTheLeftEdge();
        // x = 20 lies left of the panel, which starts at 100. The click does the same blanking and
        // centring as the one that ends the thousand view, but here the digit picture must
        // survive.
        input::click(Form_Zahlen->surface(), Qt::LeftButton, QPoint(20, 400));
        QVERIFY(Form_Zahlen->LabelZiffern->lines().isEmpty());
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString("  "));
        QVERIFY(Form_Zahlen->PanelZahlen->isVisible());
        QVERIFY(isCentred());
        // The digit picture and the covers stay.
        QVERIFY(Form_Zahlen->ImagePlus->isVisible());
        QCOMPARE(coverHeights(), coversFor(6));
    }

    void missingDigitPicture() {
        // 3 is shown first so that a wrong picture could remain when loading the one for 4 fails.
        input::click(numberButton(3));
        QCOMPARE(shownPicture(), QString(R"(IMAGE\3.gif)"));
        media->missing << R"(IMAGE\4.gif)";
        // Clears the record of the first click after the missing file has been registered. The
        // single sound and the single message below then belong to the click on 4.
        media->clear();
        input::click(numberButton(4));
        QCOMPARE(Form_Zahlen->LabelZiffern->lines(), QStringList{"4"});
        QCOMPARE(Form_Zahlen->TextZiffern->text(), QString(" dörd "));
        QCOMPARE(coverHeights(), coversFor(4));
        QCOMPARE(media->embedded, QList<int>{37});
        QCOMPARE(reports->messages.size(), 1);
        QVERIFY(Form_Zahlen->ImagePlus->isVisible());
        // Not three's picture beside four.
        QVERIFY(!Form_Zahlen->ImagePlus->hasPicture());
    }

    // Hidden in the thousand view, the window comes back from the main menu tiled.
    void thousandViewAfterEscAndReopen() {
        // The window from init() is removed first because this test works with the program's own
        // set of windows, in which the main menu opens the numbers window.
        delete Form_Zahlen;
        Form_Zahlen = nullptr;
        auto windows = std::make_unique<ZemikoWindows>();
        // Used twice, so it first waits for the main menu to be on screen again after Esc. By
        // default a failed check in here leaves the lambda but not the test.
        auto openNumbers = [] {
            QVERIFY(QTest::qWaitForWindowExposed(Hauptform));
            input::click(Hauptform->SpeedButtonZAHLEN, Qt::LeftButton, QPoint(50, 50));
            QVERIFY(QTest::qWaitForWindowExposed(Form_Zahlen));
        };
        openNumbers();
        input::click(numberButton(1000));
        QTest::keyClick(Form_Zahlen, Qt::Key_Escape);
        QVERIFY(Form_Zahlen->isHidden());
        openNumbers();
        // The thousand view must survive hiding and showing: the flag, the hidden panel and the
        // tiles are still as 1000 left them.
        QVERIFY(Form_Zahlen->Starter);
        QVERIFY(Form_Zahlen->PanelZahlen->isHidden());
        QVERIFY(surfaceTiled());
        // Ends the program's windows while the recorders still exist, before cleanup() runs its
        // own delete on Form_Zahlen.
        windows.reset();
    }

    void commaText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        // Blanks around an item are dropped, which is why the table's " 0 " gives the single line
        // "0".
        QTest::newRow("numeral between blanks") << " 0 " << QStringList{"0"};
        QTest::newRow("two blanks") << "  " << QStringList{};
        // A text of blanks alone gives no item at all, not one empty item. Blank text and a lone
        // comma therefore must not be treated alike.
        QTest::newRow("one blank") << " " << QStringList{};
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("comma") << "a,b" << QStringList{"a", "b"};
        QTest::newRow("blanks around commas") << " 1 , 2 " << QStringList{"1", "2"};
        QTest::newRow("blank between") << "on bir" << QStringList{"on", "bir"};
        // Commas keep empty items, between two of them and after the last one, while a blank
        // between words merely separates them.
        QTest::newRow("empty between commas") << "a,,b" << QStringList{"a", "", "b"};
        QTest::newRow("comma at the end") << "a," << QStringList{"a", ""};
    }
    void commaText() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        // Calls the splitting function directly, so the rows hold whatever state the window from
        // init() is in.
        QCOMPARE(ctl::commaTextItems(text), lines);
    }
};

// Supplies main() with an application object and runs the private slots. The class is declared in
// a source file, so its generated meta-object code has to be included below it.
QTEST_MAIN(TestZahlen)
#include "tst_zahlen.moc"
