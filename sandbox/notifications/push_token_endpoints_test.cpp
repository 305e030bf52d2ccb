/*
 * Exercises device registration through its visible effect, the availability of PUSH in the app
 * settings, instead of reading the table. One test follows a device from registration to removal
 * across two people; the other sends unusable bodies and an anonymous request and checks that no
 * device appears.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_test_support.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::notifications {
namespace {

using notificationtest::kAdmin;
using notificationtest::kTechnician;

const QString kPushToken = QStringLiteral("/api/v1/identity/devices/push-token/");
// The settings endpoint demands an application, but devices belong to the person, so the choice of
// laboratory does not affect availability.
const QString kLaboratorySettings = QStringLiteral("/api/v1/notifications/preferences/app-settings/?application=laboratory");

class PushTokenStandIn : public notificationtest::NotificationFamilyStandIn {
protected:
    // Each test begins signed in as the administrator.
    PushTokenStandIn() { signInAs(kAdmin); }
    // Whether app-settings offers push to the signed-in person.
    bool pushAvailable() {
        const auto answer = client.get(kLaboratorySettings);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        const Json settings = answer.json();
        for (const Json& channel : settings["data"]["channels"]) {
            if (channel["channel"] == "PUSH") return channel["available"].get<bool>();
        }
        // Without this failure a missing PUSH entry would look like "unavailable" and let the
        // EXPECT_FALSE checks pass.
        ADD_FAILURE() << "no PUSH channel";
        return false;
    }
    // The endpoint reads only device_id from this body; the other members show that extra fields
    // are accepted.
    static Json registration(const char* device) {
        return Json{{"device_id", device},      {"push_token", "tok-1"},    {"device_name", "Nuvra client"},
                    {"device_type", "BROWSER"}, {"platform_os", "unknown"}, {"app_version", ""}};
    }
};

TEST_F(PushTokenStandIn, ARegisteredDeviceMakesPushAvailableUntilItIsRemoved) {
    EXPECT_FALSE(pushAvailable());
    EXPECT_EQ(client.put(kPushToken, registration("push-a")).status, 204);
    EXPECT_EQ(client.put(kPushToken, registration("push-a")).status, 204) << "registering again is no conflict";
    EXPECT_TRUE(pushAvailable());

    // The device row still exists at this point, so a false answer shows that devices are counted
    // per person.
    signInAs(kTechnician);
    EXPECT_FALSE(pushAvailable()) << "the device is the administrator's";

    signInAs(kAdmin);
    EXPECT_EQ(client.send("DELETE", kPushToken, R"({"device_id":"push-a"})").status, 204);
    EXPECT_FALSE(pushAvailable());
    EXPECT_EQ(client.send("DELETE", kPushToken, R"({"device_id":"push-a"})").status, 204) << "removing twice is harmless";
}

// The rows cover an absent, blank and non-text id as well as an empty body, and each must give
// 400.
TEST_F(PushTokenStandIn, RefusesAMissingDeviceIdAndAnAnonymousCaller) {
    struct Row {
        const char* name;
        QByteArray method;
        QByteArray body;
    };
    const Row rows[] = {
        {"put without id", "PUT", R"({"push_token":"tok-1"})"},
        {"put with empty id", "PUT", R"({"device_id":"  ","push_token":"tok-1"})"},
        {"put with a number", "PUT", R"({"device_id":7})"},
        {"delete without id", "DELETE", "{}"},
        {"delete with no body", "DELETE", ""},
    };
    for (const Row& row : rows) EXPECT_EQ(client.send(row.method, kPushToken, row.body).status, 400) << row.name;
    // Confirms that none of the refused requests stored a device.
    EXPECT_FALSE(pushAvailable());
    // Done last because the client stays anonymous afterwards. The body is a valid registration,
    // so the 401 can only come from the missing sign-in.
    client.removeHeader("Authorization");
    EXPECT_EQ(client.put(kPushToken, registration("push-a")).status, 401);
}

}  // namespace
}  // namespace nuvra::sandbox::notifications
