#pragma once

#include "sandbox/route_table.h"

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace nuvra::sandbox {

// The handler of a route that calls `member` of a stand-in shared by its
// routes, with the request when the member takes one, then the caller.
template <typename StandIn, typename Member>
HandlerFn standInCall(std::shared_ptr<StandIn> standIn, Member member) {
    return [standIn = std::move(standIn), member](const SandboxRequest& request, const Caller& caller,
                                                  const PathParams&) -> HttpReply {
        if constexpr (std::is_invocable_v<Member, StandIn&, const SandboxRequest&, const Caller&>)
            return std::invoke(member, *standIn, request, caller);
        else
            return std::invoke(member, *standIn, caller);
    };
}

// The same with the path parameter `param` after the caller.
template <typename StandIn, typename Member>
HandlerFn standInCall(std::shared_ptr<StandIn> standIn, Member member, const char* param) {
    return [standIn = std::move(standIn), member, name = QString::fromLatin1(param)](
               const SandboxRequest& request, const Caller& caller, const PathParams& params) -> HttpReply {
        if constexpr (std::is_invocable_v<Member, StandIn&, const SandboxRequest&, const Caller&, const QString&>)
            return std::invoke(member, *standIn, request, caller, params.value(name));
        else
            return std::invoke(member, *standIn, caller, params.value(name));
    };
}

}  // namespace nuvra::sandbox
