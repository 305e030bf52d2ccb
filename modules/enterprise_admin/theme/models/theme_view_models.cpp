#include "modules/enterprise_admin/theme/models/theme_view_models.h"

#include "platform/localization/platform_localization_engine.h"

#include <algorithm>

namespace nuvra {

namespace {

QString currentLanguage() { return PlatformLocalizationEngine::currentLanguage(); }

bool hasVariantCoded(const theme::ThemeMetadata& metadata, const QString& code) {
    return std::any_of(metadata.variants.begin(), metadata.variants.end(),
                       [&code](const theme::ThemeVariant& variant) { return variant.code == code; });
}

}  // namespace

ThemeEntryFields ThemeEntryFields::of(const theme::ThemePackage& package) {
    const theme::ThemeMetadata& m = package.metadata;
    const QString language = currentLanguage();
    return ThemeEntryFields{m.id,   m.code, m.name.get(language), m.description.get(language), m.version, m.category, m.status,
                            m.tags, package};
}

ThemeSummaryViewModel ThemeSummaryViewModel::fromPackage(const theme::ThemePackage& package, int typeNumber, int assignments) {
    ThemeSummaryViewModel summary{ThemeEntryFields::of(package)};
    summary.updatedAt = package.metadata.audit.updatedAt;
    summary.assignmentCount = assignments;
    summary.applicationTypeNumber = typeNumber;
    return summary;
}

ThemeMarketplaceItemViewModel ThemeMarketplaceItemViewModel::fromPackage(const theme::ThemePackage& package, int installCount,
                                                                         bool isInstalled) {
    using theme::ThemeCategory;
    ThemeMarketplaceItemViewModel item{ThemeEntryFields::of(package)};
    const theme::ThemeMetadata& m = package.metadata;
    item.isOfficial = m.category == ThemeCategory::system;
    item.isEnterprise = m.category == ThemeCategory::enterprise;
    item.isCommunity = m.category == ThemeCategory::applicationType || m.category == ThemeCategory::application;
    item.isDerived = m.parentThemeId && !m.parentThemeId->isEmpty();
    item.isInstalled = isInstalled;
    item.installCount = installCount;
    return item;
}

ThemeVersionViewModel ThemeVersionViewModel::record(const theme::ThemePackage& package, const QString& note) {
    const theme::ThemeMetadata& m = package.metadata;
    return ThemeVersionViewModel{m.version, m.status, m.audit.updatedAt, m.audit.updatedBy.value_or(QStringLiteral("system")),
                                 note,      false};
}

const QStringList& builtInThemeFamilies() {
    static const QStringList families{QStringLiteral("nuvra"),          QStringLiteral("nuvra-classic"),
                                      QStringLiteral("healthcare-pro"), QStringLiteral("ocean-teal"),
                                      QStringLiteral("finance-amber"),  QStringLiteral("sunset-orange"),
                                      QStringLiteral("ruby-red"),       QStringLiteral("rose-modern"),
                                      QStringLiteral("olive-earth"),    QStringLiteral("graphite")};
    return families;
}

int applicationTypeNumber(theme::ApplicationType type) { return int(type) + 1; }

bool hasLightAndDarkVariants(const theme::ThemeMetadata& metadata) {
    return hasVariantCoded(metadata, QStringLiteral("light")) && hasVariantCoded(metadata, QStringLiteral("dark"));
}

}  // namespace nuvra
