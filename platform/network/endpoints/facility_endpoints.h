#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

#include <optional>

namespace nuvra {

// The facility registry's calls. Ids enter paths as encoded segments, so a
// bad id throws InvalidPathSegment before anything is sent.
namespace FacilityEndpoints {

struct ListQuery {
    std::optional<QString> ordering;
    std::optional<QString> organizationId;
    int page = 1;
    int pageSize = 10;
    bool paginate = true;
    std::optional<QString> search;
    std::optional<QString> status;
};

// "page", "page_size", then search, status (upper-cased, "ALL" left out),
// ordering and organization id, each trimmed and only when not empty.
EndpointDescriptor list(const ListQuery& query);
EndpointDescriptor detail(const QString& id);
EndpointDescriptor update(const QString& id);
EndpointDescriptor create();
EndpointDescriptor facilityTypes();
EndpointDescriptor categories();
EndpointDescriptor stats();
EndpointDescriptor bulkActions();

EndpointDescriptor workLaunchAssignments(const QString& facilityId);
EndpointDescriptor workLaunchConfig(const QString& facilityId);
EndpointDescriptor assignApplication(const QString& facilityId);
EndpointDescriptor updateApplicationAssignment(const QString& facilityId, const QString& applicationCode);
EndpointDescriptor deleteApplicationAssignment(const QString& facilityId, const QString& applicationCode);

}  // namespace FacilityEndpoints
}  // namespace nuvra
