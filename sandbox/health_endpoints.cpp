/*
 * Serves a small status document under the open scope rule and, separately, recognises health
 * probes by method and path.
 */
#include "sandbox/endpoints.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

// Paths are compared exactly: without the trailing slash, or with POST, a request is no probe.
bool isHealthProbe(const SandboxRequest& request) {
    return (request.method == QLatin1String("GET") || request.method == QLatin1String("HEAD")) &&
           (request.path == QLatin1String("/api/v1/health/") || request.path == QLatin1String("/api/v1/identity/health/"));
}

void registerHealthEndpoints(SandboxServer& server) {
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/health/"), ScopeRule::open(),
                               [&server](const SandboxRequest&, const Caller&, const PathParams&) {
                                   // Built anew for each request, so the time is that of the
                                   // reply.
                                   return HttpReply::envelope(Json{{"status", "UP"},
                                                                   {"service", "nuvra_sandbox_server"},
                                                                   {"time", server.resources().timestampNow().toStdString()}});
                               });
}

}  // namespace nuvra::sandbox
