/*
 * Checks the request detail's rules, the name and label fallbacks, and how requested items are
 * matched to executed tests. Small builders make records with just the fields a case needs. The
 * permission and deletion cases run as tables whose row name is printed on a mismatch. The rule
 * tests touch no shared state, while the tests that depend on the language reset the localization
 * engine before and after themselves and look up expected labels by translation key.
 */
#include "modules/laboratory/presentation/request_detail/lab_request_detail_rules.h"

#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "modules/laboratory/presentation/request_detail/lab_request_presentation_utils.h"
#include "modules/laboratory/presentation/request_detail/lab_request_test_row.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::lab {
namespace {

using namespace LabRequestDetailRules;

// The default code is the one the row test below gives its items, so tests built here match those
// items without naming a code.
LaboratoryTestDTO testIn(LabTestStatus::Value status, const QString& code = QStringLiteral("SLUMP")) {
    LaboratoryTestDTO test;
    test.laboratoryTestCode = code;
    test.status = status;
    return test;
}

SampleCollectionTaskDTO taskIn(const QString& status) {
    SampleCollectionTaskDTO task;
    task.status = status;
    return task;
}

// The defaults are neutral: NOT_RECEIVED is on none of the rules' lists, and with no tests or
// tasks nothing else stands in the way. That is why requestIn("APPROVED") alone comes out as
// deletable.
LaboratoryRequestDTO requestIn(const QString& status, const QString& processing = QStringLiteral("NOT_RECEIVED"),
                               std::vector<LaboratoryTestDTO> tests = {}, std::vector<SampleCollectionTaskDTO> tasks = {}) {
    LaboratoryRequestDTO request;
    request.intakeStatus = status;
    request.processingStatus = processing;
    request.tests = std::move(tests);
    request.collectionTasks = std::move(tasks);
    return request;
}

// Runs the three permission rules over the same record, so a row also shows where they disagree. A
// pending request with a running test can still be accepted or rejected, yet neither edited nor
// deleted.
TEST(LabRequestDetailRules, PermissionsFollowStatusesTestsAndTasks) {
    struct Row {
        const char* name;
        LaboratoryRequestDTO request;
        bool intake, edit, remove;
    };
    const LaboratoryTestDTO running = testIn(LabTestStatus::inProgress);
    const LaboratoryTestDTO waiting = testIn(LabTestStatus::waitingSample);
    // The flags are in the order intake, edit, remove. In "processing cancelled with tests and
    // tasks" the processing status allows deletion before the task and the running test are
    // considered. In "samples collected" there are no tests or tasks, so the refusal comes from
    // the processing status. " SUBMITTED" with its leading blank matches no intake status, so
    // intake and edit are refused, while deletion passes because nothing is attached.
    const std::vector<Row> rows{
        {"pending with a running test", requestIn("PENDING_APPROVAL", "NOT_RECEIVED", {running}), true, false, false},
        {"approved, nothing attached", requestIn("APPROVED"), false, false, true},
        {"approved with one test", requestIn("APPROVED", "NOT_RECEIVED", {waiting}), false, false, false},
        {"processing cancelled with tests and tasks", requestIn("APPROVED", "CANCELLED", {running}, {taskIn("HANDED_OVER")}),
         false, false, true},
        {"draft", requestIn("DRAFT", "NOT_RECEIVED", {waiting}), false, true, true},
        {"lower-case pending", requestIn("pending_approval"), true, true, true},
        {"blank around the status is not trimmed", requestIn(" SUBMITTED"), false, false, true},
        {"submitted with a ready test", requestIn("SUBMITTED", "NOT_RECEIVED", {testIn(LabTestStatus::readyForExecution)}), true,
         true, false},
        {"requested with an unknown test", requestIn("REQUESTED", "NOT_RECEIVED", {testIn(LabTestStatus::unknown)}), true, false,
         false},
        {"task past assigned", requestIn("PENDING_LABORATORY_APPROVAL", "NOT_RECEIVED", {}, {taskIn("COLLECTED")}), true, false,
         false},
        {"task assigned", requestIn("PENDING_LABORATORY_APPROVAL", "NOT_RECEIVED", {}, {taskIn("ASSIGNED")}), true, true, false},
        {"samples collected", requestIn("APPROVED", "SAMPLES_COLLECTED"), false, false, false},
        {"in progress", requestIn("APPROVED", "IN_PROGRESS"), false, false, false},
        {"rejected with tests", requestIn("REJECTED", "NOT_RECEIVED", {running}, {taskIn("X")}), false, false, true},
        {"processing rejected", requestIn("APPROVED", "rejected", {running}), false, false, true},
    };
    for (const Row& row : rows) {
        // EXPECT rather than ASSERT, so one wrong row doesn't hide the results of the rows after
        // it.
        EXPECT_EQ(isEligibleForIntake(row.request), row.intake) << row.name;
        EXPECT_EQ(canEditRequest(row.request), row.edit) << row.name;
        EXPECT_EQ(canDeleteRequest(row.request), row.remove) << row.name;
    }
}

// The parameter's type is the base class, so the stored exception is a LabDomainException even
// when a rule exception is passed. That is the type isDeleteBlocked catches, and it still carries
// the code and status.
std::exception_ptr failure(LabDomainException error) { return std::make_exception_ptr(error); }

TEST(LabRequestDetailRules, OnlyConflictsAndServerCodesBlockADeletion) {
    struct Row {
        const char* name;
        std::exception_ptr error;
        bool blocked;
    };
    // Rows with the same code differ by status: DOMAIN_RULE_VIOLATION blocks with 400 but not with
    // 0. The words TEST and SAMPLE in two messages, and "409 CONFLICT" in the runtime_error, must
    // have no effect, since the answer comes from the code and status of a laboratory failure.
    const std::vector<Row> rows{
        {"409 without a code", failure(LabDomainRuleException("no", "API_ERROR", 409)), true},
        {"server code with a conflict", failure(LabDomainRuleException("no", "REQUEST_CONFLICT", 422)), true},
        {"server code naming samples", failure(LabDomainRuleException("no", "has_samples", 400)), true},
        {"server rule violation", failure(LabDomainRuleException("no", "DOMAIN_RULE_VIOLATION", 400)), true},
        {"server error", failure(LabDomainRuleException("Server TEST failed", "API_ERROR", 500)), false},
        {"network failure naming a sample", failure(LabDomainRuleException("SAMPLE host down", "NETWORK_ERROR", 0)), false},
        {"client-made rule code", failure(LabDomainRuleException("Failed to delete", "DOMAIN_RULE_VIOLATION", 0)), false},
        {"not a laboratory failure", std::make_exception_ptr(std::runtime_error("409 CONFLICT")), false},
    };
    for (const Row& row : rows) EXPECT_EQ(isDeleteBlocked(row.error), row.blocked) << row.name;
}

TEST(LabRequestDetailRules, SubtitleLeavesOutWhatIsEmpty) {
    LaboratoryRequestDTO request;
    request.customerOrganizationName = QStringLiteral("Northern Roads");
    request.projectName = QStringLiteral("Ring bridge");
    EXPECT_EQ(headerSubtitle(request), QStringLiteral("• Northern Roads • Ring bridge"));
    // The fields are cleared one after the other on the same record, so the separator has to
    // vanish along with the project name.
    request.projectName.clear();
    EXPECT_EQ(headerSubtitle(request), QStringLiteral("• Northern Roads"));
    request.customerOrganizationName.clear();
    // With both names gone not even the leading bullet may remain.
    EXPECT_EQ(headerSubtitle(request), QString());
}

TEST(LabRequestDetailRules, IncomingLetterJoinsTheAttachmentsOnce) {
    LaboratoryRequestDTO request;
    request.incomingLetterAttachmentUuid = QStringLiteral("L1");
    request.attachments = {Json{{"id", "A"}, {"name", "a.pdf"}}};
    Json list = attachmentsWithIncomingLetter(request);
    // An ASSERT, because the lines below index the second entry and must not run on a shorter
    // list.
    ASSERT_EQ(list.size(), 2u);
    // The letter is appended after the existing attachments, so it is entry 1, and its uuid L1
    // forms the middle of the download path.
    EXPECT_EQ(list[1]["download_url"], "/api/v1/files/attachments/L1/download/");
    EXPECT_EQ(list[1]["filename"], "official_incoming_letter.pdf");

    // Matched by "id", or by "uuid" when there is no id.
    request.attachments = {Json{{"id", "L1"}}};
    EXPECT_EQ(attachmentsWithIncomingLetter(request).size(), 1u);
    request.attachments = {Json{{"uuid", "L1"}}};
    EXPECT_EQ(attachmentsWithIncomingLetter(request).size(), 1u);
    // An id that differs wins over a matching uuid.
    request.attachments = {Json{{"id", "X"}, {"uuid", "L1"}}};
    EXPECT_EQ(attachmentsWithIncomingLetter(request).size(), 2u);
    // The optional now holds an empty string instead of being unset. Both count as no letter, so
    // the one entry left is the attachment X.
    request.incomingLetterAttachmentUuid = QString();
    EXPECT_EQ(attachmentsWithIncomingLetter(request).size(), 1u);
}

TEST(LabRequestDetailRules, DatePartStopsAtTheTime) {
    EXPECT_EQ(datePart(QStringLiteral("2026-03-10T09:00:00Z")), QStringLiteral("2026-03-10"));
    // Without a "T" the whole text comes back, so a plain date passes through unchanged, and so
    // does an empty string.
    EXPECT_EQ(datePart(QStringLiteral("2026-03-10")), QStringLiteral("2026-03-10"));
    EXPECT_EQ(datePart(QString()), QString());
}

// Fixture for tests that read translated text. The engine's language is shared by the whole
// process, so it is reset on both sides of a test. Otherwise a language chosen in one test would
// carry over into the next.
class LabRequestNamesTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformLocalizationEngine::resetForTesting(); }
    void TearDown() override { PlatformLocalizationEngine::resetForTesting(); }
    static void use(const char* language) {
        // setLanguage returns a task, so it is run through the test helper before the assertions
        // that depend on the language.
        testing::runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
    }
    // Expected labels are looked up by key instead of being written out, so rewording a
    // translation doesn't break these tests.
    static QString lab(const char* key) { return nuvra::tr(key, {}, "laboratory"); }
};

