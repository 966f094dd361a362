#include "VAXT.h"

#include "controls/Application.h"
#include "controls/Clock.h"
#include "controls/Errors.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/SameLook.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "controls/TextStrip.h"
#include "media/Media.h"

#include <QCalendarWidget>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QTextCharFormat>
#include <QTimer>
#include <algorithm>

TForm_VAXT *Form_VAXT = nullptr;

namespace {

using T = TForm_VAXT;

enum class Kind { Season, Month, Day };

struct CalendarButton {
    Kind kind;
    ctl::SpeedButton *T::*button;
    const char *name;
    const char *caption;
    const char *hint;
    const char *text;
    int sound;
    const char *picture; // nullptr: the button shows no picture
    ctl::Handler T::*onClick;
};

constexpr Kind Season = Kind::Season, Month = Kind::Month, Day = Kind::Day;

// The blanks inside captions, hints and texts are part of them.
// clang-format off
const CalendarButton calendarButtons[] = {
    {Season, &T::SBJZ1,  "SBJZ1",  "Yaz",                        "1.Fəsil",           " 1. fəsil  Yaz",                54, R"(image\yaz.jpg)",       &T::SBJZ1Click},
    {Season, &T::SBJZ2,  "SBJZ2",  "Yay",                        "2.Fəsil",           " 2. fəsil  Yay",                55, R"(image\YAY.JPG)",       &T::SBJZ2Click},
    {Season, &T::SBJZ3,  "SBJZ3",  "Payız",                      "3.Fəsil",           " 3. fəsil  Payız",              56, R"(image\payiz.jpg)",     &T::SBJZ3Click},
    {Season, &T::SBJZ4,  "SBJZ4",  "Qış",                        "4.Fəsil",           " 4. fəsil  Qış",                57, R"(image\Qis.jpg)",       &T::SBJZ4Click},
    {Month,  &T::SBM1,   "SBM1",   " 1.   Yanvar",               "1. ay   31 gün",     " 1. ay  Yanvar (31 gün) ",      58, R"(image\Yanvar.jpg)",    &T::SBM1Click},
    {Month,  &T::SBM2,   "SBM2",   " 2.   Fevral",               "2. ay   29/28 gün",  " 2. ay  Fevral (29/28 gün) ",   59, R"(image\Fevral.jpg)",    &T::SBM2Click},
    {Month,  &T::SBM3,   "SBM3",   " 3.   Mart",                 "3. ay   31 gün",     " 3. ay  Mart (31 gün) ",        60, R"(image\Mart.jpg)",      &T::SBM3Click},
    {Month,  &T::SBM4,   "SBM4",   " 4.   Aprel",                "4. ay   30 gün",     " 4. ay  Aprel (30 gün) ",       61, R"(image\Aprel.JPG)",     &T::SBM4Click},
    {Month,  &T::SBM5,   "SBM5",   " 5.   May",                  "5. ay   31 gün",     " 5. ay  May (31 gün) ",         62, R"(image\May.jpg)",       &T::SBM5Click},
    {Month,  &T::SBM6,   "SBM6",   " 6.   İyun",                 "6. ay   30 gün",     " 6. ay  İyun (30 gün) ",        63, R"(image\Iyun.JPG)",      &T::SBM6Click},
    {Month,  &T::SBM7,   "SBM7",   " 7.   İyul",                 "7. ay   31 gün",     " 7. ay  İyul (31 gün) ",        64, R"(image\Iyul.jpg)",      &T::SBM7Click},
    {Month,  &T::SBM8,   "SBM8",   " 8.   Avqust",               "8. ay   31 gün",     " 8. ay  Avqust (31 gün) ",      65, R"(image\Avqust.jpg)",    &T::SBM8Click},
    {Month,  &T::SBM9,   "SBM9",   " 9.   Sentyabr",             "9. ay   30 gün",     " 9. ay  Sentyabr (30 gün) ",    66, R"(image\Sentyabr.jpg)",  &T::SBM9Click},
    {Month,  &T::SBM10,  "SBM10",  " 10. Oktyabr",               "10. ay   31 gün",    " 10. ay  Oktyabr (31 gün) ",    67, R"(image\Oktyabr.jpg)",   &T::SBM10Click},
    {Month,  &T::SBM11,  "SBM11",  " 11. Noyabr",                "11. ay   30 gün",    " 11. ay  Noyabr (30 gün) ",     68, R"(image\Noyabr.jpg)",    &T::SBM11Click},
    {Month,  &T::SBM12,  "SBM12",  " 12. Dekabr",                "12. ay   31 gün",    " 12. ay  Dekabr (31 gün) ",     69, R"(image\Dekabr.jpg)",    &T::SBM12Click},
    {Day,    &T::SBH_1,  "SBH_1",  "       bazar ertəsi",        "1. gün",            " 1. gün : bazar ertəsi ",       70, nullptr,                  &T::SBH_1Click},
    {Day,    &T::SBH_2,  "SBH_2",  "       çərşənbə axşamı",     "2. gün",            " 2. gün : çərşənbə axşamı ",    71, nullptr,                  &T::SBH_2Click},
    {Day,    &T::SBH_3,  "SBH_3",  "       çərşənbə günü",       "3. gün",            " 3. gün : çərşənbə günü ",      72, nullptr,                  &T::SBH_3Click},
    {Day,    &T::SBH_4,  "SBH_4",  "       cümə axşamı",         "4. gün",            " 4. gün : cümə axşamı ",        73, nullptr,                  &T::SBH_4Click},
    {Day,    &T::SBH_5,  "SBH_5",  "       cümə günü",           "5. gün",            " 5. gün : cümə günü ",          74, nullptr,                  &T::SBH_5Click},
    {Day,    &T::SBH_6,  "SBH_6",  "       şənbə günü",          "6. gün",            " 6. gün : şənbə günü ",         75, nullptr,                  &T::SBH_6Click},
    {Day,    &T::SBH_7,  "SBH_7",  "       bazar günü",          "7. gün",            " 7. gün : bazar günü ",         76, nullptr,                  &T::SBH_7Click},
};
// clang-format on

// How the buttons of one kind look and where they stand: the n-th (from 0)
// at first + n * step on its panel.
struct ButtonStyle {
    ctl::Panel *T::*panel;
    QPoint first, step;
    QSize size;
    int fontHeight;
    bool bold;
    QColor color;
    bool captionFromLeft;
    int group;
};

const ButtonStyle &buttonStyle(Kind kind) {
    static const ButtonStyle seasons{&T::PanelFesil, {20, 30},          {87, 0}, {86, 48}, 29,
                                     false,          ctl::bgr(6593280), false,   0};
    static const ButtonStyle months{&T::PanelAy, {1, 32},           {0, 49}, {122, 48}, 16,
                                    true,        ctl::colors::navy, true,    1};
    static const ButtonStyle days{&T::PanelHefte,         {10, 33}, {0, 49}, {208, 48}, 16, true,
                                  ctl::colors::panelBlue, true,     1};
    return kind == Season ? seasons : kind == Month ? months : days;
}

struct ClockFace {
    ctl::Shape *T::*shape;
    const char *name;
    int left, top;
    const char *hint;
    const char *text;
    ctl::Handler T::*onMouseMove, T::*onMouseLeave;
};

// clang-format off
const ClockFace clockFaces[] = {
    {&T::Shape1245, "Shape1245", 22,  22,  "Saat 12:45", " saat 12:45 ", &T::Shape1245MouseMove, &T::Shape1245MouseLeave},
    {&T::Shape1250, "Shape1250", 160, 22,  "Saat 12:50", " saat 12:50 ", &T::Shape1250MouseMove, &T::Shape1250MouseLeave},
    {&T::Shape1300, "Shape1300", 301, 22,  "Saat 13:00", " saat 13:00 ", &T::Shape1300MouseMove, &T::Shape1300MouseLeave},
    {&T::Shape1315, "Shape1315", 22,  158, "Saat 13:15", " saat 13:15 ", &T::Shape1315MouseMove, &T::Shape1315MouseLeave},
    {&T::Shape1320, "Shape1320", 160, 158, "Saat 13:20", " saat 13:20 ", &T::Shape1320MouseMove, &T::Shape1320MouseLeave},
    {&T::Shape1330, "Shape1330", 301, 158, "Saat 13:30", " saat 13:30 ", &T::Shape1330MouseMove, &T::Shape1330MouseLeave},
};
// clang-format on

// The year's picture shown as the window opens, and the clock faces' picture.
const QString yearPicture = QStringLiteral(R"(image\AY.jpg)");
const QString clocksPicture = QStringLiteral(R"(image\SAATLAR.jpg)");

const ctl::Fit fitted{.stretch = true, .proportional = true, .center = true};
// The year's and the month's pictures, and the clocks' in the calendar's place.
const QRect yearArea(430, 12, 447, 317);
const QRect clocksArea(429, 335, 447, 307);

// The panels of this window share one look.
ctl::Panel *calendarPanel(QWidget *parent, const char *name, const QRect &geometry,
                          const char *hint) {
    auto *p = new ctl::Panel(parent, QString::fromUtf8(name), geometry, ctl::colors::tealPanel);
    p->setBevels(ctl::Bevel::None, ctl::Bevel::Raised, true);
    p->setToolTip(QString::fromUtf8(hint));
    return p;
}

ctl::Label *calendarLabel(QWidget *parent, const char *name, const QRect &geometry,
                          const char *caption, const QFont &font, const QColor &color,
                          const char *hint) {
    auto *l = new ctl::Label(parent, QString::fromUtf8(name), geometry, QString::fromUtf8(caption));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(font);
    l->setFontColor(color);
    l->setBackground(ctl::colors::tealPanel);
    l->setToolTip(QString::fromUtf8(hint));
    return l;
}

// The long time format says hours, minutes and seconds and then, in most
// locales, the time zone: "h:mm:ss AP t", "H:mm:ss (t)". The zone's name does
// not fit the clock label, so it goes, with the blanks and brackets around it.
QString withoutTimeZone(const QString &format) {
    const QString around = QStringLiteral(" ()[]");
    QString kept;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'') quoted = !quoted;
        if (quoted || c != u't') {
            kept += c;
            continue;
        }
        while (!kept.isEmpty() && around.contains(kept.back()))
            kept.chop(1);
        while (i + 1 < format.size() && (format[i + 1] == u't' || around.contains(format[i + 1])))
            ++i;
        if (!kept.isEmpty() && i + 1 < format.size()) kept += u' ';
    }
    return kept.trimmed();
}

