#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include <QString>

#include <vector>

namespace nuvra::lab::catalog {

// The configuration's "scope" as text, upper-cased; "FACILITY" when absent.
QString labVersionScope(const LabTestVersionDTO& version);

// The versions shown under `scope` (GLOBAL also takes PLATFORM) whose Arabic
// name, English name or code contains the trimmed query, ignoring case.
std::vector<LabTestVersionDTO> labFilterByScope(const std::vector<LabTestVersionDTO>& versions, const QString& scope,
                                                const QString& query);

// The configuration's "version_status", else PUBLISHED for an active
// version and DRAFT for an inactive one; upper-cased.
QString labVersionStatusText(const LabTestVersionDTO& version);
bool labIsActivePublished(const LabTestVersionDTO& version);

enum class LabVersionBadge { active, draft, archived, inactive };
LabVersionBadge labVersionBadge(const LabTestVersionDTO& version);
// The "laboratory" key of the badge's label.
const char* labVersionBadgeKey(LabVersionBadge badge);

// Arabic when the application speaks Arabic or the locale is Arabic.
bool labCatalogUsesArabic();
QString labVersionDisplayName(const LabTestVersionDTO& version, bool arabic);
QString labParameterDisplayName(const LabTestParameterDefinitionDTO& parameter, bool arabic);

// What the empty state's builder button opens: an unsaved test that saves
// as a new version, since "new" is no server id.
LabTestVersionDTO labNewTestPlaceholder();

}  // namespace nuvra::lab::catalog
