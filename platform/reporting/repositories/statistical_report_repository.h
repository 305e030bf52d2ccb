#pragma once

#include "platform/network/platform_api_client.h"
#include "platform/reporting/models/document_preview_questions.h"
#include "platform/reporting/models/document_studio_records.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/models/preview_results.h"
#include "platform/reporting/models/query_management_records.h"
#include "platform/reporting/models/report_generation_result.h"
#include "platform/reporting/models/runnable_report_records.h"
#include "platform/reporting/models/saved_query_records.h"
#include "platform/reporting/models/statistical_data_source_descriptor.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

namespace nuvra::reporting {

// The tenant and facility of the calling screen, sent as X-Tenant-Id and
// X-Facility-Id.
struct ReportingScope {
    QString tenantId;
    QString facilityId;
};

// The optional parts of an asset update; only those given are sent.
struct DocumentStudioAssetChanges {
    std::optional<LabelMap> name;
    std::optional<LabelMap> description;
    std::optional<Json> definition;
};

// The one gateway to the back end's reporting service, its file attachments
// and document management. Keeps no state between calls. Ids enter paths as
// encoded segments, so a refused id (empty, "." or "..") fails unsent with
// InvalidPathSegment; other failures are the client's NuvraApiException.
class StatisticalReportRepository {
public:
    explicit StatisticalReportRepository(PlatformApiClient client) : client_(std::move(client)) {}

    // Saved queries.
    QCoro::Task<QueryManagementPayload> fetchQueries(ReportingScope scope);
    QCoro::Task<QList<StatisticalSavedQuerySource>> savedQuerySources(ReportingScope scope);
    QCoro::Task<Json> fetchQueryDetail(ReportingScope scope, QString queryUuid);
    QCoro::Task<DocumentPreviewQuestions> queryParameterQuestions(ReportingScope scope, QString queryUuid);
    QCoro::Task<SavedQueryPreviewResult> previewQuery(ReportingScope scope, QString queryUuid, QDateTime dateFrom,
                                                      QDateTime dateTo, Json parameterValues = Json::object());
    QCoro::Task<StatisticalReportPreview> previewUnsavedQueryBinding(ReportingScope scope, Json queryBinding, QDateTime dateFrom,
                                                                     QDateTime dateTo, Json parameterValues = Json::object());
    QCoro::Task<StatisticalQueryValidation> validateSavedQueryBinding(ReportingScope scope, Json queryBinding, QDateTime dateFrom,
                                                                      QDateTime dateTo);
    QCoro::Task<Json> createQuery(ReportingScope scope, Json body);
    QCoro::Task<Json> updateQuery(ReportingScope scope, QString queryUuid, Json body);
    QCoro::Task<Json> duplicateQuery(ReportingScope scope, QString queryUuid);
    QCoro::Task<Json> deleteQuery(ReportingScope scope, QString queryUuid);
    // Updates when `queryUuid` is given and not empty, else creates.
    QCoro::Task<SavedQueryDraftResult> createSavedQuery(ReportingScope scope, std::optional<QString> queryUuid, QString code,
                                                        LabelMap name, Json queryBinding, QDateTime dateFrom, QDateTime dateTo,
                                                        std::optional<qint64> expectedRevision);
    QCoro::Task<StatisticalSemanticCatalog> applicationCatalog(ReportingScope scope, QString applicationCode,
                                                               QString semanticModelCode);
    QCoro::Task<QList<StatisticalDataSourceDescriptor>> dataSources(ReportingScope scope, QString applicationCode);

