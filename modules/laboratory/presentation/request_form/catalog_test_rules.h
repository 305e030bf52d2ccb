#pragma once

#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra::lab {

// A version may be ordered when its scope is the facility's or the
// organization's, it is active and it is published.
bool isSelectableCatalogTest(const LabTestVersionDTO& version);
std::vector<LabTestVersionDTO> selectableCatalogTests(const std::vector<LabTestVersionDTO>& versions);
// The selectable versions whose code or names contain `text` (any case);
// all of them for an empty text.
std::vector<LabTestVersionDTO> matchingCatalogTests(const std::vector<LabTestVersionDTO>& versions, const QString& text);

// The configuration value under `key` in text form; none when absent or null.
std::optional<QString> catalogConfigText(const LabTestVersionDTO& version, const char* key);

// English name for English, else the Arabic name, else the English one.
QString resolveLocalizedName(const QString& nameAr, const QString& nameEn, const QString& languageCode);
// "CODE — name", or the name alone without a code.
QString catalogTestTitle(const LabTestVersionDTO& version, const QString& languageCode);
// "v2.0", then " • category" unless it is empty or "Custom Tests".
QString catalogTestSubtitle(const LabTestVersionDTO& version);

}  // namespace nuvra::lab
