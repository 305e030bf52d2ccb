// The account's sessions against the stand-in run as its own process: every
// sign-in is listed among the devices (and can be ended there), and a
// password change ends every session but the one that changed it.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kDevicesPath = QStringLiteral("/api/v1/organizations/identity/devices/");
const QString kOwner = QStringLiteral("lab.viewer@demo.nuvra.local");

class SignInSessionsAgainstStandIn : public StandInJourneyFixture {
protected:
    SignInSessionsAgainstStandIn() : StandInJourneyFixture("Sessions") {}

    int contextStatus(const QString& token) {
        return call(token, "GET", QStringLiteral("/api/v1/identity/context/"), nullptr, QString(), QString()).status;
    }
};

TEST_F(SignInSessionsAgainstStandIn, EverySignInIsListedAndCanBeEndedFromAnother) {
    const QString here = standIn.signIn(kOwner, password);
    const QString elsewhere = standIn.signIn(kOwner, password);
    ASSERT_FALSE(here.isEmpty());
    ASSERT_FALSE(elsewhere.isEmpty());

    // The other session never opened the devices tab.
    const JourneyAnswer listed = call(here, "GET", kDevicesPath, nullptr, QString(), QString());
    ASSERT_EQ(listed.status, 200);
    ASSERT_EQ(listed.json["devices"].size(), 2u) << listed.json.dump();
    QString other;
    for (const Json& device : listed.json["devices"]) {
        if (!device.value("is_trusted", true)) other = readString(device, "id");
    }
    ASSERT_FALSE(other.isEmpty()) << listed.json.dump();

    EXPECT_EQ(call(here, "POST", kDevicesPath + other + QStringLiteral("/revoke/"), Json::object(), QString(), QString()).status,
              200);
    EXPECT_EQ(contextStatus(elsewhere), 401);
    EXPECT_EQ(contextStatus(here), 200);
}

TEST_F(SignInSessionsAgainstStandIn, APasswordChangeEndsEveryOtherSession) {
    const QString changer = standIn.signIn(kOwner, password);
    const QString other = standIn.signIn(kOwner, password);
    ASSERT_EQ(contextStatus(other), 200);

    const QString fresh = QStringLiteral("a new phrase 42");
    const JourneyAnswer changed =
        call(changer, "POST", QStringLiteral("/api/v1/organizations/identity/change_password/"),
             Json{{"old_password", password.toStdString()}, {"new_password", fresh.toStdString()}}, QString(), QString());
    ASSERT_EQ(changed.status, 200) << changed.json.dump();

    EXPECT_EQ(contextStatus(other), 401);
    EXPECT_EQ(contextStatus(changer), 200);
    EXPECT_FALSE(standIn.signIn(kOwner, fresh).isEmpty());
}

}  // namespace
}  // namespace nuvra::sandbox
