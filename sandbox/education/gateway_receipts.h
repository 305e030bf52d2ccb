#pragma once

#include "platform/common/json.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

// The classroom gateway's receipt for an event it checked, with a MAC under
// a key only this stand-in holds, so a student cannot make one.
Json signedReceipt(SandboxDatabase& db, const QString& eventHash, const QString& sessionId);
// Whether `receipt` is one the gateway made for this event of this session.
bool receiptVouchesFor(SandboxDatabase& db, const Json& receipt, const QString& eventHash, const QString& sessionId);

}  // namespace nuvra::sandbox::education
