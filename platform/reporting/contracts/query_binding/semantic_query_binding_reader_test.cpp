/*
 * Tests the reading of a whole query binding, starting from one valid document that each case
 * damages or varies in a small way. Helper functions build those changes as callables, and a table
 * pairs each change with the exact message it must cause, or with none when the result should
 * still read. Further tests check the values that arrive in the fields, the treatment of an empty
 * aggregation, input that is no object at all, and which rule wins when several are broken at
 * once.
 */
#include "platform/reporting/contracts/query_binding/query_binding_format_error.h"
#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

// A binding that uses every part of the contract, in the writer's key order.
const char* const kFullBinding = R"({
  "version": 2,
  "semanticIdentity": {"applicationCode": "laboratory", "semanticModelCode": "lab_requests", "semanticSchemaVersion": "2024.1"},
  "rootEntity": "requests",
  "selectedEntities": ["requests", "samples"],
  "members": [
    {"memberCode": "request_no", "role": "FIELD"},
    {"memberCode": "sample_count", "role": "MEASURE", "aggregationCode": "SUM"},
    {"memberCode": "sample_count", "role": "MEASURE"}
  ],
  "expectedShape": "ROWSET",
  "filterTree": {"operator": "AND", "children": [
    {"memberCode": "status", "operatorCode": "IN", "value": ["OPEN", "HELD"]},
    {"operator": "OR", "children": [
      {"memberCode": "created_at", "operatorCode": "BETWEEN", "value": ["[date_from]", "[date_to]"]},
      {"memberCode": "details", "operatorCode": "EQ", "value": {"level": {"inner": {"note": 1}}}}
    ]}
  ]},
  "grouping": ["request_no"],
  "sort": [{"member": "request_no", "direction": "DESC"}],
  "limit": 250,
  "parameters": [
    {"code": "date_from", "type": "DATE", "required": true, "source": "CONSUMER", "defaultValue": null, "description": "From"},
    {"code": "lab", "type": "UUID", "required": false, "source": "SERVER_CONTEXT", "defaultValue": {"k": [1, 2]}, "description": null}
  ]
})";

// Parses the text anew on each call, so the changes made for one case never reach the next.
Json fullBinding() { return Json::parse(kFullBinding); }

// One change to the valid binding and its expected outcome. The name is only used to label a
// failure.
struct ReaderCase {
    const char* name;
    std::function<void(Json&)> change;
    const char* message;  // nullptr: the binding reads
};

// The non-const lookup adds a missing last key, which is how a path such as
// "/semanticIdentity/owner" puts in a field that the valid binding does not have.
Json& at(Json& json, const char* pointer) { return json[Json::json_pointer(pointer)]; }

// The value is copied into the callable, but the path is kept as a bare pointer. Pass a string
// literal, or other text that lives as long as the callable.
std::function<void(Json&)> setAt(const char* pointer, Json value) {
    return [pointer, value](Json& json) { at(json, pointer) = value; };
}

// Splits the path into the parent and the last step: "/members/0/memberCode" erases "memberCode"
// from the object at "/members/0". The erasure is by key, so the parent must be an object; a list
// element cannot be removed this way.
std::function<void(Json&)> removeAt(const char* pointer) {
    return [pointer](Json& json) {
        const Json::json_pointer path(pointer);
        at(json, path.parent_pointer().to_string().c_str()).erase(path.back());
    };
}

// The path must lead to a list. Most duplicate rules are tested with this, by adding a second copy
// of an entry that the valid binding already has.
std::function<void(Json&)> appendAt(const char* pointer, Json value) {
    return [pointer, value](Json& json) { at(json, pointer).push_back(value); };
}