// The calendar's days are the cells of a table inside it: row 0 holds the
// week-day headers, column 0 the week numbers.
QStringList dayHeaders(const QTableView *grid) {
    QStringList names;
    for (int column = 1; column < grid->model()->columnCount(); ++column)
        names << grid->model()->index(0, column).data().toString();
    return names;
}

bool isNumber(const QString &name) {
    return !name.isEmpty() && std::ranges::all_of(name, [](QChar c) { return c.isDigit(); });
}

// One letter a day: in the calendar's own font seven short names do not fit
// 198 pixels beside the week numbers. Some locales' one-letter names are the
// digits 1 to 7, which beside a grid of dates read as dates: there the short
// names, in a header font small enough for them (the week numbers, headers
// too, take it as well).
void setDayHeaders(QCalendarWidget *calendar) {
    calendar->setHorizontalHeaderFormat(QCalendarWidget::SingleLetterDayNames);
    const auto *grid = calendar->findChild<QTableView *>();
    // Qt keeps each column at least as wide, each row as high, as its style's
    // smallest header, which with the Windows style adds up to more than the
    // 198 x 160 pixels; the columns share the width, the rows the height,
    // whatever the style.
    grid->horizontalHeader()->setMinimumSectionSize(0);
    grid->verticalHeader()->setMinimumSectionSize(0);
    if (std::ranges::none_of(dayHeaders(grid), isNumber)) return;
    calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    // The columns share the width; in each, the item delegate keeps a focus
    // frame's margin and a pixel clear on either side of the text, and
    // shortens a text wider than the rest.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    const int room = calendar->width() / grid->model()->columnCount() - 2 * margin;
    const QStringList names = dayHeaders(grid);
    QFont font = calendar->font();
    font.setPixelSize(QFontInfo(font).pixelSize());
    const auto tooWide = [&] {
        const QFontMetrics metrics(font);
        return std::ranges::any_of(
            names, [&](const QString &name) { return metrics.horizontalAdvance(name) > room; });
    };
    while (font.pixelSize() > 8 && tooWide())
        font.setPixelSize(font.pixelSize() - 1);
    QTextCharFormat format = calendar->headerTextFormat();
    format.setFont(font);
    calendar->setHeaderTextFormat(format);
}

} // namespace

