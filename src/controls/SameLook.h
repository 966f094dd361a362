#pragma once

class QStyle;
class QWidget;

namespace ctl {

// Qt's own widgets (hints, the month calendar) drawn alike on every system,
// where each system's style would otherwise paint them in its own colours
// and fonts.

// A style that draws from the palette alone, as the Linux style draws hints.
QStyle *plainStyle();
// Gives the widget the colours of the Linux style for text, today's mark and
// other months' days, and the built-in face.
void lookTheSameEverywhere(QWidget *widget);
// The pixel height of those widgets' text.
constexpr int standardTextHeight = 12;

} // namespace ctl
