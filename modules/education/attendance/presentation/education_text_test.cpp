/*
 * Checks the way from error code to translation key to text, from both ends. One expected list,
 * grouped by text, drives both the table test and the catalog test, so an entry added there is
 * checked in both. The catalogs are read straight from the bundled JSON and not through the
 * engine, because the engine's readable form of a missing key would hide the gap. Further cases
 * feed each kind of exception through the message functions and compare with the text of the
 * expected key.
 */
#include "modules/education/attendance/presentation/education_text.h"

#include "modules/education/attendance/data/attendance_client_error.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/platform_localization_engine.h"

#include <gtest/gtest.h>

#include <QFile>

#include <nlohmann/json.hpp>

#include <vector>

namespace nuvra::attendance {
namespace {

// Only the code is filled in, as the message functions read nothing else of the error.
NuvraApiException apiError(const char* code) {
    ApiError error;
    error.code = QString::fromLatin1(code);
    return NuvraApiException(error);
}

// Each text of the error table with the codes it answers, read from the
// text's side: a code moved to another text, dropped or added shows here.
struct TextCodes {
    // Both members point at string literals, which live as long as the program, so nothing here
    // owns or frees them.
    const char* key;
    std::vector<const char*> codes;
};

const std::vector<TextCodes>& expectedTexts() {
    // Built once on first use and handed out by reference, so the tests walk the same list without
    // copying it.
    static const std::vector<TextCodes> texts{
        {"edu_err_limit", {"DEVICE_LIMIT"}},
        {"edu_err_reauth", {"REAUTH_REQUIRED"}},
        {"edu_err_not_student", {"NOT_A_STUDENT"}},
        {"edu_err_key_in_use", {"DEVICE_KEY_IN_USE"}},
        {"edu_err_not_instructor", {"NOT_SECTION_INSTRUCTOR"}},
        {"edu_err_policy", {"POLICY_VIOLATION"}},
        {"edu_err_already_open", {"SESSION_ALREADY_OPEN"}},
        {"edu_reason_session_closed", {"SESSION_CLOSED"}},
        {"edu_err_offline_no_bundle", {"NETWORK_ERROR", "CONNECTION_FAILED", "TIMEOUT_ERROR"}},
        {"edu_err_not_registered", {"NOT_REGISTERED"}},
        {"edu_err_unknown_session", {"UNKNOWN_SESSION"}},
        {"edu_err_qr_invalid", {"QR_INVALID"}},
        {"edu_err_qr_expired", {"QR_EXPIRED"}},
        {"edu_err_method", {"METHOD_NOT_ALLOWED"}},
        {"edu_err_session_ended", {"SESSION_ENDED"}},
        {"edu_err_ble_unavailable", {"BLE_UNAVAILABLE"}},
        {"edu_err_ble_not_found", {"BLE_NOT_FOUND"}},
        {"edu_err_nfc_unavailable", {"NFC_UNAVAILABLE"}},
        {"edu_err_nfc_not_found", {"NFC_NOT_FOUND"}},
        {"edu_err_nfc_bad", {"NFC_BAD_CHALLENGE"}},
        {"edu_err_separation", {"SEPARATION_OF_DUTIES"}},
        {"edu_err_note_required", {"NOTE_REQUIRED", "JUSTIFICATION_REQUIRED"}},
        {"edu_err_case_closed", {"CASE_NOT_OPEN"}},
        {"edu_err_roster_closed", {"ROSTER_NOT_DRAFT"}},
        {"edu_err_claim_invalid", {"INVALID_CLAIM_CODE"}},
        {"edu_err_claim_taken", {"PERSON_ALREADY_LINKED", "ACCOUNT_ALREADY_LINKED"}},
        {"edu_err_has_dependents", {"TERM_HAS_DEPENDENTS", "COURSE_HAS_SECTIONS"}},
        {"edu_err_group_has_students", {"GROUP_HAS_STUDENTS"}},
        {"edu_err_section_has_sessions", {"SECTION_HAS_SESSIONS"}},
        {"edu_err_student_has_attendance", {"STUDENT_HAS_ATTENDANCE"}},
        {"edu_err_student_exists", {"STUDENT_ALREADY_EXISTS"}},
        {"edu_err_room_conflict", {"ROOM_CONFLICT"}},
        {"edu_err_instructor_conflict", {"INSTRUCTOR_CONFLICT"}},
        {"edu_err_group_conflict", {"GROUP_CONFLICT"}},
        {"edu_err_room_in_use", {"ROOM_IN_USE"}},
        {"edu_err_room_exists", {"ROOM_ALREADY_EXISTS"}},
        {"edu_err_student_num_mismatch", {"STUDENT_NUMBER_MISMATCH"}},
        {"edu_err_join_method_disabled", {"JOIN_METHOD_DISABLED"}},
        {"edu_err_slot_not_found", {"SLOT_NOT_FOUND"}},
        {"edu_err_room_not_found", {"ROOM_NOT_FOUND"}},
        {"edu_err_missing_columns", {"MISSING_COLUMNS"}},
        {"edu_err_sheet_not_found", {"SHEET_NOT_FOUND"}},
        {"edu_err_invalid_file", {"INVALID_FILE"}},
        {"edu_err_file_too_large", {"FILE_TOO_LARGE", "PAYLOAD_TOO_LARGE"}},
        {"edu_err_import_rows", {"INVALID_ROWS"}},
    };
    return texts;
}

// A catalog that cannot be opened gives a null value, and so does one without the education
// namespace, since the non-const index operator inserts null for a missing key. Callers therefore
// check is_object() before reading texts. Malformed JSON makes parse throw, which fails the test.
nlohmann::json educationCatalog(const char* language) {
    QFile file(QStringLiteral(":/assets/i18n/unified/%1.json").arg(QLatin1String(language)));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return nlohmann::json::parse(file.readAll().toStdString())["namespaces"]["education"];
}

TEST(EducationText, ErrorTable) {
    // Counts codes, not texts, because one text may answer several codes.
    size_t codes = 0;
    for (const TextCodes& text : expectedTexts()) {
        for (const char* code : text.codes) {
            SCOPED_TRACE(code);
            ++codes;
            EXPECT_EQ(educationErrorKey(QString::fromLatin1(code)), QString::fromLatin1(text.key));
        }
    }
    // 40 texts with one code each and 5 texts that share 11 codes make 51. An entry lost from the
    // expected list would otherwise just go unchecked.
    ASSERT_EQ(codes, 51u);
    // The generic key answers a code that is not in the table, an empty code and a listed code in
    // the wrong case.
    EXPECT_EQ(educationErrorKey(QStringLiteral("REVISION_CONFLICT")), "edu_err_generic");
    EXPECT_EQ(educationErrorKey({}), "edu_err_generic");
    EXPECT_EQ(educationErrorKey(QStringLiteral("device_limit")), "edu_err_generic");
}

TEST(EducationText, EveryTextOfTheErrorTableIsInEveryCatalog) {
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        SCOPED_TRACE(language);
        const nlohmann::json texts = educationCatalog(language);
        // Stops here when the catalog did not load, before the lookups below that need an object.
        ASSERT_TRUE(texts.is_object());
        for (const TextCodes& text : expectedTexts()) {
            // A missing key has to end the test here, since at() on the next line throws for it.
            // An empty text is only recorded, and the loop goes on.
            ASSERT_TRUE(texts.contains(text.key)) << text.key;
            EXPECT_FALSE(texts.at(text.key).get<std::string>().empty()) << text.key;
        }
    }
}

TEST(EducationText, ErrorsOfEveryKind) {
    // Looks the expected text up through the same engine, so the comparisons hold in whatever
    // language is active and do not depend on the wording.
    const auto text = [](const char* key) { return EducationText::et(QString::fromLatin1(key)); };
    EXPECT_EQ(educationErrorText(apiError("TIMEOUT_ERROR")), text("edu_err_offline_no_bundle"));
    EXPECT_EQ(educationErrorText(apiError("REVISION_CONFLICT")), text("edu_err_generic"));
    EXPECT_EQ(educationErrorText(AttendanceClientError(QStringLiteral("QR_EXPIRED"))), text("edu_err_qr_expired"));
    // A standard exception of neither known kind carries no code, so its own message "format" must
    // not reach the user.
    EXPECT_EQ(educationErrorText(std::runtime_error("format")), text("edu_err_generic"));
    // A thrown QString is not a std::exception, so this goes through the catch-all handler.
    EXPECT_EQ(educationErrorText(std::make_exception_ptr(QStringLiteral("a text"))), text("edu_err_generic"));
    EXPECT_EQ(educationErrorText(std::make_exception_ptr(apiError("SESSION_CLOSED"))), text("edu_reason_session_closed"));
    // A null pointer is accepted and must not be rethrown.
    EXPECT_EQ(educationErrorText(std::exception_ptr()), text("edu_err_generic"));
    EXPECT_EQ(AttendanceClientError(QStringLiteral("QR_EXPIRED")).toString(), "AttendanceClientError(QR_EXPIRED)");
    // A key without a translation comes back readable.
    EXPECT_EQ(EducationText::et(QStringLiteral("edu_no_such_key")), "Edu no such key");
}

// Goes from code to key through the real table and then looks that key up in each catalog, so a
// gap in either the mapping or a translation shows.
TEST(EducationText, WorkbookRefusalsHaveTheirOwnTextInEveryLanguage) {
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        SCOPED_TRACE(language);
        const nlohmann::json texts = educationCatalog(language);
        ASSERT_TRUE(texts.is_object());
        // The generic text is taken from the same catalog, so each refusal is compared within its
        // own language.
        const std::string generic = texts.at("edu_err_generic").get<std::string>();
        for (const char* code : {"MISSING_COLUMNS", "SHEET_NOT_FOUND", "INVALID_FILE", "FILE_TOO_LARGE", "INVALID_ROWS"}) {
            const std::string key = educationErrorKey(QString::fromLatin1(code)).toStdString();
            ASSERT_TRUE(texts.contains(key)) << code;
            EXPECT_FALSE(texts.at(key).get<std::string>().empty()) << code;
            // A code dropped from the table would map to the generic key, which is present and not
            // empty, so the two checks above would pass. Only this comparison catches it, along
            // with a translation that merely repeats the generic text.
            EXPECT_NE(texts.at(key).get<std::string>(), generic) << code;
        }
    }
}

}  // namespace
}  // namespace nuvra::attendance
