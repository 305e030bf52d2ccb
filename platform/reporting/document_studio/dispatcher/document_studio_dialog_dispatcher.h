#pragma once

#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_launchers.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_message.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_view_context.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <memory>

namespace nuvra::documents {
class DocumentStudioController;
}

namespace nuvra::reporting {

class DocumentDataBindingController;
class QueryManagementController;

// The dispatcher's operations that a view may offer.
enum class DocumentStudioDialogOperation {
    editSelectedBinding,
    renameSelectedBinding,
    removeSelectedBinding,
    manageObjectBindings,
    insertScalarField,
    insertKpiCard,
    insertFieldGroup,
    insertDynamicTable,
    insertChart,
    configureParameters,
};

// Turns report-object actions, from the canvas's object commands or the
// ribbon, into binding dialogs and binding changes. It holds no state beyond
// its collaborators; dropping it while an operation runs is safe, the
// operation then finishes without touching anything gone.
class DocumentStudioDialogDispatcher {
public:
    DocumentStudioDialogDispatcher(documents::DocumentStudioController& studio, DocumentDataBindingController& bindings,
                                   QueryManagementController& queries, ShowStudioMessage showMessage,
                                   DocumentStudioDialogLaunchers launchers = landedDocumentStudioDialogLaunchers());
    ~DocumentStudioDialogDispatcher();

    // False while the dialog behind the operation is not plugged in: the
    // view leaves the action out, and calling it does nothing.
    bool offers(DocumentStudioDialogOperation operation) const;

    // "edit", "rename", "remove", "moveUp" or "moveDown"; anything else does nothing.
    QCoro::Task<> handleObjectCommand(DocumentStudioViewContext context, QString command, QString objectId);
    QCoro::Task<> editSelectedBinding(DocumentStudioViewContext context);
    QCoro::Task<> renameSelectedBinding(DocumentStudioViewContext context);
    QCoro::Task<> removeSelectedBinding(DocumentStudioViewContext context);
    QCoro::Task<> manageObjectBindings(DocumentStudioViewContext context);
    QCoro::Task<> insertScalarField(DocumentStudioViewContext context);
    QCoro::Task<> insertKpiCard(DocumentStudioViewContext context);
    QCoro::Task<> insertFieldGroup(DocumentStudioViewContext context);
    QCoro::Task<> insertDynamicTable(DocumentStudioViewContext context);
    QCoro::Task<> insertChart(DocumentStudioViewContext context);
    // While the studio is read-only the dialog gets no edit callback.
    QCoro::Task<> configureParameters(DocumentStudioViewContext context, DocumentStudioEditQuery editQuery);

    struct Parts;

private:
    std::shared_ptr<const Parts> parts_;
};

}  // namespace nuvra::reporting
