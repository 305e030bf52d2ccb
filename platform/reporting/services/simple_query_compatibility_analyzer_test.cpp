/*
 * Checks which code `analyze` gives for a binding and that the earlier check wins when several
 * things are wrong. A catalog and a compatible binding are kept as JSON texts, and a case is a
 * small change to one of them. The table-driven test alters the binding's JSON before parsing,
 * while the fault test alters the parsed binding, so that one fault can be laid over another.
 * Since a single code comes back, a case aimed at one check must leave the checks before it
 * satisfied.
 */
#include "platform/reporting/services/simple_query_compatibility_analyzer.h"

#include <gtest/gtest.h>

#include <functional>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

// Several entries bear on particular checks. `notes` takes part in no relation, so it is known but
// unreachable. `loose` names no entity and is the one field with aggregation semantics. `total` is
// both a sortable field and a measure that is not sortable; a sort on it is expected to fail, so
// the measure must win the lookup by code. `locked` lists EQ but is not filterable, so BETWEEN on
// it breaks two rules at once.
const char* const kSalesCatalog = R"({"applicationCode": "shop", "semanticModelCode": "sales", "schemaVersion": "1",
  "entities": [{"code": "orders"}, {"code": "customers"}, {"code": "regions"}, {"code": "notes"}],
  "relations": [{"sourceEntity": "orders", "targetEntity": "customers", "traversalDirection": "FORWARD"},
                {"sourceEntity": "customers", "targetEntity": "regions", "traversalDirection": "FORWARD"}],
  "fields": [{"code": "order_no", "entityCode": "orders", "filterable": true, "sortable": true},
             {"code": "hidden", "entityCode": "orders", "selectable": false},
             {"code": "region_name", "entityCode": "regions", "filterable": true, "allowedOperators": ["EQ", "IN"]},
             {"code": "loose", "filterable": true, "aggregationSemantics": "COUNT"},
             {"code": "plain", "entityCode": "orders"},
             {"code": "secret", "entityCode": "regions", "selectable": false},
             {"code": "locked", "entityCode": "orders", "filterable": false, "allowedOperators": ["EQ"]},
             {"code": "total", "entityCode": "orders", "sortable": true}],
  "dimensions": [{"code": "customer_name", "kind": "DIMENSION", "entityCode": "customers", "filterable": false}],
  "measures": [{"code": "total", "kind": "MEASURE", "entityCode": "orders", "sortable": false}]})";

// Compatible: every check has something to look at.
const char* const kSalesBinding = R"({"version": 2,
  "semanticIdentity": {"applicationCode": "shop", "semanticModelCode": "sales", "semanticSchemaVersion": "1"},
  "rootEntity": "orders", "selectedEntities": ["orders", "customers"],
  "members": [{"memberCode": "order_no", "role": "FIELD"}, {"memberCode": "total", "role": "MEASURE", "aggregationCode": "SUM"},
              {"memberCode": "loose", "role": "FIELD", "aggregationCode": "COUNT"}, {"memberCode": "customer_name", "role": "DIMENSION"}],
  "expectedShape": "ROWSET",
  "filterTree": {"operator": "AND", "children": [{"memberCode": "order_no", "operatorCode": "BETWEEN", "value": [1, 9]},
                                                  {"memberCode": "loose", "operatorCode": "EQ", "value": "x"}]},
  "grouping": ["customer_name", "hidden"], "sort": [{"member": "order_no", "direction": "ASC"}], "limit": 100,
  "parameters": [{"code": "p", "type": "STRING", "required": false, "source": "CONSUMER"}]})";

using Change = std::function<void(Json&)>;

// One row: `change` edits a fresh copy of the compatible binding's JSON, and `code` is what
// `analyze` must then report.
struct CompatibilityCase {
    const char* name;
    Change change;
    const char* code;  // nullptr: compatible
};

// Writing through a JSON pointer also creates what is absent: "/members/0/aggregationCode" adds
// the key to a member without one, and "/sort/1" grows the one-item list to two. The lambda keeps
// the bare `pointer`, so the text must outlive it, as string literals do.
Change replaceAt(const char* pointer, Json value) {
    return [pointer, value](Json& json) { json[Json::json_pointer(pointer)] = value; };
}

// Order matters, since `second` sees what `first` left and wins where both write the same place.
// The lambda holds its own copies, because it runs after `both` has returned.
Change both(Change first, Change second) {
    return [first, second](Json& json) {
        first(json);
        second(json);
    };
}

