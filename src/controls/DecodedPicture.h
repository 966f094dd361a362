#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace ctl {

// The pictures the start windows show are compiled in decoded as well (see
// src/CMakeLists.txt), under ":/decoded" beside their encoded files. Their
// pixels are shown where they lie in the executable: no decoding, no copy.

// The decoded form of an embedded picture (":/art/..."), with ratio 2 for an
// "@2x" one; a null image where none is compiled in or it is damaged.
QImage decodedPicture(const QString &resource);
// Its size from the header alone; invalid where there is none.
QSize decodedPictureSize(const QString &resource);

} // namespace ctl
