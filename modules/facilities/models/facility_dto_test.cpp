/*
 * Pins down how facility records are read from JSON, written back and reduced to an update body,
 * along with the filters and the stricter result record. Most tests feed a small JSON text through
 * the reader and check the fields that come out. Two of them walk tables whose rows each stand for
 * one shape of input. The contrast to keep in mind is between FacilityDTO, which turns every
 * scalar into text, and FacilityResultDTO, which throws on a wrong kind.
 */
#include "modules/facilities/models/facility_dto.h"

#include "modules/facilities/models/facility_filter.h"
#include "modules/facilities/models/facility_json.h"
#include "modules/facilities/models/facility_lookup_records.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Json::parse throws on malformed text, so a typing error in a test's JSON shows up as an
// exception and not as a record of defaults.
FacilityDTO read(const char* text) { return FacilityDTO::fromJson(Json::parse(text)); }

// Both keys are second choices, so this also proves the fallback from "id" and "code".
TEST(FacilityDTO, OnlyUuidAndFacilityCodeGiveDefaultsElsewhere) {
    const FacilityDTO f = read(R"({"uuid": "u-1", "facility_code": "F-1"})");
    EXPECT_EQ(f.id, "u-1");
    EXPECT_EQ(f.code, "F-1");
    EXPECT_EQ(f.status, "ACTIVE");
    EXPECT_EQ(f.healthStatus, "HEALTHY");
    EXPECT_EQ(f.iconName, "business");
    // The location belongs in this list because it is derived from address and city, which are
    // both empty here.
    for (const QString* text : {&f.name, &f.type, &f.typeCode, &f.typeName, &f.phone, &f.email, &f.address, &f.city, &f.location,
                                &f.logoUrl, &f.faviconUrl, &f.createdAt}) {
        EXPECT_TRUE(text->isEmpty());
    }
    // The organization is absent, which is not the same as an empty text.
    EXPECT_FALSE(f.organizationId);
    // No count was sent, so this is the length of the empty application list.
    EXPECT_EQ(f.activeAppsCount, 0);
}

// The organization comes from its second key, and the creation time stays the text that was sent,
// with no date parsing.
TEST(FacilityDTO, ScalarsOfAnyKindBecomeText) {
    const FacilityDTO f =
        read(R"({"id": 42, "code": true, "name": 1.5, "organization": 7, "created_at": "2024-01-02T03:04:05Z"})");
    EXPECT_EQ(f.id, "42");
    EXPECT_EQ(f.code, "true");
    EXPECT_EQ(f.name, "1.5");
    EXPECT_EQ(f.organizationId, QStringLiteral("7"));
    EXPECT_EQ(f.createdAt, "2024-01-02T03:04:05Z");
}

// Covers the shapes identifier_json can arrive in.
TEST(FacilityDTO, IdentifierMapTable) {
    struct Case {
        const char* json;
        const char* phone;
        const char* city;
        const char* icon;
    };
    // In order: an object encoded as a string, a real object, text that is not JSON, JSON that is
    // not an object, an empty text, a number, and a top-level value that beats the inner one. The
    // unusable shapes must leave the icon at its default.
    const Case cases[] = {
        {R"({"identifier_json": "{\"phone\": \"07\", \"city\": \"Erbil\", \"icon_code\": \"lab\", \"email\": \"a@b\"}"})", "07",
         "Erbil", "lab"},
        {R"({"identifier_json": {"phone": 9, "city": "Basra", "icon_name": "home"}})", "9", "Basra", "home"},
        {R"({"identifier_json": "{not json"})", "", "", "business"},
        {R"({"identifier_json": "[1, 2]"})", "", "", "business"},
        {R"({"identifier_json": ""})", "", "", "business"},
        {R"({"identifier_json": 5})", "", "", "business"},
        {R"({"phone": "top", "identifier_json": {"phone": "inner"}})", "top", "", "business"},
    };
    for (const Case& c : cases) {
        const FacilityDTO f = read(c.json);
        // The row's JSON is added to the message, since the line number is the same for all rows.
        EXPECT_EQ(f.phone, QString::fromUtf8(c.phone)) << c.json;
        EXPECT_EQ(f.city, QString::fromUtf8(c.city)) << c.json;
        EXPECT_EQ(f.iconName, QString::fromUtf8(c.icon)) << c.json;
    }
    // The address is given only under its second name, and only inside the map.
    const FacilityDTO full = read(
        R"({"identifier_json": "{\"email\": \"e\", \"street_address\": \"s\", \"governorate\": \"g\", \"country\": \"c\", \"logo_url\": \"l\", \"logo_base64\": \"b\", \"favicon_url\": \"f\"}"})");
    EXPECT_EQ(full.email, "e");
    EXPECT_EQ(full.address, "s");
    // The location follows an address that came out of the map, so it has to be derived after the
    // map is read.
    EXPECT_EQ(full.location, "s");
    EXPECT_EQ(full.governorate, "g");
    EXPECT_EQ(full.country, "c");
    EXPECT_EQ(full.logoUrl, "l");
    EXPECT_EQ(full.logoBase64, "b");
    EXPECT_EQ(full.faviconUrl, "f");
}

