#pragma once

namespace nuvra::attendance {

// Declares the teacher application and its shell screen to the application
// core at start-up.
class TeacherModuleOnboarding {
public:
    // A validation or conflict error of the registration passes on.
    static void registerModule();
};

}  // namespace nuvra::attendance
