#include "Zahlen.h"

#include "ZahlenTable.h"
#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/RichEdit.h"
#include "controls/SpeedButton.h"
#include "media/Media.h"

#include <QPainter>

using zahlen::NumberRow;

TForm_Zahlen *Form_Zahlen = nullptr;

namespace {

const ctl::Fit asDrawn{};
const ctl::Fit stretched{.stretch = true};
// The picture of a number's things, stretched over its place.
const QRect thingsArea(283, 148, 447, 315);
const ctl::Fit thingsFit{.stretch = true, .center = true};

// The control layer's panels take no clicks; this gives one panel its click,
// through the same mouse event order as every other control.
class PanelClicks : public QObject {
public:
    explicit PanelClicks(QWidget *panel)
        : QObject(panel)
        , mouse(panel, ctl::ClickOrder::ClickThenUp) {
        panel->installEventFilter(this);
    }
    ctl::MouseEvents mouse;

protected:
    bool eventFilter(QObject *, QEvent *event) override { return mouse.handle(event); }
};

ctl::Image *picture(QWidget *parent, const QString &name, QRect geometry, ctl::Fit fit,
                    const QString &resource) {
    auto *image = new ctl::Image(parent, name, geometry, fit);
    image->setEmbeddedPicture(resource);
    image->sizeToPicture();
    return image;
}

ctl::Panel *innerPanel(QWidget *parent, const QString &name, QRect geometry, const QColor &color) {
    auto *panel = new ctl::Panel(parent, name, geometry, color);
    panel->setBevels(ctl::Bevel::None, ctl::Bevel::Raised, true);
    return panel;
}

ctl::RichEdit *textBox(QWidget *parent, const QString &name, QRect geometry) {
    auto *box = new ctl::RichEdit(parent, name, geometry);
    box->setColors(ctl::colors::white, ctl::colors::red);
    box->setFont(ctl::designFont(51, true));
    return box;
}

// The buttons stand in two columns of 20, 31 pixels apart: in table order the
// first 20 rise from the bottom of the left column, the rest (and "+-" last)
// run down the right one.
QRect buttonPlace(int index) {
    const int column = index / 20;
    const int row = column == 0 ? 19 - index : index - 20;
    return {column == 0 ? 2 : 55, 2 + 31 * row, 52, 30};
}

} // namespace

// The whole class is the design: the members are set up here in design order,
// which is also the stacking order from the bottom.
TForm_Zahlen::TForm_Zahlen()
    : ModuleWindow({QStringLiteral("Form_Zahlen"), QStringLiteral("1 2 3 . . ."), 42,
                    QStringLiteral("PanelZahlen"), QSize(900, 741), ctl::bgr(11232830),
                    FrameDesign::Icon::Module})
    , PanelZahlen(mainPanel()) {
    ImageKachel = picture(surface(), QStringLiteral("ImageKachel"), QRect(0, 0, 70, 60), asDrawn,
                          QStringLiteral(":/art/zahlen/kachel.bmp"));
    ImageKachel->hide();
    ImageKachel->lower();
    PanelZahlen->setBevels(ctl::Bevel::Lowered, ctl::Bevel::Raised, true);
    PanelZahlen->setBevelEdges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    auto *clicks = new PanelClicks(PanelZahlen);
    clicks->mouse.handlers.onClick = [this] { PanelZahlenClick(); };

    ImageVogelZahlen =
        picture(PanelZahlen, QStringLiteral("ImageVogelZahlen"), QRect(117, 4, 778, 624), stretched,
                QStringLiteral(":/art/zahlen/voegel.png"));
    const int coverLefts[] = {129, 205, 282, 358, 434, 510, 586, 662, 738, 813};
    for (int k = 1; k <= 10; ++k)
        covers[k - 1] =
            picture(PanelZahlen, QStringLiteral("Image%1%2bl").arg(10 * k - 9).arg(10 * k),
                    QRect(coverLefts[k - 1], 16, 70, 600), asDrawn,
                    QStringLiteral(":/art/zahlen/cover%1.png").arg(k));
    ImageHesab = picture(PanelZahlen, QStringLiteral("ImageHesab"), QRect(117, 4, 778, 624),
                         stretched, QStringLiteral(":/art/zahlen/hesab.jpg"));
    ImageHesab->hide();
    Lautsprecher = picture(PanelZahlen, QStringLiteral("Lautsprecher"), QRect(28, 660, 64, 43),
                           {.stretch = true, .proportional = true, .center = true},
                           QStringLiteral(":/art/speaker/red.png"));
    Lautsprecher->setCursor(Qt::PointingHandCursor);
    Lautsprecher->hide();
    ImagePlus = new ctl::Image(PanelZahlen, QStringLiteral("ImagePlus"), thingsArea, thingsFit);

    PanelButtons = innerPanel(PanelZahlen, QStringLiteral("PanelButtons"), QRect(4, 4, 112, 626),
                              ctl::colors::navy);
    PanelButtons->setCursor(Qt::PointingHandCursor);
    PanelButtons->setFocusPolicy(Qt::TabFocus);
    // A click between the buttons is the button panel's own, not PanelZahlen's.
    PanelButtons->setAttribute(Qt::WA_NoMousePropagation);
    addButtons();

    PanelBedeutung = innerPanel(PanelZahlen, QStringLiteral("PanelBedeutung"),
                                QRect(192, 630, 626, 105), ctl::colors::silver);
    // Disabled, so that a click on its boxes reaches PanelZahlen.
    PanelBedeutung->setEnabled(false);
    LabelZiffern = textBox(PanelBedeutung, QStringLiteral("LabelZiffern"), QRect(8, 8, 180, 87));
    LabelZiffern->setLines({QString()});
    TextZiffern = textBox(PanelBedeutung, QStringLiteral("TextZiffern"), QRect(195, 8, 420, 87));
    TextZiffern->setText(QStringLiteral("1 2 3 . . ."));
}

