#include "Info.h"

#include "controls/Application.h"
#include "controls/Errors.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "controls/TextStrip.h"

#include <QDesktopServices>
#include <QPainter>
#include <QScreen>
#include <QUrl>
#include <chrono>

TForm_Info *Form_Info = nullptr;

namespace {

using T = TForm_Info;
using namespace ctl::colors;
using ctl::bgr;

struct Swatch {
    ctl::Shape *T::*shape;
    const char *name;
    int left, top;
    QColor color;
    const char *text;
    ctl::Handler T::*onMouseDown;
};

// The sixteen swatches on Panel4, 30 x 30 each, with the colour they apply and
// the name they write. The texts stand as the children learnt them, spelling
// included ("gümüş rengi", "ağ reng").
// clang-format off
const Swatch swatches[] = {
    {&T::ShapeSchwarz, "ShapeSchwarz", 5,   5,   black,         "qara rəng",      &T::ShapeSchwarzMouseDown},
    {&T::ShapeMaroon,  "ShapeMaroon",  38,  5,   maroon,        "tünd qırmızı",   &T::ShapeMaroonMouseDown},
    {&T::ShapeGreen,   "ShapeGreen",   71,  5,   green,         "yaşıl rəng",     &T::ShapeGreenMouseDown},
    {&T::ShapeOlive,   "ShapeOlive",   104, 5,   olive,         "zeytun rəngi",   &T::ShapeOliveMouseDown},
    {&T::ShapeNavy,    "ShapeNavy",    5,   38,  navy,          "dəniz rəngi",    &T::ShapeNavyMouseDown},
    {&T::ShapeFuchsia, "ShapeFuchsia", 38,  38,  fuchsia,       "çəhrayı rəng",   &T::ShapeFuchsiaMouseDown},
    {&T::ShapeBlue,    "ShapeBlue",    71,  38,  blue,          "göy rəng",       &T::ShapeBlueMouseDown},
    {&T::ShapeGray,    "ShapeGray",    104, 38,  gray,          "boz rəng",       &T::ShapeGrayMouseDown},
    {&T::ShapeAqua,    "ShapeAqua",    5,   71,  aqua,          "firuzəyi rəng",  &T::ShapeAquaMouseDown},
    {&T::ShapeRed,     "ShapeRed",     38,  71,  red,           "qırmızı rəng",   &T::ShapeRedMouseDown},
    {&T::ShapeOrange,  "ShapeOrange",  71,  71,  bgr(33023),    "narıncı rəng",   &T::ShapeOrangeMouseDown},
    {&T::ShapeSilver,  "ShapeSilver",  104, 71,  silver,        "gümüş rengi",    &T::ShapeSilverMouseDown},
    {&T::ShapeMaron,   "ShapeMaron",   5,   104, bgr(1125696),  "qəhvəyi rəng",   &T::ShapeMaronMouseDown},
    {&T::ShapeViolet,  "ShapeViolet",  38,  104, bgr(16744576), "bənövşəyi rəng", &T::ShapeVioletMouseDown},
    {&T::ShapeYellow,  "ShapeYellow",  71,  104, yellow,        "sarı rəng",      &T::ShapeYellowMouseDown},
    {&T::ShapeWhite,   "ShapeWhite",   104, 104, white,         "ağ reng",        &T::ShapeWhiteMouseDown},
};
// clang-format on

const QString startText = QStringLiteral("rənglər");

std::uint32_t clockSeed() {
    return std::uint32_t(std::chrono::system_clock::now().time_since_epoch().count());
}

QString art(const char *file) {
    return QStringLiteral(":/art/info/") + QLatin1String(file);
}

// The room of the version panel's captions: the link ends where the panel's
// pictures do, 10 pixels short of its right edge, and the e-mail address
// keeps 8 pixels clear of the link.
constexpr int linkRoom = 356 - 225, emailRoom = 225 - 8 - 38;
// The notice's blank lines: 18 pixels high, 36 + 18.5 i from the picture's
// top for the third and fourth lines, inside its 2-pixel frame; the lettering
// of the picture's other lines, in its ink.
constexpr int noticeLineHeight = 18, noticeFrame = 4;
const QColor noticeInk(40, 40, 70);

// A caption at its design font, made smaller where the text is longer than
// the room; a label sized to its text takes the room first.
void fit(ctl::Label *label, const QFont &design, int room) {
    label->setFont(design);
    label->resize(room, label->height());
    label->shrinkFontToFit({label->text()});
}

} // namespace

