#include "media/Pictures.h"

#include "controls/Errors.h"
#include "controls/Image.h"
#include "media/MediaFolders.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <cstring>
#include <optional>

namespace {

// Far above any picture the windows show, yet a file that claims enormous
// dimensions, or is enormous, fails instead of exhausting memory.
constexpr int limitMB = int(maxPictureFileSize / (1024 * 1024));

// Paths are shown as the system writes them (backslashes on Windows).
[[noreturn]] void cannotOpen(const QString &path, const QString &reason) {
    throw ctl::Error(
        QString("Cannot open file \"%1\". %2.").arg(QDir::toNativeSeparators(path), reason));
}

QString unreadable(const QString &path, const QString &reason) {
    return QString("Cannot read picture \"%1\". %2.").arg(QDir::toNativeSeparators(path), reason);
}

[[noreturn]] void cannotRead(const QString &path, const QString &reason) {
    throw ctl::Error(unreadable(path, reason));
}

quint8 byteAt(const QByteArray &bytes, qsizetype at) {
    return quint8(bytes[at]);
}

// Qt's JPEG, GIF and BMP decoders show a file cut short as far as it goes, and
// its PNG decoder a file whose end chunk is cut, all without a word. So each
// file's own structure is walked up to its end mark before it is decoded.

// A JPEG's segments up to its end-of-image marker. Bytes after the marker
// (cameras and editors pad files) do not matter.
bool jpegWhole(const QByteArray &bytes) {
    qsizetype i = 2; // after the start-of-image marker
    bool entropyCoded = false;
    while (i + 1 < bytes.size()) {
        if (byteAt(bytes, i) != 0xFF) {
            if (!entropyCoded) return false;
            ++i;
            continue;
        }
        const quint8 marker = byteAt(bytes, i + 1);
        // Inside scan data FF 00 is a data byte, FF D0..D7 a restart marker, FF FF fill.
        if (marker == 0x00 || marker == 0xFF || (marker >= 0xD0 && marker <= 0xD7)) {
            if (!entropyCoded && marker != 0xFF) return false;
            ++i;
            continue;
        }
        if (marker == 0xD9) return true;
        if (i + 3 >= bytes.size()) return false;
        const qsizetype length = (byteAt(bytes, i + 2) << 8) | byteAt(bytes, i + 3);
        if (length < 2) return false;
        i += 2 + length;
        // A start-of-scan header is followed by entropy-coded data up to the next marker.
        entropyCoded = marker == 0xDA;
    }
    return false;
}

// A GIF's blocks up to its trailer: after the screen descriptor and its colour
// table, extensions and images, each ending in a run of data sub-blocks.
bool gifWhole(const QByteArray &bytes) {
    // The size of a colour table that the flags of a descriptor announce.
    const auto colourTable = [](quint8 flags) { return flags & 0x80 ? 3 << ((flags & 7) + 1) : 0; };
    if (bytes.size() < 13) return false;
    qsizetype i = 13 + colourTable(byteAt(bytes, 10));
    // Steps over a run of sub-blocks up to the empty one that ends it.
    const auto subBlocks = [&] {
        while (i < bytes.size()) {
            const quint8 length = byteAt(bytes, i++);
            if (length == 0) return true;
            i += length;
        }
        return false;
    };
    while (i < bytes.size()) {
        const quint8 introducer = byteAt(bytes, i);
        if (introducer == 0x3B) return true;
        if (introducer == 0x21) { // an extension: its label, then its data
            i += 2;
        } else if (introducer == 0x2C && i + 10 <= bytes.size()) {
            // An image: its descriptor, colour table and code size, then its data.
            i += 10 + colourTable(byteAt(bytes, i + 9)) + 1;
        } else {
            return false;
        }
        if (!subBlocks()) return false;
    }
    return false;
}

// A PNG's chunks (length, type, data, check sum) up to its end chunk.
bool pngWhole(const QByteArray &bytes) {
    qsizetype i = 8; // after the signature
    while (i + 12 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + i);
        if (length > bytes.size() - i - 12) return false;
        if (QByteArrayView(bytes).sliced(i + 4, 4) == "IEND") return true;
        i += 12 + length;
    }
    return false;
}

