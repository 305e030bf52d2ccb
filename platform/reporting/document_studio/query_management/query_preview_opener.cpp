/*
 * Runs a saved query's preview as one coroutine: fetch the detail, read its binding, build and
 * initialise a workspace controller, then hand that controller to the preview launcher. A modal
 * progress card covers the loading and is closed before the preview starts. Widgets can be
 * destroyed while the coroutine is suspended, so the caller's widget and the card are held through
 * QPointer and tested before later use. Loading errors end here in a log line and a toast, while
 * preview errors go on to the caller; a controller that was built is disposed on both routes.
 */
#include "platform/reporting/document_studio/query_management/query_preview_opener.h"

#include "platform/common/error_kinds.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/label_style.h"
#include "platform/localization/localization_extension.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/dialogs/simple_query_fullscreen_preview_dialog.h"
#include "platform/reporting/services/semantic_query_designer_payload_service.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::reporting::QueryPreviewOpener {

namespace {

Q_LOGGING_CATEGORY(lcQueryPreview, "nuvra.reporting.query_preview")

// A progress card neither Escape nor the window's close can dismiss.
class PreviewProgressCard : public QDialog {
public:
    explicit PreviewProgressCard(QWidget* parent) : QDialog(parent) {
        setObjectName(QStringLiteral("query-preview-progress"));
        setModal(true);
        setWindowFlag(Qt::WindowCloseButtonHint, false);
        auto* column = new QVBoxLayout(this);
        column->addWidget(new design::NuvraSpinner(32, this), 0, Qt::AlignHCenter);
        column->addWidget(design::makePlainLabel(nuvra::tr(u"qm_preview_running", {}, u"platform.reporting.query_management")));
    }
    // QDialog answers Escape and a close request by calling reject(), so the empty body keeps the
    // card up. Code has to end it with done(), which does not pass through here.
    void reject() override {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape) return;
        QDialog::keyPressEvent(event);
    }
};

}  // namespace

// A binding that parses as V2 costs no request. Only a FormatError leads on to the conversion;
// other exceptions reach the caller. The catalog load sits after the handler because co_await is
// not allowed inside a catch block.
QCoro::Task<SemanticQueryBindingV2> savedBinding(Json stored, QString applicationCode, QString semanticModelCode,
                                                 SemanticQueryWorkspaceService service) {
    try {
        co_return SemanticQueryBindingV2::fromJson(stored);
    } catch (const FormatError&) {
    }
    auto loading = service.loadCatalog(applicationCode, semanticModelCode);
    const StatisticalSemanticCatalog catalog = co_await std::move(loading);
    co_return SemanticQueryDesignerPayloadService::normalizeToBindingV2(catalog, applicationCode, semanticModelCode, stored);
}

QCoro::Task<> open(QWidget* context, QString facilityId, QueryManagementRow row,
                   std::shared_ptr<StatisticalReportRepository> repository, QString tenantId) {
    // With a null context this is null as well, so neither the toast nor the preview is shown.
    QPointer<QWidget> shown(context);
    const SemanticQueryWorkspaceService service(repository, tenantId, facilityId);
    QPointer<PreviewProgressCard> progress = new PreviewProgressCard(context ? context->window() : nullptr);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->open();
    // The pointer is tested twice because done() closes a card marked WA_DeleteOnClose, and
    // because the card may already have gone with its parent window.
    const auto closeProgress = [&progress] {
        if (progress) progress->done(QDialog::Accepted);
        if (progress) progress->deleteLater();
    };
    // Declared outside the try block so that the failure branch can dispose a controller whose
    // initialize() threw.
    std::unique_ptr<SemanticQueryWorkspaceController> controller;
    bool failed = false;
    try {
        auto fetching = repository->fetchQueryDetail(ReportingScope{tenantId, facilityId}, row.id);
        const Json detail = co_await std::move(fetching);
        const QueryEditorLaunchContext launch = QueryEditorLaunchContext::fromQueryAsset(detail);
        // Codes in the fetched detail win; an empty one falls back to the listed row's, and the id
        // passed to the controller follows the same rule.
        const QString application = launch.applicationCode.isEmpty() ? row.applicationCode : launch.applicationCode;
        const QString model = launch.semanticModelCode.isEmpty() ? row.semanticModelCode : launch.semanticModelCode;
        auto reading = savedBinding(launch.queryBinding, application, model, service);
        SemanticQueryBindingV2 binding = co_await std::move(reading);
        controller = std::make_unique<SemanticQueryWorkspaceController>(
            application, std::move(binding), launch.id.isEmpty() ? row.id : launch.id, model, service,
            SavedRevisionStart{.initialSavedRevision = launch.revision});
        auto initializing = controller->initialize();
        co_await std::move(initializing);
        // A normal return from initialize() is not enough: a state without a catalog is turned
        // into a load failure, so the preview does not start.
        if (!controller->state()->catalog) throw StateError(QStringLiteral("Catalog unavailable for query ") + row.id);
    } catch (...) {
        failed = true;
    }
    if (failed) {
        qCCritical(lcQueryPreview).noquote() << "Preview failed for query " + row.id;
        closeProgress();
        if (controller) controller->dispose();
        if (shown)
            design::NuvraSnackBar::show(shown, design::NuvraSnackBarType::error,
                                        nuvra::tr(u"qm_error_generic", {}, u"platform.reporting.query_management"));
        co_return;
    }
    closeProgress();
    // Keeps the preview's error until dispose() has run. The launcher gets a raw pointer, so the
    // controller has to live until the awaited run has ended.
    std::exception_ptr previewError;
    if (shown) {
        try {
            auto running = QueryPreviewLauncher::run(shown, controller.get());
            co_await std::move(running);
        } catch (...) {
            previewError = std::current_exception();
        }
    }
    controller->dispose();
    if (previewError) std::rethrow_exception(previewError);
}

}  // namespace nuvra::reporting::QueryPreviewOpener
