#pragma once

#include "controls/MouseEvents.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>
#include <thread>

class QBuffer;
class QImageReader;

namespace ctl {

// How an image control fits its picture.
struct Fit {
    bool stretch = false;      // scale the picture to the control
    bool proportional = false; // with stretch: keep the aspect ratio
    bool center = false;       // centre what does not fill the control
};

// Shows one picture. The picture is scaled and converted once when it is set
// (or the control resized), so painting only copies pixels.
class Image : public QWidget {
    Q_OBJECT

public:
    Image(QWidget *parent, const QString &name, const QRect &geometry, Fit fit = {});

    void setPicture(const QImage &picture);
    // A picture compiled into the program, decoded when it is first painted or
    // asked for: most windows start hidden, and decoding all their pictures
    // at creation was the larger part of the program's start-up.
    void setEmbeddedPicture(const QString &resource);
    // A picture read from a file and checked, decoded likewise. Should it not
    // decode even so, the control keeps the picture it had, and what `failure`
    // makes of the decoder's reason goes to the standard error report.
    using Failure = std::function<QString(const QString &reason)>;
    void setEncodedPicture(const QByteArray &bytes, const QByteArray &format, Failure failure);
    const QImage &picture() const;
    bool hasPicture() const { return !source.isNull() || pending; }
    // Makes the control as large as its picture, as a design's AutoSize does.
    void sizeToPicture();
    // Where the picture lands inside the control.
    QRect pictureRect() const;

    MouseEvents mouse{this, ClickOrder::ClickThenUp};

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Fits the picture to the control; a cache of the picture, so const.
    void rescale() const;

    Fit fit;
    mutable QImage source;
    // A picture not yet decoded into source.
    struct Encoded {
        QString resource; // compiled into the program, or
        QByteArray bytes; // a file's content
        QByteArray format;
        Failure failure;
    };
    // The decoder, set up for the picture's bytes.
    static void openReader(QImageReader &reader, QBuffer &buffer, const Encoded &encoded);
    void setPending(Encoded encoded);
    mutable std::optional<Encoded> pending;
    // Scaled and in the screen's format, so painting only copies.
    mutable QPixmap shown;
};

// A picture compiled into the program, decoded with the format its name gives
// and nothing else: left to guess, Qt loads every image plugin installed.
// Hands out the picture if a PicturesAhead has decoded it.
QImage embeddedPicture(const QString &resource);

// Decodes embedded pictures on a thread of its own, in the order given, while
// the main thread makes the windows; embeddedPicture() then hands each out
// rather than decoding it again. What no one took by the time it goes is
// dropped.
class PicturesAhead {
public:
    explicit PicturesAhead(const QStringList &resources);
    PicturesAhead(const PicturesAhead &) = delete;
    PicturesAhead &operator=(const PicturesAhead &) = delete;
    ~PicturesAhead();

private:
    const QStringList resources;
    std::jthread thread;
};

} // namespace ctl
