#pragma once

// Routes the laboratory stand-in's tests call.

#include <QString>

namespace nuvra::sandbox::labtest {

// The root of the laboratory routes.
inline const QString kLab = QStringLiteral("/api/v1/laboratory/");

}  // namespace nuvra::sandbox::labtest
