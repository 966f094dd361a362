/*
 * Drives the alphabet board with simulated pointer input and compares what it shows, loads and
 * plays with a table of 32 cells written out by hand. Most tests run once per table row, passed as
 * a pointer into the table; the row's suffix finds the label and picture to act on. Results are
 * read back from the board's widgets, from the media recorder (pictures loaded, sounds started)
 * and from the report recorder (error messages). Both recorders outlive the single test, so init()
 * builds a new board and empties them before each run, and cleanup() deletes the board again.
 */
#include "Tafel.h"
#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/TextStrip.h"
#include "support/TestSupport.h"

#include <QSet>
#include <QTest>

using tafel::Side;

namespace {

constexpr Side Left = Side::Left, Right = Side::Right;
// These have to stand before the table, whose rows copy them: objects at namespace scope in one
// source file are initialised in the order of their definitions.
const QColor vowelColour(205, 0, 50), consonantColour(50, 80, 140), pureRed(255, 0, 0);

// The board as its design gives it, written out once here: the tests never take
// their expectations from the table that builds the window. (Cell pictures are
// checked with the other artwork.)
struct Golden {
    // Appended to "Label" and "Image" to find the cell's two controls, so "CC" leads to LabelCC
    // and ImageCC. It also names the data row in the test output.
    const char *suffix;
    // Counted from 1; design() subtracts 1 before multiplying by the distance between cells.
    int row, column;
    const char *caption;
    bool vowel;
    // The letter's colour on a new board, before a pointer has left the cell. For E, EE, I, OO and
    // UU it differs from groupColour(), which takes over at the first leave.
    QColor designColour;
    // The side whose preview opens for this cell: Left stands for Panel6 with Image31, Right for
    // Panel7 with Image32.
    Side side;
    int sound;
    // Key word and word list hold letters outside Latin-1 and are compared through fromUtf8,
    // blanks included; the two paths are plain ASCII and go through fromLatin1.
    const char *keyWord, *wordList, *picture, *recording;
    // The cells whose handlers run on label press, picture press, label and picture release.
    const char *labelDown, *pictureDown, *labelUp, *pictureUp;

