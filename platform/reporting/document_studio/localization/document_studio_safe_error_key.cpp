/*
 * Maps an error to a message key by searching its text form for known fragments. Both exception
 * overloads first turn the error into text and then share the one text search, so a change to the
 * table or to the matching reaches them all.
 */
#include "platform/reporting/document_studio/localization/document_studio_safe_error_key.h"

#include "platform/common/error_text.h"

#include <array>
#include <utility>

namespace nuvra::reporting {

namespace {

// Tested in this order; the first fragment found decides.
constexpr std::array<std::pair<const char*, const char*>, 14> kFragments{{
    {"DOCUMENT_REPAIR_REQUIRED", "object_repair_required"},
    {"CLEANUP_FAILED", "object_repair_required"},
    {"COMPENSATION_INCOMPLETE", "object_repair_required"},
    {"QUERY_REFERENCE_STALE", "object_query_changed"},
    {"SCHEMA_DRIFT", "object_query_changed"},
    {"SCHEMA_MISMATCH", "object_query_changed"},
    {"QUERY_CHANGED", "object_query_changed"},
    {"READONLY", "object_mode_blocked"},
    {"PREVIEW_MUTATION", "object_mode_blocked"},
    {"MODE_TRANSITION", "object_mode_blocked"},
    {"CANVAS", "object_canvas_failed"},
    {"CONTROLCOMPONENT", "object_canvas_failed"},
    {"INSERT_VERIFICATION", "object_canvas_failed"},
    {"REPORT_OBJECT_VERIFY", "object_canvas_failed"},
}};

}  // namespace

QString documentStudioSafeErrorKeyForText(const QString& errorText, const QString& fallbackKey) {
    // The fragments are stored in upper case, so raising the text makes the match ignore case:
    // "ControlComponent missing" finds CONTROLCOMPONENT. A fragment added with a lower-case letter
    // would never match.
    const QString upper = errorText.toUpper();
    for (const auto& [fragment, key] : kFragments) {
        if (upper.contains(QLatin1String(fragment))) return QString::fromLatin1(key);
    }
    // Empty text ends here too, as it contains no fragment.
    return fallbackKey;
}

QString documentStudioSafeErrorKey(const std::exception& error, const QString& fallbackKey) {
    return documentStudioSafeErrorKeyForText(errorText(error), fallbackKey);
}

QString documentStudioSafeErrorKey(const std::exception_ptr& error, const QString& fallbackKey) {
    return documentStudioSafeErrorKeyForText(errorText(error), fallbackKey);
}

}  // namespace nuvra::reporting
