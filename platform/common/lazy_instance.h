#pragma once

#include <memory>

namespace nuvra {

// The process-wide instance of `T`, made on first use by `make` (which
// answers a std::unique_ptr<T>, possibly of a subclass), with a test-only
// reset so that tests do not depend on each other's order.
template <typename T>
class LazyInstance {
public:
    template <typename Make>
    static T& get(Make make) {
        std::unique_ptr<T>& instance = slot();
        if (!instance) instance = make();
        return *instance;
    }

    static void reset() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace nuvra
