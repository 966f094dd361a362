#pragma once

#include <QByteArrayView>
#include <QImage>

namespace ctl {

// Decodes a GIF of one picture, not interlaced, as the compiled-in pictures
// are, filling the logical screen: the same pixels in the same format as Qt's
// GIF reader, in a fraction of its time. A null picture for
// anything else, or anything damaged: Qt's reader is the one for those.
QImage decodeSimpleGif(QByteArrayView gif);

} // namespace ctl
