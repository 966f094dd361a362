#include "Info.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "controls/Application.h"
#include "controls/Label.h"
#include "controls/RichEdit.h"
#include "controls/TextStrip.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTest>

namespace {

// Every text a strip of the program can show, as the designs write it, blanks
// included. The strips are found by name in their windows; their places,
// sizes and fonts are the windows' own.
struct Strip {
    const char *window, *name;
    QColor background;
    int width;
    QStringList texts;
};

// A line edit's room on either side of its text.
constexpr int stripMargin = 2;

const QColor white(255, 255, 255), teal(0, 153, 153), panelBlue(50, 80, 140), red(255, 0, 0);

// clang-format off
const Strip strips[] = {
    {"Form_VAXT", "RichEdit1", white, 425, {
        "1 İl",
        " 1. fəsil  Yaz", " 2. fəsil  Yay", " 3. fəsil  Payız", " 4. fəsil  Qış",
        " 1. ay  Yanvar (31 gün) ", " 2. ay  Fevral (29/28 gün) ", " 3. ay  Mart (31 gün) ",
        " 4. ay  Aprel (30 gün) ", " 5. ay  May (31 gün) ", " 6. ay  İyun (30 gün) ",
        " 7. ay  İyul (31 gün) ", " 8. ay  Avqust (31 gün) ", " 9. ay  Sentyabr (30 gün) ",
        " 10. ay  Oktyabr (31 gün) ", " 11. ay  Noyabr (30 gün) ", " 12. ay  Dekabr (31 gün) ",
        " 1. gün : bazar ertəsi ", " 2. gün : çərşənbə axşamı ", " 3. gün : çərşənbə günü ",
        " 4. gün : cümə axşamı ", " 5. gün : cümə günü ", " 6. gün : şənbə günü ",
        " 7. gün : bazar günü ",
        " saat 12:45 ", " saat 12:50 ", " saat 13:00 ", " saat 13:15 ", " saat 13:20 ",
        " saat 13:30 "}},
    {"Form_Tafel", "TextName", teal, 182, {
        "Zemiko",
        "ayı", "balıq", "cücə", "çay", "dəvə", "ev", " əlcək ", "fil", "gül", "soğan", "hulu",
        "xoruz", "qarpız", "it", "jaket", "kəpənək", "qurd", "lalə", "meşə", "nar", "od",
        "ördək", "pəncərə", "radio", "saat", "şir", "tısbağa", "uşaq", "üzüm", "duvar",
        "yarpaq", "zürafə"}},
    {"Form_Tafel", "TextPlus", panelBlue, 630, {
        "Azərbaycan əlifbasında birinci addım",
        "at - alma - ana - ata - nar - araba",
        "bal - bala - badam - bulud - balon",
        "can - cavab - bacı - ceyran - corab",
        "çadır - çırağ - çöl - çöp - çiçək - çoban",
        "dil - don - dodaq - dovşan - durna",
        "el - elm - sel - Elşad - Elnur - eyvan",
        "əl - ət - nənə - nanə - gəmi - Tərlan",
        "fincan - fındıq - qəfəs - film - nəfəs",
        "gün - göy - göl - göz - gözəl - gecə",
        "ağ - bağ - sağ - dağ - yağ - buğda",
        "hava - heyva - həyət - səhər - şəhər",
        "ox - xal - yaxşı - xala - xırda - axtar",
        "qaşıq - sandıq - qız - arı - sarı - alır",
        "il - ilan - ip - iki - iş - dil - iti - keçi",
        "jalə - qaraj - jurnal - qıjıltı - əjdaha",
        "kitab - karton - park - kanal - kiçik",
        "qaz - qız - quş - qaş - qonaq - qar",
        "ləyən - nal - şal - lal - al - əl - sol",
        "mal - maral - alma - maşa - maşın",
        "nabat - noxud - noğul - nənə - nişan",
        "ot - ox - odun - oraq - doşab - bol",
        "öküz - köpük - çörək - ölkə - söz",
        "paltar - papaq - pambıq - torpaq",
        "Rəna - rəng - tar - tor - arpa - nar",
        "su - səs - sərin - süd - sovqat - saç",
        "şam - şar - aş - şal - şor - şorba",
        "tülkü - toyuq - tut - top - balta - tar",
        "ulduz - usta - un - duz - tut - uzaq",
        "üç - süd - ütü - ürək - bülbül - külək",
        "ov - ver - var - vur - yuva - vətən",
        "yumurta - yay - yaş - yoldaş - Yaşar",
        "zurna - zəncir - saz - yaz - dəniz"}},
    {"Form_Zahlen", "LabelZiffern", white, 180, {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
        "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28", "29", "30",
        "40", "50", "60", "70", "80", "90", "100", "1000"}},
    {"Form_Zahlen", "TextZiffern", white, 420, {
        "1 2 3 . . .", " saybil ",
        " sifir ", " bir ", " iki ", " üç ", " dörd ", " beş ", " altı ", " yeddi ", " səkkiz ",
        " doqquz ", " on ", " on bir ", " on iki ", " on üç ", " on dörd ", " on beş ",
        " on altı ", " on yeddi ", " on səkkiz ", " on doqquz ", " iyirmi ", " iyirmi bir ",
        " iyirmi iki ", " iyirmi üç ", " iyirmi dörd ", " iyirmi beş ", " iyirmi altı ",
        " iyirmi yeddi ", " iyirmi sekkiz ", " iyirmi doqquz ", " otuz ", " qırx ", " əlli ",
        " altmış ", " yetmış ", " səksən ", " doxsan ", " yüz ", " min "}},
    {"Form_Info", "TextFarbe2", red, 200, {
        "rənglər",
        "qara rəng", "tünd qırmızı", "yaşıl rəng", "zeytun rəngi", "dəniz rəngi",
        "çəhrayı rəng", "göy rəng", "boz rəng", "firuzəyi rəng", "qırmızı rəng",
        "narıncı rəng", "gümüş rengi", "qəhvəyi rəng", "bənövşəyi rəng", "sarı rəng",
        "ağ reng"}},
};
// clang-format on

// The captions of the windows with a size or room of the design: each text
// must show whole in its label, and the label inside its panel or picture.
// The maker's lines are the build's settings.
struct Caption {
    const char *window, *name;
    QString text;
};
// clang-format off
const Caption captions[] = {
    {"Form_VAXT", "Label2",           "4 fəsil"},
    {"Form_VAXT", "Label12Ay",        "12 ay"},
    {"Form_VAXT", "Label3",           "1 həftə"},
    {"Form_Info", "Label3",           "pulsuz"},
    {"Form_Info", "Label5",           "pulsuz"},
    {"Form_Info", "LabelVersion",     "Version 2.0"},
    {"Form_Info", "LabelEmail",       ZEMIKO_EMAIL},
    {"Form_Info", "LabelWebAddress",  ZEMIKO_WEB_ADDRESS},
    {"Form_Info", "LabelNoticeMaker", "© " ZEMIKO_MAKER " · " ZEMIKO_EMAIL},
    {"Form_Info", "LabelNoticeWeb",   ZEMIKO_WEB_ADDRESS},
};
// clang-format on

// Where the ink of a drawing lies: the columns and rows that differ from the
// background, counted from each edge of the area looked at.
struct Ink {
    int left = -1, right = -1, top = -1, bottom = -1;
    bool any() const { return left >= 0; }
};

Ink inkIn(const QImage &image, const QRect &area, QColor background) {
    int minX = area.right() + 1, maxX = -1, minY = area.bottom() + 1, maxY = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) != background) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {};
    return {minX - area.left(), area.right() - maxX, minY - area.top(), area.bottom() - maxY};
}

