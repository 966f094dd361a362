#include "Tafel.h"

#include "controls/Application.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/TextStrip.h"
#include "media/Media.h"

using tafel::LetterRow;
using tafel::Side;

TForm_Tafel *Form_Tafel = nullptr;

namespace {

const QSize cellSize(111, 156);
const QSize letterSize(111, 59); // the letter at the top of a cell
const ctl::Fit fitted{.stretch = true, .proportional = true, .center = true};
// The two previews of a word's picture, each filled by its picture.
const QSize previewSize(447, 313);

// The two strips' frames and the strips on them share one style.
ctl::Panel *stripFrame(QWidget *parent, const QString &name, const QRect &geometry) {
    auto *frame = new ctl::Panel(parent, name, geometry, ctl::colors::silver);
    frame->setBevels(ctl::Bevel::None, ctl::Bevel::Raised, true);
    frame->setEnabled(false);
    return frame;
}

ctl::TextStrip *strip(ctl::Panel *frame, const QString &name, const QRect &geometry,
                      unsigned background, const QColor &text, int pixelHeight,
                      const QString &initial) {
    auto *s = new ctl::TextStrip(frame, name, geometry);
    s->setColors(ctl::bgr(background), text);
    s->setFont(ctl::designFont(pixelHeight));
    s->setText(initial);
    return s;
}

const QString loudspeakerPicture = QStringLiteral(":/art/speaker/green.png");

QString cellPicture(const LetterRow &row) {
    return ":/art/" + QString::fromLatin1(row.cellPicture);
}

ctl::Image *loudspeakerOn(ctl::Panel *panel, const QString &name) {
    auto *speaker = new ctl::Image(panel, name, QRect(191, 135, 64, 43),
                                   {.proportional = true, .center = true});
    // Decoded when first shown: no start shows it.
    speaker->setEmbeddedPicture(loudspeakerPicture);
    speaker->sizeToPicture();
    speaker->setCursor(Qt::PointingHandCursor);
    speaker->hide();
    return speaker;
}

QString handlerName(tafel::Cell cell, const char *event) {
    return "Label" + QString::fromLatin1(tafel::letter(cell).suffix) + QLatin1String(event);
}

} // namespace

TForm_Tafel::TForm_Tafel()
    : ModuleWindow({QStringLiteral("Form_Tafel"), QStringLiteral("ABC lövhə"), 40,
                    QStringLiteral("PanelTAFEL"), QSize(899, 741), ctl::colors::blue,
                    FrameDesign::Icon::Application})
    , PanelTAFEL(mainPanel()) {
    // All letters share one font and one baseline, worked out once.
    const QFont letterFont = ctl::designFont(49, true);
    QString allCaptions;
    for (const LetterRow &row : tafel::letters())
        allCaptions += QString::fromUtf8(row.caption);
    const QMargins letterMargins =
        ctl::Label::inkCentringMargins(letterFont, letterSize.height(), allCaptions);
    for (const LetterRow &row : tafel::letters()) {
        const QString suffix = QString::fromLatin1(row.suffix);
        Cell cell{&row, nullptr, nullptr, nullptr};
        cell.panel = new ctl::Panel(PanelTAFEL, "Panel" + suffix,
                                    QRect(tafel::cellPlace(row), cellSize), ctl::colors::white);
        cell.label = new ctl::Label(cell.panel, "Label" + suffix, QRect(QPoint(0, 0), letterSize),
                                    QString::fromUtf8(row.caption));
        cell.label->setAlignment(Qt::AlignCenter);
        cell.label->setFont(letterFont);
        cell.label->setContentsMargins(letterMargins);
        cell.label->setFontColor(ctl::bgr(row.designFontColor));
        cell.label->setBackground(ctl::colors::white);
        cell.label->setCursor(Qt::PointingHandCursor);
        cell.image = new ctl::Image(cell.panel, "Image" + suffix, QRect(0, 61, 111, 95), fitted);
        cell.image->setEmbeddedPicture(cellPicture(row));
        cell.image->setCursor(Qt::PointingHandCursor);
        cells.push_back(cell);
    }
    PanelTAFEL->findChild<ctl::Image *>(QStringLiteral("ImageX"))
        ->setToolTip(QStringLiteral("xoruz"));

    PanelElyazma = stripFrame(PanelTAFEL, QStringLiteral("PanelElyazma"), QRect(3, 632, 222, 104));
    TextName = strip(PanelElyazma, QStringLiteral("TextName"), QRect(19, 19, 182, 64), 10066176,
                     ctl::colors::yellow, 40, QStringLiteral("Zemiko"));
    PanelTextPlus =
        stripFrame(PanelTAFEL, QStringLiteral("PanelTextPlus"), QRect(228, 632, 668, 104));
    TextPlus =
        strip(PanelTextPlus, QStringLiteral("TextPlus"), QRect(18, 19, 630, 64), 9195570,
              ctl::colors::white, 37, QStringLiteral("Azərbaycan əlifbasında birinci addım"));

    // The previews lie above the cells.
    Panel6 = new ctl::Panel(PanelTAFEL, QStringLiteral("Panel6"), QRect(QPoint(2, 2), previewSize),
                            ctl::colors::white);
    Image31 = new ctl::Image(Panel6, QStringLiteral("Image31"), Panel6->rect(), fitted);
    ImageLautsprecher1 = loudspeakerOn(Panel6, QStringLiteral("ImageLautsprecher1"));
    Panel7 = new ctl::Panel(PanelTAFEL, QStringLiteral("Panel7"),
                            QRect(QPoint(450, 2), previewSize), ctl::colors::white);
    Image32 = new ctl::Image(Panel7, QStringLiteral("Image32"), Panel7->rect(), fitted);
    ImageLautsprecher2 = loudspeakerOn(Panel7, QStringLiteral("ImageLautsprecher2"));
    for (ctl::Image *large : {Image31, Image32})
        large->setCursor(Qt::PointingHandCursor);
    Panel6->hide();
    Panel7->hide();

    for (const Cell &cell : cells)
        addCellHandlers(cell);
    for (const Cell &cell : cells)
        bind(cell);
}

