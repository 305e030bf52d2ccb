#pragma once

#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/common/ordered_map.h"
#include "platform/reporting/document_studio/preview/document_preview_parameter_values.h"
#include "platform/reporting/document_studio/preview/document_preview_projection.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra::reporting {

class StatisticalReportRepository;

// One preview batch.
struct DocumentPreviewRequest {
    QString tenantId;
    QString facilityId;
    QDateTime from;
    QDateTime to;
    qint64 generation = 0;
    QList<documents::DocumentStudioReportBinding> bindings;
    QHash<QString, documents::CompiledOutputSchema> schemas;
    DocumentPreviewParameterValues parameterValues;
    QString languageCode;
    // Saved query reference -> the query_binding_v2 to run instead of the saved one.
    OrderedMap<Json> bindingOverrides;
};

struct DocumentPreviewBatchResult {
    // By binding id, in the order the bindings were handled.
    OrderedMap<DocumentObjectPreviewProjection> projections;
    bool cancelled = false;
};

// Runs a batch: one server call per distinct execution key, in the order the
// bindings list them, each result projected onto every binding of its group.
// Work that a newer generation or a stop overtook is dropped.
class DocumentPreviewCoordinator {
public:
    explicit DocumentPreviewCoordinator(StatisticalReportRepository& repository);

    // A failing query fails only its own bindings; a request older than the
    // latest is cancelled at once; a second request of the generation in
    // flight is a StateError.
    QCoro::Task<DocumentPreviewBatchResult> executePreview(DocumentPreviewRequest request);
    void stopPreview();

    qint64 latestGeneration() const { return latestGeneration_; }
    std::optional<qint64> inFlightGeneration() const { return inFlightGeneration_; }

private:
    struct Group;
    // Failures of single bindings go straight into `result`; the rest are grouped by key.
    static std::vector<Group> groupBindings(const DocumentPreviewRequest& request, DocumentPreviewBatchResult& result);
    QCoro::Task<SavedQueryPreviewResult> run(const DocumentPreviewRequest& request, const Group& group);
    QCoro::Task<SavedQueryPreviewResult> previewBinding(const DocumentPreviewRequest& request, const Group& group,
                                                        const Json& queryBinding);
    void finishGeneration(qint64 generation);

    StatisticalReportRepository& repository_;
    qint64 latestGeneration_ = 0;
    std::optional<qint64> inFlightGeneration_;
};

}  // namespace nuvra::reporting