    // Serves twice: as the label's background while the cell is hovered, and as the letter's
    // colour once the pointer has left. For "E" the letter thus goes from (255, 0, 0) to white and
    // then to (205, 0, 50), not back to its first red.
    QColor groupColour() const { return vowel ? vowelColour : consonantColour; }
};

// clang-format off
const Golden golden[] = {
    {"A",  1, 1, "A a",  true,  vowelColour,     Right, 1,  "ayı",     "at - alma - ana - ata - nar - araba",          "IMAGE\\AYI.jpg",     "WAVE\\AYI.wav",     "CC", "CC", "CC", "CC"},
    {"B",  1, 2, "B b",  false, consonantColour, Right, 2,  "balıq",   "bal - bala - badam - bulud - balon",           "IMAGE\\BALIQ.JPG",   "WAVE\\BALIQ.wav",   "B",  "B",  "B",  "B"},
    {"C",  1, 3, "C c",  false, consonantColour, Right, 3,  "cücə",    "can - cavab - bacı - ceyran - corab",          "IMAGE\\CUCE.JPG",    "WAVE\\CUCE.wav",    "B",  "CC", "C",  "C"},
    {"CC", 1, 4, "Ç ç",  false, consonantColour, Right, 4,  "çay",     "çadır - çırağ - çöl - çöp - çiçək - çoban",    "IMAGE\\CAY.jpg",     "WAVE\\CAY.wav",     "CC", "CC", "CC", "CC"},
    {"D",  1, 5, "D d",  false, consonantColour, Left,  5,  "dəvə",    "dil - don - dodaq - dovşan - durna",           "IMAGE\\DEVE.JPG",    "WAVE\\DEVE.wav",    "EE", "EE", "EE", "EE"},
    {"E",  1, 6, "E e",  true,  pureRed,         Left,  6,  "ev",      "el - elm - sel - Elşad - Elnur - eyvan",       "IMAGE\\EV.JPG",      "WAVE\\EV.wav",      "EE", "EE", "EE", "EE"},
    {"EE", 1, 7, "Ə ə",  true,  pureRed,         Left,  7,  " əlcək ", "əl - ət - nənə - nanə - gəmi - Tərlan",        "IMAGE\\ELCEK.JPG",   "WAVE\\ELCEK.wav",   "EE", "EE", "EE", "EE"},
    {"F",  1, 8, "F f",  false, consonantColour, Left,  8,  "fil",     "fincan - fındıq - qəfəs - film - nəfəs",       "IMAGE\\FIL.JPG",     "WAVE\\FIL.wav",     "F",  "F",  "F",  "F"},
    {"G",  2, 1, "G g",  false, consonantColour, Right, 9,  "gül",     "gün - göy - göl - göz - gözəl - gecə",         "IMAGE\\GUL.JPG",     "WAVE\\GUL.wav",     "G",  "G",  "G",  "G"},
    {"GG", 2, 2, "Ğ ğ",  false, consonantColour, Right, 10, "soğan",   "ağ - bağ - sağ - dağ - yağ - buğda",           "IMAGE\\SOGAN.JPG",   "WAVE\\SOGAN.wav",   "GG", "GG", "GG", "GG"},
    {"H",  2, 3, "H h",  false, consonantColour, Right, 11, "hulu",    "hava - heyva - həyət - səhər - şəhər",         "IMAGE\\HULU.JPG",    "WAVE\\HULU.wav",    "H",  "H",  "H",  "H"},
    {"X",  2, 4, "X x",  false, consonantColour, Right, 12, "xoruz",   "ox - xal - yaxşı - xala - xırda - axtar",      "IMAGE\\XORUZ.JPG",   "WAVE\\XORUZ.wav",   "X",  "X",  "X",  "X"},
    {"II", 2, 5, "I ı",  true,  vowelColour,     Left,  14, "qarpız",  "qaşıq - sandıq - qız - arı - sarı - alır",     "IMAGE\\QARPIZ.JPG",  "WAVE\\QARPIZ.wav",  "II", "II", "II", "II"},
    {"I",  2, 6, "İ i",  true,  pureRed,         Left,  13, "it",      "il - ilan - ip - iki - iş - dil - iti - keçi", "IMAGE\\IT.JPG",      "WAVE\\IT.wav",      "I",  "I",  "I",  "I"},
    {"J",  2, 7, "J j",  false, consonantColour, Left,  15, "jaket",   "jalə - qaraj - jurnal - qıjıltı - əjdaha",     "IMAGE\\JAKET.JPG",   "WAVE\\JAKET.wav",   "J",  "J",  "J",  "J"},
    {"K",  2, 8, "K k",  false, consonantColour, Left,  16, "kəpənək", "kitab - karton - park - kanal - kiçik",        "IMAGE\\KEPENEK.JPG", "WAVE\\KEPENEK.wav", "K",  "K",  "K",  "K"},
    {"Q",  3, 1, "Q q",  false, consonantColour, Left,  17, "qurd",    "qaz - qız - quş - qaş - qonaq - qar",          "IMAGE\\QURD.JPG",    "WAVE\\QURD.wav",    "Q",  "Q",  "Q",  "Q"},
    {"L",  3, 2, "L l ", false, consonantColour, Left,  18, "lalə",    "ləyən - nal - şal - lal - al - əl - sol",      "IMAGE\\LALE.JPG",    "WAVE\\LALE.wav",    "L",  "L",  "L",  "L"},
    {"M",  3, 3, "M m",  false, consonantColour, Left,  19, "meşə",    "mal - maral - alma - maşa - maşın",            "IMAGE\\MESE.JPG",    "WAVE\\MESE.wav",    "M",  "M",  "M",  "M"},
    {"N",  3, 4, "N n",  false, consonantColour, Left,  20, "nar",     "nabat - noxud - noğul - nənə - nişan",         "IMAGE\\NAR.JPG",     "WAVE\\NAR.wav",     "N",  "N",  "N",  "N"},
    {"O",  3, 5, "O o",  true,  vowelColour,     Right, 21, "od",      "ot - ox - odun - oraq - doşab - bol",          "IMAGE\\OD.JPG",      "WAVE\\OD.wav",      "O",  "O",  "O",  "O"},
    {"OO", 3, 6, "Ö ö",  true,  pureRed,         Right, 22, "ördək",   "öküz - köpük - çörək - ölkə - söz",            "IMAGE\\ORDEK.JPG",   "WAVE\\ORDEK.wav",   "OO", "OO", "OO", "OO"},
    {"P",  3, 7, "P p",  false, consonantColour, Right, 23, "pəncərə", "paltar - papaq - pambıq - torpaq",             "IMAGE\\PENCERE.JPG", "WAVE\\PENCERE.wav", "P",  "P",  "P",  "P"},
    {"R",  3, 8, "R r ", false, consonantColour, Right, 24, "radio",   "Rəna - rəng - tar - tor - arpa - nar",         "IMAGE\\RADIO.JPG",   "WAVE\\RADIO.wav",   "R",  "R",  "R",  "R"},
    {"S",  4, 1, "S s",  false, consonantColour, Left,  25, "saat",    "su - səs - sərin - süd - sovqat - saç",        "IMAGE\\SAAT.JPG",    "WAVE\\SAAT.wav",    "S",  "S",  "S",  "S"},
    {"SS", 4, 2, "Ş ş",  false, consonantColour, Left,  26, "şir",     "şam - şar - aş - şal - şor - şorba",           "IMAGE\\SIR.jpg",     "WAVE\\SIR.wav",     "SS", "SS", "SS", "SS"},
    {"T",  4, 3, "T t ", false, consonantColour, Left,  27, "tısbağa", "tülkü - toyuq - tut - top - balta - tar",      "IMAGE\\TISBAGA.jpg", "WAVE\\TISBAGA.wav", "T",  "T",  "T",  "T"},
    {"U",  4, 4, "U u",  true,  vowelColour,     Left,  28, "uşaq",    "ulduz - usta - un - duz - tut - uzaq",         "IMAGE\\USAQ.JPG",    "WAVE\\USAQ.wav",    "U",  "U",  "U",  "U"},
    {"UU", 4, 5, "Ü ü",  true,  pureRed,         Right, 29, "üzüm",    "üç - süd - ütü - ürək - bülbül - külək",       "IMAGE\\UZUM.JPG",    "WAVE\\UZUM.wav",    "UU", "UU", "UU", "UU"},
    {"V",  4, 6, "V v",  false, consonantColour, Right, 30, "duvar",   "ov - ver - var - vur - yuva - vətən",          "IMAGE\\DUVAR.JPG",   "WAVE\\DUVAR.wav",   "V",  "V",  "V",  "V"},
    {"Y",  4, 7, "Y y",  false, consonantColour, Right, 31, "yarpaq",  "yumurta - yay - yaş - yoldaş - Yaşar",         "IMAGE\\YARPAQ.JPG",  "WAVE\\YARPAQ.wav",  "Y",  "Y",  "Y",  "Y"},
    {"Z",  4, 8, "Z z",  false, consonantColour, Right, 32, "zürafə",  "zurna - zəncir - saz - yaz - dəniz",           "IMAGE\\ZURAFE.JPG",  "WAVE\\ZURAFE.wav",  "Z",  "Z",  "Z",  "Z"},
};
// clang-format on

} // namespace

