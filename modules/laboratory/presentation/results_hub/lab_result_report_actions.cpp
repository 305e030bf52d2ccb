/*
 * Derives from a result set's status, report action, document ids and outdated flag which report
 * actions are offered and which text keys label them.
 */
#include "modules/laboratory/presentation/results_hub/lab_result_report_actions.h"

#include "modules/laboratory/presentation/results_hub/lab_optional_text.h"

namespace nuvra::lab {

LabResultReportActions LabResultReportActions::of(const LabResultSetDTO& resultSet) {
    const bool approved = resultSet.status == LabResultStatus::approved;
    const QString action = resultSet.reportAction.value_or(QString());
    LabResultReportActions actions;
    actions.canViewReport =
        present(resultSet.documentUuid) || present(resultSet.pdfFileUuid) || action == u"VIEW" || action == u"VIEW_ISSUED";
    // This is the only case in which both flags end up true.
    const bool regenerate = actions.canViewReport && approved && resultSet.reportIsOutdated;
    // Approval alone is enough to create a first report unless the action is CONFIGURATION_ERROR;
    // with GENERATE a draft may create one too.
    actions.canCreateReport =
        regenerate || (!actions.canViewReport && action != u"CONFIGURATION_ERROR" && (approved || action == u"GENERATE"));
    // Outdated wins over VIEW_ISSUED. The key is set even when viewing is not offered.
    if (resultSet.reportIsOutdated) {
        actions.viewLabelKey = QStringLiteral("btn_view_outdated_report");
    } else if (action == u"VIEW_ISSUED") {
        actions.viewLabelKey = QStringLiteral("btn_view_certificate");
    } else {
        actions.viewLabelKey = QStringLiteral("btn_view_report");
    }
    actions.createLabelKey = regenerate ? QStringLiteral("btn_regenerate_report") : QStringLiteral("btn_create_report");
    return actions;
}

}  // namespace nuvra::lab
