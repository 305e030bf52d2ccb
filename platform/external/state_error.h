#pragma once

#include "platform/common/error_text.h"

namespace nuvra {

// An operation that could not be completed in the system's current state
// (no program took a file, for instance).
class StateError : public GenericError {
public:
    using GenericError::GenericError;
};

}  // namespace nuvra
