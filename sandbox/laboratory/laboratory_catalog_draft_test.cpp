// Saving catalogue drafts and ordering catalogue versions, over HTTP against
// the stand-in with its demo data.
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/laboratory/laboratory_test_routes.h"
#include "sandbox/laboratory/laboratory_test_stand_in.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

using labtest::kLab;

// Acts as the laboratory administrator on a server with the laboratory endpoints. Tests build a
// body with draft(), post it with save() and read the catalogue back with versionsOf(), so they
// judge what was stored and not only the answer.
class CatalogDraftStandIn : public labtest::LaboratoryCallerStandIn {
protected:
    CatalogDraftStandIn() {
        registerLaboratoryEndpoints(server);
        at(users::labAdmin);
    }

    static Json draft(const char* code, const char* name, const Json& extra = Json::object()) {
        Json body{{"code", code},
                  {"name_en", name},
                  {"name_ar", ""},
                  {"scope", "FACILITY"},
                  {"facility_id", toStdString(demo::laboratoryFacilityId)},
                  {"parameters", Json::array({{{"code", "X"}, {"name_en", "X"}, {"value_type", "NUMERIC"}}})}};
        // Replaces whole top-level keys and adds new ones: {"scope": "GLOBAL"} changes the scope
        // alone, while "parameters" swaps the complete list. This is also how a test adds
        // "version_uuid".
        body.update(extra);
        return body;
    }
    HttpResult save(const Json& body) { return client.post(kLab + "catalog/definitions/draft/", body); }

    // The catalogue's versions of `code`, as it lists them.
    Json versionsOf(const char* code) {
        const HttpResult answer = client.get(kLab + "catalog/definitions/");
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        Json versions = Json::array();
        const Json listed = answer.json()["data"];
        for (const Json& definition : listed) {
            // The versions of every definition with this code are joined, so a second definition
            // under the same code would show up in the count. An unknown code gives an empty
            // array.
            if (definition.value("code", "") != code) continue;
            for (const Json& version : definition["versions"]) versions.push_back(version);
        }
        return versions;
    }
};

TEST_F(CatalogDraftStandIn, ANewTestWithACodeAnotherTestHasIsRefused) {
    const Json before = versionsOf("AGG-SIEVE");
    // An empty list would make the final before-and-after comparison pass without proving
    // anything.
    ASSERT_FALSE(before.empty());
    // The code is refused in each of the three scopes, so choosing another scope does not free it.
    for (const char* scope : {"FACILITY", "ORGANIZATION", "GLOBAL"}) {
        const HttpResult refused = save(draft("AGG-SIEVE", "My facility sieve", {{"scope", scope}}));
        EXPECT_EQ(refused.status, 409) << scope;
        EXPECT_EQ(refused.json()["code"], "CODE_TAKEN") << scope;
        // The answer names the test that already holds the code, so the user can tell what it
        // collides with.
        EXPECT_NE(refused.body.indexOf("Sieve analysis of aggregates"), -1) << refused.body.toStdString();
    }
    EXPECT_EQ(versionsOf("AGG-SIEVE"), before);
}

TEST_F(CatalogDraftStandIn, SavingByTheSavedVersionKeepsOneDraftAndPublishingPublishesIt) {
    const HttpResult first = save(draft("AUD-TWICE", "Audit once"));
    ASSERT_EQ(first.status, 200) << first.body.toStdString();
    const std::string id = first.json()["data"].value("uuid", "");
    for (const char* name : {"Audit twice", "Audit thrice"}) {
        // The version_uuid marks this as a change to the saved draft. A save without it counts as
        // a new test, and a code already in use is then refused with CODE_TAKEN.
        const HttpResult again = save(draft("AUD-TWICE", name, {{"version_uuid", id}}));
        ASSERT_EQ(again.status, 200) << again.body.toStdString();
        EXPECT_EQ(again.json()["data"].value("uuid", ""), id);
    }
    Json versions = versionsOf("AUD-TWICE");
    // Three saves leave one version, still numbered 1.0 and carrying the last name sent.
    ASSERT_EQ(versions.size(), 1u);
    EXPECT_EQ(versions[0]["version_number"], "1.0");
    EXPECT_EQ(versions[0]["name_en"], "Audit thrice");

    ASSERT_EQ(client.post(kLab + "catalog/versions/" + QString::fromStdString(id) + "/publish/", Json::object()).status, 200);
    // A save naming the published version makes the next version of that test.
    const HttpResult revision = save(draft("AUD-TWICE", "Audit revised", {{"version_uuid", id}}));
    ASSERT_EQ(revision.status, 200) << revision.body.toStdString();
    EXPECT_NE(revision.json()["data"].value("uuid", ""), id);
    EXPECT_EQ(revision.json()["data"]["version_number"], "2.0");
    versions = versionsOf("AUD-TWICE");
    ASSERT_EQ(versions.size(), 2u);
}