// The whole class is the design: the controls are set up here in design order.
TForm_Info::TForm_Info()
    : ModuleWindow({QStringLiteral("Form_Info"), QStringLiteral("İnfo"), 42,
                    QStringLiteral("PanelInfo"), QSize(900, 741), panelBlue,
                    FrameDesign::Icon::Module})
    , seedSource(clockSeed)
    , PanelInfo(mainPanel())
    , ImageList1({art("list_0.png"), art("list_1.png"), art("list_2.png")}) {
    PanelInfo->setBevels(ctl::Bevel::Lowered, ctl::Bevel::Raised, true);
    addVersionPanel();
    // The 161 x 240 flamingo is stretched to 161 x 220; the other pictures fit exactly.
    Image_Flaminqo =
        addImage(PanelInfo, "Image_Flaminqo", QRect(408, 301, 161, 220), "flamingo.png",
                 QStringLiteral("flaminqo (Qızılqaz)"), {.stretch = true});
    Panel_Ornament = new ctl::Panel(PanelInfo, QStringLiteral("Panel_Ornament"),
                                    QRect(577, 20, 285, 501), lightYellow);
    Panel_Ornament->setBevels(ctl::Bevel::None, ctl::Bevel::Raised, true);
    Image_Ornament = addImage(Panel_Ornament, "Image_Ornament", QRect(1, 1, 281, 497),
                              "ornament.png", QStringLiteral(ZEMIKO_WEB_ADDRESS2));
    addKeyboard();

    // No interval in the design: the platform's default second until activation.
    Timer1.setInterval(1000);
    QObject::connect(&Timer1, &QTimer::timeout, this,
                     [this] { ctl::runHandler([this] { Timer1Timer(); }); });
}

void TForm_Info::addVersionPanel() {
    PanelVersion = new ctl::Panel(PanelInfo, QStringLiteral("PanelVersion"),
                                  QRect(30, 20, 368, 501), panelBlue);
    PanelVersion->setBevels(ctl::Bevel::None, ctl::Bevel::Raised, true);
    Panel4 = new ctl::Panel(PanelVersion, QStringLiteral("Panel4"), QRect(10, 10, 346, 139), red);
    addSwatches();
    TextFarbe2 = new ctl::TextStrip(Panel4, QStringLiteral("TextFarbe2"), QRect(140, 5, 200, 40));
    TextFarbe2->setColors(red, white);
    TextFarbe2->setFont(ctl::designFont(24, true));
    TextFarbe2->setText(startText);
    SB_Logo = addButton(Panel4, "SB_Logo", QRect(208, 58, 64, 64), QStringLiteral("ilkin rəng"));
    SB_Logo->mouse.handlers.onClick = [this] { SB_LogoClick(); };

    Image3 = addImage(PanelVersion, "Image3", QRect(70, 180, 226, 88), "disc.jpg",
                      QStringLiteral("pulsuz proqram / freeware"));
    const QFont plain = ctl::designFont(16);
    const QFont small = ctl::designFont(13);
    const QFont link = ctl::designFont(13, true);
    Label3 = addLabel(PanelVersion, "Label3", {15, 218}, QStringLiteral("pulsuz"), plain, yellow);
    Label5 = addLabel(PanelVersion, "Label5", {306, 218}, QStringLiteral("pulsuz"), plain, yellow);
    LabelVersion = addLabel(PanelVersion, "LabelVersion", {150, 270}, QStringLiteral("Version 2.0"),
                            small, yellow);
    LabelEmail = addLabel(PanelVersion, "LabelEmail", {38, 300}, QString(), small, white);
    LabelWebAddress = addLabel(PanelVersion, "LabelWebAddress", {225, 300}, QString(), link, blue);
    LabelWebAddress->setCursor(Qt::PointingHandCursor);
    LabelWebAddress->mouse.handlers.onClick = [this] { LabelWebAddressClick(); };
    LabelWebAddress->mouse.handlers.onMouseMove = [this] { LabelWebAddressMouseMove(); };
    LabelWebAddress->mouse.handlers.onMouseLeave = [this] { LabelWebAddressMouseLeave(); };
    Image1 =
        addImage(PanelVersion, "Image1", QRect(10, 336, 346, 153), "notice.png",
                 QStringLiteral(
                     "Proqram hərfləri öyrənmək istəyən kiçikyaşlı uşaqlar üçün nəzərdə tutulub."));
    LabelNoticeMaker = addNoticeLine("LabelNoticeMaker", 73);
    LabelNoticeWeb = addNoticeLine("LabelNoticeWeb", 92);
    showContact({QStringLiteral(ZEMIKO_MAKER), QStringLiteral(ZEMIKO_EMAIL),
                 QStringLiteral(ZEMIKO_WEB_ADDRESS)});
}

