#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::document_registry {

// The demo tenant's registry, made through the registry's own rules unless
// it is there already: three schemes (one published with a newer draft, one
// whose versions are all published or retired, one deprecated), twelve
// bindings over the five scopes (the laboratory's report documents among
// them, numbered as outgoing letters) and 25 ledger entries of both
// facilities, which the outgoing letters' sequence of 2026 continues.
void seedDocumentRegistryDemo(SandboxServer& server);

// The document type of the reports the document studio issues.
inline constexpr const char* laboratoryReportDocumentType = "LAB_TEST_REPORT";

}  // namespace nuvra::sandbox::document_registry
