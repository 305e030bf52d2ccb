/*
 * Gives the repository tests one scope, one period with its expected wire text, and a fixture
 * whose repository talks to the scripted back end. A test scripts a route, runs a repository call
 * and then checks the recorded request through last() and expectScopeHeaders().
 */
#pragma once

#include "platform/network/client_test_support.h"
#include "platform/reporting/repositories/statistical_report_repository.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QTimeZone>

#include <gtest/gtest.h>

// The reporting repository's tests: a repository on a scripted loopback back end.
namespace nuvra::reporting {

using nuvra::testing::RecordedRequest;
using nuvra::testing::runTask;

inline const ReportingScope kScope{.tenantId = "tenant-1", .facilityId = "fac-7"};

// 2025-02-01 00:00 at UTC+3 and 2025-02-28 12:30:15.250 at UTC.
inline const QDateTime kFrom(QDate(2025, 2, 1), QTime(0, 0), QTimeZone(3 * 3600));
inline const QDateTime kTo(QDate(2025, 2, 28), QTime(12, 30, 15, 250), QTimeZone::utc());
// Midnight at UTC+3 is 21:00 of the day before in UTC, so a missing zone conversion shows up as a
// wrong date.
inline constexpr char kFromText[] = "2025-01-31T21:00:00.000Z";
inline constexpr char kToText[] = "2025-02-28T12:30:15.250Z";

inline Json envelope(Json data) { return Json{{"success", true}, {"status", "SUCCESS"}, {"data", std::move(data)}}; }

inline QStringList keysOf(const Json& object) {
    QStringList keys;
    for (const auto& [key, value] : object.items()) keys << QString::fromStdString(key);
    return keys;
}

// The backend is started before the repository's client reads its port.
inline PlatformApiClient startedClient(nuvra::testing::TestBackend& backend) {
    backend.start();
    return nuvra::testing::clientOn(backend.baseUrl());
}

class StatisticalReportRepositoryTest : public ::testing::Test {
protected:
    const RecordedRequest& last() const { return backend.lastRequest(); }
    void expectScopeHeaders(const RecordedRequest& request) const {
        EXPECT_EQ(request.header("X-Tenant-Id"), "tenant-1");
        EXPECT_EQ(request.header("X-Facility-Id"), "fac-7");
        EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
    }

    // Declared before the repository, whose initialiser starts this back end; members are
    // initialised in order of declaration.
    nuvra::testing::TestBackend backend;
    StatisticalReportRepository repository{startedClient(backend)};
};

}  // namespace nuvra::reporting