// Lets addColumn and QFETCH carry a table row as a pointer. The macro has to stand at global
// scope, so it follows the end of the unnamed namespace.
Q_DECLARE_METATYPE(const Golden *)

class TafelTest : public QObject {
    Q_OBJECT

    RecordingMedia media;
    ReportRecorder reports;
    // The same object as the global Form_Tafel; init() and cleanup() set the two together. The
    // test owns it.
    TForm_Tafel *board = nullptr;

    ctl::Label *label(const char *suffix) {
        return control<ctl::Label>(board, "Label" + QString::fromLatin1(suffix));
    }
    ctl::Image *picture(const char *suffix) {
        return control<ctl::Image>(board, "Image" + QString::fromLatin1(suffix));
    }
    ctl::Panel *previewOf(Side side) { return side == Side::Left ? board->Panel6 : board->Panel7; }
    ctl::Panel *otherPreview(Side side) {
        return side == Side::Left ? board->Panel7 : board->Panel6;
    }
    // The loudspeaker is expected to follow the side of the preview, so 1 goes with Panel6 and 2
    // with Panel7.
    ctl::Image *speakerOf(Side side) {
        return side == Side::Left ? board->ImageLautsprecher1 : board->ImageLautsprecher2;
    }
    // Relies on the picture carrying its file path as text under the key "path", which tells two
    // pictures apart without comparing pixels.
    static QString shownPath(ctl::Image *image) { return image->picture().text("path"); }

