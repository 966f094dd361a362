#pragma once

#include <QWidget>

namespace ctl {

// A top-level window with the handlers a design binds: creation, key press
// (seen before any control when key preview is on), resize and close. Every
// handler runs through the error report.
class Form : public QWidget {
    Q_OBJECT

public:
    Form(const QString &name, Qt::WindowFlags flags);
    ~Form() override;

    // The left edge that centres a window of this outer width on a screen.
    // The subtraction comes first; the halving truncates toward zero.
    static int centeredLeft(int screenWidth, int outerWidth) {
        return (screenWidth - outerWidth) / 2;
    }
    // Centres the window across its screen, then keeps it within the screen's
    // available area. A maximised window stays where its state puts it.
    void CenterHorizontally();
    void setKeyPreview(bool on) { keyPreview = on; }
    // The window's width with its frame, as far as the window manager has told.
    int outerWidth() const;
    QSize outerSize() const;
    // Moves the window up (and left) as far as needed to lie within its
    // screen's available area (without task bar and panels), never past its
    // top or left edge.
    void keepWithinAvailableArea();
    // Creates the window: runs FormCreate, then shows it if its design is visible.
    void create(bool visible);
    // Keeps the window out of the task bar: the program has one entry there,
    // its main window's (the owner). It still has its own title bar.
    void setTaskBarOwner(QWidget *owner) { taskBarOwner = owner; }
    // Closing only hides the window, as it does every window but the main one.
    void setHideOnClose(bool hide) { hideOnClose = hide; }

protected:
    virtual void FormCreate() {}
    virtual void FormKeyPress(QChar key) { Q_UNUSED(key); }
    virtual void FormResize() {}
    virtual void FormClose() {}
    // Each time the window becomes the active window.
    virtual void FormActivate() {}
    // The window has moved to another screen; it then places itself there.
    virtual void FormScreenChange() {}

    bool event(QEvent *event) override;

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *taskBarOwner = nullptr;
    bool hideOnClose = false;
    bool keyPreview = false;
    bool recentreWhenFramed = false;
    bool screenWatched = false;
};

} // namespace ctl