// The plain string and the contact without a type must be skipped without stopping the loop.
TEST(FacilityDTO, ContactsFillOnlyWhatIsStillEmptyAndTheFirstMatchWins) {
    const FacilityDTO f = read(R"({"email": "top@x", "contacts": [
        "skip", {"contact_type": "site_phone", "contact_value": 1}, {"contact_type": "PHONE", "contact_value": 2},
        {"contact_type": "EMAIL", "contact_value": "c@x"}, {"contact_type": "address", "contact_value": "Street 1"},
        {"contact_value": "no type"}]})");
    // "site_phone" comes first and gives "1"; the later PHONE with 2 finds the field filled.
    EXPECT_EQ(f.phone, "1");
    EXPECT_EQ(f.email, "top@x");
    EXPECT_EQ(f.address, "Street 1");
    // Shows that contacts are applied before the location is derived.
    EXPECT_EQ(f.location, "Street 1");
    // The city serves as location only when there is no address, and a location that was sent
    // beats both.
    EXPECT_EQ(read(R"({"city": "Mosul"})").location, "Mosul");
    EXPECT_EQ(read(R"({"city": "Mosul", "location": "Here"})").location, "Here");
}

// Checks how the three type fields stand in for each other when some are missing or empty.
TEST(FacilityDTO, TypeDerivationTable) {
    struct Case {
        const char* json;
        const char* type;
        const char* typeCode;
        const char* typeName;
    };
    // In the second row the empty type_name stays empty while type falls back to the code. In the
    // fifth the empty code is replaced by the plain type.
    const Case cases[] = {
        {R"({"type": "Clinic"})", "Clinic", "Clinic", "Clinic"},
        {R"({"type_code": "LAB", "type_name": ""})", "LAB", "LAB", ""},
        {R"({"facility_type_code": "HOS", "facility_type_name": "Hospital"})", "Hospital", "HOS", "Hospital"},
        {R"({"unit_type": "WARD", "type": "Ward"})", "Ward", "WARD", "Ward"},
        {R"({"type_code": "", "type": "X"})", "X", "X", "X"},
        {R"({})", "", "", ""},
    };
    for (const Case& c : cases) {
        const FacilityDTO f = read(c.json);
        EXPECT_EQ(f.type, QString::fromUtf8(c.type)) << c.json;
        EXPECT_EQ(f.typeCode, QString::fromUtf8(c.typeCode)) << c.json;
        EXPECT_EQ(f.typeName, QString::fromUtf8(c.typeName)) << c.json;
    }
}

TEST(FacilityDTO, CountsComeOnlyFromWholeNumbers) {
    // "5" is a text and 2.5 is not whole, so neither is taken as a count. The null "applications"
    // is passed over in favour of "apps".
    const FacilityDTO f = read(R"({"active_apps_count": "5", "users_count": 2.5,
        "apps": [{"code": "lab"}, {"code": null}, 3, "edu"], "applications": null})");
    // An object whose code is null is kept as JSON text, and the number 3 becomes "3".
    EXPECT_EQ(f.applications, (QStringList{"lab", R"({"code":null})", "3", "edu"}));
    // The four list entries stand in for the rejected count.
    EXPECT_EQ(f.activeAppsCount, 4);
    EXPECT_EQ(f.usersCount, 0);
    // A count that was sent wins over the list, which is empty here because "lab" is not an array.
    const FacilityDTO g = read(R"({"active_apps_count": 7, "users_count": 3, "applications": "lab"})");
    EXPECT_EQ(g.activeAppsCount, 7);
    EXPECT_EQ(g.usersCount, 3);
    EXPECT_TRUE(g.applications.isEmpty());
}

