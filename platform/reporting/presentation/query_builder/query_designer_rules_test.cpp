/*
 * Checks the query designer's rules with tables of inputs and expected results, one table or two
 * per rule. Two helpers turn literals into optional texts and API exceptions, so each row stays
 * short. The rows concentrate on boundaries and on the difference between a missing and an empty
 * text, which the rules treat differently from one function to the next.
 */
#include "platform/reporting/presentation/query_builder/query_designer_rules.h"

#include "platform/common/error_kinds.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace nuvra;
namespace designerRules = nuvra::reporting::QueryDesignerRules;

namespace {

// A null pointer stands for a missing value and "" for one that is present but empty; the tables
// rely on keeping the two apart.
std::optional<QString> text(const char* value) {
    if (!value) return std::nullopt;
    return QString::fromUtf8(value);
}

std::exception_ptr apiError(const char* code, int status) {
    // The fixed message contains none of the codes or numbers the rules search for, so a result
    // can come only from the code or the status given in the row.
    return std::make_exception_ptr(NuvraApiException(ApiError{QString::fromUtf8(code), QStringLiteral("detail"), status, {}}));
}

}  // namespace

TEST(QueryDesignerRules, HeaderSwitchesAtItsBreakpoint) {
    // The limit itself, 950, already counts as wide, and 949.5 shows that fractions are not
    // rounded up to it.
    const std::pair<double, bool> rows[] = {{0, true}, {949, true}, {949.5, true}, {950, false}, {1600, false}};
    for (const auto& [width, narrow] : rows) EXPECT_EQ(designerRules::headerIsNarrow(width), narrow) << width;
}

