#pragma once

// For tests against the stand-in server in this process (the test target
// links the sandbox).

#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"

#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

namespace nuvra::testing {

// A stand-in with the families of endpoints the test needs, and, unless the
// test signs in by itself, the demo administrator signed in against it.
class StandInServerFixture : public ::testing::Test {
protected:
    using Family = void (*)(sandbox::SandboxServer&);

    explicit StandInServerFixture(std::initializer_list<Family> families, bool signInAdministrator = true)
        : server(sandbox::testsupport::quickSettings()) {
        for (const Family family : families) family(server);
        if (signInAdministrator) session.emplace(server);
    }

    sandbox::SandboxServer server;
    std::optional<sandbox::testsupport::SignedInStandIn> session;
};

}  // namespace nuvra::testing
