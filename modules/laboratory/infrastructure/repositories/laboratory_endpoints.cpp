/*
 * Builds the descriptors, path plus HTTP method, that the laboratory repositories hand to the API
 * client. Most builders go through at(), which puts the laboratory base path in front, and those
 * that address one record go through withId(), which encodes the id first. Three builders address
 * routes outside that base and spell out the whole path. Nothing is sent here and no state
 * changes: a builder either returns a descriptor or lets the exception for a refused id escape.
 * labCall therefore runs the builder inside its guarded part.
 */
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::lab::LaboratoryEndpoints {

namespace {

// Has no trailing slash because the paths given to at() start with one: "/requests/" becomes
// "/api/v1/laboratory/requests/".
const QString kBase = QStringLiteral("/api/v1/laboratory");

// The method defaults to GET, so a builder for any other method must name it, or the call goes out
// as a read.
EndpointDescriptor at(const QString& path, HttpMethod method = HttpMethod::get) {
    return {kBase + path, method, true, std::nullopt};
}

// "/<area>/<id>/<suffix>"
EndpointDescriptor withId(const char* area, const QString& id, const char* suffix, HttpMethod method) {
    // Only the id is encoded; area and suffix are joined as they stand, so they must be fixed text
    // with their slashes in place. Area "/samples/", id "a/b" and suffix "receive/" give
    // "/samples/a%2Fb/receive/". An empty suffix leaves the path of the record itself, still
    // ending in a slash.
    return at(QLatin1String(area) + ApiPath::segment(id) + QLatin1Char('/') + QLatin1String(suffix), method);
}

}  // namespace

EndpointDescriptor listRequests() { return at(QStringLiteral("/requests/")); }
// This has the same shape as a record path: getLaboratoryRequest("lookup") would build the
// identical path and method. The fixed words under "/requests/" thus share one namespace with
// request ids.
EndpointDescriptor lookupRequests() { return at(QStringLiteral("/requests/lookup/")); }
EndpointDescriptor myRequests() { return at(QStringLiteral("/requests/my-requests/")); }
EndpointDescriptor providerWorkbench() { return at(QStringLiteral("/requests/provider-workbench/")); }
EndpointDescriptor externalParties() { return at(QStringLiteral("/requests/external-parties/")); }
EndpointDescriptor createHybridRequest() { return at(QStringLiteral("/requests/create-hybrid/"), HttpMethod::post); }
// Reading, updating and deleting a request share one path, so the method alone tells them apart:
// GET, PATCH and DELETE.
EndpointDescriptor getLaboratoryRequest(const QString& id) { return withId("/requests/", id, "", HttpMethod::get); }
EndpointDescriptor updateRequest(const QString& id) { return withId("/requests/", id, "", HttpMethod::patch); }
EndpointDescriptor providerIntakeDecision(const QString& id) {
    return withId("/requests/", id, "intake-decision/", HttpMethod::post);
}
EndpointDescriptor deleteRequest(const QString& id) { return withId("/requests/", id, "", HttpMethod::delete_); }
EndpointDescriptor getLaboratoryRequestPrintData(const QString& id) {
    return withId("/requests/", id, "print-data/", HttpMethod::get);
}
EndpointDescriptor uploadAttachment() {
    // Attachments live outside the laboratory base, and at() would put "/api/v1/laboratory" in
    // front of this path.
    return {QStringLiteral("/api/v1/files/attachments/"), HttpMethod::post, true, std::nullopt};
}

EndpointDescriptor listCollectionVisits() { return at(QStringLiteral("/collection-visits/")); }
// The id is that of the collection visit, not of the request.
EndpointDescriptor scheduleCollectionVisitAppointment(const QString& id) {
    return withId("/collection-visits/", id, "schedule-appointment/", HttpMethod::post);
}
EndpointDescriptor transitionCollectionVisitTask(const QString& id) {
    return withId("/collection-visits/", id, "transition-task/", HttpMethod::post);
}

EndpointDescriptor listSamples() { return at(QStringLiteral("/samples/")); }
EndpointDescriptor samplesReadyForReception() { return at(QStringLiteral("/samples/ready-for-reception/")); }
// The path names no sample, unlike acceptSample, which puts one id in it.
EndpointDescriptor bulkAcceptSamples() { return at(QStringLiteral("/samples/bulk-accept/"), HttpMethod::post); }
EndpointDescriptor directIntakeSamples() { return at(QStringLiteral("/samples/direct-intake/"), HttpMethod::post); }
EndpointDescriptor getSample(const QString& id) { return withId("/samples/", id, "", HttpMethod::get); }
// The sample steps from here to disposeSample are POSTs that differ in the last segment. No order
// among them is enforced here; each builder accepts any id that can be encoded.
EndpointDescriptor receiveSample(const QString& id) { return withId("/samples/", id, "receive/", HttpMethod::post); }
EndpointDescriptor acceptSample(const QString& id) { return withId("/samples/", id, "accept/", HttpMethod::post); }
EndpointDescriptor rejectSample(const QString& id) { return withId("/samples/", id, "reject/", HttpMethod::post); }
EndpointDescriptor retainSample(const QString& id) { return withId("/samples/", id, "retain/", HttpMethod::post); }
EndpointDescriptor consumeSample(const QString& id) { return withId("/samples/", id, "consume/", HttpMethod::post); }
EndpointDescriptor disposeSample(const QString& id) { return withId("/samples/", id, "dispose/", HttpMethod::post); }

EndpointDescriptor listLaboratoryTests() { return at(QStringLiteral("/tests/")); }
EndpointDescriptor getLaboratoryTestDetail(const QString& id) { return withId("/tests/", id, "", HttpMethod::get); }
EndpointDescriptor startLaboratoryTestExecution(const QString& id) { return withId("/tests/", id, "start/", HttpMethod::post); }
EndpointDescriptor getTestRuntimeSchema(const QString& id) { return withId("/tests/", id, "runtime-schema/", HttpMethod::get); }
EndpointDescriptor getTestPreliminaryDraft(const QString& id) {
    return withId("/tests/", id, "preliminary-draft/", HttpMethod::get);
}
// Shares its path with getTestPreliminaryDraft, so a lost method argument would turn the save into
// a read.
EndpointDescriptor saveTestPreliminaryDraft(const QString& id) {
    return withId("/tests/", id, "preliminary-draft/", HttpMethod::post);
}
EndpointDescriptor getTestFinalDraft(const QString& id) { return withId("/tests/", id, "final-draft/", HttpMethod::get); }
// The final draft has three operations on one path: GET reads, POST ensures and PUT saves. Saving
// differs from the preliminary draft, which saves with POST, so copying the method from there
// would reach the ensure operation instead.
EndpointDescriptor ensureTestFinalDraft(const QString& id) { return withId("/tests/", id, "final-draft/", HttpMethod::post); }
EndpointDescriptor saveTestFinalDraft(const QString& id) { return withId("/tests/", id, "final-draft/", HttpMethod::put); }
EndpointDescriptor submitTestResultForReview(const QString& id) {
    return withId("/tests/", id, "submit-for-review/", HttpMethod::post);
}
EndpointDescriptor verifyTestResult(const QString& id) { return withId("/tests/", id, "verify/", HttpMethod::post); }
EndpointDescriptor approveTestResult(const QString& id) { return withId("/tests/", id, "approve/", HttpMethod::post); }
EndpointDescriptor listResultSets() { return at(QStringLiteral("/results/")); }
// From here to generateResultReport the id goes under "/results/", so it must be a result set's id
// rather than the test id used by the builders above.
EndpointDescriptor getResultSetDetail(const QString& id) { return withId("/results/", id, "", HttpMethod::get); }
EndpointDescriptor getStagedValues(const QString& id) { return withId("/results/", id, "staged-values/", HttpMethod::get); }
EndpointDescriptor generateResultReport(const QString& id) {
    return withId("/results/", id, "generate-report/", HttpMethod::post);
}
EndpointDescriptor downloadDmsDocumentPdf(const QString& id) {
    // Documents are outside the laboratory base, so the path is joined by hand. The id still goes
    // through ApiPath::segment, and the suffix brings the slash that withId() would otherwise add.
    return {QStringLiteral("/api/v1/document_management/documents/") + ApiPath::segment(id) + QStringLiteral("/pdf/"),
            HttpMethod::get, true, std::nullopt};
}
EndpointDescriptor downloadDmsDocumentDocx(const QString& id) {
    return {QStringLiteral("/api/v1/document_management/documents/") + ApiPath::segment(id) + QStringLiteral("/docx/"),
            HttpMethod::get, true, std::nullopt};
}

EndpointDescriptor listCatalogDefinitions() { return at(QStringLiteral("/catalog/definitions/")); }
EndpointDescriptor saveCatalogDraft() { return at(QStringLiteral("/catalog/definitions/draft/"), HttpMethod::post); }
EndpointDescriptor importCatalogTemplate() { return at(QStringLiteral("/catalog/import-template/"), HttpMethod::post); }
// Catalog routes take two kinds of id: reading and publishing address a version, while the
// builders from reactivate to delete address a definition. Both are plain QString, so the compiler
// does not notice a mix-up.
EndpointDescriptor getCatalogVersion(const QString& versionId) {
    return withId("/catalog/versions/", versionId, "", HttpMethod::get);
}
EndpointDescriptor publishCatalogVersion(const QString& versionId) {
    return withId("/catalog/versions/", versionId, "publish/", HttpMethod::post);
}
EndpointDescriptor reactivateCatalogDefinition(const QString& definitionId) {
    return withId("/catalog/definitions/", definitionId, "reactivate/", HttpMethod::post);
}
EndpointDescriptor deprecateCatalogDefinition(const QString& definitionId) {
    return withId("/catalog/definitions/", definitionId, "deprecate/", HttpMethod::post);
}
EndpointDescriptor renameCatalogDefinition(const QString& definitionId) {
    return withId("/catalog/definitions/", definitionId, "rename/", HttpMethod::post);
}
// A separate GET that changes nothing by its method; deleteCatalogDefinition does not run it, so a
// caller wanting the check must make this call first.
EndpointDescriptor checkCanDeleteCatalogDefinition(const QString& definitionId) {
    return withId("/catalog/definitions/", definitionId, "can-delete/", HttpMethod::get);
}
EndpointDescriptor deleteCatalogDefinition(const QString& definitionId) {
    return withId("/catalog/definitions/", definitionId, "", HttpMethod::delete_);
}

EndpointDescriptor getReportTemplateFields(const QString& versionId) {
    return withId("/catalog/versions/", versionId, "report-template/", HttpMethod::get);
}
// Uploading uses the path that getReportTemplateFields reads, with POST in place of GET.
EndpointDescriptor uploadReportTemplate(const QString& versionId) {
    return withId("/catalog/versions/", versionId, "report-template/", HttpMethod::post);
}
EndpointDescriptor downloadReportTemplate(const QString& versionId) {
    // The slash inside the suffix survives because withId() does not encode suffixes.
    return withId("/catalog/versions/", versionId, "report-template/download/", HttpMethod::get);
}

// Sent as POST although it is named a query, while the snapshot below keeps the default GET.
EndpointDescriptor analyticsQuery() { return at(QStringLiteral("/reports/analytics-query/"), HttpMethod::post); }
EndpointDescriptor commandCenterSnapshot() { return at(QStringLiteral("/reports/command-center/")); }

}  // namespace nuvra::lab::LaboratoryEndpoints
