#pragma once

#include "platform/common/json.h"

#include <QString>

#include <string>

namespace nuvra::sandbox::security {

// The role's name in each interface language, as `<prefix>_ar`, `<prefix>_en`,
// `<prefix>_ku` and `<prefix>_tr`: the packaged catalogs' name of the role
// code, or `storedName` for a role they do not name (an organization's own).
Json roleNamesByLanguage(const QString& code, const std::string& storedName, const std::string& prefix);

}  // namespace nuvra::sandbox::security