QWidget *windowNamed(const char *name) {
    if (!qstrcmp(name, "Form_VAXT")) return Form_VAXT;
    if (!qstrcmp(name, "Form_Tafel")) return Form_Tafel;
    if (!qstrcmp(name, "Form_Zahlen")) return Form_Zahlen;
    return Form_Info;
}

// Puts a text into a strip the way its window does, and says which font it is drawn in.
QFont write(QWidget *strip, const QString &text) {
    if (auto *line = qobject_cast<ctl::TextStrip *>(strip)) {
        line->setText(text);
        return line->shownFont();
    }
    qobject_cast<ctl::RichEdit *>(strip)->setText(text);
    return strip->font();
}

} // namespace

Q_DECLARE_METATYPE(const Strip *)
Q_DECLARE_METATYPE(const Caption *)

class TestTextFit : public QObject {
    Q_OBJECT

    RecordingMedia media;
    ReportRecorder reports;

private slots:
    void initTestCase() {
        Form_VAXT = new TForm_VAXT;
        Form_VAXT->create(false);
        Form_Tafel = new TForm_Tafel;
        Form_Tafel->create(false);
        Form_Zahlen = new TForm_Zahlen;
        Form_Zahlen->create(false);
        Form_Info = new TForm_Info;
        Form_Info->create(false);
        for (QWidget *window :
             std::initializer_list<QWidget *>{Form_VAXT, Form_Tafel, Form_Zahlen, Form_Info})
            window->show();
    }

