/*
 * Opens the test builder as a page of its own pushed over the catalog. The returned function and
 * the host's callbacks hold the catalog page through a QPointer and check it before use, because
 * it may be deleted while the builder is open. pushBuilder() fills the host from the page, makes
 * the builder from that host, and only then can give the close callback its target.
 */
#include "modules/laboratory/presentation/catalog/lab_catalog_builder_route.h"

#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"
#include "modules/laboratory/presentation/test_builder/lab_test_builder_host.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QPointer>

namespace nuvra::lab::catalog {
namespace {

QCoro::Task<> reloadCatalog(QPointer<LabCatalogPage> page) {
    if (page) co_await page->loadDefinitions();
}

QCoro::Task<> pushBuilder(QPointer<LabCatalogPage> page, std::optional<LabTestVersionDTO> version) {
    if (!page) co_return;
    // The builder is made from the host, so its route is known only after.
    const auto shown = std::make_shared<QPointer<QWidget>>();
    LabTestBuilderHost host;
    host.version = std::move(version);
    host.tenantId = page->tenantId();
    host.facilityId = page->currentFacilityId();
    host.newRepository = page->repositoryFactory();
    host.renameRepository = page->repository();
    // Once the page is gone, every capability is refused.
    host.hasCapability = [page](const QString& code) { return page && labHasCapability(page, code); };
    host.reload = [page] { return reloadCatalog(page); };
    // Deleting the page ends its route in the page host.
    host.close = [shown] {
        // Empty until the builder exists and again after it is deleted, so a late close does
        // nothing.
        if (*shown) (*shown)->deleteLater();
    };
    auto* builder = new DynamicTestBuilderPage(labTestBuilderInputs(std::move(host)));
    builder->setObjectName(QStringLiteral("labCatalogBuilderRoute"));
    *shown = builder;
    auto pushing = PlatformRoutingService::pushPage(page, builder);
    co_await std::move(pushing);
}

}  // namespace

LabCatalogPage::OpenBuilderRoute labCatalogBuilderRoute(LabCatalogPage* page) {
    return [guarded = QPointer<LabCatalogPage>(page)](std::optional<LabTestVersionDTO> version) {
        return pushBuilder(guarded, std::move(version));
    };
}

}  // namespace nuvra::lab::catalog
