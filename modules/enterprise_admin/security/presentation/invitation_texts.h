#pragma once

#include "modules/enterprise_admin/integration/localization_adapter.h"

#include <QString>

namespace nuvra::invitation_texts {

// A key of the module's namespace with its built-in fallback.
inline QString text(const char* key, const char* fallback) {
    return eaTr(QString::fromLatin1(key), {}, QString::fromUtf8(fallback));
}

// The role name in the interface language, else in the other one.
QString roleName(const QString& nameAr, const QString& nameEn);
// A status as the filter offers it.
QString statusLabel(const QString& status);

}  // namespace nuvra::invitation_texts
