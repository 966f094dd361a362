/*
 * Holds the table of picture renderers and the tools for drawing pictures and saving them below
 * one root folder. The root must be set before anything is saved or a Noto icon is drawn. The
 * scale setting drives both halves: canvases and emoji get more pixels with a matching device
 * pixel ratio, and the save functions pass their path through target, which picks another name
 * when the scale is not 1. Raster pictures then go through write, PNG and GIF also through
 * ImageMagick. A failed raster write ends the program by qFatal.
 */
#include "Art.h"

#include "media/MediaPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <map>

using namespace Qt::StringLiterals;

namespace art {

// The table is made at the first call, so Register objects in other sources can fill it during
// static initialisation, in whatever order they run.
std::map<QString, std::pair<Renderer, Scales>> &renderers() {
    static std::map<QString, std::pair<Renderer, Scales>> all;
    return all;
}

// A name registered twice keeps the later renderer and scales.
Register::Register(const char *name, Renderer renderer, Scales scales) {
    renderers()[QString::fromLatin1(name)] = {renderer, scales};
}

int &scaleSetting() {
    static int current = 1;
    return current;
}

int scale() {
    return scaleSetting();
}

// Takes its size in logical units: 100 x 50 at scale 2 has 200 x 100 pixels, yet a painter on it
// still counts to 100 x 50. The pixels start uninitialised, so the caller must fill them.
QImage canvas(int width, int height, QImage::Format format) {
    QImage image(width * scale(), height * scale(), format);
    image.setDevicePixelRatio(scale());
    return image;
}

QString &rootFolder() {
    static QString root;
    return root;
}

namespace {

// Also makes the missing folders, so callers can write to the path at once.
QString target(const QString &path) {
    const QString full = rootFolder() + u'/' + (scale() == 1 ? path : twoTimesPath(path));
    QDir().mkpath(QFileInfo(full).path());
    return full;
}

// A negative quality leaves the writer's default in place.
void write(const QImage &image, const QString &file, const char *format, int quality,
           bool progressive) {
    QImageWriter writer(file, format);
    if (quality >= 0) writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot write %s: %s", qPrintable(file), qPrintable(writer.errorString()));
}

QJsonObject &notoIcons() {
    // Read and parsed once, at the first call; a root folder changed later has no effect here.
    static QJsonObject icons = [] {
        QFile file(rootFolder() + "/tools/artgen/node_modules/@iconify-json/noto/icons.json");
        if (!file.open(QIODevice::ReadOnly))
            qFatal("run 'npm ci' in tools/artgen first (%s)", qPrintable(file.fileName()));
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    return icons;
}

QImage renderSvg(const QString &body, QSize box, int size) {
    // The body goes in last, so a percent sign with a digit in it is not taken for a place to
    // fill.
    const QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                                       "viewBox=\"0 0 %1 %2\">%3</svg>")
                            .arg(box.width())
                            .arg(box.height())
                            .arg(body);
    QSvgRenderer renderer(svg.toUtf8());
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// The emoji in a size x size picture, counted in pixels.
QImage emojiSvgPixels(const QString &iconName, int size) {
    const QJsonObject &all = notoIcons();
    const QJsonObject icon = all["icons"].toObject()[iconName].toObject();
    if (icon.isEmpty()) qFatal("no Noto icon named %s", qPrintable(iconName));
    // An icon's own size comes first, then the one of the whole set, then 128.
    const QSize box(icon["width"].toInt(all["width"].toInt(128)),
                    icon["height"].toInt(all["height"].toInt(128)));
    const QString body = icon["body"].toString();
    if (!body.contains(u"clip-path")) return renderSvg(body, box, size);

    // Qt Svg 6.4 knows no clipPath: it ignores clip-path and paints the clip
    // shape itself in black. So such icons are painted one top-level element
    // at a time, each clipped element masked by its clip shape.
    const QString wrapped = "<g>" + body + "</g>";
    QXmlStreamReader xml(wrapped);
    // The wrapper declares no xlink prefix, so with namespaces on, an xlink:href in the body would
    // be a read error.
    xml.setNamespaceProcessing(false);
    QString defs;
    QHash<QString, QString> clips;
    QList<std::pair<QString, QString>> layers; // element, id of its clip
    // The reader tells where a token ends, not where it begins, so before keeps the end of the
    // last token, which is the start of the current one.
    qint64 before = 0, start = 0;
    int depth = 0;
    QString name, id, clip;
    while (!xml.atEnd()) {
        xml.readNext();
        // The added g is depth 1, so its children, the icon's top-level elements, are at depth 2.
        // Deeper ones are just counted and stay within their parent's text.
        if (xml.isStartElement() && ++depth == 2) {
            start = before;
            name = xml.name().toString();
            id = xml.attributes().value("id").toString();
            clip = xml.attributes().value("clip-path").toString(); // "url(#id)"
            clip.remove(u"url(#"_s).remove(u')');
        } else if (xml.isEndElement() && depth-- == 2) {
            const QString text = wrapped.mid(start, xml.characterOffset() - start);
            // A clipPath is kept as a plain g, so that renderSvg paints its shape and the result
            // can serve as a mask.
            if (name == u"defs")
                defs += text;
            else if (name == u"clipPath")
                clips[id] = QString(text).replace(u"clipPath"_s, u"g"_s);
            else
                layers.append({text, clip});
        }
        before = xml.characterOffset();
    }
    if (xml.hasError()) qFatal("cannot read Noto icon %s", qPrintable(iconName));

    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Layers are painted in document order, to keep what lies on top. Each gets all the defs, even
    // those that come after it in the icon.
    for (const auto &[element, clipId] : layers) {
        QImage layer = renderSvg(defs + element, box, size);
        if (!clipId.isEmpty()) {
            QPainter mask(&layer);
            // Keeps the layer where the mask is opaque and clears it where the mask is
            // transparent. An id without a clip shape gives an empty mask, and so an empty layer.
            mask.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            mask.drawImage(0, 0, renderSvg(defs + clips.value(clipId), box, size));
        }
        painter.drawImage(0, 0, layer);
    }
    return image;
}

} // namespace

void savePng(const QImage &image, const QString &path) {
    // Written again by ImageMagick, which takes a palette where the colours
    // allow and filters each row by its left neighbour: libpng undoes that
    // filter about twice as fast as the ones Qt's writer picks, and the
    // program decodes its start pictures at every start.
    const QString png = target(path), first = png + ".tmp.png";
    write(image, first, "png", -1, false);
    const int rc =
        QProcess::execute("convert", {first, "-strip", "-define", "png:compression-filter=1",
                                      "-define", "png:compression-level=9", png});
    // Removed before the result is looked at, so a failed run leaves no temporary file either.
    QFile::remove(first);
    if (rc != 0) qFatal("ImageMagick could not write %s", qPrintable(path));
}

// JPEG has no transparency, so the alpha channel is dropped first.
void saveJpeg(const QImage &image, const QString &path, int quality, bool progressive) {
    write(image.convertToFormat(QImage::Format_RGB32), target(path), "jpeg", quality, progressive);
}

void saveBmp(const QImage &image, const QString &path) {
    write(image.convertToFormat(QImage::Format_RGB888), target(path), "bmp", -1, false);
}

void saveIco(const QImage &image, const QString &path) {
    write(image.convertToFormat(QImage::Format_ARGB32), target(path), "ico", -1, false);
}

// The size is not multiplied by the scale, as vectors need no extra pixels, but the path still
// follows it.
void saveSvg(int size, void (*paint)(QPainter &, const QRectF &), const QString &path) {
    QSvgGenerator svg;
    svg.setFileName(target(path));
    svg.setSize(QSize(size, size));
    svg.setViewBox(QRect(0, 0, size, size));
    svg.setTitle(QFileInfo(path).completeBaseName());
    svg.setDescription(QStringLiteral("Drawn by the picture generator"));
    // Declared after svg and so destroyed before it, which ends the painting and completes the
    // file.
    QPainter painter(&svg);
    paint(painter, QRectF(0, 0, size, size));
}

void saveGif(const QImage &image, const QString &path) {
    // Qt reads GIF but cannot write it.
    const QString gif = target(path), png = gif + ".tmp.png";
    write(image, png, "png", -1, false);
    // 255 colours leave one of the 256 places in a GIF palette free for transparency; +dither
    // turns dithering off.
    const int rc = QProcess::execute("convert", {png, "+dither", "-colors", "255", gif});
    QFile::remove(png);
    if (rc != 0) qFatal("ImageMagick could not write %s", qPrintable(path));
}

QImage emojiSvg(const QString &iconName, int size) {
    QImage image = emojiSvgPixels(iconName, size * scale());
    image.setDevicePixelRatio(scale());
    return image;
}

QImage emojiGlyph(const QString &text, int pixelSize) {
    QFont emoji(QStringLiteral("Noto Color Emoji"));
    emoji.setPixelSize(pixelSize * scale());
    // A quarter more than the font size gives the glyph room. The division rounds down before
    // scaling: 10 gives 12, and 24 at scale 2.
    const int side = pixelSize * 5 / 4 * scale();
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(emoji);
    painter.drawText(image.rect(), Qt::AlignCenter, text);
    painter.end();
    // Set after painting, so that the font size and rectangle above count real pixels.
    image.setDevicePixelRatio(scale());
    return image;
}

// The size is left unscaled, unlike in emojiGlyph, because the pixel ratio of a canvas already
// enlarges text drawn on it.
QFont font(const QString &family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace art
