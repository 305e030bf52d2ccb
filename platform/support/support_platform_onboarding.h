#pragma once

namespace nuvra {

// The support desk's part of the start-up.
class SupportPlatformOnboarding {
public:
    // The contact-us form as the screen "platform.support.create" ("/support/create"),
    // under the page ids "platform.support.create" and "platform.contact_support"
    // (embedded, for the shells), as the page the routing service pushes
    // when no shell takes it, and as the avatar menu's contact entry; the
    // administrators' desk as the menu's desk entry, pushed as a page.
    static void registerScreens();
};

}  // namespace nuvra
