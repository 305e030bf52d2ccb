#include "platform/network/reachability_interceptor.h"

#include "platform/connectivity/connectivity_monitor.h"

namespace nuvra {

bool ReachabilityInterceptor::responseInPlace(HttpResponse&) {
    ConnectivityMonitor::instance().noteServerReached();
    return true;
}

QCoro::Task<ErrorOutcome> ReachabilityInterceptor::onError(HttpException failure) {
    if (failure.response() && failure.response()->statusCode) {
        ConnectivityMonitor::instance().noteServerReached();
    } else if (failure.kind() == HttpFailureKind::connectionError) {
        ConnectivityMonitor::instance().noteServerUnreachable();
    }
    co_return ErrorOutcome::next(std::move(failure));
}

}  // namespace nuvra
