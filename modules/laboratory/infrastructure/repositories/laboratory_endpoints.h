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

}  // namespace LaboratoryEndpoints
}  // namespace nuvra::lab
