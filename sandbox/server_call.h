#pragma once

#include "sandbox/sandbox_forward.h"
#include "sandbox/stand_in_call.h"

#include <QString>

namespace nuvra::sandbox {

// A route's work as a free function of the server, the request and the
// caller, of the server and the caller alone, and of one path parameter in
// the other two forms.
using ServerCall = HttpReply (*)(SandboxServer& server, const SandboxRequest& request, const Caller& caller);
using ServerCallerCall = HttpReply (*)(SandboxServer& server, const Caller& caller);
using ServerCallOnParam = HttpReply (*)(SandboxServer& server, const Caller& caller, const QString& param);
using ServerRequestOnParam = HttpReply (*)(SandboxServer& server, const SandboxRequest& request, const Caller& caller,
                                           const QString& param);

// The handler of a route without path parameters that hands the server on to `call`.
inline HandlerFn serverCall(SandboxServer& server, ServerCall call) { return standInCall(&server, call); }

inline HandlerFn serverCall(SandboxServer& server, ServerCallerCall call) { return standInCall(&server, call); }

// The handler that hands the server and the path parameter `param` on to `call`.
inline HandlerFn serverCall(SandboxServer& server, ServerCallOnParam call, const char* param) {
    return standInCall(&server, call, param);
}

inline HandlerFn serverCall(SandboxServer& server, ServerRequestOnParam call, const char* param) {
    return standInCall(&server, call, param);
}

}  // namespace nuvra::sandbox