// The order is part of what is checked, so a new key or a moved table row in the writer needs the
// same change here.
TEST(FacilityDTO, ToJsonKeysInOrder) {
    FacilityDTO f = read(R"({"id": "f1", "code": "C", "short_code": "S", "address": "A", "users_count": 2})");
    const Json out = f.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items()) keys.push_back(key);
    const std::vector<std::string> expected = {"id",
                                               "code",
                                               "facility_code",
                                               "name",
                                               "type",
                                               "type_code",
                                               "type_name",
                                               "category",
                                               "owner",
                                               "status",
                                               "active_apps_count",
                                               "users_count",
                                               "health_status",
                                               "created_at",
                                               "last_activity",
                                               "location",
                                               "applications",
                                               "phone",
                                               "email",
                                               "address",
                                               "street_address",
                                               "city",
                                               "governorate",
                                               "country",
                                               "logo_url",
                                               "logo_base64",
                                               "icon_name",
                                               "favicon_url",
                                               "facility_type_code",
                                               "identifier_json"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(out["facility_code"], "C");
    EXPECT_EQ(out["street_address"], "A");
    EXPECT_EQ(out["users_count"], 2);
    EXPECT_TRUE(out["identifier_json"].is_object());
    EXPECT_EQ(out["identifier_json"]["street_address"], "A");
    // Ten identifier fields plus the second name of the address.
    EXPECT_EQ(out["identifier_json"].size(), 11u);
    // The short code is read but not written.
    EXPECT_FALSE(out.contains("short_code"));
    f.organizationId = QStringLiteral("o1");
    // The organization is appended last and only when set, so it is the final value.
    EXPECT_EQ(f.toJson().back(), "o1");
}

TEST(FacilityDTO, CopyWithReplacesOnlyWhatIsGiven) {
    const FacilityDTO f = read(R"({"id": "f1", "name": "Old", "city": "Erbil", "icon_name": "lab"})");
    // QString() is a given value that happens to be empty, so it clears the city; leaving .city
    // out would have kept "Erbil".
    const FacilityDTO g = f.copyWith({.name = QStringLiteral("New"), .city = QString()});
    EXPECT_EQ(g.name, "New");
    EXPECT_EQ(g.city, "");
    EXPECT_EQ(g.id, "f1");
    EXPECT_EQ(g.iconName, "lab");
    // The source record must not change, since other holders may still show it.
    EXPECT_EQ(f.name, "Old");
}

TEST(FacilityDTO, UpdateBodyHoldsOnlyChangedFieldsAndKeepsUnknownIdentifiers) {
    const FacilityDTO f =
        read(R"({"id": "f1", "name": "Old", "users_count": 3, "identifier_json": "{\"phone\": \"1\", \"tax_no\": \"T-9\"}"})");
    // A record fresh from reading equals its snapshot.
    EXPECT_TRUE(facilityUpdateBody(f).empty());
    // Setting a field to the value it already had is not a change.
    EXPECT_TRUE(facilityUpdateBody(f.copyWith({.name = QStringLiteral("Old")})).empty());

    const Json body = facilityUpdateBody(f.copyWith({.name = QStringLiteral("New"), .phone = QStringLiteral("2")}));
    // The phone appears at the top and in the map, and "tax_no", which the record has no field
    // for, survives from the encoded string. The unchanged users_count is not sent.
    EXPECT_EQ(body, Json::parse(R"({"name": "New", "phone": "2", "identifier_json": {"phone": "2", "tax_no": "T-9"}})"));

    // Built by hand and never read, so it has no snapshot and all editable fields are sent.
    FacilityDTO fresh;
    fresh.name = QStringLiteral("Made");
    const Json all = facilityUpdateBody(fresh);
    EXPECT_EQ(all["name"], "Made");
    EXPECT_TRUE(all.contains("identifier_json"));
    // The count and the id are not editable and stay out even of a full body.
    EXPECT_FALSE(all.contains("users_count"));
    EXPECT_FALSE(all.contains("id"));
}

