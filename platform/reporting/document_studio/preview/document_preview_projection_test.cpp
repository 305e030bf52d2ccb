/*
 * Checks how a saved query's answer turns into the scalar, table or chart part of a preview, and
 * how failures turn into a code and a message key. The projection tests share one path: binding()
 * describes the report object, result() wraps a few parts in a full answer, and projectSuccess
 * combines both with the fields of schema() or with no schema. The expected texts follow from the
 * formats in schema() and from the optional spec of the binding, so a change to either shifts
 * several expectations at once. The last two tests cover error mapping and the refusal to
 * serialise.
 */
#include "platform/reporting/document_studio/preview/document_preview_projection.h"

#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"
#include "platform/common/error_kinds.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

using documents::CompiledOutputSchema;
using documents::DocumentStudioReportBinding;
using documents::ReportObjectKind;

// A table maps each field to "column", while other kinds repeat the field's own name, so a chart
// of "day" and "count" maps day to day and count to count. Only a scalar is bound with cardinality
// one.
DocumentStudioReportBinding binding(ReportObjectKind kind, QStringList fields, std::optional<Json> spec = std::nullopt) {
    QList<documents::FieldMapping> mappings;
    for (const QString& f : fields) mappings.append({f, kind == ReportObjectKind::table ? QStringLiteral("column") : f});
    return DocumentStudioReportBinding(
        QStringLiteral("o1"), QStringLiteral("o1"), QStringLiteral("q1"), kind,
        kind == ReportObjectKind::scalar ? documents::BindingCardinality::one : documents::BindingCardinality::many, mappings,
        Json::object(), std::move(spec));
}

// The answer of a saved query whose block has the given status and parts.
SavedQueryPreviewResult result(const Json& parts) {
    Json block = Json::object();
    // The status falls back to "success" when the parts leave it out.
    block["status"] = parts.value("status", "success");
    block["data"] = Json::object();
    // Only parts that are given are copied, so a block without a summary differs from one with an
    // empty summary.
    for (const char* key : {"summary", "rows", "series"}) {
        if (parts.contains(key)) block["data"][key] = parts[key];
    }
    if (parts.contains("error")) block["error"] = parts["error"];
    Json answer = Json::object();
    // The outer status stays "SUCCESS" even when the block says "error", so the error case
    // exercises the status of the block and not a failed answer.
    answer["status"] = "SUCCESS";
    answer["data"] = std::move(block);
    return SavedQueryPreviewResult::fromJson(answer);
}

// The three fields cover three kinds of presentation. "amount" has a decimal format without a
// number of places, so 5 shows as "5.00"; "weight" has a unit and no format, so 3 shows as "3 kg";
// "name" has neither and keeps its raw value.
CompiledOutputSchema schema() {
    return CompiledOutputSchema::fromJson(
        Json{{"fields", Json::array({{{"code", "amount"}, {"dataType", "decimal"}, {"format", {{"kind", "decimal"}}}},
                                     {{"code", "weight"}, {"dataType", "decimal"}, {"unit", "kg"}},
                                     {{"code", "name"}, {"dataType", "text"}}})}});
}

