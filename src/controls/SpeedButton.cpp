#include "controls/SpeedButton.h"

#include "controls/EvenLines.h"

#include "controls/Image.h"

#include <QEvent>
#include <QPainter>

namespace ctl {

namespace {
// The platform's colours of a button's face and of its highlight.
const QColor buttonFace(192, 192, 192), highlight(255, 255, 255);
} // namespace

SpeedButton::SpeedButton(QWidget *parent, const QString &name, const QRect &geometry)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    mouse.beforeClick = [this] { pressIntoGroup(); };
}

void SpeedButton::setGlyph(const QString &resource) {
    faceSource = resource;
    face = QPixmap();
    update();
}

const QPixmap &SpeedButton::glyph() const {
    const qreal ratio = devicePixelRatioF();
    if ((face.isNull() || face.devicePixelRatio() != ratio) && !faceSource.isEmpty()) {
        const QImage picture = embeddedPicture(faceSource, ratio);
        face = devicePixmap(picture, picture.deviceIndependentSize().toSize(), ratio);
    }
    return face;
}

void SpeedButton::setCaption(const QString &caption) {
    text = caption;
    update();
}

void SpeedButton::setFontColor(const QColor &color) {
    textColor = color;
    update();
}

void SpeedButton::setCaptionFromLeft(bool left) {
    fromLeft = left;
    update();
}

void SpeedButton::pressIntoGroup() {
    if (group == 0 || down) return;
    for (auto *sibling : parentWidget()->findChildren<SpeedButton *>(Qt::FindDirectChildrenOnly)) {
        if (sibling != this && sibling->group == group && sibling->down) {
            sibling->down = false;
            sibling->update();
        }
    }
    down = true;
}

bool SpeedButton::event(QEvent *e) {
    switch (e->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::Hide: // hidden, it is no longer under the pointer, whether or not a leave follows
        hovered = e->type() == QEvent::Enter;
        update();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        update(); // the pressed look
        break;
    default:
        break;
    }
    return mouse.handle(e) || QWidget::event(e);
}

void SpeedButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const bool sunken = down || mouse.leftHeld();
    // A flat button that stays down shows the platform's face for it, a light
    // dither of highlight and button face, while the pointer is not over it:
    // any caption colour stays readable on it, where the panel's colour
    // beneath may be as dark as the caption.
    if (down && !hovered) {
        painter.fillRect(rect(), buttonFace);
        painter.fillRect(rect(), QBrush(highlight, Qt::Dense4Pattern));
    }
    if (sunken || hovered) {
        // Flat buttons show their edge only while pointed at or down.
        const QColor light(255, 255, 255, 180), dark(0, 0, 0, 140);
        DeviceFrame(painter, rect()).ring(sunken ? dark : light, sunken ? light : dark, allEdges);
    }
    const QPoint shift = sunken ? QPoint(1, 1) : QPoint(0, 0);
    if (const QPixmap &face = glyph(); !face.isNull()) {
        const QSize size = face.deviceIndependentSize().toSize();
        const QPoint origin((width() - size.width()) / 2, (height() - size.height()) / 2);
        painter.drawPixmap(origin + shift, face);
    }
    if (!text.isEmpty()) {
        painter.setPen(textColor);
        painter.setFont(font());
        const Qt::Alignment align =
            Qt::AlignVCenter | (fromLeft ? Qt::AlignLeft : Qt::AlignHCenter);
        painter.drawText(rect().translated(shift), align | Qt::TextSingleLine, text);
    }
}

} // namespace ctl
