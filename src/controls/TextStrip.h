#pragma once

#include <QWidget>

namespace ctl {

// A read-only line of centred text in a design font and colours, drawn as a
// frameless read-only line edit draws it, except that a text wider than the
// strip is drawn whole in a smaller size rather than cut at the strip's end.
// It takes no input and no focus. Painted by hand: a line edit lays its text
// out in the default font as it is made and again at each change, loading
// fonts the hidden windows' strips do not need yet.
class TextStrip : public QWidget {
    Q_OBJECT

public:
    TextStrip(QWidget *parent, const QString &name, const QRect &geometry);

    void setColors(const QColor &background, const QColor &text);
    void setText(const QString &text);
    const QString &text() const { return shown; }
    void clear() { setText({}); }
    // The font the text is drawn in: the design font, or for a text too wide
    // for it the largest smaller size in which the text fits.
    QFont shownFont() const;

signals:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString shown;
};

} // namespace ctl
