/*
 * Passes the entry's requests to the reporting repository under a fixed tenant and facility, and
 * builds the query bindings the entry starts from. Preparing a source loads its catalog and
 * derives a blank binding from it; a template binding is instead parsed and checked against the
 * chosen source. Errors are thrown to the caller and not turned into states here.
 */
#include "platform/reporting/presentation/controllers/query_builder_entry_service.h"

#include "platform/common/error_kinds.h"
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"

namespace nuvra::reporting {

QueryBuilderEntryService::QueryBuilderEntryService(std::shared_ptr<StatisticalReportRepository> repository, QString tenantId,
                                                   QString facilityId)
    : repository_(std::move(repository)), scope_{std::move(tenantId), std::move(facilityId)} {}

QCoro::Task<QList<StatisticalDataSourceDescriptor>> QueryBuilderEntryService::loadDataSources(QString applicationCode) const {
    // Awaiting here keeps this coroutine's frame, and the arguments stored in it, alive until the
    // repository answers.
    co_return co_await repository_->dataSources(scope_, std::move(applicationCode));
}

QCoro::Task<StatisticalSemanticCatalog> QueryBuilderEntryService::loadCatalog(StatisticalDataSourceDescriptor source) const {
    co_return co_await repository_->applicationCatalog(scope_, source.applicationCode, source.semanticModelCode);
}

QCoro::Task<QueryBuilderSourcePreparation> QueryBuilderEntryService::prepareDataSource(
    StatisticalDataSourceDescriptor source) const {
    StatisticalSemanticCatalog catalog = co_await loadCatalog(std::move(source));
    // Built before the catalog is moved into the result, because the binding is read from it.
    Json binding = blankBinding(catalog);
    co_return QueryBuilderSourcePreparation{std::move(catalog), std::move(binding)};
}

std::unique_ptr<SemanticQueryWorkspaceService> QueryBuilderEntryService::createWorkspaceService() const {
    // The workspace service shares this repository and scope, so its calls are made for the same
    // tenant and facility.
    return std::make_unique<SemanticQueryWorkspaceService>(repository_, scope_.tenantId, scope_.facilityId);
}

Json QueryBuilderEntryService::blankBinding(const StatisticalSemanticCatalog& catalog) {
    for (const StatisticalSemanticEntity& entity : catalog.entities) {
        // Catalog order decides: with a hidden entity, then a non-rootable one, then "request" and
        // "sample", the root is "request".
        if (!entity.discoverable || !entity.rootable) continue;
        SemanticQueryBindingV2 binding;
        // The identity comes from the loaded catalog, not from the source descriptor that was used
        // to request it.
        binding.semanticIdentity = {catalog.applicationCode, catalog.semanticModelCode, catalog.schemaVersion};
        binding.rootEntity = entity.code;
        binding.selectedEntities = {entity.code};
        binding.expectedShape = QStringLiteral("ROWSET");
        binding.limit = 100;
        return binding.toJson();
    }
    throw StateError(QStringLiteral("QUERY_SOURCE_EMPTY"));
}

Json QueryBuilderEntryService::bindingFromTemplate(const StatisticalDataSourceDescriptor& source,
                                                   const StatisticalQueryTemplate& queryTemplate) {
    // Parsing comes first, so an unreadable template raises the format error before its identity
    // is looked at.
    const SemanticQueryBindingV2 binding = SemanticQueryBindingV2::fromJson(queryTemplate.queryBinding);
    const SemanticIdentity& identity = binding.semanticIdentity;
    // All three parts must match exactly. A template written for schema "1.2.0" is refused by a
    // source at "2.0.0" even when application and model agree.
    if (identity.applicationCode != source.applicationCode || identity.semanticModelCode != source.semanticModelCode ||
        identity.semanticSchemaVersion != source.schemaVersion)
        throw StateError(QStringLiteral("QUERY_TEMPLATE_IDENTITY_MISMATCH"));
    return binding.toJson();
}

}  // namespace nuvra::reporting
