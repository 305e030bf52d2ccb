// Facility edits against the stand-in run as its own process: a new type
// brings its own name, and a blank name or an unknown status is refused with
// the reason, the facility left as it was.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// The tests here edit this one facility, so each reads the state it starts from instead of
// assuming it.
const QString kFacility = QStringLiteral("/api/v1/facilities/registry/") + demo::educationFacilityId + u'/';

class FacilityEditsAgainstStandIn : public StandInJourneyFixture {
protected:
    FacilityEditsAgainstStandIn() : StandInJourneyFixture("Facility") {}

    // Reads the facility afresh on each call. The status check is an EXPECT because a fatal
    // assertion cannot be used in a function that returns a value.
    Json facility() {
        const JourneyAnswer read = as(journey::adminEmail, "GET", kFacility, nullptr, demo::educationFacilityId);
        EXPECT_EQ(read.status, 200) << read.json.dump();
        return read.data();
    }
    JourneyAnswer edit(const Json& body) { return as(journey::adminEmail, "PATCH", kFacility, body, demo::educationFacilityId); }
};

TEST_F(FacilityEditsAgainstStandIn, ANewTypeBringsItsOwnName) {
    // Kept to show that the name really changes. The edit sends only the type code, so the new
    // name has to come from the server.
    const QString before = readString(facility(), "type_name");
    ASSERT_EQ(edit(Json{{"type_code", "LABORATORY"}}).status, 200);
    const Json after = facility();
    EXPECT_EQ(readString(after, "type_code"), QStringLiteral("LABORATORY"));
    EXPECT_NE(readString(after, "type_name"), before);
    // The expected name is taken from the type list, so the test does not depend on its wording.
    const JourneyAnswer types =
        as(journey::adminEmail, "GET", QStringLiteral("/api/v1/facilities/facility_types/"), nullptr, demo::educationFacilityId);
    QString laboratoryName;
    for (const Json& type : types.data()) {
        if (readString(type, "id") == QLatin1String("LABORATORY")) laboratoryName = readString(type, "name");
    }
    // Without this check, a type missing from the list could match a facility whose name is empty
    // too.
    EXPECT_FALSE(laboratoryName.isEmpty()) << types.json.dump();
    EXPECT_EQ(readString(after, "type_name"), laboratoryName);
}

TEST_F(FacilityEditsAgainstStandIn, ABlankNameOrAnUnknownStatusIsRefusedAndChangesNothing) {
    const Json before = facility();
    // Three spaces stand for a name that is present but blank; the second body has a status
    // outside the known ones.
    for (const Json& body : {Json{{"name", "   "}}, Json{{"status", "BANANA"}}}) {
        const JourneyAnswer refused = edit(body);
        EXPECT_EQ(refused.status, 400) << body.dump();
        EXPECT_FALSE(readString(refused.json, "message").isEmpty());
    }
    // Read again after both refusals, so a change stored despite a 400 would show here.
    const Json after = facility();
    EXPECT_EQ(readString(after, "name"), readString(before, "name"));
    EXPECT_EQ(readString(after, "status"), readString(before, "status"));
}

}  // namespace
}  // namespace nuvra::sandbox