// Besides the order of lookup, the rows fix the order of the formatting options. A formatterConfig
// of kind integer beats the formatter CURRENCY_USD, so 5 shows as "5" and not "5.00 USD"; a
// formatter_config of kind percent beats a formatter map of kind text and gives "5%". With no
// option at all the schema's format applies.
TEST(DocumentPreviewProjection, ScalarTakesTheSummaryFirstThenTheFirstRow) {
    const CompiledOutputSchema fields = schema();
    // A row with neither value nor code stands for an empty result: the projection succeeds and
    // has nothing to show. That differs from a field missing in a successful block, which is a
    // mismatch.
    const struct {
        const char* name;
        Json block;
        const char* field;
        std::optional<Json> spec;
        Json value;  // null with a code: failure
        const char* code;
    } rows[] = {
        {"summary wins",
         {{"status", "success"}, {"summary", {{"amount", 5}}}, {"rows", {{{"amount", 9}}}}},
         "amount",
         std::nullopt,
         "5.00",
         nullptr},
        {"first row",
         {{"status", "success"}, {"rows", {{{"amount", 9}}, {{"amount", 1}}}}},
         "amount",
         std::nullopt,
         "9.00",
         nullptr},
        {"in neither",
         {{"status", "success"}, {"summary", {{"x", 1}}}, {"rows", {{{"y", 9}}}}},
         "amount",
         std::nullopt,
         nullptr,
         "PREVIEW_PAYLOAD_SCHEMA_MISMATCH"},
        {"no rows, summary without it",
         {{"status", "success"}, {"summary", {{"x", 1}}}},
         "amount",
         std::nullopt,
         nullptr,
         "PREVIEW_PAYLOAD_SCHEMA_MISMATCH"},
        {"empty result", {{"status", "empty"}}, "amount", std::nullopt, nullptr, nullptr},
        {"error block",
         {{"status", "error"}, {"error", {{"code", "dataset_timeout"}}}},
         "amount",
         std::nullopt,
         nullptr,
         "DATASET_TIMEOUT"},
        {"formatterConfig before formatter",
         {{"status", "success"}, {"summary", {{"amount", 5}}}},
         "amount",
         Json{{"formatter", "CURRENCY_USD"}, {"formatterConfig", {{"kind", "integer"}}}},
         "5",
         nullptr},
        {"formatter_config before a map formatter",
         {{"status", "success"}, {"summary", {{"amount", 5}}}},
         "amount",
         Json{{"formatter", {{"kind", "text"}}}, {"formatter_config", {{"kind", "percent"}}}},
         "5%",
         nullptr},
        {"map formatter",
         {{"status", "success"}, {"summary", {{"amount", 5}}}},
         "amount",
         Json{{"formatter", {{"kind", "percent"}}}},
         "5%",
         nullptr},
        {"legacy formatter",
         {{"status", "success"}, {"summary", {{"amount", 5}}}},
         "amount",
         Json{{"formatter", "CURRENCY_USD"}},
         "5.00 USD",
         nullptr},
        {"raw without presentation", {{"status", "success"}, {"summary", {{"name", 5}}}}, "name", std::nullopt, 5, nullptr},
    };
    for (const auto& row : rows) {
        // The same schema goes with every row, so a spec that wins has to override the decimal
        // format of "amount".
        const auto projection = DocumentPreviewProjectionService::projectSuccess(
            binding(ReportObjectKind::scalar, {QString::fromLatin1(row.field)}, row.spec), QStringLiteral("en"), &fields,
            result(row.block));
        EXPECT_EQ(projection.kind, ReportObjectKind::scalar) << row.name;
        EXPECT_EQ(projection.succeeded, row.code == nullptr) << row.name;
        EXPECT_EQ(projection.value, row.value) << row.name;
        // A projection without a code compares equal to the empty text of a row without one. The
        // error block also shows that codes are brought to upper case: "dataset_timeout" comes out
        // as "DATASET_TIMEOUT".
        EXPECT_EQ(projection.code.value_or(QString()), QString::fromLatin1(row.code ? row.code : "")) << row.name;
    }
}

