#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/clock.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_message.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_view_context.h"
#include "platform/reporting/document_studio/preview_runner/document_studio_preview_dialogs.h"
#include "platform/reporting/document_studio/preview_runner/preview_run_context.h"

#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra::documents {
class DocumentStudioController;
}

namespace nuvra::reporting {

class DocumentDataBindingController;
class DocumentStudioPreviewController;
class DocumentStudioWorkspaceController;
class StatisticalReportRepository;

// Runs the template against live data: the live preview toggle, previews of
// the whole report or the selected object, and generating the document. It
// collects the period, runtime parameters and placeholder values first.
// Dropping it while an operation runs is safe; the operation then finishes
// without touching anything gone.
class DocumentStudioPreviewRunner {
public:
    using Save = std::function<QCoro::Task<>()>;
    // The text after "generate_failed", such as "(Service unavailable [SERVER_ERROR])".
    using FailureReason = std::function<QString(const std::exception_ptr& error)>;

    // A preview without a period from the server covers the 30 days up to now.
    static constexpr qint64 kDefaultPeriodSeconds = 30 * 24 * 60 * 60;

    DocumentStudioPreviewRunner(DocumentDataBindingController& bindings, documents::DocumentStudioController& studio,
                                QString facilityId, Save save, DocumentStudioPreviewController& preview,
                                std::shared_ptr<StatisticalReportRepository> repository, QString tenantId,
                                DocumentStudioWorkspaceController& workspace, ShowStudioMessage showMessage,
                                FailureReason failureReason = {},
                                DocumentStudioPreviewDialogs dialogs = landedDocumentStudioPreviewDialogs(),
                                Clock& clock = SystemClock::instance());
    ~DocumentStudioPreviewRunner();

    // Leaves preview when in it, else previews the whole report; a failure
    // to leave reaches the caller.
    QCoro::Task<> toggleLivePreview(DocumentStudioViewContext context);
    QCoro::Task<> previewFullReport(DocumentStudioViewContext context);
    QCoro::Task<> previewSelectedObject(DocumentStudioViewContext context);
    // Saves first when needed; asks only for what it sends (the period and
    // runtime parameters, never placeholder values, which the execution does
    // not take), then opens the PDF.
    QCoro::Task<> generateDocument(DocumentStudioViewContext context);
    // None when cancelled, on a parameter type conflict, or when the page went away.
    QCoro::Task<std::optional<PreviewRunContext>> collectPreviewInputs(DocumentStudioViewContext context,
                                                                       QList<documents::DocumentStudioReportBinding> bindings);

    const std::optional<QString>& lastExecutionUuid() const;
    // The answers of the last submitted inputs dialog, offered at its next opening.
    const Json& lastAnswers() const;
    // Saved query reference -> the values last entered in its placeholder prompt.
    const OrderedMap<Json>& placeholderAnswers() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace nuvra::reporting
