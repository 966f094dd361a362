#include "controls/Scale.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace ctl {

namespace {

struct Free {
    void operator()(void *reply) const { std::free(reply); }
};
template <class Reply> using Owned = std::unique_ptr<Reply, Free>;

xcb_intern_atom_cookie_t askAtom(xcb_connection_t *connection, const char *name) {
    return xcb_intern_atom(connection, 1, std::strlen(name), name);
}

xcb_get_property_cookie_t askProperty(xcb_connection_t *connection, xcb_window_t root,
                                      xcb_intern_atom_cookie_t atom, xcb_atom_t type) {
    Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, atom, nullptr));
    return xcb_get_property(connection, 0, root, reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE),
                            type, 0, 1 << 16);
}

QByteArray value(xcb_connection_t *connection, xcb_get_property_cookie_t cookie) {
    Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply) return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// Xft.dpi from the resources the desktop set on the root window, as Qt reads it.
qreal xftFactor(const QByteArray &resources) {
    for (const QByteArray &line : resources.split('\n'))
        if (line.startsWith("Xft.dpi:")) {
            const int dpi = line.mid(8).trimmed().toInt();
            if (dpi > 0) return dpi / 96.0;
        }
    return 1;
}

} // namespace

// The root window of the default screen: its size, the work area the window
// manager reports for the current desktop (_NET_WORKAREA), and Xft.dpi. The
// requests go out together, so the answers take two round trips.
std::optional<StartScreen> probeStartScreen(const char *display) {
    int number = 0;
    xcb_connection_t *connection = xcb_connect(display, &number);
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t *)> closing(connection,
                                                                                  xcb_disconnect);
    if (xcb_connection_has_error(connection)) return std::nullopt;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (; it.rem && number > 0; --number)
        xcb_screen_next(&it);
    if (!it.rem) return std::nullopt;
    const xcb_screen_t *root = it.data;
    const auto workAreaAtom = askAtom(connection, "_NET_WORKAREA");
    const auto desktopAtom = askAtom(connection, "_NET_CURRENT_DESKTOP");
    const auto workArea = askProperty(connection, root->root, workAreaAtom, XCB_ATOM_CARDINAL);
    const auto desktop = askProperty(connection, root->root, desktopAtom, XCB_ATOM_CARDINAL);
    const auto resources = xcb_get_property(connection, 0, root->root, XCB_ATOM_RESOURCE_MANAGER,
                                            XCB_ATOM_STRING, 0, 1 << 16);

    StartScreen screen;
    screen.geometry = QRect(0, 0, root->width_in_pixels, root->height_in_pixels);
    screen.available = screen.geometry;
    const QByteArray areas = value(connection, workArea);
    const QByteArray current = value(connection, desktop);
    uint32_t index = 0;
    if (current.size() == 4) std::memcpy(&index, current.constData(), 4);
    if (areas.size() >= qsizetype(16 * (index + 1))) {
        uint32_t area[4];
        std::memcpy(area, areas.constData() + 16 * index, 16);
        screen.available =
            QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) & screen.geometry;
    }
    screen.systemFactor = xftFactor(value(connection, resources));
    return screen;
}

} // namespace ctl
