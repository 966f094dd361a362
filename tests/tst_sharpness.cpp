// The windows on a screen scaled by 2 (QT_SCALE_FACTOR=2, see CMakeLists.txt):
// every picture shows the detail of its partner at twice the resolution.
//
// Measured in each picture area of a grabbed window: the share of aligned 2 x 2
// blocks of device pixels that are of one colour. A picture enlarged from its
// plain pixels has nothing but such blocks; drawn from its partner it has as
// many as the partner itself, shown at that size.

#include "AZ_Alphabet.h"
#include "ElYazma.h"
#include "Info.h"
#include "Tafel.h"
#include "VAXT.h"
#include "Zahlen.h"
#include "Zemiko.h"
#include "controls/Image.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"
#include "media/MediaPath.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// One picture area of a window: where it lies in the window's device pixels
// (the part no other control covers), and the partner it should show.
struct Area {
    QString name;
    QRegion device;
    QRect place; // the whole picture, in device pixels
    QImage partner;
};

QImage partner(const QString &source) {
    const QString path = source.startsWith(':')
                             ? twoTimesPath(source)
                             : resolveMediaPath(twoTimesPath(source), QDir::currentPath()).path;
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Whether `widget` is painted over `other`: a child over its parent, and of
// two siblings (or their descendants) the later one.
bool paintedOver(const QWidget *widget, const QWidget *other) {
    if (other->isAncestorOf(widget)) return true;
    if (widget->isAncestorOf(other)) return false;
    const QWidget *a = widget;
    while (!a->parentWidget()->isAncestorOf(other))
        a = a->parentWidget();
    const QWidget *b = other;
    while (b->parentWidget() != a->parentWidget())
        b = b->parentWidget();
    const QObjectList &siblings = a->parentWidget()->children();
    return siblings.indexOf(a) > siblings.indexOf(b);
}

// The device pixels of `root` that a control's rectangle covers where neither
// a control painted over it hides it nor its parents cut it off.
QRegion devicePart(QWidget *control, const QRect &rect, QWidget *root) {
    QRegion visible = rect.translated(control->mapTo(root, QPoint(0, 0)));
    for (QWidget *w = control; w != root; w = w->parentWidget())
        visible &= QRect(w->mapTo(root, QPoint(0, 0)), w->size());
    for (QWidget *other : root->findChildren<QWidget *>()) {
        if (other != control && other->isVisibleTo(root) && paintedOver(other, control))
            visible -= QRect(other->mapTo(root, QPoint(0, 0)), other->size());
    }
    QRegion device;
    for (const QRect &r : visible)
        device += QRect(r.topLeft() * 2, r.size() * 2);
    return device;
}

bool uniform(const QImage &image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return image.pixel(x + 1, y) == p && image.pixel(x, y + 1) == p &&
           image.pixel(x + 1, y + 1) == p;
}

// The aligned blocks of an area, and those of one colour in the grab and in
// the partner as drawn at the area's size.
struct Blocks {
    int all = 0, uniformInGrab = 0, uniformInPartner = 0;
    double inGrab() const { return 100.0 * uniformInGrab / all; }
    double inPartner() const { return 100.0 * uniformInPartner / all; }
    Blocks &operator+=(const Blocks &other) {
        all += other.all;
        uniformInGrab += other.uniformInGrab;
        uniformInPartner += other.uniformInPartner;
        return *this;
    }
};

Blocks count(const QImage &grab, const Area &area) {
    QImage partner = area.partner;
    if (partner.size() != area.place.size())
        partner =
            partner.scaled(area.place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Blocks blocks;
    for (const QRect &r : area.device) {
        for (int y = r.top() + (r.top() & 1); y + 1 <= r.bottom(); y += 2) {
            for (int x = r.left() + (r.left() & 1); x + 1 <= r.right(); x += 2) {
                ++blocks.all;
                blocks.uniformInGrab += uniform(grab, x, y);
                blocks.uniformInPartner +=
                    uniform(partner, x - area.place.left(), y - area.place.top());
            }
        }
    }
    return blocks;
}

// What brings a window into the state measured.
using Action = std::function<void()>;
// Each picture control of a state by name, with the picture it shows (a
// resource or a media path).
using Sources = QMap<QString, QString>;

Sources boardCells() {
    // clang-format off
    const char *const cells[][2] = {
        {"A", "A.gif"}, {"B", "B.gif"}, {"C", "C.gif"}, {"CC", "CC.png"}, {"D", "D.gif"},
        {"E", "E.gif"}, {"EE", "EE.jpg"}, {"F", "F.gif"}, {"G", "G.gif"}, {"GG", "GG.gif"},
        {"H", "H.gif"}, {"I", "I.png"}, {"II", "II.jpg"}, {"J", "J.jpg"}, {"K", "K.gif"},
        {"L", "L.gif"}, {"M", "M.gif"}, {"N", "N.png"}, {"O", "O.gif"}, {"OO", "OO.gif"},
        {"P", "P.png"}, {"Q", "Q.gif"}, {"R", "R.jpg"}, {"S", "S.gif"}, {"SS", "SS.gif"},
        {"T", "T.gif"}, {"U", "U.jpg"}, {"UU", "UU.jpg"}, {"V", "V.gif"}, {"X", "X.gif"},
        {"Y", "Y.gif"}, {"Z", "Z.gif"},
    };
    // clang-format on
    Sources sources;
    for (const auto &[suffix, file] : cells)
        sources.insert(QStringLiteral("Image") + suffix, QStringLiteral(":/art/board/") + file);
    return sources;
}

Sources digitView() {
    Sources sources{{"ImagePlus", R"(IMAGE\5.gif)"},
                    {"ImageVogelZahlen", ":/art/zahlen/voegel.png"}};
    for (int k = 1; k <= 10; ++k)
        sources.insert(QStringLiteral("Image%1%2bl").arg(10 * k - 9).arg(10 * k),
                       QStringLiteral(":/art/zahlen/cover%1.png").arg(k));
    return sources;
}

const Sources infoPictures{
    {"Image_Flaminqo", ":/art/info/flamingo.png"},
    {"Image_Ornament", ":/art/info/ornament.png"},
    {"Image3", ":/art/info/disc.jpg"},
    {"Image1", ":/art/info/notice.png"},
    {"Image_Klaviatura_G", ":/art/info/klaviatura_g.gif"},
    {"Image_Klaviatura_K", ":/art/info/klaviatura_k.gif"},
};

Action click(const QString &window, const QString &control) {
    return [=] { input::click(::control(topLevel(window), control)); };
}

Sources with(Sources sources, const QString &control, const QString &source) {
    sources.insert(control, source);
    return sources;
}

// Every picture area of a window (or of its main panel) as shown:
// each picture control's picture and each button's glyph. A picture control
// whose picture the test does not know fails it.
QList<Area> areas(QWidget *window, const Sources &sources) {
    QList<Area> found;
    for (auto *image : window->findChildren<ctl::Image *>()) {
        if (!image->isVisibleTo(window) || image->picture().isNull()) continue;
        const QString source = sources.value(image->objectName());
        if (source.isEmpty()) qFatal("no source known for %s", qPrintable(image->objectName()));
        const QRect rect = image->pictureRect();
        found.append({image->objectName(), devicePart(image, rect, window),
                      QRect(image->mapTo(window, rect.topLeft()) * 2, rect.size() * 2),
                      partner(source)});
    }
    for (auto *button : window->findChildren<ctl::SpeedButton *>()) {
        if (!button->isVisibleTo(window) || button->glyphSource().isEmpty()) continue;
        const QSize size = button->glyph().deviceIndependentSize().toSize();
        const QRect rect(
            QPoint((button->width() - size.width()) / 2, (button->height() - size.height()) / 2),
            size);
        found.append({button->objectName(), devicePart(button, rect, window),
                      QRect(button->mapTo(window, rect.topLeft()) * 2, rect.size() * 2),
                      partner(button->glyphSource())});
    }
    return found;
}

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Sources)

class TestSharpness : public QObject {
    Q_OBJECT

    QString previousDirectory;
    std::unique_ptr<PictureMedia> media;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<ZemikoWindows> windows;

private slots:
    void initTestCase() {
        QCOMPARE(qGuiApp->devicePixelRatio(), 2.0);
        previousDirectory = QDir::currentPath();
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media"));
        media = std::make_unique<PictureMedia>();
        reports = std::make_unique<ReportRecorder>();
        windows = std::make_unique<ZemikoWindows>();
        windows->finishStart();
    }

    void cleanupTestCase() {
        windows.reset();
        QCOMPARE(reports->messages, QStringList());
        QDir::setCurrent(previousDirectory);
    }

    void windowPictures_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Action>("action");
        QTest::addColumn<Sources>("sources");
        QTest::newRow("main menu")
            << "Hauptform" << Action() << Sources{{"Rand", ":/art/menu/Rand.png"}};
        QTest::newRow("board") << "Form_Tafel" << Action() << boardCells();
        QTest::newRow("board, a word's picture") << "Form_Tafel" << Action([] {
            input::move(control(topLevel("Form_Tafel"), "ImageA"));
        }) << with(boardCells(), "Image32", R"(IMAGE\AYI.jpg)");
        QTest::newRow("handwriting")
            << "Form_ElYazma" << Action() << Sources{{"ImageElyazma2", R"(IMAGE\A.jpg)"}};
        QTest::newRow("numbers, a digit")
            << "Form_Zahlen" << click("Form_Zahlen", "SB5") << digitView();
        const Sources frame{{"Image3", ":/art/vaxt/rahmen.jpg"}};
        QTest::newRow("time, a season") << "Form_VAXT" << click("Form_VAXT", "SBJZ3")
                                        << with(frame, "Image1", R"(image\payiz.jpg)");
        QTest::newRow("time, a month") << "Form_VAXT" << click("Form_VAXT", "SBM5")
                                       << with(frame, "Image1", R"(image\May.jpg)");
        QTest::newRow("time, the clocks") << "Form_VAXT" << click("Form_VAXT", "SpeedButtonvaxt")
                                          << with(with(frame, "Image1", R"(image\May.jpg)"),
                                                  "ImageSaatlar", R"(image\SAATLAR.jpg)");
        QTest::newRow("info") << "Form_Info" << Action() << infoPictures;
    }

    void windowPictures() {
        QFETCH(QString, window);
        QFETCH(Action, action);
        QFETCH(Sources, sources);
        QWidget *shown = topLevel(window);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        if (action) action();
        QCoreApplication::processEvents();
        // A module window's main panel is grabbed whole, where a small screen
        // shows only part of it or shows it smaller.
        QWidget *surface = shown;
        if (auto *module = dynamic_cast<ModuleWindow *>(shown)) surface = module->mainPanel();
        const QImage grab =
            surface->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(grab.size(), surface->size() * 2);
        Blocks all;
        for (const Area &area : areas(surface, sources)) {
            QVERIFY2(!area.partner.isNull(), qPrintable(area.name + ": no partner"));
            const Blocks blocks = count(grab, area);
            if (blocks.all == 0) continue; // wholly covered
            qInfo("%-22s %5.1f %% uniform, partner %5.1f %%", qPrintable(area.name),
                  blocks.inGrab(), blocks.inPartner());
            QVERIFY2(qAbs(blocks.inGrab() - blocks.inPartner()) <= 3,
                     qPrintable(QString("%1: %2 %, partner %3 %")
                                    .arg(area.name)
                                    .arg(blocks.inGrab(), 0, 'f', 1)
                                    .arg(blocks.inPartner(), 0, 'f', 1)));
            all += blocks;
        }
        // A part of a picture may be of one colour (a frame's edge), the
        // window's pictures together are not.
        qInfo("all pictures           %5.1f %% uniform", all.inGrab());
        QVERIFY2(all.all > 0 && all.inGrab() < 95, qPrintable(QString::number(all.inGrab())));
    }
};

QTEST_MAIN(TestSharpness)
#include "tst_sharpness.moc"
