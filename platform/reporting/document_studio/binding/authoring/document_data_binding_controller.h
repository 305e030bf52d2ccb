#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue_service.h"
#include "platform/reporting/document_studio/binding/authoring/table_binding_insert.h"
#include "platform/reporting/document_studio/binding/models/scalar_binding_form.h"
#include "platform/reporting/document_studio/binding/models/scalar_cardinality_policy.h"
#include "platform/reporting/document_studio/binding/models/scalar_formatter_config.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace nuvra::reporting {

using documents::DocumentStudioReportBinding;
struct ChartBindingInsert;

// A chart picture the canvas drew for a draft.
struct ChartDraftFrame {
    QString src;
    double width = 560;
    double height = 300;
    bool operator==(const ChartDraftFrame&) const = default;
};

// A single field or KPI card to insert: the saved query it reads, and what
// an edit of it would set.
struct ScalarBindingInsert : ScalarBindingEdit {
    QString savedQueryRef;
};

// The members of a field group, in display order, with their formats.
struct FieldGroupBindingInsert {
    std::vector<std::pair<QString, QString>> fieldLabels;
    QHash<QString, ScalarFormatterConfig> formatterConfigs;
    QString groupLabel;
    QString labelPosition;
    bool showLabels = true;
    QString savedQueryRef;
    QString sourceAlias;
};

// The owner of a studio document's report objects: the query catalogue they
// draw on, the canonical binding list kept in step with the canvas, the
// selection, and every change of report objects (canvas first, list after).
class DocumentDataBindingController final : public QObject {
    Q_OBJECT
public:
    using MutationGuard = std::function<QCoro::Task<>()>;
    using ObjectCommandHandler = std::function<void(const QString& command, const QString& objectId)>;

    static inline const QString kApplicationCode = QStringLiteral("laboratory.construction");

    DocumentDataBindingController(documents::DocumentStudioBridge& bridge,
                                  DocumentStudioAuthoringCatalogueService& catalogueService, QObject* parent = nullptr);
    ~DocumentDataBindingController() override;

    // Context and catalogue.
    void setContext(const QString& tenantId, const QString& facilityId);
    QCoro::Task<> loadCatalogue(std::optional<QString> tenantId = std::nullopt, std::optional<QString> facilityId = std::nullopt,
                                std::optional<QString> applicationCode = std::nullopt, bool forceRefresh = false);
    // Returns at once while a load runs.
    QCoro::Task<> ensureCatalogueLoaded();
    QCoro::Task<> reloadCatalogue();
    void invalidateCatalogueCache();
    // An ended session or another user drops the loaded catalogue, which the
    // next mutation or ensureCatalogueLoaded loads afresh for the new user.
    void followIdentity(PlatformIdentityRuntime& runtime);

    const DocumentStudioAuthoringCatalogue& catalogue() const { return catalogue_; }
    bool isCatalogueLoading() const { return catalogueLoading_; }
    bool isCatalogueLoaded() const { return catalogueLoaded_; }
    const std::optional<QString>& lastError() const { return lastError_; }
    bool isRepairRequired() const { return repairRequired_; }
    const std::optional<QString>& repairReason() const { return repairReason_; }
    const std::optional<QString>& tenantId() const { return tenantId_; }
    const std::optional<QString>& facilityId() const { return facilityId_; }
    const std::optional<QString>& applicationCode() const { return applicationCode_; }

    // Bindings and selection.
    // std::invalid_argument for a faulty list, which then changes nothing.
    void setCanonicalBindings(const QList<DocumentStudioReportBinding>& bindings);
    QList<DocumentStudioReportBinding> canonicalBindings() const { return bindings_; }
    const std::optional<QString>& selectedObjectId() const { return selectedObjectId_; }
    std::optional<DocumentStudioReportBinding> selectedBinding() const;
    void updateSelection(const documents::EditorSelectionState& selection);
    // A refusal, a time-out or a picture without source gives none; a
    // controller deleted or disposed meanwhile ends it with the disposed error.
    QCoro::Task<std::optional<ChartDraftFrame>> describeChartDraft(Json bindingSpec, Json displayConfig, Json fieldMappings,
                                                                   QString savedQueryRef);

    void setMutationGuard(MutationGuard guard) { mutationGuard_ = std::move(guard); }
    void setObjectCommandHandler(ObjectCommandHandler handler) { onReportObjectCommand_ = std::move(handler); }

