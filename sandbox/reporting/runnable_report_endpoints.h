#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// The runnable reports of the report execution hub: the caller's active
// document-studio templates of an application, their detail, the preview of
// their objects over a period and their generation as PDF and Word files,
// kept in the file store for the facility's report readers. Every call
// needs "laboratory.report.view" at the facility.
void registerRunnableReportEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
