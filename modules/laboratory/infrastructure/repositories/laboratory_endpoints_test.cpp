#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

namespace E = LaboratoryEndpoints;

// Every laboratory call beside the catalog's (laboratory_catalog_endpoints_test),
// with an id that must be encoded as one segment.
TEST(LaboratoryEndpointsTest, EveryPathAndVerb) {
    const QString id = QStringLiteral("s 1/x");
    const EndpointCase cases[] = {
        {E::listRequests(), "/api/v1/laboratory/requests/", HttpMethod::get},
        {E::lookupRequests(), "/api/v1/laboratory/requests/lookup/", HttpMethod::get},
        {E::myRequests(), "/api/v1/laboratory/requests/my-requests/", HttpMethod::get},
        {E::providerWorkbench(), "/api/v1/laboratory/requests/provider-workbench/", HttpMethod::get},
        {E::externalParties(), "/api/v1/laboratory/requests/external-parties/", HttpMethod::get},
        {E::createHybridRequest(), "/api/v1/laboratory/requests/create-hybrid/", HttpMethod::post},
        {E::uploadAttachment(), "/api/v1/files/attachments/", HttpMethod::post},
        {E::listCollectionVisits(), "/api/v1/laboratory/collection-visits/", HttpMethod::get},
        {E::listSamples(), "/api/v1/laboratory/samples/", HttpMethod::get},
        {E::samplesReadyForReception(), "/api/v1/laboratory/samples/ready-for-reception/", HttpMethod::get},
        {E::bulkAcceptSamples(), "/api/v1/laboratory/samples/bulk-accept/", HttpMethod::post},
        {E::directIntakeSamples(), "/api/v1/laboratory/samples/direct-intake/", HttpMethod::post},
        {E::listLaboratoryTests(), "/api/v1/laboratory/tests/", HttpMethod::get},
        {E::listResultSets(), "/api/v1/laboratory/results/", HttpMethod::get},
        {E::analyticsQuery(), "/api/v1/laboratory/reports/analytics-query/", HttpMethod::post},
        {E::commandCenterSnapshot(), "/api/v1/laboratory/reports/command-center/", HttpMethod::get},
        {E::getLaboratoryRequest(id), "/api/v1/laboratory/requests/s%201%2Fx/", HttpMethod::get},
        {E::updateRequest(id), "/api/v1/laboratory/requests/s%201%2Fx/", HttpMethod::patch},
        {E::providerIntakeDecision(id), "/api/v1/laboratory/requests/s%201%2Fx/intake-decision/", HttpMethod::post},
        {E::deleteRequest(id), "/api/v1/laboratory/requests/s%201%2Fx/", HttpMethod::delete_},
        {E::getLaboratoryRequestPrintData(id), "/api/v1/laboratory/requests/s%201%2Fx/print-data/", HttpMethod::get},
        {E::scheduleCollectionVisitAppointment(id), "/api/v1/laboratory/collection-visits/s%201%2Fx/schedule-appointment/",
         HttpMethod::post},
        {E::transitionCollectionVisitTask(id), "/api/v1/laboratory/collection-visits/s%201%2Fx/transition-task/",
         HttpMethod::post},
        {E::getSample(id), "/api/v1/laboratory/samples/s%201%2Fx/", HttpMethod::get},
        {E::receiveSample(id), "/api/v1/laboratory/samples/s%201%2Fx/receive/", HttpMethod::post},
        {E::acceptSample(id), "/api/v1/laboratory/samples/s%201%2Fx/accept/", HttpMethod::post},
        {E::rejectSample(id), "/api/v1/laboratory/samples/s%201%2Fx/reject/", HttpMethod::post},
        {E::retainSample(id), "/api/v1/laboratory/samples/s%201%2Fx/retain/", HttpMethod::post},
        {E::consumeSample(id), "/api/v1/laboratory/samples/s%201%2Fx/consume/", HttpMethod::post},
        {E::disposeSample(id), "/api/v1/laboratory/samples/s%201%2Fx/dispose/", HttpMethod::post},
        {E::getLaboratoryTestDetail(id), "/api/v1/laboratory/tests/s%201%2Fx/", HttpMethod::get},
        {E::startLaboratoryTestExecution(id), "/api/v1/laboratory/tests/s%201%2Fx/start/", HttpMethod::post},
        {E::getTestRuntimeSchema(id), "/api/v1/laboratory/tests/s%201%2Fx/runtime-schema/", HttpMethod::get},
        {E::getTestPreliminaryDraft(id), "/api/v1/laboratory/tests/s%201%2Fx/preliminary-draft/", HttpMethod::get},
        {E::saveTestPreliminaryDraft(id), "/api/v1/laboratory/tests/s%201%2Fx/preliminary-draft/", HttpMethod::post},
        {E::getTestFinalDraft(id), "/api/v1/laboratory/tests/s%201%2Fx/final-draft/", HttpMethod::get},
        {E::ensureTestFinalDraft(id), "/api/v1/laboratory/tests/s%201%2Fx/final-draft/", HttpMethod::post},
        {E::saveTestFinalDraft(id), "/api/v1/laboratory/tests/s%201%2Fx/final-draft/", HttpMethod::put},
        {E::submitTestResultForReview(id), "/api/v1/laboratory/tests/s%201%2Fx/submit-for-review/", HttpMethod::post},
        {E::verifyTestResult(id), "/api/v1/laboratory/tests/s%201%2Fx/verify/", HttpMethod::post},
        {E::approveTestResult(id), "/api/v1/laboratory/tests/s%201%2Fx/approve/", HttpMethod::post},
        {E::getResultSetDetail(id), "/api/v1/laboratory/results/s%201%2Fx/", HttpMethod::get},
        {E::getStagedValues(id), "/api/v1/laboratory/results/s%201%2Fx/staged-values/", HttpMethod::get},
        {E::generateResultReport(id), "/api/v1/laboratory/results/s%201%2Fx/generate-report/", HttpMethod::post},
        {E::downloadDmsDocumentPdf(id), "/api/v1/document_management/documents/s%201%2Fx/pdf/", HttpMethod::get},
        {E::downloadDmsDocumentDocx(id), "/api/v1/document_management/documents/s%201%2Fx/docx/", HttpMethod::get},
        {E::getReportTemplateFields(id), "/api/v1/laboratory/catalog/versions/s%201%2Fx/report-template/", HttpMethod::get},
        {E::uploadReportTemplate(id), "/api/v1/laboratory/catalog/versions/s%201%2Fx/report-template/", HttpMethod::post},
        {E::downloadReportTemplate(id), "/api/v1/laboratory/catalog/versions/s%201%2Fx/report-template/download/",
         HttpMethod::get},
    };
    expectEndpointCases(cases);
}

