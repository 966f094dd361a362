#include "ElYazma.h"
#include "controls/Image.h"
#include "controls/SpeedButton.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTest>
#include <memory>

using LetterHandler = ctl::Handler TForm_ElYazma::*;
// Lets a pointer to a window method be the column type of a QTest data table, so each letter row
// can carry the click handler that belongs to it. The macro has to stand at global scope, outside
// the unnamed namespace below.
Q_DECLARE_METATYPE(LetterHandler)

namespace {

using T = TForm_ElYazma;

const QColor panelBlue(50, 80, 140);
const QColor white(255, 255, 255);

ctl::SpeedButton *button(const QString &name) {
    return control<ctl::SpeedButton>(Form_ElYazma, name);
}

// Tells which picture is up by the path kept in its image text, under the key "path". The tests
// can so compare file names, such as IMAGE\B.JPG, without comparing pixels.
QString shownPicture() {
    return Form_ElYazma->ImageElyazma2->picture().text(QStringLiteral("path"));
}

// isHidden() reads the image's own hidden flag. isVisible() would also be false whenever the
// window around it is not on the screen.
bool speakerShown() {
    return !Form_ElYazma->ImageLautsprecher1->isHidden();
}

// The path of a glyph tile in the built-in resources: tile(2, 23) gives
// ":/art/elyazma/list2_23.png".
QString tile(int list, int index) {
    return QStringLiteral(":/art/elyazma/list%1_%2.png").arg(list).arg(index);
}

} // namespace

class TestElYazma : public QObject {
    Q_OBJECT

    std::unique_ptr<SpeakerMedia> media;
    std::unique_ptr<ReportRecorder> reports;

    // Sets the global before create() runs, because the media recorder looks up the loudspeaker
    // through that global. An existing window is not deleted here: a caller that wants a second
    // one deletes the first itself.
    void createWindow() {
        Form_ElYazma = new TForm_ElYazma;
        Form_ElYazma->create(false);
        // Pointer input goes through the window, as a child would use it.
        Form_ElYazma->show();
    }

