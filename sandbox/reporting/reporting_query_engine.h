#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::reporting {

inline constexpr int kMaxPreviewRows = 5000;

// The dates a preview keeps to, on the root rows' date.
struct QueryWindow {
    QString from;
    QString to;
};

// What a query needs besides its binding: the runtime values by position key
// ("param_status") or declared code, and the declared parameters (defaults).
struct QueryInputs {
    QueryWindow window;
    Json parameterValues = Json::object();
    Json declaredParameters = Json::array();
};

// One result block {status, data {summary, rows, series}, error?} and the
// run's metadata. A query the engine refuses is an "ERROR" block whose error
// names the code and the binding path.
struct QueryRun {
    Json block;
    Json metadata;
};

// Runs a binding over the laboratory rows of `scope` (from the checked
// caller, never from the binding). Every value is bound, rows stop at 5000.
QueryRun runSemanticQuery(SandboxDatabase& db, const ResourceScope& scope, const Json& binding, const QueryInputs& inputs);

// Throws BindingRejected for a binding the engine would refuse to run; runtime
// tokens may stay open.
void checkSemanticQuery(const Json& binding);

// {valid, error {path, code}, queryFingerprint}: runtime tokens may stay open.
Json validateSemanticQuery(const Json& binding);

// SHA-256 (hex) of the binding's canonical JSON; its real numbers are hashed by their places and shortest texts.
QString queryFingerprint(const Json& binding);

}  // namespace nuvra::sandbox::reporting
