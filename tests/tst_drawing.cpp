// How the controls draw: where an image puts its picture, bevels and borders of
// panels, shapes' pens and brushes, transparent labels and left-bound captions.

#include "controls/DecodedPicture.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/Shape.h"
#include "controls/SpeedButton.h"
#include "controls/TextStrip.h"

#include "controls/Application.h"

#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage drawn(QWidget *widget) {
    return widget->grab().toImage();
}

// The leftmost column with a pixel unlike the top-left one.
// Text as QPainter draws it in one go, black on white.
QImage written(const QFont &font, const QString &text) {
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(QPointF(10, 60), text);
    return image;
}

// The same letters drawn one by one, each at the advance of those before.
QImage writtenLetterByLetter(const QFont &font, const QString &text) {
    QImage image(200, 80, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (qsizetype i = 0; i < text.size(); ++i)
        painter.drawText(QPointF(10 + metrics.horizontalAdvance(text.left(i)), 60), text.mid(i, 1));
    return image;
}

int firstInkColumn(const QImage &image) {
    const QRgb ground = image.pixel(0, 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != ground) return x;
    return -1;
}

} // namespace

class TestDrawing : public QObject {
    Q_OBJECT

private slots:
    void pictureRect_data() {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        // The control is 200 x 100.
        QTest::newRow("natural size, top left")
            << false << false << false << QSize(50, 40) << QRect(0, 0, 50, 40);
        QTest::newRow("natural size, centred")
            << false << false << true << QSize(50, 40) << QRect(75, 30, 50, 40);
        QTest::newRow("stretched to fill")
            << true << false << false << QSize(50, 40) << QRect(0, 0, 200, 100);
        QTest::newRow("scaled up in proportion, centred")
            << true << true << true << QSize(50, 50) << QRect(50, 0, 100, 100);
        QTest::newRow("scaled down in proportion, centred")
            << true << true << true << QSize(800, 200) << QRect(0, 25, 200, 50);
        QTest::newRow("proportional alone only shrinks")
            << false << true << true << QSize(50, 50) << QRect(75, 25, 50, 50);
        QTest::newRow("proportional alone shrinks what is too large")
            << false << true << false << QSize(400, 400) << QRect(0, 0, 100, 100);
    }
    void pictureRect() {
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        ctl::Image image(nullptr, "Image1", QRect(0, 0, 200, 100),
                         {.stretch = stretch, .proportional = proportional, .center = center});
        QImage content(picture, QImage::Format_RGB32);
        content.fill(Qt::red);
        image.setPicture(content);
        QCOMPARE(image.pictureRect(), expected);
        const QImage shown = drawn(&image);
        QCOMPARE(shown.pixelColor(expected.center()), QColor(Qt::red));
        // Resizing the control fits the picture anew.
        image.resize(400, 200);
        QCOMPARE(drawn(&image).pixelColor(image.pictureRect().center()), QColor(Qt::red));
    }

    // A picture set by name is read when first drawn; until then its header
    // alone gives the control its size.
    void embeddedPictureDrawnOnFirstPaint() {
        QTemporaryDir folder;
        const QString file = folder.filePath(QStringLiteral("picture.png"));
        QImage content(QSize(50, 40), QImage::Format_RGB32);
        content.fill(Qt::red);
        QVERIFY(content.save(file));
        ctl::Image image(nullptr, "Image1", QRect(0, 0, 200, 100), {.center = true});
        image.setEmbeddedPicture(file);
        QVERIFY(image.hasPicture());
        image.sizeToPicture();
        QCOMPARE(image.size(), QSize(50, 40));
        image.resize(200, 100);
        content.fill(Qt::blue);
        QVERIFY(content.save(file));
        const QImage shown = drawn(&image);
        QCOMPARE(shown.pixelColor(100, 50), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(74, 50), shown.pixelColor(0, 0)); // left of the picture
        QCOMPARE(image.picture().size(), QSize(50, 40));
        // A picture set afterwards replaces it for good.
        content.fill(Qt::green);
        image.setPicture(content);
        QCOMPARE(drawn(&image).pixelColor(100, 50), QColor(Qt::green));
    }