// Walks down the fallback chains by emptying one source at a time on the same record. The order of
// the steps matters, because each expectation relies on the sources cleared before it.
TEST_F(LabRequestNamesTest, FallbackNamesSkipBlanksAndIds) {
    use("en");
    const QString uuid = QStringLiteral("6f1c2a10-0000-4000-8000-000000001002");
    LaboratoryRequestDTO request;
    // An id in the name field must not be shown to the user, so the contact's name is taken
    // instead, with its surrounding blanks trimmed.
    request.requesterUserName = uuid;
    request.customerContactName = QStringLiteral("  Sara  ");
    EXPECT_EQ(LabRequestPresentationUtils::resolveRequesterUserName(request), QStringLiteral("Sara"));
    request.customerContactName = QStringLiteral(" ");
    EXPECT_EQ(LabRequestPresentationUtils::resolveRequesterUserName(request), lab("lbl_user_unavailable"));

    // The first two sources are unusable, one blank and one an id. The form's facility name then
    // wins over the code LAB-01, which is already set and shows up once the form data is empty.
    request.facilityName = QStringLiteral("  ");
    request.customerFacilityName = uuid;
    request.dynamicFormData = Json{{"facility_name", "Form lab"}};
    request.facilityCode = QStringLiteral("LAB-01");
    EXPECT_EQ(LabRequestPresentationUtils::resolveFacilityName(request), QStringLiteral("Form lab"));
    request.dynamicFormData = Json::object();
    EXPECT_EQ(LabRequestPresentationUtils::resolveFacilityName(request), QStringLiteral("LAB-01"));
    request.facilityCode.reset();
    EXPECT_EQ(LabRequestPresentationUtils::resolveFacilityName(request), lab("lbl_performing_laboratory"));

    // Letter case doesn't matter, as "Urgent" shows, and an unknown word such as "soon" falls back
    // to the routine label.
    EXPECT_EQ(LabRequestPresentationUtils::resolvePriorityLabel(QStringLiteral("stat")), lab("priority_stat"));
    EXPECT_EQ(LabRequestPresentationUtils::resolvePriorityLabel(QStringLiteral("Urgent")), lab("priority_urgent"));
    EXPECT_EQ(LabRequestPresentationUtils::resolvePriorityLabel(QStringLiteral("soon")), lab("priority_routine"));
}

