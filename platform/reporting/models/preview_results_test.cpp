/*
 * Pins down how preview replies are read, mostly with tables that pair a short JSON text with the
 * expected fields. The table loops stream that JSON into their checks, so a failing row identifies
 * itself. Together the cases draw the line between tolerated and rejected input: list elements
 * that are no objects are dropped, while a container of the wrong kind throws ReportingTypeError.
 */
#include "platform/reporting/models/preview_results.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

using Status = StatisticalBlockResultStatus;

TEST(StatisticalBlockResultTest, StatusAndErrorRules) {
    struct Case {
        const char* json;
        Status status;
        const char* errorCode;
    };
    // The status follows content rather than the text "OK": a summary or a series gives success,
    // and "junk" is dropped, which leaves the block empty. A mixed-case "eRRor" wins even though a
    // row is present. The last two rows show that a null inner code yields to the flat one, and
    // that an inner code without an error status leaves the block empty.
    const Case cases[] = {
        {R"({"status": "eRRor", "data": {"rows": [{"a": 1}]}})", Status::error, ""},
        {R"({"status": "OK", "data": {"summary": {"n": 1}}})", Status::success, ""},
        {R"({"data": {"series": [{"x": 1}]}})", Status::success, ""},
        {R"({"data": {"rows": ["junk"]}})", Status::empty, ""},
        {R"({})", Status::empty, ""},
        {R"({"status": "ERROR", "error": {"code": null}, "error_code": "FLAT"})", Status::error, "FLAT"},
        {R"({"error": {"code": "INNER"}, "error_code": "FLAT"})", Status::empty, "INNER"},
    };
    for (const Case& c : cases) {
        const auto block = StatisticalBlockResult::fromJson(Json::parse(c.json));
        EXPECT_EQ(block.status, c.status) << c.json;
        EXPECT_EQ(block.errorCode, c.errorCode) << c.json;
    }
    // The two flat fallbacks are reached differently: error.path is present but null, while
    // error.message is missing.
    const auto flat =
        StatisticalBlockResult::fromJson(Json::parse(R"({"error_path": "p", "error_message": "m", "error": {"path": null}})"));
    EXPECT_EQ(flat.errorPath, "p");
    EXPECT_EQ(flat.errorMessage, "m");
    // Empty containers are not interchangeable: [] is refused where an object is expected, and {}
    // where a list is.
    for (const char* text :
         {R"({"data": []})", R"({"data": {"summary": []}})", R"({"data": {"rows": {}}})", R"({"error": "x"})"}) {
        EXPECT_THROW(StatisticalBlockResult::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
    EXPECT_EQ(toString(Status::empty), "StatisticalBlockResultStatus.empty");
}

TEST(StatisticalReportPreviewTest, BlocksInReplyOrder) {
    // "z" comes before "a" so that a container sorting its keys would fail the order check below.
    const auto preview =
        StatisticalReportPreview::fromJson(Json::parse(R"({"blockResults": {"z": {}, "a": {"status": "ERROR"}}})"));
    // ASSERT rather than EXPECT, because the next lines index entries 0 and 1.
    ASSERT_EQ(preview.blockResults.size(), 2u);
    EXPECT_EQ(preview.blockResults.entries()[0].first, "z");
    EXPECT_EQ(preview.blockResults.entries()[1].second.status, Status::error);
    // A null "blockResults" reads like a missing one, while a number as a block is an error.
    EXPECT_TRUE(StatisticalReportPreview::fromJson(Json::parse(R"({"blockResults": null})")).blockResults.isEmpty());
    EXPECT_THROW(StatisticalReportPreview::fromJson(Json::parse(R"({"blockResults": {"a": 1}})")), ReportingTypeError);
}

TEST(SavedQueryPreviewResultTest, BlockObjectAndMetadataSource) {
    struct Case {
        const char* json;
        qsizetype rows;
        Json metadata;
    };
    // In order: a block wrapped in "data"; top-level rows, which supply metadata but are not
    // counted as rows; the reply itself as the block; and metadata without "data" or "rows" beside
    // it, which is dropped.
    const Case cases[] = {
        {R"({"status": "SUCCESS", "data": {"status": "ok", "data": {"rows": [{"a": 1}], "metadata": {"rowCount": 1}}}})", 1,
         Json{{"rowCount", 1}}},
        {R"({"rows": [{"a": 1}, {"a": 2}], "metadata": {"truncated": true}})", 0, Json{{"truncated", true}}},
        {R"({"data": {"rows": [{"a": 1}], "metadata": {"m": 1}}})", 1, Json{{"m", 1}}},
        {R"({"metadata": {"m": 1}})", 0, Json::object()},
    };
    for (const Case& c : cases) {
        const auto result = SavedQueryPreviewResult::fromJson(Json::parse(c.json));
        EXPECT_EQ(result.rows().size(), c.rows) << c.json;
        EXPECT_EQ(result.metadata, c.metadata) << c.json;
    }
    EXPECT_EQ(SavedQueryPreviewResult::fromJson(Json::object()).status, "SUCCESS");
}

TEST(SavedQueryPreviewResultTest, ErrorEmptyEqualityAndHash) {
    struct Case {
        const char* json;
        bool isError;
        bool isEmpty;
    };
    // "invalid" is an error although its summary makes the block a success. "Error" has no content
    // yet must not count as empty. In the fourth row only the wrapped block reports the error, as
    // the reply has no status of its own.
    const Case cases[] = {
        {R"({"status": "invalid", "data": {"summary": {"n": 1}}})", true, false},
        {R"({"status": "Error"})", true, false},
        {R"({"status": "SUCCESS"})", false, true},
        {R"({"data": {"status": "ERROR", "data": {}}})", true, false},
        {R"({"data": {"rows": [{"a": 1}]}})", false, false},
    };
    for (const Case& c : cases) {
        const auto result = SavedQueryPreviewResult::fromJson(Json::parse(c.json));
        EXPECT_EQ(result.isError(), c.isError) << c.json;
        EXPECT_EQ(result.isEmpty(), c.isEmpty) << c.json;
    }
    // "data" has no "status" here, so the reply itself is the block and its top-level
    // error_message is the one that gets read.
    const auto base =
        Json::parse(R"({"status": "SUCCESS", "data": {"rows": [{"a": 1}], "metadata": {"m": 1}}, "error_message": "one"})");
    auto otherMessage = base;
    otherMessage["error_message"] = "two";
    const auto first = SavedQueryPreviewResult::fromJson(base);
    EXPECT_EQ(first, SavedQueryPreviewResult::fromJson(otherMessage));
    EXPECT_EQ(qHash(first), qHash(SavedQueryPreviewResult::fromJson(otherMessage)));
    // Each pointer alters one compared part: a cell, a metadata value or the reply status. Hashes
    // are not compared, since changing a cell leaves the sizes, and so the hash, as they were.
    for (const char* change : {"/data/rows/0/a", "/data/metadata/m", "/status"}) {
        auto changed = base;
        changed[Json::json_pointer(change)] = "changed";
        EXPECT_NE(first, SavedQueryPreviewResult::fromJson(changed)) << change;
    }
}

TEST(DocumentPreviewSafeMetadataTest, FromRawMetadata) {
    struct Case {
        const char* json;
        std::optional<qint64> rowCount;
        std::optional<bool> truncated;
        std::optional<qint64> duration;
    };
    // A null rowCount falls through to row_count and gives 4, but the unreadable duration "x" does
    // not fall through to 9. Both 7.5 and 3.0 give no count. `truncated` is unset only for the
    // empty object; the number 1 reads as false.
    const Case cases[] = {
        {R"({})", std::nullopt, std::nullopt, std::nullopt},
        {R"({"row_count": "12", "truncated": "TRUE"})", 12, true, std::nullopt},
        {R"({"rowCount": 7.5, "truncated": false, "execution_ms": 30})", std::nullopt, false, 30},
        {R"({"rowCount": null, "row_count": 4, "executionDurationMs": "x", "execution_ms": 9})", 4, false, std::nullopt},
        {R"({"rowCount": 3.0, "truncated": 1, "executionDurationMs": 15})", std::nullopt, false, 15},
    };
    for (const Case& c : cases) {
        const auto safe = DocumentPreviewSafeMetadata::fromRawMetadata(Json::parse(c.json));
        EXPECT_EQ(safe.rowCount, c.rowCount) << c.json;
        EXPECT_EQ(safe.truncated, c.truncated) << c.json;
        EXPECT_EQ(safe.executionDurationMs, c.duration) << c.json;
    }
}

TEST(ReportPreviewResultTest, ProjectionsAndKinds) {
    // "junk" is dropped, so the third element becomes projection 1. Its numeric bindingId turns
    // into the text "7", and the column 2, being no object, is dropped too.
    const auto preview = ReportPreviewResult::fromJson(Json::parse(R"({"reportUuid": "r", "revision": 2,
        "projections": [{"bindingId": "b1", "kind": "FIELD", "value": 5}, "junk",
                        {"bindingId": 7, "columns": [{"c": 1}, 2], "rows": [{"r": 1}], "series": []}]})"));
    ASSERT_EQ(preview.projections.size(), 2);
    EXPECT_EQ(preview.projections[0].value, Json(5));
    EXPECT_EQ(preview.projections[1].bindingId, "7");
    EXPECT_FALSE(preview.projections[1].value.has_value());
    EXPECT_EQ(preview.projections[1].columns.size(), 1);
    // The revision has no field in the result, yet a quoted one still fails the reply.
    for (const char* text : {R"({"projections": {}})", R"({"revision": "2"})", R"({"projections": [{"rows": {}}]})"}) {
        EXPECT_THROW(ReportPreviewResult::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
}

}  // namespace
