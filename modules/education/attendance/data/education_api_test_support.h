#pragma once

// The education API the data tests talk to: a scripted loopback back end,
// a fake session holding the token "tok", a manual clock and the waits
// between retries recorded.

#include "modules/education/attendance/infrastructure/education_api.h"
#include "platform/common/clock.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <chrono>
#include <memory>
#include <vector>

namespace nuvra::attendance::testing {

struct ScriptedEducationApi {
    ScriptedEducationApi() {
        backend.start();
        session->token = QStringLiteral("tok");
        PlatformApiClientOptions options;
        options.config = nuvra::testing::configFor(backend.baseUrl());
        options.session = session;
        options.clock = &clock;
        options.retryDelay = nuvra::testing::recordingDelay(&retryDelays);
        api = std::make_unique<EducationApi>(PlatformApiClient(std::move(options)));
    }

    nuvra::testing::TestBackend backend;
    ManualClock clock{QDateTime(QDate(2026, 12, 19), QTime(10, 0, 7), Qt::UTC)};
    std::shared_ptr<nuvra::testing::FakeSession> session = std::make_shared<nuvra::testing::FakeSession>(clock);
    std::vector<std::chrono::milliseconds> retryDelays;
    std::unique_ptr<EducationApi> api;
};

}  // namespace nuvra::attendance::testing