// The rows follow the order of the binding's parts. A filter child that is null fails because only
// the top of the tree may be null, and a node with both keys fails as a group with the extra field
// "memberCode". Members count as duplicates only when code, role and aggregation all agree, so
// "sample_count" as a DIMENSION still reads. For the limit, 5001 is out of range while 50.0 is not
// an integer at all, and the two messages differ.
const ReaderCase kReaderCases[] = {
    {"version as the text 2", setAt("/version", "2"), "queryBinding_v2 version 2 is required"},
    {"version 2.0", setAt("/version", 2.0), nullptr},
    {"version 3", setAt("/version", 3), "queryBinding_v2 version 2 is required"},
    {"version missing", removeAt("/version"), "queryBinding_v2 version 2 is required"},
    {"extra root keys in input order",
     [](Json& j) {
         // Two unknown keys at once: the message must list both, so the check has to gather the
         // extra keys instead of stopping at the first.
         j["name"] = "x";
         j["owner"] = 1;
     },
     "queryBinding_v2 contains unapproved root fields: {name, owner}"},
    {"sql three levels down in a condition value", setAt("/filterTree/children/1/children/1/value/level/inner/sql", "drop"),
     "queryBinding_v2 contains forbidden authority/metadata key 'sql'"},
    {"tenantId in a parameter default", setAt("/parameters/1/defaultValue/k/1", Json{{"tenantId", "t-1"}}),
     "queryBinding_v2 contains forbidden authority/metadata key 'tenantId'"},
    {"forbidden key reported before an unapproved one",
     [](Json& j) {
         // Breaks two rules at different depths. The forbidden "url" sits inside a sort item and
         // must still win over the unknown "name" at the root, so the search for forbidden keys
         // has to cover the whole document before the root keys are judged.
         j["name"] = "x";
         at(j, "/sort/0/url") = "u";
     },
     "queryBinding_v2 contains forbidden authority/metadata key 'url'"},
    {"forbidden key inside a list of lists", setAt("/parameters/0/defaultValue", Json::parse(R"([[{"joins": []}]])")),
     "queryBinding_v2 contains forbidden authority/metadata key 'joins'"},
    {"semanticIdentity not an object", setAt("/semanticIdentity", Json::array()),
     "queryBinding_v2 semanticIdentity must be an object"},
    {"semanticIdentity extra key", setAt("/semanticIdentity/owner", "x"), "semanticIdentity contains unapproved fields: {owner}"},
    {"applicationCode blank", setAt("/semanticIdentity/applicationCode", " "),
     "semanticIdentity.applicationCode must be a strict non-empty string"},
    {"semanticModelCode a number", setAt("/semanticIdentity/semanticModelCode", 4),
     "semanticIdentity.semanticModelCode must be a strict non-empty string"},
    {"semanticSchemaVersion missing", removeAt("/semanticIdentity/semanticSchemaVersion"),
     "semanticIdentity.semanticSchemaVersion must be a strict non-empty string"},
    {"rootEntity with a leading blank", setAt("/rootEntity", " requests"), "rootEntity must be a strict non-empty string"},
    {"rootEntity empty", setAt("/rootEntity", ""), "rootEntity must be a strict non-empty string"},
    {"selectedEntities not a list", setAt("/selectedEntities", "requests"), "selectedEntities must be a list"},
    {"selectedEntities element with a trailing blank", appendAt("/selectedEntities", "tests "),
     "selectedEntities element must be a strict non-empty string"},
    {"selectedEntities twice", appendAt("/selectedEntities", "requests"), "selectedEntities must not contain duplicates"},
    {"members not a list", setAt("/members", Json::object()), "members must be a list"},
    {"members element not an object", appendAt("/members", "request_no"), "members element must be an object"},
    {"member extra key", setAt("/members/0/field", "x"), "members item contains unapproved fields: {field}"},
    {"memberCode missing", removeAt("/members/0/memberCode"), "memberCode must be a strict non-empty string"},
    {"member role in lower case", setAt("/members/0/role", "field"), "member.role 'field' is invalid"},
    {"member role missing", removeAt("/members/0/role"), "member.role 'null' is invalid"},
    {"aggregationCode with a leading blank", setAt("/members/1/aggregationCode", " SUM"),
     "aggregationCode must be a trimmed string"},
    {"aggregationCode a number", setAt("/members/1/aggregationCode", 1), "aggregationCode must be a trimmed string"},
    {"same code, role and aggregation twice", appendAt("/members", Json{{"memberCode", "sample_count"}, {"role", "MEASURE"}}),
     "Duplicate member 'sample_count' in members"},
    {"an empty aggregation repeats the member without one",
     appendAt("/members", Json{{"memberCode", "sample_count"}, {"role", "MEASURE"}, {"aggregationCode", ""}}),
     "Duplicate member 'sample_count' in members"},
    {"same code in another role", appendAt("/members", Json{{"memberCode", "sample_count"}, {"role", "DIMENSION"}}), nullptr},
    {"shape in lower case", setAt("/expectedShape", "rowset"), "expectedShape 'rowset' is invalid"},
    {"shape missing", removeAt("/expectedShape"), "expectedShape 'null' is invalid"},
    {"every shape of the set", setAt("/expectedShape", "LOOKUP_OPTIONS"), nullptr},
    {"filterTree missing", removeAt("/filterTree"), nullptr},
    {"filterTree null", setAt("/filterTree", nullptr), nullptr},
    {"filter node as a list", setAt("/filterTree", Json::array()), "Filter node must be a map"},
    {"filter node an empty object", setAt("/filterTree", Json::object()),
     "Filter node must contain either \"operator\" or \"memberCode\""},
    {"filter node with both keys", setAt("/filterTree/memberCode", "status"),
     "FilterGroup contains unapproved fields: {memberCode}"},
    {"group operator NOT", setAt("/filterTree/operator", "NOT"), "filterGroup.operator 'NOT' is invalid; expected AND or OR"},
    {"group operator in lower case", setAt("/filterTree/children/1/operator", "or"),
     "filterGroup.operator 'or' is invalid; expected AND or OR"},
    {"group with empty children", setAt("/filterTree/children", Json::array()), nullptr},
    {"group children not a list", setAt("/filterTree/children", Json::object()), "filterGroup.children must be a list"},
    {"group child null", appendAt("/filterTree/children", nullptr), "Filter node must be a map"},
    {"group child a number", appendAt("/filterTree/children", 3), "Filter node must be a map"},
    {"condition extra key", setAt("/filterTree/children/0/label", "x"), "FilterCondition contains unapproved fields: {label}"},
    {"condition memberCode blank", setAt("/filterTree/children/0/memberCode", ""),
     "filterCondition.memberCode must be a strict non-empty string"},
    {"condition operatorCode missing", removeAt("/filterTree/children/0/operatorCode"),
     "filterCondition.operatorCode must be a strict non-empty string"},
    {"condition without a value", removeAt("/filterTree/children/0/value"), nullptr},
    {"grouping not a list", setAt("/grouping", nullptr), "grouping must be a list"},
    {"grouping element a number", appendAt("/grouping", 1), "grouping element must be a strict non-empty string"},
    {"grouping twice", appendAt("/grouping", "request_no"), "grouping must not contain duplicates"},
    {"sort not a list", setAt("/sort", "request_no"), "sort must be a list"},
    {"sort element not an object", appendAt("/sort", "x"), "sort element must be an object"},
    {"sort item extra key", setAt("/sort/0/field", "x"), "sort item contains unapproved fields: {field}"},
    {"sort member blank", setAt("/sort/0/member", " "), "sort.member must be a strict non-empty string"},
    {"sort direction in lower case", setAt("/sort/0/direction", "asc"), "sort.direction must be exact 'ASC' or 'DESC'"},
    {"sort member twice", appendAt("/sort", Json{{"member", "request_no"}, {"direction", "ASC"}}),
     "Duplicate sort member 'request_no' in sort"},
    {"limit 0", setAt("/limit", 0), "limit must be between 1 and 5000"},
    {"limit -3", setAt("/limit", -3), "limit must be between 1 and 5000"},
    {"limit 1", setAt("/limit", 1), nullptr},
    {"limit 5000", setAt("/limit", 5000), nullptr},
    {"limit 5001", setAt("/limit", 5001), "limit must be between 1 and 5000"},
    {"limit 10.5", setAt("/limit", 10.5), "limit must be an integer"},
    {"limit 50.0", setAt("/limit", 50.0), "limit must be an integer"},
    {"limit as a text", setAt("/limit", "50"), "limit must be an integer"},
    {"parameters missing", removeAt("/parameters"), "parameters must be a list"},
    {"parameters empty", setAt("/parameters", Json::array()), nullptr},
    {"parameters element not an object", appendAt("/parameters", Json::array()), "parameters element must be an object"},
    {"parameter extra key", setAt("/parameters/0/label", "x"), "parameter contains unapproved fields: {label}"},
    {"parameter code with a blank", setAt("/parameters/0/code", "date from "),
     "parameter.code must be a strict non-empty string"},
    {"parameter code with a hyphen", setAt("/parameters/0/code", "date-from"), nullptr},
    {"parameter type DATETIME", setAt("/parameters/0/type", "DATETIME"), "parameter.type 'DATETIME' is invalid"},
    {"parameter required as the text true", setAt("/parameters/0/required", "true"), "parameter.required must be a boolean"},
    {"parameter required missing", removeAt("/parameters/0/required"), "parameter.required must be a boolean"},
    {"parameter source in lower case", setAt("/parameters/0/source", "consumer"), "parameter.source 'consumer' is invalid"},
    {"parameter description a number", setAt("/parameters/0/description", 5),
     "parameter.description must be a string if provided"},
    {"parameter without description and default",
     [](Json& j) {
         // Erases the keys instead of setting them to null. The valid binding already holds a null
         // default and a null description, so this row adds the case where they are absent.
         j["parameters"][0].erase("description");
         j["parameters"][0].erase("defaultValue");
     },
     nullptr},
    {"parameter code twice",
     appendAt("/parameters", Json::parse(R"({"code": "lab", "type": "STRING", "required": false, "source": "CONSUMER"})")),
     "Duplicate parameter code 'lab'"},
};

}  // namespace

