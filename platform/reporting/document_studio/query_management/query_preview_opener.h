#pragma once

#include "platform/common/json.h"
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"
#include "platform/reporting/models/query_management_records.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_service.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra::reporting::QueryPreviewOpener {

// Loads the listed query under a progress card, then runs its preview. A
// failure before the preview shows the "qm_error_generic" toast.
QCoro::Task<> open(QWidget* context, QString facilityId, QueryManagementRow row,
                   std::shared_ptr<StatisticalReportRepository> repository, QString tenantId);

// The stored binding; one in an older format is converted through the
// catalog of its application and model.
QCoro::Task<SemanticQueryBindingV2> savedBinding(Json stored, QString applicationCode, QString semanticModelCode,
                                                 SemanticQueryWorkspaceService service);

}  // namespace nuvra::reporting::QueryPreviewOpener
