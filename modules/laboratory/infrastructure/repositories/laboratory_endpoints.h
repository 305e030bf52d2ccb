#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::lab {

// Descriptors of the laboratory calls; ids go through ApiPath::segment and
// a refused id throws InvalidPathSegment before anything is sent.
namespace LaboratoryEndpoints {

EndpointDescriptor listRequests();
EndpointDescriptor lookupRequests();
EndpointDescriptor myRequests();
EndpointDescriptor providerWorkbench();
EndpointDescriptor externalParties();
EndpointDescriptor createHybridRequest();
EndpointDescriptor getLaboratoryRequest(const QString& id);
EndpointDescriptor updateRequest(const QString& id);
EndpointDescriptor providerIntakeDecision(const QString& id);
EndpointDescriptor deleteRequest(const QString& id);
EndpointDescriptor getLaboratoryRequestPrintData(const QString& id);
EndpointDescriptor uploadAttachment();

EndpointDescriptor listCollectionVisits();
EndpointDescriptor scheduleCollectionVisitAppointment(const QString& id);
EndpointDescriptor transitionCollectionVisitTask(const QString& id);

EndpointDescriptor listSamples();
EndpointDescriptor samplesReadyForReception();
EndpointDescriptor bulkAcceptSamples();
EndpointDescriptor directIntakeSamples();
EndpointDescriptor getSample(const QString& id);
EndpointDescriptor receiveSample(const QString& id);
EndpointDescriptor acceptSample(const QString& id);
EndpointDescriptor rejectSample(const QString& id);
EndpointDescriptor retainSample(const QString& id);
EndpointDescriptor consumeSample(const QString& id);
EndpointDescriptor disposeSample(const QString& id);

EndpointDescriptor listLaboratoryTests();
EndpointDescriptor getLaboratoryTestDetail(const QString& id);
EndpointDescriptor startLaboratoryTestExecution(const QString& id);
EndpointDescriptor getTestRuntimeSchema(const QString& id);
EndpointDescriptor getTestPreliminaryDraft(const QString& id);
EndpointDescriptor saveTestPreliminaryDraft(const QString& id);
EndpointDescriptor getTestFinalDraft(const QString& id);
EndpointDescriptor ensureTestFinalDraft(const QString& id);
EndpointDescriptor saveTestFinalDraft(const QString& id);
EndpointDescriptor submitTestResultForReview(const QString& id);
EndpointDescriptor verifyTestResult(const QString& id);
EndpointDescriptor approveTestResult(const QString& id);
EndpointDescriptor listResultSets();
EndpointDescriptor getResultSetDetail(const QString& id);
EndpointDescriptor getStagedValues(const QString& id);
EndpointDescriptor generateResultReport(const QString& id);
EndpointDescriptor downloadDmsDocumentPdf(const QString& id);
EndpointDescriptor downloadDmsDocumentDocx(const QString& id);

EndpointDescriptor listCatalogDefinitions();
EndpointDescriptor saveCatalogDraft();
EndpointDescriptor importCatalogTemplate();
EndpointDescriptor getCatalogVersion(const QString& versionId);
EndpointDescriptor publishCatalogVersion(const QString& versionId);
EndpointDescriptor reactivateCatalogDefinition(const QString& definitionId);
EndpointDescriptor deprecateCatalogDefinition(const QString& definitionId);
EndpointDescriptor renameCatalogDefinition(const QString& definitionId);
EndpointDescriptor checkCanDeleteCatalogDefinition(const QString& definitionId);
EndpointDescriptor deleteCatalogDefinition(const QString& definitionId);

EndpointDescriptor getReportTemplateFields(const QString& versionId);
EndpointDescriptor uploadReportTemplate(const QString& versionId);
EndpointDescriptor downloadReportTemplate(const QString& versionId);

EndpointDescriptor analyticsQuery();
EndpointDescriptor commandCenterSnapshot();

}  // namespace LaboratoryEndpoints
}  // namespace nuvra::lab
