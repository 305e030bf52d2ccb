#include "modules/enterprise_admin/document_registry/presentation/registrar/enterprise_document_registry_registrar.h"

#include "modules/enterprise_admin/document_registry/presentation/schemes/document_numbering_schemes_page.h"
#include "modules/enterprise_admin/document_registry/services/document_registry_services.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"

namespace nuvra {

QString EnterpriseDocumentRegistryRegistrar::currentTenantId() {
    const auto& context = EnterpriseAdminFacade::instance().identity().currentContext();
    return context ? context->execution.tenantId : QString();
}

void EnterpriseDocumentRegistryRegistrar::registerPages() {
    EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
    ApiDocumentRegistryRepository::setFacilityIdResolver(
        [] { return EnterpriseAdminFacade::instance().identity().currentFacilityId(); });
    auto repository = std::make_shared<ApiDocumentRegistryRepository>(PlatformApiClient());
    auto numbering = std::make_shared<DocumentNumberingService>(repository);
    // The bindings and ledger pages join with their own services.
    for (const char* pageId : {"enterprise.document_registry.schemes", "EA_NUMBERING_SCHEMES"}) {
        facade.navigation().registerPage(QString::fromLatin1(pageId), [numbering](QWidget* parent) -> QWidget* {
            return new DocumentNumberingSchemesPage(currentTenantId(), numbering, parent);
        });
    }
}

}  // namespace nuvra