    void addRows() {
        QTest::addColumn<const Golden *>("row");
        // By reference, since the address of the loop variable is stored: with a copy, the
        // pointers would dangle as soon as the loop moved on.
        for (const Golden &row : golden)
            QTest::newRow(row.suffix) << &row;
    }

private slots:
    void init() {
        Form_Tafel = board = new TForm_Tafel;
        board->create(true);
        // Emptied after create(), so whatever building the board recorded is not counted. hover()
        // depends on that: it expects the list of loads to hold exactly the one its own move
        // caused.
        media.clear();
        media.missing.clear();
        reports.messages.clear();
    }
    void cleanup() {
        // Deleted while both pointers still hold it, then both are set to null, so nothing can
        // reach the old board between two runs.
        delete board;
        Form_Tafel = board = nullptr;
    }

    void startState() {
        QCOMPARE(board->windowTitle(), QString("ABC lövhə") + QString(40, ' ') +
                                           "ZEMIKO (Zemiko) version 2.0" + QString(43, ' ') +
                                           ZEMIKO_WEB_ADDRESS);
        QCOMPARE(board->TextName->text(), QString("Zemiko"));
        QCOMPARE(board->TextPlus->text(), QString("Azərbaycan əlifbasında birinci addım"));
        // isHidden() asks about the control's own state. A loudspeaker inside a hidden panel would
        // fail isVisible() anyway, but is not isHidden() unless it is hidden itself.
        for (QWidget *hidden :
             std::initializer_list<QWidget *>{board->Panel6, board->Panel7,
                                              board->ImageLautsprecher1, board->ImageLautsprecher2})
            QVERIFY(hidden->isHidden());
        QVERIFY(!board->Image31->hasPicture() && !board->Image32->hasPicture());
        QCOMPARE(picture("X")->toolTip(), QString("xoruz"));
        // One picture for each of the 32 cells, and four more: the large pictures Image31 and
        // Image32 and the two loudspeakers.
        QCOMPARE(board->findChildren<ctl::Image *>().size(), 32 + 4);
        for (const char *hintless : {"A", "Z"})
            QVERIFY(picture(hintless)->toolTip().isEmpty());
    }

    void design_data() { addRows(); }
    void design() {
        QFETCH(const Golden *, row);
        ctl::Label *l = label(row->suffix);
        // Cells are 111 x 156 and start 112 and 157 apart, which leaves one pixel between
        // neighbours. Cell H, in row 2 and column 3, starts at x = 2 + 112 * 2 = 226 and y = 2 +
        // 157 = 159.
        QCOMPARE(l->parentWidget()->geometry(),
                 QRect(2 + 112 * (row->column - 1), 2 + 157 * (row->row - 1), 111, 156));
        QCOMPARE(l->text(), QString::fromUtf8(row->caption));
        QCOMPARE(l->font().pixelSize(), 49);
        QVERIFY(l->font().bold());
        // Holds only before the first hover, as a leave replaces this colour by the group's; no
        // input may come before this check.
        QCOMPARE(l->fontColor(), row->designColour);
        QCOMPARE(l->background(), ctl::colors::white);
        QCOMPARE(l->geometry(), QRect(0, 0, 111, 59));
        // The label ends after row 58 and the picture starts at 61, so rows 59 and 60 belong to
        // neither. The picture then fills the cell to its end: 61 + 95 = 156.
        QCOMPARE(picture(row->suffix)->geometry(), QRect(0, 61, 111, 95));
        // The preview never covers the cell it belongs to.
        const QRect cell = l->parentWidget()->geometry();
        // If it did, the preview would open under the pointer, the cell would get a leave, and
        // that leave would hide the preview again. geometry() counts from the parent, so the
        // comparison needs cell and preview to share one.
        QVERIFY(!previewOf(row->side)->geometry().intersects(cell));
    }