// Runs each row of the table against its own copy of the valid binding. Only the contract's own
// error type is caught, so an exception of another kind fails the test instead of passing for a
// refusal.
TEST(SemanticQueryBindingReaderTest, OneRowPerRule) {
    for (const ReaderCase& row : kReaderCases) {
        SCOPED_TRACE(row.name);
        Json json = fullBinding();
        row.change(json);
        try {
            SemanticQueryBindingV2::fromJson(json);
            // Reached only when the reading succeeded, which is right just for the rows without a
            // message.
            EXPECT_EQ(row.message, nullptr) << "read although it should fail";
        } catch (const QueryBindingFormatError& error) {
            // A row that should read but was refused stops the whole test here, so the rows after
            // it do not run. The stop is needed because the std::string built below must not be
            // given a null pointer.
            ASSERT_NE(row.message, nullptr) << error.message().toStdString();
            EXPECT_EQ(error.message().toStdString(), row.message);
            // The error carries two forms of its text: the bare message, and the same message
            // behind the "FormatException: " prefix. Both are compared in full, so a change of
            // wording has to be made in the table as well.
            EXPECT_EQ(error.text().toStdString(), std::string("FormatException: ") + row.message);
        }
    }
}

// Reads the valid binding unchanged and looks at the values in the result. Sizes and pointers are
// checked with ASSERT, which ends the test before a missing element could be indexed or followed.
TEST(SemanticQueryBindingReaderTest, ReadsEveryField) {
    const auto binding = SemanticQueryBindingV2::fromJson(fullBinding());
    EXPECT_EQ(binding.semanticIdentity.semanticModelCode, "lab_requests");
    EXPECT_EQ(binding.selectedEntities, (QStringList{"requests", "samples"}));
    ASSERT_EQ(binding.members.size(), 3);
    // Members 1 and 2 share the code "sample_count" and the role MEASURE. The aggregation alone
    // keeps them apart, so it has to arrive as SUM in one and as no value in the other.
    EXPECT_EQ(binding.members[1].aggregationCode, QStringLiteral("SUM"));
    EXPECT_FALSE(binding.members[2].aggregationCode.has_value());
    ASSERT_TRUE(binding.filterTree.has_value());
    // Points into the binding's own tree, so it is good only while the binding lives and its tree
    // is not replaced.
    const SemanticFilterGroup* root = binding.filterTree->group();
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(root->children.size(), 2u);
    ASSERT_NE(root->children[0].condition(), nullptr);
    EXPECT_EQ(root->children[0].condition()->value, Json::parse(R"(["OPEN", "HELD"])"));
    // The second child is itself a group, which shows that nested levels keep their kind and their
    // operator.
    ASSERT_NE(root->children[1].group(), nullptr);
    EXPECT_EQ(root->children[1].group()->groupOperator, "OR");
    EXPECT_EQ(binding.sort, (QList<SemanticQuerySort>{{"request_no", "DESC"}}));
    EXPECT_EQ(binding.limit, 250);
    ASSERT_EQ(binding.parameters.size(), 2);
    EXPECT_EQ(binding.parameters[0].description, QStringLiteral("From"));
    EXPECT_TRUE(binding.parameters[0].required);
    // The description is null in the JSON and has to arrive as no value, not as an empty text.
    EXPECT_FALSE(binding.parameters[1].description.has_value());
    // A default is kept as JSON with its structure intact, here an object holding a list, although
    // the parameter's type is UUID.
    EXPECT_EQ(binding.parameters[1].defaultValue, Json::parse(R"({"k": [1, 2]})"));
}

