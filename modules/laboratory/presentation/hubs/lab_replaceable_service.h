#pragma once

// A process-wide laboratory service that tests replace: the one set last,
// else the program's own, made on first use.

#include <memory>

namespace nuvra::lab {

template <typename Service>
std::shared_ptr<Service>& labServiceSlot() {
    static std::shared_ptr<Service> service;
    return service;
}

template <typename Service, typename ProgramDefault>
std::shared_ptr<Service> labCurrentService() {
    std::shared_ptr<Service>& service = labServiceSlot<Service>();
    if (!service) service = std::make_shared<ProgramDefault>();
    return service;
}

}  // namespace nuvra::lab
