/*
 * Holds the fixed menu of laboratory pages and resolves an id, a route or an alias to an entry.
 * The catalog is built once on first use and then shared by reference, while lookups and the flat
 * list hand out copies. A lookup tries exact matches over the whole catalog first, then paths
 * below a route, and last a fixed set of aliases. The notifications and support entries stand
 * outside the catalog, so the alias step is what finds them.
 */
#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"

#include <algorithm>

namespace nuvra::lab {

namespace {

// A null `uiAccessKey` becomes nullopt, which keeps "no key" apart from an empty one. The texts
// are read as Latin-1, so literals passed here have to stay within it.
LabNavItem item(const char* id, const char* labelKey, const char* icon, const char* route, QStringList capabilities,
                const char* uiAccessKey, const char* groupId) {
    return LabNavItem{
        QString::fromLatin1(id),     QString::fromLatin1(labelKey),
        QString::fromLatin1(icon),   QString::fromLatin1(route),
        std::move(capabilities),     uiAccessKey ? std::optional<QString>(QString::fromLatin1(uiAccessKey)) : std::nullopt,
        QString::fromLatin1(groupId)};
}

// Kept out of groups(), so getAllItems() does not list the page, though findItem() still resolves
// it. Its `groupId` names a group whose `items` do not contain it. The same holds for
// supportItem().
const LabNavItem& notificationsItem() {
    static const LabNavItem made = item("platform.notifications", "nav_notifications", "notifications",
                                        "/laboratory/notifications", {}, nullptr, "operations");
    return made;
}

const LabNavItem& supportItem() {
    static const LabNavItem made = item("platform.support.create", "nav_contact_support", "support_agent",
                                        "/laboratory/contact-support", {}, nullptr, "operations");
    return made;
}

std::optional<LabNavItem> byId(const QString& pageId) {
    for (const LabNavGroup& group : LabNavigationProvider::groups()) {
        for (const LabNavItem& entry : group.items) {
            if (entry.id == pageId) return entry;
        }
    }
    return std::nullopt;
}

// Compares whole texts, case-sensitively. "/laboratory/notifications" is found here, but
// "/laboratory/notifications/5" is not, as the entries outside the catalog take no part in the
// prefix step of findItem().
std::optional<LabNavItem> byAlias(const QString& query) {
    static const QStringList myWork{"/my-work",    "lab.my_work",      "platform.my_work",  "/laboratory/my-work",
                                    "/laboratory", "/laboratory/home", "/laboratory/shell", "laboratory",
                                    "lab"};
    static const QStringList notifications{"/notifications", "platform.notifications", "lab.notifications",
                                           "/laboratory/notifications"};
    static const QStringList support{"platform.support.create", "platform.contact_support", "lab.contact_support",
                                     "/laboratory/contact-support"};
    static const QStringList reports{"/laboratory/reports", "lab.reports"};
    if (myWork.contains(query)) return byId(QStringLiteral("platform.my_work"));
    if (notifications.contains(query)) return notificationsItem();
    if (support.contains(query)) return supportItem();
    if (reports.contains(query)) return byId(QStringLiteral("lab.command_center"));
    return std::nullopt;
}

}  // namespace

// The order written here is the order of getAllItems(). Each item repeats the id of its enclosing
// group in `groupId`; nothing derives it, so an item moved to another group needs both changed.
// The reference stays valid until the program exits.
const std::vector<LabNavGroup>& LabNavigationProvider::groups() {
    static const std::vector<LabNavGroup> catalog{
        {"operations",
         "nav_group_operations",
         {item("platform.my_work", "nav_my_tasks", "task_alt", "/laboratory/my-work", {}, nullptr, "operations"),
          item("lab.command_center", "nav_command_center", "dashboard", "/laboratory/command-center",
               {"laboratory.dashboard.view", "laboratory.report.view"}, "LAB_COMMAND_CENTER", "operations"),
          item("lab.requests", "nav_requests", "assignment", "/laboratory/requests", {"laboratory.request.view"}, "LAB_REQUESTS",
               "operations"),
          item("lab.samples", "nav_samples", "biotech", "/laboratory/samples", {"laboratory.sample.view"}, "LAB_SAMPLES",
               "operations"),
          item("lab.collection_visits", "nav_collection_visits", "location_on", "/laboratory/collection-visits",
               {"laboratory.collection_visit.view"}, "LAB_COLLECTION_VISITS", "operations"),
          item("lab.execution", "nav_execution", "play_circle", "/laboratory/execution", {"laboratory.test.view"},
               "LAB_TEST_WORKLIST", "operations")}},
        {"analytics",
         "nav_group_analytics",
         {item("lab.results", "nav_results", "assessment", "/laboratory/results", {"laboratory.result.view"}, "LAB_RESULTS",
               "analytics"),
          item("lab.statistical_reports", "nav_report_execution_hub", "hub", "/laboratory/statistical-reports",
               {"laboratory.report.view"}, "LAB_REPORTS", "analytics")}},
        {"governance",
         "nav_group_governance",
         {item("lab.catalog", "nav_catalog", "category", "/laboratory/catalog", {"laboratory.test_definition.view"},
               "LAB_TEST_CATALOG", "governance"),
          item("lab.dynamic_builder", "nav_dynamic_builder", "architecture", "/laboratory/builder",
               {"laboratory.test_definition.view"}, "LAB_DYNAMIC_TEST_BUILDER", "governance"),
          item("lab.document_studio", "nav_document_studio", "article", "/laboratory/document-studio",
               {"laboratory.report.template"}, nullptr, "governance"),
          item("platform.reporting.library", "nav_report_library", "library_books", "/laboratory/report-library",
               {"laboratory.report.template"}, nullptr, "governance"),
          item("lab.dynamic_report_builder", "nav_dynamic_report_builder", "document_scanner", "/laboratory/report-builder",
               {"laboratory.report.template"}, "LAB_REPORT_BUILDER", "governance"),
          // The facility's own administrator edits its public portal here; the enterprise
          // administration, which that account cannot enter, holds the same page.
          item("enterprise.facilities.portal_studio", "nav_portal_studio", "storefront", "/laboratory/portal-studio",
               {"facility.manage"}, nullptr, "governance")}},
    };
    return catalog;
}

std::vector<LabNavItem> LabNavigationProvider::getAllItems() {
    std::vector<LabNavItem> all;
    for (const LabNavGroup& group : groups()) all.insert(all.end(), group.items.begin(), group.items.end());
    return all;
}

std::optional<LabNavItem> LabNavigationProvider::findItem(const QString& query) {
    const std::vector<LabNavItem> all = getAllItems();
    // Exact matches are tried on all items before any prefix, so a page whose route lies below
    // another's would still be found by its own route.
    for (const LabNavItem& entry : all) {
        if (entry.id == query || entry.route == query) return entry;
    }
    for (const LabNavItem& entry : all) {
        // The shell's own routes would swallow every path below them.
        if (entry.route.isEmpty() || entry.route == QLatin1String("/laboratory") ||
            entry.route == QLatin1String("/laboratory/my-work")) {
            // A path below my-work, such as "/laboratory/my-work/task-1", therefore resolves to
            // nothing, since byAlias() compares whole texts.
            continue;
        }
        // The added slash keeps the match to whole path segments: "/laboratory/requests/R-1/items"
        // finds lab.requests, "/laboratory/requestsX" does not. The first hit is returned, which
        // is enough while no catalog route lies below another.
        if (query.startsWith(entry.route + u'/')) return entry;
    }
    return byAlias(query);
}

}  // namespace nuvra::lab