    // The design's letter table: glyph, keypad and place, sound and picture.
    static void letterRows() {
        // Both data functions that call this get all the columns; each test fetches just those it
        // needs.
        QTest::addColumn<QString>("name");
        QTest::addColumn<LetterHandler>("handler");
        QTest::addColumn<QString>("keypad");
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("glyph");
        QTest::addColumn<int>("sound");
        QTest::addColumn<QString>("picture");
        // One code names two things: "CC" gives the button SpeedButtonCC and the picture
        // IMAGE\CC.JPG. The place counts from the letter's own keypad, so a vowel at top 102 lies
        // 335 + 102 = 437 below the top of PanelSamit.
        auto row = [](const char *letter, const char *code, LetterHandler handler, bool vowel,
                      int left, int top, int list, int glyph, int sound) {
            QTest::newRow(letter) << QStringLiteral("SpeedButton") + QLatin1String(code) << handler
                                  << QString(vowel ? "PanelSait" : "PanelSamit")
                                  << QPoint(left, top) << list << glyph << sound
                                  << QStringLiteral("IMAGE\\%1.JPG").arg(QLatin1String(code));
        };
        const bool vowel = true, consonant = false;
        // clang-format off
        row("A a", "A",   &T::SpeedButtonAClick,  vowel,     6,   102, 1, 0,  1);
        // Consonants sit on PanelSamit itself, in columns 99 pixels apart: 96 for the button and 3
        // for the gap. Their tiles come from list 2, those of the vowels from list 1.
        row("B b", "B",   &T::SpeedButtonBClick,  consonant, 6,   540, 2, 0,  2);
        row("C c", "C",   &T::SpeedButtonCClick,  consonant, 204, 540, 2, 1,  3);
        row("Ç ç", "CC",  &T::SpeedButtonCCClick, consonant, 204, 639, 2, 2,  4);
        row("D d", "D",   &T::SpeedButtonDClick,  consonant, 105, 540, 2, 3,  5);
        row("E e", "E",   &T::SpeedButtonEClick,  vowel,     402, 102, 1, 4,  6);
        row("Ə ə", "EE",  &T::SpeedButtonEEClick, vowel,     303, 102, 1, 5,  7);
        row("F f", "F",   &T::SpeedButtonFClick,  consonant, 798, 639, 2, 4,  8);
        row("G g", "G",   &T::SpeedButtonGClick,  consonant, 303, 540, 2, 5,  9);
        row("Ğ ğ", "GG",  &T::SpeedButtonGGClick, consonant, 402, 540, 2, 6,  10);
        row("H h", "H",   &T::SpeedButtonHClick,  consonant, 699, 639, 2, 7,  11);
        // Sound numbers run from 1 to 32 in row order, but tile numbers do not: this letter has
        // sound 12 and tile 20.
        row("X x", "X",   &T::SpeedButtonXClick,  consonant, 402, 639, 2, 20, 12);
        // The dotted letter has the plain code I, and the dotless one in the next row has II.
        // Swapping them would pair each with the other's sound and picture.
        row("İ i", "I",   &T::SpeedButtonIClick,  vowel,     204, 102, 1, 6,  13);
        row("I ı", "II",  &T::SpeedButtonIIClick, vowel,     105, 102, 1, 3,  14);
        row("J j", "J",   &T::SpeedButtonJClick,  consonant, 600, 540, 2, 8,  15);
        row("K k", "K",   &T::SpeedButtonKClick,  consonant, 303, 639, 2, 9,  16);
        row("Q q", "Q",   &T::SpeedButtonQClick,  consonant, 600, 439, 2, 14, 17);
        row("L l", "L",   &T::SpeedButtonLClick,  consonant, 798, 340, 2, 10, 18);
        row("M m", "M",   &T::SpeedButtonMClick,  consonant, 699, 340, 2, 11, 19);
        row("N n", "N",   &T::SpeedButtonNClick,  consonant, 699, 439, 2, 12, 20);
        row("O o", "O",   &T::SpeedButtonOClick,  vowel,     6,   3,   1, 1,  21);
        row("Ö ö", "OO",  &T::SpeedButtonOOClick, vowel,     303, 3,   1, 7,  22);
        row("P p", "P",   &T::SpeedButtonPClick,  consonant, 6,   639, 2, 13, 23);
        row("R r", "R",   &T::SpeedButtonRClick,  consonant, 798, 439, 2, 15, 24);
        row("S s", "S",   &T::SpeedButtonSClick,  consonant, 501, 639, 2, 16, 25);
        row("Ş ş", "SS",  &T::SpeedButtonSSClick, consonant, 600, 639, 2, 17, 26);
        row("T t", "T",   &T::SpeedButtonTClick,  consonant, 105, 639, 2, 18, 27);
        row("U u", "U",   &T::SpeedButtonUClick,  vowel,     105, 3,   1, 2,  28);
        row("Ü ü", "UU",  &T::SpeedButtonUUClick, vowel,     204, 3,   1, 8,  29);
        row("V v", "V",   &T::SpeedButtonVClick,  consonant, 798, 540, 2, 19, 30);
        row("Y y", "Y",   &T::SpeedButtonYClick,  consonant, 699, 540, 2, 21, 31);
        row("Z z", "Z",   &T::SpeedButtonZClick,  consonant, 501, 540, 2, 22, 32);
        // clang-format on
    }

private slots:
    // QTest calls this before every test and again for every data row, so no row sees a colour,
    // picture or recording left by another. The recorders come first because building the window
    // already loads the start picture.
    void init() {
        // The loudspeaker is passed as a function, not as a pointer: no window exists yet at this
        // point, and missingStartPictureKeepsTheGlyphs() replaces the window later. The lookup at
        // the time of use finds the current one.
        media = std::make_unique<SpeakerMedia>([] { return Form_ElYazma->ImageLautsprecher1; });
        reports = std::make_unique<ReportRecorder>();
        createWindow();
    }

    // The window goes first, so that it never outlives the recorders that stand in for its media
    // and its error reports.
    void cleanup() {
        delete Form_ElYazma;
        Form_ElYazma = nullptr;
        reports.reset();
        media.reset();
    }

    void creationShowsTheStartPicture() {
        // Lower-case extension: the file system finds A.JPG regardless.
        QCOMPARE(media->loads, QStringList{R"(IMAGE\A.jpg -> ImageElyazma2)"});
        // Nothing has been cleared since init(), so these lists cover the whole creation: one
        // picture loaded, no sound played and no error reported.
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(reports->messages.isEmpty());
        QCOMPARE(shownPicture(), QString(R"(IMAGE\A.jpg)"));
        // Stretched without proportions: any picture fills the whole area.
        QCOMPARE(Form_ElYazma->ImageElyazma2->pictureRect(), QRect(0, 0, 900, 335));
        QVERIFY(!speakerShown());
    }

