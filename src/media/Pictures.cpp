#include "media/Pictures.h"

#include "controls/Errors.h"
#include "controls/Image.h"
#include "media/MediaPath.h"

#include <QBuffer>
#include <QImageReader>
#include <cstring>

namespace {

// Far above any picture the windows show, yet a file that claims enormous
// dimensions, or is enormous, fails instead of exhausting memory.
constexpr int limitMB = 64;

[[noreturn]] void cannotOpen(const QString &path, const QString &reason) {
    throw ctl::Error(QString("Cannot open file \"%1\". %2.").arg(path, reason));
}

[[noreturn]] void cannotRead(const QString &path, const QString &reason) {
    throw ctl::Error(QString("Cannot read picture \"%1\". %2.").arg(path, reason));
}

const QString prematureEnd = QStringLiteral("Premature end of JPEG data");

// Whether a JPEG's segments run whole up to its end-of-image marker. Bytes
// after the marker (cameras and editors pad files) do not matter; a file cut
// short never reaches the marker, which the decoder alone would not report.
bool jpegComplete(const QByteArray &bytes) {
    const auto at = [&](qsizetype i) { return quint8(bytes[i]); };
    qsizetype i = 2; // after the start-of-image marker
    bool entropyCoded = false;
    while (i + 1 < bytes.size()) {
        if (at(i) != 0xFF) {
            if (!entropyCoded) return false;
            ++i;
            continue;
        }
        const quint8 marker = at(i + 1);
        // Inside scan data FF 00 is a data byte, FF D0..D7 a restart marker, FF FF fill.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            if (!entropyCoded && marker != 0xFF) return false;
            ++i;
            continue;
        }
        if (marker == 0xD9) return true;
        if (i + 3 >= bytes.size()) return false;
        const qsizetype length = (at(i + 2) << 8) | at(i + 3);
        if (length < 2) return false;
        i += 2 + length;
        // A start-of-scan header is followed by entropy-coded data up to the next marker.
        entropyCoded = marker == 0xDA;
    }
    return false;
}

// The decoder for a file's first bytes, so that only its image plugin is
// loaded; for anything else Qt asks every decoder it has.
QByteArray formatOf(const QByteArray &bytes) {
    if (bytes.startsWith("\xFF\xD8\xFF")) return "jpeg";
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return "gif";
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return "png";
    if (bytes.startsWith("BM")) return "bmp";
    return {};
}

} // namespace

void loadPicture(const QString &mediaPath, ctl::Image &image) {
    const MediaFile file = resolveMediaPath(mediaPath);
    if (!file.found) cannotOpen(file.path, QString::fromLocal8Bit(std::strerror(file.error)));
    MediaBytes read = readMediaFile(file.path, qint64(limitMB) * 1024 * 1024);
    if (!read.failure.isEmpty()) cannotOpen(file.path, read.failure);
    QByteArray &bytes = read.bytes;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = formatOf(bytes);
    QImageReader reader(&buffer, format);
    // A known format goes straight to its decoder; only an unknown one makes
    // Qt load and ask every image plugin it has.
    reader.setAutoDetectImageFormat(format.isEmpty());
    reader.setDecideFormatFromContent(format.isEmpty());
    reader.setAllocationLimit(limitMB);
    if (format == "jpeg" && !image.isVisible()) {
        // Most windows start hidden: their pictures wait to be decoded until
        // they are first painted. A JPEG whose header reads, whose size is
        // within the limit and whose segments run whole decodes then.
        const QSize size = reader.size();
        if (!size.isValid()) cannotRead(file.path, reader.errorString());
        if (qint64(size.width()) * size.height() * 4 > qint64(limitMB) * 1024 * 1024)
            cannotRead(file.path, "Image too large");
        if (!jpegComplete(bytes)) cannotRead(file.path, prematureEnd);
        image.setEncodedPicture(bytes, format);
        return;
    }
    const QImage picture = reader.read();
    if (picture.isNull()) cannotRead(file.path, reader.errorString());
    // The JPEG decoder shows a file cut short as far as it goes.
    if (format == "jpeg" && !jpegComplete(bytes)) cannotRead(file.path, prematureEnd);
    image.setPicture(picture);
}
