// The own profile against the stand-in run as its own process: an account of
// no organization loads and saves it, and an account has one profile that
// every organization and every screen naming the person reads.

#include "sandbox/home/home_demo_data.h"
#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kOwnProfile = QStringLiteral("/api/v1/people/me/profile/");

class OwnProfileAgainstStandIn : public StandInJourneyFixture {
protected:
    OwnProfileAgainstStandIn() : StandInJourneyFixture("Profile") {}
};

// The calls name no organization: the sixth argument, which the next test fills with one, stays
// empty. Each step after the registration has to work from the token alone.
TEST_F(OwnProfileAgainstStandIn, AnAccountOfNoOrganizationSavesAndRereadsItsProfile) {
    const JourneyAnswer made = call(QString(), "POST", QStringLiteral("/api/v1/identity/authenticate/"),
                                    Json{{"provider", "EMAIL"},
                                         {"action", "register"},
                                         {"email", "newcomer@example.org"},
                                         {"password", "a newcomer phrase 5"},
                                         {"first_name", "Layla"}},
                                    QString(), QString());
    ASSERT_EQ(made.status, 200) << made.json.dump();
    const QString token = readString(made.json, "access_token");

    // Nothing before this made a person row for the new account, so the first read already has to
    // bring one about.
    ASSERT_EQ(call(token, "GET", kOwnProfile, nullptr, QString(), QString()).status, 200);
    // updateProfile checks the gender of the merged document, not just of the sent keys, so
    // sending F lets this save pass whatever the new row held.
    const JourneyAnswer saved =
        call(token, "PATCH", kOwnProfile, Json{{"surname", "Haddad"}, {"gender", "F"}}, QString(), QString());
    ASSERT_EQ(saved.status, 200) << saved.json.dump();
    // A second read shows that the values were stored and not merely echoed by the save.
    const JourneyAnswer reread = call(token, "GET", kOwnProfile, nullptr, QString(), QString());
    EXPECT_EQ(readString(reread.data()["person"], "surname"), QStringLiteral("Haddad")) << reread.json.dump();
    EXPECT_EQ(readString(reread.data()["person"], "gender"), QStringLiteral("F"));
}

TEST_F(OwnProfileAgainstStandIn, ANameSavedInOneOrganizationIsTheNameEverywhere) {
    // display_name has no editability flag, so no lock on the row can refuse this save.
    // updateProfile then copies the shown name to the account as well.
    const JourneyAnswer saved =
        call(tokenOf(journey::adminEmail), "PATCH", kOwnProfile, Json{{"display_name", "Rana Kareem"}}, QString());
    ASSERT_EQ(saved.status, 200) << saved.json.dump();

    // The same account asks under another organization. The profile belongs to the account, so the
    // name saved above must come back.
    const JourneyAnswer elsewhere =
        call(tokenOf(journey::adminEmail), "GET", kOwnProfile, nullptr, QString(), homedemo::healthOrganizationId);
    ASSERT_EQ(elsewhere.status, 200) << elsewhere.json.dump();
    EXPECT_EQ(readString(elsewhere.data()["person"], "displayName"), QStringLiteral("Rana Kareem"));
    // Home and the context answer without the data envelope, and the one name stands there under
    // displayName and full_name.
    const JourneyAnswer home = as(journey::adminEmail, "GET",
                                  QStringLiteral("/api/v1/public-portals/home/authenticated-projection/"), nullptr, QString());
    EXPECT_EQ(readString(home.json["user"], "displayName"), QStringLiteral("Rana Kareem"));
    const JourneyAnswer context = as(journey::adminEmail, "GET", QStringLiteral("/api/v1/identity/context/"));
    EXPECT_EQ(readString(context.json["user"], "full_name"), QStringLiteral("Rana Kareem"));
}

}  // namespace
}  // namespace nuvra::sandbox
