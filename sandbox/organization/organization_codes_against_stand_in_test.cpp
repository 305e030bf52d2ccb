// Organization and facility codes against the stand-in run as its own process:
// a code typed in Arabic-Indic digits is stored in Latin ones, as the code it
// is, and a code that differs from a taken one only in its digits' script is
// refused as taken, when created and when an edit changes a code to it.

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
    // U+0661 and U+0662 are the Arabic-Indic digits one and two, so the code sent is AUD-12 in
    // another script.
    const JourneyAnswer made = as(adminEmail, "POST", organizations,
                                  Json{{"organization_code", "AUD-\u0661\u0662"}, {"name", "Audit office"}}, QString());
    ASSERT_EQ(made.status, 201) << made.json.dump();
    const QString id = readString(made.data(), "id");
    // Read back with a request of its own, so the check is on what was stored and not on what the
    // creation answered.
    const JourneyAnswer read = call(tokenOf(adminEmail), "GET", organizations + id + u'/', nullptr, QString(), id);
    ASSERT_EQ(read.status, 200) << read.json.dump();
    EXPECT_EQ(read.data().value("organization_code", ""), "AUD-12") << "stored as the identifier it is";
    // Lower case and Latin digits both differ from what was typed above, so a 409 shows that
    // neither case nor script makes a code a new one.
    const JourneyAnswer again =
        as(adminEmail, "POST", organizations, Json{{"organization_code", "aud-12"}, {"name", "Audit office two"}}, QString());
    EXPECT_EQ(again.status, 409) << again.json.dump();
    EXPECT_EQ(again.json.value("code", ""), "ORGANIZATION_CODE_TAKEN");

    const QString facilities = QStringLiteral("/api/v1/facilities/registry/");
    // U+06F7 is the seven of the extended Arabic-Indic digits, a separate range from the U+0660
    // one used above, so both ranges have to be converted.
    const JourneyAnswer facility =
        as(adminEmail, "POST", facilities, Json{{"facility_code", "LAB-\u06F7"}, {"name", "Seventh laboratory"}}, QString());
    ASSERT_EQ(facility.status, 201) << facility.json.dump();
    // The answer may name the code either way; "code" is looked at first and "facility_code" is
    // the fallback.
    EXPECT_EQ(facility.data().value("code", facility.data().value("facility_code", "")), "LAB-7");
    const JourneyAnswer twin =
        as(adminEmail, "POST", facilities, Json{{"facility_code", "LAB-7"}, {"name", "Seventh again"}}, QString());
    // A taken facility code is answered with 400, where a taken organization code gets 409.
    // Clients see the two apart, so the statuses are not interchangeable.
    EXPECT_EQ(twin.status, 400) << twin.json.dump();
    EXPECT_EQ(twin.json.value("code", ""), "FACILITY_CODE_TAKEN");
}

