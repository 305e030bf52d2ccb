#pragma once

// Whether an optional text of a result holds something to show.

#include <QString>

#include <optional>

namespace nuvra::lab {

inline bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }

}  // namespace nuvra::lab
