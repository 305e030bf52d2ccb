/*
 * Derives what the catalog shows from a version's fields and its JSON configuration: the scope
 * that decides its tab, the status text, the badge and the display name. The filter rests on
 * labVersionScope, and the badge on labVersionStatusText together with isActive, so changing
 * either reading moves versions between tabs or badges.
 */
#include "modules/laboratory/presentation/catalog/lab_catalog_rules.h"

#include "platform/localization/platform_localization_engine.h"

#include <QLocale>

namespace nuvra::lab::catalog {
namespace {

QString configurationText(const LabTestVersionDTO& version, std::string_view key) {
    return readText(version.configuration, key).trimmed();
}

QString firstNonEmpty(std::initializer_list<QString> texts) {
    for (const QString& text : texts) {
        if (!text.isEmpty()) return text;
    }
    return {};
}

}  // namespace

QString labVersionScope(const LabTestVersionDTO& version) {
    // A scope made of spaces trims to empty and so counts as FACILITY too.
    const QString scope = configurationText(version, "scope");
    return scope.isEmpty() ? QStringLiteral("FACILITY") : scope.toUpper();
}

std::vector<LabTestVersionDTO> labFilterByScope(const std::vector<LabTestVersionDTO>& versions, const QString& scope,
                                                const QString& query) {
    const QString wanted = scope.toUpper();
    // GLOBAL and PLATFORM form one group in both directions: asking for either lists versions
    // stored under either.
    const bool global = wanted == QLatin1String("GLOBAL") || wanted == QLatin1String("PLATFORM");
    const QString q = query.trimmed().toLower();
    std::vector<LabTestVersionDTO> kept;
    for (const LabTestVersionDTO& version : versions) {
        const QString own = labVersionScope(version);
        const bool inScope = global ? (own == QLatin1String("GLOBAL") || own == QLatin1String("PLATFORM")) : own == wanted;
        if (!inScope) continue;
        // A blank query skips the text match, so the whole scope is kept.
        if (!q.isEmpty() && !version.nameAr.toLower().contains(q) && !version.nameEn.toLower().contains(q) &&
            !version.testDefinitionId.toLower().contains(q)) {
            continue;
        }
        kept.push_back(version);
    }
    return kept;
}

QString labVersionStatusText(const LabTestVersionDTO& version) {
    // A stored status wins over isActive, so an inactive version can still read PUBLISHED.
    if (findMember(version.configuration, "version_status")) return readText(version.configuration, "version_status").toUpper();
    return version.isActive ? QStringLiteral("PUBLISHED") : QStringLiteral("DRAFT");
}

bool labIsActivePublished(const LabTestVersionDTO& version) {
    return version.isActive && labVersionStatusText(version) == QLatin1String("PUBLISHED");
}

LabVersionBadge labVersionBadge(const LabTestVersionDTO& version) {
    // Active needs both the flag and the status, so it is tested first. A PUBLISHED version that
    // gets past this line is switched off and ends as inactive, as does an unlisted status such as
    // DEPRECATED.
    if (labIsActivePublished(version)) return LabVersionBadge::active;
    const QString status = labVersionStatusText(version);
    if (status == QLatin1String("DRAFT")) return LabVersionBadge::draft;
    if (status == QLatin1String("ARCHIVED")) return LabVersionBadge::archived;
    return LabVersionBadge::inactive;
}

const char* labVersionBadgeKey(LabVersionBadge badge) {
    switch (badge) {
    case LabVersionBadge::active: return "lbl_status_active";
    case LabVersionBadge::draft: return "lbl_status_draft";
    case LabVersionBadge::archived: return "lbl_status_archived";
    case LabVersionBadge::inactive: break;
    }
    return "lbl_status_inactive";
}

bool labCatalogUsesArabic() {
    // Either source is enough: an English application under an Arabic default locale still gets
    // Arabic names.
    return PlatformLocalizationEngine::currentLanguage() == QLatin1String("ar") || QLocale().language() == QLocale::Arabic;
}

QString labVersionDisplayName(const LabTestVersionDTO& version, bool arabic) {
    // The other language comes before the code, so a test named only in Arabic shows that name to
    // English users.
    return arabic ? firstNonEmpty({version.nameAr, version.nameEn, version.testDefinitionId})
                  : firstNonEmpty({version.nameEn, version.nameAr, version.testDefinitionId});
}

QString labParameterDisplayName(const LabTestParameterDefinitionDTO& parameter, bool arabic) {
    return arabic ? firstNonEmpty({parameter.nameAr, parameter.nameEn, parameter.code})
                  : firstNonEmpty({parameter.nameEn, parameter.nameAr, parameter.code});
}

LabTestVersionDTO labNewTestPlaceholder() {
    LabTestVersionDTO version;
    version.id = QStringLiteral("new");
    version.testDefinitionId = QStringLiteral("TEST_NEW");
    version.versionNumber = QStringLiteral("1.0");
    // Active with no version_status, the placeholder reads as PUBLISHED in labVersionStatusText.
    version.isActive = true;
    return version;
}

}  // namespace nuvra::lab::catalog