    // Template assets, execution and official issue.
    QCoro::Task<QList<DocumentStudioAsset>> listDocumentStudioAssets(ReportingScope scope);
    QCoro::Task<DocumentStudioAsset> fetchDocumentStudioAsset(ReportingScope scope, QString reportUuid);
    QCoro::Task<DocumentStudioAsset> createDocumentStudioAsset(ReportingScope scope, QString code, LabelMap name,
                                                               LabelMap description, Json definition);
    // REPORT_DEACTIVATED raises ReportDeactivatedException; REPORT_CHANGED or
    // any other 409 raises ReportChangedException.
    QCoro::Task<DocumentStudioMutationResult> updateDocumentStudioAsset(ReportingScope scope, QString reportUuid,
                                                                        qint64 expectedRevision, QString expectedDefinitionHash,
                                                                        DocumentStudioAssetChanges changes = {});
    QCoro::Task<DocumentStudioMutationResult> deactivateDocumentStudioAsset(ReportingScope scope, QString reportUuid,
                                                                            qint64 expectedRevision,
                                                                            QString expectedDefinitionHash);
    QCoro::Task<ReportGenerationResult> executeDocumentStudioBundle(ReportingScope scope, QString reportUuid,
                                                                    QString languageCode, QDateTime dateFrom, QDateTime dateTo,
                                                                    Json queryParameters = Json::object());
    // Sends X-Tenant-Id alone.
    QCoro::Task<QByteArray> downloadArtifact(QString tenantId, QString fileUuid);
    QCoro::Task<QList<DocumentStudioApprover>> issueApprovers(ReportingScope scope, QString reportUuid);
    QCoro::Task<DocumentStudioIssueStatus> issueLatest(ReportingScope scope, QString reportUuid);
    // These three answer with the asked execution's uuid, whatever the reply says.
    QCoro::Task<DocumentStudioIssueStatus> issueStatus(ReportingScope scope, QString reportUuid, QString executionUuid);
    QCoro::Task<DocumentStudioIssueStatus> requestIssue(ReportingScope scope, QString reportUuid, QString executionUuid,
                                                        QStringList approvers);
    QCoro::Task<DocumentStudioIssueStatus> decideIssue(ReportingScope scope, QString reportUuid, QString executionUuid,
                                                       QString decision, QString comments);
    // A reply without a non-empty `contentBase64` raises StateError
    // "DOCUMENT_CONVERSION_EMPTY".
    QCoro::Task<QByteArray> convertDocument(ReportingScope scope, QByteArray document);
    QCoro::Task<Json> convertDocumentAsync(ReportingScope scope, QByteArray document);
    QCoro::Task<Json> getConversionTaskStatus(ReportingScope scope, QString taskId);

    // Runnable reports and issued documents.
    QCoro::Task<QList<RunnableReportSummary>> runnableReports(ReportingScope scope);
    QCoro::Task<RunnableReportDetail> runnableReportDetail(ReportingScope scope, QString reportUuid);
    QCoro::Task<ReportGenerationResult> generateRunnableReport(ReportingScope scope, QString reportUuid, QString languageCode,
                                                               Json parameters);
    QCoro::Task<ReportPreviewResult> previewRunnableReport(ReportingScope scope, QString reportUuid, Json parameters);
    QCoro::Task<QList<DmsDocumentItem>> fetchDmsDocuments(ReportingScope scope);
    // Sends neither the tenant nor the facility header.
    QCoro::Task<QByteArray> downloadDmsDocument(QString documentUuid, bool pdf);

private:
    template <typename T>
    QCoro::Task<T> call(EndpointDescriptor endpoint, const ReportingScope& scope, RequestArgs args, ResponseMapper<T> mapper);
    QCoro::Task<DocumentStudioMutationResult> mutateAsset(EndpointDescriptor endpoint, ReportingScope scope, Json body);
    QCoro::Task<DocumentStudioIssueStatus> issueFor(EndpointDescriptor endpoint, ReportingScope scope, Json body,
                                                    QString executionUuid);

    PlatformApiClient client_;
};

// Every request date: UTC, ISO 8601 with milliseconds and "Z".
QString reportingDate(const QDateTime& moment);

// The repository a screen was handed, else one on the default client.
inline std::shared_ptr<StatisticalReportRepository> repositoryOrDefault(std::shared_ptr<StatisticalReportRepository> given) {
    return given ? std::move(given) : std::make_shared<StatisticalReportRepository>(PlatformApiClient());
}

}  // namespace nuvra::reporting
