#pragma once

#include "modules/enterprise_admin/document_registry/contracts/document_registry_records.h"

#include <QString>

#include <optional>

namespace nuvra {

// The first draft version in the order of the scheme's versions.
std::optional<DocumentNumberingSchemeVersionDTO> firstDraftVersion(const DocumentNumberingSchemeDTO& scheme);
// The active version's pattern, else the default pattern.
QString shownSchemePattern(const DocumentNumberingSchemeDTO& scheme);
// "ACTIVE" for active schemes, "INACTIVE" for every other status.
QString schemeStatusChipText(SchemeStatus status);
QString resetPolicyLabel(ResetPolicy policy);

}  // namespace nuvra