    // The start windows' pictures are compiled in decoded too: each must
    // show what Qt's own reader makes of its file, pixel for pixel, at the
    // logical size and ratio that file has.
    void decodedPicturesAsTheirFiles_data() {
        QTest::addColumn<QString>("resource");
        for (const char *folder : {":/art/board", ":/art/menu", ":/art/speaker", ":/art/icons"})
            for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files))
                QTest::newRow(qPrintable(file.filePath())) << file.filePath();
    }

    void decodedPicturesAsTheirFiles() {
        QFETCH(QString, resource);
        const QImage decoded = ctl::decodedPicture(resource);
        QVERIFY(!decoded.isNull());
        QImage file(resource);
        QVERIFY(!file.isNull());
        QCOMPARE(ctl::decodedPictureSize(resource), file.size());
        const bool twoTimes = resource.contains("@2x.");
        QCOMPARE(decoded.devicePixelRatio(), twoTimes ? 2.0 : 1.0);
        file.convertTo(QImage::Format_ARGB32_Premultiplied);
        bool translucent = false;
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x)
                translucent = translucent || qAlpha(file.pixel(x, y)) < 255;
        QCOMPARE(decoded.format(),
                 translucent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        file.convertTo(decoded.format());
        for (int y = 0; y < file.height(); ++y)
            for (int x = 0; x < file.width(); ++x)
                if (decoded.pixel(x, y) != file.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("pixel %1, %2: %3, the file %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(decoded.pixel(x, y), 8, 16)
                                         .arg(file.pixel(x, y), 8, 16)));
        // Shown through the usual call, with no copy of the pixels.
        const QImage shown = ctl::embeddedPicture(resource, 1);
        QCOMPARE(shown.constBits(), decoded.constBits());
    }

    // Other pictures have no decoded form.
    void encodedPictureHasNoDecodedForm() {
        QVERIFY(ctl::decodedPicture(":/art/vaxt/rahmen.jpg").isNull());
        QVERIFY(!ctl::decodedPictureSize(":/art/vaxt/rahmen.jpg").isValid());
    }

    // A palette picture (the main menu's frame) scaled to a screen of 125 %,
    // as the other pictures are: Qt's own path for it crashed on its threads.
    void palettePictureScaled() {
        QImage frame(":/art/menu/Rand@2x.png");
        QVERIFY(frame.depth() < 32);
        frame.setDevicePixelRatio(2);
        for (int i = 0; i < 20; ++i) {
            const QPixmap shown = ctl::devicePixmap(frame, QSize(664, 122), 1.0625);
            QCOMPARE(shown.size(), QSize(706, 130));
            QCOMPARE(shown.toImage().pixelColor(1, 1), frame.pixelColor(2, 2));
        }
    }

    void panelBevelsAndBorder() {
        ctl::Panel panel(nullptr, "Panel1", QRect(0, 0, 60, 40), QColor(50, 80, 140));
        panel.setBevels(ctl::Bevel::Lowered, ctl::Bevel::Raised, true);
        QImage shown = drawn(&panel);
        QCOMPARE(shown.pixelColor(0, 0), QColor(Qt::black));     // border
        QVERIFY(shown.pixelColor(1, 1).lightness() < 80);        // lowered: dark top left
        QVERIFY(shown.pixelColor(2, 2).lightness() > 140);       // raised: light top left
        QCOMPARE(shown.pixelColor(30, 20), QColor(50, 80, 140)); // fill
        panel.setBevelEdges(Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
        panel.setBevels(ctl::Bevel::None, ctl::Bevel::Raised, false);
        shown = drawn(&panel);
        QCOMPARE(shown.pixelColor(0, 20), QColor(50, 80, 140)); // no left edge
        QVERIFY(shown.pixelColor(30, 0).lightness() > 140);     // top edge
        panel.setColor(Qt::white);
        QCOMPARE(drawn(&panel).pixelColor(30, 20), QColor(Qt::white));
    }

    void shapePenAndBrush() {
        QWidget ground;
        ground.resize(100, 100);
        ground.setPalette(QPalette(Qt::green));
        ground.setAutoFillBackground(true);
        auto *shape = new ctl::Shape(&ground, "Shape1", QRect(10, 10, 60, 60));
        shape->setPen(Qt::yellow, 5);
        shape->setClearBrush();
        QImage shown = drawn(&ground);
        QCOMPARE(shown.pixelColor(12, 40), QColor(Qt::yellow)); // wide pen inside the shape
        QCOMPARE(shown.pixelColor(40, 40), QColor(Qt::green));  // clear brush
        shape->setBrush(Qt::blue);
        shape->setPen(Qt::white, 1);
        shown = drawn(&ground);
        QCOMPARE(shown.pixelColor(40, 40), QColor(Qt::blue));
        QCOMPARE(shown.pixelColor(10, 40), QColor(Qt::white));
        QCOMPARE(shown.pixelColor(12, 40), QColor(Qt::blue));
    }

    void transparentLabelSizedToText() {
        QWidget ground;
        ground.resize(300, 100);
        ground.setPalette(QPalette(Qt::green));
        ground.setAutoFillBackground(true);
        auto *label = new ctl::Label(&ground, "Label1", QRect(10, 10, 5, 5), "12 ay");
        label->setFont(QFont(label->font().family(), 24));
        label->setBackground(Qt::red);
        QCOMPARE(drawn(&ground).pixelColor(11, 11), QColor(Qt::red));
        label->setTransparent();
        label->sizeToText();
        // Measured as it first shows: until then it keeps its size.
        QCOMPARE(label->size(), QSize(5, 5));
        ground.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ground));
        QVERIFY(label->width() > 40 && label->height() > 20);
        QCOMPARE(label->pos(), QPoint(10, 10));
        QCOMPARE(drawn(&ground).pixelColor(11, 11), QColor(Qt::green));
    }

    // "fi" keeps the dot of its i: no ligature merges letters, so "fincan" never
    // reads as "fındıq". The font itself does join them, or the test proves nothing.
    void noLigatures_data() {
        QTest::addColumn<QFont>("font");
        QTest::newRow("strip") << ctl::designFont(37);
        QTest::newRow("letter, bold") << ctl::designFont(49, true);
        QTest::newRow("caption") << ctl::designFont(24);
    }
    void noLigatures() {
        QFETCH(QFont, font);
        for (const QString &text : {QString("fi"), QString("fl"), QString("ffi")})
            QCOMPARE(written(font, text), writtenLetterByLetter(font, text));
#if QT_CONFIG(harfbuzz)
        QFont shaped = font;
        shaped.setStyleStrategy(QFont::PreferDefault);
        QVERIFY2(written(shaped, "fi") != writtenLetterByLetter(shaped, "fi"),
                 "the font draws fi without a ligature anyway");
#endif
        // A Qt without a text shaper (the Windows build's) never joins letters:
        // the comparisons above are then all there is to prove.
    }

    void captionFromTheLeftEdge() {
        ctl::SpeedButton button(nullptr, "SBM1", QRect(0, 0, 200, 48));
        button.setCaption(" 1.   Yanvar");
        button.setFontColor(Qt::black);
        const int centred = firstInkColumn(drawn(&button));
        button.setCaptionFromLeft(true);
        const int fromLeft = firstInkColumn(drawn(&button));
        QVERIFY2(fromLeft >= 0 && fromLeft < 15, qPrintable(QString::number(fromLeft)));
        QVERIFY(centred > fromLeft + 20);
    }

    // A text strip looks exactly as the frameless, read-only, centred line
    // edit it stands for: same place for the text, same colours; a text too
    // wide is drawn as the line edit would draw it in the smaller size it fits.
    void textStripDrawnAsALineEdit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelHeight");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("name") << "Zemiko" << 40 << false << QSize(182, 64) << true << false;
        // Room to spare for this text in any face that may stand in for Tahoma.
        QTest::newRow("words") << "Azərbaycan əlifbasında birinci addım" << 37 << false
                               << QSize(760, 64) << true << false;
        QTest::newRow("too wide") << "Azərbaycan əlifbasında birinci addım" << 37 << false
                                  << QSize(200, 64) << true << true;
        QTest::newRow("blanks around")
            << " yetmiş " << 37 << false << QSize(425, 50) << true << false;
        QTest::newRow("disabled") << "1 İl" << 37 << false << QSize(425, 50) << false << false;
        QTest::newRow("bold") << "rənglər" << 24 << true << QSize(200, 40) << true << false;
        QTest::newRow("empty") << "" << 40 << false << QSize(182, 64) << true << false;
    }
    void textStripDrawnAsALineEdit() {
        QFETCH(QString, text);
        QFETCH(int, pixelHeight);
        QFETCH(bool, bold);
        QFETCH(QSize, size);
        QFETCH(bool, enabled);
        QFETCH(bool, shrunk);
        const QFont font = ctl::designFont(pixelHeight, bold);
        QPalette colors;
        colors.setColor(QPalette::Base, QColor(0x00, 0x99, 0x99));
        colors.setColor(QPalette::Text, Qt::yellow);

        ctl::TextStrip strip(nullptr, "Strip", QRect(QPoint(0, 0), size));
        strip.setColors(colors.color(QPalette::Base), Qt::yellow);
        strip.setFont(font);
        strip.setText(text);
        strip.setEnabled(enabled);
        QCOMPARE(strip.shownFont().pixelSize() < pixelHeight, shrunk);

        QLineEdit edit;
        edit.setReadOnly(true);
        edit.setFrame(false);
        edit.setAlignment(Qt::AlignCenter);
        edit.setFocusPolicy(Qt::NoFocus);
        edit.setPalette(colors);
        edit.setFont(strip.shownFont());
        edit.resize(size);
        edit.setText(text);
        edit.setCursorPosition(0);
        edit.setEnabled(enabled);
        QCOMPARE(drawn(&strip), drawn(&edit));
    }
};

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
