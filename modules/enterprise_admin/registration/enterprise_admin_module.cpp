/*
 * Connects enterprise administration to the rest of the program at start-up. Page builders go into
 * the frame's navigation, screen contracts into the application SDK, and the module's routes all
 * lead to a newly made frame. Navigation that starts inside a frame is passed to that frame's
 * state instead of opening another. Screens mostly find their page by id at the moment they are
 * built, so screens and pages may be registered in either order. The functions at the end turn
 * loosely typed navigation arguments into the values that the role pages need.
 */
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "modules/enterprise_admin/document_registry/presentation/registrar/enterprise_document_registry_registrar.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/dynamic_forms_studio_registrar.h"
#include "modules/enterprise_admin/registration/enterprise_notification_administration_registrar.h"
#include "modules/enterprise_admin/registration/enterprise_organization_pages_registrar.h"
#include "modules/enterprise_admin/registration/enterprise_task_management_registrar.h"
#include "modules/enterprise_admin/security/presentation/applications/applications_registry_page.h"
#include "modules/enterprise_admin/security/presentation/composer/application_composer_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_memberships_page.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"
#include "modules/enterprise_admin/security/presentation/roles_list_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/ui_access/user_overrides_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/enterprise_admin/theme/theme_studio_registrar.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/metadata/builder/presentation/dynamic_field_builder_screen.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"

