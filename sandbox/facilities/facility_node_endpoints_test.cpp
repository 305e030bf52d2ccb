#include "sandbox/facilities/facility_node_endpoints.h"

#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/facilities/facility_node_demo_data.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kRegistry = QStringLiteral("/api/v1/facilities/nodes/registry/");

class FacilityNodeStandIn : public security::testsupport::SecurityStandIn {
protected:
    FacilityNodeStandIn() {
        registerFacilityEndpoints(server);
        registerFacilityNodeEndpoints(server);
    }

    Json data(const QString& pathAndQuery) {
        const HttpResult answer = client.get(pathAndQuery);
        EXPECT_EQ(answer.status, 200) << answer.body.toStdString();
        return answer.json()["data"];
    }
    static QStringList codes(const Json& list) {
        QStringList out;
        for (const Json& item : list) out << QString::fromStdString(item["code"].get<std::string>());
        return out;
    }
};

TEST_F(FacilityNodeStandIn, RegistryPagesFiltersAndSearchesWithStrictKinds) {
    signInAs(users::admin);
    const QString lab = QStringLiteral("?facility_id=") + demo::laboratoryFacilityId;
    const Json first = data(kRegistry + lab);
    EXPECT_EQ(first["count"], 15);
    EXPECT_EQ(first["page_size"], 20);
    EXPECT_EQ(first["total_pages"], 1);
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
    const std::vector<Row> rows = {
        {"&search=audit", {"AUD-CAL", "QA-AUD"}},
        {"&search=qa-", {"QA-AUD", "QA-DOC"}},
        {"&is_active=false", {"OPS-ARC"}},
        {"&node_type=DIVISION", {"ADM", "OPS", "QA"}},
        {"&page=2&page_size=6", {"OPS", "OPS-ARC", "OPS-ASP", "OPS-CON", "OPS-SOIL", "QA"}},
        {"&search=%25", {}},
        {"&search=%27%20OR%201%3D1%20--", {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codes(data(kRegistry + lab + row.query)["results"]), row.codes) << row.query.toStdString();

    const Json concrete = data(kRegistry + lab + "&search=OPS-CON")["results"][0];
    EXPECT_EQ(concrete["depth"], 1);
    EXPECT_EQ(concrete["children_count"], 2);
    EXPECT_EQ(concrete["parent_name"], "Laboratory Operations");

    EXPECT_EQ(client.get(kRegistry).status, 400);
    EXPECT_EQ(client.get(kRegistry + lab + "&is_active=yes").status, 400);
    EXPECT_EQ(client.get(kRegistry + lab + "&page=0").status, 400);
    EXPECT_EQ(client.get(kRegistry + "?facility_id=" + homedemo::clinicFacilityId).status, 403);
}

TEST_F(FacilityNodeStandIn, TreeIsFlatAndTheActiveOnlyTreeHasAnOrphan) {
    signInAs(users::admin);
    const QString tree = kRegistry + QStringLiteral("tree/?facility_id=") + demo::laboratoryFacilityId;
    const Json all = data(tree);
    EXPECT_EQ(all["facility_id"], demo::laboratoryFacilityId.toStdString());
    EXPECT_EQ(all["facility_name"], "Central Laboratory");
    EXPECT_EQ(all["total_nodes"], 15);
    EXPECT_EQ(all["nodes"][0]["parent_id"], nullptr);

    const Json active = data(tree + "&is_active=true");
    EXPECT_EQ(active["total_nodes"], 14);
    bool orphan = false;
    for (const Json& node : active["nodes"]) {
        if (node["id"] == unitdemo::archiveRecordsUnitId.toStdString())
            orphan = node["parent_id"] == unitdemo::archiveDepartmentId.toStdString();
        EXPECT_NE(node["id"], unitdemo::archiveDepartmentId.toStdString());
    }
    EXPECT_TRUE(orphan);

    const Json education = data(kRegistry + QStringLiteral("tree/?facility_id=") + demo::educationFacilityId);
    EXPECT_EQ(codes(education["nodes"]), (QStringList{"ACA", "ACA-REG"}));

    signInAs(users::labAdmin);
    EXPECT_EQ(client.get(kRegistry + QStringLiteral("tree/?facility_id=") + demo::educationFacilityId).status, 403);
    EXPECT_EQ(data(tree)["total_nodes"], 15);
}

}  // namespace
}  // namespace nuvra::sandbox