// Everything the later checks look at, made wrong.
Change everythingElseWrong() {
    // Leaves `expectedShape` and `rootEntity` alone, so a row can combine it with a change to one
    // of those. `orders` is missing from the new selection, so the root check fails here too.
    return [](Json& json) {
        json["selectedEntities"] = Json::parse(R"(["nowhere", "notes"])");
        json["members"] = Json::parse(R"([{"memberCode": "unknown", "role": "FIELD"}])");
        json["grouping"] = Json::parse(R"(["unknown"])");
        json["sort"] = Json::parse(R"([{"member": "unknown", "direction": "ASC"}, {"member": "plain", "direction": "ASC"}])");
        json["parameters"][0]["source"] = "SERVER_CONTEXT";
        json["filterTree"] = Json::parse(R"({"memberCode": "unknown", "operatorCode": "EQ"})");
    };
}

// Selecting `orders` and `regions` passes although `customers` between them is not selected, so a
// path may run through unselected entities. That row also empties `members`, because
// `customer_name` belongs to `customers` and would give MEMBER_ENTITY_NOT_SELECTED. Rows with two
// faults fix an order: `secret` is neither selectable nor in a selected entity and must give
// MEMBER_NOT_SELECTABLE. With `region_name` ahead of `unknown`, the entity fault is reported, so
// checks go member by member, not rule by rule.
const CompatibilityCase kCompatibilityCases[] = {
    {"the compatible binding", [](Json&) {}, nullptr},
    {"category share", replaceAt("/expectedShape", "CATEGORY_SHARE"), "UNSUPPORTED_SHAPE_FOR_SIMPLE"},
    {"lookup options even when everything else is wrong",
     both(replaceAt("/expectedShape", "LOOKUP_OPTIONS"), everythingElseWrong()), "UNSUPPORTED_SHAPE_FOR_SIMPLE"},
    {"scalar", replaceAt("/expectedShape", "SCALAR"), nullptr},
    {"time series", replaceAt("/expectedShape", "TIME_SERIES"), nullptr},
    {"category series", replaceAt("/expectedShape", "CATEGORY_SERIES"), nullptr},
    {"root not selected", replaceAt("/selectedEntities", Json::parse(R"(["customers"])")), "ROOT_ENTITY_NOT_SELECTED"},
    {"root not selected even when everything else is wrong", both(everythingElseWrong(), replaceAt("/rootEntity", "elsewhere")),
     "ROOT_ENTITY_NOT_SELECTED"},
    {"unknown selected entity", replaceAt("/selectedEntities", Json::parse(R"(["orders", "nowhere"])")),
     "UNKNOWN_ENTITY_IN_SELECTION"},
    {"unknown entity reported before a disconnected one",
     replaceAt("/selectedEntities", Json::parse(R"(["orders", "notes", "nowhere"])")), "UNKNOWN_ENTITY_IN_SELECTION"},
    {"entity without a relation", replaceAt("/selectedEntities", Json::parse(R"(["orders", "notes"])")),
     "DISCONNECTED_ENTITY_SELECTED"},
    {"entity reached through one that is not selected",
     both(replaceAt("/selectedEntities", Json::parse(R"(["orders", "regions"])")), replaceAt("/members", Json::array())),
     nullptr},
    {"forward relations do not lead back",
     both(replaceAt("/rootEntity", "customers"), replaceAt("/selectedEntities", Json::parse(R"(["customers", "orders"])"))),
     "DISCONNECTED_ENTITY_SELECTED"},
    {"unknown member", replaceAt("/members/1/memberCode", "unknown"), "UNKNOWN_CATALOG_MEMBER"},
    {"member not selectable", replaceAt("/members/0/memberCode", "hidden"), "MEMBER_NOT_SELECTABLE"},
    {"member entity not selected", replaceAt("/members/0/memberCode", "region_name"), "MEMBER_ENTITY_NOT_SELECTED"},
    {"member checks run in full before the next member",
     replaceAt("/members",
               Json::parse(R"([{"memberCode": "region_name", "role": "FIELD"}, {"memberCode": "unknown", "role": "FIELD"}])")),
     "MEMBER_ENTITY_NOT_SELECTED"},
    {"selectable checked before the entity", replaceAt("/members/0/memberCode", "secret"), "MEMBER_NOT_SELECTABLE"},
    {"entity checked before the aggregation",
     replaceAt("/members/0", Json{{"memberCode", "region_name"}, {"role", "FIELD"}, {"aggregationCode", "SUM"}}),
     "MEMBER_ENTITY_NOT_SELECTED"},
    {"field aggregated without aggregation semantics", replaceAt("/members/0/aggregationCode", "SUM"),
     "UNSUPPORTED_MEMBER_AGGREGATION"},
    {"empty aggregation code is none", replaceAt("/members/0/aggregationCode", ""), nullptr},
    {"member of no entity passes whatever is selected",
     replaceAt("/members", Json::parse(R"([{"memberCode": "loose", "role": "FIELD"}])")), nullptr},
    {"unknown grouping member", replaceAt("/grouping/1", "unknown"), "UNKNOWN_GROUPING_MEMBER"},
    {"two sort items", replaceAt("/sort/1", Json{{"member", "total"}, {"direction", "DESC"}}), "EXCESSIVE_SORT_CRITERIA"},
    {"no sort item", replaceAt("/sort", Json::array()), nullptr},
    {"unknown sort member", replaceAt("/sort/0/member", "unknown"), "UNKNOWN_SORT_MEMBER"},
    {"sort on a member that is not sortable", replaceAt("/sort/0/member", "plain"), "MEMBER_NOT_SORTABLE"},
    {"sort member shadowed by a measure", replaceAt("/sort/0/member", "total"), "MEMBER_NOT_SORTABLE"},
    {"server context parameter", replaceAt("/parameters/0/source", "SERVER_CONTEXT"), "UNSUPPORTED_PARAMETER_SOURCE"},
    {"fixed value parameter", replaceAt("/parameters/0/source", "FIXED_VALUE"), "UNSUPPORTED_PARAMETER_SOURCE"},
    {"no filter", replaceAt("/filterTree", nullptr), nullptr},
    {"condition at the root", replaceAt("/filterTree", Json::parse(R"({"memberCode": "region_name", "operatorCode": "IN"})")),
     nullptr},
    {"nested group after a good condition",
     replaceAt("/filterTree/children", Json::parse(R"([{"memberCode": "order_no", "operatorCode": "EQ"},
         {"operator": "OR", "children": []}, {"memberCode": "unknown", "operatorCode": "EQ"}])")),
     "NESTED_FILTER_GROUPS"},
    {"condition before a nested group is checked first",
     replaceAt("/filterTree/children",
               Json::parse(R"([{"memberCode": "unknown", "operatorCode": "EQ"}, {"operator": "OR", "children": []}])")),
     "UNKNOWN_FILTER_FIELD"},
    {"unknown filter field", replaceAt("/filterTree/children/1/memberCode", "unknown"), "UNKNOWN_FILTER_FIELD"},
    {"field not filterable", replaceAt("/filterTree/children/1/memberCode", "customer_name"), "FIELD_NOT_FILTERABLE"},
    {"operator outside the allowed list",
     replaceAt("/filterTree", Json::parse(R"({"memberCode": "region_name", "operatorCode": "BETWEEN"})")),
     "UNSUPPORTED_OPERATOR_FOR_FIELD"},
    {"filterable checked before the operator",
     replaceAt("/filterTree", Json::parse(R"({"memberCode": "locked", "operatorCode": "BETWEEN"})")), "FIELD_NOT_FILTERABLE"},
    {"operator compared exactly", replaceAt("/filterTree", Json::parse(R"({"memberCode": "region_name", "operatorCode": "eq"})")),
     "UNSUPPORTED_OPERATOR_FOR_FIELD"},
};

}  // namespace

