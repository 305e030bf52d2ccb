// The dynamic table insert: the single-object insert with kind "TABLE".
#include "platform/reporting/document_studio/binding/authoring/binding_insert_specs.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"

namespace nuvra::reporting {

// The kind "TABLE" makes insertSingle record the binding with cardinality many.
QCoro::Task<DocumentStudioReportBinding> DocumentDataBindingController::insertTableBinding(TableBindingInsert request) {
    co_await prepareMutation();
    // Drawn before anything is built because the spec, the canvas request and the stored binding
    // must all name the same object; validateCanonicalCommit refuses a binding whose spec carries
    // another id.
    const QString objectId = newReportObjectId();
    Json spec = tableInsertSpec(objectId, request);
    Json displayConfig = tableInsertDisplayConfig(request.label);
    Json mappings = tableColumnMappings(request.columns);
    const QString kind = QStringLiteral("TABLE");
    const QString code = QStringLiteral("INSERT_TABLE");
    co_return co_await insertSingle(std::move(spec), std::move(displayConfig), std::move(mappings), kind, request.label, objectId,
                                    code, request.savedQueryRef);
}

}  // namespace nuvra::reporting
