#pragma once

// The people the theme stand-in's tests sign in as.

#include "sandbox/demo_seed.h"

#include <QString>

namespace nuvra::sandbox::themetest {

// The demo administrator.
inline const QString& kAdmin = demo::users::admin;
// A laboratory technician, without the organization's management right.
inline const QString& kTechnician = demo::users::technician;

}  // namespace nuvra::sandbox::themetest