// A BMP's header and all the pixel rows it promises.
bool bmpWhole(const QByteArray &bytes) {
    if (bytes.size() < 26) return false;
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto i32 = [&](qsizetype at) {
        return qFromLittleEndian<qint32>(bytes.constData() + at);
    };
    const qint64 offset = quint32(i32(10));
    const bool os2 = i32(14) == 12; // the oldest header, with 16-bit sizes
    if (!os2 && bytes.size() < 30) return false;
    const qint64 width = os2 ? u16(18) : qAbs(qint64(i32(18)));
    const qint64 rows = os2 ? u16(20) : qAbs(qint64(i32(22))); // negative: top-down
    const qint64 stride = (width * u16(os2 ? 24 : 28) + 31) / 32 * 4;
    return stride > 0 && rows > 0 && offset <= bytes.size() &&
           rows <= (bytes.size() - offset) / stride;
}

// Run-length coded BMPs are left out: only decoding them tells where they end.
bool plainBmp(const QByteArray &bytes) {
    if (!bytes.startsWith("BM")) return false;
    if (bytes.size() < 34) return true; // too short for bmpWhole as well
    const quint32 compression = qFromLittleEndian<quint32>(bytes.constData() + 30);
    const bool os2 = qFromLittleEndian<quint32>(bytes.constData() + 14) == 12;
    return os2 || compression == 0 || compression == 3; // none, or bit fields
}

// The formats the loader reads: those whose whole file it can check. Anything
// else is refused, as the system's picture loader refuses what it does not know.
struct Format {
    const char *decoder;                    // Qt's name of the format
    bool (*holds)(const QByteArray &bytes); // the file's first bytes say so
    bool (*whole)(const QByteArray &bytes);
};

const Format formats[] = {
    {"jpeg", [](const QByteArray &bytes) { return bytes.startsWith("\xFF\xD8\xFF"); }, jpegWhole},
    {"gif",
     [](const QByteArray &bytes) {
         return bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a");
     },
     gifWhole},
    {"png", [](const QByteArray &bytes) { return bytes.startsWith("\x89PNG\r\n\x1A\n"); },
     pngWhole},
    {"bmp", plainBmp, bmpWhole},
};

const Format *formatOf(const QByteArray &bytes) {
    for (const Format &format : formats)
        if (format.holds(bytes)) return &format;
    return nullptr;
}

// A file's bytes, checked to be a whole picture of a known format.
struct Picture {
    QString path;
    QByteArray bytes;
    const Format *format;

    ctl::Image::Bytes encoded() const { return {bytes, format->decoder}; }
};

// Straight to the format's decoder: left to guess, Qt loads and asks every
// image plugin it has.
struct Reader {
    explicit Reader(const Picture &picture)
        : reader(&buffer, picture.format->decoder) {
        buffer.setData(picture.bytes); // shared, not copied
        buffer.open(QIODevice::ReadOnly);
        reader.setAutoDetectImageFormat(false);
        reader.setAllocationLimit(limitMB);
    }
    QBuffer buffer;
    QImageReader reader;
};

// The format of bytes the loader would decode, or why it would not.
const Format *wholeFormat(const QByteArray &bytes, DecodedPicture &fault) {
    const Format *format = formatOf(bytes);
    if (!format) {
        fault = {{}, PictureFault::UnsupportedFormat, "Unsupported image format"};
        return nullptr;
    }
    if (!format->whole(bytes)) {
        fault = {{},
                 PictureFault::CutShort,
                 QString("Premature end of %1 data").arg(QString(format->decoder).toUpper())};
        return nullptr;
    }
    return format;
}

bool tooLarge(QSize size) {
    return qint64(size.width()) * size.height() * 4 > maxPictureFileSize;
}

