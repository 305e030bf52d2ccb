#pragma once

#include "platform/network/endpoints/endpoint_template.h"

#include <QString>

#include <optional>

namespace nuvra {

// The facility registry's calls. Ids enter paths as encoded segments, so a
// bad id throws InvalidPathSegment before anything is sent.
namespace FacilityEndpoints {

inline constexpr char kFacilities[] = "/api/v1/facilities/";
// A facility's applications are under the organizations service.
inline constexpr char kFacilityApps[] = "/api/v1/organizations/facilities/";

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
inline constexpr EndpointTemplate<1> detail{HttpMethod::get, kFacilities, "registry/{}/"};
inline constexpr EndpointTemplate<1> update{HttpMethod::patch, kFacilities, "registry/{}/"};
inline constexpr EndpointTemplate<0> create{HttpMethod::post, kFacilities, "registry/"};
inline constexpr EndpointTemplate<0> facilityTypes{HttpMethod::get, kFacilities, "facility_types/"};
inline constexpr EndpointTemplate<0> categories{HttpMethod::get, kFacilities, "categories/"};
inline constexpr EndpointTemplate<0> stats{HttpMethod::get, kFacilities, "stats/"};
inline constexpr EndpointTemplate<0> bulkActions{HttpMethod::post, kFacilities, "registry/bulk-actions/"};

// A facility's applications; the second id is the application code.
inline constexpr EndpointTemplate<1> workLaunchAssignments{HttpMethod::get, kFacilityApps, "{}/applications/"};
inline constexpr EndpointTemplate<1> workLaunchConfig{HttpMethod::get, kFacilityApps, "{}/applications/work-launch-config/"};
inline constexpr EndpointTemplate<1> assignApplication{HttpMethod::post, kFacilityApps, "{}/applications/"};
inline constexpr EndpointTemplate<2> updateApplicationAssignment{HttpMethod::patch, kFacilityApps, "{}/applications/{}/"};
inline constexpr EndpointTemplate<2> deleteApplicationAssignment{HttpMethod::delete_, kFacilityApps, "{}/applications/{}/"};

}  // namespace FacilityEndpoints
}  // namespace nuvra
