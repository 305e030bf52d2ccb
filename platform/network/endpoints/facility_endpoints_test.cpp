/*
 * Compares the facility calls with whole paths written out by hand, so a change in parameter
 * order, encoding or slashes shows up. One test covers the rules of the list query, the other the
 * encoding and refusal of ids with a sample of the verbs.
 */
#include "platform/network/endpoints/facility_endpoints.h"

#include "platform/common/api_path.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(FacilityEndpoints, ListQueryTable) {
    struct Case {
        FacilityEndpoints::ListQuery query;
        const char* path;
    };
    using Q = FacilityEndpoints::ListQuery;
    // Fields a row does not name keep their defaults, page 1 and size 10. The positional row
    // relies on the field order of ListQuery, and the named fields must follow that order too.
    // Trimming takes only the outer blanks, so " o 1 " becomes "o%201"; "&" is encoded because it
    // would otherwise start a new parameter.
    const Case cases[] = {
        {Q{}, "/api/v1/facilities/registry/?page=1&page_size=10"},
        {Q{std::nullopt, std::nullopt, 2, 100, false}, "/api/v1/facilities/registry/?paginate=false&page=2&page_size=100"},
        {Q{.status = "all"}, "/api/v1/facilities/registry/?page=1&page_size=10"},
        {Q{.status = "ALL "}, "/api/v1/facilities/registry/?page=1&page_size=10"},
        {Q{.status = " active "}, "/api/v1/facilities/registry/?page=1&page_size=10&status=ACTIVE"},
        {Q{.search = "   "}, "/api/v1/facilities/registry/?page=1&page_size=10"},
        {Q{.search = " a&b+c "}, "/api/v1/facilities/registry/?page=1&page_size=10&search=a%26b%2Bc"},
        {Q{.ordering = " -name ", .organizationId = " o 1 ", .search = "مختبر"},
         "/api/v1/facilities/registry/"
         "?page=1&page_size=10&search=%D9%85%D8%AE%D8%AA%D8%A8%D8%B1&ordering=-name&organization_id=o%201"},
        {Q{.ordering = ""}, "/api/v1/facilities/registry/?page=1&page_size=10"},
    };
    for (const Case& c : cases) {
        const EndpointDescriptor d = FacilityEndpoints::list(c.query);
        EXPECT_EQ(d.path, QString::fromUtf8(c.path));
        EXPECT_EQ(d.method, HttpMethod::get);
        EXPECT_TRUE(d.requiresAuth);
        // The optional must hold no value at all, which leaves the time-out to the client.
        EXPECT_FALSE(d.timeout);
    }
}

TEST(FacilityEndpoints, IdsAreEncodedSegments) {
    // With a bare "/" the id "a/b" would turn into two segments and name another resource.
    EXPECT_EQ(FacilityEndpoints::detail("a/b").path, QStringLiteral("/api/v1/facilities/registry/a%2Fb/"));
    EXPECT_EQ(FacilityEndpoints::update("f1").method, HttpMethod::patch);
    // The facility's id comes first, then the application code, and the root is that of the
    // organizations service.
    EXPECT_EQ(FacilityEndpoints::updateApplicationAssignment("f 1", "lab").path,
              QStringLiteral("/api/v1/organizations/facilities/f%201/applications/lab/"));
    EXPECT_EQ(FacilityEndpoints::deleteApplicationAssignment("f1", "lab").method, HttpMethod::delete_);
    EXPECT_EQ(FacilityEndpoints::workLaunchConfig("f1").path,
              QStringLiteral("/api/v1/organizations/facilities/f1/applications/work-launch-config/"));
    EXPECT_EQ(FacilityEndpoints::assignApplication("f1").method, HttpMethod::post);
    EXPECT_EQ(FacilityEndpoints::bulkActions().path, QStringLiteral("/api/v1/facilities/registry/bulk-actions/"));
    // An empty id would leave "registry//", and ".." would step out of the registry once the path
    // is resolved.
    EXPECT_THROW(FacilityEndpoints::detail(""), InvalidPathSegment);
    EXPECT_THROW(FacilityEndpoints::update(".."), InvalidPathSegment);
}

}  // namespace
}  // namespace nuvra
