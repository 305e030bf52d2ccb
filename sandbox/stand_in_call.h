#pragma once

#include "sandbox/route_table.h"

#include <QString>

#include <functional>
#include <type_traits>
#include <utility>

namespace nuvra::sandbox {

// The handler of a route that calls `call` on what `target` points to (a
// stand-in shared by its routes, or the server itself), with the request when
// `call` takes one, then the caller.
template <typename Target, typename Call>
HandlerFn standInCall(Target target, Call call) {
    return
        [target = std::move(target), call](const SandboxRequest& request, const Caller& caller, const PathParams&) -> HttpReply {
            if constexpr (std::is_invocable_v<Call, decltype(*target), const SandboxRequest&, const Caller&>)
                return std::invoke(call, *target, request, caller);
            else
                return std::invoke(call, *target, caller);
        };
}

// The same with the path parameter `param` after the caller.
template <typename Target, typename Call>
HandlerFn standInCall(Target target, Call call, const char* param) {
    return [target = std::move(target), call, name = QString::fromLatin1(param)](
               const SandboxRequest& request, const Caller& caller, const PathParams& params) -> HttpReply {
        if constexpr (std::is_invocable_v<Call, decltype(*target), const SandboxRequest&, const Caller&, const QString&>)
            return std::invoke(call, *target, request, caller, params.value(name));
        else
            return std::invoke(call, *target, caller, params.value(name));
    };
}

}  // namespace nuvra::sandbox
