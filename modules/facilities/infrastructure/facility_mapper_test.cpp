#include "modules/facilities/infrastructure/facility_mapper.h"

#include "modules/facilities/models/facility_json.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(FacilityMapper, WorkLaunchAssignmentReadsTextsFlagsAndOptionalNames) {
    const FacilityMapper mapper;
    const FacilityApplicationAssignmentDTO full = mapper.workLaunchAssignmentFromJson(Json::parse(R"({
        "id": 9, "facility_id": "f1", "application_code": "laboratory", "application_name_ar": "المختبر",
        "application_name_en": "Laboratory", "icon": "science", "is_enabled": true, "is_default": "true",
        "display_name": "Lab", "display_icon": null, "is_customized": true, "display_icon_override": 5,
        "display_name_ar": "مختبر", "display_name_tr": "Laboratuvar", "display_order": 2, "canonical_name": {}})"));
    EXPECT_EQ(full.facilityId, "f1");
    EXPECT_EQ(full.applicationCode, "laboratory");
    EXPECT_EQ(full.applicationNameAr, QStringLiteral("المختبر"));
    EXPECT_EQ(full.icon, "science");
    EXPECT_TRUE(full.isEnabled);
    EXPECT_FALSE(full.isDefault);
    EXPECT_EQ(full.serverDisplayName, QStringLiteral("Lab"));
    EXPECT_FALSE(full.serverDisplayIcon);
    EXPECT_EQ(full.displayName(), QStringLiteral("Lab"));
    EXPECT_EQ(full.displayIcon(), QStringLiteral("science"));
    EXPECT_TRUE(full.isCustomized);
    EXPECT_EQ(full.displayIconOverride, QStringLiteral("5"));
    EXPECT_EQ(full.displayNameAr, QStringLiteral("مختبر"));
    EXPECT_FALSE(full.displayNameEn);
    EXPECT_FALSE(full.displayNameKu);
    EXPECT_EQ(full.displayNameTr, QStringLiteral("Laboratuvar"));

    const FacilityApplicationAssignmentDTO bare = mapper.workLaunchAssignmentFromJson(Json::object());
    EXPECT_EQ(bare.icon, "apps");
    EXPECT_TRUE(bare.facilityId.isEmpty());
    EXPECT_FALSE(bare.isEnabled);
    // Members the client does not use are not read, whatever their kind.
    EXPECT_EQ(mapper.workLaunchAssignmentFromJson(Json{{"display_order", "2"}, {"application_code", "x"}}).applicationCode, "x");
    EXPECT_THROW(mapper.workLaunchAssignmentFromJson(Json::array()), FacilityRecordError);
}

TEST(FacilityMapper, DerivedNameAndIconOfAnAssignment) {
    const FacilityMapper mapper;
    struct Case {
        const char* json;
        const char* name;
        const char* icon;
    };
    const Case cases[] = {
        {R"({"display_name": "  ", "application_name_ar": "", "application_name_en": "Lab"})", "Lab", "apps"},
        {R"({"display_name": " Mine ", "application_name_ar": "مختبر", "display_icon": " finance "})", "Mine", "finance"},
        {R"({"application_name_ar": "مختبر", "application_name_en": "Lab", "icon": ""})", "مختبر", "apps"},
        {R"({"display_icon": " ", "icon": "pharmacy"})", "", "pharmacy"},
        {R"({"is_enabled": "true", "is_customized": 1, "display_name": 12})", "12", "apps"},
    };
    for (const Case& c : cases) {
        const FacilityApplicationAssignmentDTO dto = mapper.workLaunchAssignmentFromJson(Json::parse(c.json));
        EXPECT_EQ(dto.displayName(), QString::fromUtf8(c.name)) << c.json;
        EXPECT_EQ(dto.displayIcon(), QString::fromUtf8(c.icon)) << c.json;
        EXPECT_FALSE(dto.isEnabled) << c.json;
        EXPECT_FALSE(dto.isCustomized) << c.json;
    }
}

TEST(FacilityMapper, FacilitiesGoThroughTheTolerantReader) {
    const FacilityMapper mapper;
    const FacilityDTO facility = mapper.fromJson(Json{{"uuid", 12}, {"type", "Clinic"}});
    EXPECT_EQ(facility.id, "12");
    EXPECT_EQ(mapper.toJson(facility)["type_code"], "Clinic");
}

}  // namespace
}  // namespace nuvra
