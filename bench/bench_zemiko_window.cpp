// The subject of the start-up benchmark: Zemiko's windows started as the
// program starts them, reporting when both start windows are shown.
#include "ShownProbe.h"
#include "Zemiko.h"
#include "controls/Application.h"
#include "controls/Scale.h"

int main(int argc, char **argv) {
    ctl::fitScaleToStartScreen(argc, argv); // as main() does
    QApplication app(argc, argv);
    const ctl::FontsAhead fonts; // as main() does
    ZemikoWindows windows;
    reportWhenShown(app);
    return app.exec();
}