// The whole class is the design: the members are set up here in design order.
TForm_VAXT::TForm_VAXT()
    : ModuleWindow({QStringLiteral("Form_VAXT"), QStringLiteral("Vaxt"), 42,
                    QStringLiteral("PanelIl"), QSize(900, 741), ctl::colors::teal,
                    FrameDesign::Icon::Module})
    , PanelIl(mainPanel()) {
    PanelIl->setBevels(ctl::Bevel::Lowered, ctl::Bevel::Raised, true);
    const QFont captionFont = ctl::designFont(24); // Arial in the design
    PanelFesil = calendarPanel(PanelIl, "PanelFesil", QRect(21, 10, 387, 88), "fəsillər");
    Label2 = calendarLabel(PanelFesil, "Label2", QRect(150, 2, 86, 26), "4 fəsil", captionFont,
                           ctl::colors::lime, "1 il = 4 fesil");
    PanelAy = calendarPanel(PanelIl, "PanelAy", QRect(21, 100, 126, 622), "aylar");
    Label12Ay = calendarLabel(PanelAy, "Label12Ay", QRect(29, 1, 58, 27), "12 ay", captionFont,
                              ctl::colors::lime, "1 il = 12 ay");
    PanelHefte = calendarPanel(PanelIl, "PanelHefte", QRect(179, 100, 229, 385), "bir həftə");
    Label3 = calendarLabel(PanelHefte, "Label3", QRect(77, 3, 74, 27), "1 həftə", captionFont,
                           ctl::colors::lime, "1 i = 52 hefte");
    addButtons();

    Panel1 = calendarPanel(PanelIl, "Panel1", QRect(179, 579, 229, 151), "");
    const QFont clockFont = ctl::designFont(19, true);
    LabelDatum = calendarLabel(Panel1, "LabelDatum", QRect(6, 2, 108, 40), "00.00.00", clockFont,
                               ctl::colors::yellow, "tarix");
    LabelZeit = calendarLabel(Panel1, "LabelZeit", QRect(118, 2, 108, 40), "00.00.00", clockFont,
                              ctl::colors::yellow, "saat");
    SpeedButtonvaxt =
        new ctl::SpeedButton(Panel1, QStringLiteral("SpeedButtonvaxt"), QRect(72, 48, 84, 84));
    SpeedButtonvaxt->setGlyph(QStringLiteral(":/art/vaxt/saat.png"));
    SpeedButtonvaxt->setCursor(Qt::PointingHandCursor);
    SpeedButtonvaxt->setToolTip(QStringLiteral("saat"));
    SpeedButtonvaxt->mouse.handlers.onClick = [this] { SpeedButtonVaxtClick(); };

    Image1 = new ctl::Image(PanelIl, QStringLiteral("Image1"), yearArea, fitted);
    // MonthCalendar1 comes here, made when the window is first shown.

    // Lies above the calendar. Its own hint is never shown; the picture that
    // covers it shows the same words.
    PanelSaat = calendarPanel(PanelIl, "PanelSaat", clocksArea, "");
    ImageSaatlar =
        new ctl::Image(PanelSaat, QStringLiteral("ImageSaatlar"), PanelSaat->rect(), fitted);
    ImageSaatlar->setToolTip(QStringLiteral("saat neçədir?"));
    addClockFaces();
    PanelSaat->hide();

    Image3 = new ctl::Image(PanelIl, QStringLiteral("Image3"), QRect(430, 650, 447, 80),
                            {.stretch = true});
    Image3->setEmbeddedPicture(QStringLiteral(":/art/vaxt/rahmen.jpg"));
    RichEdit1 = new ctl::TextStrip(PanelIl, QStringLiteral("RichEdit1"), QRect(441, 665, 425, 50));
    RichEdit1->setColors(ctl::colors::white, ctl::colors::panelBlue);
    RichEdit1->setFont(ctl::designFont(37));
    RichEdit1->setEnabled(false);

    Lautsprecher = new ctl::Image(PanelIl, QStringLiteral("Lautsprecher"), QRect(261, 512, 64, 43));
    Lautsprecher->setEmbeddedPicture(QStringLiteral(":/art/speaker/red.png"));
    Lautsprecher->sizeToPicture();
    Lautsprecher->setCursor(Qt::PointingHandCursor);
    Lautsprecher->hide();

    // Enabled in the design, so it runs from creation to the end, shown or hidden.
    Timer2 = new QTimer(this);
    Timer2->setInterval(1000);
    connect(Timer2, &QTimer::timeout, this, [this] { ctl::runHandler([this] { Timer2Timer(); }); });
    Timer2->start();
}

