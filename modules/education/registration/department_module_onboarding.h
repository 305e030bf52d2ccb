#pragma once

namespace nuvra::attendance {

// Declares the department application and its shell screen to the
// application core at start-up.
class DepartmentModuleOnboarding {
public:
    // A validation or conflict error of the registration passes on.
    static void registerModule();
};

}  // namespace nuvra::attendance
