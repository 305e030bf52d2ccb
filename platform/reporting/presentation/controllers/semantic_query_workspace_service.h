#pragma once

#include "platform/common/clock.h"
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QDateTime>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::reporting {

// The dates every designer call sends: three years back, one year ahead.
struct QueryRequestWindow {
    QDateTime from;
    QDateTime to;

    static QueryRequestWindow around(const QDateTime& now);
};

// The designer's calls to the reporting repository, in one tenant and facility.
class SemanticQueryWorkspaceService {
public:
    SemanticQueryWorkspaceService(std::shared_ptr<StatisticalReportRepository> repository, QString tenantId, QString facilityId,
                                  Clock* clock = nullptr);

    QCoro::Task<StatisticalSemanticCatalog> loadCatalog(QString applicationCode, QString semanticModelCode) const;
    QCoro::Task<StatisticalReportPreview> previewQuery(SemanticQueryBindingV2 binding) const;
    QCoro::Task<StatisticalQueryValidation> validateQuery(SemanticQueryBindingV2 binding) const;
    // Updates when `savedQueryId` is given and not empty; a reply without an
    // id raises StateError "QUERY_SAVE_FAILED".
    QCoro::Task<SavedQueryDraftResult> saveQuery(SemanticQueryBindingV2 binding, QString code,
                                                 std::optional<qint64> expectedRevision, LabelMap names,
                                                 std::optional<QString> savedQueryId) const;

    const QString& tenantId() const { return scope_.tenantId; }
    const QString& facilityId() const { return scope_.facilityId; }

private:
    QueryRequestWindow window() const;

    std::shared_ptr<StatisticalReportRepository> repository_;
    ReportingScope scope_;
    Clock* clock_;
};

}  // namespace nuvra::reporting