TEST(SemanticQueryBindingReaderTest, EmptyAggregationIsNone) {
    Json json = fullBinding();
    // Member 2 has no aggregation in the valid binding. An empty text must leave it in the same
    // state as the missing key does.
    json["members"][2]["aggregationCode"] = "";
    const auto binding = SemanticQueryBindingV2::fromJson(json);
    EXPECT_FALSE(binding.members[2].aggregationCode.has_value());
    // Writing must leave the key out altogether, so a binding read with an empty aggregation is
    // written without it.
    EXPECT_FALSE(binding.toJson()["members"][2].contains("aggregationCode"));
}

// Null, an empty list and a plain text hold no keys, so the search for forbidden keys passes them.
// The version rule is the one that has to stop them, which means they are refused with an ordinary
// contract error.
TEST(SemanticQueryBindingReaderTest, NonObjectInputFailsOnVersion) {
    for (const Json& input : {Json(), Json::array(), Json("binding")}) {
        EXPECT_THROW(
            {
                try {
                    SemanticQueryBindingV2::fromJson(input);
                } catch (const QueryBindingFormatError& error) {
                    EXPECT_EQ(error.message(), "queryBinding_v2 version 2 is required");
                    // The inner catch exists to compare the message. Throwing again hands the
                    // error on to EXPECT_THROW, which checks its type and would fail if nothing
                    // came out.
                    throw;
                }
            },
            QueryBindingFormatError);
    }
}