// A line written over a blank line of the notice picture, as if part of it:
// the picture's hint shows over it too.
ctl::Label *TForm_Info::addNoticeLine(const char *name, int top) {
    auto *line = new ctl::Label(
        Image1, QString::fromUtf8(name),
        QRect(noticeFrame, top, Image1->width() - 2 * noticeFrame, noticeLineHeight), QString());
    line->setAlignment(Qt::AlignCenter);
    line->setFontColor(noticeInk);
    line->setTransparent();
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

void TForm_Info::showContact(const Contact &contact) {
    LabelEmail->setText(contact.email);
    LabelWebAddress->setText(contact.webAddress);
    LabelNoticeMaker->setText(QStringLiteral("© %1 · %2").arg(contact.maker, contact.email));
    LabelNoticeWeb->setText(contact.webAddress);
    fit(LabelEmail, ctl::designFont(13), emailRoom);
    fit(LabelWebAddress, ctl::designFont(13, true), linkRoom);
    LabelEmail->sizeToText();
    LabelWebAddress->sizeToText();
    for (ctl::Label *line : {LabelNoticeMaker, LabelNoticeWeb})
        fit(line, ctl::designFont(12), line->width());
}

// The swatches from the table, each bound to the press handler of its name.
void TForm_Info::addSwatches() {
    for (const Swatch &s : swatches) {
        this->*s.onMouseDown = [this, &s] {
            TextFarbe2->clear();
            TextFarbe2->setText(QString::fromUtf8(s.text));
            setColor(s.color);
            Panel4->setColor(s.color);
            Panel_Ornament->setColor(s.color);
        };
        auto *shape =
            new ctl::Shape(Panel4, QString::fromUtf8(s.name), QRect(s.left, s.top, 30, 30));
        shape->setPen(black, 1);
        shape->setBrush(s.color);
        shape->setCursor(Qt::PointingHandCursor);
        shape->mouse.handlers.onMouseDown = [this, &s] { (this->*s.onMouseDown)(); };
        this->*s.shape = shape;
    }
}

void TForm_Info::addKeyboard() {
    PanelKlaviatura = new ctl::Panel(PanelInfo, QStringLiteral("PanelKlaviatura"),
                                     QRect(190, 545, 518, 170), panelBlue);
    PanelKlaviatura->setBevels(ctl::Bevel::None, ctl::Bevel::Raised, true);
    // The panel's hint shows over its pictures too, which have none of their own.
    const QString hint = QStringLiteral("klaviatura");
    PanelKlaviatura->setToolTip(hint);
    Image_Klaviatura_G = addImage(PanelKlaviatura, "Image_Klaviatura_G", QRect(10, 10, 496, 150),
                                  "klaviatura_g.gif", hint);
    Image_Klaviatura_K = addImage(PanelKlaviatura, "Image_Klaviatura_K", QRect(10, 10, 496, 150),
                                  "klaviatura_k.gif", hint);
    SB_G = addButton(PanelInfo, "SB_G", QRect(47, 582, 96, 96), QStringLiteral("böyük əlifba"));
    SB_G->mouse.handlers.onClick = [this] { SB_GClick(); };
    SB_K = addButton(PanelInfo, "SB_K", QRect(764, 582, 96, 96), QStringLiteral("kiçik əlifba"));
    SB_K->mouse.handlers.onClick = [this] { SB_KClick(); };
    SB_K->hide();
}

ctl::Label *TForm_Info::addLabel(ctl::Panel *parent, const char *name, QPoint place,
                                 const QString &text, QFont font, const QColor &color) {
    auto *label = new ctl::Label(parent, QString::fromUtf8(name), QRect(place, QSize()), text);
    label->setFont(font);
    label->setFontColor(color);
    label->setTransparent();
    label->sizeToText();
    return label;
}

ctl::Image *TForm_Info::addImage(QWidget *parent, const char *name, QRect geometry,
                                 const char *picture, const QString &hint, ctl::Fit fit) {
    auto *image = new ctl::Image(parent, QString::fromUtf8(name), geometry, fit);
    image->setEmbeddedPicture(art(picture));
    image->setToolTip(hint);
    return image;
}

ctl::SpeedButton *TForm_Info::addButton(ctl::Panel *parent, const char *name, QRect geometry,
                                        const QString &hint) {
    auto *button = new ctl::SpeedButton(parent, QString::fromUtf8(name), geometry);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(hint);
    return button;
}

void TForm_Info::FormCreate() {
    ModuleWindow::FormCreate();
    // Each button gets its own copy of its glyph.
    ImageList1.copyGlyph(0, SB_K);
    ImageList1.copyGlyph(1, SB_G);
    ImageList1.copyGlyph(2, SB_Logo);
    Timer1.start();
}

void TForm_Info::FormActivate() {
    // Maximizing can bring another activation, which then finds the window
    // maximized: no loop. A restore by the user holds until the next activation.
    if (!isMaximized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    Timer1.setInterval(100);
    random.seed(seedSource());
}

// A resize repaints the whole surface, so the outlines drawn so far go.
void TForm_Info::FormResize() {
    ModuleWindow::FormResize();
    outlines = QImage();
}

void TForm_Info::FormPaint(QPainter &painter) {
    if (!outlines.isNull()) painter.drawImage(0, 0, outlines);
}

// Shown again, the window is painted afresh; the outlines' memory goes now.
void TForm_Info::hideEvent(QHideEvent *event) {
    outlines = QImage();
    ModuleWindow::hideEvent(event);
}

QColor TForm_Info::Color() const {
    return surface()->palette().color(QPalette::Window);
}

// A new colour repaints the surface, which wipes out the outlines.
void TForm_Info::setColor(const QColor &color) {
    QPalette p = surface()->palette();
    p.setColor(QPalette::Window, color);
    surface()->setPalette(p);
    outlines = QImage();
    surface()->update();
}

void TForm_Info::SB_LogoClick() {
    setColor(windowGrey);
    Panel4->setColor(red);
    TextFarbe2->setText(startText);
    Panel_Ornament->setColor(lightYellow);
}

void TForm_Info::SB_GClick() {
    SB_G->hide();
    SB_K->show();
    Image_Klaviatura_G->show();
    Image_Klaviatura_K->hide();
}

void TForm_Info::SB_KClick() {
    SB_K->hide();
    SB_G->show();
    Image_Klaviatura_K->show();
    Image_Klaviatura_G->hide();
}

// The link opens the address it shows; whether the page opens is not looked at.
void TForm_Info::LabelWebAddressClick() {
    QDesktopServices::openUrl(QUrl(LabelWebAddress->text()));
}

void TForm_Info::LabelWebAddressMouseMove() {
    LabelWebAddress->setFontColor(white);
}

void TForm_Info::LabelWebAddressMouseLeave() {
    LabelWebAddress->setFontColor(blue);
}

void TForm_Info::Timer1Timer() {
    // Nothing shows while hidden; not even the random numbers are drawn.
    if (!isVisible() || isMinimized()) return;
    drawOutline(randomOutline());
}

int TForm_Info::randomBelow(int n) {
    return n > 1 ? std::uniform_int_distribution<int>(0, n - 1)(random) : 0;
}

// Left and top anywhere on the screen but its last ten pixels; a pen colour
// below 65535, so red and green vary and blue stays 0; size below 400.
Outline TForm_Info::randomOutline() {
    const QSize screenSize = screen()->geometry().size();
    const int left = randomBelow(screenSize.width() - 10);
    const int top = randomBelow(screenSize.height() - 10);
    const QColor pen = bgr(unsigned(randomBelow(65535)));
    const int penWidth = randomBelow(8);
    const int width = randomBelow(400);
    const int height = randomBelow(400);
    return {QRect(left, top, width, height), pen, penWidth};
}

// Draws into the layer and repaints only what of the outline shows around
// PanelInfo: Qt paints nothing outside paint events, so the layer keeps the
// outlines for them. Filled with the window's colour, an outline covers the
// older ones inside it.
void TForm_Info::drawOutline(const Outline &outline) {
    last = outline;
    const int reach = outline.penWidth / 2 + 1;
    const QRect bounds = outline.rect.adjusted(-reach, -reach, reach, reach);
    const QRegion shown = QRegion(bounds & surface()->rect()).subtracted(PanelInfo->geometry());
    if (shown.isEmpty()) return;
    if (outlines.deviceIndependentSize() != QSizeF(surface()->size())) {
        const qreal ratio = surface()->devicePixelRatioF();
        outlines = QImage(surface()->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        outlines.setDevicePixelRatio(ratio);
        outlines.fill(Qt::transparent);
    }
    QPainter painter(&outlines);
    painter.setPen(QPen(outline.pen, outline.penWidth));
    painter.setBrush(Color());
    const QRectF r(outline.rect);
    // The corner ellipse is half the width by half the height, each halved
    // with truncation; Qt takes its radii.
    painter.drawRoundedRect(r, outline.rect.width() / 2 / 2.0, outline.rect.height() / 2 / 2.0);
    surface()->update(shown);
}
