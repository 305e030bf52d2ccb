/*
 * Runs each portal call with the same awkward id and compares path, verb and defaults, then checks
 * that the call refuses ids that cannot be a segment.
 */
#include "platform/network/endpoints/public_portal_endpoints.h"

#include "platform/common/api_path.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra {
namespace {

TEST(PublicPortalEndpoints, PathsMethodsAndEncodedIds) {
    // Holds the builder and not its result, so that one row can be called with good and bad ids.
    struct Case {
        std::function<EndpointDescriptor(const QString&)> build;
        const char* path;
        HttpMethod method;
    };
    const Case cases[] = {
        {PublicPortalEndpoints::byFacility, "/api/v1/public-portals/portals/by-facility/f%201%2Fx/", HttpMethod::get},
        {PublicPortalEndpoints::services, "/api/v1/public-portals/f%201%2Fx/services/", HttpMethod::get},
        {PublicPortalEndpoints::saveServices, "/api/v1/public-portals/f%201%2Fx/services/", HttpMethod::put},
        {PublicPortalEndpoints::saveDraft, "/api/v1/public-portals/f%201%2Fx/draft/", HttpMethod::put},
        {PublicPortalEndpoints::preview, "/api/v1/public-portals/f%201%2Fx/preview/", HttpMethod::get},
    };
    for (const Case& c : cases) {
        // The id has a blank and a "/" to cover both encodings: it must appear as "f%201%2Fx",
        // still one segment.
        const EndpointDescriptor d = c.build(QStringLiteral("f 1/x"));
        EXPECT_EQ(d.path, QString::fromLatin1(c.path));
        EXPECT_EQ(d.method, c.method) << c.path;
        EXPECT_TRUE(d.requiresAuth);
        EXPECT_FALSE(d.timeout);
        // An id that would name another resource never makes a path.
        EXPECT_THROW(c.build(QStringLiteral("..")), InvalidPathSegment) << c.path;
        // Without the refusal, an empty id would leave "//" in the path.
        EXPECT_THROW(c.build(QString()), InvalidPathSegment) << c.path;
    }
}

}  // namespace
}  // namespace nuvra
