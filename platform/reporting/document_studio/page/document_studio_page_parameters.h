#pragma once

#include <QString>

#include <optional>

namespace nuvra::reporting {

// What the studio page is opened with. An empty tenant or facility means the
// caller has no usable scope: the page then makes no runtime at all.
struct DocumentStudioPageParameters {
    QString applicationCode = QStringLiteral("laboratory.construction");
    QString tenantId;
    QString facilityId;
    bool canEditTemplates = false;
    // None or empty: a new document.
    std::optional<QString> reportUuid;

    bool hasUsableScope() const { return !tenantId.isEmpty() && !facilityId.isEmpty(); }
    // The template to load, when there is one.
    std::optional<QString> templateToLoad() const;

    friend bool operator==(const DocumentStudioPageParameters&, const DocumentStudioPageParameters&) = default;
};

// The runtime is rebuilt only when the permission, tenant, facility or
// template changes; the application code alone keeps it.
bool studioRuntimeScopeChanged(const DocumentStudioPageParameters& before, const DocumentStudioPageParameters& after);

}  // namespace nuvra::reporting
