#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"
#include "platform/reporting/document_studio/preview/document_preview_coordinator.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::documents {
class DocumentStudioBridge;
}

namespace nuvra::reporting {

enum class DocumentStudioPreviewScope { full, selected };

struct DocumentStudioPreviewState {
    bool isActive = false;
    bool isRunning = false;
    qint64 generation = 0;
    DocumentStudioPreviewScope scope = DocumentStudioPreviewScope::full;
    DocumentPreviewBatchResult batch;

    struct Changes {
        std::optional<bool> isActive;
        std::optional<qint64> generation;
        std::optional<DocumentStudioPreviewScope> scope;
        std::optional<DocumentPreviewBatchResult> batch;
    };
    DocumentStudioPreviewState copyWith(bool isRunning, Changes changes = {}) const;
};

// Starts preview batches, shows their values in the canvas and leaves preview.
// Every batch and every stop takes a new generation; a batch overtaken by a
// later one or by a stop leaves the state and the canvas alone.
class DocumentStudioPreviewController final : public QObject {
    Q_OBJECT
public:
    DocumentStudioPreviewController(documents::DocumentStudioBridge& bridge, DocumentPreviewCoordinator& coordinator,
                                    QString tenantId, QString facilityId, QObject* parent = nullptr);

    const DocumentStudioPreviewState& state() const { return state_; }
    // No batch running, a remembered period and at least one remembered binding.
    bool canRefresh() const;

    QCoro::Task<> previewFull(OrderedMap<Json> bindingOverrides, QList<documents::DocumentStudioReportBinding> bindings,
                              DocumentStudioAuthoringCatalogue catalogue, QDateTime from, QDateTime to,
                              DocumentPreviewParameterValues parameterValues);
    QCoro::Task<> previewSelected(OrderedMap<Json> bindingOverrides, QList<documents::DocumentStudioReportBinding> bindings,
                                  DocumentStudioAuthoringCatalogue catalogue, QDateTime from, QDateTime to,
                                  DocumentPreviewParameterValues parameterValues, std::optional<QString> selectedObjectId);
    // Runs the remembered batch again, with the bindings as they were then.
    QCoro::Task<> refresh();
    QCoro::Task<> stop();

signals:
    void changed();

private:
    struct Inputs {
        OrderedMap<Json> bindingOverrides;
        QList<documents::DocumentStudioReportBinding> bindings;
        DocumentStudioAuthoringCatalogue catalogue;
        std::optional<QString> selectedObjectId;
        std::optional<QDateTime> from;
        std::optional<QDateTime> to;
        DocumentPreviewParameterValues parameterValues;
    };

    QCoro::Task<> execute(Inputs inputs, DocumentStudioPreviewScope scope);
    DocumentPreviewRequest requestFor(const Inputs& inputs, qint64 generation) const;
    void replaceState(DocumentStudioPreviewState state);

    documents::DocumentStudioBridge& bridge_;
    DocumentPreviewCoordinator& coordinator_;
    QString tenantId_;
    QString facilityId_;
    DocumentStudioPreviewState state_;
    Inputs remembered_;
};

// The canvas payload of a batch: binding id -> value, rows, series or error object.
Json resolvedPreviewValues(const DocumentPreviewBatchResult& batch);

}  // namespace nuvra::reporting
