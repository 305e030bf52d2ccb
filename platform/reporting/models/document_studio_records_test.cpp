/*
 * Runs JSON literals through the document studio record readers and
 * ReportGenerationResult::fromJson, and compares the fields that come out or the error thrown.
 * Tables pair an input with its expected fields, and the input is printed when a row fails. Values
 * of the wrong kind should raise ReportingTypeError in the strict readers but only give defaults
 * in the issue status, while a report result without both artifacts should raise FormatError.
 */
#include "platform/reporting/models/document_studio_records.h"
#include "platform/common/error_kinds.h"
#include "platform/reporting/models/report_generation_result.h"
#include "platform/reporting/models/reporting_type_error.h"

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;

namespace {

DocumentStudioAsset asset(const char* text) { return DocumentStudioAsset::fromJson(Json::parse(text)); }

TEST(DocumentStudioAssetTest, UuidNameDefinitionAndActiveRules) {
    struct Case {
        const char* json;
        const char* reportUuid;
        const char* englishName;
        // The text under "m" in whichever definition was chosen, or empty when the default empty
        // object was kept.
        const char* definitionMark;
        bool isActive;
    };
    // The rows in order: a null uuid falls through to the next key; a numeric id becomes text;
    // definitionJson beats definition; a definitionJson that is a list is passed over, and a null
    // isActive gives way to is_active; a true isActive beats a false is_active.
    const Case cases[] = {
        {R"({"reportUuid": null, "definitionUuid": "d-1", "id": 7})", "d-1", "", "", true},
        {R"({"id": 42, "name": "Monthly"})", "42", "Monthly", "", true},
        {R"({"name": {"en": "E", "ar": "A"}, "definitionJson": {"m": "json"}, "definition": {"m": "plain"}})", "", "E", "json",
         true},
        {R"({"definitionJson": [1], "definition": {"m": "plain"}, "isActive": null, "is_active": false})", "", "", "plain",
         false},
        {R"({"isActive": true, "is_active": false})", "", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto read = asset(c.json);
        EXPECT_EQ(read.reportUuid, c.reportUuid);
        EXPECT_EQ(read.name.value("en"), c.englishName);
        EXPECT_EQ(read.definition.value("m", std::string()), c.definitionMark);
        EXPECT_EQ(read.isActive, c.isActive);
    }
    const auto monthly = asset(R"({"name": "Monthly"})");
    // A text name fills a single entry and is not repeated for other languages.
    EXPECT_EQ(monthly.name.size(), 1);
    const auto defaults = asset("{}");
    EXPECT_EQ(defaults.visibility, "PRIVATE");
    EXPECT_EQ(defaults.validationStatus, "UNVALIDATED");
    EXPECT_EQ(defaults.revision, 1);
    // The fallback "missing" would come back if the key were absent, so the empty result proves
    // that "en" is stored even when no name was sent.
    EXPECT_EQ(defaults.name.value("en", "missing"), "");
    // An unreadable creation date does not stop the asset from being read.
    EXPECT_EQ(asset(R"({"createdAt": "no date", "updatedAt": "2025-02-01T10:00:00Z"})").reportUuid, "");
    // Neither "yes" nor 1 passes for a flag, and 2.0 is refused as a revision although its value
    // is whole, because JSON parses it as a floating-point number.
    for (const char* text : {R"({"isActive": "yes"})", R"({"is_active": 1})", R"({"revision": 2.0})"}) {
        EXPECT_THROW(asset(text), ReportingTypeError) << text;
    }
}

TEST(DocumentStudioMutationResultTest, ReadsFromDataWhenItIsAnObject) {
    struct Case {
        const char* json;
        qint64 revision;
        const char* hash;
    };
    // The outer revision 9 must lose to the 5 inside data. In the second row data is text, so the
    // outer values count, and the empty reply gives the defaults.
    const Case cases[] = {
        {R"({"revision": 9, "data": {"revision": 5, "definitionHash": "h5"}, "noOp": false})", 5, "h5"},
        {R"({"revision": 9, "definitionHash": "h9", "data": "text"})", 9, "h9"},
        {R"({})", 1, ""},
    };
    for (const Case& c : cases) {
        const auto read = DocumentStudioMutationResult::fromJson(Json::parse(c.json));
        EXPECT_EQ(read.revision, c.revision) << c.json;
        EXPECT_EQ(read.definitionHash, c.hash) << c.json;
    }
    // The last two inputs fail on noOp and isActive, which the result does not store: their kind
    // is checked all the same.
    for (const char* text : {R"({"data": {"revision": 5.5}})", R"({"noOp": "no"})", R"({"data": {"isActive": 1}})"}) {
        EXPECT_THROW(DocumentStudioMutationResult::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
}

TEST(DocumentStudioApproverTest, TextsOnly) {
    const auto read = DocumentStudioApprover::fromJson(Json::parse(R"({"uuid": "u", "name": null})"));
    EXPECT_EQ(read.uuid, "u");
    EXPECT_EQ(read.name, "");
    // A number is not turned into text here, unlike the id of an asset, where 42 reads as "42".
    EXPECT_THROW(DocumentStudioApprover::fromJson(Json::parse(R"({"uuid": 5})")), ReportingTypeError);
}

TEST(DocumentStudioIssueStatusTest, NeverFailsAndComparesStatesWithCase) {
    struct Case {
        const char* json;
        DocumentStudioIssueState state;
        qint64 currentStep;
        std::optional<QString> pdf;
    };
    // A step of 2.9 is cut to 2, while the text "2" gives 0. Lower-case "issued" and the number 3
    // both leave the state at none. The file uuid is dropped when it is empty or a number.
    const Case cases[] = {
        {R"({"state": "ISSUED", "current_step": 2.9, "official_pdf_file_uuid": "f"})", DocumentStudioIssueState::issued, 2,
         QString("f")},
        {R"({"state": "issued", "current_step": "2", "official_pdf_file_uuid": ""})", DocumentStudioIssueState::none, 0,
         std::nullopt},
        {R"({"state": "PENDING", "official_pdf_file_uuid": 4})", DocumentStudioIssueState::pending, 0, std::nullopt},
        {R"({"state": "REJECTED", "current_step": 1})", DocumentStudioIssueState::rejected, 1, std::nullopt},
        {R"({"state": 3})", DocumentStudioIssueState::none, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto read = DocumentStudioIssueStatus::fromJson(Json::parse(c.json));
        EXPECT_EQ(read.state, c.state) << c.json;
        EXPECT_EQ(read.currentStep, c.currentStep) << c.json;
        EXPECT_EQ(read.officialPdfFileUuid, c.pdf) << c.json;
    }
    const auto full = DocumentStudioIssueStatus::fromJson(Json::parse(R"({"execution_uuid": "e1", "approval_code": "",
        "total_steps": 3, "official_number": "N-1", "verification_url": "https://v/1"})"));
    EXPECT_EQ(full.executionUuid, QString("e1"));
    EXPECT_EQ(full.approvalCode, "");
    EXPECT_EQ(full.totalSteps, 3);
    EXPECT_EQ(full.officialNumber, "N-1");
    const auto moved = full.forExecution("e2");
    // The new uuid replaces "e1", while the fields checked next must come through the copy
    // unchanged.
    EXPECT_EQ(moved.executionUuid, QString("e2"));
    EXPECT_EQ(moved.officialNumber, "N-1");
    EXPECT_EQ(moved.verificationUrl, "https://v/1");
    EXPECT_EQ(toString(DocumentStudioIssueState::rejected), "DocumentStudioIssueState.rejected");
}

TEST(ReportGenerationResultTest, NeedsPdfAndDocxArtifacts) {
    const auto read = ReportGenerationResult::fromJson(Json::parse(R"({"executionUuid": "e", "rowCount": 12.9, "durationMs": 40,
        "artifacts": {"pdf": {"fileUuid": "f-pdf"}, "docx": {"fileUuid": "f-docx"}, "html": "skipped"},
        "dms": {"documentUuid": "d", "versionNumber": 2}, "fromCache": true})"));
    EXPECT_EQ(read.executionUuid, "e");
    EXPECT_EQ(read.rowCount, 12);
    EXPECT_EQ(read.durationMs, 40);
    // The "html" entry is a text and not an object, so it is left out without an error.
    EXPECT_EQ(read.artifacts().keys(), (QStringList{"docx", "pdf"}));
    EXPECT_EQ(read.artifacts().value("pdf").fileUuid, "f-pdf");
    // No input here has a usable pair: docx is a text, "PDF" is in the wrong case, or artifacts is
    // missing or null.
    for (const char* text : {R"({"artifacts": {"pdf": {}, "docx": "f"}})", R"({"artifacts": {"PDF": {}, "docx": {}}})", R"({})",
                             R"({"artifacts": null})"}) {
        // A plain EXPECT_THROW would not look at the message, so the error is caught by hand.
        // ADD_FAILURE is reached when fromJson returns normally.
        try {
            ReportGenerationResult::fromJson(Json::parse(text));
            ADD_FAILURE() << text;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.message(), "Report execution response must include PDF and DOCX artifacts.") << text;
        }
    }
    // These fail on kind and not on a lacking artifact: a list for artifacts, a text for rowCount
    // and a list for dms. The last two hold both artifacts, so the pair check cannot be what
    // throws.
    for (const char* text : {R"({"artifacts": []})", R"({"artifacts": {"pdf": {}, "docx": {}}, "rowCount": "3"})",
                             R"({"artifacts": {"pdf": {}, "docx": {}}, "dms": []})"}) {
        EXPECT_THROW(ReportGenerationResult::fromJson(Json::parse(text)), ReportingTypeError) << text;
    }
}

}  // namespace
