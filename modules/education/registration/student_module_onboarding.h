#pragma once

namespace nuvra::attendance {

// Declares the student application and its three screens to the
// application core at start-up.
class StudentModuleOnboarding {
public:
    // A validation or conflict error of the registration passes on.
    static void registerModule();
};

}  // namespace nuvra::attendance
