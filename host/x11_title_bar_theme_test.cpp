/*
 * Applies the theme to a real X11 window and reads the property back from the server. Both use the
 * same connection, so the server handles the write before the read. The test skips itself where
 * there is no X connection.
 */
#include "host/x11_title_bar_theme.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

std::string readVariant(xcb_connection_t* connection, xcb_window_t window) {
    const char* name = "_GTK_THEME_VARIANT";
    // The 1 means look up only, so reading never creates the atom that apply is expected to
    // create.
    auto* atom = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(name), name), nullptr);
    if (!atom) {
        return {};
    }
    auto* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 64), nullptr);
    std::free(atom);
    if (!reply) {
        return {};
    }
    // The value has no terminating zero, so the string is built from pointer and length.
    std::string value(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

TEST(X11TitleBarTheme, SetsTheGtkThemeVariantOfTheTopLevelWindow) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) {
        GTEST_SKIP() << "needs an X server (run under xvfb-run with QT_QPA_PLATFORM=xcb)";
    }
    QWidget window;
    // Forces the native window into being without showing it.
    window.winId();
    nuvra::host::X11TitleBarTheme theme;
    theme.apply(&window, true);
    EXPECT_EQ(readVariant(x11->connection(), window.winId()), "dark");
    // The second call must replace the value, not append to it.
    theme.apply(&window, false);
    EXPECT_EQ(readVariant(x11->connection(), window.winId()), "light");
}

}  // namespace