namespace nuvra {

namespace {

// One screen as it is handed to the SDK. The pointers refer to string literals and stay valid for
// the whole run. The two titles are read as UTF-8, the other columns as Latin-1, so those must
// stay plain ASCII.
struct ScreenRow {
    const char* code;
    const char* titleKey;
    const char* titleAr;
    const char* titleEn;
    const char* route;
    const char* pageId;  // the page registry entry the screen builds, unless it has a view of its own
};

// The single source for both the application's list of codes and the registered screens, in this
// order. Route and page id are separate columns and need not resemble each other: EA_APP_COMPOSER
// has the route /enterprise/assets/composer but builds enterprise.studios.apps. Changing one does
// not change the other.
const std::vector<ScreenRow>& screenRows() {
    static const std::vector<ScreenRow> rows{
        {"EA_DASHBOARD", "eaNavDashboard", "لوحة التحكم", "Dashboard", "/enterprise/dashboard", "enterprise.dashboard"},
        {"EA_PROFILE", "eaNavProfile", "الملف المؤسسي", "Organization Profile", "/enterprise/profile", "enterprise.profile"},
        {"EA_SETTINGS", "eaNavSettings", "الإعدادات العامة", "Regional & Settings", "/enterprise/settings",
         "enterprise.settings"},
        {"EA_FACILITIES_REGISTRY", "eaNavFacilitiesRegistry", "سجل المنشآت", "Facilities Registry",
         "/enterprise/facilities/registry", "enterprise.facilities.registry"},
        {"EA_FACILITY_NODES", "eaNavFacilityNodes", "الهيكل والوحدات الإدارية", "Facility Org Nodes",
         "/enterprise/facilities/nodes", "enterprise.facilities.nodes"},
        {"EA_WORK_GROUPS", "eaNavWorkGroups", "فرق العمل", "Work Groups & Teams", "/enterprise/facilities/work-groups",
         "enterprise.facilities.work_groups"},
        {"EA_FACILITIES_CREATE", "eaNavCreateFacility", "إنشاء منشأة جديدة", "Create Facility", "/enterprise/facilities/create",
         "enterprise.facilities.create"},
        {"EA_FACILITY_PORTAL_STUDIO", "eaNavFacilityPortalStudio", "استوديو بوابة المنشأة", "Facility Portal Studio",
         "/enterprise/facilities/portal-studio", "enterprise.facilities.portal_studio"},
        {"EA_USERS_MEMBERSHIPS", "eaNavUsersMemberships", "المستخدمون والعضويات", "Users & Memberships",
         "/enterprise/people/users-memberships", "enterprise.people.users_memberships"},
        {"EA_INVITATIONS", "eaNavInvitations", "الدعوات", "Invitations", "/enterprise/security/invitations",
         "enterprise.security.invitations"},
        {"EA_SECURITY_ROLES", "eaNavSecurityRoles", "أدوار الأمان", "Security Roles", "/enterprise/security/roles",
         "enterprise.security.roles"},
        {"EA_ROLES_MATRIX", "eaNavRolesPermissionsMatrix", "مصفوفة الأدوار والصلاحيات", "Roles & Permissions Matrix",
         "/enterprise/security/matrix", "enterprise.security.matrix"},
        {"EA_UI_ACCESS_MATRIX", "eaNavUIAccessMatrix", "مصفوفة الوصول للواجهات", "UI Access Matrix",
         "/enterprise/security/ui_matrix", "enterprise.security.ui_matrix"},
        {"EA_USER_OVERRIDES", "eaNavUserOverrides", "استثناءات المستخدمين", "User Overrides", "/enterprise/security/overrides",
         "enterprise.security.overrides"},
        {"EA_SECURITY_POLICIES", "eaNavSecurityPolicies", "سياسات الأمان", "Security Policies", "/enterprise/security/policies",
         "enterprise.security.policies"},
        {"EA_SECURITY_AUDIT", "eaNavSecurityAudit", "سجلات التدقيق", "Audit Logs", "/enterprise/security/audit",
         "enterprise.security.audit"},
        {"EA_APPS_REGISTRY", "eaNavApplicationsRegistry", "سجل التطبيقات", "Applications Registry",
         "/enterprise/assets/applications", "enterprise.assets.applications"},
        {"EA_APP_COMPOSER", "eaNavAppComposer", "منصة تكوين التطبيقات", "Application Composer", "/enterprise/assets/composer",
         "enterprise.studios.apps"},
        {"EA_FACILITY_APPS", "eaNavFacilityApplications", "إعداد بيئة عمل المنشأة", "Facility Work Launch Configuration",
         "/enterprise/facility/applications", "enterprise.facilities.work_launch"},
        {"platform.task_management", "eaNavTaskManagement", "إدارة المهام", "Task Management", "/enterprise/tasks/management",
         "enterprise.tasks.management"},
        {"EA_METADATA_STUDIO", "eaNavMetadataStudio", "استوديو الصفات الديناميكية", "Dynamic Attribute Studio",
         "/enterprise/studios/metadata", "enterprise.studios.metadata"},
        {"EA_THEME_STUDIO", "eaNavThemeStudio", "استوديو المظهر", "Theme Studio", "/enterprise/studios/theme",
         "enterprise.studios.theme"},
    };
    return rows;
}

// Whatever the page registry holds under the id when the screen is built,
// else an empty view of no size.
ViewBuilder registryPage(const QString& pageId) {
    // The id is captured by value, because the builder runs long after the caller's string is
    // gone. The lookup is inside the lambda, so a page that is registered or replaced later is
    // still the one that gets built.
    return [pageId](QWidget* parent) -> QWidget* {
        // A null result means that no page could be built for this id; the caller still gets a
        // widget and needs no null check.
        if (QWidget* built = PageRegistry::instance().build(pageId, parent)) return built;
        auto* empty = new QWidget;
        empty->setFixedSize(0, 0);
        return empty;
    };
}

// The field builder of the facility attributes, pushed as a page.
QWidget* facilityFieldBuilder(QWidget*) {
    return new metadata::builder::DynamicFieldBuilderScreen(QStringLiteral("facility"), QStringLiteral("Facility Attributes"));
}

// The builder a screen contract gets: its own view, else the page registry's.
ViewBuilder screenBuilder(const ScreenRow& row) {
    // qstrcmp compares the characters, while == on two pointers would compare addresses. This is
    // the one screen that does not use its page id: its contract opens the facility field builder,
    // while the frame's navigation shows the forms studio under enterprise.studios.metadata.
    if (qstrcmp(row.code, "EA_METADATA_STUDIO") == 0) return &facilityFieldBuilder;
    return registryPage(QString::fromLatin1(row.pageId));
}

// The frame is made without a parent, so whoever receives it has to place and own it.
EnterpriseAdminShell* newFrame() { return new EnterpriseAdminShell(EnterpriseAdminShellParams{}); }

// The request is ignored: all of the module's routes open the same frame with default parameters,
// whatever path or arguments were used.
QCoro::Task<> openFrame(QWidget* origin, ModuleRouteRequest) {
    const auto& push = EnterpriseAdminShell::fullPagePusher();
    // The pusher is set from outside and may be empty. The route then ends with a logged error and
    // no frame is created, so nothing is left without an owner.
    if (!push) {
        NuvraLogger::error(QStringLiteral("Enterprise administration route without a page pusher"));
        co_return;
    }
    auto pushing = push(origin, newFrame());
    // The route's task finishes only when the push does.
    co_await std::move(pushing);
}

}  // namespace

// Built once and returned by reference, so callers may keep the reference for the rest of the run.
const QStringList& EnterpriseAdminModule::routes() {
    static const QStringList list{QStringLiteral("/admin"), QStringLiteral("/facility_admin"), QStringLiteral("/facility/admin"),
                                  QStringLiteral("/enterprise/admin"), QStringLiteral("/school/admin")};
    return list;
}

// False means that the origin is not inside an administration frame and nothing was done, so the
// caller can try another way. The unnamed last parameter has no effect here.
bool EnterpriseAdminModule::navigateInEnterpriseShell(QWidget* origin, const QString& pageId,
                                                      const std::optional<QVariantMap>& args, const std::optional<QString>&) {
    EnterpriseShellState* state = EnterpriseShellScope::of(origin);
    if (!state) return false;
    state->navigateTo(pageId, args);
    return true;
}

// Also false when the frame has no earlier page, which leaves the back step to the caller. With
// pages A and then B visited, one call returns to A and gives true.
bool EnterpriseAdminModule::navigateBackInEnterpriseShell(QWidget* origin) {
    EnterpriseShellState* state = EnterpriseShellScope::of(origin);
    if (!state || !state->canGoBack()) return false;
    state->goBack();
    return true;
}

// Runs at start-up. The facade comes first because the registrars below fetch their navigation
// from it. The parent links matter for pages without a screen row of their own:
// enterprise.security.user_roles, for instance, is allowed or denied together with the users and
// memberships entry.
void EnterpriseAdminModule::registerModule() {
    // The facade is made here, on its first use.
    EnterpriseAdminFacade::instance();
    EnterpriseSecurityRegistrar::registerPages();
    EnterpriseDocumentRegistryRegistrar::registerPages();
    EnterpriseNotificationAdministrationRegistrar::registerPages();
    EnterpriseTaskManagementRegistrar::registerPages();
    EnterpriseOrganizationPagesRegistrar::registerPages();
    DynamicFormsStudioRegistrar::registerPages();
    // Detail pages are gated by the entries they belong to.
    NuvraNavigationHierarchyRegistry::instance().registerParents({
        {QStringLiteral("enterprise.security.user_roles"), QStringLiteral("enterprise.people.users_memberships")},
        {QStringLiteral("enterprise.facilities.dashboard"), QStringLiteral("enterprise.facilities.registry")},
        {QStringLiteral("enterprise.facilities.categories"), QStringLiteral("enterprise.facilities.registry")},
        {QStringLiteral("enterprise.facilities.lifecycle"), QStringLiteral("enterprise.facilities.registry")},
    });
    ThemeStudioRegistrar::registerPages();
    EnterpriseAdminOnboarding::registerScreens();
    // Makes the whole frame available as a page too. The parent it is offered is ignored, so the
    // result has none.
    PageRegistry::instance().registerPage(QStringLiteral("enterprise_admin"), [](QWidget*) -> QWidget* { return newFrame(); });
    // These two let code anywhere below a frame move within it by passing its own widget as the
    // origin; the frame is found from that widget.
    ModuleRouteRegistry::registerShellNavigator(&EnterpriseAdminModule::navigateInEnterpriseShell);
    ModuleRouteRegistry::registerShellBackNavigator(&EnterpriseAdminModule::navigateBackInEnterpriseShell);
    ModuleRouteRegistry::registerRoutes(routes(), &openFrame);
}

// Derived from the table, so a new row reaches the application's contract without a second list to
// maintain.
QStringList EnterpriseAdminOnboarding::screenCodes() {
    QStringList codes;
    for (const ScreenRow& row : screenRows()) codes << QString::fromLatin1(row.code);
    return codes;
}

void EnterpriseAdminOnboarding::registerScreens() {
    // Version and status keep the contract's defaults.
    const ApplicationContract application{.code = QStringLiteral("enterprise_admin"),
                                          .titleKey = QStringLiteral("apps.enterprise_admin"),
                                          .nameAr = QStringLiteral("إدارة المؤسسة"),
                                          .nameEn = QStringLiteral("Enterprise Administration"),
                                          .icon = QStringLiteral("admin_panel_settings"),
                                          .order = 0,
                                          .screenCodes = screenCodes()};
    // The application is registered before its screens, which refer to it by code.
    NuvraApplicationSDK::registerApplication(application);
    // Each screen gets the application's own code, so the two cannot drift apart. The builder is
    // chosen here, but the page is looked up only when the screen is opened.
    for (const ScreenRow& row : screenRows()) {
        NuvraApplicationSDK::registerScreen(ScreenContract{.code = QString::fromLatin1(row.code),
                                                           .appCode = application.code,
                                                           .titleKey = QString::fromLatin1(row.titleKey),
                                                           .titleAr = QString::fromUtf8(row.titleAr),
                                                           .titleEn = QString::fromUtf8(row.titleEn),
                                                           .route = QString::fromLatin1(row.route),
                                                           .builder = screenBuilder(row)});
    }
}

// Registers the security, membership and application pages in the frame. The builders make a new
// page per opening, and most need nothing but the parent; the role matrix and the user roles page
// also read the arguments of the latest navigation.
void EnterpriseSecurityRegistrar::registerPages() {
    NavigationAdapter& navigation = EnterpriseAdminFacade::instance().navigation();
    // The facilities module later replaces this with its own builder.
    navigation.registerPage(QStringLiteral("enterprise.facility.applications"),
                            registryPage(QStringLiteral("enterprise.facilities.work_launch")));
    navigation.registerPage(QStringLiteral("enterprise.assets.applications"),
                            [](QWidget* parent) -> QWidget* { return new ApplicationsRegistryPage({}, parent); });
    navigation.registerPage(QStringLiteral("enterprise.studios.apps"),
                            [](QWidget* parent) -> QWidget* { return new ApplicationComposerPage({}, parent); });
    navigation.registerPage(QStringLiteral("enterprise.security.invitations"),
                            [](QWidget* parent) -> QWidget* { return new EnterpriseInvitationsPage({}, parent); });
    // Two ids for one page; both have to stay as long as links use either.
    for (const char* pageId : {"enterprise.people.users_memberships", "enterprise.security.memberships"}) {
        navigation.registerPage(QString::fromLatin1(pageId),
                                [](QWidget* parent) -> QWidget* { return new EnterpriseMembershipsPage({}, parent); });
    }
    navigation.registerPage(QStringLiteral("enterprise.security.roles"),
                            [](QWidget* parent) -> QWidget* { return new RolesListPage(nullptr, parent); });
    navigation.registerPage(QStringLiteral("enterprise.security.matrix"), [](QWidget* parent) -> QWidget* {
        // Read inside the builder, so the role belongs to the navigation that opens the page;
        // reading it at registration would fix it before any role was chosen. There are no route
        // arguments on this path, so only the last arguments count, and without them the page gets
        // an empty id.
        const QString roleId =
            resolveRolesMatrixRoleId(std::nullopt, EnterpriseAdminFacade::instance().navigation().lastArguments);
        return new permissions::RolePermissionsMatrixPage(roleId, nullptr, parent);
    });
    navigation.registerPage(QStringLiteral("enterprise.security.overrides"),
                            [](QWidget* parent) -> QWidget* { return new ui_access::UserOverridesPage(nullptr, parent); });
    navigation.registerPage(QStringLiteral("enterprise.security.ui_matrix"),
                            [](QWidget* parent) -> QWidget* { return new ui_access::UIAccessMatrixPage(nullptr, parent); });
    navigation.registerPage(QStringLiteral("enterprise.security.user_roles"), [](QWidget* parent) -> QWidget* {
        // Also read at opening time. The arguments are reduced to plain values here, so the page
        // does not depend on how the navigation stores them.
        const UserRolesArguments read = readUserRolesArguments(EnterpriseAdminFacade::instance().navigation().lastArguments);
        auto* page = new UserSecurityRolesPage(read.userId, read.userDisplayName, read.defaultFacilityId, parent);
        return page;
    });
}

namespace {

// A missing key and a null value both give an empty string. Other types are converted by QVariant,
// so a number 7 becomes the text 7.
QString textOf(const QVariantMap& map, const char* key) {
    const QVariant value = map.value(QString::fromLatin1(key));
    return value.isNull() ? QString() : value.toString();
}

}  // namespace

// Never fails: arguments that are absent or not a map count as an empty map. A map with only
// userId set to u1 gives that id, an empty display name and no default facility.
UserRolesArguments readUserRolesArguments(const std::optional<QVariant>& arguments) {
    const QVariantMap map = arguments && arguments->typeId() == QMetaType::QVariantMap ? arguments->toMap() : QVariantMap{};
    UserRolesArguments read{textOf(map, "userId"), textOf(map, "userDisplayName"), std::nullopt};
    const QVariant facility = map.value(QStringLiteral("defaultFacilityId"));
    // The facility is not read through textOf, because here absent must stay distinct from empty:
    // without the key the field remains unset, and the page can tell that no facility was given.
    if (!facility.isNull() && facility.isValid()) read.defaultFacilityId = facility.toString();
    return read;
}

// Accepts two shapes, the bare role id as a string or a map with the key roleId. The type is
// checked before converting, so a number, for example, gives an empty id and not its digits.
QString readMatrixRoleId(const std::optional<QVariant>& arguments) {
    if (!arguments) return {};
    if (arguments->typeId() == QMetaType::QString) return arguments->toString();
    if (arguments->typeId() == QMetaType::QVariantMap) return textOf(arguments->toMap(), "roleId");
    return {};
}

// The route's arguments win and the last navigation fills in. With r1 in the route and r2 in the
// last arguments the result is r1; with no usable id in the route it is r2. A route map that lacks
// roleId counts as having none. If neither side has an id, the result is empty.
QString resolveRolesMatrixRoleId(const std::optional<QVariant>& routeArguments, const std::optional<QVariant>& lastArguments) {
    const QString fromRoute = readMatrixRoleId(routeArguments);
    if (!fromRoute.isEmpty()) return fromRoute;
    return readMatrixRoleId(lastArguments);
}

}  // namespace nuvra
