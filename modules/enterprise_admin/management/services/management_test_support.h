/*
 * Gives management tests a repository setup without a real service or real time: a scripted back
 * end answers the calls, preferences stay in memory and a manual clock stands in for waiting. A
 * test scripts its answers, takes the dependencies and may still change the organization, the user
 * or the store delay afterwards, because the lambdas read those members when they are called.
 */
#pragma once

// Shared by the management tests: the repository's dependencies on a
// scripted back end, an in-memory store and a manual clock.

#include "modules/enterprise_admin/management/repositories/api_enterprise_management_repository.h"
#include "modules/enterprise_admin/security/repositories/scripted_client.h"
#include "testing/backend/test_backend.h"

#include <memory>

namespace nuvra::enterprise_test {

// The dependencies hold pointers to the clock and the store and lambdas that capture this, so the
// rig must stay where it is and outlive any repository built from them.
struct ManagementRig {
    ManagementRig() { backend.start(); }

    ApiEnterpriseManagementRepository::Dependencies dependencies() {
        ApiEnterpriseManagementRepository::Dependencies d;
        d.client = clientOn(backend.baseUrl());
        d.session = ManagementSession{[this] { return organization; }, [this] { return user; }};
        d.openStore = [this]() -> QCoro::Task<PreferenceStore*> {
            // Keeps the store pending until the test moves the clock on by an hour.
            if (slowStore) co_await clock.sleep(std::chrono::hours(1));
            co_return &store;
        };
        d.clock = &clock;
        return d;
    }

    void answerStats(const QString& profileId) {
        backend.on("GET", QStringLiteral("/api/v1/organizations/dashboard-stats/"))
            .reply(200, Json{{"success", true},
                             {"data",
                              {{"profile", {{"id", profileId.toStdString()}, {"name", "Org " + profileId.toStdString()}}},
                               {"total_users_count", 3}}}});
    }
    void answerDetail(const QString& id, const Json& data, int status = 200) {
        backend.on("GET", QStringLiteral("/api/v1/organizations/organizations/") + id + u'/')
            .reply(status, Json{{"success", status < 300}, {"data", data}});
    }

    testing::TestBackend backend;
    MemoryPreferenceStore store;
    ManualClock clock;
    std::optional<QString> organization = QStringLiteral("o1");
    QString user = QStringLiteral("u1");
    bool slowStore = false;
};

}  // namespace nuvra::enterprise_test
