#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace nuvra::sandbox {

// How many object members a request body may hold. Insertion-ordered JSON
// objects look keys up one by one, so their cost grows with the square of
// the keys per object: these caps keep every body cheap to parse and use.
struct JsonSizeLimits {
    std::size_t maxKeysPerObject = 1000;
    std::size_t maxKeys = 20000;
};

enum class JsonSizeVerdict { Fits, TooManyKeys, Invalid };

// One linear pass over the text (no document is built).
JsonSizeVerdict checkJsonSize(std::string_view text, const JsonSizeLimits& limits = {});

}  // namespace nuvra::sandbox
