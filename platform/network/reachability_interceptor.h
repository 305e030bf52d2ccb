#pragma once

#include "platform/network/interceptor.h"

namespace nuvra {

// Tells the connectivity monitor what each call to the API origin found:
// any answer means the server is reachable, a failed connection that it is
// not. Joins the chain after the retries, so only the final outcome counts.
class ReachabilityInterceptor final : public Interceptor {
public:
    InterceptorPhases phases() const override { return {false, true, true}; }
    bool responseInPlace(HttpResponse& response) override;
    QCoro::Task<ErrorOutcome> onError(HttpException failure) override;
};

}  // namespace nuvra
