/*
 * Checks the launch context in three steps: a complete detail, the defaults and conversions for id
 * and revision, and the kinds that must throw. The table loops use SCOPED_TRACE to tie a failure
 * to its JSON text.
 */
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

TEST(QueryEditorLaunchContextTest, ReadsQueryDetail) {
    const auto context = QueryEditorLaunchContext::fromQueryAsset(Json::parse(R"({"id": "q-1", "uuid": "u-1", "code": "MONTHLY",
        "name": {"en": "Monthly", "ar": "شهري"}, "description": {"en": "d"}, "applicationCode": "laboratory",
        "semanticModelCode": "lab_requests", "queryBinding": {"version": 2, "rootEntity": " x"}, "revision": 4, "parameters": []})"));
    EXPECT_EQ(context.id, "q-1");
    EXPECT_EQ(context.code, "MONTHLY");
    EXPECT_EQ(context.name, (LabelMap{{"en", "Monthly"}, {"ar", "شهري"}}));
    EXPECT_EQ(context.applicationCode, "laboratory");
    EXPECT_EQ(context.semanticModelCode, "lab_requests");
    // Comparing the dump covers key order and the leading space in " x", so any reordering or
    // trimming of the stored binding would show.
    EXPECT_EQ(context.queryBinding.dump(), R"({"version":2,"rootEntity":" x"})");
    EXPECT_EQ(context.revision, 4);
    EXPECT_EQ(queryEditorModeText(context.mode), "QueryEditorMode.simple");
}

TEST(QueryEditorLaunchContextTest, IdAndRevisionRules) {
    struct Row {
        const char* json;
        const char* id;
        qint64 revision;
    };
    // Fractions are cut toward zero: 3.7 gives 3, and -2.5 gives -2, not -3. A null revision gives
    // the default 1, as a missing one does, and the numeric uuid 12 becomes "12".
    const Row rows[] = {
        {R"({"uuid": "u-1"})", "u-1", 1},        {R"({"id": null, "uuid": 12})", "12", 1},
        {R"({"id": 7, "uuid": "u-1"})", "7", 1}, {R"({})", "", 1},
        {R"({"revision": 3.7})", "", 3},         {R"({"revision": -2.5})", "", -2},
        {R"({"revision": null})", "", 1},        {R"({"revision": 9})", "", 9},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        const auto context = QueryEditorLaunchContext::fromQueryAsset(Json::parse(row.json));
        EXPECT_EQ(context.id, row.id);
        EXPECT_EQ(context.revision, row.revision);
        // No row has a binding or a name, so both must keep their empty defaults throughout.
        EXPECT_EQ(context.queryBinding, Json::object());
        EXPECT_TRUE(context.name.isEmpty());
    }
}

TEST(QueryEditorLaunchContextTest, WrongKindsFail) {
    // `description` and `parameters` are not stored but must still fail. 1e300 is a number, so it
    // passes the kind check and fails on range instead.
    const char* const failing[] = {R"({"name": "Monthly"})",  R"({"revision": "3"})",    R"({"revision": true})",
                                   R"({"description": "d"})", R"({"queryBinding": []})", R"({"parameters": {}})",
                                   R"({"revision": 1e300})",  R"({"name": ["Monthly"]})"};
    for (const char* text : failing) {
        SCOPED_TRACE(text);
        EXPECT_THROW(QueryEditorLaunchContext::fromQueryAsset(Json::parse(text)), ReportingTypeError);
    }
}
