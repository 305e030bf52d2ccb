#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox {

// Every endpoint family of the stand-in, added to the server's route table.
// A family lives in its own <family>_endpoints.cpp and gets one line here.
//
// Plain collections are declarations:
//     CollectionRoute r;
//     r.collection = "work_groups";                 // resource store name
//     r.path = "/api/v1/work-groups/";             // list/create; "{id}/" detail,
//     r.scope = ScopeRule::organizationWide();     //   "{id}/<verb>/" actions
//     r.listing.filters = {{"status", "status"}};
//     r.revision = RevisionRule{"expected_revision", true, "REVISION_CONFLICT"};
//     r.actions = {ActionVerb{...}};
//     server.routes().addCollection(r);
// Endpoints with real logic are handlers:
//     server.routes().addHandler("POST", "/api/v1/x/{id}/run/", rule, fn);
void registerEndpoints(SandboxServer& server);

// GET /api/v1/health/
void registerHealthEndpoints(SandboxServer& server);
// A liveness check (the server's or the identity service's health), which
// is answered ahead of requests that wait.
bool isHealthProbe(const SandboxRequest& request);

}  // namespace nuvra::sandbox
