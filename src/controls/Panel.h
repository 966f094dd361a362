#pragma once

#include <QColor>
#include <QWidget>

namespace ctl {

enum class Bevel { None, Raised, Lowered };

// A rectangle of colour that holds other controls, with optional bevels and a
// single border line.
class Panel : public QWidget {
    Q_OBJECT

public:
    Panel(QWidget *parent, const QString &name, const QRect &geometry, const QColor &color);

    void setColor(const QColor &color);
    QColor color() const { return fill; }
    void setBevels(Bevel outer, Bevel inner, bool singleBorder);
    // Which edges the bevels draw (not the single border); all four by default.
    void setBevelEdges(Qt::Edges edges);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill;
    Bevel outer = Bevel::None;
    Bevel inner = Bevel::None;
    bool border = false;
    Qt::Edges edges = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
};

} // namespace ctl
