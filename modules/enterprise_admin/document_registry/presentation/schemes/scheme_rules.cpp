/*
 * Picks which version, pattern and label texts the scheme views show for a numbering scheme.
 */
#include "modules/enterprise_admin/document_registry/presentation/schemes/scheme_rules.h"

namespace nuvra {

std::optional<DocumentNumberingSchemeVersionDTO> firstDraftVersion(const DocumentNumberingSchemeDTO& scheme) {
    for (const auto& version : scheme.versions) {
        if (version.status == SchemeVersionStatus::draft) return version;
    }
    return std::nullopt;
}

QString shownSchemePattern(const DocumentNumberingSchemeDTO& scheme) {
    return scheme.activeVersion ? scheme.activeVersion->pattern : kDefaultNumberPattern;
}

// These texts are fixed literals, unlike the reset policy labels, which are looked up through
// registryText.
QString schemeStatusChipText(SchemeStatus status) {
    return status == SchemeStatus::active ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE");
}

QString resetPolicyLabel(ResetPolicy policy) {
    switch (policy) {
    case ResetPolicy::yearly: return registryText("reset_yearly");
    case ResetPolicy::monthly: return registryText("reset_monthly");
    case ResetPolicy::never: return registryText("reset_never");
    }
    // Reached only by a value outside the cases above, which gives an empty label.
    return {};
}

}  // namespace nuvra