// Throws the report of the first fault found.
Picture readWhole(const MediaFile &file) {
    if (!file.found) cannotOpen(file.path, QString::fromLocal8Bit(std::strerror(file.error)));
    MediaBytes read = readMediaFile(file.path, maxPictureFileSize);
    if (!read.failure.isEmpty()) cannotOpen(file.path, read.failure);
    DecodedPicture fault;
    const Format *format = wholeFormat(read.bytes, fault);
    if (!format) cannotRead(file.path, fault.reason);
    return {file.path, std::move(read.bytes), format};
}

// The size the picture's header gives, within the limit; throws otherwise.
QSize checkedSize(const Picture &picture) {
    Reader reader(picture);
    const QSize size = reader.reader.size();
    if (!size.isValid()) cannotRead(picture.path, reader.reader.errorString());
    if (tooLarge(size)) cannotRead(picture.path, "Image too large");
    return size;
}

// The picture at twice the resolution beside the one a media path names, when
// there is one that passes every check and is exactly twice its size. Any
// other is passed over without a word: the picture itself still shows, and
// the media check reports the partner.
// It is looked for only beside the picture: an own picture never pairs with
// a shipped partner.
std::optional<Picture> twoTimes(const Picture &picture) {
    const QFileInfo plain(picture.path);
    const MediaFile file = resolveMediaPath(twoTimesPath(plain.fileName()), plain.path());
    if (!file.found) return std::nullopt;
    try {
        Picture sharp = readWhole(file);
        if (checkedSize(sharp) == 2 * Reader(picture).reader.size()) return sharp;
    } catch (const ctl::Error &) {
    }
    return std::nullopt;
}

// The first of the files a media path names that the program can show: an
// own picture that cannot be shown (decoded here in full, so that it cannot
// fail later) leaves the shipped one, whose faults are reported.
Picture usablePicture(const QString &mediaPath) {
    const QList<MediaFile> candidates = mediaCandidates(mediaPath, programMediaFolders());
    for (qsizetype i = 0; i + 1 < candidates.size(); ++i) {
        try {
            Picture own = readWhole(candidates[i]);
            checkedSize(own);
            if (!Reader(own).reader.read().isNull()) return own;
        } catch (const ctl::Error &) {
        }
    }
    return readWhole(candidates.last());
}

} // namespace

DecodedPicture decodePicture(const QByteArray &bytes) {
    DecodedPicture decoded;
    const Format *format = wholeFormat(bytes, decoded);
    if (!format) return decoded;
    Reader r({{}, bytes, format});
    const QSize size = r.reader.size();
    if (size.isValid() && tooLarge(size)) return {{}, PictureFault::TooLarge, "Image too large"};
    decoded.image = r.reader.read();
    if (decoded.image.isNull()) return {{}, PictureFault::Undecodable, r.reader.errorString()};
    return decoded;
}

void loadPicture(const QString &mediaPath, ctl::Image &image) {
    const Picture picture = usablePicture(mediaPath);
    // A picture past the limit says so, whether decoded now or when first painted.
    checkedSize(picture);
    // Only a scaled screen looks for the picture at twice the resolution.
    const std::optional<Picture> sharp =
        image.devicePixelRatioF() > 1 ? twoTimes(picture) : std::nullopt;
    if (!image.isVisible()) {
        // Most windows start hidden: their pictures wait to be decoded until
        // they are first painted. A file whose header reads and whose size is
        // within the limit decodes then; should it fail even so, the image
        // reports it then and shows nothing.
        image.setEncodedPicture(
            picture.encoded(),
            [path = picture.path](const QString &reason) { return unreadable(path, reason); },
            sharp ? sharp->encoded() : ctl::Image::Bytes{});
        return;
    }
    if (sharp) {
        QImage decoded = Reader(*sharp).reader.read();
        decoded.setDevicePixelRatio(2);
        if (!decoded.isNull()) return image.setPicture(decoded);
    }
    Reader reader(picture);
    const QImage decoded = reader.reader.read();
    if (decoded.isNull()) cannotRead(picture.path, reader.reader.errorString());
    image.setPicture(decoded);
}
