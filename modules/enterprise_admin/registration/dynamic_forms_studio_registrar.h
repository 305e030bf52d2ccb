#pragma once

namespace nuvra {

// The metadata studio's page in the frame, under its four page ids.
class DynamicFormsStudioRegistrar {
public:
    static void registerPages();
};

}  // namespace nuvra
