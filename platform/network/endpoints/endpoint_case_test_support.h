#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

#include <gtest/gtest.h>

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

}  // namespace nuvra
