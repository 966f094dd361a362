#include "controls/DecodedPicture.h"

#include <QByteArray>
#include <QResource>

namespace ctl {

namespace {

// Written by src/decoded-picture.sh: "<width> <height> opaque|alpha", padded
// to 16 bytes, then the pixels.
constexpr qsizetype headerSize = 16;

struct Decoded {
    QSize size;
    bool opaque = false;
    const uchar *pixels = nullptr;
};

Decoded parse(const QString &resource) {
    if (!resource.startsWith(QLatin1String(":/"))) return {};
    const QResource file(QStringLiteral(":/decoded/") + resource.mid(2));
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression ||
        file.size() < headerSize)
        return {};
    const QList<QByteArray> fields =
        QByteArray::fromRawData(reinterpret_cast<const char *>(file.data()), headerSize)
            .simplified()
            .split(' ');
    if (fields.size() != 3) return {};
    const QSize size(fields[0].toInt(), fields[1].toInt());
    if (size.isEmpty() || file.size() != headerSize + qint64(size.width()) * size.height() * 4)
        return {};
    return {size, fields[2] == "opaque", file.data() + headerSize};
}

// "<name>@2x.<suffix>"
bool twoTimes(const QString &resource) {
    const qsizetype dot = resource.lastIndexOf(u'.');
    return dot > 0 && QStringView(resource).left(dot).endsWith(QLatin1String("@2x"));
}

} // namespace

QImage decodedPicture(const QString &resource) {
    const Decoded decoded = parse(resource);
    if (!decoded.pixels) return {};
    const QImage::Format format =
        decoded.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
    QImage picture(decoded.pixels, decoded.size.width(), decoded.size.height(),
                   decoded.size.width() * 4, format);
    // Qt reads 32-bit pixels a whole word at a time.
    if (reinterpret_cast<quintptr>(decoded.pixels) % 4 != 0) picture = picture.copy();
    // Set while the image alone holds the pixels: later, it would copy them.
    if (twoTimes(resource)) picture.setDevicePixelRatio(2);
    return picture;
}

QSize decodedPictureSize(const QString &resource) {
    return parse(resource).size;
}

} // namespace ctl
