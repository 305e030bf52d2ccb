/*
 * Checks the catalog mapper on small JSON literals: flattening definitions into versions, reading
 * a single lifecycle answer, recognising server ids and building a draft body. The listing cases
 * go through flatten, and together they fix which layer wins when definition and version disagree,
 * which malformed parts are skipped and which fail the whole listing. Tables of inputs use
 * SCOPED_TRACE so that a failure names the input that caused it.
 */
#include "modules/laboratory/infrastructure/mappers/lab_catalog_mapper.h"
#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

std::vector<LabTestVersionDTO> flatten(const char* json) { return LabCatalogMapper::versionsFromDefinitions(Json::parse(json)); }

// The first entry keeps its own English name and borrows the Arabic one. The 7 is skipped. The
// last entry has no status or names, so it becomes an inactive draft with the definition's names,
// and its numeric id 2 is read as text.
TEST(LabCatalogMapperTest, DefinitionVersionsTakeTheDefinitionsCodeAndNames) {
    const auto versions = flatten(R"([{"code":"CUBE","name_ar":"مكعب","name_en":"Cube","is_active":true,
        "versions":[{"uuid":"v1","version_status":"PUBLISHED","name_en":"Cube 28d"},7,{"id":2,"version_number":"2.0"}]}])");
    // ASSERT ends the case on a wrong size, because indexing past the end of the vector below
    // would be undefined.
    ASSERT_EQ(versions.size(), 2u);
    EXPECT_EQ(versions[0].id, "v1");
    EXPECT_EQ(versions[0].testDefinitionId, "CUBE");
    EXPECT_EQ(versions[0].nameEn, "Cube 28d");
    EXPECT_EQ(versions[0].nameAr, "مكعب");
    EXPECT_TRUE(versions[0].isActive);
    EXPECT_EQ(versions[0].versionNumber, "1.0");
    EXPECT_EQ(versions[1].id, "2");
    EXPECT_EQ(versions[1].testDefinitionId, "CUBE");
    EXPECT_EQ(versions[1].nameEn, "Cube");
    EXPECT_EQ(versions[1].versionNumber, "2.0");
    EXPECT_EQ(versions[1].configuration.at("version_status"), "DRAFT");
    EXPECT_FALSE(versions[1].isActive);
}

// Publication alone isn't enough: the definition's false flag overrides it, in the version and in
// its configuration alike.
TEST(LabCatalogMapperTest, InactiveDefinitionMakesPublishedVersionsInactive) {
    const auto versions = flatten(R"([{"code":"S","is_active":false,"versions":[{"uuid":"a","version_status":"PUBLISHED"}]}])");
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_FALSE(versions[0].isActive);
    EXPECT_EQ(versions[0].configuration.at("is_active"), false);
}

// The definition says extra 1 and the version 2, so 2 wins, but the version's scope X loses to
// ORGANIZATION because scope is set last, from the definition.
TEST(LabCatalogMapperTest, ConfigurationLaysVersionKeysOverDefinitionAndSetsLifecycleKeys) {
    const auto versions = flatten(R"([{"code":"P","category":"Soil","scope":"ORGANIZATION","organization_id":"o1","extra":1,
        "versions":[{"uuid":"a","version_status":"PUBLISHED","schema_fingerprint":"fp",
                     "configuration":{"extra":2,"scope":"X","mine":true}}]}])");
    ASSERT_EQ(versions.size(), 1u);
    const Json& configuration = versions[0].configuration;
    EXPECT_EQ(configuration.at("extra"), 2);
    EXPECT_EQ(configuration.at("mine"), true);
    // The definition is the base layer, so its versions list is carried along in the
    // configuration.
    EXPECT_TRUE(configuration.at("versions").is_array());
    EXPECT_EQ(configuration.at("code"), "P");
    EXPECT_EQ(configuration.at("scope"), "ORGANIZATION");
    EXPECT_EQ(configuration.at("category"), "Soil");
    EXPECT_EQ(configuration.at("organization_id"), "o1");
    // The definition has no facility_id, yet the key must exist as null, since at() throws for a
    // missing key.
    EXPECT_TRUE(configuration.at("facility_id").is_null());
    EXPECT_EQ(configuration.at("schema_fingerprint"), "fp");
    EXPECT_EQ(configuration.at("version_status"), "PUBLISHED");
    EXPECT_EQ(configuration.at("is_active"), true);

    const auto defaults = flatten(R"([{"code":"Q","versions":[{"uuid":"b"}]}])");
    EXPECT_EQ(defaults[0].configuration.at("category"), "Custom Tests");
    EXPECT_EQ(defaults[0].configuration.at("scope"), "FACILITY");
    EXPECT_TRUE(defaults[0].configuration.at("schema_fingerprint").is_null());
}

// A missing list and an empty list mean the same. With no version_status the result is still
// active, unlike an entry inside versions, which would count as a draft.
TEST(LabCatalogMapperTest, DefinitionWithoutVersionsReadsAsOneVersion) {
    for (const char* json : {R"([{"id":"d1","name_en":"Slump"}])", R"([{"id":"d1","name_en":"Slump","versions":[]}])"}) {
        SCOPED_TRACE(json);
        const auto versions = flatten(json);
        ASSERT_EQ(versions.size(), 1u);
        EXPECT_EQ(versions[0].id, "d1");
        EXPECT_EQ(versions[0].nameEn, "Slump");
        EXPECT_TRUE(versions[0].isActive);
    }
}

