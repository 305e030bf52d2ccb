#pragma once

// The education API of one demo user against the in-process stand-in: the
// user's token in the demo organization, a manual clock at the current time
// and the waits between retries recorded.

#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/common/clock.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_server.h"

#include <chrono>
#include <memory>
#include <vector>

namespace nuvra::sandbox::education {

struct StandInEducationApi {
    StandInEducationApi(SandboxServer& server, const QString& userId, quint16 port) {
        session->token = server.mintAccessToken(userId);
        session->organization = demo::organizationId;
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)));
        options.session = session;
        options.clock = &clock;
        options.retryDelay = nuvra::testing::recordingDelay(&delays);
        api = std::make_unique<nuvra::attendance::EducationApi>(PlatformApiClient(std::move(options)));
    }

    ManualClock clock{QDateTime::currentDateTimeUtc()};
    std::shared_ptr<nuvra::testing::FakeSession> session = std::make_shared<nuvra::testing::FakeSession>(clock);
    std::vector<std::chrono::milliseconds> delays;
    std::unique_ptr<nuvra::attendance::EducationApi> api;
};

}  // namespace nuvra::sandbox::education
