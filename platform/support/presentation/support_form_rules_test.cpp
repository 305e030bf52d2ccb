/*
 * Checks the form's rules through tables of inputs and expected results, with many rows placed on
 * either side of a limit. Refusals are built in memory as exception pointers, so no network or
 * widget is involved. Expected texts are partly written out and partly fetched with formText; the
 * written ones also pin the wording of the packaged table. The rows use EXPECT, so one failing row
 * does not stop those after it.
 */
#include "platform/support/presentation/support_form_rules.h"

#include "platform/identity/runtime_context.h"
#include "platform/network/http_exception.h"
#include "platform/support/presentation/support_form_texts.h"

#include <gtest/gtest.h>

namespace nuvra::support_form {
namespace {

// "png" has no dot and "archive.pdf.exe" ends in a refused extension, so these two rows guard the
// dot test and the use of the last part only. "shot.PNG" covers the lower-casing.
TEST(SupportFormRules, OnlyTheAllowedExtensionsAreTakenInAnyCase) {
    const std::vector<std::pair<QString, bool>> rows = {
        {"shot.PNG", true}, {"report.pdf", true}, {"voice_note_1.m4a", true}, {"setup.exe", false}, {"page.html", false},
        {"README", false},  {"png", false},       {"archive.pdf.exe", false}};
    for (const auto& [name, allowed] : rows) EXPECT_EQ(isAllowedAttachment(name), allowed) << name.toStdString();
    // The full sentence is compared, so adding, removing or reordering an allowed extension means
    // changing this text too.
    EXPECT_EQ(notAllowedText("setup.exe", false),
              "The file setup.exe is not of an allowed type (png, jpg, jpeg, webp, pdf, mp3, m4a, wav, webm).");
    EXPECT_TRUE(notAllowedText("setup.exe", true).contains("setup.exe"));
}

// Wraps an HttpException with the given status and body, the type refusalText catches. The message
// passed last is what surfaces when the body gives no usable text, as in the 502 row.
std::exception_ptr refusal(int status, const QByteArray& body) {
    HttpResponse response;
    response.statusCode = status;
    response.body = body;
    return std::make_exception_ptr(
        HttpException(HttpFailureKind::badResponse, RequestOptions{}, response, QStringLiteral("HTTP status %1").arg(status)));
}

// The rows follow the branches of refusalText. Empty details give the size text without a limit,
// while max_bytes 10485760 gives "10.0 MB". Where a body carries the message "x", the form's own
// text must win over it. VALIDATION_ERROR has no text of its own, so the body's message comes back
// unchanged, in English even with the Arabic flag set. The HTML body is no JSON object and ends at
// errorText.
TEST(SupportFormRules, ARefusalSaysTheBackEndsReasonInTheInterfaceLanguage) {
    const struct {
        std::exception_ptr failure;
        bool arabic;
        QString shown;
    } rows[] = {
        {refusal(413, R"({"code":"PAYLOAD_TOO_LARGE","message":"The request body is too large.","details":{}})"), false,
         "The request body is too large."},
        {refusal(413, R"({"code":"PAYLOAD_TOO_LARGE","message":"The request body is too large.","details":{}})"), true,
         formText(u"tooLarge", true)},
        {refusal(413,
                 R"({"code":"PAYLOAD_TOO_LARGE","message":"The request body is too large.","details":{"max_bytes":10485760}})"),
         false, "The ticket and its files are larger than allowed (at most 10.0 MB)."},
        {refusal(415, R"({"code":"FILE_CONTENT_MISMATCH","message":"x","details":{"file_name":"screen.png","extension":"png"}})"),
         false, "The content of screen.png is not a png file, as its name says."},
        {refusal(413, R"({"code":"TOO_MANY_FILES","message":"At most 10 files go with one ticket."})"), true,
         formText(u"tooManyFiles", true)},
        {refusal(415, R"({"code":"UNSUPPORTED_FILE_TYPE","message":"x","details":{"file_name":"a.exe"}})"), false,
         notAllowedText("a.exe", false)},
        {refusal(400, R"({"code":"VALIDATION_ERROR","message":"The title needs at least 4 characters."})"), true,
         "The title needs at least 4 characters."},
        {refusal(502, "<html>bad gateway</html>"), false, "Exception: HTTP status 502"},
    };
    for (const auto& row : rows) EXPECT_EQ(refusalText(row.failure, row.arabic), row.shown);
}

// 650 itself is already the wide layout, because the comparison is strict.
TEST(SupportFormRules, CompactBelow650) {
    EXPECT_TRUE(isCompact(649));
    EXPECT_FALSE(isCompact(650));
    EXPECT_FALSE(isCompact(1200));
}

TEST(SupportFormRules, TypeCardPlacementByAvailableWidth) {
    struct Row {
        int width, perRow, cardWidth;
    };
    // The pairs 500/499 and 360/359 sit on both sides of each switch. For 812 the card is (812 -
    // 16) / 3 = 265 with one pixel left over, for 360 it is (360 - 8) / 2 = 176.
    const std::vector<Row> rows = {{812, 3, 265}, {500, 3, 161}, {499, 2, 245}, {360, 2, 176}, {359, 1, 359}, {200, 1, 200}};
    for (const Row& row : rows) {
        const TypeCardPlacement placement = typeCardPlacement(row.width);
        EXPECT_EQ(placement.perRow, row.perRow) << row.width;
        EXPECT_EQ(placement.cardWidth, row.cardWidth) << row.width;
    }
}

// 3600 must stay "60:00" and 6001 must grow to three minute digits: the width of two is a minimum,
// not a cut.
TEST(SupportFormRules, DurationsKeepTwoDigitsAndUncappedMinutes) {
    const std::vector<std::pair<int, QString>> rows = {
        {0, "00:00"}, {9, "00:09"}, {75, "01:15"}, {3600, "60:00"}, {6001, "100:01"}};
    for (const auto& [seconds, shown] : rows) EXPECT_EQ(formatDuration(seconds), shown) << seconds;
}

// "voice_intro.png" meets both the audio and the image test, so it fails if attachmentKind asks
// for images first. "scan.gif" is an image by kind although gif is not an allowed extension; the
// two rules are separate.
TEST(SupportFormRules, KindsByNameWithTheVoiceTestFirst) {
    const std::vector<std::pair<QString, AttachmentKind>> rows = {
        {"PHOTO.JPG", AttachmentKind::image},
        {"shot.webp", AttachmentKind::image},
        {"scan.gif", AttachmentKind::image},
        {"report.pdf", AttachmentKind::document},
        {"voice_intro.png", AttachmentKind::voiceNote},
        {"Voice_Intro.png", AttachmentKind::voiceNote},
        {"memo.M4A", AttachmentKind::voiceNote},
        {"call.wav", AttachmentKind::voiceNote},
        {"talk.webm", AttachmentKind::voiceNote},
        {"song.mp3", AttachmentKind::voiceNote},
        {"png", AttachmentKind::document},
        {"archive.tar", AttachmentKind::document},
        {voiceNoteName(1700000000000), AttachmentKind::voiceNote},
    };
    for (const auto& [name, kind] : rows) EXPECT_EQ(attachmentKind(name), kind) << name.toStdString();
    EXPECT_EQ(voiceNoteName(42), QStringLiteral("voice_note_42.m4a"));
}

// The upper-case row pins the difference from attachmentKind, which ignores case: "a.WEBM" is a
// voice note there, yet gets the mp4 type here.
TEST(SupportFormRules, PreviewTypeTestsWebmCaseSensitively) {
    EXPECT_EQ(previewMimeType("a.webm"), QStringLiteral("audio/webm"));
    EXPECT_EQ(previewMimeType("a.WEBM"), QStringLiteral("audio/mp4"));
    EXPECT_EQ(previewMimeType("a.m4a"), QStringLiteral("audio/mp4"));
}

// Each row checks both validators at once. Titles of 3 and 4 characters and details of 9 and 10
// mark the limits, and the padded rows show that outer spaces do not count.
TEST(SupportFormRules, ValidationLooksAtTheTrimmedText) {
    struct Row {
        QString title, description;
        std::optional<QString> titleEnglish, descriptionEnglish;
    };
    const std::vector<Row> rows = {
        {"", "   ", "Please enter a title", "Please enter details"},
        {"abc", "123456789", "Title is too short", "Details are too short"},
        {"  abc  ", "  123456789  ", "Title is too short", "Details are too short"},
        {"abcd", "1234567890", std::nullopt, std::nullopt},
        {"  abcd ", " 1234567890 ", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(titleError(row.title, false), row.titleEnglish) << row.title.toStdString();
        EXPECT_EQ(descriptionError(row.description, false), row.descriptionEnglish) << row.description.toStdString();
    }
    EXPECT_EQ(titleError("ab", true), QStringLiteral("العنوان قصير جداً"));
    EXPECT_EQ(descriptionError("", true), QStringLiteral("يرجى كتابة تفاصيل البلاغ أو المقترح"));
}

TEST(SupportFormRules, ClientFactsWithAndWithoutFacilityAndContext) {
    // Built in local time, so the conversion in clientFacts changes nothing and the expected
    // timestamp holds in any time zone. The 7 milliseconds check the padding to "007".
    const QDateTime now(QDate(2026, 2, 3), QTime(4, 5, 6, 7), Qt::LocalTime);
    RuntimeContext context;
    context.execution.organizationId = QStringLiteral("org-1");
    context.execution.tenantId = QStringLiteral("ten-1");
    RuntimeContext withoutTenant;
    withoutTenant.execution.organizationId = QStringLiteral("org-1");
    struct Row {
        QString facility;
        std::optional<RuntimeContext> context;
        std::string facts;
    };
    // Left without its closing brace so that rows can append the optional ids. Comparing dumped
    // text also fixes the order of the keys, which a comparison of Json values might let pass.
    const std::string base = R"({"platform":")" + platformName().toStdString() +
                             R"(","is_web":false,"client_url":"","timestamp":"2026-02-03T04:05:06.007")";
    const std::vector<Row> rows = {
        {QString(), std::nullopt, base + "}"},
        {QStringLiteral("fac-9"), context, base + R"(,"facility_id":"fac-9","organization_id":"org-1","tenant_id":"ten-1"})"},
        {QString(), withoutTenant, base + R"(,"organization_id":"org-1"})"},
        {QString(), RuntimeContext{}, base + "}"},
    };
    for (const Row& row : rows) EXPECT_EQ(clientFacts(row.facility, row.context, now).dump(), row.facts);
    // Holds only where platformName takes its last branch, so this line ties the test to such a
    // build.
    EXPECT_EQ(platformName(), QStringLiteral("linux"));
}

}  // namespace
}  // namespace nuvra::support_form