void TForm_VAXT::addButtons() {
    int placed[3] = {};
    for (const CalendarButton &b : calendarButtons) {
        const ButtonStyle &s = buttonStyle(b.kind);
        const int n = placed[int(b.kind)]++;
        auto *button = new ctl::SpeedButton(this->*s.panel, QString::fromUtf8(b.name),
                                            QRect(s.first + n * s.step, s.size));
        button->setCaption(QString::fromUtf8(b.caption));
        button->setFont(ctl::designFont(s.fontHeight, s.bold));
        button->setFontColor(s.color);
        button->setCaptionFromLeft(s.captionFromLeft);
        button->setGroupIndex(s.group);
        button->setCursor(Qt::PointingHandCursor);
        button->setToolTip(QString::fromUtf8(b.hint));
        this->*b.onClick = [this, &b] {
            writeStrip(QString::fromUtf8(b.text));
            PlayEmbeddedSound(b.sound);
            if (b.picture) LoadPictureFile(QString::fromUtf8(b.picture), Image1);
        };
        button->mouse.handlers.onMouseDown = [this] { SBJZ1MouseDown(); };
        button->mouse.handlers.onMouseUp = [this] { SBJZ1MouseUp(); };
        button->mouse.handlers.onClick = [this, onClick = b.onClick] { (this->*onClick)(); };
        this->*b.button = button;
    }
    // Sunday in red.
    SBH_7->setFontColor(ctl::colors::accentRed);
}

