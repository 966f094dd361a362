#pragma once

#include "controls/MouseEvents.h"

#include <QLabel>

namespace ctl {

// A caption in a design font and colour, opaque on its own background or
// transparent, either of fixed size or sized to its text.
class Label : public QLabel {
    Q_OBJECT

public:
    Label(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption);

    void setFontColor(const QColor &color);
    QColor fontColor() const;
    void setBackground(const QColor &color); // makes the label opaque
    QColor background() const;
    void setTransparent();
    // Shrinks or grows the label to its caption, keeping its top left corner.
    void sizeToText();
    // Centres a caption by the ink of the given letters (their marks and tails)
    // rather than by the font's line: a stand-in font's line may put the dot of
    // İ or the breve of Ğ above the label's top. Labels given the same letters
    // share one baseline. For a label of fixed size and font.
    void centreInkOf(const QString &letters);

    MouseEvents mouse{this, ClickOrder::ClickThenUp};

protected:
    bool event(QEvent *event) override;
};

} // namespace ctl
