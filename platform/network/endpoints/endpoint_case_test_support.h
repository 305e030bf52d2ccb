#pragma once

#include "platform/common/api_path.h"
#include "platform/network/endpoint_descriptor.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace nuvra {

// One row of an endpoint table test: what a builder gave, and the path and
// verb it must give.
struct EndpointCase {
    EndpointDescriptor endpoint;
    const char* path;
    HttpMethod method;
};

// Every case has its path (UTF-8) and verb, carries the credentials and
// keeps the client's default time-out.
inline void expectEndpointCases(std::span<const EndpointCase> cases) {
    for (const EndpointCase& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.endpoint.path, QString::fromUtf8(c.path));
        EXPECT_EQ(c.endpoint.method, c.method);
        EXPECT_TRUE(c.endpoint.requiresAuth);
        EXPECT_FALSE(c.endpoint.timeout);
    }
}

using OneIdEndpoint = std::function<EndpointDescriptor(const QString&)>;
using TwoIdEndpoint = std::function<EndpointDescriptor(const QString&, const QString&)>;

// Whichever id is empty, "." or "..", no builder makes a path: each throws
// InvalidPathSegment.
inline void expectRefusedIds(std::span<const OneIdEndpoint> oneId, std::span<const TwoIdEndpoint> twoIds = {}) {
    for (const QString& bad : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        SCOPED_TRACE(bad.toStdString());
        for (const auto& build : oneId) EXPECT_THROW(build(bad), InvalidPathSegment);
        for (const auto& build : twoIds) {
            EXPECT_THROW(build(bad, QStringLiteral("ok")), InvalidPathSegment);
            EXPECT_THROW(build(QStringLiteral("ok"), bad), InvalidPathSegment);
        }
    }
}

}  // namespace nuvra
