#pragma once

#include "sandbox/route_table.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// A route's work as a free function of the server, the request and the
// caller, and of one path parameter in the other two forms.
using ServerCall = HttpReply (*)(SandboxServer& server, const SandboxRequest& request, const Caller& caller);
using ServerCallOnParam = HttpReply (*)(SandboxServer& server, const Caller& caller, const QString& param);
using ServerRequestOnParam = HttpReply (*)(SandboxServer& server, const SandboxRequest& request, const Caller& caller,
                                           const QString& param);

// The handler of a route without path parameters that hands the server on to `call`.
inline HandlerFn serverCall(SandboxServer& server, ServerCall call) {
    return [&server, call](const SandboxRequest& request, const Caller& caller, const PathParams&) {
        return call(server, request, caller);
    };
}

// The handler that hands the server and the path parameter `param` on to `call`.
inline HandlerFn serverCall(SandboxServer& server, ServerCallOnParam call, const char* param) {
    return [&server, call, name = QString::fromLatin1(param)](const SandboxRequest&, const Caller& caller,
                                                              const PathParams& params) {
        return call(server, caller, params.value(name));
    };
}

inline HandlerFn serverCall(SandboxServer& server, ServerRequestOnParam call, const char* param) {
    return [&server, call, name = QString::fromLatin1(param)](const SandboxRequest& request, const Caller& caller,
                                                              const PathParams& params) {
        return call(server, request, caller, params.value(name));
    };
}

}  // namespace nuvra::sandbox
