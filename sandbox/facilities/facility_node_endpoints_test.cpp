#include "sandbox/facilities/facility_node_endpoints.h"

#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/registry_stand_in_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kNodeRegistry = QStringLiteral("/api/v1/facilities/nodes/registry/");

// Gives the base class both sets of routes and shortens the names of its helpers. codes() is
// compared with ordered lists, so those checks cover the sort order as well as the content.
class FacilityNodeStandIn : public testsupport::RegistryStandIn {
protected:
    FacilityNodeStandIn() : RegistryStandIn({registerFacilityEndpoints, registerFacilityNodeEndpoints}) {}

    Json data(const QString& pathAndQuery) { return dataAt(pathAndQuery); }
    static QStringList codes(const Json& list) { return codesOf(list); }
};

TEST_F(FacilityNodeStandIn, RegistryPagesFiltersAndSearchesWithStrictKinds) {
    signInAs(users::admin);
    const QString lab = QStringLiteral("?facility_id=") + demo::laboratoryFacilityId;
    const Json first = data(kNodeRegistry + lab);
    // The count covers all matches, not the page: 24 units at 20 a page make 2 pages.
    EXPECT_EQ(first["count"], 24);
    EXPECT_EQ(first["page_size"], 20);
    EXPECT_EQ(first["total_pages"], 2);
    // These checks look at JSON kinds, since a number sent as text or a boolean sent as 1 would
    // break a strict client.
    const Json& item = first["results"][0];
    for (const char* key : {"id", "facility_id", "node_type", "code", "name", "facility_name"})
        EXPECT_TRUE(item[key].is_string()) << key;
    EXPECT_TRUE(item["depth"].is_number_integer());
    EXPECT_TRUE(item["children_count"].is_number_integer());
    EXPECT_TRUE(item["is_active"].is_boolean());

    struct Row {
        QString query;
        QStringList codes;
    };
    // "audit" is found in names regardless of case, and "qa-" in codes, which leaves out QA
    // itself. Page 2 of size 6 holds the seventh to twelfth codes in order. The last two searches
    // decode to a percent sign and to a piece of SQL; both must be taken as plain text, which no
    // unit contains.
    const std::vector<Row> rows = {
        {"&search=audit", {"AUD-CAL", "QA-AUD"}},
        {"&search=qa-", {"QA-AUD", "QA-DOC"}},
        {"&is_active=false", {"OPS-ARC", "RND-TEAM"}},
        {"&node_type=DIVISION", {"ADM", "OPS", "QA", "RND"}},
        {"&node_type=TEAM", {"CUBE-NGT", "DOC-REV"}},
        {"&page=2&page_size=6", {"CON-CMP", "CON-CUR", "CUBE-NGT", "DOC-REV", "FIN-PAY", "FLD-BORE"}},
        {"&search=%25", {}},
        {"&search=%27%20OR%201%3D1%20--", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codes(data(kNodeRegistry + lab + row.query)["results"]), row.codes) << row.query.toStdString();

    // The search returns this one unit, yet its two children, CON-CMP and CON-CUR, and its
    // parent's name are still reported.
    const Json concrete = data(kNodeRegistry + lab + "&search=OPS-CON")["results"][0];
    EXPECT_EQ(concrete["depth"], 1);
    EXPECT_EQ(concrete["children_count"], 2);
    EXPECT_EQ(concrete["parent_name"], "Laboratory Operations");

    // Bad input is a 400: no facility, an unknown is_active word, a page below 1. A facility the
    // caller does not belong to is a 403.
    EXPECT_EQ(client.get(kNodeRegistry).status, 400);
    EXPECT_EQ(client.get(kNodeRegistry + lab + "&is_active=yes").status, 400);
    EXPECT_EQ(client.get(kNodeRegistry + lab + "&page=0").status, 400);
    EXPECT_EQ(client.get(kNodeRegistry + "?facility_id=" + homedemo::clinicFacilityId).status, 403);
}

TEST_F(FacilityNodeStandIn, TreeIsFlatAndTheActiveOnlyTreeHasAnOrphan) {
    signInAs(users::admin);
    const QString tree = kNodeRegistry + QStringLiteral("tree/?facility_id=") + demo::laboratoryFacilityId;
    const Json all = data(tree);
    EXPECT_EQ(all["facility_id"], demo::laboratoryFacilityId.toStdString());
    EXPECT_EQ(all["facility_name"], "Central Laboratory");
    EXPECT_EQ(all["total_nodes"], 24);
    // Depth sorts first, so the list must open with a top-level unit.
    EXPECT_EQ(all["nodes"][0]["parent_id"], nullptr);

    const Json active = data(tree + "&is_active=true");
    // Of the 24 units, OPS-ARC and RND-TEAM are inactive.
    EXPECT_EQ(active["total_nodes"], 22);
    // Starts false, so the test also fails when the records unit is absent from the list.
    bool orphan = false;
    for (const Json& node : active["nodes"]) {
        if (node["id"] == unitdemo::archiveRecordsUnitId.toStdString())
            orphan = node["parent_id"] == unitdemo::archiveDepartmentId.toStdString();
        EXPECT_NE(node["id"], unitdemo::archiveDepartmentId.toStdString());
    }
    EXPECT_TRUE(orphan);

    const Json education = data(kNodeRegistry + QStringLiteral("tree/?facility_id=") + demo::educationFacilityId);
    // The parent comes before its child, and no laboratory unit leaks in.
    EXPECT_EQ(codes(education["nodes"]), (QStringList{"ACA", "ACA-REG"}));

    // The facility administrator is refused the other facility but sees the whole laboratory tree.
    signInAs(users::labAdmin);
    EXPECT_EQ(client.get(kNodeRegistry + QStringLiteral("tree/?facility_id=") + demo::educationFacilityId).status, 403);
    EXPECT_EQ(data(tree)["total_nodes"], 24);
}

TEST_F(FacilityNodeStandIn, CreateEditMoveAndDeleteAUnit) {
    signInAs(users::admin);
    const std::string lab = demo::laboratoryFacilityId.toStdString();
    // The code is sent with spaces around it to show that it is trimmed before it is stored.
    const HttpResult created = client.post(kNodeRegistry, Json{{"facility_id", lab},
                                                               {"node_type", "UNIT"},
                                                               {"code", " QA-NEW "},
                                                               {"name", "Sampling Unit"},
                                                               {"parent_id", unitdemo::qualityDivisionId.toStdString()},
                                                               {"metadata", Json::object()}});
    ASSERT_EQ(created.status, 201) << created.body.toStdString();
    const Json unit = created.json()["data"];
    EXPECT_EQ(unit["code"], "QA-NEW");
    // The parent is the top-level QA division at depth 0, so the new unit is at 1.
    EXPECT_EQ(unit["depth"], 1);
    // No description was sent; the reply must still carry the member, as null.
    EXPECT_EQ(unit["description"], nullptr);
    const QString id = QString::fromStdString(unit["id"].get<std::string>());
    const QString item = kNodeRegistry + id + "/";

    const HttpResult edited = client.patch(item, Json{{"name", " Sampling "}, {"description", "Field samples"}});
    ASSERT_EQ(edited.status, 200) << edited.body.toStdString();
    EXPECT_EQ(edited.json()["data"]["name"], "Sampling");
    EXPECT_EQ(edited.json()["data"]["description"], "Field samples");
    // A code is fixed once the unit exists; PATCH accepts only the name and the description.
    EXPECT_EQ(client.patch(item, Json{{"code", "X"}}).status, 400);

    const HttpResult moved = client.post(item + "move/", Json{{"new_parent_id", unitdemo::researchDivisionId.toStdString()}});
    ASSERT_EQ(moved.status, 200) << moved.body.toStdString();
    EXPECT_EQ(moved.json()["data"]["parent_name"], "Research and Development");
    // An explicit null moves the unit to the top level; leaving the member out is an error, which
    // the next test checks.
    const HttpResult top = client.post(item + "move/", Json{{"new_parent_id", nullptr}});
    ASSERT_EQ(top.status, 200);
    EXPECT_EQ(top.json()["data"]["parent_id"], nullptr);

    EXPECT_EQ(client.del(item).status, 204);
    // The second delete finds nothing, which shows that the first one removed the row.
    EXPECT_EQ(client.del(item).status, 404);
    // Back to the seeded 24: one unit was created and deleted, and the moves made no copies.
    EXPECT_EQ(data(kNodeRegistry + "?facility_id=" + demo::laboratoryFacilityId)["count"], 24);
}

TEST_F(FacilityNodeStandIn, WritesRefuseBadBodiesLoopsTeamsChildrenAndStrangers) {
    signInAs(users::admin);
    const std::string lab = demo::laboratoryFacilityId.toStdString();
    // A body that would be accepted as it is. Each case overrides or adds one member, so a refusal
    // can only come from that member.
    const Json valid{{"facility_id", lab}, {"node_type", "SECTION"}, {"code", "NEW"}, {"name", "New"}};
    struct Case {
        const char* what;
        Json change;
        int status;
    };
    // "qa" collides with the seeded QA because codes are compared without regard to case. A parent
    // from another facility is a 400 here, whereas the move below answers 404 for the same unit.
    const std::vector<Case> creates = {
        {"blank code", {{"code", "  "}}, 400},
        {"taken code", {{"code", "QA"}}, 400},
        {"taken code in another case", {{"code", "qa"}}, 400},
        {"unknown type", {{"node_type", "LAB"}}, 400},
        {"team parent", {{"parent_id", unitdemo::nightShiftTeamId.toStdString()}}, 400},
        {"parent elsewhere", {{"parent_id", unitdemo::academicAffairsId.toStdString()}}, 400},
        {"facility elsewhere", {{"facility_id", homedemo::clinicFacilityId.toStdString()}}, 403},
    };
    for (const Case& c : creates) {
        Json body = valid;
        body.update(c.change);
        EXPECT_EQ(client.post(kNodeRegistry, body).status, c.status) << c.what;
    }

    const QString quality = kNodeRegistry + unitdemo::qualityDivisionId + "/";
    struct Move {
        const char* what;
        Json target;
        int status;
    };
    // The descendant is AUD-CAL, two levels down through QA-AUD, so a check of direct children
    // alone would not pass.
    const std::vector<Move> moves = {
        {"itself", unitdemo::qualityDivisionId.toStdString(), 400},
        {"a descendant", "6f1c2a10-0000-4000-8000-000000007113", 400},
        {"a team", unitdemo::nightShiftTeamId.toStdString(), 400},
        {"another facility's unit", unitdemo::academicAffairsId.toStdString(), 404},
    };
    for (const Move& m : moves) {
        EXPECT_EQ(client.post(quality + "move/", Json{{"new_parent_id", m.target}}).status, m.status) << m.what;
    }
    // An empty body must not be read as a move to the top level.
    EXPECT_EQ(client.post(quality + "move/", Json::object()).status, 400);

    // The quality division still holds QA-DOC and QA-AUD.
    const HttpResult withChildren = client.del(quality);
    EXPECT_EQ(withChildren.status, 409);
    EXPECT_EQ(withChildren.json()["code"], "NODE_HAS_CHILDREN") << withChildren.body.toStdString();
    // This is the id that OPS-MOB names as its parent; no unit has it.
    EXPECT_EQ(client.patch(kNodeRegistry + "6f1c2a10-0000-4000-8000-000000003199/", Json{{"name", "X"}}).status, 404);

    // A facility administrator reads the laboratory's units but changes none.
    signInAs(users::labAdmin);
    EXPECT_EQ(client.post(kNodeRegistry, valid).status, 403);
    EXPECT_EQ(client.patch(quality, Json{{"name", "X"}}).status, 403);
    // The mobile laboratory has no children, so a 409 cannot stand in for the expected 403.
    EXPECT_EQ(client.del(kNodeRegistry + unitdemo::mobileLaboratoryId + "/").status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox
