#include "controls/SimpleGif.h"

#include <QList>
#include <algorithm>
#include <array>

namespace ctl {

namespace {

// Reads a GIF's bytes in order; a read past the end marks it failed.
class Bytes {
public:
    explicit Bytes(QByteArrayView bytes)
        : bytes(bytes) {}
    bool failed() const { return bad; }
    uchar byte() {
        if (at < bytes.size()) return uchar(bytes[at++]);
        bad = true;
        return 0;
    }
    int word() {
        const int low = byte();
        return low | byte() << 8;
    }
    // The data sub-blocks that follow, joined.
    QByteArray subBlocks() {
        QByteArray joined;
        for (int length = byte(); length && !bad; length = byte()) {
            if (length > bytes.size() - at) bad = true;
            joined += bytes.sliced(at, std::min<qsizetype>(length, bytes.size() - at));
            at += length;
        }
        return joined;
    }

private:
    QByteArrayView bytes;
    qsizetype at = 0;
    bool bad = false;
};

QList<QRgb> colourTable(Bytes &in, int flags) {
    QList<QRgb> table;
    if (!(flags & 0x80)) return table;
    for (int i = 0, count = 2 << (flags & 7); i < count; ++i) {
        const int red = in.byte(), green = in.byte();
        table << qRgb(red, green, in.byte());
    }
    return table;
}

// The LZW data of one picture into `count` colour indices; false if the
// data is damaged or too short.
bool decompress(const QByteArray &data, int minimumCodeSize, uchar *out, qsizetype count) {
    if (minimumCodeSize < 2 || minimumCodeSize > 8) return false;
    constexpr int tableSize = 4096;
    std::array<quint16, tableSize> prefix{}, length{};
    std::array<uchar, tableSize> last{}, first{};
    const int clear = 1 << minimumCodeSize, end = clear + 1;
    for (int code = 0; code < clear; ++code) {
        last[code] = first[code] = uchar(code);
        length[code] = 1;
    }
    int codeSize = minimumCodeSize + 1, next = end + 1, previous = -1, held = 0;
    quint32 bits = 0;
    qsizetype read = 0, written = 0;
    while (written < count) {
        for (; held < codeSize; held += 8) {
            if (read == data.size()) return false;
            bits |= quint32(uchar(data[read++])) << held;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        held -= codeSize;
        if (code == clear) {
            codeSize = minimumCodeSize + 1;
            next = end + 1;
            previous = -1;
            continue;
        }
        if (code == end || (previous < 0 && code > clear) || code > next) return false;
        if (previous >= 0 && next < tableSize) {
            // The previous string and the first index of this one (of the
            // previous one, for the code being defined right now).
            prefix[next] = quint16(previous);
            first[next] = first[previous];
            last[next] = code == next ? first[previous] : first[code];
            length[next] = quint16(length[previous] + 1);
            if (++next == 1 << codeSize && codeSize < 12) ++codeSize;
        } else if (code == next) {
            return false;
        }
        // Written from its end back, following the prefixes.
        const qsizetype stringEnd = written + length[code];
        if (stringEnd > count) return false;
        for (qsizetype at = stringEnd - 1, c = code; at >= written; --at, c = prefix[c])
            out[at] = last[c];
        written = stringEnd;
        previous = code;
    }
    return true;
}

} // namespace

QImage decodeSimpleGif(QByteArrayView gif) {
    Bytes in(gif);
    if (!gif.startsWith("GIF87a") && !gif.startsWith("GIF89a")) return {};
    for (int i = 0; i < 6; ++i)
        in.byte();
    const int width = in.word(), height = in.word(), screenFlags = in.byte();
    in.byte(); // background colour, under no pixel of a picture that covers the screen
    in.byte(); // pixel aspect ratio
    const QList<QRgb> global = colourTable(in, screenFlags);
    int transparent = -1;
    for (int block = in.byte(); !in.failed(); block = in.byte()) {
        if (block == 0x21) {
            const int label = in.byte();
            const QByteArray extension = in.subBlocks();
            if (label == 0xf9 && extension.size() >= 4 && (extension[0] & 1))
                transparent = uchar(extension[3]);
            continue;
        }
        if (block != 0x2c) return {};
        const int left = in.word(), top = in.word(), w = in.word(), h = in.word(),
                  flags = in.byte();
        // Interlaced, or not covering the screen: Qt's reader draws those.
        if ((flags & 0x40) || left || top || w != width || h != height || !w || !h) return {};
        const QList<QRgb> local = colourTable(in, flags);
        const QList<QRgb> &colours = local.isEmpty() ? global : local;
        const int minimumCodeSize = in.byte();
        const QByteArray data = in.subBlocks();
        QByteArray indices(qsizetype(w) * h, Qt::Uninitialized);
        if (in.failed() || colours.isEmpty() ||
            !decompress(data, minimumCodeSize, reinterpret_cast<uchar *>(indices.data()),
                        indices.size()))
            return {};
        std::array<QRgb, 256> shown{};
        std::copy(colours.begin(), colours.begin() + std::min<qsizetype>(colours.size(), 256),
                  shown.begin());
        if (transparent >= 0) shown[transparent] = 0;
        // Opaque pictures as Qt's reader gives them: drawn by copying, not blending.
        QImage picture(w, h, transparent >= 0 ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        const auto *index = reinterpret_cast<const uchar *>(indices.constData());
        uchar highest = 0;
        for (int y = 0; y < h; ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < w; ++x, ++index) {
                highest = std::max(highest, *index);
                line[x] = shown[*index];
            }
        }
        // An index past the colour table: Qt's reader has its own answer to that.
        if (highest >= colours.size()) return {};
        return picture;
    }
    return {};
}

} // namespace ctl
