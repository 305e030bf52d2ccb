#pragma once

#include <QString>

namespace nuvra {

// What a person sees of a security role. `catalogName` is the role catalogue's
// name of the role in the interface language ("" when the caller has none);
// without it a role code ("FACILITY_ADMIN", "lab_viewer") reads as its
// packaged translation, an unknown code in words ("Quality lead"), and any
// other text (a name already) stays as it is, trimmed.
QString localizedRoleName(const QString& role, const QString& catalogName = {});

}  // namespace nuvra