    // Geometry counts from the parent. The picture area is 335 high and the two smaller panels
    // start right below it; side by side they take 503 + 93 = 596 pixels, which leaves the rest of
    // that band to the consonants that start at left 600.
    void panels_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QColor>("color");
        QTest::newRow("main") << "PanelSamit"
                              << "surface" << QRect(0, 0, 900, 741) << panelBlue;
        QTest::newRow("picture area") << "Panel_ElYazma2"
                                      << "PanelSamit" << QRect(0, 0, 900, 335) << white;
        QTest::newRow("vowels") << "PanelSait"
                                << "PanelSamit" << QRect(0, 335, 503, 202) << panelBlue;
        QTest::newRow("grammar") << "Panel1"
                                 << "PanelSamit" << QRect(503, 335, 93, 202) << panelBlue;
    }
    void panels() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QColor, color);
        auto *panel = control<ctl::Panel>(Form_ElYazma, name);
        QCOMPARE(panel->parentWidget()->objectName(), parent);
        QCOMPARE(panel->geometry(), geometry);
        QCOMPARE(panel->color(), color);
    }

    void loudspeakerLiesOnThePicture() {
        ctl::Image *speaker = Form_ElYazma->ImageLautsprecher1;
        QCOMPARE(speaker->parentWidget(), Form_ElYazma->Panel_ElYazma2);
        QCOMPARE(speaker->geometry(), QRect(433, 199, 64, 43));
        QCOMPARE(speaker->cursor().shape(), Qt::PointingHandCursor);
        // Qt paints siblings in the order of the children list, so a later index means lying on
        // top. With the order reversed the picture would cover the loudspeaker, whose geometry
        // would still be right.
        const QObjectList stack = Form_ElYazma->Panel_ElYazma2->children();
        QVERIFY(stack.indexOf(speaker) > stack.indexOf(Form_ElYazma->ImageElyazma2));
    }

    void letterButtonLooks_data() { letterRows(); }
    void letterButtonLooks() {
        QFETCH(QString, name);
        QFETCH(QString, keypad);
        QFETCH(QPoint, place);
        QFETCH(int, list);
        QFETCH(int, glyph);
        ctl::SpeedButton *letter = button(name);
        QCOMPARE(letter->parentWidget()->objectName(), keypad);
        QCOMPARE(letter->geometry(), QRect(place, QSize(96, 96)));
        QCOMPARE(letter->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(letter->toolTip().isEmpty());
        QVERIFY(letter->caption().isEmpty());
        // Checked before the comparison: with the tiles missing, both sides could be null images,
        // which compare as equal, and the test would pass without having looked at a glyph.
        QVERIFY2(QFile::exists(tile(list, glyph)), "glyph tiles not built in");
        QCOMPARE(letter->glyph().toImage(), QPixmap(tile(list, glyph)).toImage());
    }

    // The two word buttons use the tiles after the letters: the vowels take 0 to 8 of list 1 and
    // the consonants 0 to 22 of list 2, which leaves 9 and 23.
    void otherButtons_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("glyph");
        QTest::newRow("saitlər") << "SpeedButtonSAITLER"
                                 << "PanelSait" << QRect(402, 3, 96, 96) << "saitlər" << 1 << 9;
        QTest::newRow("samitlər") << "SpeedButtonSAMITLER"
                                  << "PanelSamit" << QRect(600, 340, 96, 96) << "samitlər" << 2
                                  << 23;
        // The 92 x 68 button shows the middle of its 96 x 96 glyph.
        QTest::newRow("grammar") << "SB_Qramatika"
                                 << "Panel1" << QRect(0, 67, 92, 68) << "qrammatika" << 3 << 0;
    }
    void otherButtons() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QString, hint);
        QFETCH(int, list);
        QFETCH(int, glyph);
        ctl::SpeedButton *b = button(name);
        QCOMPARE(b->parentWidget()->objectName(), parent);
        QCOMPARE(b->geometry(), geometry);
        QCOMPARE(b->toolTip(), hint);
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(b->caption().isEmpty());
        QVERIFY2(QFile::exists(tile(list, glyph)), "glyph tiles not built in");
        QCOMPARE(b->glyph().toImage(), QPixmap(tile(list, glyph)).toImage());
    }

    // The loudspeaker is up exactly while the button is held; the sound starts
    // as it goes, then the picture follows. Clicking again says it again.
    void letterClick_data() { letterRows(); }
    // Goes through each letter twice, first with the mouse and then by calling its handler
    // directly. The clear() drops the start picture's load, so the lists hold nothing but these
    // two rounds.
    void letterClick() {
        QFETCH(QString, name);
        QFETCH(LetterHandler, handler);
        QFETCH(int, sound);
        QFETCH(QString, picture);
        ctl::SpeedButton *letter = button(name);
        media->clear();
        input::press(letter);
        QVERIFY(speakerShown());
        QVERIFY(media->embedded.isEmpty());
        input::release(letter);
        QVERIFY(!speakerShown());
        QCOMPARE(media->embedded, QList<int>{sound});
        // One entry per sound, telling whether the loudspeaker was up when that sound started. A
        // single false shows that it had been hidden before the sound began.
        QCOMPARE(media->speakerUp, QList<bool>{false});
        QCOMPARE(shownPicture(), picture);
        // The handler of the letter's name does the same.
        (Form_ElYazma->*handler)();
        // The lists were not cleared between the rounds, so sound and picture are each expected
        // twice. The second load is wanted even though that picture is already up.
        QCOMPARE(media->embedded, QList<int>({sound, sound}));
        QCOMPARE(media->loads,
                 QStringList({picture + " -> ImageElyazma2", picture + " -> ImageElyazma2"}));
        QVERIFY(reports->messages.isEmpty());
    }

    // A press that does not end in a click only shows the loudspeaker.
    void pressWithoutClick_data() {
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::newRow("right button") << Qt::RightButton << QPoint(48, 48);
        QTest::newRow("released outside") << Qt::LeftButton << QPoint(300, 48);
        // The button is 96 pixels wide, so its columns are 0 to 95 and x = 96 is the first one
        // outside; y = 95 is still inside. This row catches a hit test that is off by one.
        QTest::newRow("released just past the edge") << Qt::LeftButton << QPoint(96, 95);
    }
    // The start picture must still be up at the end, since neither a sound nor a load may follow
    // such a press.
    void pressWithoutClick() {
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QPoint, releasedAt);
        media->clear();
        input::press(Form_ElYazma->SpeedButtonM, mouseButton, QPoint(48, 48));
        QVERIFY(speakerShown());
        input::release(Form_ElYazma->SpeedButtonM, mouseButton, releasedAt);
        QVERIFY(!speakerShown());
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(media->loads.isEmpty());
        QCOMPARE(shownPicture(), QString(R"(IMAGE\A.jpg)"));
    }

    // A word button whitens its keypad only while held, whichever mouse button,
    // and says nothing.
    void wordButtonHeld_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Qt::MouseButton>("mouseButton");
        QTest::addColumn<QString>("whitened");
        QTest::addColumn<QString>("untouched");
        QTest::newRow("saitlər") << "SpeedButtonSAITLER" << Qt::LeftButton << "PanelSait"
                                 << "PanelSamit";
        QTest::newRow("samitlər") << "SpeedButtonSAMITLER" << Qt::LeftButton << "PanelSamit"
                                  << "PanelSait";
        QTest::newRow("samitlər, right button")
            << "SpeedButtonSAMITLER" << Qt::RightButton << "PanelSamit"
            << "PanelSait";
    }
    // Checks both keypads while the button is down, because PanelSait is a child of PanelSamit and
    // the colour of one must not spread to the other.
    void wordButtonHeld() {
        QFETCH(QString, name);
        QFETCH(Qt::MouseButton, mouseButton);
        QFETCH(QString, whitened);
        QFETCH(QString, untouched);
        auto *keypad = control<ctl::Panel>(Form_ElYazma, whitened);
        auto *other = control<ctl::Panel>(Form_ElYazma, untouched);
        media->clear();
        input::press(button(name), mouseButton);
        QCOMPARE(keypad->color(), white);
        QCOMPARE(other->color(), panelBlue);
        QVERIFY(!speakerShown());
        input::release(button(name), mouseButton);
        QCOMPARE(keypad->color(), panelBlue);
        QVERIFY(media->embedded.isEmpty());
        QVERIFY(media->loads.isEmpty());
    }

    // The white of "samitlər" shows only around the consonants: the vowel
    // keypad, the grammar panel and the picture area paint their own ground.
    void samitlerWhitensOnlyAroundTheConsonants() {
        Form_ElYazma->show();
        // The pictures below are compared pixel by pixel, so the window has to be really on the
        // screen before the first one is taken.
        QVERIFY(QTest::qWaitForWindowExposed(Form_ElYazma));
        ctl::Panel *samit = Form_ElYazma->PanelSamit;
        const QImage before = samit->grab().toImage();
        input::press(Form_ElYazma->SpeedButtonSAMITLER);
        const QImage held = samit->grab().toImage();
        // All three are direct children of PanelSamit, so their geometry can cut their area
        // straight out of its image. A panel without a ground of its own would let the white
        // through and differ here.
        for (QWidget *own : {static_cast<QWidget *>(Form_ElYazma->PanelSait),
                             static_cast<QWidget *>(Form_ElYazma->Panel1),
                             static_cast<QWidget *>(Form_ElYazma->Panel_ElYazma2)})
            QCOMPARE(held.copy(own->geometry()), before.copy(own->geometry()));
        // Points that no button covers: x = 103 lies between B, which ends at 101, and D, which
        // starts at 105; x = 598 between the grammar panel, which ends at 595, and the first
        // consonant column at 600; y = 738 below the last row, which ends at 734.
        const QPoint betweenConsonants(103, 600), leftOfRowOne(598, 380), belowTheGrid(300, 738);
        QCOMPARE(before.pixelColor(betweenConsonants), panelBlue);
        QCOMPARE(held.pixelColor(betweenConsonants), white);
        QCOMPARE(held.pixelColor(leftOfRowOne), white);
        QCOMPARE(held.pixelColor(belowTheGrid), white);
        input::release(Form_ElYazma->SpeedButtonSAMITLER);
        QCOMPARE(samit->grab().toImage(), before);
    }

    // Unlike a letter, this button neither raises the loudspeaker while held nor plays a sound on
    // release; it just changes the picture.
    void grammarButtonShowsThePictureSilently() {
        media->clear();
        input::press(Form_ElYazma->SB_Qramatika);
        QVERIFY(!speakerShown());
        input::release(Form_ElYazma->SB_Qramatika);
        QVERIFY(media->embedded.isEmpty());
        QCOMPARE(media->loads, QStringList{R"(IMAGE\Qramatika.JPG -> ImageElyazma2)"});
        QCOMPARE(shownPicture(), QString(R"(IMAGE\Qramatika.JPG)"));
    }

    void missingLetterPictureStillSaysTheLetter() {
        input::click(Form_ElYazma->SpeedButtonB);
        media->missing << R"(IMAGE\C.JPG)";
        media->clear();
        input::click(Form_ElYazma->SpeedButtonC);
        QCOMPARE(media->embedded, QList<int>{3});
        QCOMPARE(reports->messages.size(), 1);
        // Not B's picture beside the letter C.
        QVERIFY(!Form_ElYazma->ImageElyazma2->hasPicture());
        QVERIFY(!speakerShown());
    }

    void missingStartPictureKeepsTheGlyphs() {
        // The window from init() has already loaded its start picture. A second one is built after
        // the file has been marked as missing, so that the failure falls into its creation.
        delete Form_ElYazma;
        media->missing << R"(IMAGE\A.jpg)";
        media->clear();
        createWindow();
        QCOMPARE(reports->messages.size(), 1);
        QVERIFY(!Form_ElYazma->ImageElyazma2->hasPicture());
        // The window works as usual.
        input::click(Form_ElYazma->SpeedButtonB);
        QCOMPARE(media->embedded, QList<int>{2});
        QCOMPARE(shownPicture(), QString(R"(IMAGE\B.JPG)"));
        // The controls have no meta-objects of their own, so findChildren cannot tell them.
        QList<const ctl::SpeedButton *> buttons;
        for (const QWidget *w : Form_ElYazma->findChildren<QWidget *>())
            if (auto *b = dynamic_cast<const ctl::SpeedButton *>(w)) buttons << b;
        // 32 letters, two word buttons and the grammar button.
        QCOMPARE(buttons.size(), 35);
        QVERIFY2(QFile::exists(tile(1, 0)), "glyph tiles not built in");
        for (const ctl::SpeedButton *b : buttons)
            QVERIFY2(!b->glyph().isNull(), qPrintable(b->objectName()));
    }

    void hidingKeepsTheLastPicture() {
        Form_ElYazma->show();
        input::click(Form_ElYazma->SpeedButtonK);
        QTest::keyClick(Form_ElYazma, Qt::Key_Escape);
        QVERIFY(Form_ElYazma->isHidden());
        Form_ElYazma->show();
        QCOMPARE(shownPicture(), QString(R"(IMAGE\K.JPG)"));
        // This test never clears the recorder, so the load made during init() counts too.
        QCOMPARE(media->loads.size(), 2); // the start picture and K, nothing reloaded
    }
};

// Supplies a main() with a QApplication that runs the private slots as tests. The class is
// declared in this source file, so its moc output has to be included here, after the class.
QTEST_MAIN(TestElYazma)
#include "tst_elyazma.moc"
