#pragma once

#include "modules/enterprise_admin/integration/localization_adapter.h"

#include <QString>

#include <optional>

namespace nuvra::design {
struct NuvraWizardParams;
}

namespace nuvra::invitation_texts {

// A key of the module's namespace with its built-in fallback, if any.
inline QString text(const char* key, const char* fallback = nullptr) {
    return eaTr(QString::fromLatin1(key), {}, fallback ? std::optional(QString::fromUtf8(fallback)) : std::nullopt);
}

// The role name in the interface language, else in the other one.
QString roleName(const QString& nameAr, const QString& nameEn);
// A status as the filter offers it.
QString statusLabel(const QString& status);
// A wizard frame at `step` with the module's Back, Next and Submit labels;
// the caller adds what the buttons do.
design::NuvraWizardParams wizardParams(const char* titleKey, const char* titleFallback, int step, int stepCount, bool busy,
                                       const std::optional<QString>& error);

}  // namespace nuvra::invitation_texts
