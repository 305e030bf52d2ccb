/*
 * Looks for a session bus through the environment and the file system alone, without connecting to
 * anything.
 */
#include "platform/common/session_bus.h"

#include <QDir>
#include <QFileInfo>

namespace nuvra {

bool sessionBusExists() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeDir.isEmpty() && QFileInfo::exists(QDir(runtimeDir).filePath(QStringLiteral("bus")));
}

}  // namespace nuvra
