#pragma once

// For screen tests: a stand-in with the endpoint families a screen calls,
// the program signed in to it as the demo administrator, and the fixed
// screenshot look. The families are registered before the sign-in starts
// the server listening.

#include "sandbox/signed_in_stand_in.h"
#include "testing/screenshot_look.h"
#include "testing/stand_in_server_fixture.h"

#include <QString>

#include <initializer_list>

namespace nuvra::sandbox::testsupport {

class SignedInScreenFixture : public nuvra::testing::StandInServerFixture {
protected:
    explicit SignedInScreenFixture(std::initializer_list<Family> families) : StandInServerFixture(families) {}

    // The interface language with its direction, and the screenshot font that goes with it.
    static void useLanguage(const QString& language) {
        SignedInStandIn::useLanguage(language);
        nuvra::testing::ScreenshotLook::useFontFor(language);
    }

    nuvra::testing::ScreenshotLook look;
};

}  // namespace nuvra::sandbox::testsupport
