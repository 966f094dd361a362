// The program's icon for desktops and installers: the hicolor theme sizes, a
// scalable version and the Windows icon file, all from the one logo.
#include "Art.h"
#include "Style.h"

#include <QPainter>

namespace art {
namespace {

QImage logoAt(int size) {
    QImage image = style::blank(size, size);
    QPainter painter(&image);
    style::logo(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

void renderPackaging() {
    for (const int size : {16, 32, 48, 64, 128, 256})
        savePng(logoAt(size), QStringLiteral("packaging/icons/%1.png").arg(size));
    saveSvg(48, &style::logo, QStringLiteral("packaging/icons/zemiko.svg"));
    // The executable's icon on Windows: 48 x 48, as embedded in the program.
    saveIco(logoAt(48), QStringLiteral("packaging/windows/zemiko.ico"));
}

const Register packaging("packaging", &renderPackaging, Scales::oneOnly);

} // namespace
} // namespace art
