#pragma once

#include "controls/Errors.h"
#include "media/Media.h"

#include <QFont>
#include <QPoint>
#include <QRectF>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

// Records every media call instead of playing or loading; a path listed in
// `missing` fails to load the way a missing file does.
class RecordingMedia : public Media {
public:
    RecordingMedia();
    ~RecordingMedia() override;

    void playEmbeddedSound(int number) override;
    void playSoundFile(const QString &mediaPath) override;
    void loadPictureFile(const QString &mediaPath, ctl::Image &image) override;

    QList<int> embedded;
    QStringList files;
    // "path -> objectName" of each load, failed ones included.
    QStringList loads;
    QStringList missing;
    void clear();
};

// Loads pictures for real, from the media folders in the current directory;
// sounds are only noted.
class PictureMedia : public RecordingMedia {
public:
    void loadPictureFile(const QString &mediaPath, ctl::Image &image) override;
};

// Also notes with every embedded sound whether the window's loudspeaker
// picture was up as the sound started.
class SpeakerMedia : public RecordingMedia {
public:
    explicit SpeakerMedia(std::function<QWidget *()> loudspeaker)
        : loudspeaker(std::move(loudspeaker)) {}
    void playEmbeddedSound(int number) override {
        RecordingMedia::playEmbeddedSound(number);
        speakerUp << !loudspeaker()->isHidden();
    }
    QList<bool> speakerUp;

private:
    std::function<QWidget *()> loudspeaker;
};

// Collects error reports instead of showing a modal box.
class ReportRecorder {
public:
    ReportRecorder();
    ~ReportRecorder();
    void install();
    QStringList messages;
};

// While it lives, reports come up in the real modal box, which it closes as
// soon as it shows (counting them); then the recorder is back.
class RealErrorBoxes {
public:
    explicit RealErrorBoxes(ReportRecorder &recorder);
    ~RealErrorBoxes();
    int shown = 0;
    // Runs while each box is up, just before it is closed: what the user does
    // meanwhile. What the window system then tells as the box goes (where the
    // pointer is) comes before the handler that raised the report goes on.
    std::function<void()> whileUp;

private:
    ReportRecorder &recorder;
    QTimer closer;
};

// Finds a top-level window by its objectName; fails the test if absent.
QWidget *topLevel(const QString &name);

// Finds a control of a window by its objectName; fails the test if absent.
template <class T = QWidget> T *control(QWidget *window, const QString &name) {
    auto *found = window->findChild<T *>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// A table of controls for checkDesign: the columns, then one row each.
void addDesignColumns();
void designRow(const char *name, const char *parent, QRect geometry, const char *hint);
// Checks a control of a window: its parent, place and size, and hint.
void checkDesign(QWidget *window, const QString &name, const QString &parent, const QRect &geometry,
                 const QString &hint);

// Where a control's own drawing (its text, not its background) puts ink,
// in its coordinates; empty if it draws nothing. What it draws beyond its
// edges is lost, as on the screen.
QRect inkOf(QWidget *control);
// Where the ink of a text lies, relative to its baseline's start.
QRectF inkOfText(const QFont &font, const QString &text);

// Mouse input as the window system sends it: through the control's top-level
// QWindow, so Qt itself finds the widget under the pointer and sends the enter
// and leave events a real pointer would cause. Positions are in the control's
// own coordinates; the window must be shown.
namespace input {
void move(QWidget *widget, QPoint pos = {2, 2});
// Moves the pointer to a point of the window outside the control.
void leave(QWidget *widget);
void press(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {2, 2});
void release(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {2, 2});
void doubleClick(QWidget *widget, QPoint pos = {2, 2});
void click(QWidget *widget, Qt::MouseButton button = Qt::LeftButton, QPoint pos = {2, 2});
} // namespace input

// While it lives, the system's first folder of own media (the user's on Linux,
// the one for all users on Windows) is `path`, below the scratch folder given.
class OwnMediaFolder {
public:
    explicit OwnMediaFolder(const QString &scratch);
    ~OwnMediaFolder();
    OwnMediaFolder(const OwnMediaFolder &) = delete;
    OwnMediaFolder &operator=(const OwnMediaFolder &) = delete;
    QString path;

private:
    const char *variable;
    QByteArray before;
};
