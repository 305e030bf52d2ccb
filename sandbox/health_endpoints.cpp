#include "sandbox/endpoints.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox {

void registerHealthEndpoints(SandboxServer& server) {
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/health/"), ScopeRule::open(),
                               [&server](const SandboxRequest&, const Caller&, const PathParams&) {
                                   return HttpReply::envelope(Json{{"status", "UP"},
                                                                   {"service", "nuvra_sandbox_server"},
                                                                   {"time", server.resources().timestampNow().toStdString()}});
                               });
}

}  // namespace nuvra::sandbox