// Raw values and display texts live side by side: the mapped fields keep what the query sent, and
// formatted ones get a second entry under "displayValues".
TEST(DocumentPreviewProjection, TableKeepsMappedFieldsAndAddsDisplayValuesWhereFormatted) {
    const CompiledOutputSchema fields = schema();
    // Both spellings of the key, "fieldKey" and "field_key", must reach their column. The third
    // column has an empty key, and its formatter must leave the output untouched.
    const Json spec{{"columns", Json::array({{{"fieldKey", "name"}, {"formatter", {{"kind", "text"}}}},
                                             {{"field_key", "amount"}, {"formatterConfig", {{"kind", "integer"}}}},
                                             {{"fieldKey", ""}, {"formatter", "DECIMAL"}}})}};
    // "name" is mapped twice but may appear only once in a row. "plain" is unknown to the schema
    // and has no column in the spec, so it is kept without a display text.
    const auto table = binding(ReportObjectKind::table, {"name", "amount", "weight", "plain", "name"}, spec);
    const auto projection = DocumentPreviewProjectionService::projectSuccess(
        table, QStringLiteral("en"), &fields,
        result({{"status", "success"},
                {"rows", {{{"amount", 2.5}, {"name", "A"}, {"other", 1}, {"plain", 4}, {"weight", 3}}, {{"plain", 8}}}}}));
    ASSERT_TRUE(projection.succeeded);
    ASSERT_EQ(projection.rows.size(), 2);
    // Keys follow the order of the mapping, not of the payload, and the unmapped "other" is
    // dropped. The integer format shows 2.5 as "3" while the raw 2.5 stays; "weight" gets its text
    // from the unit alone.
    EXPECT_EQ(projection.rows[0].dump(), R"({"name":"A","amount":2.5,"weight":3,"plain":4,)"
                                         R"("displayValues":{"name":"A","amount":"3","weight":"3 kg"}})");
    // Mapped fields that a later row lacks are left out, not filled with null, and a row with
    // nothing formatted has no "displayValues" at all.
    EXPECT_EQ(projection.rows[1].dump(), R"({"plain":8})");

    // The first row decides whether the payload fits. It holds no mapped field here, so the answer
    // is a mismatch although the second row has a "name".
    const auto mismatch = DocumentPreviewProjectionService::projectSuccess(
        table, QStringLiteral("en"), &fields, result({{"status", "success"}, {"rows", {{{"other", 1}}, {{"name", "B"}}}}}));
    EXPECT_EQ(mismatch.code, QStringLiteral("PREVIEW_PAYLOAD_SCHEMA_MISMATCH"));
    EXPECT_EQ(mismatch.localizationKey, QStringLiteral("document_preview_payload_mismatch"));
    // A mismatch hands over no rows, not even the one that would have fitted.
    EXPECT_TRUE(mismatch.rows.isEmpty());
    // No rows because the block is empty counts as success, so it must not be confused with a
    // mismatch.
    const auto empty =
        DocumentPreviewProjectionService::projectSuccess(table, QStringLiteral("en"), &fields, result({{"status", "empty"}}));
    EXPECT_TRUE(empty.succeeded);
    EXPECT_TRUE(empty.rows.isEmpty());
}

// A point needs just one mapped field to be accepted: {"count":5} passes without a "day". Unmapped
// members such as "x" are removed, and a first item with nothing but those is a mismatch.
TEST(DocumentPreviewProjection, ChartUsesTheSeriesBeforeTheRows) {
    const auto chart = binding(ReportObjectKind::chart, {"day", "count"});
    const struct {
        const char* name;
        Json block;
        const char* series;  // dump of the series, or null for a mismatch
    } rows[] = {
        {"series win",
         {{"status", "success"}, {"series", {{{"day", "d1"}, {"count", 2}, {"x", 0}}}}, {"rows", {{{"day", "r"}}}}},
         R"([{"day":"d1","count":2}])"},
        {"rows when no series", {{"status", "success"}, {"rows", {{{"count", 5}}}}}, R"([{"count":5}])"},
        {"first item without mapped fields", {{"status", "success"}, {"series", {{{"x", 1}}}}}, nullptr},
        {"empty", {{"status", "empty"}}, "[]"},
    };
    for (const auto& row : rows) {
        // The chart is projected without a schema, so a null pointer has to be accepted here.
        const auto projection =
            DocumentPreviewProjectionService::projectSuccess(chart, QStringLiteral("en"), nullptr, result(row.block));
        EXPECT_EQ(projection.succeeded, row.series != nullptr) << row.name;
        // For a mismatch the failed outcome is all that is checked.
        if (row.series == nullptr) continue;
        // The points are gathered into one array so that the dump compares their number, their
        // order and the order of their keys together.
        Json series = Json::array();
        for (const Json& point : projection.series) series.push_back(point);
        EXPECT_EQ(series.dump(), row.series) << row.name;
    }
}