// The second organization, BUD-3, is the one edited throughout; the first only holds AUD-21 so
// that there is a code to collide with. The steps build on each other: each expects the code and
// name the last accepted edit left.
TEST_F(OrganizationCodesAgainstStandIn, AnEditTakingAnotherOrganizationsCodeIsRefusedAndChangesNothing) {
    const QString organizations = QStringLiteral("/api/v1/organizations/organizations/");
    const JourneyAnswer first =
        as(adminEmail, "POST", organizations, Json{{"organization_code", "AUD-21"}, {"name", "Audit office"}}, QString());
    ASSERT_EQ(first.status, 201) << first.json.dump();
    const JourneyAnswer second =
        as(adminEmail, "POST", organizations, Json{{"organization_code", "BUD-3"}, {"name", "Budget office"}}, QString());
    ASSERT_EQ(second.status, 201) << second.json.dump();
    const QString id = readString(second.data(), "id");
    const QString path = organizations + id + u'/';
    const auto patch = [&](const Json& body) { return call(tokenOf(adminEmail), "PATCH", path, body, QString(), id); };
    const auto reread = [&] {
        const JourneyAnswer read = call(tokenOf(adminEmail), "GET", path, nullptr, QString(), id);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and this lambda
        // has to return the record.
        EXPECT_EQ(read.status, 200) << read.json.dump();
        return read.data();
    };

    // The other one's code in any case or digit script, and the demo organization's.
    for (const char* taken : {"AUD-21", "aud-\u0662\u0661", "Aud-\u06F2\u06F1", "demo-org"}) {
        SCOPED_TRACE(taken);
        // U+0662 U+0661 and U+06F2 U+06F1 both read 21, so the first three spellings all mean
        // AUD-21. A new name goes along with the code, so an edit that saved some fields before
        // refusing would show in the reread below.
        const JourneyAnswer refused = patch(Json{{"organization_code", taken}, {"name", "Renamed office"}});
        EXPECT_EQ(refused.status, 409) << refused.json.dump();
        EXPECT_EQ(refused.json.value("code", ""), "ORGANIZATION_CODE_TAKEN");
        const Json stored = reread();
        EXPECT_EQ(stored.value("organization_code", ""), "BUD-3");
        EXPECT_EQ(stored.value("name", ""), "Budget office") << "a refused edit changes nothing";
    }

    // An organization keeps a code, as it was made with one.
    const JourneyAnswer blank = patch(Json{{"organization_code", "  "}});
    // Two spaces count as no code at all: the answer is the one for a missing field, not a
    // conflict.
    EXPECT_EQ(blank.status, 400) << blank.json.dump();
    EXPECT_EQ(blank.json.value("code", ""), "FIELD_REQUIRED");
    EXPECT_EQ(reread().value("organization_code", ""), "BUD-3");

    // Its own code, however typed, is no conflict; a free one is taken up.
    const JourneyAnswer kept = patch(Json{{"organization_code", "BUD-\u0663"}, {"name", "Budget office renamed"}});
    // U+0663 is three, so this is BUD-3 again and the organization must not collide with itself.
    // The code reads the same before and after, so the changed name is what proves the edit was
    // saved.
    EXPECT_EQ(kept.status, 200) << kept.json.dump();
    EXPECT_EQ(reread().value("name", ""), "Budget office renamed");
    EXPECT_EQ(reread().value("organization_code", ""), "BUD-3");
    const JourneyAnswer moved = patch(Json{{"organization_code", "BUD-\u0664"}});
    EXPECT_EQ(moved.status, 200) << moved.json.dump();
    EXPECT_EQ(reread().value("organization_code", ""), "BUD-4");
    // Possible only after the move to BUD-4; before it, this request would be refused as taken.
    const JourneyAnswer freed =
        as(adminEmail, "POST", organizations, Json{{"organization_code", "BUD-3"}, {"name", "Budget office two"}}, QString());
    EXPECT_EQ(freed.status, 201) << "the code it left is free again: " << freed.json.dump();
}

// Like the organization test, it sends a new name with the refused code to see that nothing of the
// edit is kept.
TEST_F(OrganizationCodesAgainstStandIn, AFacilityEditNeverChangesItsCodeToATakenOne) {
    const QString facilities = QStringLiteral("/api/v1/facilities/registry/");
    const JourneyAnswer made =
        as(adminEmail, "POST", facilities, Json{{"facility_code", "LAB-8"}, {"name", "Eighth laboratory"}}, QString());
    ASSERT_EQ(made.status, 201) << made.json.dump();
    const QString path = facilities + readString(made.data(), "id") + u'/';
    // Creation takes the code as "facility_code" and reading gives it as "code", so an edit is
    // tried under both names.
    for (const char* key : {"facility_code", "code"}) {
        SCOPED_TRACE(key);
        // U+0660 U+0661 are zero and one, so this reads lab-01, a code the test does not create
        // itself.
        const JourneyAnswer refused = as(adminEmail, "PATCH", path, Json{{key, "lab-\u0660\u0661"}, {"name", "Renamed"}});
        EXPECT_EQ(refused.status, 400) << refused.json.dump();
        const JourneyAnswer read = as(adminEmail, "GET", path);
        // ASSERT here, as the two checks after it mean nothing without a record.
        ASSERT_EQ(read.status, 200) << read.json.dump();
        EXPECT_EQ(read.data().value("code", ""), "LAB-8");
        EXPECT_EQ(read.data().value("name", ""), "Eighth laboratory");
    }
}

}  // namespace
}  // namespace nuvra::sandbox
