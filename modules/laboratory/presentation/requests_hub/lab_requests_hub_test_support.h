/*
 * Builds laboratory requests as JSON and gives tests a hub controller that reads them from a
 * scripted back end. A test fills a DemoRequest, turns it into JSON on its own or as a numbered
 * list, wraps that in the success envelope and scripts it as a reply. The fixture then makes the
 * controller, whose repository talks to the fixture's own base URL. Services carry the address of
 * the fixture's clock, so the fixture must outlive the controllers it hands out.
 */
#pragma once

// Shared by the requests hub tests: request records as the back end sends
// them, and a controller on the scripted test back end.

#include "modules/laboratory/infrastructure/repositories/api_lab_request_repository.h"
#include "modules/laboratory/presentation/hubs/lab_hub_test_backend.h"
#include "modules/laboratory/presentation/requests_hub/lab_requests_hub_controller.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"

#include <memory>

namespace nuvra::lab::test {

inline const QString kWorkbench = QStringLiteral("/api/v1/laboratory/requests/provider-workbench/");

struct DemoRequest {
    QString id;
    QString number;
    QString intake = QStringLiteral("PENDING_APPROVAL");
    QString processing = QStringLiteral("NOT_RECEIVED");
    QString mode = QStringLiteral("CUSTOMER_DELIVERY");
    QString createdAt = QStringLiteral("2026-03-10T09:00:00");
    QString customer = QStringLiteral("Northern Roads");
    QString project = QStringLiteral("Ring road bridge");
};

// The id also seeds the item's uuid, so r1 carries the item r1-i1. One item expecting one sample
// is the case in which the tests cell leaves its sample part out.
inline Json requestJson(const DemoRequest& request) {
    return Json{{"id", request.id.toStdString()},
                {"request_number", request.number.toStdString()},
                {"intake_status", request.intake.toStdString()},
                {"processing_status", request.processing.toStdString()},
                {"sample_delivery_mode", request.mode.toStdString()},
                {"created_at", request.createdAt.toStdString()},
                {"customer_organization_name", request.customer.toStdString()},
                {"project_name", request.project.toStdString()},
                {"items", Json::array({{{"uuid", request.id.toStdString() + "-i1"},
                                        {"laboratory_test_code", "SLUMP"},
                                        {"test_name_en", "Slump test"},
                                        {"expected_samples_count", 1}}})}};
}

// `count` requests numbered LAB-001 up, ids r1 up.
inline Json requestList(int count) {
    // Starting from an explicit array makes a count of zero an empty list instead of a JSON null.
    Json list = Json::array();
    for (int i = 1; i <= count; ++i) {
        // The number is padded to three digits: 7 gives r7 and LAB-007. The other fields keep
        // their defaults, so the requests in a list share one creation time and one status.
        list.push_back(requestJson({QStringLiteral("r%1").arg(i), QStringLiteral("LAB-%1").arg(i, 3, 10, QLatin1Char('0'))}));
    }
    return list;
}

inline Json envelope(const Json& data) { return Json{{"success", true}, {"data", data}}; }

struct HubFixture : LabHubTestBackend {
    LabRequestsHubServices services() {
        return {std::make_shared<ApiLabRequestRepository>(testing::clientOn(backend.baseUrl())), preferences, &clock};
    }
    // Pass std::nullopt as facility or tenant to get a controller that has none.
    std::unique_ptr<LabRequestsHubController> controller(LabRequestStatusFilter filter = LabRequestStatusFilter::all,
                                                         std::optional<QString> facility = QStringLiteral("fac-1"),
                                                         std::optional<QString> tenant = QStringLiteral("ten-1")) {
        return std::make_unique<LabRequestsHubController>(facility, filter, tenant, QStringLiteral("user-1"), services());
    }
};

}  // namespace nuvra::lab::test
