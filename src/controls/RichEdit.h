#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

namespace ctl {

// The items of a comma text, split as the original string lists do: items are
// separated by commas or blanks, blanks around items are dropped, and a comma
// with nothing before the next one gives an empty item.
QStringList commaTextItems(const QString &commaText);

// A read-only box of centred lines in a design font and colours, drawn from the
// top; it takes no input and no focus. Painted by hand: an editor widget would
// bring a cursor, a selection and a grey disabled look this box never has.
class RichEdit : public QWidget {
    Q_OBJECT

public:
    RichEdit(QWidget *parent, const QString &name, const QRect &geometry);

    void setColors(const QColor &background, const QColor &text);
    void setLines(const QStringList &lines);
    const QStringList &lines() const { return shown; }
    // Replaces the lines by the items of a comma text.
    void setCommaText(const QString &commaText) { setLines(commaTextItems(commaText)); }
    // The lines as one text, and back; an empty text leaves no line.
    void setText(const QString &text);
    QString text() const { return shown.join(u'\n'); }
    void clear() { setLines({}); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList shown;
    QColor background = Qt::white;
    QColor textColor = Qt::black;
};

} // namespace ctl
