#include "modules/facilities/infrastructure/facility_api_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::facilities::FacilityEndpoints {

EndpointDescriptor details(const QString& id) {
    return EndpointDescriptor{QStringLiteral("/api/v1/facilities/registry/") + ApiPath::segment(id) + u'/', HttpMethod::get, true,
                              std::nullopt};
}

}  // namespace nuvra::facilities::FacilityEndpoints