TEST(FacilityFilter, CopyWithKeepsWhatIsNotGiven) {
    FacilityFilter filter = FacilityFilter::firstPage(10);
    filter.status = QStringLiteral("ACTIVE");
    const FacilityFilter copy = filter.copyWith({.page = 3, .search = QStringLiteral("x")});
    EXPECT_EQ(copy.page, 3);
    EXPECT_EQ(copy.pageSize, 10);
    EXPECT_EQ(copy.search, QStringLiteral("x"));
    EXPECT_EQ(copy.status, QStringLiteral("ACTIVE"));
    // The mode is not among the possible changes and comes through with the copy.
    EXPECT_EQ(copy.mode, RegistryMode::global);
}

// Absent keys give defaults, while a present value of the wrong kind throws.
TEST(FacilityResultDTO, StrictKindsAndDefaults) {
    const FacilityResultDTO d = FacilityResultDTO::fromJson(Json::parse(R"({"id": "f1", "capacity_total": 12.9,
        "gps_latitude": 33, "identifier_json": "text", "is_active": false, "created_at": "2024-05-01T10:00:00Z",
        "updated_at": "not a date"})"));
    EXPECT_EQ(d.id, "f1");
    EXPECT_EQ(d.category, "GENERAL");
    EXPECT_EQ(d.status, "ACTIVE");
    EXPECT_EQ(d.capacityStatus, "AVAILABLE");
    // Fractions are cut off, not rounded: 12.9 gives 12.
    EXPECT_EQ(d.capacityTotal, 12);
    // A whole number is accepted where a real one is expected.
    EXPECT_EQ(d.gpsLatitude, 33.0);
    // A map that is not an object becomes empty and does not throw, and an unreadable date below
    // likewise gives none.
    EXPECT_EQ(d.identifierJson, Json::object());
    EXPECT_FALSE(d.isActive);
    ASSERT_TRUE(d.createdAt);
    EXPECT_EQ(d.createdAt->date(), QDate(2024, 5, 1));
    EXPECT_FALSE(d.updatedAt);
    EXPECT_TRUE(FacilityResultDTO::fromJson(Json::object()).isActive);

    // Each text breaks one kind rule. FacilityDTO would read the id 5 as "5"; here it is an error.
    // The last one is not an object at all.
    for (const char* bad : {R"({"id": 5})", R"({"name": true})", R"({"capacity_total": "3"})", R"({"is_active": "true"})",
                            R"({"gps_longitude": "1"})", R"([])"}) {
        EXPECT_THROW(FacilityResultDTO::fromJson(Json::parse(bad)), FacilityRecordError) << bad;
    }
}

TEST(FacilityResultDTO, ToJsonWritesOptionalKeysOnlyWhenSet) {
    FacilityResultDTO d;
    d.id = QStringLiteral("f1");
    d.organizationId = QStringLiteral("o1");
    const Json out = d.toJson();
    EXPECT_EQ(out["organization_id"], "o1");
    EXPECT_FALSE(out.contains("organization_name"));
    EXPECT_FALSE(out.contains("created_at"));
    // Fields that are not optional are written even when nobody set them.
    EXPECT_EQ(out["is_active"], true);
    EXPECT_EQ(out["capacity_total"], 0);
}

TEST(FacilityFilterDTO, QueryKeepsValuesAsTheyAreAndAlwaysPages) {
    // An empty filter still sends the ordering and the paging.
    EXPECT_EQ(FacilityFilterDTO{}.toQueryParams().toString(), QStringLiteral("ordering=-created_at&page=1&page_size=20"));
    FacilityFilterDTO filter;
    filter.search = QStringLiteral(" a+b ");
    // Set but empty, so no organization parameter may appear in the expected query.
    filter.organizationId = QString();
    filter.status = QStringLiteral("ACTIVE");
    filter.parentFacilityId = QStringLiteral("p1");
    // The blanks around the search text are kept, not trimmed, and the plus is sent as %2B because
    // a bare "+" is commonly decoded as a blank.
    EXPECT_EQ(filter.toQueryParams().toString(),
              QStringLiteral("search=%20a%2Bb%20&status=ACTIVE&parent_facility_id=p1&ordering=-created_at&page=1&page_size=20"));
}

}  // namespace
}  // namespace nuvra
