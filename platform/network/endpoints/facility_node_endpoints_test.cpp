/*
 * Checks path, verb and shared defaults of the unit calls in one table, then the refusal of an
 * empty id.
 */
#include "platform/network/endpoints/facility_node_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(FacilityNodeEndpoints, PathsAndVerbs) {
    ApiQuery query;
    query.add(QStringLiteral("facility_id"), QStringLiteral("f 1"));
    // registry({}) has an empty query and must end without "?", while the blank in "f 1" shows
    // that query values are encoded. registry() and create() share a path, so the verb is what
    // tells them apart.
    const EndpointCase cases[] = {
        {FacilityNodeEndpoints::registry({}), "/api/v1/facilities/nodes/registry/", HttpMethod::get},
        {FacilityNodeEndpoints::tree(query), "/api/v1/facilities/nodes/registry/tree/?facility_id=f%201", HttpMethod::get},
        {FacilityNodeEndpoints::create(), "/api/v1/facilities/nodes/registry/", HttpMethod::post},
        {FacilityNodeEndpoints::update("a/b"), "/api/v1/facilities/nodes/registry/a%2Fb/", HttpMethod::patch},
        {FacilityNodeEndpoints::move("u1"), "/api/v1/facilities/nodes/registry/u1/move/", HttpMethod::post},
        {FacilityNodeEndpoints::remove("u1"), "/api/v1/facilities/nodes/registry/u1/", HttpMethod::delete_},
    };
    expectEndpointCases(cases);
    // A null QString is empty too, so it is refused as an id.
    EXPECT_THROW(FacilityNodeEndpoints::update(QString()), InvalidPathSegment);
}

}  // namespace
}  // namespace nuvra
