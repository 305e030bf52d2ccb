#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::EnterpriseAdminEndpoints {

// The organization record; the id goes in as one encoded segment, so an
// empty id fails here instead of sending ".../organizations//".
EndpointDescriptor organizationDetail(const QString& organizationId);
EndpointDescriptor organizationUpdate(const QString& organizationId);
EndpointDescriptor dashboardStats();

}  // namespace nuvra::EnterpriseAdminEndpoints
