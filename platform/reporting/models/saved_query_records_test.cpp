/*
 * Checks the reading of the query management payload and its rows, of saved query sources and of
 * query verdicts, and the JSON, equality and hash of a draft result. Two kinds of failure are kept
 * apart: the payload raises FormatError when a required key is missing or null, and
 * ReportingTypeError when a value is present but of the wrong kind. Rows and sources also differ
 * in strictness: a row takes 2.0 as its revision, a source refuses it. The helpers `row` and
 * `source` parse and read in one call, so the expectations can wrap them directly.
 */
#include "platform/reporting/models/saved_query_records.h"
#include "platform/common/error_kinds.h"
#include "platform/reporting/models/query_management_records.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

QueryManagementRow row(const char* text) { return QueryManagementRow::fromJson(Json::parse(text)); }
StatisticalSavedQuerySource source(const char* text) { return StatisticalSavedQuerySource::fromJson(Json::parse(text)); }

TEST(QueryManagementPayloadTest, BothKeysAreRequired) {
    // A key present with null is treated like an absent one, so both forms are listed for each of
    // the two keys.
    for (const char* text : {R"({"queries": []})", R"({"workspaceActions": {}})", R"({"workspaceActions": null, "queries": []})",
                             R"({"workspaceActions": {}, "queries": null})", "{}"}) {
        SCOPED_TRACE(text);
        // Caught by hand instead of with EXPECT_THROW because the message is compared too. A read
        // that does not throw reaches ADD_FAILURE, which records the failure and lets the loop go
        // on to the next text.
        try {
            QueryManagementPayload::fromJson(Json::parse(text));
            ADD_FAILURE() << "read";
        } catch (const FormatError& error) {
            EXPECT_EQ(error.message(), "Invalid query management response contract: workspaceActions and queries are required.");
        }
    }
}

