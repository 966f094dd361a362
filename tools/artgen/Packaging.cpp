// The program's icon for desktops and installers: the hicolor theme sizes, a
// scalable version and the Windows icon file, all from the one logo.
#include "Art.h"
#include "Style.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace art {
namespace {

// Up to 32 px the script name would blur into a smear, so the small sizes
// show a bold white Z, its bars on whole pixels, with a dark rim that keeps
// it clear on the rainbow's yellow middle.
void smallMark(QPainter &painter, int size) {
    style::rainbowSquare(painter, QRectF(0, 0, size, size));
    const qreal inset = std::round(size * 0.16), bar = std::round(size * 0.15);
    const qreal left = inset, right = size - inset, top = inset, bottom = size - inset;
    const qreal slant = bar * 1.5; // the diagonal about as thick as the bars
    QPainterPath z;
    z.moveTo(left, top);
    z.lineTo(right, top);
    z.lineTo(right, top + bar);
    z.lineTo(left + slant, bottom - bar);
    z.lineTo(right, bottom - bar);
    z.lineTo(right, bottom);
    z.lineTo(left, bottom);
    z.lineTo(left, bottom - bar);
    z.lineTo(right - slant, top + bar);
    z.lineTo(left, top + bar);
    z.closeSubpath();
    painter.setRenderHint(QPainter::Antialiasing);
    // The rim is half a stroke laid under the letter: whole pixels wide.
    const qreal rim = std::max(1.0, std::round(size / 20.0));
    painter.strokePath(
        z, QPen(QColor(0x40, 0x10, 0x60), 2 * rim, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.fillPath(z, Qt::white);
}

QImage logoAt(int size) {
    QImage image = style::blank(size, size);
    QPainter painter(&image);
    if (size <= 32)
        smallMark(painter, size);
    else
        style::logo(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

// The installer's side picture on its welcome and finish pages (164 x 314, as
// the installer tool wants it): the logo on a sky card with the alphabet's
// first letters below it.
QImage installerSide() {
    QImage image = style::blank(164, 314, style::ground::sky);
    QPainter painter(&image);
    style::prepare(painter);
    style::logo(painter, QRectF(22, 40, 120, 120));
    style::text(painter, QRectF(0, 180, 164, 50), QStringLiteral("A a  B b"), style::reading(34),
                style::scriptRed);
    style::text(painter, QRectF(0, 232, 164, 50), QStringLiteral("C c  Ç ç"), style::reading(34),
                style::frameGreen);
    painter.end();
    return image;
}

// The installer's header picture on every other page (150 x 57): the logo at
// its right end, beside the page's title.
QImage installerHeader() {
    QImage image = style::blank(150, 57, Qt::white);
    QPainter painter(&image);
    style::prepare(painter);
    style::logo(painter, QRectF(97, 4, 49, 49));
    painter.end();
    return image;
}

void renderPackaging() {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        savePng(logoAt(size), QStringLiteral("packaging/icons/%1.png").arg(size));
    saveSvg(48, &style::logo, QStringLiteral("packaging/icons/zemiko.svg"));
    // The executable's icon on Windows: 48 x 48, as embedded in the program.
    // Qt's icon writer holds one picture per file.
    saveIco(logoAt(48), QStringLiteral("packaging/windows/zemiko.ico"));
    saveBmp(installerSide(), QStringLiteral("packaging/windows/nsis/side.bmp"));
    saveBmp(installerHeader(), QStringLiteral("packaging/windows/nsis/header.bmp"));
}

const Register packaging("packaging", &renderPackaging, Scales::oneOnly);

} // namespace
} // namespace art
