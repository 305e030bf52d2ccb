#pragma once

#include "platform/common/json.h"
#include "platform/design_system/design_forward.h"
#include "platform/reporting/models/statistical_data_source_descriptor.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_controller.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_service.h"
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QStackedWidget;

namespace nuvra {
class Clock;
}

namespace nuvra::reporting {

class SemanticQueryDesignerHeader;
class SimpleQueryBuilderView;

struct SemanticQueryDesignerPageInputs {
    std::shared_ptr<SemanticQueryWorkspaceService> service;
    StatisticalDataSourceDescriptor dataSource;
    Json initialBinding = Json::object();
    QString applicationCode;
    QString semanticModelCode;
    std::optional<QString> savedQueryId;
    std::optional<qint64> initialRevision;
    std::optional<QString> initialCode;
    std::optional<QString> initialNameAr;
    std::optional<QString> initialNameEn;
    bool codeLocked = false;
    QString title;
    QWidget* headerExtra = nullptr;  // the page takes it
    QWidget* notice = nullptr;       // the page takes it
    std::function<QCoro::Task<>(Json)> onApplied;
    std::function<void()> onCancel;
    std::function<void()> onClose;  // none: no Close command
    Clock* clock = nullptr;         // the save dialog's wait; the system clock when null
};

// The screen on which one semantic query is designed, checked, previewed and
// saved. It owns its workspace controller and disposes it when it goes.
class SemanticQueryDesignerPage : public QWidget {
    Q_OBJECT
public:
    explicit SemanticQueryDesignerPage(SemanticQueryDesignerPageInputs inputs, QWidget* parent = nullptr);
    ~SemanticQueryDesignerPage() override;

    // Null until the starting query could be read (or normalised).
    SemanticQueryWorkspaceController* controller() const { return controller_; }
    SemanticQueryDesignerHeader* header() const { return header_; }
    const Json& parameterValues() const { return parameterValues_; }

    QCoro::Task<> validate();
    QCoro::Task<> saveAndApply();
    QCoro::Task<> fullscreenPreview();

private:
    // What a save from the dialog left behind: the saved query or the failure.
    struct DialogSave {
        std::optional<SavedQueryDraftResult> saved;
        std::exception_ptr failure;
    };
    QCoro::Task<std::optional<QString>> saveFromDialog(QueryDesignerRules::SaveNames names, std::shared_ptr<DialogSave> outcome);

    enum class Body { waiting, catalogError, loadFailed, builder };
    void start();
    QCoro::Task<> normaliseAfterCatalog();
    void createController(SemanticQueryBindingV2 binding);
    void render();
    void showBody(Body body);
    void toast(bool success, const QString& message);

    SemanticQueryDesignerPageInputs inputs_;
    QPointer<SemanticQueryWorkspaceController> controller_;
    Json parameterValues_ = Json::object();
    SemanticQueryDesignerHeader* header_;
    QStackedWidget* body_;
    design::NuvraEmptyState* catalogError_;
    design::NuvraEmptyState* loadFailed_;
    SimpleQueryBuilderView* builder_ = nullptr;
    bool normalising_ = false;
    bool normaliseFailed_ = false;
};

}  // namespace nuvra::reporting