TEST(SimpleQueryCompatibilityAnalyzerTest, CodesInOrder) {
    const auto catalog = StatisticalSemanticCatalog::fromJson(Json::parse(kSalesCatalog));
    for (const CompatibilityCase& row : kCompatibilityCases) {
        SCOPED_TRACE(row.name);
        // Parsed anew for each row, so a change cannot carry over into the next case.
        Json json = Json::parse(kSalesBinding);
        row.change(json);
        const auto result = SimpleQueryCompatibilityAnalyzer::analyze(SemanticQueryBindingV2::fromJson(json), catalog);
        if (row.code == nullptr) {
            // Comparing with the whole `compatible()` value covers both the flag and the absent
            // code; a stray code is printed.
            EXPECT_EQ(result, SimpleQueryCompatibilityResult::compatible()) << result.code.value_or(QString()).toStdString();
        } else {
            EXPECT_FALSE(result.isCompatible);
            EXPECT_EQ(result.code, QString::fromLatin1(row.code));
        }
    }
}

// Puts the group into the parsed binding directly, so the operator does not pass through
// `SemanticQueryBindingV2::fromJson`. The group has no children, which leaves NOT itself as the
// one thing that can give the code.
TEST(SimpleQueryCompatibilityAnalyzerTest, OperatorsOutsideTheContractAreComplex) {
    const auto catalog = StatisticalSemanticCatalog::fromJson(Json::parse(kSalesCatalog));
    const auto binding = SemanticQueryBindingV2::fromJson(Json::parse(kSalesBinding));
    const auto notGroup = binding.copyWith({.filterTree = SemanticFilterNode(SemanticFilterGroup{"NOT", {}})});
    EXPECT_EQ(SimpleQueryCompatibilityAnalyzer::analyze(notGroup, catalog).code, QStringLiteral("COMPLEX_FILTER_OPERATOR"));
}

