/*
 * Checks how installed applications, their screens, catalogue families, studio entries and summary
 * counts are built from JSON. The tests hand short JSON literals to the mapper and compare
 * defaults, the choice between alternative keys, and the wrong kinds that must throw
 * RecordFormatError. Screens have two readers with different tolerance, the mapper's
 * screenFromJson and ScreenRegistryDTO::fromJson, and each has its own test so that a change to
 * one does not silently alter the other. The tests share no state and can run in any order.
 */
#include "modules/enterprise_admin/security/models/application_registry_dto_mapper.h"

#include "modules/enterprise_admin/security/models/record_reading.h"
#include "modules/enterprise_admin/security/models/security_models_test_support.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using security_models_test::j;
using Mapper = ApplicationRegistryDtoMapper;

TEST(ApplicationRegistryReading, InstalledApplicationsTakeTheirDefaultsAndStrictKinds) {
    const ApplicationRegistryDTO none = Mapper::fromJson(j("{}"));
    EXPECT_EQ(none.icon, QStringLiteral("apps"));
    EXPECT_EQ(none.version, QStringLiteral("1.0.0"));
    EXPECT_EQ(none.sourceType, QStringLiteral("PLATFORM_CATALOG"));
    EXPECT_EQ(none.category, QStringLiteral("GENERAL"));
    EXPECT_EQ(none.compositionType, QStringLiteral("BUSINESS_APPLICATION"));
    EXPECT_EQ(none.catalogVisibility, QStringLiteral("BUSINESS"));
    EXPECT_TRUE(none.isActive());
    // With no "capabilities" member every one of the four permissions is refused; the joined
    // condition fails as soon as one of them turns true.
    EXPECT_FALSE(none.canActivate() || none.canSuspend() || none.canDeactivate() || none.canUnregister());

    struct Row {
        const char* json;
        qint64 screens;
        qint64 assignments;
        bool suspended;
        bool platform;
        bool canUnregister;
    };
    // An explicit screens_count wins over the length of "screens": 3.9 beside one screen gives 3,
    // while five screens without a count give 5. Fractions are cut toward zero, so -2.7 becomes
    // -2, not -3. Status and source type match in either letter case, and a missing source type
    // counts as the platform catalog. Only a literal true grants can_unregister: the text "true",
    // the number 1 and a list in place of the object all leave it refused without throwing.
    const std::vector<Row> rows = {
        {R"({"screens":[{},{},{},{},{}]})", 5, 0, false, true, false},
        {R"({"screens_count":3.9,"screens":[{}]})", 3, 0, false, true, false},
        {R"({"screens_count":-2.7})", -2, 0, false, true, false},
        {R"({"facility_assignments_count":3,"status":"suspended"})", 0, 3, true, true, false},
        {R"({"source_type":"platform_catalog","capabilities":{"can_unregister":true}})", 0, 0, false, true, true},
        {R"({"source_type":"APPLICATION_STUDIO","capabilities":{"can_unregister":"true"}})", 0, 0, false, false, false},
        {R"({"capabilities":{"can_unregister":1}})", 0, 0, false, true, false},
        {R"({"capabilities":[true]})", 0, 0, false, true, false},
        {R"({"name_ar":"","icon":null,"version":7})", 0, 0, false, true, false},
    };
    for (const Row& row : rows) {
        const ApplicationRegistryDTO app = Mapper::fromJson(j(row.json));
        EXPECT_EQ(app.screensCount, row.screens) << row.json;
        EXPECT_EQ(app.facilityAssignmentsCount, row.assignments) << row.json;
        EXPECT_EQ(app.isSuspended(), row.suspended) << row.json;
        EXPECT_EQ(app.isPlatformCatalog(), row.platform) << row.json;
        EXPECT_EQ(app.canUnregister(), row.canUnregister) << row.json;
    }
    // A null icon is treated like a missing one and takes the default, whereas a numeric version
    // is not an error but becomes the text "7".
    const ApplicationRegistryDTO texts = Mapper::fromJson(j(R"({"name_ar":"","icon":null,"version":7})"));
    EXPECT_TRUE(texts.nameAr.isEmpty());
    EXPECT_EQ(texts.icon, QStringLiteral("apps"));
    EXPECT_EQ(texts.version, QStringLiteral("7"));

    // One wrong kind anywhere rejects the whole application. The last literal shows that this
    // reaches into nested screens, where a display_order given as text is enough.
    for (const char* bad :
         {R"({"screens":[1]})", R"({"screens_count":"2"})", R"({"facility_assignments_count":true})",
          R"({"workspace_compositions":[true]})", R"({"screens":{"a":1}})", R"({"screens":[{"display_order":"1"}]})"}) {
        EXPECT_THROW(Mapper::fromJson(j(bad)), RecordFormatError) << bad;
    }
}

