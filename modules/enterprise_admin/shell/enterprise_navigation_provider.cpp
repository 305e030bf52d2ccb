/*
 * Holds the administration pages as one tree built in code and answers three questions from it:
 * which items to draw, which screen code a page has, and which breadcrumb trail leads to it. Each
 * question builds its own copy of the tree, so callers may move items out or drop them without
 * affecting one another. Access is applied only in allowedTree(); the code lookup and the trail
 * walk the unfiltered tree and therefore also know hidden pages. Pages outside the tree get their
 * trail from explicit rules in resolveEnterpriseBreadcrumbs().
 */
#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"

namespace nuvra {

namespace {

// Makes a leaf: with no children, isGroup() is false, and the screen code is what isItemAllowed()
// later puts to the resolver.
EnterpriseNavItem entry(const char* pageId, const char* labelKey, const char* icon, const char* screenCode, bool hidden = false) {
    EnterpriseNavItem item{QString::fromLatin1(pageId),
                           QString::fromLatin1(labelKey),
                           QString::fromLatin1(icon),
                           QString::fromLatin1(screenCode),
                           {},
                           {}};
    // Without a condition isVisible() is true, so one is set only to hide the item. It hides the
    // item whatever the resolver would say.
    if (hidden) item.visibilityCondition = [] { return false; };
    return item;
}

// Makes a group without a screen code, so isItemAllowed() judges it by visibility alone and
// allowedTree() decides the rest from its children. The children must not be empty, since
// isGroup() is derived from them and the item would otherwise count as a leaf.
EnterpriseNavItem group(const char* id, const char* labelKey, const char* icon, std::vector<EnterpriseNavItem> children,
                        bool hidden = false) {
    EnterpriseNavItem item{
        QString::fromLatin1(id), QString::fromLatin1(labelKey), QString::fromLatin1(icon), std::nullopt, std::move(children), {}};
    if (hidden) item.visibilityCondition = [] { return false; };
    return item;
}

}  // namespace

// The order here is the order in which items are drawn and searched. Page ids have to stay unique,
// because lookups stop at the first match, but screen codes may repeat: the facility registry,
// dashboard, categories and lifecycle pages share "facilities_registry", so they are allowed or
// refused together. The infrastructure entries are hidden one by one as well as through their
// group, since isItemAllowed() looks at a single item and knows nothing of its parent.
std::vector<EnterpriseNavItem> EnterpriseNavigationProvider::buildNavigationTree() {
    return {
        group(
            "enterprise.core", "eaNavEnterpriseCoreGroup", "business_outlined",
            {entry("enterprise.dashboard", "eaNavDashboard", "dashboard_outlined", "enterprise_dashboard"),
             entry("enterprise.profile", "eaNavProfile", "badge_outlined", "enterprise_profile"),
             entry("enterprise.settings", "eaNavSettings", "settings_outlined", "enterprise_settings"),
             // The organization's structure pages have no group of their own among the eight.
             entry("enterprise.organization.tree", "eaNavOrgTree", "account_tree_outlined", "organization_tree"),
             entry("enterprise.organization.departments", "eaNavOrgDepartments", "business_outlined", "organization_departments"),
             entry("enterprise.organization.units", "eaNavOrgUnits", "hub_outlined", "organization_units"),
             entry("enterprise.organization.positions", "eaNavOrgPositions", "work_outline", "organization_positions")}),
        group("enterprise.facilities", "eaNavFacilitiesGroup", "domain_outlined",
              {entry("enterprise.facilities.registry", "eaNavFacilitiesRegistry", "apartment_outlined", "facilities_registry"),
               // The registry's overview pages have no screen codes of their own.
               entry("enterprise.facilities.dashboard", "eaNavFacilityDashboard", "space_dashboard_outlined",
                     "facilities_registry"),
               entry("enterprise.facilities.categories", "eaNavFacilityCategories", "category_outlined", "facilities_registry"),
               entry("enterprise.facilities.lifecycle", "eaNavFacilityLifecycle", "timeline_outlined", "facilities_registry"),
               entry("enterprise.facilities.nodes", "eaNavFacilityNodes", "account_tree_outlined", "facility_nodes"),
               entry("enterprise.facilities.work_groups", "eaNavWorkGroups", "groups_outlined", "facility_work_groups"),
               entry("enterprise.facilities.create", "eaNavCreateFacility", "add_business_outlined", "facility_create"),
               entry("enterprise.facilities.portal_studio", "eaNavFacilityPortalStudio", "web_outlined",
                     "facility_portal_studio")}),
        group("enterprise.people", "eaNavPeopleAccessGroup", "people_outlined",
              {entry("enterprise.people.registry", "eaNavPeopleRegistry", "contacts_outlined", "people_registry"),
               entry("enterprise.people.users_memberships", "eaNavUsersMemberships", "card_membership_outlined",
                     "facility_memberships"),
               entry("enterprise.security.invitations", "eaNavInvitations", "mail_outlined", "invitations_registry")}),
        group("enterprise.security", "eaNavSecurityGroup", "security_outlined",
              {entry("enterprise.security.roles", "eaNavSecurityRoles", "admin_panel_settings_outlined", "security_roles"),
               entry("enterprise.security.matrix", "eaNavRolesPermissionsMatrix", "grid_on_outlined", "security_roles_matrix"),
               entry("enterprise.security.ui_matrix", "eaNavUIAccessMatrix", "view_quilt_outlined", "ui_access_matrix"),
               entry("enterprise.security.overrides", "eaNavUserOverrides", "rule_outlined", "user_ui_overrides"),
               entry("enterprise.security.policies", "eaNavSecurityPolicies", "policy_outlined", "security_policies"),
               entry("enterprise.security.audit", "eaNavSecurityAudit", "history_outlined", "security_audit")}),
        group("enterprise.assets", "eaNavApplicationsGroup", "apps_outlined",
              {entry("enterprise.assets.applications", "eaNavApplicationsRegistry", "widgets_outlined", "application_registry"),
               entry("enterprise.facility.applications", "eaNavFacilityApplications", "rocket_launch_outlined",
                     "facility_applications"),
               entry("enterprise.tasks.management", "eaNavTaskManagement", "task_alt_outlined", "platform.task_management"),
               entry("enterprise.notifications.management", "eaNavNotificationManagement", "notifications_outlined",
                     "platform.notifications_admin")}),
        group("enterprise.infrastructure", "eaNavInfrastructureGroup", "location_city_outlined",
              {entry("enterprise.infrastructure.spatial", "eaNavSpatialStructure", "map_outlined", "spatial_structure", true),
               entry("enterprise.infrastructure.assets", "eaNavAssetRegistry", "inventory_2_outlined", "asset_registry", true)},
              true),
        group("enterprise.studios", "eaNavStudiosGroup", "design_services_outlined",
              {entry("enterprise.studios.metadata", "eaNavMetadataStudio", "tune_outlined", "metadata_studio"),
               entry("enterprise.studios.theme", "eaNavThemeStudio", "palette_outlined", "theme_studio"),
               entry("enterprise.studios.dashboard", "eaNavDashboardBuilder", "space_dashboard_outlined", "dashboard_builder",
                     true),
               entry("enterprise.studios.workflow", "eaNavWorkflowBuilder", "account_tree_outlined", "workflow_builder", true),
               entry("enterprise.studios.apps", "eaNavAppComposer", "extension_outlined", "app_composer")}),
        group(
            "enterprise.document_registry", "eaNavDocumentRegistryGroup", "description_outlined",
            {entry("enterprise.document_registry.schemes", "eaNavNumberingSchemes", "pin_outlined", "doc_numbering_schemes"),
             entry("enterprise.document_registry.bindings", "eaNavNumberingBindings", "link_outlined", "doc_numbering_bindings"),
             entry("enterprise.document_registry.ledger", "eaNavOfficialLedger", "menu_book_outlined", "doc_official_ledger")}),
    };
}

namespace {

// Depth first, each item before its children. "enterprise.facilities.lifecycle" gives
// "facilities_registry", while the group id "enterprise.security" matches an item without a code,
// so the search goes on and ends with no value.
std::optional<QString> findCode(const std::vector<EnterpriseNavItem>& items, const QString& pageId) {
    for (const EnterpriseNavItem& item : items) {
        if (item.pageId == pageId && item.screenCode) return item.screenCode;
        if (auto code = findCode(item.children, pageId)) return code;
    }
    return std::nullopt;
}

}  // namespace

// No value means that the tree has no code for the page, as for "enterprise.facilities.detail",
// which appears only in the breadcrumb rules. The code is returned as a copy, so it outlives the
// temporary tree.
std::optional<QString> EnterpriseNavigationProvider::resolveScreenCode(const QString& pageId) {
    return findCode(buildNavigationTree(), pageId);
}

bool EnterpriseNavigationProvider::isItemAllowed(const EnterpriseNavItem& item, const UiAccessResolver& resolver) {
    // Checked before the screen code, so a permission cannot bring back a hidden item.
    if (!item.isVisible()) return false;
    if (!item.screenCode || item.screenCode->isEmpty()) return true;
    return resolver.canSeeScreen(*item.screenCode);
}

// Filters from the leaves up: a group survives only through children that pass, and its own id is
// never given to opensPage, because it names a heading and not a page.
std::vector<EnterpriseNavItem> EnterpriseNavigationProvider::allowedTree(const UiAccessResolver& resolver,
                                                                         const std::function<bool(const QString&)>& opensPage) {
    // The test for an empty opensPage has to come before the call, since calling an empty
    // std::function throws. The resolver is asked first, so opensPage sees only leaves that are
    // already allowed.
    const auto drawnLeaf = [&](const EnterpriseNavItem& leaf) {
        return isItemAllowed(leaf, resolver) && (!opensPage || opensPage(leaf.pageId));
    };
    std::vector<EnterpriseNavItem> drawn;
    // The tree is a temporary that lives until the loop ends and belongs to this call alone, which
    // is why items and children can be moved out of it.
    for (EnterpriseNavItem& item : buildNavigationTree()) {
        // A top-level item without children is treated as a page and must pass the same leaf test
        // as a child.
        if (!item.isGroup()) {
            if (drawnLeaf(item)) drawn.push_back(std::move(item));
            continue;
        }
        if (!isItemAllowed(item, resolver)) continue;
        std::vector<EnterpriseNavItem> children;
        for (EnterpriseNavItem& child : item.children) {
            if (drawnLeaf(child)) children.push_back(std::move(child));
        }
        // If the resolver refuses all three codes under "enterprise.people", the heading goes as
        // well; if it allows only "people_registry", the group stays with that one entry.
        if (children.empty()) continue;
        item.children = std::move(children);
        drawn.push_back(std::move(item));
    }
    return drawn;
}

namespace {

using Action = EnterpriseCrumb::Action;

// The key is plain ASCII, but the fallback holds Arabic text in UTF-8, which fromLatin1 would
// split into wrong characters.
QString moduleText(const char* key, const char* fallback) {
    return eaTr(QString::fromLatin1(key), {}, QString::fromUtf8(fallback));
}

// Makes a step before the current page. With the default action it is plain text; a target matters
// only together with the open action, as the top bar reads it in that case alone.
EnterpriseCrumb crumb(QString label, Action action = Action::none, const char* target = "") {
    return {std::move(label), {}, action, QString::fromLatin1(target), false};
}

// Makes the last step of a trail. It carries no action, so the top bar attaches no tap handler to
// it.
EnterpriseCrumb currentCrumb(QString label, QString icon = {}) {
    return {std::move(label), std::move(icon), Action::none, {}, true};
}

// Adds the record's name in brackets: the title "Facility" with a name of "North" becomes
// "Facility (North)". The code stands in only if codeToo is set and the arguments have no name key
// at all; a name that is present but empty leaves the title bare.
QString withName(QString title, const std::optional<QVariantMap>& args, bool codeToo) {
    QString name;
    if (args && args->contains(QStringLiteral("name"))) {
        name = args->value(QStringLiteral("name")).toString();
    } else if (codeToo && args && args->contains(QStringLiteral("code"))) {
        name = args->value(QStringLiteral("code")).toString();
    }
    if (name.isEmpty()) return title;
    return title + QStringLiteral(" (") + name + QLatin1Char(')');
}

}  // namespace

// Each branch returns a trail that ends in exactly one current crumb, so the result is never
// empty. Rules for single pages come before the tree walk, and the direction matters only for the
// support pages.
std::vector<EnterpriseCrumb> resolveEnterpriseBreadcrumbs(const QString& activePageId,
                                                          const std::optional<QVariantMap>& activeArguments,
                                                          Qt::LayoutDirection direction) {
    // Ids are compared in full, so this page and "enterprise.facilities.details" further down take
    // separate branches.
    if (activePageId == QLatin1String("enterprise.facilities.detail")) {
        return {crumb(moduleText("eaNavFacilitiesGroup", "المنشآت والمؤسسات")),
                crumb(moduleText("eaNavFacilitiesRegistry", "سجل المنشآت"), Action::open, "enterprise.facilities.registry"),
                currentCrumb(withName(moduleText("navFacilityDetail", "تفاصيل المنشأة"), activeArguments, true))};
    }
    if (activePageId == QLatin1String("enterprise.security.user_roles")) {
        return {crumb(moduleText("eaNavPeopleAccessGroup", "الأشخاص والهوية")),
                crumb(moduleText("eaNavUsersMemberships", "العضويات"), Action::back),
                currentCrumb(moduleText("lblAssignRoles", "الأدوار الأمنية"))};
    }
    // Only a name is added to this title; a code in the arguments is ignored.
    if (activePageId == QLatin1String("enterprise.people.detail")) {
        return {crumb(moduleText("eaNavPeopleAccessGroup", "الأشخاص والهوية")),
                crumb(moduleText("eaNavPeopleRegistry", "سجل الأشخاص"), Action::open, "enterprise.people.registry"),
                currentCrumb(withName(moduleText("navPersonDetail", "الملف الوظيفي"), activeArguments, false))};
    }
    // Theme studio pages sit under the studio's hub.
    struct StudioPage {
        const char* pageId;
        const char* titleKey;
        const char* fallback;
    };
    // The hub "enterprise.studios.theme" is not listed, because it is a tree entry and gets its
    // trail from the walk below. A new page under the hub needs a row here, or it falls through to
    // the last line.
    for (const StudioPage& page :
         {StudioPage{"enterprise.studios.theme.library", "themeLibraryTitle", "مكتبة السمات"},
          StudioPage{"enterprise.studios.theme.marketplace", "themeMarketplaceTitle", "سوق السمات"},
          StudioPage{"enterprise.studios.theme.editor", "themeEditorTitle", "محرر السمات"},
          StudioPage{"enterprise.studios.theme.preview", "themePreviewTitle", "معاينة السمات"},
          StudioPage{"enterprise.studios.theme.assignment", "themeAssignmentTitle", "إسناد السمات"},
          StudioPage{"enterprise.studios.theme.versions", "themeVersionsTitle", "إصدارات السمات"},
          StudioPage{"enterprise.studios.theme.import_export", "themeImportExportTitle", "الاستيراد والتصدير"}}) {
        // For "enterprise.studios.theme.editor" the first two rows are passed over and the third
        // gives studios, theme studio, editor, where the middle crumb opens the hub.
        if (activePageId != QLatin1String(page.pageId)) continue;
        return {crumb(moduleText("eaNavStudiosGroup", "الاستوديوهات")),
                crumb(moduleText("eaNavThemeStudio", "استوديو المظهر"), Action::open, "enterprise.studios.theme"),
                currentCrumb(moduleText(page.titleKey, page.fallback))};
    }
    if (activePageId == QLatin1String("enterprise.facilities.details")) {
        return {crumb(moduleText("eaNavFacilitiesGroup", "المنشآت والمؤسسات")),
                crumb(moduleText("eaNavFacilitiesRegistry", "سجل المنشآت")),
                currentCrumb(moduleText("titleFacilityDetails", "تفاصيل المنشأة"))};
    }
    // The full tree is used here, not the allowed one, so a hidden page still gets its proper
    // trail. "enterprise.people.registry" yields its group with the icon "people_outlined", then
    // the page with "contacts_outlined".
    for (const EnterpriseNavItem& item : EnterpriseNavigationProvider::buildNavigationTree()) {
        // A group's own id matches here too and gives a trail of one crumb.
        if (item.pageId == activePageId) return {currentCrumb(eaTr(item.labelKey), item.icon)};
        for (const EnterpriseNavItem& child : item.children) {
            if (child.pageId != activePageId) continue;
            EnterpriseCrumb parent = crumb(eaTr(item.labelKey));
            // Set afterwards because crumb() leaves the icon empty. The group crumb has no action,
            // as a group has no page to open.
            parent.icon = item.icon;
            return {parent, currentCrumb(eaTr(child.labelKey), child.icon)};
        }
    }
    // Both ids share one trail. The title follows the layout direction, not a translation key:
    // Arabic for right to left, English otherwise.
    if (activePageId == QLatin1String("platform.support.create") || activePageId == QLatin1String("platform.contact_support")) {
        return {crumb(moduleText("eaNavDashboard", "لوحة التحكم"), Action::open, "enterprise.dashboard"),
                currentCrumb(direction == Qt::RightToLeft ? QStringLiteral("اتصل بنا / التبليغ والدعم")
                                                          : QStringLiteral("Contact Us / Support"))};
    }
    // An id that no rule knows is itself passed to eaTr() as the key, so the bar still has a
    // current crumb.
    return {currentCrumb(eaTr(activePageId))};
}

}  // namespace nuvra
