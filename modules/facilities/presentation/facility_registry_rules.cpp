/*
 * Holds the registry's decisions as free functions without widgets: view mode, server ordering,
 * organization and display text. They keep no state, and the page calls them again on each redraw
 * or request. Only the status text goes through translation.
 */
#include "modules/facilities/presentation/facility_registry_rules.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "platform/common/placeholder_ids.h"

namespace nuvra::facilities {

NuvraWorkbenchViewMode effectiveRegistryViewMode(NuvraWorkbenchViewMode chosen, int contentWidth) {
    // An explicit choice wins at any width. Automatic gives cards at 899 pixels and the table at
    // 900.
    if (chosen == NuvraWorkbenchViewMode::table || chosen == NuvraWorkbenchViewMode::cards) return chosen;
    return contentWidth >= kRegistryTableBreakpoint ? NuvraWorkbenchViewMode::table : NuvraWorkbenchViewMode::cards;
}

std::optional<QString> registryOrderingFor(const std::optional<design::NuvraTableSort>& sort) {
    if (!sort) return std::nullopt;
    QString key;
    if (sort->columnId == QLatin1String("code")) key = QStringLiteral("facility_code");
    if (sort->columnId == QLatin1String("name")) key = QStringLiteral("name");
    if (sort->columnId == QLatin1String("status")) key = QStringLiteral("status");
    // An empty key marks a column with no server field, such as "type", and so sends no ordering.
    if (key.isEmpty()) return std::nullopt;
    return sort->direction == design::NuvraSortDirection::descending ? QLatin1Char('-') + key : key;
}

std::optional<QString> registryOrganizationId(const std::optional<RuntimeContext>& context) {
    if (!context) return std::nullopt;
    const QString id = context->execution.organizationId;
    // The literal is a placeholder id, so it is treated like a missing organization and not sent
    // as a filter.
    if (id.isEmpty() || id == QLatin1String("org-main-group")) return std::nullopt;
    return id;
}

std::optional<QString> wizardOrganizationId(const std::optional<QString>& routeOrganizationId,
                                            const std::optional<RuntimeContext>& context) {
    // Without a context there is no membership list to check the route against, so the route's id
    // is not used.
    if (routeOrganizationId && !routeOrganizationId->isEmpty() && context) {
        for (const OrgContextEntry& organization : context->availableOrganizations) {
            if (organization.id == *routeOrganizationId) return routeOrganizationId;
        }
    }
    return registryOrganizationId(context);
}

StatusChip facilityStatusChip(const QString& status) {
    if (status == QLatin1String("ACTIVE")) return {facTr(QStringLiteral("facStatusActive")), true};
    if (status == QLatin1String("PENDING")) return {facTr(QStringLiteral("facStatusPending")), false};
    // An unknown status keeps its raw code and takes the secondary colour, like "PENDING".
    return {status, false};
}

QString facilityTypeText(const FacilityDTO& facility) { return facility.typeName.isEmpty() ? facility.type : facility.typeName; }

Json facilityExportRecord(const FacilityDTO& facility) {
    Json record = Json::object();
    // toStdString() yields UTF-8, so Arabic names are kept intact.
    record["id"] = facility.id.toStdString();
    record["facility_code"] = facility.code.toStdString();
    record["name"] = facility.name.toStdString();
    record["type"] = facility.type.toStdString();
    record["status"] = facility.status.toStdString();
    return record;
}

}  // namespace nuvra::facilities
