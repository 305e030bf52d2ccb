/*
 * Sends requests through the test client to the registered routes and checks what is listed,
 * merged, published and refused. The fixture registers the routes, which also seeds the demo
 * definitions, and signs in an administrator; tests then switch caller with signInAs. Write
 * payloads come from body, and listed turns a read into "code@SCOPE" texts, so one comparison
 * covers content, level and order. Expected counts rest on the seed: five Facility fields at
 * GLOBAL and one at the demo tenant.
 */
#include "sandbox/dynamic_attributes/dynamic_attribute_endpoints.h"

#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/security/security_test_support.h"

namespace nuvra::sandbox::dynamic_attributes {
namespace {

using namespace security::testsupport;

const QString kDefinitions = QStringLiteral("/api/v1/dynamic_attributes/definitions/");
const QString kDraft = kDefinitions + QStringLiteral("workspace/draft/");
const QString kPublish = kDefinitions + QStringLiteral("workspace/publish/");
const QString kOtherTenant = QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff");

// A complete entry that passes the draft check as long as its code and type do, so a bad draft
// fails for the reason under test.
Json field(const char* code, const char* type = "STRING") {
    return Json{{"attribute_code", code}, {"display_name", code}, {"data_type", type}, {"category", "GENERAL"}};
}

class DynamicAttributeStandIn : public SecurityStandIn {
protected:
    DynamicAttributeStandIn() {
        registerDynamicAttributeEndpoints(server);
        signInAs(users::admin);
    }
    // An empty scopeId is sent as null, which the server reads as no scope_id. Without fields the
    // member is left out, as a publish needs none.
    Json body(const char* entity, const char* scope, const QString& scopeId, Json fields = nullptr) {
        Json b{{"target_entity_type", entity},
               {"scope_type", scope},
               {"scope_id", scopeId.isEmpty() ? Json(nullptr) : Json(scopeId.toStdString())}};
        if (!fields.is_null()) b["fields"] = std::move(fields);
        return b;
    }
    // "code@SCOPE" of each definition the query lists.
    QStringList listed(const QString& query) {
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
        // returns a value; the early return below keeps a failed answer from being parsed.
        const HttpResult answer = client.get(kDefinitions + query);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        QStringList out;
        if (answer.status != 200) return out;
        const Json data = answer.json()["data"];
        for (const Json& d : data) {
            out << QString::fromStdString(d["attribute_code"].get<std::string>() + "@" + d["scope_type"].get<std::string>());
        }
        return out;
    }
};

TEST_F(DynamicAttributeStandIn, DemoWorkspacesListWithTheLevelsThatApplyWhateverTheLetterCase) {
    const QStringList global{"license_number@GLOBAL", "facility_class@GLOBAL", "opened_on@GLOBAL", "has_generator@GLOBAL",
                             "floor_area@GLOBAL"};
    // A workspace lists its own level and those above it: the tenant's field is not in the GLOBAL one.
    EXPECT_EQ(listed("?target_entity_type=Facility&workspace=true&scope_type=GLOBAL"), global);
    // The row id lower-cases the entity type, so both spellings reach one workspace.
    EXPECT_EQ(listed("?target_entity_type=facility&workspace=true&scope_type=GLOBAL"), global);
    EXPECT_EQ(listed("?target_entity_type=Facility&workspace=true&scope_type=TENANT&scope_id=" + demo::tenantId),
              global + QStringList{"regional_code@TENANT"});
    // The fields in force still come from every level.
    EXPECT_EQ(listed("?target_entity_type=Facility"), global + QStringList{"regional_code@TENANT"});
    EXPECT_EQ(listed("?target_entity_type=LabSample"), (QStringList{"storage_temperature@GLOBAL", "hazard_class@GLOBAL"}));
    // No Person workspace was seeded: a missing row reads as an empty list with status 200, not as
    // an error.
    EXPECT_EQ(listed("?target_entity_type=Person&workspace=true&scope_type=GLOBAL"), QStringList{});

    const Json facility = client.get(kDefinitions + "?target_entity_type=Facility").json();
    const Json& first = facility["data"][1];
    EXPECT_EQ(first["data_type"], "SELECT");
    EXPECT_EQ(first["configuration_json"]["options"], (Json{"A", "B", "C"}));
    // These are the 19 members definitionOf writes, null ones included. Adding or dropping a
    // member there changes this count.
    EXPECT_EQ(first.size(), 19u);

    const HttpResult entities = client.get(kDefinitions + "entities/");
    ASSERT_EQ(entities.status, 200);
    const Json targets = entities.json()["data"];
    EXPECT_EQ(targets.size(), 10u);
    EXPECT_EQ(targets[7]["code"], "LabSample");
}

TEST_F(DynamicAttributeStandIn, DraftsMergeByCodeAndShowOnlyInTheWorkspaceUntilPublished) {
    signInAs(enterprise::platformAdminId);
    // "facility" in lower case lands in the same workspace as the "Facility" draft that follows.
    // wing is new, so it goes after the five.
    ASSERT_EQ(client.post(kDraft, body("facility", "GLOBAL", {}, Json::array({field("wing", "NUMBER")}))).status, 200);
    // This merges into the pending draft, not the published list, so wing survives: six fields
    // less floor_area leave five.
    ASSERT_EQ(
        client
            .post(kDraft,
                  body("Facility", "GLOBAL", {},
                       Json::array({field("opened_on", "DATETIME"), Json{{"attribute_code", "floor_area"}, {"deleted", true}}})))
            .status,
        200);
    // Fields left out keep their place, a sent one takes its own place, a new one comes last.
    const QStringList drafted{"license_number@GLOBAL", "facility_class@GLOBAL", "opened_on@GLOBAL",
                              "has_generator@GLOBAL",  "wing@GLOBAL",           "regional_code@TENANT"};
    EXPECT_EQ(listed("?target_entity_type=Facility&workspace=true&scope_type=GLOBAL"), drafted.mid(0, 5));
    EXPECT_EQ(listed("?target_entity_type=Facility").size(), 6);  // published only: five and the tenant's

    const HttpResult published = client.post(kPublish, body("Facility", "GLOBAL", {}));
    ASSERT_EQ(published.status, 200) << published.body.toStdString();
    // Seeding published version 1, so this publish gives 2.
    EXPECT_EQ(published.json()["data"]["version"], 2);
    EXPECT_EQ(listed("?target_entity_type=Facility"), drafted);
    const Json after = client.get(kDefinitions + "?target_entity_type=Facility").json();
    const Json& opened = after["data"][2];
    EXPECT_EQ(opened["data_type"], "DATETIME");
    // publishDraft stamps the new version on each definition of the workspace, not only on changed
    // ones.
    EXPECT_EQ(opened["version"], 2);
}

TEST_F(DynamicAttributeStandIn, TheOrderSentIsTheOrderKept) {
    signInAs(enterprise::platformAdminId);
    // All five stored codes are sent, so each stored place takes the next sent entry and the
    // result is the sent order.
    const Json reordered = Json::array({field("floor_area", "NUMBER"), field("has_generator", "BOOLEAN"), field("license_number"),
                                        field("opened_on", "DATE"), field("facility_class", "SELECT")});
    ASSERT_EQ(client.post(kDraft, body("Facility", "GLOBAL", {}, reordered)).status, 200);
    const QString workspace = QStringLiteral("?target_entity_type=Facility&workspace=true&scope_type=GLOBAL");
    const QStringList expected{"floor_area@GLOBAL", "has_generator@GLOBAL",  "license_number@GLOBAL",
                               "opened_on@GLOBAL",  "facility_class@GLOBAL", "regional_code@TENANT"};
    EXPECT_EQ(listed(workspace), expected.mid(0, 5));
    ASSERT_EQ(client.post(kPublish, body("Facility", "GLOBAL", {})).status, 200);
    EXPECT_EQ(listed("?target_entity_type=Facility"), expected);
}

TEST_F(DynamicAttributeStandIn, BadDraftsAreRefusedAndWriteNothing) {
    signInAs(enterprise::platformAdminId);
    // The last three lists begin with a valid entry, so a check that wrote entries as it went
    // would leave "ok" or "fine" behind and break the count of five at the end.
    const Json bad[] = {
        Json::array({field("")}),
        Json::array({field("9lives")}),
        Json::array({field("has space")}),
        Json::array({field("ok"), field("ok")}),
        Json::array({field("fine"), field("typed", "COLOR")}),
        Json::array({field("fine"), Json("text")}),
    };
    for (const Json& fields : bad) {
        const HttpResult answer = client.post(kDraft, body("Facility", "GLOBAL", {}, fields));
        EXPECT_EQ(answer.status, 400) << fields.dump();
        EXPECT_EQ(answer.json()["code"], "VALIDATION_ERROR") << answer.body.toStdString();
    }
    // BRANCH is no scope level, and TENANT comes without its scope_id. The empty lists are valid,
    // so it is the scope that gets refused.
    EXPECT_EQ(client.post(kDraft, body("Facility", "BRANCH", {}, Json::array())).status, 400);
    EXPECT_EQ(client.post(kDraft, body("Facility", "TENANT", {}, Json::array())).status, 400);
    EXPECT_EQ(listed("?target_entity_type=Facility&workspace=true&scope_type=GLOBAL").size(), 5);
}

// The administrator is refused by scope, though holding the right; the technician is refused for
// lack of the right.
TEST_F(DynamicAttributeStandIn, ScopesOutsideTheCallerAndCallersWithoutTheRightAreRefused) {
    EXPECT_EQ(client.post(kDraft, body("Facility", "TENANT", kOtherTenant, Json::array())).status, 403);
    EXPECT_EQ(client.post(kDraft, body("Facility", "FACILITY", kOtherTenant, Json::array())).status, 403);
    EXPECT_EQ(
        client.get(kDefinitions + "?target_entity_type=Facility&workspace=true&scope_type=ORGANIZATION&scope_id=" + kOtherTenant)
            .status,
        403);
    const HttpResult own =
        client.post(kDraft, body("Facility", "FACILITY", demo::laboratoryFacilityId, Json::array({field("bay_count")})));
    EXPECT_EQ(own.status, 200) << own.body.toStdString();
    // Levels are listed widest first, so a FACILITY field comes at the end. bay_count is still a
    // draft, shown because the caller may edit this workspace.
    EXPECT_EQ(
        listed("?target_entity_type=Facility&workspace=true&scope_type=FACILITY&scope_id=" + demo::laboratoryFacilityId).last(),
        "bay_count@FACILITY");

    signInAs(users::technician);
    EXPECT_EQ(client.post(kDraft, body("Facility", "GLOBAL", {}, Json::array({field("x")}))).status, 403);
    EXPECT_EQ(client.post(kPublish, body("Facility", "GLOBAL", {})).status, 403);
    // Reading needs no manage right: five GLOBAL fields and the tenant's, without the unpublished
    // bay_count.
    EXPECT_EQ(listed("?target_entity_type=Facility").size(), 6);
    client.removeHeader("Authorization");
    EXPECT_EQ(client.get(kDefinitions + "?target_entity_type=Facility").status, 401);
}

// The GLOBAL and TENANT workspaces reach past any one organization: only the
// platform administrator writes them, and only editors see their drafts.
TEST_F(DynamicAttributeStandIn, OnlyATenantWideAdministratorWritesTheSharedWorkspacesAndReadsTheirDrafts) {
    // The founder of an organization of their own administers it, not the tenant.
    const QString founder = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa03");
    const QString own = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa30");
    addFounderOfOwnOrganization(server, founder, own);
    signInAs(founder, own);
    // Both workspaces that reach past one organization are refused, for draft and publish alike,
    // even though the founder administers their own.
    for (const Json& request : {body("Facility", "GLOBAL", {}, Json::array({field("x")})),
                                body("Facility", "TENANT", demo::tenantId, Json::array({field("x")}))}) {
        EXPECT_EQ(client.post(kDraft, request).status, 403) << request.dump();
        Json publishing = request;
        publishing.erase("fields");
        EXPECT_EQ(client.post(kPublish, publishing).status, 403) << request.dump();
    }
    // The organization the tenant was set up with manages what the whole tenant sees.
    signInAs(users::admin);
    ASSERT_EQ(client.post(kDraft, body("Facility", "GLOBAL", {}, Json::array({field("wing")}))).status, 200);
    const QString workspace = QStringLiteral("?target_entity_type=Facility&workspace=true&scope_type=GLOBAL");
    EXPECT_TRUE(listed(workspace).contains(QStringLiteral("wing@GLOBAL")));
    // A draft belongs to the workspace, not to its author: another administrator sees the same
    // one.
    signInAs(enterprise::platformAdminId);
    EXPECT_TRUE(listed(workspace).contains(QStringLiteral("wing@GLOBAL")));
    // These two are not refused. They get the published list instead, and it has six fields
    // because the level limit goes with the dropped workspace.
    for (const QString& reader : {users::labAdmin, users::technician}) {
        signInAs(reader);
        const QStringList seen = listed(workspace);
        EXPECT_FALSE(seen.contains(QStringLiteral("wing@GLOBAL"))) << reader.toStdString();
        EXPECT_EQ(seen.size(), 6) << reader.toStdString();
    }
}

class EmptyEntityListStandIn : public SecurityStandIn {
protected:
    EmptyEntityListStandIn() {
        registerDynamicAttributeEndpoints(server, DynamicAttributeSettings{true});
        signInAs(users::admin);
    }
};

// The flag gives an empty list with status 200, so the route is still there, and the six Facility
// fields stay in place.
TEST_F(EmptyEntityListStandIn, TheSettingEmptiesTheEntityListOnly) {
    const HttpResult entities = client.get(kDefinitions + "entities/");
    ASSERT_EQ(entities.status, 200);
    EXPECT_EQ(entities.json()["data"], Json::array());
    EXPECT_EQ(client.get(kDefinitions + "?target_entity_type=Facility").json()["data"].size(), 6u);
}

}  // namespace
}  // namespace nuvra::sandbox::dynamic_attributes
