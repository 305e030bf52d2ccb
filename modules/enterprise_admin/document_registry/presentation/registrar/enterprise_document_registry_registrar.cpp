/*
 * Registers the document registry's pages with the application's navigation. Each page is
 * reachable under two ids that lead to equivalent factories. The services share one repository,
 * and the factories' captured pointers keep them alive after registration ends. Tenant, facility
 * and organization are not captured but read when a page is created, so registration can run
 * before they are known.
 */
#include "modules/enterprise_admin/document_registry/presentation/registrar/enterprise_document_registry_registrar.h"

#include "modules/enterprise_admin/document_registry/presentation/bindings/document_numbering_bindings_page.h"
#include "modules/enterprise_admin/document_registry/presentation/ledger/official_document_ledger_page.h"
#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"

namespace nuvra {

// Gives an empty string while there is no context; a page created then gets an empty tenant id.
QString EnterpriseDocumentRegistryRegistrar::currentTenantId() {
    const auto& context = EnterpriseAdminFacade::instance().identity().currentContext();
    return context ? context->execution.tenantId : QString();
}

void EnterpriseDocumentRegistryRegistrar::registerPages() {
    EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
    // Installs a callback instead of a fixed id, so each call returns the facility that is current
    // at that moment.
    ApiDocumentRegistryRepository::setFacilityIdResolver(
        [] { return EnterpriseAdminFacade::instance().identity().currentFacilityId(); });
    auto repository = std::make_shared<ApiDocumentRegistryRepository>(PlatformApiClient());
    auto numbering = std::make_shared<DocumentNumberingService>(repository);
    auto bindings = std::make_shared<DocumentBindingService>(repository);
    auto ledger = std::make_shared<OfficialRegistryService>(repository);
    for (const char* pageId : {"enterprise.document_registry.schemes", "EA_NUMBERING_SCHEMES"}) {
        // The service pointer is captured by value because the factory runs after this function
        // has returned.
        facade.navigation().registerPage(QString::fromLatin1(pageId), [numbering](QWidget* parent) -> QWidget* {
            return new DocumentNumberingSchemesPage(currentTenantId(), numbering, parent);
        });
    }
    for (const char* pageId : {"enterprise.document_registry.bindings", "EA_NUMBERING_BINDINGS"}) {
        // Needs the numbering service besides its own, plus the facility and organization current
        // at creation.
        facade.navigation().registerPage(QString::fromLatin1(pageId), [bindings, numbering](QWidget* parent) -> QWidget* {
            const IdentityAdapter& identity = EnterpriseAdminFacade::instance().identity();
            return new DocumentNumberingBindingsPage(currentTenantId(), bindings, numbering,
                                                     {identity.currentFacilityId(), identity.currentOrganizationId()}, parent);
        });
    }
    // Both ids share the one ledger service, but every opening creates a new page.
    for (const char* pageId : {"enterprise.document_registry.ledger", "EA_OFFICIAL_LEDGER"}) {
        facade.navigation().registerPage(QString::fromLatin1(pageId), [ledger](QWidget* parent) -> QWidget* {
            return new OfficialDocumentLedgerPage(currentTenantId(), ledger, parent);
        });
    }
}

}  // namespace nuvra
