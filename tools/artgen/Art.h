#pragma once

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

// Shared plumbing of the picture generator: where pictures go, how each format
// is written reproducibly, and where emoji artwork comes from.
namespace art {

// Every renderer registers itself under a name; main() runs them all (or the
// ones named on the command line) in name order. A renderer runs once at scale
// 1 and, unless it writes only for elsewhere (packaging, docs), once more at
// scale 2, for screens scaled above 100 %.
using Renderer = void (*)();
enum class Scales { oneAndTwo, oneOnly };
struct Register {
    Register(const char *name, Renderer renderer, Scales scales = Scales::oneAndTwo);
};

// The scale the current run draws at: 1, or 2 for the "@2x" pictures.
int scale();
// A picture of width x height in the renderers' coordinates: scale() times as
// many pixels each way, with that device pixel ratio, so that a painter on it
// draws every shape, text and emoji at the full resolution. Not filled.
QImage canvas(int width, int height, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

// Paths are relative to the repository's top folder; at scale 2 the picture
// goes beside the path named, as "<base>@2x.<ext>".
void savePng(const QImage &image, const QString &path);
void saveJpeg(const QImage &image, const QString &path, int quality = 90, bool progressive = false);
void saveGif(const QImage &image, const QString &path); // through ImageMagick
void saveBmp(const QImage &image, const QString &path); // 24-bit
void saveIco(const QImage &image, const QString &path); // one image, 32-bit with alpha
// A scalable picture: whatever paint() draws on a size x size square, as SVG paths.
void saveSvg(int size, void (*paint)(QPainter &, const QRectF &), const QString &path);

// A Noto emoji from the SVG set (@iconify-json/noto), by its icon name
// ("bear", "fish"), rendered into a square of the given size, at scale().
QImage emojiSvg(const QString &iconName, int size);
// A Noto Color Emoji glyph from the font, at scale(). The font's bitmaps are
// at most 136 x 128 pixels, so a large glyph is a scaled bitmap.
QImage emojiGlyph(const QString &text, int pixelSize);

// A font by family, pixel height and weight.
QFont font(const QString &family, int pixelSize, bool bold = false);

// The maker's address printed on pictures (the generator's --web option).
QString webAddress();
QString email();

} // namespace art
