#pragma once

#include <stdexcept>

namespace nuvra::attendance {

// Stored or received text that does not have the expected form.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace nuvra::attendance
