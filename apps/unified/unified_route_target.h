#pragma once

#include <QMap>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

namespace nuvra {

// The workspace a route of the unified application opens.
enum class UnifiedWorkspace {
    none,
    enterpriseAdmin,
    createOrganization,
    createFacility,
    myWork,
    laboratory,
    department,
    teacher,
    student,
};

struct UnifiedRouteTarget {
    UnifiedWorkspace workspace = UnifiedWorkspace::none;
    std::optional<QString> organizationId;
    // Laboratory shell only.
    QString initialPageId;
    std::optional<QVariantMap> initialArguments;
    std::optional<QString> tenantId;
    std::optional<QString> facilityId;

    bool operator==(const UnifiedRouteTarget&) const = default;
};

// Finds the page of a laboratory route; none when the route has no page.
using LaboratoryPageFinder = std::function<std::optional<QString>(const QString& route)>;

// Which workspace `route` opens, and with what (first match wins);
// `activeApplicationCode` is the application the person launched last.
UnifiedRouteTarget unifiedRouteTarget(const QString& route, const std::optional<QString>& activeApplicationCode,
                                      const QMap<QString, QString>& query, const LaboratoryPageFinder& findLaboratoryPage = {});

}  // namespace nuvra
