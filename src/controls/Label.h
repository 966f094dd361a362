#pragma once

#include "controls/MouseEvents.h"

#include <QLabel>
#include <functional>
#include <vector>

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
    // Makes the font smaller, down to 8 pixels, until each text fits the
    // label's width as it is now (a label sized to its text later keeps the
    // room it was given): some regional settings write a date or time wider
    // than the design meant, and some builds a longer address.
    void shrinkFontToFit(const QStringList &texts);
    // The contents margins that centre a caption in a label of the given font
    // and height by the ink of the given letters (their marks and tails) rather
    // than by the font's line: a stand-in font's line may put the dot of İ or
    // the breve of Ğ above the label's top. Labels given the same margins share
    // one baseline. Worked out once for a set of labels alike.
    static QMargins inkCentringMargins(const QFont &font, int height, const QString &letters);

    MouseEvents mouse{this, ClickOrder::ClickThenUp};

protected:
    bool event(QEvent *event) override;

private:
    // Measuring text loads its font, which a window hidden at start does not
    // need yet; so the two calls above wait until the label first shows.
    void whenShown(std::function<void()> measuring);
    std::vector<std::function<void()>> measuringWhenShown;
};

} // namespace ctl
