#pragma once

#include <QString>

#include <string>
#include <vector>

namespace nuvra::engine {

// What the host tells the engine about the compiled application. Relative
// paths are resolved against the program's folder.
struct Project {
    QString assetsPath;
    QString icuDataPath;
    QString applicationLibraryPath;
    // Empty: the application's default entry.
    QString entryPointName;
    // UTF-8 texts, handed to the entry unchanged.
    std::vector<std::string> entryArguments;
};

}  // namespace nuvra::engine
