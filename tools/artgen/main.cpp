#include "Art.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <map>

namespace art {
std::map<QString, std::pair<Renderer, Scales>> &renderers();
int &scaleSetting();
QString &rootFolder();
QString &webSetting();
QString &emailSetting();
} // namespace art

int main(int argc, char *argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders every picture of Zemiko.");
    parser.addHelpOption();
    parser.addOption({"root", "Repository folder.", "folder", "."});
    parser.addOption({"web", "Maker's web address.", "address", art::webAddress()});
    parser.addOption({"email", "Maker's e-mail address.", "address", art::email()});
    parser.addPositionalArgument("renderers", "Renderers to run (all when none is named).");
    parser.process(app);
    art::rootFolder() = parser.value("root");
    art::webSetting() = parser.value("web");
    art::emailSetting() = parser.value("email");

    const QStringList wanted = parser.positionalArguments();
    for (const auto &[name, renderer] : art::renderers()) {
        if (!wanted.isEmpty() && !wanted.contains(name)) continue;
        const auto [render, scales] = renderer;
        for (const int scale : {1, 2}) {
            if (scale == 2 && scales == art::Scales::oneOnly) continue;
            qInfo("rendering %s at %dx", qPrintable(name), scale);
            art::scaleSetting() = scale;
            render();
        }
    }
    return 0;
}