TEST(LabCatalogMapperTest, MalformedListingFailsWhole) {
    // In order: an object instead of a list, a definition that is a number, versions as null,
    // versions as an object, and a wrongly typed field deep inside a parameter. The last shows
    // that the skipping of stray list elements doesn't extend to bad values within an object.
    for (const char* json :
         {R"({"results":[]})", R"([1])", R"([{"code":"A","versions":null}])", R"([{"code":"A","versions":{}}])",
          R"([{"code":"A","versions":[{"parameters":[{"evaluation_rules":"x"}]}]}])"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(flatten(json), LabRecordReadError);
    }
    EXPECT_TRUE(flatten("[]").empty());
}

// The number is dropped and the object kept, so one stray element doesn't cost the version its
// parameters.
TEST(LabCatalogMapperTest, VersionParametersSkipNonObjects) {
    const auto versions = flatten(R"([{"code":"A","versions":[{"uuid":"a","parameters":[1,{"code":"fc"}]}]}])");
    ASSERT_EQ(versions[0].parameters.size(), 1u);
    EXPECT_EQ(versions[0].parameters[0].code, "fc");
}

TEST(LabCatalogMapperTest, LifecycleAnswerFoldsStatusIntoConfiguration) {
    struct Row {
        const char* answer;
        const char* status;
        bool active;
    };
    // Active needs PUBLISHED and an is_active that isn't false. The third row has is_active true
    // but no status, so it is a draft. The last gives a list as configuration, which is treated as
    // empty.
    for (const Row& row : std::vector<Row>{
             {R"({"uuid":"a","version_status":"PUBLISHED","configuration":{"scope":"FACILITY"},"schema_fingerprint":"f"})",
              "PUBLISHED", true},
             {R"({"uuid":"a","version_status":"PUBLISHED","is_active":false})", "PUBLISHED", false},
             {R"({"uuid":"a","is_active":true})", "DRAFT", false},
             {R"({"uuid":"a","version_status":"DRAFT","configuration":[1]})", "DRAFT", false}}) {
        SCOPED_TRACE(row.answer);
        const auto version = LabCatalogMapper::fromLifecycleJson(Json::parse(row.answer));
        EXPECT_EQ(version.id, "a");
        EXPECT_EQ(version.configuration.at("version_status"), row.status);
        // Only the first row gives a fingerprint; for the others the key exists with null.
        EXPECT_TRUE(version.configuration.contains("schema_fingerprint"));
        EXPECT_EQ(version.isActive, row.active);
    }
    const auto published = LabCatalogMapper::fromLifecycleJson(Json::parse(
        R"({"uuid":"a","version_status":"PUBLISHED","configuration":{"scope":"FACILITY"},"schema_fingerprint":"f"})"));
    EXPECT_EQ(published.configuration.at("scope"), "FACILITY");
    EXPECT_EQ(published.configuration.at("schema_fingerprint"), "f");
    EXPECT_THROW(LabCatalogMapper::fromLifecycleJson(Json::parse(R"({"parameters":"x"})")), LabRecordReadError);
}

TEST(LabCatalogMapperTest, ServerUuidIsAnyWellFormedUuid) {
    struct Row {
        const char* id;
        bool server;
    };
    // Letter case doesn't matter, and neither does the version digit, which is 4 in the first row
    // and 7 in the third. One missing digit or a leading space is enough to fail.
    for (const Row& row : std::vector<Row>{{"3f2b8c1e-4d5a-4b6c-9d7e-0a1b2c3d4e5f", true},
                                           {"3F2B8C1E-4D5A-4B6C-9D7E-0A1B2C3D4E5F", true},
                                           {"01890a5d-ac96-774b-bcce-b302099a8057", true},
                                           {"test-def-1700000000000", false},
                                           {"3f2b8c1e-4d5a-4b6c-9d7e-0a1b2c3d4e5", false},
                                           {" 3f2b8c1e-4d5a-4b6c-9d7e-0a1b2c3d4e5f", false},
                                           {"", false}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(LabCatalogMapper::isServerUuid(QString::fromUtf8(row.id)), row.server);
    }
}

TEST(LabCatalogMapperTest, DraftBodyCarriesVersionUuidOnlyForServerIds) {
    LabTestVersionDTO draft = LabTestVersionDTO::fromJson(Json::parse(R"({"id":"test-def-1","test_definition_id":"CUBE",
        "name_ar":"مكعب","name_en":"Cube","configuration":{"facility_id":"f1","builder":{"x":1}},"parameters":[{"code":"fc"}]})"));
    Json body = LabCatalogMapper::draftBody(draft);
    EXPECT_FALSE(body.contains("version_uuid"));
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    // The exact list also fixes the order, since Json hands keys back as they were inserted.
    // Reordering the assignments in draftBody breaks this check.
    EXPECT_EQ(keys, (std::vector<std::string>{"code", "name_ar", "name_en", "category", "scope", "facility_id", "organization_id",
                                              "configuration", "parameters"}));
    EXPECT_EQ(body.at("code"), "CUBE");
    EXPECT_EQ(body.at("category"), "Custom Tests");
    EXPECT_EQ(body.at("scope"), "FACILITY");
    EXPECT_EQ(body.at("facility_id"), "f1");
    EXPECT_TRUE(body.at("organization_id").is_null());
    EXPECT_EQ(body.at("configuration").at("builder").at("x"), 1);
    EXPECT_EQ(body.at("parameters").at(0).at("code"), "fc");

    // Only the id changes, which shows that its shape alone decides about version_uuid. The
    // upper-case text is sent unchanged.
    draft.id = "3F2B8C1E-4D5A-4B6C-9D7E-0A1B2C3D4E5F";
    body = LabCatalogMapper::draftBody(draft);
    EXPECT_EQ(body.at("version_uuid"), "3F2B8C1E-4D5A-4B6C-9D7E-0A1B2C3D4E5F");
}

}  // namespace
}  // namespace nuvra::lab