TEST(SemanticQueryBindingReaderTest, FirstRuleInReadingOrderIsReported) {
    // One fault per reading step, each on its own key, in reading order.
    const std::pair<std::function<void(Json&)>, const char*> faults[] = {
        {setAt("/jwt", "token"), "queryBinding_v2 contains forbidden authority/metadata key 'jwt'"},
        {setAt("/name", "x"), "queryBinding_v2 contains unapproved root fields: {name}"},
        {setAt("/version", "2"), "queryBinding_v2 version 2 is required"},
        {setAt("/semanticIdentity", Json::array()), "queryBinding_v2 semanticIdentity must be an object"},
        {setAt("/rootEntity", " requests"), "rootEntity must be a strict non-empty string"},
        {appendAt("/selectedEntities", "requests"), "selectedEntities must not contain duplicates"},
        {appendAt("/members", Json{{"memberCode", "request_no"}, {"role", "FIELD"}}), "Duplicate member 'request_no' in members"},
        {setAt("/expectedShape", "rowset"), "expectedShape 'rowset' is invalid"},
        {setAt("/filterTree", Json::array()), "Filter node must be a map"},
        {appendAt("/grouping", "request_no"), "grouping must not contain duplicates"},
        {setAt("/sort/0/direction", "asc"), "sort.direction must be exact 'ASC' or 'DESC'"},
        {setAt("/limit", 0), "limit must be between 1 and 5000"},
        {removeAt("/parameters"), "parameters must be a list"},
    };
    // Taken from the table itself, so a reading step added there is covered without a change to
    // the loops.
    const std::size_t count = std::size(faults);
    // Each round breaks one rule fewer, from the front. The first round holds all the faults and
    // must report "jwt"; with first at 11 only the limit and the parameters are broken, and the
    // limit must be named; the last round has the missing parameters alone.
    for (std::size_t first = 0; first < count; ++first) {
        SCOPED_TRACE(faults[first].second);
        // The faults cannot be undone, so every round starts again from the valid binding.
        Json json = fullBinding();
        // Applies this fault and all later ones together. That works because each touches its own
        // root key, so none hides or repairs another.
        for (std::size_t index = first; index < count; ++index) faults[index].first(json);
        try {
            SemanticQueryBindingV2::fromJson(json);
            ADD_FAILURE() << "read";
        } catch (const QueryBindingFormatError& error) {
            // Naming a later fault here means that two reading steps have changed places, even if
            // each rule still works by itself.
            EXPECT_EQ(error.message().toStdString(), faults[first].second);
        }
    }
}
