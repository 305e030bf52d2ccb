#pragma once

// For screen tests: a stand-in with the endpoint families a screen calls,
// the program signed in to it as the demo administrator, and the fixed
// screenshot look. The families are registered before the sign-in starts
// the server listening.

#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/screenshot_look.h"

#include <QString>

#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

namespace nuvra::sandbox::testsupport {

using EndpointFamily = void (*)(SandboxServer&);

class SignedInScreenFixture : public ::testing::Test {
protected:
    explicit SignedInScreenFixture(std::initializer_list<EndpointFamily> families) : server(quickSettings()) {
        for (const EndpointFamily family : families) family(server);
        session.emplace(server);
    }

    // The interface language with its direction, and the screenshot font that goes with it.
    static void useLanguage(const QString& language) {
        SignedInStandIn::useLanguage(language);
        nuvra::testing::ScreenshotLook::useFontFor(language);
    }

    SandboxServer server;
    std::optional<SignedInStandIn> session;
    nuvra::testing::ScreenshotLook look;
};

}  // namespace nuvra::sandbox::testsupport
