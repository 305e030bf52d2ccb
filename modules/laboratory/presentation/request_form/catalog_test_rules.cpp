/*
 * Decides which catalog versions can be ordered and how they read in the picker. Scope, status and
 * category come from the version's free-form configuration, read through one helper that copes
 * with missing keys and other value types. The text search applies the ordering rule first, so a
 * match on the name alone is not enough.
 */
#include "modules/laboratory/presentation/request_form/catalog_test_rules.h"

#include "modules/laboratory/contracts/common/lab_localized_name.h"

namespace nuvra::lab {

// A string comes back bare, because dump would wrap it in quotes; other values use their JSON
// text, so 2 gives "2" and true gives "true".
std::optional<QString> catalogConfigText(const LabTestVersionDTO& version, const char* key) {
    if (!version.configuration.is_object()) return std::nullopt;
    const auto found = version.configuration.find(key);
    if (found == version.configuration.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return QString::fromStdString(found->get<std::string>());
    return QString::fromStdString(found->dump());
}

// A missing or null scope counts as FACILITY, but a missing status rules the version out. An
// active version with just version_status "published" passes, as case is ignored; with no status
// it fails.
bool isSelectableCatalogTest(const LabTestVersionDTO& version) {
    const QString scope = catalogConfigText(version, "scope").value_or(QStringLiteral("FACILITY")).toUpper();
    const std::optional<QString> status = catalogConfigText(version, "version_status");
    const bool scoped = scope == QLatin1String("FACILITY") || scope == QLatin1String("ORGANIZATION");
    return scoped && version.isActive && status && status->toUpper() == QLatin1String("PUBLISHED");
}

std::vector<LabTestVersionDTO> selectableCatalogTests(const std::vector<LabTestVersionDTO>& versions) {
    std::vector<LabTestVersionDTO> kept;
    for (const LabTestVersionDTO& version : versions) {
        if (isSelectableCatalogTest(version)) kept.push_back(version);
    }
    return kept;
}

// The text is trimmed and lowercased, so " GLU " finds a test named "Glucose". It may match
// anywhere in the code or in either name.
std::vector<LabTestVersionDTO> matchingCatalogTests(const std::vector<LabTestVersionDTO>& versions, const QString& text) {
    const QString needle = text.trimmed().toLower();
    std::vector<LabTestVersionDTO> kept;
    for (const LabTestVersionDTO& version : selectableCatalogTests(versions)) {
        if (needle.isEmpty() || version.testDefinitionId.toLower().contains(needle) ||
            version.nameAr.toLower().contains(needle) || version.nameEn.toLower().contains(needle)) {
            kept.push_back(version);
        }
    }
    return kept;
}

QString resolveLocalizedName(const QString& nameAr, const QString& nameEn, const QString& languageCode) {
    return labLocalizedName(nameAr, nameEn, languageCode);
}

QString catalogTestTitle(const LabTestVersionDTO& version, const QString& languageCode) {
    const QString name = resolveLocalizedName(version.nameAr, version.nameEn, languageCode);
    if (version.testDefinitionId.isEmpty()) return name;
    return version.testDefinitionId + QStringLiteral(" — ") + name;
}

QString catalogTestSubtitle(const LabTestVersionDTO& version) {
    QString subtitle = QStringLiteral("v") + version.versionNumber;
    const std::optional<QString> category = catalogConfigText(version, "category");
    // The comparison is case-sensitive, so "custom tests" would still be shown after the version.
    if (category && !category->isEmpty() && *category != QLatin1String("Custom Tests")) {
        subtitle += QStringLiteral(" • ") + *category;
    }
    return subtitle;
}

}  // namespace nuvra::lab