// Uses one relation, from `orders` to `customers`, and asks for reachability from both ends.
// FORWARD leads from source to target, REVERSE from target to source, and BOTH either way.
TEST(SimpleQueryCompatibilityAnalyzerTest, TraversalDirections) {
    struct Direction {
        const char* direction;
        bool ordersReachCustomers;
        bool customersReachOrders;
    };
    // The spelling is matched exactly: "forward" opens no way in either direction, just like the
    // unknown "SIDEWAYS". Both are expected to block the path, not to fail when the catalog is
    // read.
    const Direction directions[] = {{"FORWARD", true, false},
                                    {"REVERSE", false, true},
                                    {"BOTH", true, true},
                                    {"forward", false, false},
                                    {"SIDEWAYS", false, false}};
    for (const Direction& row : directions) {
        SCOPED_TRACE(row.direction);
        auto catalogJson = Json::parse(kSalesCatalog);
        catalogJson["relations"] =
            Json::array({{{"sourceEntity", "orders"}, {"targetEntity", "customers"}, {"traversalDirection", row.direction}}});
        const auto catalog = StatisticalSemanticCatalog::fromJson(catalogJson);
        // `isCompatible` can stand for reachability because both entities are known and selected
        // and the rest of the binding passes, which leaves the connection check to decide.
        const auto reaches = [&](const char* root, const char* other) {
            Json json = Json::parse(kSalesBinding);
            json["rootEntity"] = root;
            json["selectedEntities"] = Json::array({root, other});
            json["members"] = Json::array();
            return SimpleQueryCompatibilityAnalyzer::analyze(SemanticQueryBindingV2::fromJson(json), catalog).isCompatible;
        };
        EXPECT_EQ(reaches("orders", "customers"), row.ordersReachCustomers);
        EXPECT_EQ(reaches("customers", "orders"), row.customersReachOrders);
    }
}