TEST(ApplicationRegistryReading, ScreensOfAnItemAreReadLeniently) {
    // A bare "CUSTOMER" is not wrapped into a list; the default audience replaces it. Objects are
    // flattened in two ways: action_capabilities keeps key and value as "export:own", while
    // required_capabilities keeps just the values, so {"a":"x","b":2} gives "x" and "2". The order
    // 2.8 is cut to 2.
    const ScreenRegistryDTO screen = Mapper::screenFromJson(
        j(R"({"supported_audiences":"CUSTOMER","action_capabilities":{"export":"own","print":1},"required_capabilities":{"a":"x","b":2},"display_order":2.8})"),
        QStringLiteral("lab"));
    EXPECT_EQ(screen.appCode, QStringLiteral("lab"));
    EXPECT_EQ(screen.supportedAudiences, QStringList{QStringLiteral("EMPLOYEE")});
    EXPECT_EQ(screen.actionCapabilities, (QStringList{QStringLiteral("export:own"), QStringLiteral("print:1")}));
    EXPECT_EQ(screen.requiredCapabilities, (QStringList{QStringLiteral("x"), QStringLiteral("2")}));
    EXPECT_EQ(screen.displayOrder, 2);
    EXPECT_EQ(screen.groupKey, QStringLiteral("general"));
    EXPECT_FALSE(screen.parentCode.has_value());
    // An app_code in the record beats the owner passed in, and a number inside a text list is
    // turned into text, here 3 into "3".
    const ScreenRegistryDTO listed = Mapper::screenFromJson(
        j(R"({"app_code":"own","supported_audiences":["CUSTOMER",3],"required_capabilities":["r"],"parent_code":"p"})"),
        QStringLiteral("lab"));
    EXPECT_EQ(listed.appCode, QStringLiteral("own"));
    EXPECT_EQ(listed.supportedAudiences, (QStringList{QStringLiteral("CUSTOMER"), QStringLiteral("3")}));
    EXPECT_EQ(listed.requiredCapabilities, QStringList{QStringLiteral("r")});
    EXPECT_EQ(listed.parentCode, QStringLiteral("p"));
}

TEST(ApplicationRegistryReading, TheScreensFetchReadsMoreStrictly) {
    // The registered-screens endpoint: lists must be lists, the order an integer.
    const ScreenRegistryDTO plain = ScreenRegistryDTO::fromJson(j(R"({"code":"c"})"));
    EXPECT_EQ(plain.supportedAudiences, QStringList{QStringLiteral("EMPLOYEE")});
    EXPECT_TRUE(plain.appCode.isEmpty());
    EXPECT_EQ(plain.displayOrder, 0);
    // These are shapes that screenFromJson accepts: a bare text for a list, a fractional order and
    // objects for the capability lists. Here each of them must throw.
    for (const char* bad : {R"({"supported_audiences":"CUSTOMER"})", R"({"display_order":2.5})",
                            R"({"action_capabilities":{"export":"own"}})", R"({"required_capabilities":{"a":"b"}})"}) {
        EXPECT_THROW(ScreenRegistryDTO::fromJson(j(bad)), RecordFormatError) << bad;
    }
}

