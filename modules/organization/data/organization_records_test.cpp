#include "modules/organization/data/create_organization_command.h"
#include "modules/organization/data/organization_filter.h"
#include "modules/organization/data/organization_repositories.h"
#include "modules/organization/data/organization_result_dto.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

TEST(OrganizationResultDTOTest, TheActiveFlagStatusDefaultsAndDates) {
    struct Row {
        const char* json;
        bool active;
        const char* status;
    };
    for (const Row& row : std::vector<Row>{
             {R"({"status":"ACTIVE","is_active":false})", false, "ACTIVE"},
             {R"({"status":"SUSPENDED","is_active":true})", true, "SUSPENDED"},
             {R"({})", false, "ACTIVE"},
             {R"({"status":"active"})", false, "active"},
             {R"({"status":"ACTIVE"})", true, "ACTIVE"},
             {R"({"status":"ACTIVE","is_active":"false"})", true, "ACTIVE"},
         }) {
        const auto dto = OrganizationResultDTO::fromJson(Json::parse(row.json));
        EXPECT_EQ(dto.isActive, row.active) << row.json;
        EXPECT_EQ(dto.status, QString::fromLatin1(row.status)) << row.json;
    }
    const auto read = OrganizationResultDTO::fromJson(Json::parse(
        R"({"id":42,"organization_code":"C","name":"N","legal_name":null,"identifiers":[1],"settings":{"a":1},
            "created_at":"2026-03-01T10:00:00Z","updated_at":"yesterday"})"));
    EXPECT_EQ(read.id, "42");
    EXPECT_FALSE(read.legalName);
    EXPECT_EQ(read.organizationType, "CORPORATION");
    EXPECT_EQ(read.organizationCategory, "GENERAL");
    EXPECT_EQ(read.identifiers, Json::object());
    EXPECT_EQ(read.settings, (Json{{"a", 1}}));
    ASSERT_TRUE(read.createdAt);
    EXPECT_EQ(read.createdAt->toUTC().date(), QDate(2026, 3, 1));
    EXPECT_FALSE(read.updatedAt);
    const Json written = read.toJson();
    EXPECT_EQ(written.size(), 16u);
    EXPECT_TRUE(written["legal_name"].is_null());
    EXPECT_TRUE(written["updated_at"].is_null());
    EXPECT_EQ(written.begin().key(), "id");
    EXPECT_EQ(OrganizationResultDTO::fromJson(written).toJson(), written);
}

TEST(StructureMappersTest, StrictTextsCodePrecedenceAndStaffCounts) {
    const auto department = DepartmentMapper().fromJson(
        Json::parse(R"({"id":"d1","unit_code":"U","code":"C","name":"Labs","staff_count":7.9,"manager_name":null})"));
    EXPECT_EQ(department.code, "U");
    EXPECT_EQ(department.staffCount, 7);
    EXPECT_FALSE(department.managerName);
    EXPECT_EQ(DepartmentMapper().fromJson(Json::parse(R"({"code":"C"})")).staffCount, 0);
    EXPECT_EQ(DepartmentMapper().fromJson(Json::parse(R"({"code":"C"})")).code, "C");

    const auto unit = UnitMapper().fromJson(Json::parse(R"({"unit_code":"U","code":"C"})"));
    EXPECT_EQ(unit.code, "U");
    EXPECT_EQ(unit.unitType, "UNIT");

    const auto node = OrgTreeMapper().fromJson(
        Json::parse(R"({"code":"C","unit_code":"U","children":[{"unit_code":"K","unit_type":"DEPT","children":[{}]}]})"));
    EXPECT_EQ(node.code, "C");
    EXPECT_EQ(node.type, "UNIT");
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].code, "K");
    EXPECT_EQ(node.children[0].type, "DEPT");
    EXPECT_EQ(node.children[0].children.size(), 1u);

    for (const char* bad : {R"({"name":5})", R"({"unit_code":5,"code":"C"})", R"({"staff_count":"3"})", R"({"id":{}})", "[]"}) {
        EXPECT_THROW(DepartmentMapper().fromJson(Json::parse(bad)), std::exception) << bad;
    }
    for (const char* bad : {R"({"children":{}})", R"({"children":[{"name":1}]})", R"({"type":true})"}) {
        EXPECT_THROW(OrgTreeMapper().fromJson(Json::parse(bad)), std::exception) << bad;
    }
    EXPECT_THROW(OrganizationMapper().fromJson(Json::parse(R"({"organization_code":9})")), std::exception);
    EXPECT_EQ(OrganizationMapper().fromJson(Json::parse(R"({"code":"X","name":"N"})")).code, "X");
}

