#pragma once

// Applying the optional changes of a copyWith call, shared by the definition records.

#include <optional>

namespace nuvra::dynamic_builder::copy_with {

// Replaces `field` only when a change was given.
template <typename T>
void apply(T& field, const std::optional<T>& change) {
    if (change) {
        field = *change;
    }
}

}  // namespace nuvra::dynamic_builder::copy_with
