/*
 * Checks the information window, held in the global Form_Info: its layout and texts, the colour
 * swatches, the two keyboard pictures, the web link and the random outlines that a timer draws
 * around the central panel. init() builds a fresh window with a fixed random seed, and cleanup()
 * demands that no test loaded media or raised an error report. Tests that look at pixels or sizes
 * first call showRoomy(), which waits for the window to maximize itself, restores it to a fixed
 * size and stops the timer. After that an outline appears when a test calls Timer1Timer() or
 * drawOutline() itself.
 */
#include "Info.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "controls/TextStrip.h"
#include "support/TestSupport.h"

#include <QDesktopServices>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <memory>

namespace {

const QColor windowGrey(51, 51, 51), red(255, 0, 0), white(255, 255, 255), blue(0, 0, 255),
    lightYellow(255, 255, 155), green(0, 128, 0), panelBlue(50, 80, 140);

// Large enough that the window's surface shows on all four sides of PanelInfo
// (at 200, 129), whatever the test screen's size.
const QSize roomy(1300, 1000);

// Takes what the desktop would open for one URL scheme.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // In order of arrival, so a test can check both how many addresses were opened and which.
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds its handler by the slot's name, given as the string "open" in
    // setUrlHandler(). The class therefore needs Q_OBJECT, and renaming this slot means changing
    // those strings too.
    void open(const QUrl &url) { opened << url; }
};

// Counts the window state changes that maximize.
class MaximizeCounter : public QObject {
public:
    // Starts at zero with each counter object and is never reset, so a test reads running totals.
    int count = 0;

protected:
    // The window already has its new state when this event arrives. A restore sends the same event
    // but fails the isMaximized() test, so it is not counted. Returning false passes the event on;
    // true would keep it from the window.
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::WindowStateChange && Form_Info->isMaximized()) ++count;
        return false;
    }
};

// Grabs the surface with all that lies on it, in the surface's coordinates, which are also those
// of drawOutline().
QImage surfaceImage() {
    return Form_Info->surface()->grab().toImage();
}

// Puts the window on the screen: shown, active (and so maximized), then made
// roomy by a restore as a user might.
void showRoomy() {
    // The order matters. Activation maximizes the window, so a resize made before it would be
    // undone; the restore and the resize wait until the window is active.
    Form_Info->show();
    QVERIFY(QTest::qWaitForWindowActive(Form_Info));
    Form_Info->showNormal();
    Form_Info->resize(roomy);
    // A window system may apply a resize later, so this waits for it. At 1300 x 1000 the 900 x 741
    // panel is centred: (1300 - 900) / 2 = 200 pixels are free at its left and 129 above it.
    QTRY_COMPARE(Form_Info->size(), roomy);
    // Only what a test draws shows: the timer's own ticks would land anywhere.
    Form_Info->Timer1.stop();
}

} // namespace

class TestInfo : public QObject {
    Q_OBJECT

    std::unique_ptr<RecordingMedia> media;
    // Gathers the error messages the window raises; cleanup() expects none.
    std::unique_ptr<ReportRecorder> reports;

private slots:
    // The recorders are in place before the window is built, so they also catch what its creation
    // does. The seed source is set before create() and returns a constant, which is what
    // activationReseeds() relies on to see the same outlines twice.
    void init() {
        media = std::make_unique<RecordingMedia>();
        reports = std::make_unique<ReportRecorder>();
        Form_Info = new TForm_Info;
        Form_Info->seedSource = [] { return 20240601u; };
        Form_Info->create(false);
    }

    // The window is deleted before the checks, so they also cover what its destruction might load,
    // play or report.
    void cleanup() {
        delete Form_Info;
        Form_Info = nullptr;
        // The window uses no media files and fails nowhere.
        QVERIFY(media->loads.isEmpty());
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(reports->messages.isEmpty());
        reports.reset();
        media.reset();
    }

