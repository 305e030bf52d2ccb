#pragma once

#include <QString>

namespace nuvra::testing {

// A file of the build, given by its path from the test programs' folder (see
// nuvra_test_built_files in cmake/Nuvra.cmake), as an absolute path.
QString buildFile(const char* pathFromTestPrograms);

}  // namespace nuvra::testing