TEST(QueryDesignerRules, ValidationMessageDropsIdentifiersAndAddresses) {
    const QString base = QStringLiteral("Validation failed");
    struct Row {
        const char* path;
        const char* message;
    };
    // A null, empty or blank path and one made only of an identifier or address all give the bare
    // base text, without empty parentheses. An identifier inside brackets is cut out alone, which
    // leaves "members[]".
    const Row rows[] = {
        {nullptr, "Validation failed"},
        {"", "Validation failed"},
        {"   ", "Validation failed"},
        {"filterTree.children[0]", "Validation failed (filterTree.children[0])"},
        {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", "Validation failed"},
        {"https://reports.example.test/q/1 members[2].memberCode", "Validation failed (members[2].memberCode)"},
        {"members[3f2504e0-4f89-41d3-9a0c-0305e82c3301].role", "Validation failed (members[].role)"},
        {"http://a.test", "Validation failed"},
        // 35 characters are no identifier.
        {"3f2504e0-4f89-41d3-9a0c-0305e82c330", "Validation failed (3f2504e0-4f89-41d3-9a0c-0305e82c330)"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(designerRules::validationMessage(base, text(row.path)), QString::fromUtf8(row.message))
            << (row.path ? row.path : "none");
}

TEST(QueryDesignerRules, QueryCodePattern) {
    // Blanks around a code are accepted, but one inside it is not. The accented letter fails
    // because the pattern's a-z covers only the plain letters.
    const std::pair<const char*, bool> rows[] = {
        {"lab.construction.query.1735392000000", true},
        {"abc", true},
        {"  abc  ", true},
        {"a_b-c.9", true},
        {"ab", false},
        {"Abc", false},
        {"abC", false},
        {"9abc", false},
        {"_abc", false},
        {"ab c", false},
        {"", false},
        {"abé", false},
    };
    for (const auto& [code, valid] : rows) EXPECT_EQ(designerRules::isValidQueryCode(QString::fromUtf8(code)), valid) << code;
    // Tries both ends of the length range: 3 and 120 pass, 2 and 121 fail.
    for (const auto& [length, valid] : {std::pair{3, true}, {120, true}, {121, false}, {2, false}}) {
        // The leading q counts towards the length, so a length of 120 is q followed by 119 times
        // x, the most the pattern takes.
        const QString code = u'q' + QString(length - 1, u'x');
        EXPECT_EQ(designerRules::isValidQueryCode(code), valid) << length;
    }
}

TEST(QueryDesignerRules, SaveDialogStartsFromTheGivenTextsOrDefaults) {
    struct Row {
        const char* code;
        const char* ar;
        const char* en;
        qint64 now;
        designerRules::SaveNames start;
    };
    // The clock value appears only where the code is missing: 7 gives "lab.construction.query.7",
    // while the row with "kept" ignores it. Empty texts come back empty instead of taking the
    // defaults.
    const Row rows[] = {
        {nullptr,
         nullptr,
         nullptr,
         1735392000123,
         {"lab.construction.query.1735392000123", "استعلام مختبر إنشائي", "Construction laboratory query"}},
        {nullptr, nullptr, nullptr, 7, {"lab.construction.query.7", "استعلام مختبر إنشائي", "Construction laboratory query"}},
        {"kept", "", "", 7, {"kept", "", ""}},
        {"", "اسم", "Name", 7, {"", "اسم", "Name"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(designerRules::saveDialogStart(text(row.code), text(row.ar), text(row.en), row.now), row.start) << row.now;
}

TEST(QueryDesignerRules, NamesWithoutDialogOnlyForAGivenCode) {
    struct Row {
        const char* code;
        const char* ar;
        const char* en;
        std::optional<designerRules::SaveNames> names;
    };
    // Here an empty text counts as missing, unlike in the save dialog's start. Without a code the
    // names do not matter and the result is none. With one, an empty English name takes the Arabic
    // one, but a given English name stays even when the Arabic one falls back to "q.one".
    const Row rows[] = {
        {nullptr, "اسم", "Name", std::nullopt},
        {"", "اسم", "Name", std::nullopt},
        {"q.one", "اسم", "Name", designerRules::SaveNames{"q.one", "اسم", "Name"}},
        {"q.one", nullptr, nullptr, designerRules::SaveNames{"q.one", "q.one", "q.one"}},
        {"q.one", "", "", designerRules::SaveNames{"q.one", "q.one", "q.one"}},
        {"q.one", "اسم", "", designerRules::SaveNames{"q.one", "اسم", "اسم"}},
        {"q.one", "", "Name", designerRules::SaveNames{"q.one", "q.one", "Name"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(designerRules::namesWithoutDialog(text(row.code), text(row.ar), text(row.en)), row.names)
            << (row.code ? row.code : "none");
}

TEST(QueryDesignerRules, OperationErrorCodeAndText) {
    struct Row {
        std::exception_ptr error;
        const char* code;
        const char* key;
    };
    // The first six rows are API errors, judged by code or status; a known status wins over an
    // unknown or empty code. The others are judged by their text, where a code or the number 409
    // or 403 may stand anywhere. "CONFLICT" contains none of these and ends as the general save
    // failure.
    const Row rows[] = {
        {apiError("QUERY_CHANGED", 400), "QUERY_CHANGED", "report_query_error_stale_version"},
        {apiError("OTHER", 409), "QUERY_CHANGED", "report_query_error_stale_version"},
        {apiError("PERMISSION_DENIED", 400), "PERMISSION_DENIED", "report_query_error_permission_denied"},
        {apiError("", 403), "PERMISSION_DENIED", "report_query_error_permission_denied"},
        {apiError("QUERY_VALIDATION_FAILED", 422), "QUERY_VALIDATION_FAILED", "report_query_error_validation_failed"},
        {apiError("SOMETHING_ELSE", 500), "SOMETHING_ELSE", "report_query_error_save_failed"},
        {std::make_exception_ptr(StateError("QUERY_SAVE_FAILED")), "QUERY_SAVE_FAILED", "report_query_error_save_failed"},
        {std::make_exception_ptr(StateError("status 409 seen")), "QUERY_CHANGED", "report_query_error_stale_version"},
        {std::make_exception_ptr(std::runtime_error("got 403")), "PERMISSION_DENIED", "report_query_error_permission_denied"},
        {std::make_exception_ptr(StateError("QUERY_PREVIEW_FAILED: no rows")), "QUERY_PREVIEW_FAILED",
         "report_query_error_preview_failed"},
        {std::make_exception_ptr(FormatError("QUERY_VALIDATION_FAILED")), "QUERY_VALIDATION_FAILED",
         "report_query_error_validation_failed"},
        {std::make_exception_ptr(std::runtime_error("CONFLICT")), "QUERY_SAVE_FAILED", "report_query_error_save_failed"},
    };
    for (const Row& row : rows) {
        const QString code = designerRules::operationErrorCode(row.error);
        EXPECT_EQ(code, QString::fromUtf8(row.code));
        // The key is looked up from the code just computed, so each row checks the whole path from
        // exception to text.
        EXPECT_EQ(designerRules::operationErrorKey(code), QString::fromUtf8(row.key)) << row.code;
    }
}