TEST_F(LabRequestNamesTest, LocalizedNamesByLanguage) {
    struct Row {
        const char* language;
        const char* arabic;
        const char* english;
        const char* shown;
    };
    // English prefers the English name and the other three languages tried prefer the Arabic one.
    // The first and last rows show the fallback: when the preferred name is empty, the other one
    // is used.
    const Row rows[] = {
        {"en", "هبوط", "", "هبوط"},      {"en", "هبوط", "Slump", "Slump"}, {"ar", "هبوط", "Slump", "هبوط"},
        {"ku", "هبوط", "Slump", "هبوط"}, {"tr", "هبوط", "Slump", "هبوط"},  {"tr", "", "Slump", "Slump"},
    };
    for (const Row& row : rows) {
        use(row.language);
        EXPECT_EQ(
            LabRequestPresentationUtils::resolveLocalizedName(QString::fromUtf8(row.arabic), QString::fromUtf8(row.english)),
            QString::fromUtf8(row.shown))
            << row.language;
    }
}

TEST_F(LabRequestNamesTest, TestRowsFindTheirExecutionAndVersion) {
    use("en");
    LaboratoryRequestDTO request;
    LabRequestItemDTO first;
    first.id = QStringLiteral("item-1");
    first.laboratoryTestCode = QStringLiteral("SLUMP");
    first.priority = QStringLiteral("stat");
    // A copy with the same test code and a different id, so two items compete for the same
    // executed tests.
    LabRequestItemDTO second = first;
    second.id = QStringLiteral("item-2");
    LabRequestItemDTO unnamed;
    unnamed.id = QStringLiteral("item-3");
    // The third item has neither a name nor a code, which forces the fallback to its id.
    request.items = {first, second, unnamed};
    LaboratoryTestDTO matched = testIn(LabTestStatus::inProgress);
    matched.id = QStringLiteral("t1");
    matched.testVersionNumber = QStringLiteral("3");
    LaboratoryTestDTO later = testIn(LabTestStatus::completed);
    later.id = QStringLiteral("t2");
    // Both tests carry the code SLUMP. The order matters, since the rows below are expected to
    // take the first match, t1, and not t2.
    request.tests = {matched, later};

    const std::vector<LabRequestTestRow> rows = LabRequestTestRow::rowsOf(request);
    ASSERT_EQ(rows.size(), 3u);
    for (int i : {0, 1}) {
        // Must stop the test on failure, because the next line dereferences the execution test.
        ASSERT_TRUE(rows[i].executionTest);
        EXPECT_EQ(rows[i].executionTest->id, QStringLiteral("t1"));
        EXPECT_EQ(rows[i].versionText(), QStringLiteral("3"));
        EXPECT_EQ(rows[i].displayName, QStringLiteral("SLUMP"));
        EXPECT_EQ(rows[i].priorityLabel, lab("priority_stat"));
    }
    // With nothing else to show, the item's id stands in for the code. No test matches it, so the
    // version is a dash.
    EXPECT_EQ(rows[2].code, QStringLiteral("item-3"));
    EXPECT_FALSE(rows[2].executionTest);
    EXPECT_EQ(rows[2].versionText(), QStringLiteral("-"));
}

}  // namespace
}  // namespace nuvra::lab
