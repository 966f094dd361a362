#include "ElYazma.h"

#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/SpeedButton.h"
#include "media/Media.h"

#include <algorithm>
#include <utility>
#include <vector>

TForm_ElYazma *Form_ElYazma = nullptr;

namespace {

using T = TForm_ElYazma;

struct LetterButton {
    ctl::SpeedButton *T::*button;
    const char *name;
    ctl::Panel *T::*keypad;
    int left, top;
    const ctl::ImageList T::*list;
    int glyph;
    int sound;
    const char *picture;
    ctl::Handler T::*onClick;
};

constexpr auto vowels = &T::PanelSait;
constexpr auto consonants = &T::PanelSamit;

// The 32 letter buttons in the order of their sounds. The glyph index follows
// each image list's own order (X comes after V there), not the alphabet.
// clang-format off
const LetterButton letterButtons[] = {
    {&T::SpeedButtonA,  "SpeedButtonA",  vowels,     6,   102, &T::ImageList1, 0,  1,  R"(IMAGE\A.JPG)",  &T::SpeedButtonAClick},
    {&T::SpeedButtonB,  "SpeedButtonB",  consonants, 6,   540, &T::ImageList2, 0,  2,  R"(IMAGE\B.JPG)",  &T::SpeedButtonBClick},
    {&T::SpeedButtonC,  "SpeedButtonC",  consonants, 204, 540, &T::ImageList2, 1,  3,  R"(IMAGE\C.JPG)",  &T::SpeedButtonCClick},
    {&T::SpeedButtonCC, "SpeedButtonCC", consonants, 204, 639, &T::ImageList2, 2,  4,  R"(IMAGE\CC.JPG)", &T::SpeedButtonCCClick},
    {&T::SpeedButtonD,  "SpeedButtonD",  consonants, 105, 540, &T::ImageList2, 3,  5,  R"(IMAGE\D.JPG)",  &T::SpeedButtonDClick},
    {&T::SpeedButtonE,  "SpeedButtonE",  vowels,     402, 102, &T::ImageList1, 4,  6,  R"(IMAGE\E.JPG)",  &T::SpeedButtonEClick},
    {&T::SpeedButtonEE, "SpeedButtonEE", vowels,     303, 102, &T::ImageList1, 5,  7,  R"(IMAGE\EE.JPG)", &T::SpeedButtonEEClick},
    {&T::SpeedButtonF,  "SpeedButtonF",  consonants, 798, 639, &T::ImageList2, 4,  8,  R"(IMAGE\F.JPG)",  &T::SpeedButtonFClick},
    {&T::SpeedButtonG,  "SpeedButtonG",  consonants, 303, 540, &T::ImageList2, 5,  9,  R"(IMAGE\G.JPG)",  &T::SpeedButtonGClick},
    {&T::SpeedButtonGG, "SpeedButtonGG", consonants, 402, 540, &T::ImageList2, 6,  10, R"(IMAGE\GG.JPG)", &T::SpeedButtonGGClick},
    {&T::SpeedButtonH,  "SpeedButtonH",  consonants, 699, 639, &T::ImageList2, 7,  11, R"(IMAGE\H.JPG)",  &T::SpeedButtonHClick},
    {&T::SpeedButtonX,  "SpeedButtonX",  consonants, 402, 639, &T::ImageList2, 20, 12, R"(IMAGE\X.JPG)",  &T::SpeedButtonXClick},
    {&T::SpeedButtonI,  "SpeedButtonI",  vowels,     204, 102, &T::ImageList1, 6,  13, R"(IMAGE\I.JPG)",  &T::SpeedButtonIClick},
    {&T::SpeedButtonII, "SpeedButtonII", vowels,     105, 102, &T::ImageList1, 3,  14, R"(IMAGE\II.JPG)", &T::SpeedButtonIIClick},
    {&T::SpeedButtonJ,  "SpeedButtonJ",  consonants, 600, 540, &T::ImageList2, 8,  15, R"(IMAGE\J.JPG)",  &T::SpeedButtonJClick},
    {&T::SpeedButtonK,  "SpeedButtonK",  consonants, 303, 639, &T::ImageList2, 9,  16, R"(IMAGE\K.JPG)",  &T::SpeedButtonKClick},
    {&T::SpeedButtonQ,  "SpeedButtonQ",  consonants, 600, 439, &T::ImageList2, 14, 17, R"(IMAGE\Q.JPG)",  &T::SpeedButtonQClick},
    {&T::SpeedButtonL,  "SpeedButtonL",  consonants, 798, 340, &T::ImageList2, 10, 18, R"(IMAGE\L.JPG)",  &T::SpeedButtonLClick},
    {&T::SpeedButtonM,  "SpeedButtonM",  consonants, 699, 340, &T::ImageList2, 11, 19, R"(IMAGE\M.JPG)",  &T::SpeedButtonMClick},
    {&T::SpeedButtonN,  "SpeedButtonN",  consonants, 699, 439, &T::ImageList2, 12, 20, R"(IMAGE\N.JPG)",  &T::SpeedButtonNClick},
    {&T::SpeedButtonO,  "SpeedButtonO",  vowels,     6,   3,   &T::ImageList1, 1,  21, R"(IMAGE\O.JPG)",  &T::SpeedButtonOClick},
    {&T::SpeedButtonOO, "SpeedButtonOO", vowels,     303, 3,   &T::ImageList1, 7,  22, R"(IMAGE\OO.JPG)", &T::SpeedButtonOOClick},
    {&T::SpeedButtonP,  "SpeedButtonP",  consonants, 6,   639, &T::ImageList2, 13, 23, R"(IMAGE\P.JPG)",  &T::SpeedButtonPClick},
    {&T::SpeedButtonR,  "SpeedButtonR",  consonants, 798, 439, &T::ImageList2, 15, 24, R"(IMAGE\R.JPG)",  &T::SpeedButtonRClick},
    {&T::SpeedButtonS,  "SpeedButtonS",  consonants, 501, 639, &T::ImageList2, 16, 25, R"(IMAGE\S.JPG)",  &T::SpeedButtonSClick},
    {&T::SpeedButtonSS, "SpeedButtonSS", consonants, 600, 639, &T::ImageList2, 17, 26, R"(IMAGE\SS.JPG)", &T::SpeedButtonSSClick},
    {&T::SpeedButtonT,  "SpeedButtonT",  consonants, 105, 639, &T::ImageList2, 18, 27, R"(IMAGE\T.JPG)",  &T::SpeedButtonTClick},
    {&T::SpeedButtonU,  "SpeedButtonU",  vowels,     105, 3,   &T::ImageList1, 2,  28, R"(IMAGE\U.JPG)",  &T::SpeedButtonUClick},
    {&T::SpeedButtonUU, "SpeedButtonUU", vowels,     204, 3,   &T::ImageList1, 8,  29, R"(IMAGE\UU.JPG)", &T::SpeedButtonUUClick},
    {&T::SpeedButtonV,  "SpeedButtonV",  consonants, 798, 540, &T::ImageList2, 19, 30, R"(IMAGE\V.JPG)",  &T::SpeedButtonVClick},
    {&T::SpeedButtonY,  "SpeedButtonY",  consonants, 699, 540, &T::ImageList2, 21, 31, R"(IMAGE\Y.JPG)",  &T::SpeedButtonYClick},
    {&T::SpeedButtonZ,  "SpeedButtonZ",  consonants, 501, 540, &T::ImageList2, 22, 32, R"(IMAGE\Z.JPG)",  &T::SpeedButtonZClick},
};
// clang-format on

// The picture shown as the window opens, and the grammar chart.
// The picture above the letters, stretched over the whole width.
const QRect pictureArea(0, 0, 900, 335);
const ctl::Fit pictureFit{.stretch = true, .center = true};

const QString startPicture = QStringLiteral(R"(IMAGE\A.jpg)");
const QString grammarPicture = QStringLiteral(R"(IMAGE\Qramatika.JPG)");

QStringList tiles(const char *list, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral(":/art/elyazma/%1_%2.png").arg(QLatin1String(list)).arg(i);
    return paths;
}

// A keypad's letters row by row, left to right, as its grid reads.
std::vector<const LetterButton *> keypadCells(ctl::Panel *T::*keypad) {
    std::vector<const LetterButton *> cells;
    for (const LetterButton &b : letterButtons)
        if (b.keypad == keypad) cells.push_back(&b);
    std::ranges::sort(cells, {}, [](const LetterButton *b) { return std::pair(b->top, b->left); });
    return cells;
}

} // namespace

