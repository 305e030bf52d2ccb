#pragma once

#include "platform/common/error_text.h"

namespace nuvra {

// An answer the security calls cannot use (a missing member, a wrong shape).
class SecurityStateError : public GenericError {
public:
    using GenericError::GenericError;
};

}  // namespace nuvra
