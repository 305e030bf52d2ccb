#pragma once

#include <stdexcept>
#include <string>

namespace nuvra {

// A context member of the wrong JSON kind; the whole read fails.
class ContextFormatError : public std::runtime_error {
public:
    explicit ContextFormatError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace nuvra
