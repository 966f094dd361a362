// Every picture the windows load must be there under the exact name they ask
// for, decode by its content as the format its name promises (the program
// decodes media pictures by content, the designs by extension), and have the
// pixel size the window layouts were drawn for; and beside each the same
// picture drawn at twice the resolution, for screens scaled above 100 %.
#include "media/MediaPath.h"

#include <QFileInfo>
#include <QImageReader>
#include <QtTest>

namespace {

// Pictures whose ground must stay see-through where the window shows behind.
const QStringList transparentGround = {
    ":/art/icons/zemiko.png",  ":/art/icons/module.png",  ":/art/menu/Rand.png",
    ":/art/speaker/green.png", ":/art/speaker/blue.png",  ":/art/speaker/red.png",
    ":/art/info/flamingo.png", ":/art/info/ornament.png",
};

QByteArray formatOf(const QString &name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == u"jpg" ? QByteArray("jpeg") : suffix.toLatin1();
}

void row(const QString &tag, const QString &path, QSize size, bool anyMultiple = false) {
    QTest::newRow(qPrintable(tag)) << path << formatOf(path) << size << anyMultiple;
}

void embedded(const QString &name, QSize size) {
    row(name, ":/art/" + name, size);
}

void media(const QString &name, QSize size, bool anyMultiple = false) {
    row("IMAGE/" + name, qEnvironmentVariable("ZEMIKO_SOURCE_DIR") + "/media/IMAGE/" + name, size,
        anyMultiple);
}

} // namespace

class ArtworkTest : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void twoTimesPartner_data() { picture_data(); }
    void twoTimesPartner();
};

void ArtworkTest::picture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("anyMultiple"); // an exact multiple of the size will do

    embedded("icons/zemiko.png", {48, 48});
    embedded("icons/module.png", {48, 48});
    for (int i = 0; i <= 5; ++i)
        embedded(QString("menu/glyph%1.png").arg(i), {96, 96});
    embedded("menu/Rand.png", {664, 122});

    const struct {
        const char *file;
        int width;
    } cells[] = {
        {"A.gif", 111},  {"B.gif", 111},  {"C.gif", 111},  {"CC.png", 111}, {"D.gif", 111},
        {"E.gif", 111},  {"EE.jpg", 111}, {"F.gif", 111},  {"G.gif", 111},  {"GG.gif", 111},
        {"H.gif", 111},  {"X.gif", 111},  {"II.jpg", 112}, {"I.png", 112},  {"J.jpg", 111},
        {"K.gif", 111},  {"Q.gif", 111},  {"L.gif", 111},  {"M.gif", 111},  {"N.png", 111},
        {"O.gif", 111},  {"OO.gif", 111}, {"P.png", 111},  {"R.jpg", 111},  {"S.gif", 111},
        {"SS.gif", 111}, {"T.gif", 111},  {"U.jpg", 111},  {"UU.jpg", 111}, {"V.gif", 111},
        {"Y.gif", 111},  {"Z.gif", 111},
    };
    for (const auto &cell : cells)
        embedded(QString("board/") + cell.file, {cell.width, 95});
    for (const char *colour : {"green", "blue", "red"})
        embedded(QString("speaker/%1.png").arg(colour), {64, 43});

    for (int i = 0; i <= 9; ++i)
        embedded(QString("elyazma/list1_%1.png").arg(i), {96, 96});
    for (int i = 0; i <= 23; ++i)
        embedded(QString("elyazma/list2_%1.png").arg(i), {96, 96});
    embedded("elyazma/list3_0.png", {96, 96});

    embedded("zahlen/kachel.bmp", {70, 60});
    embedded("zahlen/voegel.png", {778, 624});
    for (int i = 1; i <= 10; ++i)
        embedded(QString("zahlen/cover%1.png").arg(i), {70, 600});
    embedded("zahlen/hesab.jpg", {778, 624});
    embedded("vaxt/saat.png", {82, 82});
    embedded("vaxt/rahmen.jpg", {504, 100});

    embedded("info/klaviatura_g.gif", {496, 150});
    embedded("info/klaviatura_k.gif", {496, 150});
    embedded("info/disc.jpg", {226, 88});
    embedded("info/notice.png", {346, 153});
    embedded("info/flamingo.png", {161, 240});
    embedded("info/ornament.png", {281, 497});
    for (int i = 0; i <= 2; ++i)
        embedded(QString("info/list_%1.png").arg(i), {96, 96});

    for (const char *name :
         {"AYI.jpg",    "BALIQ.JPG",  "CUCE.JPG",    "CAY.jpg",     "DEVE.JPG",    "EV.JPG",
          "ELCEK.JPG",  "FIL.JPG",    "GUL.JPG",     "SOGAN.JPG",   "HULU.JPG",    "XORUZ.JPG",
          "IT.JPG",     "QARPIZ.JPG", "JAKET.JPG",   "KEPENEK.JPG", "QURD.JPG",    "LALE.JPG",
          "MESE.JPG",   "NAR.JPG",    "OD.JPG",      "ORDEK.JPG",   "PENCERE.JPG", "RADIO.JPG",
          "SAAT.JPG",   "SIR.jpg",    "TISBAGA.jpg", "USAQ.JPG",    "UZUM.JPG",    "DUVAR.JPG",
          "YARPAQ.JPG", "ZURAFE.JPG"})
        media(name, {447, 313});

    for (const char *letter :
         {"A", "B", "C", "CC", "D", "E",  "EE", "F", "G", "GG", "H", "X", "I",  "II", "J", "K",
          "Q", "L", "M", "N",  "O", "OO", "P",  "R", "S", "SS", "T", "U", "UU", "V",  "Y", "Z"})
        media(QString(letter) + ".JPG", {900, 335});
    media("Qramatika.JPG", {900, 335});

    for (int digit = 0; digit <= 9; ++digit)
        media(QString("%1.gif").arg(digit), {447, 315});

    for (const char *name :
         {"AY.jpg", "yaz.jpg", "YAY.JPG", "payiz.jpg", "Qis.jpg", "Yanvar.jpg", "Fevral.jpg",
          "Mart.jpg", "Aprel.JPG", "May.jpg", "Iyun.JPG", "Iyul.jpg", "Avqust.jpg", "Sentyabr.jpg",
          "Oktyabr.jpg", "Noyabr.jpg", "Dekabr.jpg"})
        media(name, {447, 317});
    media("SAATLAR.jpg", {447, 307}, true);
}

void ArtworkTest::picture() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(bool, anyMultiple);

    // exists() is exact about case here, as the names must be.
    QVERIFY2(QFileInfo::exists(path), "missing");
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));

    if (anyMultiple && image.width() % size.width() == 0) {
        const int times = image.width() / size.width();
        QCOMPARE(image.size(), size * times);
    } else {
        QCOMPARE(image.size(), size);
    }
    if (transparentGround.contains(path)) QVERIFY2(image.hasAlphaChannel(), "no transparency");
}

void ArtworkTest::twoTimesPartner() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);

    const QString twoTimes = twoTimesPath(path);
    QVERIFY2(QFileInfo::exists(twoTimes), qPrintable(twoTimes + " missing"));
    QImageReader reader(twoTimes);
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // Twice the picture the program shows at 100 %, whose size picture() checks.
    QCOMPARE(image.size(), QImageReader(path).size() * 2);
    if (transparentGround.contains(path)) QVERIFY2(image.hasAlphaChannel(), "no transparency");
}

QTEST_GUILESS_MAIN(ArtworkTest)
#include "tst_artwork.moc"
