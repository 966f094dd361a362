#include "controls/FittingView.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>

namespace ctl {

FittingView::FittingView(QWidget *parent)
    : QGraphicsView(parent) {
    setObjectName(QStringLiteral("fittingView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Pictures drawn smaller are filtered; lines and texts are drawn at the
    // transformed size.
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                   QPainter::SmoothPixmapTransform);
    // The content repaints itself often (the info window's outlines, the
    // clock): only what changed is drawn again.
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setScene(new QGraphicsScene(this));
    proxy = new QGraphicsProxyWidget;
    scene()->addItem(proxy);
}

void FittingView::fit(QWidget *content, qreal factor) {
    if (proxy->widget() != content) {
        content->setParent(nullptr);
        proxy->setWidget(content);
    }
    setTransform(QTransform::fromScale(factor, factor));
    // The scene is the content and nothing around it, so nothing scrolls.
    setSceneRect(QRectF(QPointF(0, 0), content->size()));
}

QWidget *FittingView::release() {
    QWidget *content = proxy->widget();
    proxy->setWidget(nullptr);
    return content;
}

QWidget *FittingView::content() const {
    return proxy->widget();
}

QWidget *shownWindow(QWidget *control) {
    QWidget *top = control->window();
    for (QGraphicsProxyWidget *through = top->graphicsProxyWidget(); through && through->scene();
         through = top->graphicsProxyWidget()) {
        const QList<QGraphicsView *> views = through->scene()->views();
        if (views.isEmpty()) break;
        top = views.first()->window();
    }
    return top;
}

QWidget *controlAt(QWidget *window, QPoint pos) {
    QWidget *under = window->childAt(pos);
    auto *view = under ? qobject_cast<QGraphicsView *>(under->parentWidget()) : nullptr;
    if (!view || under != view->viewport()) return under;
    const QPoint inView = under->mapFrom(window, pos);
    auto *item = qgraphicsitem_cast<QGraphicsProxyWidget *>(view->itemAt(inView));
    if (!item || !item->widget()) return nullptr;
    const QPoint inContent = item->mapFromScene(view->mapToScene(inView)).toPoint();
    QWidget *control = item->widget()->childAt(inContent);
    return control ? control : item->widget();
}

} // namespace ctl