TEST(StructureMappersTest, DepartmentAnswersAsPageBareListOrAnythingElse) {
    const DepartmentMapper mapper;
    struct Row {
        const char* data;
        size_t items;
        qint64 total, pageSize, totalPages;
    };
    for (const Row& row : std::vector<Row>{
             {R"([{"name":"a"},{"name":"b"},{"name":"c"}])", 3, 3, 10, 1},
             {R"({"results":[{"name":"a"}],"count":9,"page":1,"page_size":1,"total_pages":9})", 1, 9, 1, 9},
             {"null", 0, 0, 10, 1},
             {"7", 0, 0, 10, 1},
         }) {
        const auto page = readStructurePage(Json::parse(row.data), mapper);
        EXPECT_EQ(page.items.size(), row.items) << row.data;
        EXPECT_EQ(page.totalCount, row.total) << row.data;
        EXPECT_EQ(page.page, 1) << row.data;
        EXPECT_EQ(page.pageSize, row.pageSize) << row.data;
        EXPECT_EQ(page.totalPages, row.totalPages) << row.data;
    }
}

TEST(OrganizationFilterTest, QueryParametersInOrderWithoutBlankValues) {
    struct Row {
        OrganizationFilterDTO filter;
        QStringList expected;
    };
    auto names = [](const QueryParameters& query) {
        QStringList out;
        for (const auto& [name, value] : query.entries()) out << name + u'=' + parameterTexts(value).join(u',');
        return out;
    };
    OrganizationFilterDTO blank;
    blank.ordering = QStringLiteral("-created_at");
    blank.search = QStringLiteral("   ");
    blank.city = QString();
    OrganizationFilterDTO full = blank;
    full.search = QStringLiteral("  Nuvra ");
    full.organizationType = QStringLiteral("NGO");
    full.status = QStringLiteral(" ACTIVE");
    full.city = QStringLiteral("Erbil");
    for (const Row& row : std::vector<Row>{
             {blank, {"page=1", "page_size=20", "ordering=-created_at"}},
             {full,
              {"page=1", "page_size=20", "ordering=-created_at", "search=Nuvra", "organization_type=NGO", "status= ACTIVE",
               "city=Erbil"}},
         }) {
        EXPECT_EQ(names(row.filter.toQueryParameters()), row.expected);
    }
}

TEST(CreateOrganizationCommandTest, BodyRepeatsTheNameAndAlwaysCarriesBothIdentifiers) {
    CreateOrganizationCommand command{QStringLiteral("ORG-1"), QStringLiteral("Clinic"),     {}, {},
                                      QStringLiteral("LLC"),   QStringLiteral("HEALTHCARE"), {}};
    EXPECT_EQ(command.toJson().dump(),
              R"({"organization_code":"ORG-1","name":"Clinic","legal_name":"Clinic","organization_type":"LLC",)"
              R"("organization_category":"HEALTHCARE","identifiers":{"commercial_register":"","tax_number":""}})");
    command.description = QStringLiteral("Outpatient care");
    EXPECT_EQ(command.toJson()["settings"], (Json{{"description", "Outpatient care"}}));
}

}  // namespace
}  // namespace nuvra