TEST(ApplicationRegistryReading, CatalogueRecords) {
    // The family and its first definition carry just "code", which then serves as their own code.
    // The second definition has both keys, and definition_code wins: "d2", not "x".
    const PlatformApplicationFamilyDTO family = Mapper::platformFamilyFromJson(j(
        R"({"code":"lab","definitions":[{"code":"lab.eng","availability_status":"planned","capabilities":{"can_register":true}},{"definition_code":"d2","code":"x","is_registered":true,"screens_count":4}]})"));
    EXPECT_EQ(family.familyCode, QStringLiteral("lab"));
    EXPECT_EQ(family.baseEngine, QStringLiteral("generic"));
    // Stops the test on a wrong size, because the indexed checks below would read past the end of
    // the vector.
    ASSERT_EQ(family.definitions.size(), 2u);
    EXPECT_EQ(family.definitions[0].definitionCode, QStringLiteral("lab.eng"));
    // The status arrives as "planned"; the check passes because isPlanned upper-cases it before
    // comparing.
    EXPECT_TRUE(family.definitions[0].isPlanned());
    EXPECT_FALSE(family.definitions[0].isAvailable());
    EXPECT_TRUE(family.definitions[0].canRegister());
    EXPECT_EQ(family.definitions[0].specialization, QStringLiteral("generic"));
    EXPECT_EQ(family.definitions[1].definitionCode, QStringLiteral("d2"));
    EXPECT_TRUE(family.definitions[1].isRegistered);
    // Without an availability_status the definition counts as available, yet canRegister stays
    // false: it depends on the can_register capability alone, not on availability.
    EXPECT_TRUE(family.definitions[1].isAvailable());
    EXPECT_FALSE(family.definitions[1].canRegister());
    EXPECT_EQ(family.definitions[1].screensCount, 4);
    EXPECT_EQ(Mapper::platformFamilyFromJson(j(R"({"family_code":"f","code":"c"})")).familyCode, QStringLiteral("f"));

    const StudioCatalogAppDTO studio = Mapper::studioCatalogFromJson(j(R"({"code":"s-1"})"));
    // The record has no studio id of its own, so its code takes that place.
    EXPECT_EQ(studio.studioId, QStringLiteral("s-1"));
    EXPECT_EQ(studio.category, QStringLiteral("CUSTOM_WORKFLOW"));
    EXPECT_FALSE(studio.isRegistered);
    EXPECT_EQ(Mapper::platformCatalogFromJson(j(R"({"code":"c"})")).category, QStringLiteral("GENERAL"));
    // The braces follow the declaration order total, platformCount, studioCount, activeCount,
    // inactiveCount; reordering those fields would change what this line compares.
    EXPECT_EQ(Mapper::summaryFromJson(j(R"({"total":6,"active_count":4})")), (ApplicationRegistrySummaryDTO{6, 0, 0, 4, 0}));

    // Counts in definitions must be whole: 2.5 throws here, while an installed application's
    // screens_count of 3.9 is cut to 3. A wrong kind for is_registered throws too, unlike a wrong
    // kind inside "capabilities".
    for (const char* bad : {R"({"definitions":[{"screens_count":2.5}]})", R"({"definitions":[{"is_registered":"true"}]})",
                            R"({"definitions":["x"]})", R"({"definitions":{}})"}) {
        EXPECT_THROW(Mapper::platformFamilyFromJson(j(bad)), RecordFormatError) << bad;
    }
    EXPECT_THROW(Mapper::studioCatalogFromJson(j(R"({"is_registered":1})")), RecordFormatError);
    EXPECT_THROW(Mapper::summaryFromJson(j(R"({"total":1.5})")), RecordFormatError);
}

}  // namespace
}  // namespace nuvra