    void cleanupTestCase() {
        delete Form_Info;
        delete Form_Zahlen;
        delete Form_Tafel;
        delete Form_VAXT;
    }

    void fitsCentred_data() {
        QTest::addColumn<const Strip *>("strip");
        QTest::addColumn<QString>("text");
        for (const Strip &s : strips)
            for (const QString &text : s.texts)
                QTest::addRow("%s: %s", s.name, qPrintable(text)) << &s << text;
    }
    // The whole text shows, centred as written: its blanks count, so one with
    // a blank before and none after sits half a blank right of the middle.
    // Where it would not fit, it is drawn smaller, and only then.
    void fitsCentred() {
        QFETCH(const Strip *, strip);
        QFETCH(QString, text);
        auto *widget = control<QWidget>(windowNamed(strip->window), strip->name);
        QCOMPARE(widget->width(), strip->width);
        const QFont drawnIn = write(widget, text);
        const QImage drawn = widget->grab().toImage();
        // A rich text box has a one-pixel frame around its white.
        const bool framed = qobject_cast<ctl::RichEdit *>(widget);
        const QRect area = framed ? drawn.rect().adjusted(1, 1, -1, -1) : drawn.rect();
        const Ink ink = inkIn(drawn, area, strip->background);
        const QString margins = QStringLiteral("ink margins left %1, right %2, top %3, bottom %4")
                                    .arg(ink.left)
                                    .arg(ink.right)
                                    .arg(ink.top)
                                    .arg(ink.bottom);
        QVERIFY2(ink.any(), "nothing drawn");
        QVERIFY2(ink.left > 0 && ink.right > 0 && ink.top > 0 && ink.bottom > 0,
                 qPrintable(margins));

        // Where the ink of a centred line lies, from the middle of the strip:
        // the outlines of its letters, placed after the blanks before them.
        QPainterPath outlines;
        outlines.addText(0, 0, drawnIn, text);
        const QRectF inkOfLine = outlines.boundingRect();
        const qreal centred = (inkOfLine.left() + inkOfLine.right() -
                               QFontMetricsF(drawnIn).horizontalAdvance(text)) /
                              2;
        const int inkWidth = area.width() - ink.left - ink.right;
        QVERIFY2(qAbs(inkWidth - inkOfLine.width()) <= 2,
                 qPrintable(QStringLiteral("ink %1 px wide of the text's %2; %3")
                                .arg(inkWidth)
                                .arg(inkOfLine.width())
                                .arg(margins)));
        const qreal offset = (ink.left - ink.right) / 2.0;
        QVERIFY2(
            qAbs(offset - centred) <= 2,
            qPrintable(QStringLiteral("%1 px off centre; %2").arg(offset - centred).arg(margins)));

        const QFont design = widget->font();
        if (QFontMetrics(design).horizontalAdvance(text) + 8 <= strip->width)
            QCOMPARE(drawnIn.pixelSize(), design.pixelSize());
        if (!qobject_cast<ctl::TextStrip *>(widget) || drawnIn.pixelSize() == design.pixelSize())
            return;
        // Shrunk: to the largest size at which the line, blanks included and
        // counted as a line edit counts them, fits between the strip's margins.
        const int room = strip->width - 2 * stripMargin;
        const auto lineWidth = [&](int pixelSize) {
            QFont font = design;
            font.setPixelSize(pixelSize);
            return qRound(QFontMetricsF(font).horizontalAdvance(text)) + 1;
        };
        const int size = drawnIn.pixelSize();
        QVERIFY2(lineWidth(size) <= room && lineWidth(size + 1) > room,
                 qPrintable(QStringLiteral("drawn at %1 px, %2 px wide, at %3 px %4 px wide, in %5")
                                .arg(size)
                                .arg(lineWidth(size))
                                .arg(size + 1)
                                .arg(lineWidth(size + 1))
                                .arg(room)));
    }

