// Fuzzes the reader of the compiled-in GIF pictures: any bytes give either no
// picture (Qt's reader then takes over) or one of the logical screen's size,
// opaque unless the GIF names a transparent colour. Seeds: resources/art.

#include "Promise.h"
#include "controls/SimpleGif.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView gif(data, qsizetype(size));
    const QImage picture = ctl::decodeSimpleGif(gif);
    if (picture.isNull()) return 0;
    const auto word = [&](int at) { return int(data[at]) | int(data[at + 1]) << 8; };
    PROMISE(size >= 13 && picture.width() == word(6) && picture.height() == word(8));
    PROMISE(picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32);
    return 0;
}
