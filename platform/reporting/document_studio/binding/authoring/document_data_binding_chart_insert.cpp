// The chart insert: the contract is checked before the canvas hears of it.
#include "platform/reporting/document_studio/binding/authoring/chart_binding_maps.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/models/chart_binding.h"

namespace nuvra::reporting {

namespace {

BindingInsertMaps chartInsertMaps(const QString& objectId, const ChartBindingInsert& request) {
    const ChartBinding binding(objectId, request.sourceAlias, request.dimensionField, request.measureFields, request.chartType);
    return chartBindingMaps(binding, request.label, request.chartOptions);
}

}  // namespace

// The request is taken by value, so its fields live in the coroutine across every suspension; a
// reference could dangle before insertSingle reads the label.
QCoro::Task<DocumentStudioReportBinding> DocumentDataBindingController::insertChartBinding(ChartBindingInsert request) {
    co_await prepareMutation();
    const QString objectId = newReportObjectId();
    // The same objectId goes into the spec here and to insertSingle below, because
    // setCanonicalBindings refuses a binding whose id differs from its spec's objectId. The helper
    // only reads the request, which leaves label and savedQueryRef intact for the call.
    BindingInsertMaps maps = chartInsertMaps(objectId, request);
    co_return co_await insertSingle(std::move(maps.bindingSpec), std::move(maps.displayConfig), std::move(maps.fieldMappings),
                                    QStringLiteral("CHART"), request.label, objectId, QStringLiteral("INSERT_CHART"),
                                    request.savedQueryRef);
}

}  // namespace nuvra::reporting
