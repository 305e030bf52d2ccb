#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The document studio's template assets, their official issue and DOCX to
// PDF conversion. Ids enter paths as encoded segments (a refused id throws
// InvalidPathSegment).
namespace DocumentStudioEndpoints {

// Its `applicationCode` goes in as a query parameter.
EndpointDescriptor list();
EndpointDescriptor create();
EndpointDescriptor retrieve(const QString& reportUuid);
EndpointDescriptor update(const QString& reportUuid);
// DELETE of the asset ("delete" is a keyword).
EndpointDescriptor remove(const QString& reportUuid);
EndpointDescriptor execute(const QString& reportUuid);
EndpointDescriptor issueApprovers(const QString& reportUuid);
EndpointDescriptor issueLatest(const QString& reportUuid);
EndpointDescriptor issueStatus(const QString& reportUuid, const QString& executionUuid);
EndpointDescriptor issueRequest(const QString& reportUuid, const QString& executionUuid);
EndpointDescriptor issueDecision(const QString& reportUuid, const QString& executionUuid);
EndpointDescriptor convert();
EndpointDescriptor taskStatus(const QString& taskId);

}  // namespace DocumentStudioEndpoints
}  // namespace nuvra
