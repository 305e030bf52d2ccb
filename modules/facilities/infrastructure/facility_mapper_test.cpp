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
    EXPECT_EQ(full.displayName, QStringLiteral("Lab"));
    EXPECT_FALSE(full.displayIcon);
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
    EXPECT_THROW(mapper.workLaunchAssignmentFromJson(Json{{"display_order", "2"}}), FacilityRecordError);
    EXPECT_THROW(mapper.workLaunchAssignmentFromJson(Json::array()), FacilityRecordError);
}

TEST(FacilityMapper, FacilitiesGoThroughTheTolerantReader) {
    const FacilityMapper mapper;
    const FacilityDTO facility = mapper.fromJson(Json{{"uuid", 12}, {"type", "Clinic"}});
    EXPECT_EQ(facility.id, "12");
    EXPECT_EQ(mapper.toJson(facility)["type_code"], "Clinic");
}

}  // namespace
}  // namespace nuvra
