/*
 * Builds the engine's project by appending fixed file names to the data folder; only the library's
 * name depends on the platform.
 */
#include "host/host_project.h"

#include <utility>

namespace nuvra::host {

engine::Project projectFromDataFolder(const QString& dataFolder, std::vector<std::string> arguments) {
    engine::Project project;
    project.assetsPath = dataFolder + QStringLiteral("/assets");
    project.icuDataPath = dataFolder + QStringLiteral("/icudtl.dat");
#ifdef Q_OS_WIN
    project.applicationLibraryPath = dataFolder + QStringLiteral("/app.dll");
#else
    project.applicationLibraryPath = dataFolder + QStringLiteral("/libapp.so");
#endif
    // entryPointName is left empty, which selects the application's default entry.
    project.entryArguments = std::move(arguments);
    return project;
}

}  // namespace nuvra::host
