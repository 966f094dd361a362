#pragma once

#include <QImage>
#include <QString>

namespace ctl {
class Image;
}

// Reads the picture at a media path into the image, deciding the format by
// content. Throws ctl::Error naming the full path when the file cannot be
// opened or decoded.
void loadPicture(const QString &mediaPath, ctl::Image &image);

// Why a picture file's bytes cannot be shown, as the loader decides.
enum class PictureFault { None, UnsupportedFormat, CutShort, TooLarge, Undecodable };

struct DecodedPicture {
    QImage image;
    PictureFault fault = PictureFault::None;
    QString reason; // the loader's words for the fault
};

// The largest picture file the loader reads; a decoded picture may take as
// many bytes of memory.
constexpr qint64 maxPictureFileSize = 64 * 1024 * 1024;

// Decodes a picture file's bytes whole, exactly as the loader does for a
// picture on the screen.
DecodedPicture decodePicture(const QByteArray &bytes);
