/*
 * Turns a route, the last launched application and the query into a description of the workspace
 * to open, without creating widgets. unifiedRouteTarget tests the routes from top to bottom and
 * returns at the first match, so specific paths stand before the general ones that would also take
 * them. Laboratory routes go to a helper that also picks the start page, its arguments and the
 * ids. A route that matches nothing yields a target with workspace none.
 */
#include "apps/unified/unified_route_target.h"

namespace nuvra {

namespace {

// The order of the keys is their priority, and an empty value counts as missing: with
// facility_id="" and facility="f2" the result is "f2".
std::optional<QString> firstOf(const QMap<QString, QString>& query, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        const auto it = query.constFind(QString::fromLatin1(key));
        if (it != query.constEnd() && !it->isEmpty()) return *it;
    }
    return std::nullopt;
}

// The added slash keeps the match on whole path segments: "/department/x" is under "/department",
// but "/departments" is not.
bool isOrUnder(const QString& route, const char* base) {
    const QString prefix = QString::fromLatin1(base);
    return route == prefix || route.startsWith(prefix + QLatin1Char('/'));
}

// The active application wins over the query; an empty code counts as no application.
std::optional<QString> applicationCode(const std::optional<QString>& active, const QMap<QString, QString>& query) {
    if (active && !active->isEmpty()) return active;
    return firstOf(query, {"app"});
}

UnifiedRouteTarget laboratory(const QString& route, const QMap<QString, QString>& query, const LaboratoryPageFinder& findPage) {
    UnifiedRouteTarget target{UnifiedWorkspace::laboratory};
    // Reports have no page lookup: they open the command center on a fixed tab, and a tab in the
    // query is ignored.
    if (route == QLatin1String("/laboratory/reports")) {
        target.initialPageId = QStringLiteral("lab.command_center");
        target.initialArguments = QVariantMap{{QStringLiteral("tab"), QStringLiteral("kpis")}};
    } else {
        // The finder is optional and calling an empty one would throw. With no finder, or no page
        // for the route, the shell opens on My Work.
        const std::optional<QString> page = findPage ? findPage(route) : std::nullopt;
        target.initialPageId = page.value_or(QStringLiteral("platform.my_work"));
        if (const auto tab = firstOf(query, {"tab"})) target.initialArguments = QVariantMap{{QStringLiteral("tab"), *tab}};
    }
    target.tenantId = firstOf(query, {"tenant_id", "tenant"});
    target.facilityId = firstOf(query, {"facility_id", "facility"});
    return target;
}

}  // namespace

UnifiedRouteTarget unifiedRouteTarget(const QString& route, const std::optional<QString>& activeApplicationCode,
                                      const QMap<QString, QString>& query, const LaboratoryPageFinder& findPage) {
    const auto organizationId = firstOf(query, {"organization_id", "org_id", "org"});
    if (route == QLatin1String("/admin") || route == QLatin1String("/enterprise/admin")) {
        return {UnifiedWorkspace::enterpriseAdmin, organizationId};
    }
    if (route == QLatin1String("/organization/create")) return {UnifiedWorkspace::createOrganization};
    if (route == QLatin1String("/facility/create")) return {UnifiedWorkspace::createFacility, organizationId};
    if (route == QLatin1String("/my-work")) {
        const auto code = applicationCode(activeApplicationCode, query);
        if (code && code->startsWith(QLatin1String("laboratory"))) {
            // Tenant and facility ids in the query are not carried over on this path.
            return {UnifiedWorkspace::laboratory, std::nullopt, QStringLiteral("platform.my_work")};
        }
        return {UnifiedWorkspace::myWork};
    }
    if (route.startsWith(QLatin1String("/laboratory"))) return laboratory(route, query, findPage);
    // The exact education paths have to be tested before the general "/education" branch, which
    // would send "/education/student" without an app value to the department.
    if (isOrUnder(route, "/department") || route == QLatin1String("/education/department")) {
        return {UnifiedWorkspace::department};
    }
    if (isOrUnder(route, "/teacher") || route == QLatin1String("/education/teacher")) return {UnifiedWorkspace::teacher};
    if (isOrUnder(route, "/student") || route == QLatin1String("/education/student")) return {UnifiedWorkspace::student};
    if (isOrUnder(route, "/education")) {
        // Lower-cased, so "EDUCATION.TEACHER" matches too. A missing or different value falls
        // through to the department.
        const QString app = query.value(QStringLiteral("app")).toLower();
        if (app == QLatin1String("education.student")) return {UnifiedWorkspace::student};
        if (app == QLatin1String("education.teacher")) return {UnifiedWorkspace::teacher};
        return {UnifiedWorkspace::department};
    }
    return {};
}

}  // namespace nuvra
