#include "controls/RichEdit.h"

#include "controls/EvenLines.h"

#include <QPainter>

namespace ctl {

namespace {
bool isBlank(QChar c) {
    return c.unicode() <= u' ';
}
} // namespace

QStringList commaTextItems(const QString &commaText) {
    QStringList items;
    qsizetype i = 0;
    const qsizetype n = commaText.size();
    auto skipBlanks = [&] {
        while (i < n && isBlank(commaText[i]))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        const qsizetype start = i;
        while (i < n && !isBlank(commaText[i]) && commaText[i] != u',')
            ++i;
        items << commaText.mid(start, i - start);
        skipBlanks();
        if (i < n && commaText[i] == u',') {
            // A comma at the very end still closes an (empty) last item.
            if (i + 1 == n) items << QString();
            ++i;
            skipBlanks();
        }
    }
    return items;
}

RichEdit::RichEdit(QWidget *parent, const QString &name, const QRect &geometry)
    : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RichEdit::setColors(const QColor &back, const QColor &text) {
    background = back;
    textColor = text;
    update();
}

void RichEdit::setLines(const QStringList &lines) {
    shown = lines;
    update();
}

void RichEdit::setText(const QString &text) {
    setLines(text.isEmpty() ? QStringList() : text.split(u'\n'));
}

void RichEdit::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), background);
    // A flat box: one dark line around it.
    const QColor edge(105, 105, 105);
    DeviceFrame(painter, rect()).ring(edge, edge, allEdges);
    painter.setPen(textColor);
    painter.setFont(font());
    const int spacing = painter.fontMetrics().lineSpacing();
    QRect line(2, 2, width() - 4, spacing);
    for (const QString &text : shown) {
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
        line.translate(0, spacing);
    }
}

} // namespace ctl
