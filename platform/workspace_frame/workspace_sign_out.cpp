/*
 * Picks one sign-out path and returns without waiting for the session to be cleared.
 */
#include "platform/workspace_frame/workspace_sign_out.h"

#include "platform/common/async.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QPointer>
#include <QWidget>

namespace nuvra {

void signOutOfWorkspace(QWidget* from, const std::function<void()>& hostSignOut, const QString& what) {
    if (hostSignOut) {
        hostSignOut();
        return;
    }
    // The pointer is a parameter, not a capture, because the coroutine outlives this lambda; it
    // turns null if the widget goes meanwhile.
    auto run = [](QPointer<QWidget> from) -> QCoro::Task<> {
        auto leaving = PlatformRoutingService::clearSessionAndNavigateToLogin(from.data());
        co_await std::move(leaving);
    };
    fireAndForget(run(QPointer<QWidget>(from)), what);
}

}  // namespace nuvra
