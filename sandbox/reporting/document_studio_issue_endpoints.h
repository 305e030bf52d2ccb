#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// A document-studio template's executions and their official issue under
// /api/v1/reporting/document-studio/{id}/: "execute/" generates the PDF and
// Word files at the facility the headers name; "issue-approvers/",
// "issue-latest/" and "executions/{execution}/issue/" read; the
// "issue-request/" and "issue-decision/" of an execution run its approval
// chain, whose last approval draws the official number from the numbering
// registry (refused when no scheme is bound to LAB_TEST_REPORT) and files a
// LOCKED LAB_TEST_REPORT in document management. Approvers are the users holding "laboratory.report.template"
// at the facility. Seeds a demo request pending on admin@ and an issued one.
void registerDocumentStudioIssueEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox
