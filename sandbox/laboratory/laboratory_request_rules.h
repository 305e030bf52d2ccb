#pragma once

#include "platform/common/json.h"

namespace nuvra::sandbox::laboratory {

// The request's intake status waits for the provider's accept or reject.
bool awaitsIntakeDecision(const Json& request);
// The request may be edited: still before intake, and no test or collection task has moved on.
bool editableRequest(const Json& request);
// The request may be deleted (the client's delete action follows the same rule).
bool deletableRequest(const Json& request);

}  // namespace nuvra::sandbox::laboratory
