#include "controls/WindowManager.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_WIN

// Qt makes a window's transient parent its owner as it shows the window.
void ctl::keepOffTaskBar(QWidget *window, QWidget *owner) {
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

#else

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace ctl {

namespace {
xcb_atom_t atom(xcb_connection_t *connection, const char *name) {
    const auto cookie = xcb_intern_atom(connection, 0, std::strlen(name), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}
} // namespace

// The owner is left out: a transient window would stay above it.
void keepOffTaskBar(QWidget *window, QWidget *) {
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) return; // not on X11
    // Qt keeps states it does not manage itself when it writes its own at map
    // time. The atoms are asked for once: each question is a round trip.
    static const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
    static const xcb_atom_t skip[] = {atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                                      atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
}

} // namespace ctl

#endif