// A known code decides even when the status has a meaning of its own: SCOPE_VIOLATION with 403
// stays a scope error, while the unknown NOPE with 403 becomes PERMISSION_DENIED. With 500, which
// has no mapping either, the general failure is left.
TEST(DocumentPreviewProjection, MapErrorLooksUpTheCodeBeforeTheStatus) {
    // mapError takes a std::exception_ptr, so the exception is wrapped without being thrown in the
    // test.
    const auto api = [](const char* code, int status) {
        return std::make_exception_ptr(NuvraApiException(ApiError{QString::fromLatin1(code), QStringLiteral("d"), status}));
    };
    // The last row carries a known code as the message of an ordinary exception. It still ends in
    // the general failure, because such a message is not read as a code.
    const struct {
        const char* name;
        std::exception_ptr error;
        const char* code;
        const char* key;
    } rows[] = {
        {"code wins over 403", api("SCOPE_VIOLATION", 403), "SCOPE_VIOLATION", "document_preview_scope_denied"},
        {"unknown code and 504", api("GATEWAY", 504), "DATASET_TIMEOUT", "document_preview_timeout"},
        {"unknown code and 403", api("NOPE", 403), "PERMISSION_DENIED", "document_preview_permission_denied"},
        {"unknown code and 500", api("NOPE", 500), "DOCUMENT_PREVIEW_FAILED", "document_preview_failed"},
        {"parameter code", api("undefined_parameter", 400), "INVALID_PARAMETER_VALUE", "document_preview_invalid_parameter"},
        {"validation code", std::make_exception_ptr(documents::DocumentStudioValidationException("FORBIDDEN_ALL_ZERO_UUID", "m")),
         "MISSING_QUERY_VERSION", "document_preview_missing_query"},
        {"validation code of no row", std::make_exception_ptr(documents::DocumentStudioValidationException("OTHER", "m")),
         "DOCUMENT_PREVIEW_FAILED", "document_preview_failed"},
        {"plain exception object", std::make_exception_ptr(StateError("DATASET_TIMEOUT")), "DOCUMENT_PREVIEW_FAILED",
         "document_preview_failed"},
    };
    // The text overload ignores surrounding blanks and letter case when it looks up a code.
    EXPECT_EQ(DocumentPreviewProjectionService::mapError(QStringLiteral("  unknown_mapped_field ")),
              (DocumentPreviewError{"INVALID_FIELD_MAPPING", "document_preview_invalid_mapping"}));
    for (const auto& row : rows) {
        EXPECT_EQ(DocumentPreviewProjectionService::mapError(row.error), (DocumentPreviewError{row.code, row.key})) << row.name;
    }
    // projectFailure translates the code, here from "shape_mismatch_chart" to
    // "INVALID_FIELD_MAPPING", but keeps the message key it was given. The kind comes from the
    // binding.
    const auto failure = DocumentPreviewProjectionService::projectFailure(
        binding(ReportObjectKind::chart, {"a"}), QStringLiteral("shape_mismatch_chart"), QStringLiteral("some_key"));
    EXPECT_EQ(failure.kind, ReportObjectKind::chart);
    EXPECT_FALSE(failure.succeeded);
    EXPECT_EQ(failure.code, QStringLiteral("INVALID_FIELD_MAPPING"));
    EXPECT_EQ(failure.localizationKey, QStringLiteral("some_key"));
}

// A default object is enough, since the refusal must not depend on what the projection holds.
TEST(DocumentPreviewProjection, IsNeverSerialised) {
    try {
        (void)DocumentObjectPreviewProjection{}.toJson();
        // Reached only if toJson returns. An exception of another type would pass the handler
        // below and fail the test as well.
        FAIL() << "serialised";
    } catch (const std::logic_error& error) {
        // The whole message is compared, so a new wording in toJson has to be repeated here.
        EXPECT_STREQ(error.what(),
                     "DocumentObjectPreviewProjection is transient runtime data and must never be serialized into "
                     "canonical document snapshots.");
    }
}

}  // namespace
}  // namespace nuvra::reporting
