#pragma once

#include "platform/network/endpoints/endpoint_template.h"

#include <string_view>

namespace nuvra::lab {

// The laboratory calls, one row each: `getSample(id)` gives the descriptor.
// Ids go through ApiPath::segment and a refused id throws InvalidPathSegment
// before anything is sent.
namespace LaboratoryEndpoints {

inline constexpr std::string_view kBase = "/api/v1/laboratory";
inline constexpr std::string_view kVisits = "/api/v1/laboratory/collection-visits";
inline constexpr std::string_view kCatalog = "/api/v1/laboratory/catalog";
inline constexpr std::string_view kFiles = "/api/v1/files";
inline constexpr std::string_view kDocuments = "/api/v1/document_management";

inline constexpr EndpointTemplate<0> listRequests{HttpMethod::get, kBase, "/requests/"};
inline constexpr EndpointTemplate<0> lookupRequests{HttpMethod::get, kBase, "/requests/lookup/"};
inline constexpr EndpointTemplate<0> myRequests{HttpMethod::get, kBase, "/requests/my-requests/"};
inline constexpr EndpointTemplate<0> providerWorkbench{HttpMethod::get, kBase, "/requests/provider-workbench/"};
inline constexpr EndpointTemplate<0> externalParties{HttpMethod::get, kBase, "/requests/external-parties/"};
inline constexpr EndpointTemplate<0> createHybridRequest{HttpMethod::post, kBase, "/requests/create-hybrid/"};
inline constexpr EndpointTemplate<1> getLaboratoryRequest{HttpMethod::get, kBase, "/requests/{}/"};
inline constexpr EndpointTemplate<1> updateRequest{HttpMethod::patch, kBase, "/requests/{}/"};
inline constexpr EndpointTemplate<1> providerIntakeDecision{HttpMethod::post, kBase, "/requests/{}/intake-decision/"};
inline constexpr EndpointTemplate<1> deleteRequest{HttpMethod::delete_, kBase, "/requests/{}/"};
inline constexpr EndpointTemplate<1> getLaboratoryRequestPrintData{HttpMethod::get, kBase, "/requests/{}/print-data/"};
inline constexpr EndpointTemplate<0> uploadAttachment{HttpMethod::post, kFiles, "/attachments/"};

inline constexpr EndpointTemplate<0> listCollectionVisits{HttpMethod::get, kVisits, "/"};
inline constexpr EndpointTemplate<1> scheduleCollectionVisitAppointment{HttpMethod::post, kVisits, "/{}/schedule-appointment/"};
inline constexpr EndpointTemplate<1> transitionCollectionVisitTask{HttpMethod::post, kVisits, "/{}/transition-task/"};

inline constexpr EndpointTemplate<0> listSamples{HttpMethod::get, kBase, "/samples/"};
inline constexpr EndpointTemplate<0> samplesReadyForReception{HttpMethod::get, kBase, "/samples/ready-for-reception/"};
inline constexpr EndpointTemplate<0> bulkAcceptSamples{HttpMethod::post, kBase, "/samples/bulk-accept/"};
inline constexpr EndpointTemplate<0> directIntakeSamples{HttpMethod::post, kBase, "/samples/direct-intake/"};
inline constexpr EndpointTemplate<1> getSample{HttpMethod::get, kBase, "/samples/{}/"};
inline constexpr EndpointTemplate<1> receiveSample{HttpMethod::post, kBase, "/samples/{}/receive/"};
inline constexpr EndpointTemplate<1> acceptSample{HttpMethod::post, kBase, "/samples/{}/accept/"};
inline constexpr EndpointTemplate<1> rejectSample{HttpMethod::post, kBase, "/samples/{}/reject/"};
inline constexpr EndpointTemplate<1> retainSample{HttpMethod::post, kBase, "/samples/{}/retain/"};
inline constexpr EndpointTemplate<1> consumeSample{HttpMethod::post, kBase, "/samples/{}/consume/"};
inline constexpr EndpointTemplate<1> disposeSample{HttpMethod::post, kBase, "/samples/{}/dispose/"};

inline constexpr EndpointTemplate<0> listLaboratoryTests{HttpMethod::get, kBase, "/tests/"};
inline constexpr EndpointTemplate<1> getLaboratoryTestDetail{HttpMethod::get, kBase, "/tests/{}/"};
inline constexpr EndpointTemplate<1> startLaboratoryTestExecution{HttpMethod::post, kBase, "/tests/{}/start/"};
inline constexpr EndpointTemplate<1> getTestRuntimeSchema{HttpMethod::get, kBase, "/tests/{}/runtime-schema/"};
inline constexpr EndpointTemplate<1> getTestPreliminaryDraft{HttpMethod::get, kBase, "/tests/{}/preliminary-draft/"};
inline constexpr EndpointTemplate<1> saveTestPreliminaryDraft{HttpMethod::post, kBase, "/tests/{}/preliminary-draft/"};
inline constexpr EndpointTemplate<1> getTestFinalDraft{HttpMethod::get, kBase, "/tests/{}/final-draft/"};
inline constexpr EndpointTemplate<1> ensureTestFinalDraft{HttpMethod::post, kBase, "/tests/{}/final-draft/"};
inline constexpr EndpointTemplate<1> saveTestFinalDraft{HttpMethod::put, kBase, "/tests/{}/final-draft/"};
inline constexpr EndpointTemplate<1> submitTestResultForReview{HttpMethod::post, kBase, "/tests/{}/submit-for-review/"};
inline constexpr EndpointTemplate<1> verifyTestResult{HttpMethod::post, kBase, "/tests/{}/verify/"};
inline constexpr EndpointTemplate<1> approveTestResult{HttpMethod::post, kBase, "/tests/{}/approve/"};
inline constexpr EndpointTemplate<0> listResultSets{HttpMethod::get, kBase, "/results/"};
inline constexpr EndpointTemplate<1> getResultSetDetail{HttpMethod::get, kBase, "/results/{}/"};
inline constexpr EndpointTemplate<1> getStagedValues{HttpMethod::get, kBase, "/results/{}/staged-values/"};
inline constexpr EndpointTemplate<1> generateResultReport{HttpMethod::post, kBase, "/results/{}/generate-report/"};
inline constexpr EndpointTemplate<1> downloadDmsDocumentPdf{HttpMethod::get, kDocuments, "/documents/{}/pdf/"};
inline constexpr EndpointTemplate<1> downloadDmsDocumentDocx{HttpMethod::get, kDocuments, "/documents/{}/docx/"};

inline constexpr EndpointTemplate<0> listCatalogDefinitions{HttpMethod::get, kCatalog, "/definitions/"};
inline constexpr EndpointTemplate<0> saveCatalogDraft{HttpMethod::post, kCatalog, "/definitions/draft/"};
inline constexpr EndpointTemplate<0> importCatalogTemplate{HttpMethod::post, kCatalog, "/import-template/"};
inline constexpr EndpointTemplate<1> getCatalogVersion{HttpMethod::get, kCatalog, "/versions/{}/"};
inline constexpr EndpointTemplate<1> publishCatalogVersion{HttpMethod::post, kCatalog, "/versions/{}/publish/"};
inline constexpr EndpointTemplate<1> reactivateCatalogDefinition{HttpMethod::post, kCatalog, "/definitions/{}/reactivate/"};
inline constexpr EndpointTemplate<1> deprecateCatalogDefinition{HttpMethod::post, kCatalog, "/definitions/{}/deprecate/"};
inline constexpr EndpointTemplate<1> renameCatalogDefinition{HttpMethod::post, kCatalog, "/definitions/{}/rename/"};
inline constexpr EndpointTemplate<1> checkCanDeleteCatalogDefinition{HttpMethod::get, kCatalog, "/definitions/{}/can-delete/"};
inline constexpr EndpointTemplate<1> deleteCatalogDefinition{HttpMethod::delete_, kCatalog, "/definitions/{}/"};

inline constexpr EndpointTemplate<1> getReportTemplateFields{HttpMethod::get, kCatalog, "/versions/{}/report-template/"};
inline constexpr EndpointTemplate<1> uploadReportTemplate{HttpMethod::post, kCatalog, "/versions/{}/report-template/"};
inline constexpr EndpointTemplate<1> downloadReportTemplate{HttpMethod::get, kCatalog, "/versions/{}/report-template/download/"};

inline constexpr EndpointTemplate<0> analyticsQuery{HttpMethod::post, kBase, "/reports/analytics-query/"};
inline constexpr EndpointTemplate<0> commandCenterSnapshot{HttpMethod::get, kBase, "/reports/command-center/"};

}  // namespace LaboratoryEndpoints
}  // namespace nuvra::lab
