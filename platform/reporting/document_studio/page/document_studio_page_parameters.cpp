/*
 * Decides which template an opened page loads and whether new parameters need a new runtime.
 */
#include "platform/reporting/document_studio/page/document_studio_page_parameters.h"

namespace nuvra::reporting {

std::optional<QString> DocumentStudioPageParameters::templateToLoad() const {
    if (!reportUuid || reportUuid->isEmpty()) return std::nullopt;
    return reportUuid;
}

bool studioRuntimeScopeChanged(const DocumentStudioPageParameters& before, const DocumentStudioPageParameters& after) {
    // Templates are compared through templateToLoad(), so going from none to an empty id counts as
    // no change.
    return before.canEditTemplates != after.canEditTemplates || before.tenantId != after.tenantId ||
           before.facilityId != after.facilityId || before.templateToLoad() != after.templateToLoad();
}

}  // namespace nuvra::reporting