// The whole class is the design: the members are set up here in design order.
TForm_ElYazma::TForm_ElYazma()
    : ModuleWindow({QStringLiteral("Form_ElYazma"), QStringLiteral("Əlyazma"), 42,
                    QStringLiteral("PanelSamit"), QSize(900, 741), ctl::colors::panelBlue,
                    FrameDesign::Icon::Module})
    , PanelSamit(mainPanel())
    , ImageList1(tiles("list1", 10))
    , ImageList2(tiles("list2", 24))
    , ImageList3(tiles("list3", 1)) {
    Panel_ElYazma2 = new ctl::Panel(PanelSamit, QStringLiteral("Panel_ElYazma2"), pictureArea,
                                    ctl::colors::white);
    ImageElyazma2 =
        new ctl::Image(Panel_ElYazma2, QStringLiteral("ImageElyazma2"), pictureArea, pictureFit);
    ImageLautsprecher1 = new ctl::Image(Panel_ElYazma2, QStringLiteral("ImageLautsprecher1"),
                                        QRect(433, 199, 64, 43), {.proportional = true});
    ImageLautsprecher1->setEmbeddedPicture(QStringLiteral(":/art/speaker/blue.png"));
    ImageLautsprecher1->sizeToPicture();
    ImageLautsprecher1->setCursor(Qt::PointingHandCursor);
    ImageLautsprecher1->hide();

    PanelSait = new ctl::Panel(PanelSamit, QStringLiteral("PanelSait"), QRect(0, 335, 503, 202),
                               ctl::colors::panelBlue);
    SpeedButtonSAITLER = addButton(PanelSait, "SpeedButtonSAITLER", QRect(402, 3, 96, 96));
    SpeedButtonSAITLER->setToolTip(QStringLiteral("saitlər"));
    SpeedButtonSAITLER->mouse.handlers.onMouseDown = [this] { SpeedButtonSAITLERMouseDown(); };
    SpeedButtonSAITLER->mouse.handlers.onMouseUp = [this] { SpeedButtonSAITLERMouseUp(); };
    addLetters(vowels);

    Panel1 = new ctl::Panel(PanelSamit, QStringLiteral("Panel1"), QRect(503, 335, 93, 202),
                            ctl::colors::panelBlue);
    SB_Qramatika = addButton(Panel1, "SB_Qramatika", QRect(0, 67, 92, 68));
    SB_Qramatika->setToolTip(QStringLiteral("qrammatika"));
    SB_Qramatika->mouse.handlers.onClick = [this] { SB_QramatikaClick(); };

    SpeedButtonSAMITLER = addButton(PanelSamit, "SpeedButtonSAMITLER", QRect(600, 340, 96, 96));
    SpeedButtonSAMITLER->setToolTip(QStringLiteral("samitlər"));
    SpeedButtonSAMITLER->mouse.handlers.onMouseDown = [this] { SpeedButtonSAMITLERMouseDown(); };
    SpeedButtonSAMITLER->mouse.handlers.onMouseUp = [this] { SpeedButtonSAMITLERMouseUp(); };
    addLetters(consonants);
}