namespace {

using Fault = std::function<void(SemanticQueryBindingV2&)>;

// Nodes are values: the root group is rebuilt with `edit` applied.
void editRootGroup(SemanticQueryBindingV2& binding, const std::function<void(SemanticFilterGroup&)>& edit) {
    // Precondition: `filterTree` is set and its root is a group. The sample binding has an AND
    // group there, and the faults keep the root a group.
    SemanticFilterGroup group = *binding.filterTree->group();
    edit(group);
    binding.filterTree = SemanticFilterNode(std::move(group));
}

// The front matters: children are checked in order, so the child added last is met first. With the
// faults applied last to first, `region_name`, `customer_name`, `unknown` and then the empty OR
// group go in, and the OR group ends up ahead of them all.
void prependChild(SemanticQueryBindingV2& binding, SemanticFilterNode child) {
    editRootGroup(binding, [&](SemanticFilterGroup& group) { group.children.insert(group.children.begin(), child); });
}

// One fault per code, in the order of the codes. They are applied last to
// first, so an earlier fault is met before any later one.
const std::pair<const char*, Fault> kFaults[] = {
    {"UNSUPPORTED_SHAPE_FOR_SIMPLE", [](auto& b) { b.expectedShape = "LOOKUP_OPTIONS"; }},
    {"ROOT_ENTITY_NOT_SELECTED", [](auto& b) { b.selectedEntities.removeAll("orders"); }},
    {"UNKNOWN_ENTITY_IN_SELECTION", [](auto& b) { b.selectedEntities << "nowhere"; }},
    {"DISCONNECTED_ENTITY_SELECTED", [](auto& b) { b.selectedEntities << "notes"; }},
    {"UNKNOWN_CATALOG_MEMBER",
     [](auto& b) {
         // Goes in after the three member faults below, so it lands at the head of the list:
         // `unknown`, `hidden`, `region_name`, `order_no` with SUM, then the sample members.
         b.members.prepend({"unknown", "FIELD", std::nullopt});
     }},
    {"MEMBER_NOT_SELECTABLE",
     [](auto& b) {
         b.members.prepend({"hidden", "FIELD", std::nullopt});
     }},
    {"MEMBER_ENTITY_NOT_SELECTED",
     [](auto& b) {
         // Selectable, but its entity `regions` is not selected, though it can be reached from the
         // root.
         b.members.prepend({"region_name", "FIELD", std::nullopt});
     }},
    {"UNSUPPORTED_MEMBER_AGGREGATION",
     [](auto& b) {
         b.members.prepend({"order_no", "FIELD", QStringLiteral("SUM")});
     }},
    {"UNKNOWN_GROUPING_MEMBER", [](auto& b) { b.grouping << "unknown"; }},
    {"EXCESSIVE_SORT_CRITERIA",
     [](auto& b) {
         // A second item breaks the limit of one. `total` is not sortable either, but the count is
         // checked before the members.
         b.sort << SemanticQuerySort{"total", "DESC"};
     }},
    {"UNKNOWN_SORT_MEMBER", [](auto& b) { b.sort[0].member = "unknown"; }},
    {"MEMBER_NOT_SORTABLE", [](auto& b) { b.sort[0].member = "plain"; }},
    {"UNSUPPORTED_PARAMETER_SOURCE", [](auto& b) { b.parameters[0].source = "SERVER_CONTEXT"; }},
    {"COMPLEX_FILTER_OPERATOR", [](auto& b) { editRootGroup(b, [](auto& group) { group.groupOperator = "NOT"; }); }},
    {"NESTED_FILTER_GROUPS",
     [](auto& b) {
         prependChild(b, SemanticFilterGroup{"OR", {}});
     }},
    {"UNKNOWN_FILTER_FIELD",
     [](auto& b) {
         prependChild(b, SemanticFilterCondition{"unknown", "EQ", nullptr});
     }},
    {"FIELD_NOT_FILTERABLE",
     [](auto& b) {
         prependChild(b, SemanticFilterCondition{"customer_name", "EQ", nullptr});
     }},
    {"UNSUPPORTED_OPERATOR_FOR_FIELD",
     [](auto& b) {
         // `region_name` allows EQ and IN. Its entity is not selected, yet the operator code is
         // still expected, so filters are not tied to the selection.
         prependChild(b, SemanticFilterCondition{"region_name", "BETWEEN", nullptr});
     }},
};

}  // namespace

// Round `first` applies that fault and all later ones, so the binding is wrong in 18 - `first`
// ways and must report the earliest. This pins the order of the checks as well as the codes.
TEST(SimpleQueryCompatibilityAnalyzerTest, EachCodeWinsOverEveryLaterFault) {
    const auto catalog = StatisticalSemanticCatalog::fromJson(Json::parse(kSalesCatalog));
    const auto compatible = SemanticQueryBindingV2::fromJson(Json::parse(kSalesBinding));
    const int count = int(std::size(kFaults));
    // Pins the number of codes covered; a fault added to or removed from the table needs this
    // number changed too.
    ASSERT_EQ(count, 18);
    // The bound is inclusive: the extra round with `first` equal to `count` applies nothing and
    // must find the binding compatible.
    for (int first = 0; first <= count; ++first) {
        auto binding = compatible;
        // Descending order matters where faults touch the same field. From index 11 down to 9,
        // `sort[0].member` becomes `plain`, then `unknown`, then a second sort item is appended,
        // so each step hides the one before. In ascending order `plain` would overwrite `unknown`,
        // and UNKNOWN_SORT_MEMBER could not be reported.
        for (int index = count - 1; index >= first; --index) kFaults[index].second(binding);
        const auto result = SimpleQueryCompatibilityAnalyzer::analyze(binding, catalog);
        if (first == count) {
            EXPECT_TRUE(result.isCompatible);
            continue;
        }
        SCOPED_TRACE(kFaults[first].first);
        EXPECT_FALSE(result.isCompatible);
        EXPECT_EQ(result.code, QString::fromLatin1(kFaults[first].first));
        // The fault alone gives its code too.
        auto alone = compatible;
        // Starts from the compatible binding, because `binding` already carries the later faults.
        kFaults[first].second(alone);
        EXPECT_EQ(SimpleQueryCompatibilityAnalyzer::analyze(alone, catalog).code, QString::fromLatin1(kFaults[first].first));
    }
}
