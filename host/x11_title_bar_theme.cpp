/*
 * Writes the theme variant as a window property over Qt's own xcb connection. apply first rules
 * out sessions without X11, then looks up the two atoms it needs, and sets the property only when
 * both exist.
 */
#include "host/x11_title_bar_theme.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace nuvra::host {

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    // The 0 asks the server to create the atom if it does not exist yet, so the first program to
    // use the name also gets one.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    // xcb hands over replies allocated with malloc, so the caller frees them.
    std::free(reply);
    return atom;
}

}  // namespace

void X11TitleBarTheme::apply(QWidget* window, bool dark) {
    // Other platforms (offscreen among them) may offer the interface without a display.
    if (!qGuiApp || !window || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return;
    }
    const xcb_atom_t property = internAtom(connection, "_GTK_THEME_VARIANT");
    const xcb_atom_t type = internAtom(connection, "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE) {
        return;
    }
    const char* variant = dark ? "dark" : "light";
    // Format 8 means bytes, and the length leaves out the terminating zero: 4 for "dark", 5 for
    // "light".
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), property, type, 8,
                        static_cast<uint32_t>(std::strlen(variant)), variant);
    // xcb buffers requests; without the flush the change could wait until something else sends the
    // buffer.
    xcb_flush(connection);
}

}  // namespace nuvra::host
