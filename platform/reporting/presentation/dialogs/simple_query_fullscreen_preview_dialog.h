#pragma once

#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/utils/query_parameter_helper.h"

#include <QDialog>
#include <QPointer>

#include <QCoro/QCoroTask>

class QLabel;
class QStackedWidget;

namespace nuvra::reporting {

// The catalog's members by code, empty without a catalog.
SemanticMemberIndex previewMemberIndex(const SemanticQueryWorkspaceState& state);
// The current interface language's code.
QString previewLanguageCode();

// A query's results over the whole window, run through the designer's
// controller; the user may change the runtime values and run it again.
// The close button or Escape closes it.
class SimpleQueryFullscreenPreviewDialog : public QDialog {
    Q_OBJECT
public:
    SimpleQueryFullscreenPreviewDialog(SemanticQueryWorkspaceController* controller, SemanticQueryBindingV2 binding,
                                       Json parameterValues, QWidget* parent = nullptr);

    // Completes when the dialog has closed.
    static QCoro::Task<> show(SemanticQueryBindingV2 binding, QWidget* context, SemanticQueryWorkspaceController* controller,
                              Json parameterValues);

    const SemanticQueryBindingV2& currentBinding() const { return currentBinding_; }
    const Json& currentParameters() const { return currentParameters_; }

    // Runs the preview, or asks for the values first while tokens remain.
    void executePreview();
    // Asks for new values; a confirmation previews with them.
    QCoro::Task<> editParameters();

private:
    void render();
    QWidget* buildAppBar();
    QWidget* buildErrorView();

    QPointer<SemanticQueryWorkspaceController> controller_;
    SemanticQueryBindingV2 currentBinding_;
    Json currentParameters_;
    QLabel* rowsChip_ = nullptr;
    QLabel* fieldsChip_ = nullptr;
    design::NuvraButton* editButton_ = nullptr;
    design::NuvraButton* executeButton_ = nullptr;
    design::NuvraButton* retryButton_ = nullptr;
    QLabel* errorMessage_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* loadingView_ = nullptr;
    design::NuvraEmptyState* emptyView_ = nullptr;
    QWidget* errorView_ = nullptr;
    design::NuvraMaterialDataTable* table_ = nullptr;
    QList<Json> shownRows_;
};

// Asks for the runtime values when the working query has any, then shows the
// fullscreen preview. Completes after it closed with the values used, or
// with none when the prompt was cancelled.
namespace QueryPreviewLauncher {
QCoro::Task<std::optional<Json>> run(QWidget* context, SemanticQueryWorkspaceController* controller,
                                     Json previousValues = Json::object());
}

}  // namespace nuvra::reporting
