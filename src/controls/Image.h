#pragma once

#include "controls/MouseEvents.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <optional>

namespace ctl {

// How an image control fits its picture.
struct Fit {
    bool stretch = false;      // scale the picture to the control
    bool proportional = false; // with stretch: keep the aspect ratio
    bool center = false;       // centre what does not fill the control
};

// The size a picture of `picture` pixels is shown at in a control of `control`.
QSize fittedSize(QSize picture, QSize control, Fit fit);

// Shows one picture. The picture is scaled and converted once when it is set
// (or the control resized) to the device pixels it covers, so painting only
// copies pixels, on scaled screens too. A picture's size is its logical size:
// one at twice the resolution has device pixel ratio 2.
class Image : public QWidget {
    Q_OBJECT

public:
    Image(QWidget *parent, const QString &name, const QRect &geometry, Fit fit = {});

    void setPicture(const QImage &picture);
    // A picture compiled into the program, decoded when it is first painted or
    // asked for: most windows start hidden, and decoding all their pictures
    // at creation was the larger part of the program's start-up. The control
    // picks the variant for its device pixel ratio then (embeddedPicture).
    void setEmbeddedPicture(const QString &resource);
    // A picture read from a file and checked, decoded likewise. Should it not
    // decode even so, the control shows nothing, and what `failure` makes of
    // the decoder's reason goes to the standard error report.
    // `twoTimes`, when given, is the same picture at twice the resolution,
    // tried first; should it not decode, the picture is shown without a word.
    using Failure = std::function<QString(const QString &reason)>;
    struct Bytes {
        QByteArray bytes;
        QByteArray format;
    };
    void setEncodedPicture(const Bytes &picture, Failure failure, const Bytes &twoTimes = {});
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
        Bytes file;       // a file's content
        Failure failure;
        Bytes twoTimes;
    };
    // Decodes the file's content, the one at twice the resolution first.
    static QImage decode(const Encoded &encoded, QString &reason);
    void setPending(Encoded encoded);
    mutable std::optional<Encoded> pending;
    // Scaled and in the screen's format, so painting only copies.
    mutable QPixmap shown;
};

// The device pixels a logical size covers at a device pixel ratio.
QSize deviceSize(QSize logical, qreal ratio);
// The picture scaled once, smoothly, to the device pixels of `logical` at
// `ratio` (not at all when it has that many already): painting it then only
// copies, where the painter would double or drop pixels.
QPixmap devicePixmap(QImage picture, QSize logical, qreal ratio);
// The device pixel ratio of windows not yet shown: the main screen's.
qreal startRatio();

// A picture compiled into the program, decoded with the format its name gives
// and nothing else: left to guess, Qt loads every image plugin installed.
// Shown at a device pixel ratio above 1, its "@2x" partner is decoded instead
// where one is compiled in, with ratio 2, so its logical size is the same. At
// ratio 1 no partner is looked for. The start windows' pictures come
// decoded already (see DecodedPicture.h).
QImage embeddedPicture(const QString &resource, qreal ratio);

} // namespace ctl
