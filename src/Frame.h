#pragma once

#include "controls/Form.h"
#include "controls/Panel.h"

class QPainter;
class QScrollArea;
class Surface;

namespace ctl {
class FittingView;
}

// What distinguishes one module window's frame from another's.
struct FrameDesign {
    QString name;  // instance name, also the objectName
    QString title; // first piece of the caption
    int spacesAfterTitle;
    QString panelName;
    QSize panelSize;
    QColor panelColor;
    enum class Icon { Application, Module } icon;
};

// Caption of a module window: title, a run of spaces, the product and version,
// 43 spaces and the maker's web address.
QString moduleCaption(const QString &title, int spacesAfterTitle);

// The frame all five module windows share: size, place, colour, caption and
// icon; centring at creation, Esc hides, the main panel kept centred on resize;
// scroll bars when the content does not fit. Where the window is too small for
// its panel at the scale Qt draws at (a small screen, or maximised there), the
// content is drawn smaller, whole, in a fitting view. Hiding never resets anything.
class ModuleWindow : public ctl::Form {
public:
    explicit ModuleWindow(const FrameDesign &design);

    // Place of a panel centred in a client area; each halving truncates toward
    // zero before the subtraction, and negative results stand.
    static QPoint centeredPanelPos(QSize client, QSize panel);

    ctl::Panel *mainPanel() const { return panel; }
    // The window's own surface, which shows around the main panel.
    QWidget *surface() const;
    QSize clientSize() const { return size(); }

protected:
    // The frame steps; a window's own creation steps follow in its override.
    void FormCreate() override;
    void FormKeyPress(QChar key) override;
    void FormResize() override;
    void FormScreenChange() override;
    // The window's own surface, where the main panel does not cover it: drawn
    // over its colour on every paint, and clicked (left press and release on it).
    virtual void FormPaint(QPainter &painter) { Q_UNUSED(painter); }
    virtual void FormClick() {}

private:
    friend class Surface;
    // The factor the content is drawn at: below 1, in the fitting view.
    qreal fitFactor() const;
    void placeFitted(qreal factor);
    void placeScrolled();

    // Below 1 where the window does not fit its screen: the start screen's
    // until the window moves to another.
    qreal screenFit;
    QScrollArea *scroller;
    ctl::FittingView *fitting = nullptr; // made the first time it is needed
    Surface *content;
    ctl::Panel *panel;
};
