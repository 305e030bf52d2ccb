#pragma once

#include <QString>

#include <optional>

namespace nuvra {

// The scope of a registry; every filter is built with `global`.
enum class RegistryMode { global };

// The part every registry filter shares. A value: a change makes a copy.
struct BaseRegistryFilter {
    RegistryMode mode = RegistryMode::global;
    std::optional<QString> search;
    int page = 1;
    int pageSize = 10;
    // A leading "-" means descending; the empty text the server's default.
    std::optional<QString> ordering;
};

}  // namespace nuvra