void TForm_Zahlen::addButtons() {
    auto addButton = [this](const QString &name, int index, const QString &caption) {
        auto *button = new ctl::SpeedButton(PanelButtons, name, buttonPlace(index));
        button->setCursor(Qt::PointingHandCursor);
        button->setCaption(caption);
        button->setFont(ctl::designFont(19, true));
        button->setFontColor(ctl::colors::panelBlue);
        button->setGroupIndex(1);
        return button;
    };
    int index = 0;
    for (const NumberRow &row : zahlen::numbers()) {
        this->*row.onClick = [this, &row] {
            if (row.number < 10)
                digitClick(row);
            else if (row.number == 1000)
                thousandClick(row);
            else
                numberClick(row);
        };
        ctl::SpeedButton *button =
            addButton(QString::fromLatin1(row.button), index++, QString::number(row.number));
        button->mouse.handlers.onClick = [this, onClick = row.onClick] { (this->*onClick)(); };
        if (row.sound != 0) {
            button->mouse.handlers.onMouseDown = [this] { SB0MouseDown(); };
            button->mouse.handlers.onMouseUp = [this] { SB0MouseUp(); };
        }
    }
    SBPlus = addButton(QStringLiteral("SBPlus"), index, QStringLiteral("+-"));
    SBPlus->setFontColor(ctl::colors::accentRed);
    SBPlus->mouse.handlers.onClick = [this] { SBPlusClick(); };
}

void TForm_Zahlen::FormCreate() {
    ModuleWindow::FormCreate();
    ImagePlus->show();
    ImagePlus->raise();
}

// The texts of a number click: the numeral alone on its line, then the word.
void TForm_Zahlen::showNumber(const NumberRow &row) {
    TextZiffern->clear();
    LabelZiffern->setCommaText(QString::fromUtf8(row.commaText));
    TextZiffern->setText(QString::fromUtf8(row.wordText));
}

void TForm_Zahlen::setCovers(int number) {
    for (int k = 1; k <= 10; ++k)
        covers[k - 1]->resize(70, zahlen::coverHeight(number, k));
}

void TForm_Zahlen::digitClick(const NumberRow &row) {
    ImageHesab->hide();
    showNumber(row);
    ImagePlus->show();
    ImagePlus->raise();
    setCovers(row.number);
    PlayEmbeddedSound(row.sound);
    LoadPictureFile(QString::fromLatin1(row.picture), ImagePlus);
}

void TForm_Zahlen::numberClick(const NumberRow &row) {
    ImageHesab->hide();
    showNumber(row);
    ImagePlus->hide();
    setCovers(row.number);
    if (row.sound != 0) PlayEmbeddedSound(row.sound);
}

void TForm_Zahlen::thousandClick(const NumberRow &row) {
    PanelZahlen->setEnabled(false);
    PanelZahlen->hide();
    Starter = true;
    surface()->repaint();
    showNumber(row);
    ImagePlus->hide();
    setCovers(row.number);
    PlayEmbeddedSound(row.sound);
}

void TForm_Zahlen::SBPlusClick() {
    ImageHesab->setVisible(ImageHesab->isHidden());
    TextZiffern->clear();
    LabelZiffern->setCommaText(QStringLiteral("  "));
    TextZiffern->setText(QStringLiteral(" saybil "));
    ImagePlus->hide();
}

void TForm_Zahlen::FormClick() {
    CenterHorizontally();
    Starter = false;
    surface()->repaint();
    PanelZahlen->setEnabled(true);
    PanelZahlen->show();
    TextZiffern->clear();
    LabelZiffern->setCommaText(QStringLiteral(" "));
    TextZiffern->setText(QStringLiteral("  "));
    ImageHesab->hide();
}

void TForm_Zahlen::PanelZahlenClick() {
    TextZiffern->clear();
    LabelZiffern->setCommaText(QStringLiteral(" "));
    TextZiffern->setText(QStringLiteral(" "));
    ImagePlus->hide();
}

// The thousand view: the bird tile from the client area's top-left over the
// window's outer size, frame included, so no strip of the client stays bare;
// over all of the surface where the window shows it smaller.
void TForm_Zahlen::FormPaint(QPainter &painter) {
    if (!Starter) return;
    const QImage &picture = ImageKachel->picture();
    const QSize size = picture.deviceIndependentSize().toSize();
    const QPixmap tile = ctl::devicePixmap(picture, size, surface()->devicePixelRatioF());
    const int w = size.width(), h = size.height();
    const QSize covered =
        QSize(outerWidth(), frameGeometry().height()).expandedTo(surface()->size());
    const int columns = (covered.width() + w - 1) / w;
    const int rows = (covered.height() + h - 1) / h;
    painter.drawTiledPixmap(0, 0, columns * w, rows * h, tile);
}

void TForm_Zahlen::SB0MouseDown() {
    Lautsprecher->show();
}

void TForm_Zahlen::SB0MouseUp() {
    Lautsprecher->hide();
}

WindowMedia TForm_Zahlen::mediaUsed() {
    WindowMedia used;
    for (const NumberRow &row : zahlen::numbers()) {
        if (row.picture)
            used.pictures << ShownPicture{QString::fromLatin1(row.picture), thingsArea.size(),
                                          thingsFit};
        if (row.sound != 0) used.sounds << row.sound;
    }
    return used;
}
