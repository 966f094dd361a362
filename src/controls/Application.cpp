#include "controls/Application.h"

#include <QApplication>
#include <QFontDatabase>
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
            // On Windows a new hint box ends up in the system's colours (its
            // styles polish it so): the program's hint colour goes back on as it shows.
            static_cast<QWidget *>(watched)->setPalette(QToolTip::palette());
            return false;
        }
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType()) return false;
        auto *widget = static_cast<QWidget *>(watched);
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
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

namespace {

// Registered after the system's faces, the built-in ones stand in for any
// installed face of the same family and style. Once, and before Qt first makes
// its font list: a face added later throws the list away.
// The family name the font list gives the built-in faces: fontconfig and
// Windows name them "DejaVu Sans Condensed", FreeType alone (Qt's offscreen
// platform on Windows) "DejaVu Sans" with the style "Condensed".
QString &designFamily() {
    static QString family = QStringLiteral("DejaVu Sans Condensed");
    return family;
}

void registerDesignFaces() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const char *face :
             {":/fonts/DejaVuSansCondensed.ttf", ":/fonts/DejaVuSansCondensed-Bold.ttf"}) {
            // Stored uncompressed: Qt reads the face in place, without a copy.
            const QResource resource(QString::fromLatin1(face));
            const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size())));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) designFamily() = families.first();
        }
    });
}

} // namespace

FontsAhead::FontsAhead()
    // Qt's first font query calls FcInit() too; whichever comes second finds
    // the configuration made, as fontconfig makes it once, atomically. The
    // font list is made once, under Qt's own lock.
    : thread([] {
#ifndef Q_OS_WIN
        FcInit();
#endif
        registerDesignFaces();
        QFontDatabase::families();
    }) {
}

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
