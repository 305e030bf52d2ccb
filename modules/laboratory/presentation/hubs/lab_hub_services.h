#pragma once

#include <memory>

namespace nuvra {
class Clock;
class PreferenceStore;
}  // namespace nuvra

namespace nuvra::lab {

// What a hub's controller runs on; a test hands in its own.
template <typename Repository>
struct LabHubServices {
    std::shared_ptr<Repository> repository{};        // none: the REST repository
    std::shared_ptr<PreferenceStore> preferences{};  // none: the application's store
    Clock* clock = nullptr;                          // none: the system clock
};

}  // namespace nuvra::lab
