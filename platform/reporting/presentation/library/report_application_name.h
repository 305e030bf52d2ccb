#pragma once

#include <QString>

namespace nuvra::reporting {

// The name, in the interface language, of the application whose reporting
// code (or own code) is `applicationCode`; the code itself when no
// registered application answers to it.
QString reportApplicationName(const QString& applicationCode);

}  // namespace nuvra::reporting
