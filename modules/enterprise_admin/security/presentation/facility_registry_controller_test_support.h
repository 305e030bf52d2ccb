#pragma once

// For tests of the facility registry controllers: one on a loopback back
// end, for the organization "O1".

#include "modules/enterprise_admin/security/presentation/facility_registry_controller.h"
#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "modules/facilities/services/facility_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QString>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra::enterprise_test {

// `Controller` lists its rows at `listPath` and their counts at `summaryPath`.
template <typename Controller>
class FacilityRegistryControllerTest : public SecurityServiceTest {
protected:
    FacilityRegistryControllerTest(QString listPath, QString summaryPath)
        : listPath_(std::move(listPath)), summaryPath_(std::move(summaryPath)) {}

    // The routes it reads are scripted before.
    void makeController() {
        controller = std::make_unique<Controller>(FacilityRegistryDependencies{
            service.get(), std::make_shared<FacilityService>(clientOn(backend.baseUrl())), [] { return QStringLiteral("O1"); }});
    }
    void load() { nuvra::testing::runTask(controller->loadInitialData()); }
    // Waits for the refresh a setter started.
    void settle() {
        ASSERT_TRUE(nuvra::testing::waitUntil([this] { return !controller->isLoading(); }, std::chrono::seconds(5)));
    }
    std::vector<nuvra::testing::RecordedRequest> lists() const { return backend.requestsTo(QStringLiteral("GET"), listPath_); }
    std::optional<QString> lastListQuery(const char* name) const {
        const auto sent = lists();
        return sent.empty() ? std::nullopt : sent.back().queryValue(QString::fromLatin1(name));
    }

    // The search "a" is answered late with the row "old", any other at once
    // with the row "new" (`page` of one id); after searching "a", then "ab",
    // `rows` holds only "new".
    template <typename Rows>
    void expectTheNewerSearchWins(const Rows& (Controller::*rows)() const, const std::function<Json(const char* id)>& page) {
        backend.on("GET", listPath_).handle([page](const nuvra::testing::RecordedRequest& request) {
            const bool old = request.queryValue(QStringLiteral("search")) == QStringLiteral("a");
            auto reply = nuvra::testing::ScriptedResponse::json(200, page(old ? "old" : "new"));
            if (old) reply.withDelay(300);
            return reply;
        });
        controller->setSearchQuery(QStringLiteral("a"));
        controller->setSearchQuery(QStringLiteral("ab"));
        // The older list has answered once its count request has followed it.
        ASSERT_TRUE(nuvra::testing::waitUntil(
            [this] { return backend.requestsTo(QStringLiteral("GET"), summaryPath_).size() >= 3; }, std::chrono::seconds(5)));
        settle();
        const Rows& shown = (controller.get()->*rows)();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].id, QStringLiteral("new"));
    }

    std::unique_ptr<Controller> controller;

private:
    QString listPath_;
    QString summaryPath_;
};

}  // namespace nuvra::enterprise_test
