#pragma once

namespace nuvra {

// The task platform's part of the start-up.
class TaskPlatformOnboarding {
public:
    // Declares the My Work screen ("platform.my_work", route "/my-work").
    static void registerScreen();
};

}  // namespace nuvra
