#pragma once

// Shared by the authentication tests: a REST client on the scripted test
// back end with a fixed signed-in session.

#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <memory>

namespace nuvra::authtest {

using nuvra::testing::FixedSession;

inline const QString kAuthenticate = QStringLiteral("/api/v1/identity/authenticate/");

inline PlatformApiClient clientFor(const testing::TestBackend& backend, const QString& token = QStringLiteral("tok-1")) {
    return nuvra::testing::clientOn(backend.baseUrl(), token);
}

}  // namespace nuvra::authtest
