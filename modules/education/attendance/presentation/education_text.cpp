/*
 * Turns whatever an education operation raised into a translated message. The path runs from
 * exception to error code, from code to translation key through a fixed table, and from key to
 * text in the education namespace through the localization engine. Both overloads of the message
 * function share that path. An exception that carries no known kind of code gives an empty code,
 * and an empty or unlisted code ends at the generic message. No mutable state is kept here.
 */
#include "modules/education/attendance/presentation/education_text.h"

#include "modules/education/attendance/data/attendance_client_error.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/platform_localization_engine.h"

#include <array>
#include <utility>

namespace nuvra::attendance {

namespace {

using Row = std::pair<const char*, const char*>;

// The size is written out, so it has to change together with the rows. An extra row does not
// compile, but a missing one leaves a pair of null pointers at the end, which an empty code would
// match, giving an empty key instead of the generic one. Codes may share a key, while a repeated
// code would be answered by its first row.
constexpr std::array<Row, 51> kErrorKeys{{
    {"DEVICE_LIMIT", "edu_err_limit"},
    {"REAUTH_REQUIRED", "edu_err_reauth"},
    {"NOT_A_STUDENT", "edu_err_not_student"},
    {"DEVICE_KEY_IN_USE", "edu_err_key_in_use"},
    {"NOT_SECTION_INSTRUCTOR", "edu_err_not_instructor"},
    {"POLICY_VIOLATION", "edu_err_policy"},
    {"SESSION_ALREADY_OPEN", "edu_err_already_open"},
    {"SESSION_CLOSED", "edu_reason_session_closed"},
    {"NETWORK_ERROR", "edu_err_offline_no_bundle"},
    {"CONNECTION_FAILED", "edu_err_offline_no_bundle"},
    {"TIMEOUT_ERROR", "edu_err_offline_no_bundle"},
    {"NOT_REGISTERED", "edu_err_not_registered"},
    {"UNKNOWN_SESSION", "edu_err_unknown_session"},
    {"QR_INVALID", "edu_err_qr_invalid"},
    {"QR_EXPIRED", "edu_err_qr_expired"},
    {"METHOD_NOT_ALLOWED", "edu_err_method"},
    {"SESSION_ENDED", "edu_err_session_ended"},
    {"BLE_UNAVAILABLE", "edu_err_ble_unavailable"},
    {"BLE_NOT_FOUND", "edu_err_ble_not_found"},
    {"NFC_UNAVAILABLE", "edu_err_nfc_unavailable"},
    {"NFC_NOT_FOUND", "edu_err_nfc_not_found"},
    {"NFC_BAD_CHALLENGE", "edu_err_nfc_bad"},
    {"SEPARATION_OF_DUTIES", "edu_err_separation"},
    {"NOTE_REQUIRED", "edu_err_note_required"},
    {"JUSTIFICATION_REQUIRED", "edu_err_note_required"},
    {"CASE_NOT_OPEN", "edu_err_case_closed"},
    {"ROSTER_NOT_DRAFT", "edu_err_roster_closed"},
    {"INVALID_CLAIM_CODE", "edu_err_claim_invalid"},
    {"PERSON_ALREADY_LINKED", "edu_err_claim_taken"},
    {"ACCOUNT_ALREADY_LINKED", "edu_err_claim_taken"},
    {"TERM_HAS_DEPENDENTS", "edu_err_has_dependents"},
    {"GROUP_HAS_STUDENTS", "edu_err_group_has_students"},
    {"COURSE_HAS_SECTIONS", "edu_err_has_dependents"},
    {"SECTION_HAS_SESSIONS", "edu_err_section_has_sessions"},
    {"STUDENT_HAS_ATTENDANCE", "edu_err_student_has_attendance"},
    {"STUDENT_ALREADY_EXISTS", "edu_err_student_exists"},
    {"ROOM_CONFLICT", "edu_err_room_conflict"},
    {"INSTRUCTOR_CONFLICT", "edu_err_instructor_conflict"},
    {"GROUP_CONFLICT", "edu_err_group_conflict"},
    {"ROOM_IN_USE", "edu_err_room_in_use"},
    {"ROOM_ALREADY_EXISTS", "edu_err_room_exists"},
    {"STUDENT_NUMBER_MISMATCH", "edu_err_student_num_mismatch"},
    {"JOIN_METHOD_DISABLED", "edu_err_join_method_disabled"},
    {"SLOT_NOT_FOUND", "edu_err_slot_not_found"},
    {"ROOM_NOT_FOUND", "edu_err_room_not_found"},
    // Refusals of a student workbook, beyond the fixed table: each says what to mend.
    {"MISSING_COLUMNS", "edu_err_missing_columns"},
    {"SHEET_NOT_FOUND", "edu_err_sheet_not_found"},
    {"INVALID_FILE", "edu_err_invalid_file"},
    {"FILE_TOO_LARGE", "edu_err_file_too_large"},
    {"PAYLOAD_TOO_LARGE", "edu_err_file_too_large"},
    {"INVALID_ROWS", "edu_err_import_rows"},
}};

// The pointer form of dynamic_cast gives null on a mismatch, so an exception of another kind falls
// through both checks to the empty code.
QString codeOf(const std::exception& error) {
    if (const auto* api = dynamic_cast<const NuvraApiException*>(&error)) return api->error().code;
    if (const auto* client = dynamic_cast<const AttendanceClientError*>(&error)) return client->code();
    return {};
}

}  // namespace

QString EducationText::et(const QString& key, const QHash<QString, QString>& args) {
    TranslationArgs translationArgs;
    // QHash iterates in no fixed order, so the pairs may reach the engine in a different order
    // from run to run.
    for (auto it = args.cbegin(); it != args.cend(); ++it) translationArgs.emplace_back(it.key(), it.value());
    return PlatformLocalizationEngine::translate(key, kEducationNamespace, translationArgs);
}

QString educationErrorKey(const QString& code) {
    for (const auto& [errorCode, key] : kErrorKeys) {
        // The match is exact and case sensitive: "DEVICE_LIMIT" gives "edu_err_limit", while
        // "device_limit" runs past the last row to the generic key.
        if (code == QLatin1StringView(errorCode)) return QString::fromLatin1(key);
    }
    return QStringLiteral("edu_err_generic");
}

QString educationErrorText(const std::exception& error) { return EducationText::et(educationErrorKey(codeOf(error))); }

QString educationErrorText(std::exception_ptr error) {
    QString code;
    try {
        // An exception_ptr can only be inspected by throwing it again. Rethrowing a null pointer
        // is undefined, so null skips the throw and leaves the code empty.
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // Caught by reference, so the dynamic type survives for the casts in codeOf; catching by
        // value would slice it to std::exception. Anything not derived from std::exception ends in
        // the handler below with the code still empty.
        code = codeOf(e);
    } catch (...) {
    }
    return EducationText::et(educationErrorKey(code));
}

}  // namespace nuvra::attendance