    // Every design font is the face built into the program, whatever the
    // machine has installed: its regular and its own bold, not a thickened
    // regular nor another family standing in.
    void designFace_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("style");
        QTest::newRow("regular") << false << "Condensed";
        QTest::newRow("bold") << true << "Condensed Bold";
    }
    void designFace() {
        QFETCH(bool, bold);
        QFETCH(QString, style);
        // Asked for by the name the font list gives the built-in face, not
        // left to a stand-in that happens to look alike.
        const QString family = ctl::designFont(24, bold).family();
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
        const QFontInfo shown(ctl::designFont(24, bold));
        // FreeType alone names the face by its wider family and a style.
        const QStringList names = {"DejaVu Sans Condensed", "DejaVu Sans"};
        QVERIFY2(names.contains(shown.family()), qPrintable(shown.family()));
        QCOMPARE(shown.styleName(), style);
        // The windows' own labels and strips are drawn in it.
        for (const QWidget *drawn : {static_cast<QWidget *>(Form_VAXT->Label3),
                                     static_cast<QWidget *>(Form_Info->LabelWebAddress)}) {
            const QFontInfo face(drawn->font());
            QVERIFY2(names.contains(face.family()), qPrintable(face.family()));
            QCOMPARE(face.styleName(),
                     QString(drawn->font().bold() ? "Condensed Bold" : "Condensed"));
        }
#ifdef Q_OS_LINUX
        // Drawn from the program's own copy, not from the system's file of the
        // same name, which FreeType would map to read it.
        QImage canvas(200, 40, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        painter.setFont(ctl::designFont(24, bold));
        painter.drawText(4, 30, QStringLiteral("Əə Ğğ Şş"));
        painter.end();
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        for (const QByteArray &mapping : maps.readAll().split('\n'))
            QVERIFY2(!mapping.endsWith(bold ? "/DejaVuSansCondensed-Bold.ttf"
                                            : "/DejaVuSansCondensed.ttf"),
                     mapping.constData());
#endif
    }

    void captionsWhole_data() {
        QTest::addColumn<const Caption *>("caption");
        for (const Caption &c : captions)
            QTest::addRow("%s %s: %s", c.window, c.name, qPrintable(c.text)) << &c;
    }
    // No letter is cut: the ink drawn is as wide and high as the text's own
    // outlines, and the label lies inside what holds it.
    void captionsWhole() {
        QFETCH(const Caption *, caption);
        auto *label = control<ctl::Label>(windowNamed(caption->window), caption->name);
        QCOMPARE(label->text(), caption->text);
        QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                 qPrintable(QStringLiteral("%1 wide at %2 in %3 wide")
                                .arg(label->width())
                                .arg(label->x())
                                .arg(label->parentWidget()->width())));
        const QRect ink = inkOf(label);
        const QRectF whole = inkOfText(label->font(), caption->text);
        QVERIFY2(qAbs(ink.width() - whole.width()) <= 2 && qAbs(ink.height() - whole.height()) <= 2,
                 qPrintable(QStringLiteral("ink %1 x %2 of the text's %3 x %4 in a label %5 x %6")
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(whole.width())
                                .arg(whole.height())
                                .arg(label->width())
                                .arg(label->height())));
    }
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
