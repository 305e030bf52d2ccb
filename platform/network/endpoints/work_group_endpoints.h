#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The work-group calls. Ids enter paths as encoded segments, so a bad id
// throws InvalidPathSegment before anything is sent.
namespace WorkGroupEndpoints {

EndpointDescriptor list();
EndpointDescriptor create();
EndpointDescriptor members(const QString& groupId);
EndpointDescriptor activate(const QString& groupId);
EndpointDescriptor suspend(const QString& groupId);
EndpointDescriptor archive(const QString& groupId);
// DELETE of the group ("delete" is a keyword).
EndpointDescriptor remove(const QString& groupId);
EndpointDescriptor addMember(const QString& groupId);
EndpointDescriptor endMembership(const QString& membershipId);
EndpointDescriptor suspendMembership(const QString& membershipId);
EndpointDescriptor reactivateMembership(const QString& membershipId);
EndpointDescriptor assignPosition(const QString& membershipId);
EndpointDescriptor revokePosition(const QString& membershipId);

}  // namespace WorkGroupEndpoints
}  // namespace nuvra
