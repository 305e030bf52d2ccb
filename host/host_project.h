#pragma once

#include "host/engine/project.h"

#include <string>
#include <vector>

namespace nuvra::host {

// The compiled application as found in the data folder beside the program.
engine::Project projectFromDataFolder(const QString& dataFolder, std::vector<std::string> arguments);

}  // namespace nuvra::host
