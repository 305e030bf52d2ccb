/*
 * Checks the work-group calls against a table of expected paths and methods, then checks that
 * unusable ids throw while the endpoint is being built, with no request involved.
 */
#include "platform/network/endpoints/work_group_endpoints.h"

#include "platform/common/api_path.h"
#include "platform/network/endpoints/endpoint_case_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(WorkGroupEndpoints, PathsAndVerbs) {
    // Two rows carry ids that need encoding: "a/b" must become "a%2Fb", or its slash would split
    // the id into two segments, and the space in "m 1" must become "%20".
    const EndpointCase cases[] = {
        {WorkGroupEndpoints::list(), "/api/v1/work-groups/", HttpMethod::get},
        {WorkGroupEndpoints::create(), "/api/v1/work-groups/", HttpMethod::post},
        {WorkGroupEndpoints::members("g1"), "/api/v1/work-groups/g1/members/", HttpMethod::get},
        {WorkGroupEndpoints::activate("g1"), "/api/v1/work-groups/g1/activate/", HttpMethod::post},
        {WorkGroupEndpoints::suspend("g1"), "/api/v1/work-groups/g1/suspend/", HttpMethod::post},
        {WorkGroupEndpoints::archive("g1"), "/api/v1/work-groups/g1/archive/", HttpMethod::post},
        {WorkGroupEndpoints::remove("a/b"), "/api/v1/work-groups/a%2Fb/", HttpMethod::delete_},
        {WorkGroupEndpoints::addMember("g1"), "/api/v1/work-groups/g1/add_member/", HttpMethod::post},
        {WorkGroupEndpoints::endMembership("m1"), "/api/v1/work-groups/memberships/m1/end/", HttpMethod::post},
        {WorkGroupEndpoints::suspendMembership("m1"), "/api/v1/work-groups/memberships/m1/suspend/", HttpMethod::post},
        {WorkGroupEndpoints::reactivateMembership("m 1"), "/api/v1/work-groups/memberships/m%201/reactivate/", HttpMethod::post},
        {WorkGroupEndpoints::assignPosition("m1"), "/api/v1/work-groups/memberships/m1/assign_position/", HttpMethod::post},
        {WorkGroupEndpoints::revokePosition("m1"), "/api/v1/work-groups/memberships/m1/revoke_position/", HttpMethod::post},
    };
    expectEndpointCases(cases);
    // An empty id would otherwise leave "/api/v1/work-groups//members/", a path that names no
    // group.
    EXPECT_THROW(WorkGroupEndpoints::members(QString()), InvalidPathSegment);
    // As a path segment ".." means the parent, so unrefused it could turn the call towards another
    // endpoint.
    EXPECT_THROW(WorkGroupEndpoints::endMembership(QStringLiteral("..")), InvalidPathSegment);
}

}  // namespace
}  // namespace nuvra
