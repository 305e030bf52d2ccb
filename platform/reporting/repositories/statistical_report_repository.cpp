/*
 * Turns reporting calls into HTTP requests and their replies into records. A typical method builds
 * an endpoint and a body and passes them with a reader to call(), which adds the scope headers,
 * awaits the client and hands back the mapped data; byte downloads go to the client directly.
 * Writes of saved queries announce themselves once their reply is in, and updates and removals of
 * template assets pass through mutateAsset(), which turns conflict answers into refusals. Apart
 * from call(), the coroutines take their arguments by value, so these stay valid in the frame
 * across a suspension.
 */
#include "platform/reporting/repositories/statistical_report_repository.h"

#include "platform/common/error_kinds.h"
#include "platform/network/endpoints/document_studio_endpoints.h"
#include "platform/network/endpoints/file_endpoints.h"
#include "platform/network/endpoints/report_execution_endpoints.h"
#include "platform/network/endpoints/reporting_endpoint_paths.h"
#include "platform/network/endpoints/statistical_report_endpoints.h"
#include "platform/reporting/models/tolerant_record_reading.h"
#include "platform/reporting/repositories/reporting_exceptions.h"
#include "platform/reporting/repositories/saved_queries_changed_notice.h"

namespace nuvra::reporting {

namespace {

// The laboratory's reporting application.
const char kApplicationCode[] = "laboratory.construction";

// Serves both as the list's own path and as the base of the download paths.
const QString kDmsDocuments = QStringLiteral("/api/v1/document_management/documents/");

namespace Queries = StatisticalReportEndpoints;
namespace Studio = DocumentStudioEndpoints;
namespace Reports = ReportExecutionEndpoints;

// Both headers are set without a check for empty ids; a valid scope is up to the caller.
HttpHeaders scopeHeaders(const ReportingScope& scope) {
    return HttpHeaders{{QStringLiteral("X-Tenant-Id"), scope.tenantId}, {QStringLiteral("X-Facility-Id"), scope.facilityId}};
}

// Headers are left unset, because call() fills them in.
RequestArgs withBody(Json body) {
    RequestArgs args;
    args.data = std::move(body);
    return args;
}

Json labelsJson(const LabelMap& labels) {
    // Starts as an object, not as the default null, so an empty map is sent as {}. Two labels give
    // {"ar": "...", "en": "..."}.
    Json json = Json::object();
    for (auto it = labels.constBegin(); it != labels.constEnd(); ++it) json[toStdString(it.key())] = toStdString(it.value());
    return json;
}

// The reply's `data` when that is an object, else the reply.
const Json& dataOrReply(const Json& reply) {
    // {"data": {"id": "q9"}} gives the inner object, while {"data": []} gives the whole reply. The
    // result refers into the reply and must not outlive it.
    const Json* data = findMember(reply, "data");
    return data != nullptr && data->is_object() ? *data : reply;
}

// Used where the caller gets the raw JSON, so that null, a list or a bare value fails here and not
// later at a member access.
Json requireObject(const Json& reply) {
    if (!reply.is_object()) throw ReportingTypeError(QStringLiteral("The reply must be an object"));
    return reply;
}

// The lenient counterpart of requireObject(): an answer without a usable body reads as {} instead
// of failing.
Json objectOrEmpty(const Json& reply) { return reply.is_object() ? reply : Json::object(); }

// An array (null reads as empty) read element by element; non-objects are left out.
template <typename Record>
ResponseMapper<QList<Record>> listOf(Record (*read)(const Json&)) {
    // The returned mapper holds a plain function pointer by value, so it can run long after this
    // function returned. [{...}, 7, {...}] gives two records, null gives none, and {} or "x"
    // throws.
    return [read](const Json& reply) {
        if (!reply.is_null() && !reply.is_array()) throw ReportingTypeError(QStringLiteral("The reply must be a list"));
        QList<Record> records;
        if (reply.is_array()) {
            for (const Json& element : reply) {
                if (element.is_object()) records << read(element);
            }
        }
        return records;
    };
}

QList<StatisticalSavedQuerySource> readSavedQuerySources(const Json& reply) {
    // Finds the list in several shapes: a bare array, {"queries": [...]}, {"data": [...]} or
    // {"data": {"queries": [...]}}. At the top level "queries" wins over "data". An object with
    // neither stays selected, and listOf() below then throws.
    const Json* list = &reply;
    if (reply.is_object()) {
        const Json* inner = findMember(reply, "queries");
        if (inner == nullptr) inner = findMember(reply, "data");
        if (inner != nullptr) list = inner;
    }
    // Goes one level further down, for an object found under "data". The member must be an array
    // here; otherwise the object stays selected and is refused as not being a list.
    if (list->is_object()) {
        const Json* queries = findMember(*list, "queries");
        if (queries != nullptr && queries->is_array()) list = queries;
    }
    QList<StatisticalSavedQuerySource> usable;
    for (const StatisticalSavedQuerySource& source : listOf (&StatisticalSavedQuerySource::fromJson)(*list)) {
        // Entries that may not be used or that have no reference are dropped, so callers need not
        // check for them.
        if (source.canUse && !source.savedQueryRef.isEmpty()) usable << source;
    }
    return usable;
}

QList<DmsDocumentItem> readDmsDocuments(const Json& reply) {
    // More forgiving than listOf(): a reply of the wrong shape gives an empty list instead of an
    // exception. Accepts a bare array or {"results": [...]}, and reads just this one reply without
    // asking for a further page.
    const Json* list = &reply;
    if (reply.is_object()) {
        const Json* results = findMember(reply, "results");
        if (results == nullptr || !results->is_array()) return {};
        list = results;
    }
    QList<DmsDocumentItem> documents;
    if (!list->is_array()) return documents;
    for (const Json& element : *list) {
        if (element.is_object()) documents << DmsDocumentItem::fromJson(element);
    }
    return documents;
}

// The period and, only when there are any, the parameter values.
Json periodBody(Json body, const QDateTime& dateFrom, const QDateTime& dateTo, const Json& parameterValues,
                const char* valuesKey) {
    // Adds to the body it was given and returns it, so callers can pass either an empty object or
    // one that already holds a binding. Dates already present under these keys are replaced.
    body["date_from"] = toStdString(reportingDate(dateFrom));
    body["date_to"] = toStdString(reportingDate(dateTo));
    // The key is a parameter because the endpoints differ: the query calls use "parameter_values",
    // the bundle execution "queryParameters". For null, a non-object or {} the key is left out
    // altogether.
    if (parameterValues.is_object() && !parameterValues.empty()) body[valuesKey] = parameterValues;
    return body;
}

// Shared by the direct and the asynchronous conversion. JSON cannot carry raw bytes, so the
// document goes as Base64, where 3 bytes become 4 characters: a 3 MB file makes about 4 MB of
// text.
Json conversionBody(const QByteArray& document) {
    Json body = Json::object();
    body["applicationCode"] = kApplicationCode;
    body["source"] = "docx";
    body["target"] = "pdf";
    body["contentBase64"] = document.toBase64().toStdString();
    return body;
}

// States which version of the asset the caller believes it is changing. When the server answers
// with a conflict, mutateAsset() reports it as ReportChangedException.
Json assetGuard(qint64 expectedRevision, const QString& expectedDefinitionHash) {
    Json body = Json::object();
    body["expectedRevision"] = expectedRevision;
    body["expectedDefinitionHash"] = toStdString(expectedDefinitionHash);
    return body;
}

}  // namespace

// Converts to UTC first, so the text ends in Z whatever zone the moment had: 2025-02-01 00:00 at
// UTC+3 becomes 2025-01-31T21:00:00.000Z. An invalid moment gives an empty string.
QString reportingDate(const QDateTime& moment) { return moment.toUTC().toString(Qt::ISODateWithMs); }

template <typename T>
QCoro::Task<T> StatisticalReportRepository::call(EndpointDescriptor endpoint, const ReportingScope& scope, RequestArgs args,
                                                 ResponseMapper<T> mapper) {
    // Replaces whatever headers the arguments held. The scope is a reference, but it is read just
    // here, before the first suspension.
    args.headers = scopeHeaders(scope);
    auto requesting = client_.request<T>(std::move(endpoint), std::move(args), std::move(mapper));
    ApiResponse<T> response = co_await std::move(requesting);
    // Hands on the mapped data alone; the rest of the response ends here. A failure leaves through
    // the co_await above as an exception.
    co_return std::move(response.data);
}

QCoro::Task<QueryManagementPayload> StatisticalReportRepository::fetchQueries(ReportingScope scope) {
    // Asks for the queries of this application, whereas savedQuerySources() reads the same
    // endpoint without naming one.
    auto calling = call<QueryManagementPayload>(Queries::queriesList(QString::fromLatin1(kApplicationCode)), scope, {},
                                                &QueryManagementPayload::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<QList<StatisticalSavedQuerySource>> StatisticalReportRepository::savedQuerySources(ReportingScope scope) {
    // The reader both finds the list and filters it, so the result can be shorter than what the
    // server sent, or empty.
    auto calling = call<QList<StatisticalSavedQuerySource>>(Queries::queriesList(QString()), scope, {}, &readSavedQuerySources);
    co_return co_await std::move(calling);
}

QCoro::Task<Json> StatisticalReportRepository::fetchQueryDetail(ReportingScope scope, QString queryUuid) {
    // The detail is handed on as raw JSON, checked for nothing but being an object.
    auto calling = call<Json>(Queries::queryDetail(queryUuid), scope, {}, &requireObject);
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentPreviewQuestions> StatisticalReportRepository::queryParameterQuestions(ReportingScope scope,
                                                                                           QString queryUuid) {
    auto calling =
        call<DocumentPreviewQuestions>(Queries::queryParameters(queryUuid), scope, {}, &DocumentPreviewQuestions::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<SavedQueryPreviewResult> StatisticalReportRepository::previewQuery(ReportingScope scope, QString queryUuid,
                                                                               QDateTime dateFrom, QDateTime dateTo,
                                                                               Json parameterValues) {
    EndpointDescriptor endpoint = Queries::previewQuery(queryUuid);
    // Without parameter values the body holds the two dates and nothing else.
    Json body = periodBody(Json::object(), dateFrom, dateTo, parameterValues, "parameter_values");
    auto calling =
        call<SavedQueryPreviewResult>(std::move(endpoint), scope, withBody(std::move(body)), &SavedQueryPreviewResult::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<StatisticalReportPreview> StatisticalReportRepository::previewUnsavedQueryBinding(
    ReportingScope scope, Json queryBinding, QDateTime dateFrom, QDateTime dateTo, Json parameterValues) {
    Json body = Json::object();
    // The binding itself travels in the body, since there is no saved query whose uuid could stand
    // in the path.
    body["query_binding_v2"] = std::move(queryBinding);
    body = periodBody(std::move(body), dateFrom, dateTo, parameterValues, "parameter_values");
    auto calling = call<StatisticalReportPreview>(Queries::previewUnsavedQuery(), scope, withBody(std::move(body)),
                                                  &StatisticalReportPreview::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<StatisticalQueryValidation> StatisticalReportRepository::validateSavedQueryBinding(ReportingScope scope,
                                                                                               Json queryBinding,
                                                                                               QDateTime dateFrom,
                                                                                               QDateTime dateTo) {
    Json body = Json::object();
    body["query_binding_v2"] = std::move(queryBinding);
    // The empty object makes periodBody() leave out the parameter values, so a validation covers
    // the binding and the period only.
    body = periodBody(std::move(body), dateFrom, dateTo, Json::object(), "parameter_values");
    auto calling = call<StatisticalQueryValidation>(Queries::validateQuery(), scope, withBody(std::move(body)),
                                                    &StatisticalQueryValidation::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<Json> StatisticalReportRepository::createQuery(ReportingScope scope, Json body) {
    auto calling = call<Json>(Queries::createQuery(), scope, withBody(std::move(body)), &requireObject);
    // The order matters: a refused or unreadable reply throws here and skips the announcement, so
    // listeners hear of writes that succeeded and do not reload for nothing.
    Json answer = co_await std::move(calling);
    // Directly connected listeners run inside this call, before the caller gets the answer. The
    // scope is the coroutine's own copy and so still valid after the wait.
    SavedQueriesChangedNotice::announce(scope.tenantId, scope.facilityId);
    co_return answer;
}

QCoro::Task<Json> StatisticalReportRepository::updateQuery(ReportingScope scope, QString queryUuid, Json body) {
    EndpointDescriptor endpoint = Queries::updateQuery(queryUuid);
    // The body goes out as the caller built it; unlike createSavedQuery(), no revision is filled
    // in here.
    auto calling = call<Json>(std::move(endpoint), scope, withBody(std::move(body)), &requireObject);
    Json answer = co_await std::move(calling);
    SavedQueriesChangedNotice::announce(scope.tenantId, scope.facilityId);
    co_return answer;
}

QCoro::Task<Json> StatisticalReportRepository::duplicateQuery(ReportingScope scope, QString queryUuid) {
    // Sent without a body, as the uuid in the endpoint says what to copy. The reply is returned
    // unread.
    auto calling = call<Json>(Queries::duplicateQuery(queryUuid), scope, {}, &requireObject);
    Json answer = co_await std::move(calling);
    SavedQueriesChangedNotice::announce(scope.tenantId, scope.facilityId);
    co_return answer;
}

QCoro::Task<Json> StatisticalReportRepository::deleteQuery(ReportingScope scope, QString queryUuid) {
    // A delete must be answered with an object too; for another shape the call fails and nothing
    // is announced.
    auto calling = call<Json>(Queries::deleteQuery(queryUuid), scope, {}, &requireObject);
    Json answer = co_await std::move(calling);
    SavedQueriesChangedNotice::announce(scope.tenantId, scope.facilityId);
    co_return answer;
}

QCoro::Task<SavedQueryDraftResult> StatisticalReportRepository::createSavedQuery(ReportingScope scope,
                                                                                 std::optional<QString> queryUuid, QString code,
                                                                                 LabelMap name, Json queryBinding,
                                                                                 QDateTime dateFrom, QDateTime dateTo,
                                                                                 std::optional<qint64> expectedRevision) {
    // A missing uuid and an empty one both mean a new query.
    const bool updating = queryUuid && !queryUuid->isEmpty();
    // Serves twice in an update: as the revision sent, and as the one assumed when the reply names
    // none. Without an expected revision it is 1.
    const qint64 fallback = expectedRevision.value_or(1);
    Json body = Json::object();
    // An update names the revision it builds on and a new query names its code; neither sends the
    // other's field.
    if (updating)
        body["revision"] = fallback;
    else
        body["code"] = toStdString(code);
    body["name"] = labelsJson(name);
    // Sent just for a new query, so an update of the binding does not reset a description or
    // visibility set elsewhere.
    if (!updating) {
        body["description"] = Json::object();
        body["visibility"] = "APPLICATION_SHARED";
    }
    body["query_binding_v2"] = std::move(queryBinding);
    body = periodBody(std::move(body), dateFrom, dateTo, Json::object(), "parameter_values");
    // An update keeps its uuid and, without a revision in the reply, the expected one.
    EndpointDescriptor endpoint = updating ? Queries::updateQuery(*queryUuid) : Queries::createQuery();
    // Captures copies, because the mapper is moved into the request and runs after the suspension.
    // Updating q9 with expected revision 2 and a reply of {} gives q9 and 2. A new query takes its
    // uuid from the reply and, without a revision there, gets 1 whatever the caller expected.
    ResponseMapper<SavedQueryDraftResult> read = [updating, uuid = queryUuid.value_or(QString()), fallback](const Json& reply) {
        const Json& saved = dataOrReply(reply);
        return SavedQueryDraftResult{.queryUuid = updating ? uuid : tolerant::text(saved, "id"),
                                     .revision = tolerant::integer(saved, "revision").value_or(updating ? fallback : 1)};
    };
    auto calling = call<SavedQueryDraftResult>(std::move(endpoint), scope, withBody(std::move(body)), std::move(read));
    SavedQueryDraftResult saved = co_await std::move(calling);
    // One announcement covers both branches, since a create and an update alike make catalogues
    // stale.
    SavedQueriesChangedNotice::announce(scope.tenantId, scope.facilityId);
    co_return saved;
}

QCoro::Task<StatisticalSemanticCatalog> StatisticalReportRepository::applicationCatalog(ReportingScope scope,
                                                                                        QString applicationCode,
                                                                                        QString semanticModelCode) {
    // Application and model are the caller's choice here, not the fixed code of this file.
    auto calling = call<StatisticalSemanticCatalog>(Queries::applicationCatalog(applicationCode, semanticModelCode), scope, {},
                                                    &StatisticalSemanticCatalog::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<QList<StatisticalDataSourceDescriptor>> StatisticalReportRepository::dataSources(ReportingScope scope,
                                                                                             QString applicationCode) {
    RequestArgs args;
    // This endpoint calls the parameter "application", while the asset list below expects
    // "applicationCode"; the two are not interchangeable.
    args.queryParameters = QueryParameters{{QStringLiteral("application"), toStdString(applicationCode)}};
    auto calling = call<QList<StatisticalDataSourceDescriptor>>(Queries::dataSources(), scope, std::move(args),
                                                                listOf(&StatisticalDataSourceDescriptor::fromJson));
    co_return co_await std::move(calling);
}

QCoro::Task<QList<DocumentStudioAsset>> StatisticalReportRepository::listDocumentStudioAssets(ReportingScope scope) {
    RequestArgs args;
    // Limits the list to this application's assets; the caller cannot widen it.
    args.queryParameters = QueryParameters{{QStringLiteral("applicationCode"), kApplicationCode}};
    auto calling =
        call<QList<DocumentStudioAsset>>(Studio::list(), scope, std::move(args), listOf(&DocumentStudioAsset::fromJson));
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentStudioAsset> StatisticalReportRepository::fetchDocumentStudioAsset(ReportingScope scope, QString reportUuid) {
    auto calling = call<DocumentStudioAsset>(Studio::retrieve(reportUuid), scope, {}, &DocumentStudioAsset::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentStudioAsset> StatisticalReportRepository::createDocumentStudioAsset(ReportingScope scope, QString code,
                                                                                        LabelMap name, LabelMap description,
                                                                                        Json definition) {
    Json body = Json::object();
    body["applicationCode"] = kApplicationCode;
    body["code"] = toStdString(code);
    body["name"] = labelsJson(name);
    body["description"] = labelsJson(description);
    body["definition"] = std::move(definition);
    // A new asset starts out private, in contrast to the shared queries of createSavedQuery().
    body["visibility"] = "PRIVATE";
    // Goes through call() and not mutateAsset(): there is no earlier revision to guard, and API
    // failures reach the caller unchanged.
    auto calling = call<DocumentStudioAsset>(Studio::create(), scope, withBody(std::move(body)), &DocumentStudioAsset::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentStudioMutationResult> StatisticalReportRepository::mutateAsset(EndpointDescriptor endpoint,
                                                                                   ReportingScope scope, Json body) {
    // Filled inside the try block and used after it; the optional lets it exist before there is a
    // result.
    std::optional<DocumentStudioMutationResult> result;
    try {
        // A reply that is no object is read as {}, so a write that went through is not reported as
        // failed for lack of a body.
        auto calling = call<DocumentStudioMutationResult>(
            std::move(endpoint), scope, withBody(std::move(body)),
            [](const Json& reply) { return DocumentStudioMutationResult::fromJson(objectOrEmpty(reply)); });
        // Awaited inside the try block, because the failure is raised here; awaiting it later
        // would let it pass the handler.
        result = co_await std::move(calling);
    } catch (const NuvraApiException& failure) {
        const ApiError& error = failure.error();
        // Checked before the status, so that a deactivated asset answered with 409 is not reported
        // as changed, which would ask the user to reload in vain.
        if (error.code == QLatin1String("REPORT_DEACTIVATED")) throw ReportDeactivatedException();
        // A 409 counts as a change whatever its code is: one with an unknown code ends here as
        // well.
        if (error.code == QLatin1String("REPORT_CHANGED") || error.statusCode == 409) throw ReportChangedException();
        // Other failures, such as a 403 or 500, go on as the original exception with its error
        // details.
        throw;
    }
    // Reached just after a success, as each path through the handler throws, so the optional holds
    // a value.
    co_return std::move(*result);
}

QCoro::Task<DocumentStudioMutationResult> StatisticalReportRepository::updateDocumentStudioAsset(
    ReportingScope scope, QString reportUuid, qint64 expectedRevision, QString expectedDefinitionHash,
    DocumentStudioAssetChanges changes) {
    EndpointDescriptor endpoint = Studio::update(reportUuid);
    Json body = assetGuard(expectedRevision, expectedDefinitionHash);
    // A field that is not set stays out of the body. A set but empty map is sent as {}, which is
    // not the same as leaving it out.
    if (changes.name) body["name"] = labelsJson(*changes.name);
    if (changes.description) body["description"] = labelsJson(*changes.description);
    if (changes.definition) body["definition"] = std::move(*changes.definition);
    auto mutating = mutateAsset(std::move(endpoint), scope, std::move(body));
    co_return co_await std::move(mutating);
}

QCoro::Task<DocumentStudioMutationResult> StatisticalReportRepository::deactivateDocumentStudioAsset(
    ReportingScope scope, QString reportUuid, qint64 expectedRevision, QString expectedDefinitionHash) {
    EndpointDescriptor endpoint = Studio::remove(reportUuid);
    // A removal carries the same guard as an update, so it too can end in ReportChangedException
    // or ReportDeactivatedException.
    auto mutating = mutateAsset(std::move(endpoint), scope, assetGuard(expectedRevision, expectedDefinitionHash));
    co_return co_await std::move(mutating);
}

QCoro::Task<ReportGenerationResult> StatisticalReportRepository::executeDocumentStudioBundle(
    ReportingScope scope, QString reportUuid, QString languageCode, QDateTime dateFrom, QDateTime dateTo, Json queryParameters) {
    EndpointDescriptor endpoint = Studio::execute(reportUuid);
    Json body = Json::object();
    body["language"] = toStdString(languageCode);
    // The facility is named in the body as well as in the headers; both come from the same scope
    // and so agree.
    body["effective_scope"] = Json::object();
    body["effective_scope"]["scope_type"] = "FACILITY";
    body["effective_scope"]["scope_id"] = toStdString(scope.facilityId);
    // The period is nested one level down, giving {"parameters": {"date_from": ..., "date_to":
    // ..., "queryParameters": {...}}}.
    body["parameters"] = periodBody(Json::object(), dateFrom, dateTo, queryParameters, "queryParameters");
    auto calling =
        call<ReportGenerationResult>(std::move(endpoint), scope, withBody(std::move(body)), &ReportGenerationResult::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<QByteArray> StatisticalReportRepository::downloadArtifact(QString tenantId, QString fileUuid) {
    // Bypasses call(), which maps JSON replies, and asks for the raw bytes. The tenant header is
    // set by hand and no facility is sent.
    auto downloading =
        client_.requestBytes(FileEndpoints::download(fileUuid), HttpHeaders{{QStringLiteral("X-Tenant-Id"), tenantId}});
    co_return co_await std::move(downloading);
}

QCoro::Task<QList<DocumentStudioApprover>> StatisticalReportRepository::issueApprovers(ReportingScope scope, QString reportUuid) {
    auto calling = call<QList<DocumentStudioApprover>>(Studio::issueApprovers(reportUuid), scope, {},
                                                       listOf(&DocumentStudioApprover::fromJson));
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentStudioIssueStatus> StatisticalReportRepository::issueLatest(ReportingScope scope, QString reportUuid) {
    // Not tied to an execution, so the status is returned as read, without the forExecution() step
    // of issueFor().
    auto calling =
        call<DocumentStudioIssueStatus>(Studio::issueLatest(reportUuid), scope, {}, &DocumentStudioIssueStatus::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentStudioIssueStatus> StatisticalReportRepository::issueFor(EndpointDescriptor endpoint, ReportingScope scope,
                                                                             Json body, QString executionUuid) {
    RequestArgs args;
    // A null body means that none is sent, whereas an empty object would still go out as {}.
    if (!body.is_null()) args.data = std::move(body);
    // The mapper keeps its own copy of the execution uuid, as it runs after the suspension, and
    // applies forExecution() with it to the status read.
    auto calling = call<DocumentStudioIssueStatus>(
        std::move(endpoint), scope, std::move(args),
        [executionUuid](const Json& reply) { return DocumentStudioIssueStatus::fromJson(reply).forExecution(executionUuid); });
    co_return co_await std::move(calling);
}

QCoro::Task<DocumentStudioIssueStatus> StatisticalReportRepository::issueStatus(ReportingScope scope, QString reportUuid,
                                                                                QString executionUuid) {
    EndpointDescriptor endpoint = Studio::issueStatus(reportUuid, executionUuid);
    // The default Json is null, which issueFor() takes as a request without a body.
    auto reading = issueFor(std::move(endpoint), scope, Json(), executionUuid);
    co_return co_await std::move(reading);
}

QCoro::Task<DocumentStudioIssueStatus> StatisticalReportRepository::requestIssue(ReportingScope scope, QString reportUuid,
                                                                                 QString executionUuid, QStringList approvers) {
    EndpointDescriptor endpoint = Studio::issueRequest(reportUuid, executionUuid);
    Json body = Json::object();
    // Created before the loop, so that an empty list of approvers goes out as [] and not as a
    // missing key.
    body["approvers"] = Json::array();
    for (const QString& approver : approvers) body["approvers"].push_back(toStdString(approver));
    auto requesting = issueFor(std::move(endpoint), scope, std::move(body), executionUuid);
    co_return co_await std::move(requesting);
}

QCoro::Task<DocumentStudioIssueStatus> StatisticalReportRepository::decideIssue(ReportingScope scope, QString reportUuid,
                                                                                QString executionUuid, QString decision,
                                                                                QString comments) {
    EndpointDescriptor endpoint = Studio::issueDecision(reportUuid, executionUuid);
    Json body = Json::object();
    // The decision is passed on as given; its wording is not checked here. Comments are sent even
    // when empty.
    body["decision"] = toStdString(decision);
    body["comments"] = toStdString(comments);
    auto deciding = issueFor(std::move(endpoint), scope, std::move(body), executionUuid);
    co_return co_await std::move(deciding);
}

QCoro::Task<QByteArray> StatisticalReportRepository::convertDocument(ReportingScope scope, QByteArray document) {
    // No mapper is given, because the one field that matters is checked below, where its absence
    // gets an error of its own.
    auto calling = call<Json>(Studio::convert(), scope, withBody(conversionBody(document)), {});
    const Json reply = co_await std::move(calling);
    const Json* content = findMember(reply, "contentBase64");
    // A missing, non-text or empty content counts as a failed conversion, so the caller gets an
    // exception and not an empty PDF. The pointer refers into the reply, which lives until the
    // coroutine ends.
    if (content == nullptr || !content->is_string() || content->get_ref<const std::string&>().empty())
        throw StateError(QStringLiteral("DOCUMENT_CONVERSION_EMPTY"));
    co_return QByteArray::fromBase64(QByteArray::fromStdString(content->get<std::string>()));
}

QCoro::Task<Json> StatisticalReportRepository::convertDocumentAsync(ReportingScope scope, QByteArray document) {
    Json body = conversionBody(document);
    // The same request as convertDocument() plus this flag. The reply is returned as an object and
    // not decoded, since the document need not be ready yet.
    body["async"] = true;
    auto calling = call<Json>(Studio::convert(), scope, withBody(std::move(body)), &requireObject);
    co_return co_await std::move(calling);
}

QCoro::Task<Json> StatisticalReportRepository::getConversionTaskStatus(ReportingScope scope, QString taskId) {
    // Asks once and returns; repeating the question until the task is done is up to the caller.
    auto calling = call<Json>(Studio::taskStatus(taskId), scope, {}, &requireObject);
    co_return co_await std::move(calling);
}

QCoro::Task<QList<RunnableReportSummary>> StatisticalReportRepository::runnableReports(ReportingScope scope) {
    // A null reply reads as no reports, and elements that are not objects are skipped.
    auto calling = call<QList<RunnableReportSummary>>(Reports::list(), scope, {}, listOf(&RunnableReportSummary::fromJson));
    co_return co_await std::move(calling);
}

QCoro::Task<RunnableReportDetail> StatisticalReportRepository::runnableReportDetail(ReportingScope scope, QString reportUuid) {
    auto calling = call<RunnableReportDetail>(Reports::detail(reportUuid), scope, {}, &RunnableReportDetail::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<ReportGenerationResult> StatisticalReportRepository::generateRunnableReport(ReportingScope scope, QString reportUuid,
                                                                                        QString languageCode, Json parameters) {
    EndpointDescriptor endpoint = Reports::generate(reportUuid);
    Json body = Json::object();
    // The parameters go out as given, so the caller writes the dates itself in the form of
    // reportingDate(). No effective scope is added, unlike in executeDocumentStudioBundle().
    body["parameters"] = std::move(parameters);
    body["language"] = toStdString(languageCode);
    auto calling =
        call<ReportGenerationResult>(std::move(endpoint), scope, withBody(std::move(body)), &ReportGenerationResult::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<ReportPreviewResult> StatisticalReportRepository::previewRunnableReport(ReportingScope scope, QString reportUuid,
                                                                                    Json parameters) {
    EndpointDescriptor endpoint = Reports::preview(reportUuid);
    Json body = Json::object();
    // A preview names no language, in contrast to generateRunnableReport().
    body["parameters"] = std::move(parameters);
    auto calling =
        call<ReportPreviewResult>(std::move(endpoint), scope, withBody(std::move(body)), &ReportPreviewResult::fromJson);
    co_return co_await std::move(calling);
}

QCoro::Task<QList<DmsDocumentItem>> StatisticalReportRepository::fetchDmsDocuments(ReportingScope scope) {
    // An empty result can also mean a reply of an unexpected shape, because readDmsDocuments()
    // does not throw for one.
    auto calling =
        call<QList<DmsDocumentItem>>(reporting_paths::call(kDmsDocuments, HttpMethod::get), scope, {}, &readDmsDocuments);
    co_return co_await std::move(calling);
}

QCoro::Task<QByteArray> StatisticalReportRepository::downloadDmsDocument(QString documentUuid, bool pdf) {
    // The flag chooses the last part of the path: true asks for "pdf/", false for "docx/".
    EndpointDescriptor endpoint = reporting_paths::call(
        reporting_paths::under(kDmsDocuments, documentUuid, pdf ? QStringLiteral("pdf/") : QStringLiteral("docx/")),
        HttpMethod::get);
    // The method takes no scope, so it adds no tenant or facility header of its own.
    auto downloading = client_.requestBytes(std::move(endpoint), HttpHeaders{});
    co_return co_await std::move(downloading);
}

}  // namespace nuvra::reporting
