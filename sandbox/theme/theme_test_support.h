#pragma once

// The people the theme stand-in's tests sign in as.

#include <QString>

namespace nuvra::sandbox::themetest {

// The demo administrator.
inline const QString kAdmin = QStringLiteral("6f1c2a10-0000-4000-8000-000000001001");
// A laboratory technician, without the organization's management right.
inline const QString kTechnician = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");

}  // namespace nuvra::sandbox::themetest
