/*
 * Answers which page lies directly above a given page, from a hash keyed by the child page. The
 * constructor fills the hash from a built-in table, and registerParents() later writes over or
 * adds to the same hash, so registered pairs win over seeded ones. Lookups go one level at a time
 * and leave the hash unchanged.
 */
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"

#include "platform/common/lazy_instance.h"

#include <QStringList>

#include <memory>

namespace nuvra {

NuvraNavigationHierarchyRegistry& NuvraNavigationHierarchyRegistry::instance() {
    // The private constructor is out of reach for std::make_unique, hence the plain new inside the
    // lambda.
    return LazyInstance<NuvraNavigationHierarchyRegistry>::get(
        [] { return std::unique_ptr<NuvraNavigationHierarchyRegistry>(new NuvraNavigationHierarchyRegistry()); });
}

// Pairs added through registerParents() are lost with the old object, so tests must call
// instance() again and register anew.
void NuvraNavigationHierarchyRegistry::resetForTesting() { LazyInstance<NuvraNavigationHierarchyRegistry>::reset(); }

// Seeding happens before anyone can register a parent, which is why it cannot overwrite a
// registered one.
NuvraNavigationHierarchyRegistry::NuvraNavigationHierarchyRegistry() { seedPlatformDefaults(); }

// Merges into the existing pairs: insert() replaces the value of a known page, pages not named
// here keep their parent, and an empty argument changes nothing. When two callers name the same
// page, the later call wins.
void NuvraNavigationHierarchyRegistry::registerParents(const QHash<QString, QString>& parents) {
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) parents_.insert(it.key(), it.value());
}

// Returns the direct parent only. Starting at lab.requests.detail, repeated calls give
// lab.requests, then lab.command_center, then nothing, which marks a top page. An unknown page
// gives the same empty result.
std::optional<QString> NuvraNavigationHierarchyRegistry::parentOf(const QString& pageId) const {
    auto it = parents_.constFind(pageId);
    if (it == parents_.constEnd()) return std::nullopt;
    return *it;
}

// The table is written parent first, with its children listed behind it, and is turned round into
// child-to-parent pairs at the end. Each parent apart from enterprise.dashboard and
// lab.command_center is itself listed as a child, so every seeded chain ends at one of those two.
// Keep that when adding a group, or its pages will stop at a parent that leads nowhere.
void NuvraNavigationHierarchyRegistry::seedPlatformDefaults() {
    const std::pair<const char*, QStringList> table[] = {
        {"enterprise.dashboard",
         {"enterprise.facilities.registry",
          "enterprise.organization.units",
          "enterprise.organization.nodes",
          "enterprise.profile",
          "enterprise.settings",
          "enterprise.people.registry",
          "enterprise.people.users_memberships",
          "enterprise.security.roles",
          "enterprise.security.policies",
          "enterprise.security.audit",
          "enterprise.security.invitations",
          "enterprise.security.apps",
          "enterprise.assets.applications",
          "enterprise.documents.registry",
          "enterprise.document_registry.schemes",
          "enterprise.document_registry.ledger",
          "enterprise.theme_studio",
          "enterprise.studios.theme",
          "enterprise.forms_studio",
          "enterprise.studios.metadata",
          "enterprise.tasks.management",
          "enterprise.notifications.management"}},
        {"enterprise.facilities.registry",
         {"enterprise.facilities.detail", "enterprise.facilities.details", "enterprise.facilities.wizard",
          "enterprise.facilities.create", "enterprise.facilities.nodes", "enterprise.facilities.work_groups",
          "enterprise.facilities.portal_studio"}},
        {"enterprise.organization.units", {"enterprise.organization.units.detail"}},
        {"enterprise.people.registry", {"enterprise.people.detail"}},
        {"enterprise.security.roles",
         {"enterprise.security.roles.detail", "enterprise.security.matrix", "enterprise.security.ui_matrix",
          "enterprise.security.overrides"}},
        {"enterprise.security.apps", {"enterprise.security.apps.composer"}},
        {"enterprise.assets.applications", {"enterprise.facility.applications", "enterprise.studios.apps"}},
        {"enterprise.document_registry.schemes", {"enterprise.document_registry.bindings"}},
        {"lab.command_center",
         {"lab.my_tasks", "lab.requests", "lab.samples", "lab.execution", "lab.results", "lab.reports", "lab.statistical_reports",
          "lab.catalog", "lab.collection_visits"}},
        {"lab.requests", {"lab.requests.create", "lab.requests.detail"}},
        {"lab.samples", {"lab.samples.detail"}},
        {"lab.execution", {"lab.execution.detail"}},
        {"lab.statistical_reports", {"lab.dynamic_report_builder"}},
        {"lab.catalog", {"lab.dynamic_builder"}},
        {"lab.collection_visits", {"lab.collection_visits.detail"}},
    };
    for (const auto& [parent, pages] : table) {
        // The page is the key, so a page listed under two parents would keep the later one. The
        // row for lab.requests, for example, adds two pairs, one for create and one for detail.
        for (const QString& page : pages) parents_.insert(page, QString::fromLatin1(parent));
    }
}

}  // namespace nuvra