    // Mutations: each passes the mutation checks, then the canvas, then the list.
    QCoro::Task<bool> moveBinding(QString objectId, bool up);
    QCoro::Task<> removeBinding(QString objectId);
    // The new binding is built and checked before anything is sent.
    QCoro::Task<> updateBindingSpec(QString objectId, Json bindingSpec, std::optional<Json> displayConfig = std::nullopt,
                                    std::optional<Json> fieldMappings = std::nullopt);
    QCoro::Task<DocumentStudioReportBinding> insertScalarBinding(ScalarBindingInsert request);
    QCoro::Task<DocumentStudioReportBinding> insertKpiBinding(ScalarBindingInsert request);
    QCoro::Task<QList<DocumentStudioReportBinding>> insertFieldGroupBindings(FieldGroupBindingInsert request);
    QCoro::Task<DocumentStudioReportBinding> insertTableBinding(TableBindingInsert request);
    // ContractValidationException for a chart the contract refuses, before anything is sent.
    QCoro::Task<DocumentStudioReportBinding> insertChartBinding(ChartBindingInsert request);
    void clearRepairState();

    void dispose();

signals:
    void changed();

private:
    // After each await: a controller deleted or disposed meanwhile ends the
    // operation with "DOCUMENT_BINDING_CONTROLLER_DISPOSED", before any member is touched.
    static void requireLive(const QPointer<DocumentDataBindingController>& self);
    // The canvas's reply, or its failure, once requireLive has passed.
    static QCoro::Task<documents::DocumentStudioBridgeResponse> replyWhileLive(
        QPointer<DocumentDataBindingController> self, QCoro::Task<documents::DocumentStudioBridgeResponse> reply);

    void handleEvent(const documents::DocumentStudioBridgeEvent& event);
    void applyReport(const documents::DocumentStudioBridgeEvent& event);
    void onSavedQueriesChanged(const QString& tenantId, const QString& facilityId);
    void dropCatalogue();

    QCoro::Task<> prepareMutation();
    QCoro::Task<DocumentStudioReportBinding> insertScalarObject(ScalarBindingInsert request, bool kpi);
    QCoro::Task<DocumentStudioReportBinding> insertSingle(Json spec, Json displayConfig, Json wireMappings, QString kind,
                                                          QString label, QString objectId, QString code, QString savedQueryRef);
    void validateInsertPreflight(const QStringList& sourceFields, const QString& savedQueryRef) const;
    QCoro::Task<documents::DocumentStudioBridgeResponse> insertCanvasVerified(Json spec, Json displayConfig, Json wireMappings,
                                                                              QString kind, QString label, QString objectId,
                                                                              QString code, QString savedQueryRef);
    QCoro::Task<> commitInsertedBinding(DocumentStudioReportBinding binding, QString code);
    QCoro::Task<> commitStagedBindings(QList<DocumentStudioReportBinding> staged, QString code);
    void validateCanonicalCommit(const DocumentStudioReportBinding& binding) const;
    QCoro::Task<> cleanupInsertedObjects(QStringList objectIds, QString code);
    void markRepairRequired(const QString& reason);
    void upsertCanonicalBinding(const DocumentStudioReportBinding& binding);
    QCoro::Task<> followDocumentOrder();

    QPointer<documents::DocumentStudioBridge> bridge_;
    DocumentStudioAuthoringCatalogueService& catalogueService_;
    MutationGuard mutationGuard_;
    ObjectCommandHandler onReportObjectCommand_;
    DocumentStudioAuthoringCatalogue catalogue_;
    QList<DocumentStudioReportBinding> bindings_;
    std::optional<QString> selectedObjectId_;
    bool catalogueLoading_ = false;
    bool catalogueLoaded_ = false;
    // Only the newest load, made for the current context and user, applies.
    quint64 catalogueGeneration_ = 0;
    std::optional<QString> lastError_;
    bool repairRequired_ = false;
    std::optional<QString> repairReason_;
    std::optional<QString> tenantId_;
    std::optional<QString> facilityId_;
    std::optional<QString> applicationCode_;
    bool disposed_ = false;
};

// "DOCUMENT_STUDIO_BRIDGE_<code>_FAILED" unless the reply succeeded.
void requireBridgeSuccess(const documents::DocumentStudioBridgeResponse& response, const QString& code);

}  // namespace nuvra::reporting
