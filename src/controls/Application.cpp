#include "controls/Application.h"

#include "controls/SameLook.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGraphicsView>
#include <QHelpEvent>
#include <QPalette>
#include <QResource>
#include <QToolTip>
#include <QWidget>
#include <mutex>
#ifndef Q_OS_WIN
#include <fontconfig/fontconfig.h>
#endif

namespace ctl {

namespace {

struct HintSettings {
    QString title;
    int hidePause = 2500;
    bool show = true;
};

HintSettings &settings() {
    static HintSettings s;
    return s;
}

// Qt hides a tooltip after a time that depends on the text length; the windows
// want it up for as long as the pointer rests on the control, so every tooltip
// request is answered here with the application's own pause.
class HintFilter : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel")) {
            // Windows' styles paint a hint box in the system's colours, whatever
            // its palette: it is drawn as on Linux, in the program's hint colour.
            auto *tip = static_cast<QWidget *>(watched);
            tip->setStyle(plainStyle());
            tip->setPalette(QToolTip::palette());
            return false;
        }
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
        // A fitting view hands the request on to the control under the pointer.
        if (qobject_cast<QGraphicsView *>(widget->parentWidget())) return false;
        // Hints show over any window of the program while one of them is active.
        if (!settings().show || widget->toolTip().isEmpty() || !QApplication::activeWindow()) {
            QToolTip::hideText();
            return true;
        }
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), widget->toolTip(), widget, widget->rect(),
                           settings().hidePause);
        return true;
    }
};

} // namespace

QString applicationTitle() {
    return settings().title;
}
void setApplicationTitle(const QString &title) {
    settings().title = title;
}
void setHintHidePause(int milliseconds) {
    settings().hidePause = milliseconds;
}
int hintHidePause() {
    return settings().hidePause;
}
bool showHint() {
    return settings().show;
}
void setShowHint(bool on) {
    settings().show = on;
    if (!on) QToolTip::hideText();
}

void setHintColor(const QColor &color) {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, color);
    palette.setColor(QPalette::ToolTipText, colors::black);
    QToolTip::setPalette(palette);
}

QColor hintColor() {
    return QToolTip::palette().color(QPalette::ToolTipBase);
}

void installHints() {
    static HintFilter *filter = nullptr;
    if (filter) return;
    filter = new HintFilter;
    // Windows gives hints the system's face, missing in many a system.
    QToolTip::setFont(designFont(standardTextHeight));
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

namespace {

// The family name the font list gives the built-in faces: fontconfig and
// Windows name them "DejaVu Sans Condensed", FreeType alone (Qt's offscreen
// platform on Windows) "DejaVu Sans" with the style "Condensed".
QString &designFamily() {
    static QString family = QStringLiteral("DejaVu Sans Condensed");
    return family;
}

// The built-in faces, :/fonts/<file>. Registered once, and before Qt first
// makes its font list: a face added later throws the list away.
const char *const designFaces[] = {"DejaVuSansCondensed.ttf", "DejaVuSansCondensed-Bold.ttf"};

// A font configuration of the program's own, with no installed font in it:
// every text is drawn in the built-in faces, so the system's fonts would only
// cost start-up (reading the system's configuration and font list took more
// processor time than all else the program does before its windows show) and
// could put the system's copy of a built-in face in its place. The rendering
// settings are Debian's defaults but for hinting: none, as Qt draws at every
// scale but 1 anyway; FreeType's light hinting took a quarter of the
// instructions of the start windows' first paint. Windows has no fontconfig.
void configureBuiltInFacesOnly() {
#ifndef Q_OS_WIN
    static const char rules[] =
        "<fontconfig><match target=\"pattern\">"
        "<edit name=\"antialias\" mode=\"append\"><bool>true</bool></edit>"
        "<edit name=\"hintstyle\" mode=\"append\"><const>hintnone</const></edit>"
        "<edit name=\"lcdfilter\" mode=\"append\"><const>lcddefault</const></edit>"
        "</match></fontconfig>";
    FcConfig *config = FcConfigCreate();
    if (!config) return;
    // Should any step fail, fontconfig makes its plain configuration at Qt's first query.
    if (FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(rules), FcFalse) &&
        FcConfigBuildFonts(config))
        FcConfigSetCurrent(config);
    FcConfigDestroy(config);
#endif
}

void registerDesignFaces() {
    static std::once_flag once;
    std::call_once(once, [] {
        configureBuiltInFacesOnly();
        for (const char *face : designFaces) {
            // Stored uncompressed: Qt reads the face in place, without a copy.
            const QResource resource(QStringLiteral(":/fonts/") + QString::fromLatin1(face));
            const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) designFamily() = families.first();
        }
    });
}

} // namespace

FontsAhead::FontsAhead()
    // A design font asked for meanwhile waits for the faces to be registered;
    // the font list is made once, under Qt's own lock.
    : thread([] {
        registerDesignFaces();
        QFontDatabase::families();
    }) {}

QFont designFont(int pixelHeight, bool bold) {
    registerDesignFaces();
    QFont font(designFamily());
    // By its style name, the condensed face is chosen where the family holds wider ones too.
    font.setStyleName(bold ? QStringLiteral("Condensed Bold") : QStringLiteral("Condensed"));
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    // No ligatures: a font's "fi" drops the dot of i, and the child must tell i from ı.
    // Azerbaijani in Latin letters needs no shaping otherwise.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

} // namespace ctl