void TForm_VAXT::addClockFaces() {
    for (const ClockFace &f : clockFaces) {
        auto *shape =
            new ctl::Shape(PanelSaat, QString::fromUtf8(f.name), QRect(f.left, f.top, 124, 124));
        shape->setClearBrush();
        shape->setPen(ctl::colors::white, 1);
        shape->setCursor(Qt::PointingHandCursor);
        shape->setToolTip(QString::fromUtf8(f.hint));
        this->*f.onMouseMove = [this, shape, &f] {
            writeStrip(QString::fromUtf8(f.text));
            shape->setPen(ctl::colors::yellow, 5);
        };
        this->*f.onMouseLeave = [this, shape] {
            RichEdit1->clear();
            shape->setPen(ctl::colors::white, 1);
        };
        shape->mouse.handlers.onMouseMove = [this, m = f.onMouseMove] { (this->*m)(); };
        shape->mouse.handlers.onMouseLeave = [this, m = f.onMouseLeave] { (this->*m)(); };
        this->*f.shape = shape;
    }
}

void TForm_VAXT::FormCreate() {
    ModuleWindow::FormCreate();
    regional = ctl::clock().locale();
    timeFormat = withoutTimeZone(regional.timeFormat(QLocale::LongFormat));
    // The only time the date is written: after midnight it stays the start day.
    LabelDatum->setText(regional.toString(ctl::clock().now().date(), QLocale::ShortFormat));
    LabelDatum->shrinkFontToFit({LabelDatum->text()});
    // Once here rather than on every tick: the widest times have two-digit
    // hours, morning and evening.
    LabelZeit->shrinkFontToFit({regional.toString(QTime(10, 58, 58), timeFormat),
                                regional.toString(QTime(22, 58, 58), timeFormat)});
    writeStrip(QStringLiteral("1 İl"));
    LoadPictureFile(yearPicture, Image1);
}

