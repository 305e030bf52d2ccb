#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/statistical_data_source_descriptor.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_service.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra::reporting {

// A prepared source: its catalog and the blank starting query.
struct QueryBuilderSourcePreparation {
    StatisticalSemanticCatalog catalog;
    Json binding;
};

// The query builder entry's calls to the reporting repository, in one
// tenant and facility.
class QueryBuilderEntryService {
public:
    QueryBuilderEntryService(std::shared_ptr<StatisticalReportRepository> repository, QString tenantId, QString facilityId);

    QCoro::Task<QList<StatisticalDataSourceDescriptor>> loadDataSources(QString applicationCode) const;
    QCoro::Task<StatisticalSemanticCatalog> loadCatalog(StatisticalDataSourceDescriptor source) const;
    // Raises StateError "QUERY_SOURCE_EMPTY" when no entity may be a root.
    QCoro::Task<QueryBuilderSourcePreparation> prepareDataSource(StatisticalDataSourceDescriptor source) const;
    std::unique_ptr<SemanticQueryWorkspaceService> createWorkspaceService() const;

    // The blank query rooted at the first discoverable, rootable entity.
    static Json blankBinding(const StatisticalSemanticCatalog& catalog);
    // The template's query read strictly and written back; raises the
    // reader's format error, or StateError "QUERY_TEMPLATE_IDENTITY_MISMATCH"
    // for a template of another semantic identity.
    static Json bindingFromTemplate(const StatisticalDataSourceDescriptor& source, const StatisticalQueryTemplate& queryTemplate);

private:
    std::shared_ptr<StatisticalReportRepository> repository_;
    ReportingScope scope_;
};

}  // namespace nuvra::reporting
