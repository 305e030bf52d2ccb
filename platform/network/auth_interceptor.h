#pragma once

#include "platform/network/interceptor.h"
#include "platform/network/origin.h"
#include "platform/network/session_source.h"

#include <QStringList>

namespace nuvra {

// Strips identity headers a caller must never set, and adds the bearer
// token and context headers to requests for the API origin.
class AuthInterceptor final : public Interceptor {
public:
    AuthInterceptor(Origin apiOrigin, std::shared_ptr<SessionSource> session = nullptr);

    InterceptorPhases phases() const override { return {true, false, false}; }
    bool requestInPlace(RequestOptions& options) override;

    static const QStringList& strippedHeaders();
    // Never sent to any other origin, whoever set them.
    static const QStringList& apiOnlyHeaders();

private:
    Origin apiOrigin_;
    std::shared_ptr<SessionSource> session_;
};

}  // namespace nuvra
