#include "controls/Image.h"

#include "controls/Errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <future>
#include <mutex>
#include <optional>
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
    QImageReader reader;
    readByName(reader, resource);
    return reader.read();
}

std::mutex aheadMutex;
QHash<QString, std::shared_future<QImage>> decodedAhead;

std::optional<QImage> takeDecodedAhead(const QString &resource) {
    std::shared_future<QImage> picture;
    {
        std::lock_guard lock(aheadMutex);
        picture = decodedAhead.take(resource);
    }
    if (!picture.valid()) return std::nullopt;
    return picture.get();
}
} // namespace

QImage embeddedPicture(const QString &resource) {
    if (std::optional<QImage> early = takeDecodedAhead(resource)) return *early;
    return decode(resource);
}

PicturesAhead::PicturesAhead(const QStringList &resources)
    : resources(resources) {
    auto promises = std::make_shared<std::vector<std::promise<QImage>>>(resources.size());
    {
        std::lock_guard lock(aheadMutex);
        for (qsizetype i = 0; i < resources.size(); ++i)
            decodedAhead.insert(resources[i], (*promises)[i].get_future().share());
    }
    // A reader and the images it makes may live on any thread.
    thread = std::jthread([resources, promises] {
        for (qsizetype i = 0; i < resources.size(); ++i)
            (*promises)[i].set_value(decode(resources[i]));
    });
}

PicturesAhead::~PicturesAhead() {
    thread.join();
    std::lock_guard lock(aheadMutex);
    for (const QString &resource : resources)
        decodedAhead.remove(resource);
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

void Image::setEncodedPicture(const QByteArray &bytes, const QByteArray &format, Failure failure) {
    setPending({{}, bytes, format, std::move(failure)});
}

// The picture shown so far stays until the new one has decoded.
void Image::setPending(Encoded encoded) {
    pending = std::move(encoded);
    update();
}

void Image::openReader(QImageReader &reader, QBuffer &buffer, const Encoded &encoded) {
    if (!encoded.resource.isEmpty()) return readByName(reader, encoded.resource);
    buffer.setData(encoded.bytes);
    buffer.open(QIODevice::ReadOnly);
    reader.setDevice(&buffer);
    reader.setFormat(encoded.format);
    reader.setAutoDetectImageFormat(false);
}

const QImage &Image::picture() const {
    if (!pending) return source;
    const Encoded encoded = *std::exchange(pending, std::nullopt);
    QImage decoded;
    QString reason;
    if (!encoded.resource.isEmpty()) {
        decoded = embeddedPicture(encoded.resource);
    } else {
        QImageReader reader;
        QBuffer buffer;
        openReader(reader, buffer, encoded);
        decoded = reader.read();
        reason = reader.errorString();
    }
    if (!decoded.isNull()) {
        source = decoded;
    } else if (encoded.failure) {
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
        // The picture's header tells its size without decoding it.
        QImageReader reader;
        QBuffer buffer;
        openReader(reader, buffer, *pending);
        resize(reader.size());
    } else if (!source.isNull()) {
        resize(source.size());
    }
}

QRect Image::pictureRect() const {
    if (picture().isNull()) return {};
    QSize size = source.size();
    if (fit.stretch && fit.proportional)
        size.scale(this->size(), Qt::KeepAspectRatio);
    else if (fit.stretch)
        size = this->size();
    else if (fit.proportional && (size.width() > width() || size.height() > height()))
        size.scale(this->size(), Qt::KeepAspectRatio);
    QPoint origin(0, 0);
    if (fit.center) origin = QPoint((width() - size.width()) / 2, (height() - size.height()) / 2);
    return {origin, size};
}

void Image::rescale() const {
    // Not decoded yet: the first paint scales it.
    if (pending) return;
    const QSize target = pictureRect().size();
    if (!source.isNull() && target != source.size()) {
        shown = QPixmap::fromImage(
            source.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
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
    if (shown.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(pictureRect().topLeft(), shown);
}

void Image::resizeEvent(QResizeEvent *) {
    // Qt sends one as the control first shows; the pixmap may fit already.
    if (!pending && !shown.isNull() && shown.size() == pictureRect().size()) return;
    rescale();
}

} // namespace ctl
