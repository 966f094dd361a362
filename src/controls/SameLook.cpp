#include "controls/SameLook.h"

#include "controls/Application.h"

#include <QApplication>
#include <QCommonStyle>
#include <QWidget>

namespace ctl {

namespace {
// The colours the Linux style gives: a group, a role, its colour.
struct Colour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QRgb rgb;
};
const Colour linuxColours[] = {
    {QPalette::Active, QPalette::Text, 0x000000},
    {QPalette::Inactive, QPalette::Text, 0x000000},
    {QPalette::Disabled, QPalette::Text, 0xbebebe},
    {QPalette::Active, QPalette::Base, 0xffffff},
    {QPalette::Inactive, QPalette::Base, 0xffffff},
    {QPalette::Active, QPalette::Highlight, 0x308cc6},
    {QPalette::Inactive, QPalette::Highlight, 0x308cc6},
    {QPalette::Active, QPalette::HighlightedText, 0xffffff},
    {QPalette::Inactive, QPalette::HighlightedText, 0xffffff},
};
} // namespace

QStyle *plainStyle() {
    static QStyle *style = [] {
        auto *common = new QCommonStyle;
        common->setParent(qApp);
        return common;
    }();
    return style;
}

void lookTheSameEverywhere(QWidget *widget) {
    QPalette palette = widget->palette();
    for (const Colour &c : linuxColours)
        palette.setColor(c.group, c.role, QColor(c.rgb));
    widget->setPalette(palette);
    widget->setFont(designFont(standardTextHeight));
}

} // namespace ctl