    // The marks of İ, Ğ, Ö, Ü and the tails of ç, ş, y are drawn whole: no ink
    // touches the label's top or bottom row.
    void lettersDrawnWhole_data() { addRows(); }
    void lettersDrawnWhole() {
        QFETCH(const Golden *, row);
        const QImage drawn = label(row->suffix)->grab().toImage();
        // The ground is sampled at the left edge, halfway down. That takes for granted that no
        // letter reaches the first column there; its ink would otherwise pass for the ground.
        const QRgb ground = drawn.pixel(0, drawn.height() / 2);
        for (int y : {0, drawn.height() - 1})
            for (int x = 0; x < drawn.width(); ++x)
                QVERIFY2(drawn.pixel(x, y) == ground,
                         qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
    }

    // Two rows per cell, 64 in all, because label and picture must bring about the same hover.
    void hover_data() {
        QTest::addColumn<const Golden *>("row");
        QTest::addColumn<bool>("overPicture");
        for (const Golden &row : golden) {
            QTest::addRow("%s label", row.suffix) << &row << false;
            QTest::addRow("%s picture", row.suffix) << &row << true;
        }
    }
    void hover() {
        QFETCH(const Golden *, row);
        QFETCH(bool, overPicture);
        // The casts give both branches of the conditional one type; a Label pointer and an Image
        // pointer have none in common by themselves.
        QWidget *target = overPicture ? static_cast<QWidget *>(picture(row->suffix))
                                      : static_cast<QWidget *>(label(row->suffix));
        input::move(target);
        QVERIFY(previewOf(row->side)->isVisible());
        QVERIFY(otherPreview(row->side)->isHidden());
        QCOMPARE(board->TextName->text(), QString::fromUtf8(row->keyWord));
        QCOMPARE(board->TextPlus->text(), QString::fromUtf8(row->wordList));
        // The label carries the highlight of the whole cell, also when the pointer is over the
        // picture.
        QCOMPARE(label(row->suffix)->background(), row->groupColour());
        QCOMPARE(label(row->suffix)->fontColor(), ctl::colors::white);
        const QString large = row->side == Side::Left ? "Image31" : "Image32";
        // Comparing the whole list proves that one move loads one picture, into the large image of
        // the right side. For "A" the entry is "IMAGE\AYI.jpg -> Image32".
        QCOMPARE(media.loads, QStringList{QString::fromLatin1(row->picture) + " -> " + large});

        input::leave(target);
        QVERIFY(previewOf(row->side)->isHidden());
        QCOMPARE(label(row->suffix)->background(), ctl::colors::white);
        // The group's colour, not the design's: the five red vowels do not get their red back.
        QCOMPARE(label(row->suffix)->fontColor(), row->groupColour());
        // A leave hides the preview but keeps the texts, so the last word stays readable until
        // another cell is entered.
        QCOMPARE(board->TextName->text(), QString::fromUtf8(row->keyWord));
        QCOMPARE(board->TextPlus->text(), QString::fromUtf8(row->wordList));
        QVERIFY(media.embedded.isEmpty() && media.files.isEmpty());
    }

    void clicks_data() { addRows(); }
    void clicks() {
        QFETCH(const Golden *, row);
        input::click(label(row->suffix));
        QCOMPARE(media.embedded, QList<int>{row->sound});
        input::click(picture(row->suffix));
        QCOMPARE(media.files, QStringList{QString::fromLatin1(row->recording)});
        // Checked a second time to show that the click on the picture added no embedded sound to
        // the label's one.
        QCOMPARE(media.embedded, QList<int>{row->sound});
        QVERIFY(speakerOf(Side::Left)->isHidden() && speakerOf(Side::Right)->isHidden());
    }

    void pressShowsOwnSidesLoudspeaker_data() { addRows(); }
    void pressShowsOwnSidesLoudspeaker() {
        QFETCH(const Golden *, row);
        for (QWidget *target : {static_cast<QWidget *>(label(row->suffix)),
                                static_cast<QWidget *>(picture(row->suffix))}) {
            // The right button keeps press and release apart from the click: the loudspeaker must
            // show, yet nothing may play, as the last line of the test checks.
            input::press(target, Qt::RightButton);
            // isVisibleTo() asks whether the loudspeaker would show if its preview did, so the
            // result does not hang on the preview being open.
            QVERIFY(speakerOf(row->side)->isVisibleTo(previewOf(row->side)));
            QVERIFY(speakerOf(row->side == Side::Left ? Side::Right : Side::Left)->isHidden());
            input::release(target, Qt::RightButton);
            QVERIFY(speakerOf(row->side)->isHidden());
        }
        QVERIFY(media.embedded.isEmpty() && media.files.isEmpty());
    }

    void handlerFamilies() {
        const QStringList names = board->handlers().keys();
        auto count = [&](const QString &ending) {
            return std::count_if(names.begin(), names.end(),
                                 [&](const QString &n) { return n.endsWith(ending); });
        };
        // The first seven cells share their handlers. For presses they use those of CC, B and EE,
        // and the other 25 cells have their own: 3 + 25 = 28. Releases also use C's, which makes
        // 29. Clicks come to two per cell, since label and picture play different sounds.
        QCOMPARE(count("MouseDown"), 28);
        QCOMPARE(count("MouseUp"), 29);
        QCOMPARE(count("MouseMove"), 32);
        QCOMPARE(count("MouseLeave"), 32);
        QCOMPARE(count("Click"), 64);
        // Exactly the press and release handlers the design binds.
        QSet<QString> downs, ups;
        for (const Golden &row : golden) {
            for (const char *cell : {row.labelDown, row.pictureDown})
                downs << QStringLiteral("Label%1MouseDown").arg(cell);
            for (const char *cell : {row.labelUp, row.pictureUp})
                ups << QStringLiteral("Label%1MouseUp").arg(cell);
        }
        // Each name found must be an expected one. As the keys do not repeat and their number was
        // checked above, none of the expected ones can be missing either.
        for (const QString &name : names) {
            if (name.endsWith("MouseDown")) QVERIFY2(downs.contains(name), qPrintable(name));
            if (name.endsWith("MouseUp")) QVERIFY2(ups.contains(name), qPrintable(name));
        }
    }

    void sameSideMove_data() {
        QTest::addColumn<bool>("leaveFirst");
        QTest::newRow("leave, then move") << true;
        QTest::newRow("move, then leave") << false;
    }
    // A and B both preview on the right, so they share Panel7 and Image32. Leave and move may
    // arrive in either order, and the end must be the same.
    void sameSideMove() {
        QFETCH(bool, leaveFirst);
        input::move(label("A"));
        if (leaveFirst) {
            input::leave(label("A"));
            input::move(label("B"));
        } else {
            input::move(label("B"));
            input::leave(label("A"));
        }
        // When A's leave comes after B's first move, it may act on the panel B is already using.
        // What shows in between is left open; one more move over B has to put everything right.
        input::move(label("B"));
        QVERIFY(board->Panel7->isVisible());
        QCOMPARE(shownPath(board->Image32), QString("IMAGE\\BALIQ.JPG"));
        QCOMPARE(label("B")->background(), consonantColour);
        QCOMPARE(label("A")->background(), ctl::colors::white);
        QCOMPARE(label("A")->fontColor(), vowelColour);
    }

    void leavingCcUncoversD() {
        input::move(label("CC"));
        // While the preview of CC is up, it lies over the whole cell D, which the pointer cannot
        // reach. Leaving CC has to hide it at once, or D could not be hovered.
        QVERIFY(board->Panel7->geometry().contains(label("D")->parentWidget()->geometry()));
        QVERIFY(board->Panel7->isVisible());
        input::leave(label("CC"));
        QVERIFY(board->Panel7->isHidden());
        input::move(label("D"));
        QVERIFY(board->Panel6->isVisible());
        QVERIFY(board->Panel6->geometry().contains(label("A")->parentWidget()->geometry()));
    }

    void lowerRowsPreviewAbove() {
        input::move(label("S"));
        QVERIFY(board->Panel6->isVisible());
        const QRect cell = label("S")->parentWidget()->geometry();
        QCOMPARE(board->Panel6->geometry().left(), cell.left());
        // S stands in row 4, so its cell starts at y = 2 + 157 * 3 = 473, and the preview has to
        // end above that.
        QVERIFY(board->Panel6->geometry().bottom() < cell.top());
    }

    void crossingTheStripBetweenLabelAndPicture() {
        input::move(label("K"));
        // The two rows of pixels between label and picture belong to neither, so crossing them
        // ends the hover, and the picture's first move has to start it afresh.
        input::leave(label("K"));
        QVERIFY(board->Panel6->isHidden());
        QCOMPARE(label("K")->background(), ctl::colors::white);
        input::move(picture("K"));
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(label("K")->fontColor(), ctl::colors::white);
    }

    void doubleClickPlaysOnce() {
        int shown = 0;
        // A copy, taken before the handler is replaced: a reference would make the new handler
        // call itself without end. The new one captures locals of this test, so it must not run
        // after the test returns.
        auto down = label("B")->mouse.handlers.onMouseDown;
        label("B")->mouse.handlers.onMouseDown = [&] {
            ++shown;
            down();
        };
        input::doubleClick(label("B"));
        QCOMPARE(media.embedded, QList<int>{2});
        // Both presses reach the handler, and still one sound is played.
        QCOMPARE(shown, 2);
        QVERIFY(board->ImageLautsprecher2->isHidden());
    }

    void firstLeaveSettlesTheVowelColour_data() {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("startsRed");
        for (const char *s : {"E", "EE", "I", "OO", "UU"})
            QTest::newRow(s) << QString(s) << true;
        for (const char *s : {"A", "II", "O", "U"})
            QTest::newRow(s) << QString(s) << false;
    }
    // Vowels that start red change at the first leave, from (255, 0, 0) to (205, 0, 50); the
    // others have that second colour from the start and keep it.
    void firstLeaveSettlesTheVowelColour() {
        QFETCH(QString, suffix);
        QFETCH(bool, startsRed);
        ctl::Label *l = control<ctl::Label>(board, "Label" + suffix);
        const QColor vowel = vowelColour;
        QCOMPARE(l->fontColor(), startsRed ? pureRed : vowel);
        input::move(l);
        input::leave(l);
        QCOMPARE(l->fontColor(), vowel);
    }

    void hidingKeepsEverything() {
        input::move(label("EE"));
        input::leave(label("EE"));
        input::move(label("Q"));
        // Q is not left first, so its preview is up when the window closes. close() may hide the
        // board but not destroy it or reset its controls, since the same object is shown again
        // below.
        board->close();
        QVERIFY(board->isHidden());
        board->show();
        QCOMPARE(board->TextName->text(), QString("qurd"));
        QCOMPARE(board->TextPlus->text(), QString("qaz - qız - quş - qaş - qonaq - qar"));
        QCOMPARE(shownPath(board->Image31), QString("IMAGE\\QURD.JPG"));
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(label("EE")->fontColor(), vowelColour);
    }

    void keyWordKeepsItsSpaces() {
        input::move(picture("EE"));
        QCOMPARE(board->TextName->text(), QString(" əlcək "));
    }

    // Qt sends the control under the pointer a leave as a modal report opens;
    // the pointer never left, so the preview stays up, with its word and no
    // picture, until it really moves elsewhere.
    void reportBoxKeepsThePreview() {
        // M previews on the same side as N, so Image31 already holds a picture. Only then does
        // finding it empty later show that the failed load cleared it.
        input::move(label("M"));
        media.missing << "IMAGE\\NAR.JPG";
        {
            // Lives for this one move, so the count of boxes has to be read before the block ends.
            RealErrorBoxes boxes(reports);
            input::move(label("N"));
            QCOMPARE(boxes.shown, 1);
        }
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(board->TextName->text(), QString("nar"));
        QVERIFY(!board->Image31->hasPicture());
        QCOMPARE(label("N")->fontColor(), ctl::colors::white);
        input::move(label("N"), QPoint(7, 7)); // still there: nothing left
        QCOMPARE(label("N")->fontColor(), ctl::colors::white);
        media.missing.clear();
        // The test sends N no leave of its own: the move to P has to give N its colours back. P
        // previews on the other side, hence Panel7.
        input::move(label("P"));
        QCOMPARE(label("N")->fontColor(), consonantColour);
        QCOMPARE(label("N")->background(), ctl::colors::white);
        QVERIFY(board->Panel7->isVisible());
    }

    void missingPictureReportsOnEveryMove() {
        input::move(label("M"));
        media.missing << "IMAGE\\NAR.JPG";
        input::move(label("N"));
        QCOMPARE(reports.messages.size(), 1);
        QVERIFY(reports.messages.first().contains("NAR.JPG"));
        QVERIFY(board->Panel6->isVisible());
        QCOMPARE(board->TextName->text(), QString("nar"));
        QCOMPARE(label("N")->fontColor(), ctl::colors::white);
        // Not the forest of "meşə" beside "nar".
        QVERIFY(!board->Image31->hasPicture());
        // A second move inside the same label has to try the load again, so the count goes from 1
        // to 2: a failed load is not remembered as done.
        input::move(label("N"), QPoint(6, 6));
        QCOMPARE(reports.messages.size(), 2);
    }
};

// Q_OBJECT stands in a class defined in this source file, so the generated moc code has to be
// included here, after the class.
QTEST_MAIN(TafelTest)
#include "tst_tafel.moc"
