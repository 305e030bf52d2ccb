/*
 * Builds the two GET calls that take a ready query; with an empty one the path has no "?".
 */
#include "platform/network/endpoints/facility_node_endpoints.h"

namespace nuvra::FacilityNodeEndpoints {

EndpointDescriptor registry(const ApiQuery& query) { return getWithQuery(QLatin1String(kRegistry), query); }
EndpointDescriptor tree(const ApiQuery& query) { return getWithQuery(QLatin1String(kRegistry) + QStringLiteral("tree/"), query); }

}  // namespace nuvra::FacilityNodeEndpoints
