#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

namespace reporting {

// How many status reads of a conversion task answer "RUNNING" before its
// result is given.
inline constexpr int kConversionRunningPolls = 3;

}  // namespace reporting

// POST /api/v1/reporting/document-studio/convert/ turns a Word document
// (within the template upload's caps) into a PDF of its pages, at once
// or, with "async", as a task read through GET .../tasks/{id}/ by the one
// who started it.
void registerDocumentConversionEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
