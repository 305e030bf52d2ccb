#pragma once

#include <QtGlobal>

#include <vector>

namespace nuvra {

// One page of a registry listing with its paging facts.
template <typename T>
struct RegistryResult {
    std::vector<T> items;
    qint64 totalCount = 0;
    qint64 page = 1;
    bool hasNext = false;
    bool hasPrevious = false;

    static RegistryResult empty() { return RegistryResult{}; }
};

}  // namespace nuvra