// The letter buttons of one keypad, bound to their handlers from the table.
void TForm_ElYazma::addLetters(ctl::Panel *TForm_ElYazma::*keypad) {
    for (const LetterButton *b : keypadCells(keypad)) {
        this->*b->onClick = [this, b] {
            PlayEmbeddedSound(b->sound);
            LoadPictureFile(QString::fromUtf8(b->picture), ImageElyazma2);
        };
        ctl::SpeedButton *button =
            addButton(this->*keypad, b->name, QRect(b->left, b->top, 96, 96));
        button->mouse.handlers.onMouseDown = [this] { SpeedButtonAMouseDown(); };
        button->mouse.handlers.onMouseUp = [this] { SpeedButtonAMouseUp(); };
        button->mouse.handlers.onClick = [this, onClick = b->onClick] { (this->*onClick)(); };
        this->*b->button = button;
    }
}

ctl::SpeedButton *TForm_ElYazma::addButton(ctl::Panel *parent, const char *name, QRect geometry) {
    auto *button = new ctl::SpeedButton(parent, QString::fromUtf8(name), geometry);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void TForm_ElYazma::FormCreate() {
    ModuleWindow::FormCreate();
    // The glyphs come before the start picture, so that a missing picture, which
    // ends this handler, cannot leave the child in front of 35 blank buttons.
    copyGlyphs();
    LoadPictureFile(startPicture, ImageElyazma2);
}

// Each button gets its own copy of its glyph; nothing links it to the list later.
void TForm_ElYazma::copyGlyphs() {
    for (const LetterButton &b : letterButtons)
        (this->*b.list).copyGlyph(b.glyph, this->*b.button);
    ImageList1.copyGlyph(9, SpeedButtonSAITLER);
    ImageList2.copyGlyph(23, SpeedButtonSAMITLER);
    ImageList3.copyGlyph(0, SB_Qramatika);
}

void TForm_ElYazma::SpeedButtonAMouseDown() {
    ImageLautsprecher1->show();
}

void TForm_ElYazma::SpeedButtonAMouseUp() {
    ImageLautsprecher1->hide();
}

void TForm_ElYazma::SpeedButtonSAITLERMouseDown() {
    PanelSait->setColor(ctl::colors::white);
}

void TForm_ElYazma::SpeedButtonSAITLERMouseUp() {
    PanelSait->setColor(ctl::colors::panelBlue);
}

void TForm_ElYazma::SpeedButtonSAMITLERMouseDown() {
    PanelSamit->setColor(ctl::colors::white);
}

void TForm_ElYazma::SpeedButtonSAMITLERMouseUp() {
    PanelSamit->setColor(ctl::colors::panelBlue);
}

void TForm_ElYazma::SB_QramatikaClick() {
    LoadPictureFile(grammarPicture, ImageElyazma2);
}

WindowMedia TForm_ElYazma::mediaUsed() {
    const auto shown = [](const QString &path) {
        return ShownPicture{path, pictureArea.size(), pictureFit};
    };
    WindowMedia used{{shown(startPicture), shown(grammarPicture)}, {}, {}};
    for (const LetterButton &b : letterButtons) {
        used.pictures << shown(QString::fromUtf8(b.picture));
        used.sounds << b.sound;
    }
    return used;
}