// The calendar widget is made as the window first shows, in its place under
// the clock panel: making it looks up the desktop's icon theme for its arrows,
// a sixth of all the work of a start, for a window most starts never open.
void TForm_VAXT::setVisible(bool visible) {
    if (visible && !MonthCalendar1) addCalendar();
    ModuleWindow::setVisible(visible);
}

void TForm_VAXT::addCalendar() {
    MonthCalendar1 = new QCalendarWidget(PanelIl);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setGeometry(550, 414, 198, 160);
    // The same regional settings as the date and the clock beside it.
    MonthCalendar1->setLocale(regional);
    // Windows' styles give the calendar taller rows than its 160 pixels hold,
    // and mark neither today nor the other months' days as Linux does.
    ctl::lookTheSameEverywhere(MonthCalendar1);
    // Its month menu opens as a window of its own, also where the window's
    // content is drawn smaller in a view: a menu drawn inside the view closes
    // as it opens on Windows.
    for (QMenu *menu : MonthCalendar1->findChildren<QMenu *>())
        menu->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    MonthCalendar1->setFirstDayOfWeek(regional.firstDayOfWeek());
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setDayHeaders(MonthCalendar1);
    // Today rather than a fixed day long past: a calendar beside today's date
    // that shows another year would tell the child something wrong.
    MonthCalendar1->setSelectedDate(ctl::clock().now().date());
    MonthCalendar1->stackUnder(PanelSaat);
}

// Every handler that writes the strip empties it first.
void TForm_VAXT::writeStrip(const QString &text) {
    RichEdit1->clear();
    RichEdit1->setText(text);
}

void TForm_VAXT::SBJZ1MouseDown() {
    Lautsprecher->show();
}

void TForm_VAXT::SBJZ1MouseUp() {
    Lautsprecher->hide();
}

void TForm_VAXT::SpeedButtonVaxtClick() {
    RichEdit1->clear();
    PanelSaat->setVisible(PanelSaat->isHidden());
    LoadPictureFile(clocksPicture, ImageSaatlar);
}

// Runs every second for the life of the window, so it repaints only the clock
// label and only when the text it shows changes.
void TForm_VAXT::Timer2Timer() {
    const QString time = regional.toString(ctl::clock().now().time(), timeFormat);
    if (time != LabelZeit->text()) LabelZeit->setText(time);
}

WindowMedia TForm_VAXT::mediaUsed() {
    WindowMedia used{
        {{yearPicture, yearArea.size(), fitted}, {clocksPicture, clocksArea.size(), fitted}},
        {},
        {}};
    for (const CalendarButton &b : calendarButtons) {
        if (b.picture)
            used.pictures << ShownPicture{QString::fromUtf8(b.picture), yearArea.size(), fitted};
        used.sounds << b.sound;
    }
    return used;
}
