#pragma once

#include <QWidget>

namespace ctl {

// A read-only line of centred text in a design font and colours, drawn as a
// frameless read-only line edit draws it; a text wider than the strip shows
// from its start. It takes no input and no focus. Painted by hand: a line
// edit lays its text out in the default font as it is made and again at each
// change, loading fonts the hidden windows' strips do not need yet.
class TextStrip : public QWidget {
    Q_OBJECT

public:
    TextStrip(QWidget *parent, const QString &name, const QRect &geometry);

    void setColors(const QColor &background, const QColor &text);
    void setText(const QString &text);
    const QString &text() const { return shown; }
    void clear() { setText({}); }

signals:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString shown;
};

} // namespace ctl