TEST(LaboratoryEndpointsTest, EveryRefusedIdThrows) {
    const OneIdEndpoint builders[] = {
        E::getLaboratoryRequest,
        E::updateRequest,
        E::providerIntakeDecision,
        E::deleteRequest,
        E::getLaboratoryRequestPrintData,
        E::scheduleCollectionVisitAppointment,
        E::transitionCollectionVisitTask,
        E::getSample,
        E::receiveSample,
        E::acceptSample,
        E::rejectSample,
        E::retainSample,
        E::consumeSample,
        E::disposeSample,
        E::getLaboratoryTestDetail,
        E::startLaboratoryTestExecution,
        E::getTestRuntimeSchema,
        E::getTestPreliminaryDraft,
        E::saveTestPreliminaryDraft,
        E::getTestFinalDraft,
        E::ensureTestFinalDraft,
        E::saveTestFinalDraft,
        E::submitTestResultForReview,
        E::verifyTestResult,
        E::approveTestResult,
        E::getResultSetDetail,
        E::getStagedValues,
        E::generateResultReport,
        E::downloadDmsDocumentPdf,
        E::downloadDmsDocumentDocx,
        E::getCatalogVersion,
        E::publishCatalogVersion,
        E::reactivateCatalogDefinition,
        E::deprecateCatalogDefinition,
        E::renameCatalogDefinition,
        E::checkCanDeleteCatalogDefinition,
        E::deleteCatalogDefinition,
        E::getReportTemplateFields,
        E::uploadReportTemplate,
        E::downloadReportTemplate,
    };
    expectRefusedIds(builders);
}

}  // namespace
}  // namespace nuvra::lab
