// Contact sheets for reviewing the artwork at a glance: every picture of the
// program, scaled down, with its name. Registered as "zz-contactsheet" so that
// a full run renders it last, from the pictures just written.
#include "Art.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace art {
QString &rootFolder(); // the generator's --root option
}

namespace {

using namespace art;

constexpr int tileWidth = 150, pictureHeight = 110, labelHeight = 18, gap = 8, columns = 9;

QStringList picturesUnder(const QString &folder) {
    QStringList found;
    QDirIterator it(folder, {"*.png", "*.gif", "*.jpg", "*.JPG", "*.bmp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    // The same pictures at twice the resolution would only show twice.
    while (it.hasNext())
        if (const QString file = it.next(); !QFileInfo(file).completeBaseName().endsWith("@2x"))
            found << file;
    found.sort();
    return found;
}

void drawTile(QPainter &painter, QPoint at, const QString &file, const QString &label) {
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    const QRect box(at, QSize(tileWidth, pictureHeight));
    const QSize shown = picture.size().boundedTo(box.size()) == picture.size()
                            ? picture.size()
                            : picture.size().scaled(box.size(), Qt::KeepAspectRatio);
    const QRect target(box.center() - QPoint(shown.width() / 2, shown.height() / 2), shown);
    // A checkerboard shows where a picture is transparent.
    QImage checker(16, 16, QImage::Format_RGB32);
    checker.fill(QColor(0xee, 0xee, 0xee));
    QPainter(&checker).fillRect(0, 0, 8, 8, QColor(0xd0, 0xd0, 0xd0));
    QPainter(&checker).fillRect(8, 8, 8, 8, QColor(0xd0, 0xd0, 0xd0));
    painter.fillRect(target, QBrush(checker));
    painter.drawImage(target, picture);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.setFont(font(QStringLiteral("DejaVu Sans"), 11));
    painter.drawText(QRect(at.x(), at.y() + pictureHeight, tileWidth, labelHeight), Qt::AlignCenter,
                     label);
}

QImage sheet(const QStringList &files, const QString &top) {
    const int rows = (files.size() + columns - 1) / columns;
    const int cellWidth = tileWidth + gap, cellHeight = pictureHeight + labelHeight + gap;
    QImage image(gap + columns * cellWidth, gap + rows * cellHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < files.size(); ++i) {
        const QPoint at(gap + (i % columns) * cellWidth, gap + (i / columns) * cellHeight);
        // Named as the program asks for them: embedded or from the media folder.
        const QString name = QDir(top).relativeFilePath(files[i]);
        drawTile(painter, at, files[i],
                 name.startsWith(u"resources/art/") ? name.mid(14) : name.mid(6));
    }
    return image;
}

void renderContactSheets() {
    const QString top = QDir(rootFolder()).absolutePath();
    QStringList all = picturesUnder(top + "/resources/art") + picturesUnder(top + "/media/IMAGE");
    savePng(sheet(all, top), QStringLiteral("docs/contact-sheet.png"));

    QStringList sample;
    for (int i = 0; i < 6; ++i)
        sample << top + QStringLiteral("/resources/art/menu/glyph%1.png").arg(i);
    for (const char *cell : {"A.gif", "B.gif", "C.gif", "CC.png", "D.gif", "E.gif", "EE.jpg",
                             "F.gif", "G.gif", "M.gif", "N.png", "SS.gif"})
        sample << top + "/resources/art/board/" + cell;
    for (const char *picture : {"CAY.jpg", "NAR.JPG", "MESE.JPG", "ZURAFE.JPG", "KEPENEK.JPG",
                                "SAAT.JPG", "XORUZ.JPG", "QARPIZ.JPG", "TISBAGA.jpg"})
        sample << top + "/media/IMAGE/" + picture;
    savePng(sheet(sample, top), QStringLiteral("docs/artwork.png"));
}

const Register reg("zz-contactsheet", &renderContactSheets, Scales::oneOnly);

} // namespace