TEST(QueryManagementPayloadTest, ReadsActionsAndRowsAndRefusesWrongKinds) {
    // An empty object and an empty list are present values, so they pass where null did not; the
    // actions then default to denied.
    const auto empty = QueryManagementPayload::fromJson(Json::parse(R"({"workspaceActions": {}, "queries": []})"));
    EXPECT_TRUE(empty.queries.isEmpty());
    EXPECT_FALSE(empty.workspaceActions.canCreateQuery);
    const auto payload = QueryManagementPayload::fromJson(Json::parse(
        R"({"workspaceActions": {"canCreateQuery": true, "canViewManagement": true}, "queries": [{"id": "q1"}, {"uuid": "q2"}]})"));
    EXPECT_TRUE(payload.workspaceActions.canCreateQuery);
    // An ASSERT, because going on with fewer rows would index past the end of the list.
    ASSERT_EQ(payload.queries.size(), 2);
    EXPECT_EQ(payload.queries[0].id, "q1");
    // This query has no `id`, so its id comes from `uuid`.
    EXPECT_EQ(payload.queries[1].id, "q2");
    // The text "true" is not the JSON true and grants nothing.
    EXPECT_FALSE(
        QueryManagementPayload::fromJson(Json::parse(R"({"workspaceActions": {"canCreateQuery": "true"}, "queries": []})"))
            .workspaceActions.canCreateQuery);
    // In the last text a single entry that is no object fails the whole payload, where a source's
    // `outputSchema` merely skips such an entry.
    for (const char* text : {R"({"workspaceActions": [], "queries": []})", R"({"workspaceActions": {}, "queries": {}})",
                             R"({"workspaceActions": {}, "queries": [{"id": "q1"}, "q2"]})"}) {
        EXPECT_THROW(QueryManagementPayload::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
}

TEST(QueryManagementRowTest, FieldRules) {
    struct Case {
        const char* json;
        const char* id;
        qint64 revision;
        bool compatible;
        bool canPreview;
    };
    // Revisions lose their fraction toward zero: 3.7 gives 3, and -2.5 gives -2, not -3. A numeric
    // id becomes text and wins over the uuid, while a null id gives way to it. Compatibility has
    // two defaults: a missing or null object means compatible, but an empty object means not
    // compatible.
    const Case cases[] = {
        {R"({})", "", 1, true, false},
        {R"({"uuid": "u1", "revision": 3.7})", "u1", 3, true, false},
        {R"({"id": 12, "uuid": "u1", "revision": 2.0})", "12", 2, true, false},
        {R"({"id": null, "uuid": "u1", "revision": -2.5, "simpleCompatibility": null})", "u1", -2, true, false},
        {R"({"simpleCompatibility": {}, "allowedActions": {"canPreview": true}})", "", 1, false, true},
        {R"({"simpleCompatibility": {"compatible": true}, "allowedActions": {"canPreview": "true"}})", "", 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = row(c.json);
        EXPECT_EQ(read.id, c.id);
        EXPECT_EQ(read.revision, c.revision);
        EXPECT_EQ(read.simpleCompatibility.compatible, c.compatible);
        EXPECT_EQ(read.allowedActions.canPreview, c.canPreview);
    }
    const auto full = row(R"({"code": "c", "applicationCode": "app", "semanticModelCode": 5,
        "simpleCompatibility": {"compatible": false, "incompatibilityCode": "MULTI_ROOT"},
        "allowedActions": {"canEdit": true, "canDuplicate": true, "canDelete": false}, "parameters": [1, {"code": "p"}]})");
    EXPECT_EQ(full.semanticModelCode, "5");
    EXPECT_EQ(full.simpleCompatibility.incompatibilityCode, QString("MULTI_ROOT"));
    EXPECT_TRUE(full.allowedActions.canEdit);
    EXPECT_TRUE(full.allowedActions.canDuplicate);
    EXPECT_FALSE(full.allowedActions.canDelete);
    // The bare number 1 is kept as an entry beside the object, so the size is 2.
    EXPECT_EQ(full.parameters.size(), 2);
}

TEST(QueryManagementRowTest, WrongKindsFailTheRead) {
    // Each text spoils one field and leaves the others out. Since "{}" reads without error in the
    // table above, a throw here can be laid to that one field. Not all texts are lenient:
    // `semanticModelCode` turns 5 into "5", but `outputShape` and `incompatibilityCode` refuse a
    // 4.
    for (const char* text :
         {R"({"description": "plain"})", R"({"name": "plain"})", R"({"revision": "3"})", R"({"simpleCompatibility": true})",
          R"({"allowedActions": []})", R"({"parameters": {}})", R"({"outputSchema": {}})", R"({"queryBinding": []})",
          R"({"outputShape": 4})", R"({"fieldsCount": "2"})", R"({"simpleCompatibility": {"incompatibilityCode": 4}})"}) {
        EXPECT_THROW(row(text), ReportingTypeError) << text;
    }
}

TEST(QueryManagementRowTest, LocalizedNameFallsBackToArabicThenEnglishThenCode) {
    struct Case {
        const char* name;
        const char* language;
        const char* expected;
    };
    // An entry that is present but empty still counts: with "en" asked and only an empty Arabic
    // name, the answer is the empty text and the code is not reached. A null entry is passed over,
    // so the third row moves on from Arabic to English.
    const Case cases[] = {
        {R"({"ar": "عربي", "en": "English"})", "ku", "عربي"},
        {R"({"ar": "عربي", "en": "English", "ku": "کوردی"})", "ku", "کوردی"},
        {R"({"en": "English", "ar": null})", "tr", "English"},
        {R"({"ar": ""})", "en", ""},
        {R"({})", "ar", "the-code"},
    };
    for (const Case& c : cases) {
        // The braced pairs build a JSON object. The code differs from all the names in the table,
        // so falling back to it cannot be mistaken for a name.
        Json json{{"code", "the-code"}, {"name", Json::parse(c.name)}};
        EXPECT_EQ(QueryManagementRow::fromJson(json).localizedName(c.language), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST(StatisticalSavedQuerySourceTest, CanUseRule) {
    struct Case {
        const char* json;
        bool canUse;
    };
    // A `canUse` of false is overruled by an actions object, even an empty one, unless
    // `canPreview` is false. Null in place of that object grants nothing, nor does the text "true"
    // as `canUse`.
    const Case cases[] = {
        {R"({"canUse": true})", true},
        {R"({"canUse": false, "allowedActions": {"canPreview": true}})", true},
        {R"({"canUse": false, "allowedActions": {}})", true},
        {R"({"allowedActions": {"canPreview": false}})", false},
        {R"({"canUse": "true"})", false},
        {R"({"allowedActions": null})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(source(c.json).canUse, c.canUse) << c.json;
}

TEST(StatisticalSavedQuerySourceTest, FieldsAndTheIntegerRevision) {
    const auto read =
        source(R"({"code": "c", "name": {"en": "E", "ar": 3}, "id": "q-1", "outputSchema": [{"code": "a"}, "x", {"code": "b"}],
                                 "revision": 4})");
    EXPECT_EQ(read.savedQueryRef, "q-1");
    EXPECT_EQ(read.outputShape, "ROWSET");
    EXPECT_EQ(read.name.value("ar"), "3");
    // The "x" between the two objects is skipped, which moves the schema entry "b" from position 2
    // to position 1.
    ASSERT_EQ(read.outputSchema.size(), 2);
    EXPECT_EQ(read.outputSchema[1]["code"], "b");
    EXPECT_EQ(read.revision, 4);
    // An explicit reference wins over the id, which served as the reference above.
    EXPECT_EQ(source(R"({"savedQueryRef": "ref", "id": "q-1", "outputShape": "SCALAR"})").savedQueryRef, "ref");
    EXPECT_EQ(source("{}").revision, 1);
    // A management row reads the same 2.0 as 2; here the revision must be a JSON integer.
    EXPECT_THROW(source(R"({"revision": 2.0})"), ReportingTypeError);
    EXPECT_THROW(source(R"({"outputSchema": {}})"), ReportingTypeError);
    EXPECT_THROW(source(R"({"name": "n"})"), ReportingTypeError);
}

TEST(SavedQueryDraftResultTest, JsonInOrderEqualityAndHash) {
    const SavedQueryDraftResult result{.queryUuid = "q", .revision = 3, .queryFingerprint = "", .noOp = false};
    // Comparing the dumped text and not the JSON value also fixes the key order: sorted keys would
    // put `noOp` first.
    EXPECT_EQ(result.toJson().dump(), R"({"queryUuid":"q","revision":3,"queryFingerprint":"","noOp":false})");
    // Each of these differs from `result` in exactly one field, so a field left out of the
    // comparison would make one of them equal.
    const SavedQueryDraftResult others[] = {{"r", 3, "", false}, {"q", 4, "", false}, {"q", 3, "f", false}, {"q", 3, "", true}};
    for (const auto& other : others) EXPECT_NE(result, other) << other.toJson().dump();
    // Two separately built but equal results must end up as one element, which takes equality and
    // hash together.
    QSet<SavedQueryDraftResult> set{result, SavedQueryDraftResult{"q", 3, "", false}};
    EXPECT_EQ(set.size(), 1);
}

TEST(StatisticalQueryValidationTest, FieldRules) {
    struct Case {
        const char* json;
        bool valid;
        const char* path;
        std::optional<QString> fingerprint;
    };
    // With both spellings given, the camel-case "f1" wins. The fingerprint is read whether or not
    // the query is valid, as the second row shows, where the text "true" does not count as valid.
    // A null error behaves like a missing one and leaves the path empty.
    const Case cases[] = {
        {R"({"valid": true, "queryFingerprint": "f1", "query_fingerprint": "f2"})", true, "", QString("f1")},
        {R"({"valid": "true", "query_fingerprint": "f2"})", false, "", QString("f2")},
        {R"({"error": {"path": "members[0]", "code": "UNKNOWN_MEMBER"}})", false, "members[0]", std::nullopt},
        {R"({"error": null, "queryFingerprint": null})", false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = StatisticalQueryValidation::fromJson(Json::parse(c.json));
        EXPECT_EQ(read.valid, c.valid) << c.json;
        EXPECT_EQ(read.path, c.path) << c.json;
        EXPECT_EQ(read.queryFingerprint, c.fingerprint) << c.json;
    }
    // Only null or absence excuses a missing error object; a text in its place is refused.
    EXPECT_THROW(StatisticalQueryValidation::fromJson(Json::parse(R"({"error": "bad"})")), ReportingTypeError);
}

}  // namespace
