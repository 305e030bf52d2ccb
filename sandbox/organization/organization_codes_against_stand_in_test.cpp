// Organization and facility codes against the stand-in run as its own process:
// a code typed in Arabic-Indic digits is stored in Latin ones, as the code it
// is, and a code that differs from a taken one only in its digits' script is
// refused as taken.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using journey::adminEmail;

class OrganizationCodesAgainstStandIn : public StandInJourneyFixture {
protected:
    OrganizationCodesAgainstStandIn() : StandInJourneyFixture("Codes") {}
};

TEST_F(OrganizationCodesAgainstStandIn, ACodeTypedInArabicIndicDigitsIsTheCodeInLatinDigits) {
    const QString organizations = QStringLiteral("/api/v1/organizations/organizations/");
    const JourneyAnswer made = as(adminEmail, "POST", organizations,
                                  Json{{"organization_code", "AUD-\u0661\u0662"}, {"name", "Audit office"}}, QString());
    ASSERT_EQ(made.status, 201) << made.json.dump();
    const QString id = readString(made.data(), "id");
    const JourneyAnswer read = call(tokenOf(adminEmail), "GET", organizations + id + u'/', nullptr, QString(), id);
    ASSERT_EQ(read.status, 200) << read.json.dump();
    EXPECT_EQ(read.data().value("organization_code", ""), "AUD-12") << "stored as the identifier it is";
    const JourneyAnswer again =
        as(adminEmail, "POST", organizations, Json{{"organization_code", "aud-12"}, {"name", "Audit office two"}}, QString());
    EXPECT_EQ(again.status, 409) << again.json.dump();
    EXPECT_EQ(again.json.value("code", ""), "ORGANIZATION_CODE_TAKEN");

    const QString facilities = QStringLiteral("/api/v1/facilities/registry/");
    const JourneyAnswer facility =
        as(adminEmail, "POST", facilities, Json{{"facility_code", "LAB-\u06F7"}, {"name", "Seventh laboratory"}}, QString());
    ASSERT_EQ(facility.status, 201) << facility.json.dump();
    EXPECT_EQ(facility.data().value("code", facility.data().value("facility_code", "")), "LAB-7");
    const JourneyAnswer twin =
        as(adminEmail, "POST", facilities, Json{{"facility_code", "LAB-7"}, {"name", "Seventh again"}}, QString());
    EXPECT_EQ(twin.status, 400) << twin.json.dump();
    EXPECT_EQ(twin.json.value("code", ""), "FACILITY_CODE_TAKEN");
}

}  // namespace
}  // namespace nuvra::sandbox
