#pragma once

#include <QObject>
#include <array>
#include <memory>

class QWidget;

// The six windows of the program, each made once and destroyed in the reverse
// of the design's order (info, board, handwriting, calendar, numbers, main
// menu). The start windows, the main menu and then the board, are made and
// shown at once; the four hidden module windows follow in the design's order
// once both start windows have painted, or as the first input or close
// reaches a start window, should that come sooner: no input finds a window
// not yet made.
class ZemikoWindows : public QObject {
public:
    ZemikoWindows();
    ~ZemikoWindows() override;
    QWidget *mainWindow() const { return windows.front().get(); }

    // Makes the hidden windows now, unless they are made already.
    void finishStart();
    bool started() const { return finished; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether the start windows were still watched, as they are no longer.
    bool stopWatching();

    // In the design's order of making.
    std::array<std::unique_ptr<QWidget>, 6> windows;
    // The start windows not yet painted.
    QList<QObject *> unpainted;
    bool finished = false;
};

// The first application title, before the main menu replaces it.
extern const char *const startTitle;
