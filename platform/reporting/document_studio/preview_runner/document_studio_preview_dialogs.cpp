/*
 * Fills the three callbacks with lambdas that capture nothing and forward to the real dialogs and
 * viewer, so the returned struct can be copied and kept without tying it to another object's
 * lifetime. Arguments come in by value and are moved on.
 */
#include "platform/reporting/document_studio/preview_runner/document_studio_preview_dialogs.h"

#include "platform/external/platform_file_viewer.h"
#include "platform/reporting/presentation/dialogs/query_parameter_prompt_dialog.h"

namespace nuvra::reporting {

DocumentStudioPreviewDialogs landedDocumentStudioPreviewDialogs() {
    DocumentStudioPreviewDialogs dialogs;
    dialogs.askInputs = [](QWidget* context, QList<DocumentPreviewParameter> parameters, DocumentPreviewPeriod period,
                           Json previousAnswers, OrderedMap<QStringList> usedBy) {
        return DocumentStudioPreviewInputsDialog::show(context, std::move(parameters), std::move(period),
                                                       std::move(previousAnswers), std::move(usedBy));
    };
    dialogs.askPlaceholders = [](QWidget* context, std::optional<Json> initialValues,
                                 QList<QueryParameterDefinition> definitions) {
        // Only its own buttons close it, so a click beside it loses nothing.
        return QueryParameterPromptDialog::show(context, std::move(initialValues), std::move(definitions));
    };
    // A plain function, not a coroutine: it hands back the viewer's own task, which the caller
    // awaits to learn of a failure.
    dialogs.openPdf = [](QByteArray bytes, QString fileName) {
        return PlatformFileViewer::viewPdf(std::move(bytes), std::move(fileName));
    };
    return dialogs;
}

}  // namespace nuvra::reporting