// Each cell has its click, movement and leave handlers; press and release
// handlers exist only where the table binds them, and each shows or hides the
// loudspeaker of its own cell's side.
void TForm_Tafel::addCellHandlers(const Cell &cell) {
    const QString suffix = QString::fromLatin1(cell.row->suffix);
    const LetterRow *row = cell.row;
    byName["Label" + suffix + "Click"] = [row] { PlayEmbeddedSound(row->sound); };
    byName["Image" + suffix + "Click"] = [row] {
        PlaySoundFile(QString::fromLatin1(row->recording));
    };
    byName["Label" + suffix + "MouseMove"] = [this, cell] { hover(cell); };
    byName["Label" + suffix + "MouseLeave"] = [this, cell] { leave(cell); };
    // A press or release handler acts on the side of the cell it is named after.
    for (tafel::Cell down : {row->bound.labelDown, row->bound.pictureDown}) {
        const Side side = tafel::letter(down).side;
        byName[handlerName(down, "MouseDown")] = [this, side] { loudspeaker(side)->show(); };
    }
    for (tafel::Cell up : {row->bound.labelUp, row->bound.pictureUp}) {
        const Side side = tafel::letter(up).side;
        byName[handlerName(up, "MouseUp")] = [this, side] { loudspeaker(side)->hide(); };
    }
}

void TForm_Tafel::bind(const Cell &cell) {
    const QString suffix = QString::fromLatin1(cell.row->suffix);
    auto named = [this](const QString &name) { return byName.value(name); };
    for (ctl::MouseEvents *events : {&cell.label->mouse, &cell.image->mouse}) {
        events->handlers.onMouseMove = named("Label" + suffix + "MouseMove");
        events->handlers.onMouseLeave = named("Label" + suffix + "MouseLeave");
    }
    cell.label->mouse.handlers.onClick = named("Label" + suffix + "Click");
    cell.image->mouse.handlers.onClick = named("Image" + suffix + "Click");
    const auto &bound = cell.row->bound;
    cell.label->mouse.handlers.onMouseDown = named(handlerName(bound.labelDown, "MouseDown"));
    cell.image->mouse.handlers.onMouseDown = named(handlerName(bound.pictureDown, "MouseDown"));
    cell.label->mouse.handlers.onMouseUp = named(handlerName(bound.labelUp, "MouseUp"));
    cell.image->mouse.handlers.onMouseUp = named(handlerName(bound.pictureUp, "MouseUp"));
}

void TForm_Tafel::hover(const Cell &cell) {
    const LetterRow &row = *cell.row;
    preview(row.side)->show();
    TextPlus->clear();
    TextPlus->setText(QString::fromUtf8(row.wordList));
    cell.label->setBackground(tafel::groupColor(row.group));
    cell.label->setFontColor(ctl::colors::white);
    TextName->clear();
    TextName->setText(QString::fromUtf8(row.keyWord));
    LoadPictureFile(QString::fromLatin1(row.picture), largePicture(row.side));
}

void TForm_Tafel::leave(const Cell &cell) {
    preview(cell.row->side)->hide();
    cell.label->setBackground(ctl::colors::white);
    cell.label->setFontColor(tafel::groupColor(cell.row->group));
}

ctl::Panel *TForm_Tafel::preview(Side side) const {
    return side == Side::Left ? Panel6 : Panel7;
}

ctl::Image *TForm_Tafel::largePicture(Side side) const {
    return side == Side::Left ? Image31 : Image32;
}

ctl::Image *TForm_Tafel::loudspeaker(Side side) const {
    return side == Side::Left ? ImageLautsprecher1 : ImageLautsprecher2;
}

WindowMedia TForm_Tafel::mediaUsed() {
    WindowMedia used;
    for (const LetterRow &row : tafel::letters()) {
        used.pictures << ShownPicture{QString::fromLatin1(row.picture), previewSize, fitted};
        used.recordings << QString::fromLatin1(row.recording);
        used.sounds << row.sound;
    }
    return used;
}