    // Each row gives a name, a parent, the place within that parent and the hint, with "" for no
    // hint. design() does not call showRoomy(), so PanelInfo is expected at (0, 0) and not at its
    // centred place.
    void design_data() {
        addDesignColumns();
        const auto row = designRow;
        // clang-format off
        row("PanelInfo",          "surface",         QRect(0, 0, 900, 741),     "");
        row("PanelVersion",       "PanelInfo",       QRect(30, 20, 368, 501),   "");
        row("Panel4",             "PanelVersion",    QRect(10, 10, 346, 139),   "");
        row("TextFarbe2",         "Panel4",          QRect(140, 5, 200, 40),    "");
        row("SB_Logo",            "Panel4",          QRect(208, 58, 64, 64),    "ilkin rəng");
        row("Image3",             "PanelVersion",    QRect(70, 180, 226, 88),   "pulsuz proqram / freeware");
        row("Image1",             "PanelVersion",    QRect(10, 336, 346, 153),  "Proqram hərfləri öyrənmək istəyən kiçikyaşlı uşaqlar üçün nəzərdə tutulub.");
        row("Image_Flaminqo",     "PanelInfo",       QRect(408, 301, 161, 220), "flaminqo (Qızılqaz)");
        row("Panel_Ornament",     "PanelInfo",       QRect(577, 20, 285, 501),  "");
        row("Image_Ornament",     "Panel_Ornament",  QRect(1, 1, 281, 497),     ZEMIKO_WEB_ADDRESS2);
        row("PanelKlaviatura",    "PanelInfo",       QRect(190, 545, 518, 170), "klaviatura");
        // Both keyboard pictures have exactly the same place. Which one can be seen depends on the
        // stacking order at the start and later on which one is hidden, never on position.
        row("Image_Klaviatura_G", "PanelKlaviatura", QRect(10, 10, 496, 150),   "klaviatura");
        row("Image_Klaviatura_K", "PanelKlaviatura", QRect(10, 10, 496, 150),   "klaviatura");
        row("SB_G",               "PanelInfo",       QRect(47, 582, 96, 96),    "böyük əlifba");
        row("SB_K",               "PanelInfo",       QRect(764, 582, 96, 96),   "kiçik əlifba");
        // clang-format on
    }
    // The comparison itself is in checkDesign(), which comes from the test support together with
    // the columns and the row function used above.
    void design() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, hint);
        checkDesign(Form_Info, name, parent, geometry, hint);
    }

    void labels_data() {
        // The table gives a place but no size, because a label takes its size from its text and
        // font.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("color");
        // The addresses come from the build and may be drawn smaller to fit.
        QTest::addColumn<bool>("shrinks");
        const QColor yellow(255, 255, 0);
        QTest::newRow("Label3") << "Label3" << QPoint(15, 218) << "pulsuz" << 16 << false << yellow
                                << false;
        QTest::newRow("Label5") << "Label5" << QPoint(306, 218) << "pulsuz" << 16 << false << yellow
                                << false;
        QTest::newRow("version") << "LabelVersion" << QPoint(150, 270) << "Version 2.0" << 13
                                 << false << yellow << false;
        // This text and that of the next row are build settings of unknown length, so their 13
        // pixels are an upper limit and not a fixed height.
        QTest::newRow("e-mail") << "LabelEmail" << QPoint(38, 300) << ZEMIKO_EMAIL << 13 << false
                                << white << true;
        QTest::newRow("link") << "LabelWebAddress" << QPoint(225, 300) << ZEMIKO_WEB_ADDRESS << 13
                              << true << blue << true;
    }
    void labels() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(QColor, color);
        QFETCH(bool, shrinks);
        showRoomy(); // labels measure their text as they first show
        auto *label = control<ctl::Label>(Form_Info, name);
        QCOMPARE(label->parentWidget()->objectName(), QString("PanelVersion"));
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->text(), text);
        // The label has just the size its text asks for, with nothing cut off and no spare room.
        QCOMPARE(label->size(), label->sizeHint());
        // A text that may shrink can take any height from 8 pixels up to the design height; the
        // others must have the design height exactly.
        if (shrinks)
            QVERIFY(label->font().pixelSize() <= pixelHeight && label->font().pixelSize() >= 8);
        else
            QCOMPARE(label->font().pixelSize(), pixelHeight);
        QCOMPARE(label->font().bold(), bold);
        QCOMPARE(label->fontColor(), color);
        QVERIFY(!label->autoFillBackground());
    }

    // The notice picture leaves its third and fourth lines blank for the
    // maker and the web address: the window writes them there, in the
    // picture's ink and size, and the picture's hint shows over them.
    void noticeLines() {
        // The labels are children of Image1, so place and ink are compared in the picture's
        // coordinates. Lines are 18.5 pixels apart from 36 on: the third starts at 36 + 2 * 18.5 =
        // 73 and the fourth at 91.5. The width of 342 is the picture's 346 less 2 pixels of frame
        // at either side.
        showRoomy();
        const QString hint = Form_Info->Image1->toolTip();
        const struct {
            ctl::Label *line;
            QString text;
            QRectF slot; // in the picture, inside its 2-pixel frame
        } lines[] = {
            {Form_Info->LabelNoticeMaker, "© " ZEMIKO_MAKER " · " ZEMIKO_EMAIL,
             QRectF(2, 36 + 2 * 18.5, 342, 18)},
            {Form_Info->LabelNoticeWeb, ZEMIKO_WEB_ADDRESS, QRectF(2, 36 + 3 * 18.5, 342, 18)},
        };
        for (const auto &[line, text, slot] : lines) {
            QCOMPARE(line->parentWidget(), Form_Info->Image1);
            QCOMPARE(line->text(), text);
            QCOMPARE(line->font().pixelSize(), 12);
            QCOMPARE(line->fontColor(), QColor(40, 40, 70));
            QVERIFY(!line->autoFillBackground());
            // The ink is the area the letters really cover, found within the label and then moved
            // into the picture's coordinates. It can lie in the slot even where the label's own
            // rectangle reaches beyond it.
            const QRect ink = inkOf(line).translated(line->pos());
            QVERIFY2(slot.contains(QRectF(ink)), qPrintable(QStringLiteral("ink %1,%2 %3 x %4")
                                                                .arg(ink.x())
                                                                .arg(ink.y())
                                                                .arg(ink.width())
                                                                .arg(ink.height())));
            // Centred as the picture's other lines.
            QVERIFY(qAbs((ink.left() + ink.right()) / 2.0 - 173) <= 2);
            // Both lines expect the same hint, so a tip left over from the first would satisfy the
            // check for the second. It is taken down before the pointer moves.
            QToolTip::hideText();
            input::move(line, {line->width() / 2, 5});
            input::move(line, {line->width() / 2 + 2, 7});
            // A tip appears only after a delay, hence the waiting comparison.
            QTRY_COMPARE(QToolTip::text(), hint);
        }
        QToolTip::hideText();
    }

    // Whatever the build sets, each line of the maker's contact shows whole in
    // its room: at its design size where it fits, smaller where it does not.
    void contactFits_data() {
        // The middle rows each stretch one field and leave the other two at their build settings,
        // so a failure points to the field that did not fit. The last row is short throughout, so
        // no line has a reason to shrink.
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("web");
        QTest::newRow("build settings") << ZEMIKO_MAKER << ZEMIKO_EMAIL << ZEMIKO_WEB_ADDRESS;
        QTest::newRow("long e-mail")
            << ZEMIKO_MAKER << "elifba.proqrami.ucun.melumat@zemiko.example" << ZEMIKO_WEB_ADDRESS;
        QTest::newRow("long web address")
            << ZEMIKO_MAKER << ZEMIKO_EMAIL << "https://www.zemiko.example/";
        QTest::newRow("long maker") << "Zemiko Uşaq Proqramları Məhdud Məsuliyyətli Cəmiyyəti"
                                    << ZEMIKO_EMAIL << ZEMIKO_WEB_ADDRESS;
        QTest::newRow("short") << "Z"
                               << "z@z.az"
                               << "https://z.az/";
    }
    void contactFits() {
        QFETCH(QString, maker);
        QFETCH(QString, email);
        QFETCH(QString, web);
        showRoomy();
        // Replaces what the build settings put there. The e-mail and web addresses each appear in
        // two places, on the panel and in the notice picture, and both must follow.
        Form_Info->showContact({maker, email, web});
        // The web address has 356 - 225 = 131 pixels, where 356 is the right end of the pictures
        // that start at 10 and are 346 wide. The e-mail address has 225 - 8 - 38 = 179, which
        // keeps 8 pixels free before the link. The notice lines have 342 each, and the fourth
        // starts at 92, the first whole pixel row after 91.5.
        const struct {
            ctl::Label *label;
            QString text;
            QRect room; // in the label's parent
            int designHeight;
        } lines[] = {
            // Right of the e-mail address and 10 pixels short of the panel's
            // right edge, as the panel's pictures are.
            {Form_Info->LabelWebAddress, web, QRect(225, 300, 356 - 225, 36), 13},
            // Clear of the link.
            {Form_Info->LabelEmail, email, QRect(38, 300, 225 - 8 - 38, 36), 13},
            {Form_Info->LabelNoticeMaker, "© " + maker + " · " + email, QRect(2, 73, 342, 18), 12},
            {Form_Info->LabelNoticeWeb, web, QRect(2, 92, 342, 18), 12},
        };
        for (const auto &[label, text, room, designHeight] : lines) {
            const QString name = label->objectName();
            QCOMPARE(label->text(), text);
            const QRect ink = inkOf(label);
            // The same text in the same font, measured apart from the label. If the label cut its
            // text off, its ink would be narrower than this; 2 pixels of difference are allowed.
            const QRectF whole = inkOfText(label->font(), text);
            QVERIFY2(qAbs(ink.width() - whole.width()) <= 2, qPrintable(name));
            QVERIFY2(room.contains(ink.translated(label->pos())), qPrintable(name));
            const int shown = label->font().pixelSize();
            QVERIFY2(shown <= designHeight, qPrintable(name));
            // Full size is demanded only if the text at design height leaves 8 pixels of its room
            // free: for the web address that is a width of up to 131 - 8 = 123. Between 123 and
            // 131 either outcome passes, since a label may need some margin around its text.
            QFont design = label->font();
            design.setPixelSize(designHeight);
            if (QFontMetrics(design).horizontalAdvance(text) <= room.width() - 8)
                QCOMPARE(shown, designHeight);
        }
        // The link opens what it shows.
        UrlCatcher catcher;
        // A handler is registered for one scheme, so it is taken from the row's own address.
        const QString scheme = QUrl(web).scheme();
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        input::click(Form_Info->LabelWebAddress);
        // Removed before the comparison, because a failing QCOMPARE leaves the function at once
        // and the handler would then still refer to the local catcher.
        QDesktopServices::unsetUrlHandler(scheme);
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(web)});
    }

    // The window has not been shown yet, so the checks use isHidden(), the widget's own flag;
    // isVisible() would be false for everything here.
    void startState() {
        QCOMPARE(Form_Info->Color(), windowGrey);
        QCOMPARE(Form_Info->Panel4->color(), red);
        QCOMPARE(Form_Info->Panel_Ornament->color(), lightYellow);
        QCOMPARE(Form_Info->PanelInfo->color(), panelBlue);
        QCOMPARE(Form_Info->TextFarbe2->text(), QString("rənglər"));
        QCOMPARE(Form_Info->TextFarbe2->font().pixelSize(), 24);
        QVERIFY(Form_Info->TextFarbe2->font().bold());
        QCOMPARE(Form_Info->TextFarbe2->focusPolicy(), Qt::NoFocus);
        // Both keyboards are there; the small letters lie on top.
        QVERIFY(!Form_Info->Image_Klaviatura_G->isHidden());
        // Neither picture is hidden at first, so the stacking order alone decides that the small
        // letters are seen. The buttons have to match that: SB_G is offered and SB_K is hidden.
        QVERIFY(!Form_Info->Image_Klaviatura_K->isHidden());
        const QObjectList stack = Form_Info->PanelKlaviatura->children();
        QVERIFY(stack.indexOf(Form_Info->Image_Klaviatura_K) >
                stack.indexOf(Form_Info->Image_Klaviatura_G));
        QVERIFY(!Form_Info->SB_G->isHidden());
        QVERIFY(Form_Info->SB_K->isHidden());
        for (const char *picture : {"Image3", "Image1", "Image_Flaminqo", "Image_Ornament",
                                    "Image_Klaviatura_G", "Image_Klaviatura_K"})
            QVERIFY2(control<ctl::Image>(Form_Info, picture)->hasPicture(), picture);
        // Only the flamingo is stretched, from 161 x 240.
        QCOMPARE(Form_Info->Image_Flaminqo->picture().size(), QSize(161, 240));
        QCOMPARE(Form_Info->Image_Flaminqo->pictureRect(), QRect(0, 0, 161, 220));
        QCOMPARE(Form_Info->Image_Ornament->pictureRect(), QRect(0, 0, 281, 497));
        // Glyphs: small a on SB_K, capital A on SB_G, the logo on SB_Logo.
        QCOMPARE(Form_Info->SB_K->glyphSource(), QString(":/art/info/list_0.png"));
        QCOMPARE(Form_Info->SB_G->glyphSource(), QString(":/art/info/list_1.png"));
        QCOMPARE(Form_Info->SB_Logo->glyphSource(), QString(":/art/info/list_2.png"));
        QVERIFY(!Form_Info->SB_G->glyph().isNull());
    }

    // The swatch table as the children see it: place, colour and name.
    void swatchPress_data() {
        // The 16 swatches form a 4 x 4 grid with a step of 33, made of 30 pixels of swatch and 3
        // of gap: 5, 38, 71, 104. ShapeMaroon and ShapeMaron are two different swatches, (128, 0,
        // 0) and (64, 45, 17), so a name that looks misspelt must not be merged with the other.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::MouseButton>("button");
        struct Row {
            const char *name;
            int left, top, r, g, b;
            const char *text;
        };
        // clang-format off
        const Row rows[] = {
            {"ShapeSchwarz", 5,   5,   0,   0,   0,   "qara rəng"},
            {"ShapeMaroon",  38,  5,   128, 0,   0,   "tünd qırmızı"},
            {"ShapeGreen",   71,  5,   0,   128, 0,   "yaşıl rəng"},
            {"ShapeOlive",   104, 5,   128, 128, 0,   "zeytun rəngi"},
            {"ShapeNavy",    5,   38,  0,   0,   128, "dəniz rəngi"},
            {"ShapeFuchsia", 38,  38,  255, 0,   255, "çəhrayı rəng"},
            {"ShapeBlue",    71,  38,  0,   0,   255, "göy rəng"},
            {"ShapeGray",    104, 38,  128, 128, 128, "boz rəng"},
            {"ShapeAqua",    5,   71,  0,   255, 255, "firuzəyi rəng"},
            {"ShapeRed",     38,  71,  255, 0,   0,   "qırmızı rəng"},
            {"ShapeOrange",  71,  71,  255, 128, 0,   "narıncı rəng"},
            {"ShapeSilver",  104, 71,  192, 192, 192, "gümüş rengi"},
            {"ShapeMaron",   5,   104, 64,  45,  17,  "qəhvəyi rəng"},
            {"ShapeViolet",  38,  104, 128, 128, 255, "bənövşəyi rəng"},
            {"ShapeYellow",  71,  104, 255, 255, 0,   "sarı rəng"},
            {"ShapeWhite",   104, 104, 255, 255, 255, "ağ reng"},
        };
        // clang-format on
        for (const Row &r : rows)
            for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
                QTest::addRow("%s %s", r.name, button == Qt::LeftButton ? "left" : "right")
                    << r.name << QPoint(r.left, r.top) << QColor(r.r, r.g, r.b)
                    << QString::fromUtf8(r.text) << button;
    }
    void swatchPress() {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QFETCH(Qt::MouseButton, button);
        showRoomy();
        auto *swatch = control<ctl::Shape>(Form_Info, name);
        QCOMPARE(swatch->parentWidget(), Form_Info->Panel4);
        QCOMPARE(swatch->geometry(), QRect(place, QSize(30, 30)));
        QCOMPARE(swatch->brushColor(), color);
        QCOMPARE(swatch->pen().color(), QColor(0, 0, 0));
        QCOMPARE(swatch->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(swatch->toolTip().isEmpty());
        // A swatch of another colour first, so this press replaces a name.
        ctl::Shape *other =
            name == "ShapeSchwarz" ? Form_Info->ShapeWhite : Form_Info->ShapeSchwarz;
        // Without this the box would still hold its start text, and for the swatch under test a
        // change from another swatch's name would go untried.
        input::press(other);
        input::release(other);
        // Set up after the first swatch has been pressed, so it records just the changes of the
        // press under test. The box holds a name by then, so emptying it is a real change and
        // gives a signal of its own before the new name.
        QSignalSpy texts(Form_Info->TextFarbe2, &ctl::TextStrip::textChanged);
        input::press(swatch, button, {15, 15});
        // The press alone does it; the text box is emptied first.
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0).at(0).toString(), QString());
        QCOMPARE(Form_Info->TextFarbe2->text(), text);
        QCOMPARE(Form_Info->Color(), color);
        QCOMPARE(Form_Info->Panel4->color(), color);
        QCOMPARE(Form_Info->Panel_Ornament->color(), color);
        input::release(swatch, button, {15, 15});
        QCOMPARE(Form_Info->TextFarbe2->text(), text);
        // The text box keeps its own colours; the surface shows the new one.
        QCOMPARE(Form_Info->TextFarbe2->palette().color(QPalette::Base), red);
        QCOMPARE(Form_Info->TextFarbe2->palette().color(QPalette::Text), white);
        // PanelInfo covers x from 200 to 1099 and y from 129 to 869 at this size, so (100, 60) and
        // (1200, 900) lie on the bare surface at opposite corners.
        const QImage shot = Form_Info->grab().toImage();
        QCOMPARE(shot.pixelColor(100, 60), color); // left of and above PanelInfo
        QCOMPARE(shot.pixelColor(1200, 900), color);
        // A spot on Panel4 itself: the swatches start at x = 5 and the last row ends at y = 133,
        // while the panel is 139 high.
        const QPoint aroundSwatches = Form_Info->Panel4->mapTo(Form_Info, QPoint(2, 136));
        QCOMPARE(shot.pixelColor(aroundSwatches), color);
    }

    void logoRestoresTheDesign() {
        showRoomy();
        // Changes the colours and the text first, so that coming back to the start values can be
        // seen as the work of the logo button.
        input::click(Form_Info->ShapeNavy);
        input::click(Form_Info->SB_Logo);
        QCOMPARE(Form_Info->Color(), windowGrey);
        QCOMPARE(Form_Info->Panel4->color(), red);
        QCOMPARE(Form_Info->Panel_Ornament->color(), lightYellow);
        QCOMPARE(Form_Info->TextFarbe2->text(), QString("rənglər"));
        QCOMPARE(surfaceImage().pixelColor(100, 60), windowGrey);
    }

    // Exactly one keyboard and one button show after either click, and the
    // button offers the other keyboard.
    void keyboardSwitch() {
        // Shown first, because this test asks isVisible(), which also needs every parent to be on
        // the screen. A button hides itself when clicked, so the next click has to go to the other
        // one.
        showRoomy();
        auto visible = [](QWidget *w) { return w->isVisible(); };
        input::click(Form_Info->SB_G, Qt::LeftButton, {48, 48});
        QVERIFY(visible(Form_Info->Image_Klaviatura_G));
        QVERIFY(!visible(Form_Info->Image_Klaviatura_K));
        QVERIFY(!visible(Form_Info->SB_G));
        QVERIFY(visible(Form_Info->SB_K));
        input::click(Form_Info->SB_K, Qt::LeftButton, {48, 48});
        QVERIFY(!visible(Form_Info->Image_Klaviatura_G));
        QVERIFY(visible(Form_Info->Image_Klaviatura_K));
        QVERIFY(visible(Form_Info->SB_G));
        QVERIFY(!visible(Form_Info->SB_K));
        // A right click switches nothing.
        input::click(Form_Info->SB_G, Qt::RightButton, {48, 48});
        QVERIFY(visible(Form_Info->SB_G));
    }

    // Goes through the link's life under the pointer: white while the pointer is on it, blue once
    // it has left, and white again on a second visit, so the colour change is not a one-time
    // effect.
    void linkOpensTheWebAddress() {
        showRoomy();
        const QUrl address(QStringLiteral(ZEMIKO_WEB_ADDRESS));
        UrlCatcher catcher;
        // The handler takes the place of the desktop for this scheme, so the click opens no
        // browser and the address lands in the catcher.
        QDesktopServices::setUrlHandler(address.scheme(), &catcher, "open");
        ctl::Label *link = Form_Info->LabelWebAddress;
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        input::move(link);
        QCOMPARE(link->fontColor(), white);
        input::click(link);
        // Unregistered before the checks that may leave the function, while the catcher still
        // exists.
        QDesktopServices::unsetUrlHandler(address.scheme());
        QCOMPARE(catcher.opened.size(), 1);
        QCOMPARE(catcher.opened.first().toString(), QString(ZEMIKO_WEB_ADDRESS));
        input::leave(link);
        QCOMPARE(link->fontColor(), blue);
        input::move(link, {4, 3});
        QCOMPARE(link->fontColor(), white);
    }

    // Does not use showRoomy(), which would stop the timer under test. The interval is 1000 ms
    // after creation and becomes 100 ms once the window is active.
    void timerInterval() {
        QVERIFY(Form_Info->Timer1.isActive());
        QCOMPARE(Form_Info->Timer1.interval(), 1000);
        Form_Info->show();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        QCOMPARE(Form_Info->Timer1.interval(), 100);
        // Ticks come by themselves once shown.
        QTRY_VERIFY(Form_Info->lastOutline().penWidth != 0 ||
                    !Form_Info->lastOutline().rect.isNull());
    }

    // Thousands of ticks on the seeded generator stay inside the bounds and
    // reach their edges.
    void outlineBounds() {
        // Calls the tick directly and checks every outline it draws. Limits are inclusive: on a
        // screen 1920 wide, left runs from 0 to 1909, which is the width less 11. Width and height
        // may be 0 and reach 399 at most.
        showRoomy();
        const QSize screen = Form_Info->screen()->geometry().size();
        int maxLeft = 0, maxTop = 0, maxWidth = 0, maxHeight = 0, maxRed = 0, maxGreen = 0;
        // A set, so repeated widths count once. A size of 8 at the end means that each value from
        // 0 to 7 came up.
        QSet<int> penWidths;
        for (int i = 0; i < 5000; ++i) {
            Form_Info->Timer1Timer();
            const Outline &o = Form_Info->lastOutline();
            QVERIFY(o.rect.left() >= 0 && o.rect.left() <= screen.width() - 11);
            QVERIFY(o.rect.top() >= 0 && o.rect.top() <= screen.height() - 11);
            QVERIFY(o.rect.width() >= 0 && o.rect.width() <= 399);
            QVERIFY(o.rect.height() >= 0 && o.rect.height() <= 399);
            QCOMPARE(o.pen.blue(), 0);
            QVERIFY(o.penWidth >= 0 && o.penWidth <= 7);
            maxLeft = std::max(maxLeft, o.rect.left());
            maxTop = std::max(maxTop, o.rect.top());
            maxWidth = std::max(maxWidth, o.rect.width());
            maxHeight = std::max(maxHeight, o.rect.height());
            maxRed = std::max(maxRed, o.pen.red());
            maxGreen = std::max(maxGreen, o.pen.green());
            penWidths << o.penWidth;
        }
        // The largest values have to come close to their limits, or a generator with too small a
        // range would pass the checks above. For left, any of the top 19 values will do; over 5000
        // ticks on a 1920 pixel screen they are due about 50 times.
        QVERIFY(maxLeft > screen.width() - 30);
        QVERIFY(maxTop > screen.height() - 30);
        QVERIFY(maxWidth > 390 && maxHeight > 390);
        QVERIFY(maxRed > 250 && maxGreen > 250);
        QCOMPARE(penWidths.size(), 8);
    }

    // Every activation seeds afresh; the seed comes from seedSource.
    void activationReseeds() {
        // Records 20 outlines after one activation, moves the activation to another window and
        // back, and records 20 more. With a constant seed the two lists are equal. If the second
        // activation did not seed, the generator would go on from where it stood and give other
        // outlines.
        Form_Info->show();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        auto run = [] {
            QList<QRect> rects;
            for (int i = 0; i < 20; ++i) {
                Form_Info->Timer1Timer();
                rects << Form_Info->lastOutline().rect;
            }
            return rects;
        };
        const QList<QRect> first = run();
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        Form_Info->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        QCOMPARE(run(), first);
    }

    // An outline shows around the panel in its pen; the corner is rounded by a
    // quarter of the width and height; its fill is the window's colour.
    void outlineDrawing() {
        // The outline is 100 x 60, so its corners are rounded by 25 across and 15 down. That puts
        // (23, 23) outside the curve, though it is inside the plain rectangle, while (70, 20) and
        // (20, 50) lie on the straight parts of the edges.
        showRoomy();
        const QColor pen(200, 100, 0);
        Form_Info->drawOutline({QRect(20, 20, 100, 60), pen, 3});
        QImage shot = surfaceImage();
        QCOMPARE(shot.pixelColor(70, 20), pen);        // top edge
        QCOMPARE(shot.pixelColor(20, 50), pen);        // left edge
        QCOMPARE(shot.pixelColor(23, 23), windowGrey); // cut off by the rounded corner
        QCOMPARE(shot.pixelColor(70, 50), windowGrey);
        // A later outline covers the older ones inside it.
        Form_Info->drawOutline({QRect(40, 10, 150, 150), QColor(0, 255, 0), 0});
        // The second outline covers x from 40 to 189, so its filling replaces the first one's top
        // edge at (70, 20). The left edge at (20, 50) is outside it and keeps the pen colour.
        shot = surfaceImage();
        QCOMPARE(shot.pixelColor(70, 20), windowGrey);
        QCOMPARE(shot.pixelColor(20, 50), pen);
        // Nothing of it lies on the panel.
        QCOMPARE(shot.copy(Form_Info->PanelInfo->geometry()),
                 Form_Info->PanelInfo->grab().toImage().convertToFormat(shot.format()));
    }

    // Changing the colour repaints the whole surface, so both edge points of the earlier outline
    // must come out green.
    void swatchWipesTheOutlines() {
        showRoomy();
        const QColor pen(200, 100, 0);
        Form_Info->drawOutline({QRect(20, 20, 100, 60), pen, 3});
        input::press(Form_Info->ShapeGreen);
        QImage shot = surfaceImage();
        QCOMPARE(shot.pixelColor(70, 20), green);
        QCOMPARE(shot.pixelColor(20, 50), green);
        // The next outlines are filled with the new colour.
        Form_Info->drawOutline({QRect(20, 20, 100, 60), pen, 3});
        // The overlap makes the filling visible: at (70, 20) the first outline's edge is covered
        // by the second one's inside, which must be green and not the start grey.
        Form_Info->drawOutline({QRect(40, 10, 150, 150), pen, 1});
        shot = surfaceImage();
        QCOMPARE(shot.pixelColor(70, 20), green);
        QCOMPARE(shot.pixelColor(20, 50), pen);
    }

    // At its normal size PanelInfo fills the client area: no colour of the
    // window and no outline shows, however many ticks come.
    void normalSizeShowsNoOutline() {
        // Waits for the activation before restoring, as it would maximize the window again
        // otherwise. The timer keeps running here, which does no harm, since its ticks must not
        // show either.
        Form_Info->show();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        Form_Info->showNormal();
        Form_Info->resize(900, 741);
        QTRY_COMPARE(Form_Info->size(), QSize(900, 741));
        QCOMPARE(Form_Info->PanelInfo->pos(), QPoint(0, 0));
        // The reference for the comparison below, which must match pixel for pixel.
        const QImage before = Form_Info->grab().toImage();
        for (int i = 0; i < 500; ++i)
            Form_Info->Timer1Timer();
        // The widest pen, in a corner where random ticks might not have fallen, so the result does
        // not hang on luck.
        Form_Info->drawOutline({QRect(0, 0, 300, 300), QColor(255, 0, 0), 7});
        QCOMPARE(Form_Info->grab().toImage(), before);
        QVERIFY(!Form_Info->isMaximized());
    }

    void hiddenTicksDrawNothing() {
        showRoomy();
        Form_Info->hide();
        // A copy, so the ticks below cannot change it. An outline drawn in spite of the hidden
        // window would replace the last one and show as a difference in place or pen.
        const Outline before = Form_Info->lastOutline();
        for (int i = 0; i < 100; ++i)
            Form_Info->Timer1Timer();
        QCOMPARE(Form_Info->lastOutline().rect, before.rect);
        QCOMPARE(Form_Info->lastOutline().pen, before.pen);
    }

    // Maximized once per activation; a restore holds until the next one.
    void activationMaximizes() {
        // Installed before the window is first shown, so that the first maximizing is counted as
        // well.
        MaximizeCounter counter;
        Form_Info->installEventFilter(&counter);
        Form_Info->show();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        QTRY_VERIFY(Form_Info->isMaximized());
        QCOMPARE(Form_Info->frameGeometry(), Form_Info->screen()->availableGeometry());
        // Gives a second, unwanted maximizing time to arrive, so a count of 1 means once and not
        // just once so far. The other waits of 50 ms serve the same purpose.
        QTest::qWait(50);
        QCOMPARE(counter.count, 1);
        Form_Info->showNormal();
        QTest::qWait(50);
        QVERIFY(!Form_Info->isMaximized());
        QWidget other;
        other.show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Losing the activation must not maximize either; the restored size holds until the window
        // becomes active again.
        QVERIFY(!Form_Info->isMaximized());
        Form_Info->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        QTRY_VERIFY(Form_Info->isMaximized());
        QTest::qWait(50);
        QCOMPARE(counter.count, 2);
    }

    // The Escape key hides the window without destroying it, so colour, text and keyboard survive.
    // Showing it again counts as an activation, which is why it comes back maximized and not in
    // the roomy size.
    void hideAndShowKeepsTheState() {
        showRoomy();
        input::press(Form_Info->ShapeViolet);
        input::click(Form_Info->SB_G, Qt::LeftButton, {48, 48});
        QTest::keyClick(Form_Info, Qt::Key_Escape);
        QVERIFY(Form_Info->isHidden());
        Form_Info->show();
        QVERIFY(QTest::qWaitForWindowActive(Form_Info));
        QTRY_VERIFY(Form_Info->isMaximized());
        QCOMPARE(Form_Info->Color(), QColor(128, 128, 255));
        QCOMPARE(Form_Info->Panel4->color(), QColor(128, 128, 255));
        QCOMPARE(Form_Info->TextFarbe2->text(), QString("bənövşəyi rəng"));
        QVERIFY(Form_Info->Image_Klaviatura_G->isVisible());
        QVERIFY(!Form_Info->Image_Klaviatura_K->isVisible());
        QVERIFY(Form_Info->SB_K->isVisible());
    }
};

// The moc output is included after both classes that carry Q_OBJECT, UrlCatcher and TestInfo,
// since it needs their full declarations.
QTEST_MAIN(TestInfo)
#include "tst_info.moc"
