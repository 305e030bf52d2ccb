#pragma once

#include "modules/enterprise_admin/security/models/application_registry_dto.h"
#include "platform/common/ordered_map.h"

#include <QString>

#include <vector>

namespace nuvra {

// The registry's KPI counts; all zeros before the first load and on failure.
struct ApplicationRegistrySummaryDTO {
    qint64 total = 0;
    qint64 platformCount = 0;
    qint64 studioCount = 0;
    qint64 activeCount = 0;
    qint64 inactiveCount = 0;

    bool operator==(const ApplicationRegistrySummaryDTO&) const = default;
};

// One page of installed applications and the number matching over all pages.
struct ApplicationRegistryListResult {
    std::vector<ApplicationRegistryDTO> items;
    qint64 totalCount = 0;
};

// A workspace of an installed application; only its names are kept.
struct ApplicationWorkspaceCompositionDTO {
    QString nameAr;
    QString nameEn;
};

// An entry of the flat (legacy) platform catalog.
struct PlatformCatalogAppDTO {
    QString code;
    QString nameAr;
    QString nameEn;
    QString icon = QStringLiteral("apps");
    QString version = QStringLiteral("1.0.0");
    QString category = QStringLiteral("GENERAL");
    QString descriptionAr;
    bool isRegistered = false;
};

// One installable definition of a platform application family.
struct PlatformApplicationDefinitionDTO {
    QString definitionCode;
    QString version = QStringLiteral("1.0.0");
    QString nameAr;
    QString nameEn;
    QString specialization = QStringLiteral("generic");
    QString descriptionAr;
    qint64 screensCount = 0;
    qint64 workspacesCount = 0;
    qint64 workflowBindingsCount = 0;
    bool isRegistered = false;
    QString availabilityStatus = QStringLiteral("AVAILABLE");
    OrderedMap<bool> capabilities;

    bool isPlanned() const { return availabilityStatus.toUpper() == QLatin1String("PLANNED"); }
    bool isAvailable() const { return availabilityStatus.toUpper() == QLatin1String("AVAILABLE"); }
    bool canRegister() const {
        const bool* value = capabilities.find(QStringLiteral("can_register"));
        return value && *value;
    }
};

// A family of the platform catalog with its definitions.
struct PlatformApplicationFamilyDTO {
    QString familyCode;
    QString baseEngine = QStringLiteral("generic");
    QString nameAr;
    QString nameEn;
    QString icon = QStringLiteral("apps");
    QString compositionType = QStringLiteral("BUSINESS_APPLICATION");
    QString descriptionAr;
    std::vector<PlatformApplicationDefinitionDTO> definitions;
};

// An application built in the organization's application studio.
struct StudioCatalogAppDTO {
    QString studioId;
    QString code;
    QString nameAr;
    QString nameEn;
    QString category = QStringLiteral("CUSTOM_WORKFLOW");
    QString descriptionAr;
    bool isRegistered = false;
};

}  // namespace nuvra
