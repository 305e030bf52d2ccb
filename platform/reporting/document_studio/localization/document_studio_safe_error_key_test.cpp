/*
 * Checks which message key is chosen for an error, through the exception overloads and through the
 * plain text form. A table of sample messages covers the fragments and their precedence, and a
 * second test covers the prefix, unmatched and empty texts.
 */
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"

#include "platform/common/error_kinds.h"

#include <gtest/gtest.h>

namespace nuvra::reporting {
namespace {

// Each fragment has at least one sample, mostly inside a longer code, because matching is by
// containment. Precedence follows the fragment table and not the position in the message: in
// "CANVAS then DOCUMENT_REPAIR_REQUIRED" the second word decides, as its fragment is listed first.
// A new fragment needs a row here.
TEST(DocumentStudioSafeErrorKey, EveryFragmentInOrder) {
    struct Case {
        const char* message;
        const char* key;
    };
    const std::vector<Case> cases{
        {"DOCUMENT_REPAIR_REQUIRED_AFTER_INSERT_TABLE: x", "object_repair_required"},
        {"ROW_CLEANUP_FAILED", "object_repair_required"},
        {"DOCUMENT_COMPENSATION_INCOMPLETE", "object_repair_required"},
        {"DOCUMENT_QUERY_REFERENCE_STALE", "object_query_changed"},
        {"DOCUMENT_QUERY_SCHEMA_DRIFT:amount", "object_query_changed"},
        {"DOCUMENT_QUERY_REVISION_SCHEMA_MISMATCH", "object_query_changed"},
        {"QUERY_CHANGED", "object_query_changed"},
        {"DOCUMENT_READONLY_MUTATION_REJECTED", "object_mode_blocked"},
        {"ERR_POLICY_READONLY_VIOLATION", "object_mode_blocked"},
        {"DOCUMENT_PREVIEW_MUTATION_REJECTED", "object_mode_blocked"},
        {"DOCUMENT_MODE_TRANSITION_IN_PROGRESS", "object_mode_blocked"},
        {"DOCUMENT_MODE_TRANSITION_REQUIRED", "object_mode_blocked"},
        {"CANVAS_CONTROL_ID_MISMATCH", "object_canvas_failed"},
        {"ControlComponent missing", "object_canvas_failed"},
        {"DOCUMENT_INSERT_VERIFICATION_FAILED:o1", "object_canvas_failed"},
        {"REPORT_OBJECT_VERIFY timeout", "object_canvas_failed"},
        // The earlier fragment wins, and letter case does not matter.
        {"QUERY_CHANGED on the CANVAS", "object_query_changed"},
        {"the canvas did not answer", "object_canvas_failed"},
        {"schema_drift", "object_query_changed"},
        {"CANVAS then DOCUMENT_REPAIR_REQUIRED", "object_repair_required"},
        {"nothing known", "scalar_insert_failed"},
    };
    for (const Case& c : cases) {
        // Names the message in a failure, since the rows share the same expectations.
        SCOPED_TRACE(c.message);
        const StateError error(QString::fromUtf8(c.message));
        EXPECT_EQ(documentStudioSafeErrorKey(error, QStringLiteral("scalar_insert_failed")), QString::fromUtf8(c.key));
        // The same error goes through the exception_ptr overload, which must agree with the
        // reference overload.
        EXPECT_EQ(documentStudioSafeErrorKey(std::make_exception_ptr(error), QStringLiteral("scalar_insert_failed")),
                  QString::fromUtf8(c.key));
    }
}

// The whole text form counts, the kind's prefix included.
TEST(DocumentStudioSafeErrorKey, TheTypePrefixIsPartOfTheText) {
    // Neither the message nor the prefix of a runtime_error may hold a fragment, so the caller's
    // fallback comes back.
    EXPECT_EQ(documentStudioSafeErrorKey(std::runtime_error("broken"), QStringLiteral("kpi_insert_failed")),
              QStringLiteral("kpi_insert_failed"));
    // Only the prefix can match here: "CanvasException" in upper case contains CANVAS, while the
    // message is just "x".
    EXPECT_EQ(documentStudioSafeErrorKeyForText(QStringLiteral("CanvasException: x"), QStringLiteral("f")),
              QStringLiteral("object_canvas_failed"));
    // A null QString is accepted and leads to the fallback.
    EXPECT_EQ(documentStudioSafeErrorKeyForText(QString(), QStringLiteral("table_insert_failed")),
              QStringLiteral("table_insert_failed"));
}

}  // namespace
}  // namespace nuvra::reporting