TEST_F(CatalogDraftStandIn, ParametersAndRulesThatAreNotObjectsAreRefusedByName) {
    struct Case {
        Json parameters;
        const char* field;
    };
    // The refusal gives the path of the first wrong element, counted from zero: the 5 in second
    // place is parameters[1]. In the last case the parameter is a proper object and only the rule
    // inside it is wrong, so the path goes one level deeper.
    const std::vector<Case> cases = {
        {Json::array({"X"}), "parameters[0]"},
        {Json::array({{{"code", "X"}}, 5}), "parameters[1]"},
        {Json::array({{{"code", "X"}, {"evaluation_rules", Json::array({"RANGE"})}}}), "parameters[0].evaluation_rules[0]"},
    };
    for (const Case& c : cases) {
        const HttpResult refused = save(draft("BAD-SHAPE", "Bad shape", {{"parameters", c.parameters}}));
        EXPECT_EQ(refused.status, 400) << c.field;
        EXPECT_NE(refused.body.indexOf(c.field), -1) << refused.body.toStdString();
    }
    // A refused save leaves no partial draft under the code.
    EXPECT_TRUE(versionsOf("BAD-SHAPE").empty());
}

TEST_F(CatalogDraftStandIn, ARequestNamesOnlyAPublishedVersion) {
    const auto order = [&](const std::string& version) {
        return client.post(kLab + "requests/create-hybrid/",
                           Json{{"facility_id", toStdString(demo::laboratoryFacilityId)},
                                {"customer_organization_name", "Org"},
                                {"project_name", "Quay"},
                                {"dynamic_form_data", {{"client_request_id", "published-only-" + version}}},
                                {"intake_status", "PENDING_APPROVAL"},
                                {"items", Json::array({{{"test_version_uuid", version}}})}});
    };
    const HttpResult drafted = save(draft("ORDER-DRAFT", "Draft only"));
    ASSERT_EQ(drafted.status, 200);
    const std::string draftVersion = drafted.json()["data"].value("uuid", "");
    struct Case {
        const char* name;
        std::string version;
        int status;
    };
    // The bodies differ only in the version and the id built from it. The published row, accepted
    // with 201, shows that the rest of the body is valid and that the 400s come from the version's
    // state.
    const std::vector<Case> cases = {
        {"draft", draftVersion, 400},
        {"demo draft", "6f1c2a10-0000-4000-8000-0000000c1060", 400},
        {"archived", "6f1c2a10-0000-4000-8000-000000008431", 400},
        {"withdrawn from use", "6f1c2a10-0000-4000-8000-0000000c1070", 400},
        {"published", "6f1c2a10-0000-4000-8000-0000000c1010", 201},
    };
    for (const Case& c : cases) {
        const HttpResult answer = order(c.version);
        EXPECT_EQ(answer.status, c.status) << c.name << " " << answer.body.toStdString();
    }
    // The draft nobody could order is still changed in place.
    const HttpResult changed = save(draft("ORDER-DRAFT", "Draft changed", {{"version_uuid", draftVersion}}));
    EXPECT_EQ(changed.status, 200);
}

}  // namespace
}  // namespace nuvra::sandbox
