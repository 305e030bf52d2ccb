#include "host/command_line_arguments.h"
#include "host/host_platform.h"
#include "host/portal_theme_source.h"
#include "host/x11_title_bar_theme.h"

#include <QDir>
#include <QFileInfo>

#include <chrono>

namespace nuvra::host {

namespace {

// Long enough for a running portal, short enough that a portal being started
// by the bus does not keep the setting unknown for long.
constexpr std::chrono::milliseconds kPortalTimeout{1500};

// A session bus that exists; without one, libdbus would try to launch a new
// bus daemon that outlives the program.
bool sessionBusAvailable() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(QDir(runtimeDir).filePath(QStringLiteral("bus")));
}

}  // namespace

void prepareConsole() {}

void initializeCom() {}

void releaseCom() {}

std::vector<std::string> commandLineArgumentsUtf8(int argc, const char* const* argv) { return argumentsFromArgv(argc, argv); }

bool canOpenWindows(std::string& hint) {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return true;
    }
    hint =
        "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Run the program under a virtual X server, for example: xvfb-run -a nuvra_frontend_workspace\n"
        "or without any window on screen: QT_QPA_PLATFORM=offscreen nuvra_frontend_workspace\n";
    return false;
}

std::unique_ptr<SystemThemeSource> createSystemThemeSource() {
    QDBusConnection bus =
        sessionBusAvailable() ? QDBusConnection::sessionBus() : QDBusConnection(QStringLiteral("nuvra-no-session-bus"));
    return std::make_unique<PortalThemeSource>(bus, kPortalTimeout);
}

std::unique_ptr<TitleBarTheme> createTitleBarTheme() { return std::make_unique<X11TitleBarTheme>(); }

}  // namespace nuvra::host
