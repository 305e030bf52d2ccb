#pragma once

#include "platform/common/error_kinds.h"

namespace nuvra::reporting {

// A saved query binding that cannot be read; its message is one of the
// contract's fixed English texts. Callers that fall back to normalization
// catch this kind only.
class QueryBindingFormatError : public FormatError {
public:
    using FormatError::FormatError;
};

}  // namespace nuvra::reporting
