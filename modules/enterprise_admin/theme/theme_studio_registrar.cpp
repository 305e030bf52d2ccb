/*
 * Connects the theme studio to the application. It hands the facade the functions that make the
 * two services, gives navigation a builder for the hub and for each studio page, and places those
 * pages under the hub. The builders ask the facade for the services only when a page is created,
 * so the factories are installed before the pages. The studio service made here is also tied to
 * the identity runtime, whose signals empty its memory.
 */
#include "modules/enterprise_admin/theme/theme_studio_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/theme/presentation/theme_assignment_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_import_export_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_marketplace_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_preview_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_studio_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_versions_page.h"
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/theme/repository/api_theme_repository.h"

namespace nuvra {

namespace {

// Serves both as the id the hub is registered under and as the parent of the studio pages, so the
// two uses cannot drift apart.
const QString kHubPageId = QStringLiteral("enterprise.studios.theme");

// Passed to the service as a function, so the tenant is looked up anew whenever the service asks
// and follows a change of context. Without a current context the result is a null QString.
QString currentTenantId() {
    const auto& context = EnterpriseAdminFacade::instance().identity().currentContext();
    return context ? context->execution.tenantId : QString();
}

std::shared_ptr<ThemeStudioService> makeStudioService() {
    auto service =
        std::make_shared<ThemeStudioService>(std::make_shared<theme::ApiThemeRepository>(PlatformApiClient()), &currentTenantId);
    // What one person assigned or recorded never shows to the next.
    PlatformIdentityRuntime& runtime = PlatformIdentityRuntime::instance();
    // The connections below belong to the runtime and last as long as it does. Capturing the
    // shared pointer would keep the service alive for all that time; with the weak one, a signal
    // that arrives after the service is gone does nothing.
    std::weak_ptr<ThemeStudioService> weak = service;
    auto clear = [weak] {
        if (auto held = weak.lock()) held->clearMemory();
    };
    // Both signals run the same clearing. If they come one after the other, the second finds the
    // memory already empty and changes nothing.
    QObject::connect(&runtime, &PlatformIdentityRuntime::sessionCleared, &runtime, clear);
    QObject::connect(&runtime, &PlatformIdentityRuntime::signedInUserChanged, &runtime, clear);
    return service;
}

// The policy service gets a theme repository object of its own, separate from the one the studio
// service uses.
std::shared_ptr<AppearancePolicyService> makePolicyService() {
    return std::make_shared<AppearancePolicyService>(std::make_shared<AppearancePolicyRepository>(PlatformApiClient()),
                                                     std::make_shared<theme::ApiThemeRepository>(PlatformApiClient()));
}

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid afterwards.
const QStringList& ThemeStudioRegistrar::studioPageIds() {
    static const QStringList ids{
        QStringLiteral("enterprise.studios.theme.library"),      QStringLiteral("enterprise.studios.theme.marketplace"),
        QStringLiteral("enterprise.studios.theme.editor"),       QStringLiteral("enterprise.studios.theme.preview"),
        QStringLiteral("enterprise.studios.theme.assignment"),   QStringLiteral("enterprise.studios.theme.versions"),
        QStringLiteral("enterprise.studios.theme.import_export")};
    return ids;
}

void ThemeStudioRegistrar::registerPages() {
    // Only the function is handed over here; this line does not build the service itself.
    EnterpriseAdminFacade::installThemeStudioFactory(&makeStudioService);
    EnterpriseAdminFacade::installAppearancePolicyFactory(&makePolicyService);
    NavigationAdapter& navigation = EnterpriseAdminFacade::instance().navigation();
    // The hub needs no service. As with the other pages, the new widget is given `parent`, and a
    // Qt parent deletes its children.
    navigation.registerPage(kHubPageId, [](QWidget* parent) -> QWidget* { return new ThemeStudioPage(parent); });
    // The other studio pages join with their own issues.
    navigation.registerPage(QStringLiteral("studios.theme.library"), [](QWidget* parent) -> QWidget* {
        // The facade is looked up inside the builder, so registering a page does not request a
        // service. The library is the only page here that takes the appearance policy service as
        // well.
        EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
        return new ThemeLibraryPage(facade.themeStudio(), facade.appearancePolicy(), parent);
    });
    navigation.registerPage(QStringLiteral("studios.theme.editor"), [](QWidget* parent) -> QWidget* {
        return new ThemeEditorPage(EnterpriseAdminFacade::instance().themeStudio(), parent);
    });
    // This page and the ones below share the studio service through the facade, which is how an
    // assignment or history entry made on one page can show on another.
    navigation.registerPage(QStringLiteral("studios.theme.marketplace"), [](QWidget* parent) -> QWidget* {
        return new ThemeMarketplacePage(EnterpriseAdminFacade::instance().themeStudio(), parent);
    });
    navigation.registerPage(QStringLiteral("studios.theme.preview"), [](QWidget* parent) -> QWidget* {
        return new ThemePreviewPage(EnterpriseAdminFacade::instance().themeStudio(), parent);
    });
    navigation.registerPage(QStringLiteral("studios.theme.assignment"), [](QWidget* parent) -> QWidget* {
        return new ThemeAssignmentPage(EnterpriseAdminFacade::instance().themeStudio(), parent);
    });
    navigation.registerPage(QStringLiteral("studios.theme.versions"), [](QWidget* parent) -> QWidget* {
        return new ThemeVersionsPage(EnterpriseAdminFacade::instance().themeStudio(), parent);
    });
    navigation.registerPage(QStringLiteral("studios.theme.import_export"), [](QWidget* parent) -> QWidget* {
        return new ThemeImportExportPage(EnterpriseAdminFacade::instance().themeStudio(), parent);
    });
    // Each of the seven ids from studioPageIds() is mapped to the hub, so a page added to that
    // list gets its parent without a change here. Its builder still has to be registered above.
    QHash<QString, QString> parents;
    for (const QString& pageId : studioPageIds()) parents.insert(pageId, kHubPageId);
    NuvraNavigationHierarchyRegistry::instance().registerParents(parents);
}

}  // namespace nuvra
