#include "Zemiko.h"
#include "controls/Application.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const ctl::FontsAhead fonts;
    // What the executable's version record says on the original platform.
    QApplication::setApplicationName(QStringLiteral("Zemiko"));
    QApplication::setApplicationVersion(QStringLiteral("2.2.1.0"));
    ZemikoWindows windows;
    return app.exec();
}
