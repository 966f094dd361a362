#include "controls/Image.h"

#include "controls/DecodedPicture.h"
#include "controls/Errors.h"
#include "controls/SimpleGif.h"
#include "media/MediaPath.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <utility>

namespace ctl {

namespace {
// With detection on, Qt loads every image plugin to ask about the format.
void readByName(QImageReader &reader, const QString &resource) {
    reader.setFileName(resource);
    reader.setFormat(QFileInfo(resource).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

QImage decode(const QString &resource) {
    if (QImage decoded = decodedPicture(resource); !decoded.isNull()) return decoded;
    // Qt's GIF reader took the largest share of the start windows' decoding.
    if (resource.endsWith(QLatin1String(".gif"))) {
        const QImage picture = decodeSimpleGif(QResource(resource).uncompressedData());
        if (!picture.isNull()) return picture;
    }
    QImageReader reader;
    readByName(reader, resource);
    return reader.read();
}

QImage decode(const Image::Bytes &picture, QString &reason) {
    QBuffer buffer;
    buffer.setData(picture.bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.format);
    reader.setAutoDetectImageFormat(false);
    QImage decoded = reader.read();
    reason = reader.errorString();
    return decoded;
}

// The resource embeddedPicture() decodes for a ratio.
QString variant(const QString &resource, qreal ratio) {
    if (ratio <= 1) return resource;
    const QString twoTimes = twoTimesPath(resource);
    return QFileInfo::exists(twoTimes) ? twoTimes : resource;
}

} // namespace

QSize deviceSize(QSize logical, qreal ratio) {
    return (QSizeF(logical) * ratio).toSize();
}

QPixmap devicePixmap(QImage picture, QSize logical, qreal ratio) {
    const QSize pixels = deviceSize(logical, ratio);
    if (picture.size() != pixels) {
        // A palette picture Qt scales by drawing it through a transform, on
        // several threads, which crashed at 125 %; in 32 bits it scales directly.
        if (picture.depth() < 32)
            picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                        : QImage::Format_RGB32);
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(picture));
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

qreal startRatio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

QImage embeddedPicture(const QString &resource, qreal ratio) {
    const QString picked = variant(resource, ratio);
    QImage picture = decode(picked);
    if (picked == resource) return picture;
    // Should the partner be damaged, the plain picture still shows.
    if (picture.isNull()) return decode(resource);
    picture.setDevicePixelRatio(2);
    return picture;
}

Image::Image(QWidget *parent, const QString &name, const QRect &geometry, Fit fit)
    : QWidget(parent)
    , fit(fit) {
    setObjectName(name);
    setGeometry(geometry);
}

void Image::setPicture(const QImage &picture) {
    source = picture;
    pending.reset();
    rescale();
    update();
}

void Image::setEmbeddedPicture(const QString &resource) {
    setPending({resource, {}, {}, {}});
}

void Image::setEncodedPicture(const Bytes &picture, Failure failure, const Bytes &twoTimes) {
    setPending({{}, picture, std::move(failure), twoTimes});
}

// The picture shown so far stays until the new one has decoded.
void Image::setPending(Encoded encoded) {
    pending = std::move(encoded);
    update();
}

QImage Image::decode(const Encoded &encoded, QString &reason) {
    if (!encoded.twoTimes.bytes.isEmpty()) {
        QImage sharp = ctl::decode(encoded.twoTimes, reason);
        sharp.setDevicePixelRatio(2);
        if (!sharp.isNull()) return sharp;
    }
    return ctl::decode(encoded.file, reason);
}

const QImage &Image::picture() const {
    if (!pending) return source;
    const Encoded encoded = *std::exchange(pending, std::nullopt);
    QImage decoded;
    QString reason;
    if (!encoded.resource.isEmpty())
        decoded = embeddedPicture(encoded.resource, devicePixelRatioF());
    else
        decoded = decode(encoded, reason);
    // A picture that does not decode leaves nothing: the one before is another's.
    source = decoded;
    if (decoded.isNull() && encoded.failure) {
        // Decoding happens while painting, no place for a modal report: it
        // comes as soon as the paint is over.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [message = encoded.failure(reason)] { reportError(message); }, Qt::QueuedConnection);
    }
    rescale();
    return source;
}

void Image::sizeToPicture() {
    if (pending) {
        // The picture's header tells its size without decoding it; one at
        // twice the resolution has the same logical size.
        if (const QSize size = decodedPictureSize(pending->resource); size.isValid())
            return resize(size);
        QImageReader reader;
        QBuffer buffer(&pending->file.bytes);
        if (!pending->resource.isEmpty()) {
            readByName(reader, pending->resource);
        } else {
            buffer.open(QIODevice::ReadOnly);
            reader.setDevice(&buffer);
            reader.setFormat(pending->file.format);
            reader.setAutoDetectImageFormat(false);
        }
        resize(reader.size());
    } else if (!source.isNull()) {
        resize(source.deviceIndependentSize().toSize());
    }
}

QSize fittedSize(QSize picture, QSize control, Fit fit) {
    if (fit.stretch && fit.proportional) return picture.scaled(control, Qt::KeepAspectRatio);
    if (fit.stretch) return control;
    if (fit.proportional &&
        (picture.width() > control.width() || picture.height() > control.height()))
        return picture.scaled(control, Qt::KeepAspectRatio);
    return picture;
}

QRect Image::pictureRect() const {
    if (picture().isNull()) return {};
    const QSize size = fittedSize(source.deviceIndependentSize().toSize(), this->size(), fit);
    QPoint origin(0, 0);
    if (fit.center) origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return {origin, size};
}

void Image::rescale() const {
    // Not decoded yet: the first paint scales it.
    if (pending) return;
    const QSize target = pictureRect().size();
    const qreal ratio = devicePixelRatioF();
    if (!source.isNull() &&
        (source.size() != deviceSize(target, ratio) || source.devicePixelRatio() != ratio)) {
        shown = devicePixmap(source, target, ratio);
        return;
    }
    // The pixmap takes the picture's pixels over where their format suits the
    // screen, and the picture then shares the pixmap's: one copy, not two.
    shown = QPixmap::fromImage(std::exchange(source, QImage()));
    source = shown.toImage();
}

bool Image::event(QEvent *e) {
    return mouse.handle(e) || QWidget::event(e);
}

void Image::paintEvent(QPaintEvent *) {
    picture();
    // Moved to a screen of another scale, the control draws for that one.
    if (!source.isNull() && shown.devicePixelRatio() != devicePixelRatioF()) rescale();
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(pictureRect().topLeft(), shown);
}

void Image::resizeEvent(QResizeEvent *) {
    // Qt sends one as the control first shows; the pixmap may fit already.
    if (!pending && !shown.isNull() &&
        shown.size() == deviceSize(pictureRect().size(), devicePixelRatioF()))
        return;
    rescale();
}

} // namespace ctl
