#pragma once

#include "controls/MouseEvents.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace ctl {

// A flat button with a glyph and/or a caption. Buttons of one parent that share
// a group index > 0 form a group in which exactly one is down once any was
// clicked; clicking the down button leaves it down.
class SpeedButton : public QWidget {
    Q_OBJECT

public:
    SpeedButton(QWidget *parent, const QString &name, const QRect &geometry);

    // The glyph is a picture compiled into the program; it is decoded the
    // first time it is needed, so a window that is never shown decodes none,
    // and in the device pixels of the button's screen.
    void setGlyph(const QString &resource);
    QString glyphSource() const { return faceSource; }
    const QPixmap &glyph() const;
    void setCaption(const QString &caption);
    QString caption() const { return text; }
    void setFontColor(const QColor &color);
    QColor fontColor() const { return textColor; }
    // The caption starts at the left edge instead of the middle.
    void setCaptionFromLeft(bool fromLeft);
    void setGroupIndex(int index) { group = index; }
    bool isDown() const { return down; }

    MouseEvents mouse{this, ClickOrder::UpThenClick};

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void pressIntoGroup();

    QString faceSource;
    mutable QPixmap face;
    QString text;
    QColor textColor = Qt::black;
    bool fromLeft = false;
    int group = 0;
    bool down = false;
    bool hovered = false;
};

} // namespace ctl
