/*
 * Checks the conversation rules as plain functions, with no window or back end. Most cases sit in
 * tables of input and expected result, run in a loop under SCOPED_TRACE so that a failure names
 * its row. Boundaries get rows of their own: empty ids, overflow, broken escapes, and values on
 * either side of a rounding step.
 */
#include "platform/tasks/screens/task_detail/task_conversation_rules.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

namespace rules = task_conversation;

TEST(TaskConversationRules, VoiceTokens) {
    struct Row {
        const char* body;
        std::optional<int> seconds;
        const char* fileUuid;
    };
    // The second and fourth rows reach the one-second floor by different ways: a plain 0, and a
    // number too large for int. "1a" and "a b" contain characters the pattern refuses, so no token
    // is found. In the last row a voice token is found even though a file token comes first.
    for (const Row& row :
         {Row{"🎙️ [voice:12:ab-3]", 12, "ab-3"}, Row{"[voice:0:x]", 1, "x"}, Row{"[voice:1a:x]", {}, ""},
          Row{"[voice:99999999999:x]", 1, "x"}, Row{"[voice:5:a b]", {}, ""}, Row{"[file:f:a.pdf] [voice:7:v-1]", 7, "v-1"}}) {
        SCOPED_TRACE(row.body);
        const auto tokens = rules::readTokens(QString::fromUtf8(row.body));
        // An ASSERT, because the lines below dereference the token. Rows that expect none then
        // leave the loop body early.
        ASSERT_EQ(tokens.voice.has_value(), row.seconds.has_value());
        if (!row.seconds) continue;
        EXPECT_EQ(tokens.voice->seconds, *row.seconds);
        EXPECT_EQ(tokens.voice->fileUuid, QString::fromLatin1(row.fileUuid));
    }
}

TEST(TaskConversationRules, FileAndLocationTokens) {
    auto tokens = rules::readTokens(QStringLiteral("📎 [file:f-1:Report%20Q1.pdf]"));
    ASSERT_TRUE(tokens.file);
    EXPECT_EQ(tokens.file->fileUuid, QStringLiteral("f-1"));
    EXPECT_EQ(tokens.file->name, QStringLiteral("Report Q1.pdf"));
    // One bad escape keeps the whole name raw, so the well-formed "%E2" is left undecoded as well.
    tokens = rules::readTokens(QStringLiteral("[file:f-1:bad%zzname%E2]"));
    ASSERT_TRUE(tokens.file);
    EXPECT_EQ(tokens.file->name, QStringLiteral("bad%zzname%E2"));
    // A name may be empty but an id may not; "[file::x]" is among the malformed tokens below.
    tokens = rules::readTokens(QStringLiteral("[file:f-1:]"));
    ASSERT_TRUE(tokens.file);
    EXPECT_TRUE(tokens.file->name.isEmpty());

    tokens = rules::readTokens(QStringLiteral("📍 [loc:-12.5,130.25]"));
    ASSERT_TRUE(tokens.location);
    EXPECT_EQ(tokens.location->latitude, QStringLiteral("-12.5"));
    EXPECT_EQ(tokens.location->longitude, QStringLiteral("130.25"));
    // The origin's trailing slash is removed, so the address has a single slash before "maps". The
    // coordinates go in exactly as written in the token.
    EXPECT_EQ(rules::mapAddress(QStringLiteral("https://maps.example/"), *tokens.location),
              QStringLiteral("https://maps.example/maps/search/?api=1&query=-12.5,130.25"));
    // Each breaks one rule: a space after the comma, a plus sign, an exponent, a dot with no digit
    // after it, and two empty ids.
    for (const char* malformed : {"[loc:1.5, 2]", "[loc:+1,2]", "[loc:1e3,2]", "[loc:1.,2]", "[file::x]", "[voice::x]"}) {
        SCOPED_TRACE(malformed);
        tokens = rules::readTokens(QString::fromLatin1(malformed));
        EXPECT_FALSE(tokens.voice || tokens.file || tokens.location);
    }
}

// Compares complete span lists, so order, the plain text between links and the punctuation split
// off a link are all checked. An upper-case scheme stays plain text, and markup is carried through
// unchanged.
TEST(TaskConversationRules, LinkSpans) {
    using Spans = std::vector<std::pair<QString, bool>>;
    struct Row {
        const char* body;
        Spans spans;
    };
    const std::vector<Row> rows{
        {"see (https://a.example/x).", {{"see (", false}, {"https://a.example/x", true}, {").", false}}},
        {"HTTPS://A.EXAMPLE", {{"HTTPS://A.EXAMPLE", false}}},
        {"http://a.example and https://b.example!",
         {{"http://a.example", true}, {" and ", false}, {"https://b.example", true}, {"!", false}}},
        {"<b>x</b> https://a.example/?q=<i>", {{"<b>x</b> ", false}, {"https://a.example/?q=<i>", true}}},
        {"no links here", {{"no links here", false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.body);
        Spans got;
        // Copied into pairs because they compare with ==, which TextSpan does not define.
        for (const auto& span : rules::linkSpans(QString::fromUtf8(row.body))) got.emplace_back(span.text, span.isLink);
        EXPECT_EQ(got, row.spans);
    }
    EXPECT_TRUE(rules::isOpenableLink(QStringLiteral("https://a.example/x")));
    EXPECT_FALSE(rules::isOpenableLink(QStringLiteral("javascript:alert(1)")));
    // The scheme is allowed here; the missing host is what fails.
    EXPECT_FALSE(rules::isOpenableLink(QStringLiteral("http://")));
}

TEST(TaskConversationRules, OwnCommentOnlyByUserId) {
    struct Row {
        const char* author;
        const char* display;
        const char* me;
        bool own;
    };
    // A display name of "Me" never makes a comment own. The last row has two equal but empty ids,
    // which must not count as a match.
    for (const Row& row : {Row{"u-1", "Someone", "u-1", true}, Row{"u-2", "Me", "u-1", false}, Row{"", "Me", "u-1", false},
                           Row{"u-1", "Me", "", false}, Row{"", "", "", false}}) {
        SCOPED_TRACE(row.author);
        TaskCommentModel comment;
        comment.authorUserUuid = QString::fromLatin1(row.author);
        comment.authorDisplaySnapshot = QString::fromLatin1(row.display);
        EXPECT_EQ(rules::isOwnComment(comment, QString::fromLatin1(row.me)), row.own);
    }
    // With no display name the sender label falls back to the author id.
    TaskCommentModel nameless;
    nameless.authorUserUuid = QStringLiteral("u-9");
    EXPECT_EQ(rules::senderLabel(nameless), QStringLiteral("u-9"));
}

TEST(TaskConversationRules, SenderColourIndex) {
    EXPECT_EQ(rules::senderColorIndex(QString()), 0);
    EXPECT_EQ(rules::senderColorIndex(QStringLiteral("h")), 'h' % 8);  // 104: a multiple of 8
    // 97 + 98 = 195, and 195 % 8 = 3.
    EXPECT_EQ(rules::senderColorIndex(QStringLiteral("ab")), ('a' + 'b') % 8);
    EXPECT_EQ(rules::senderColorIndex(QStringLiteral("Laboratory Technician")),
              rules::senderColorIndex(QStringLiteral("Laboratory Technician")));
    // One UTF-16 unit outside Latin-1: 0x64A is 1610, which gives index 2. Summing UTF-8 bytes
    // would give another number.
    EXPECT_EQ(rules::senderColorIndex(QStringLiteral("ي")), 0x64A % 8);
}

TEST(TaskConversationRules, DurationsAndSizes) {
    EXPECT_EQ(rules::clampVoiceDuration(400), 1);
    // 75.9 seconds gives 75, so the length is cut and not rounded.
    EXPECT_EQ(rules::clampVoiceDuration(75'900), 75);
    EXPECT_EQ(rules::clampVoiceDuration(2LL * 3600 * 1000), 3600);
    EXPECT_EQ(rules::formatDuration(0), QStringLiteral("0:00"));
    EXPECT_EQ(rules::formatDuration(75), QStringLiteral("1:15"));
    EXPECT_EQ(rules::formatDuration(3600), QStringLiteral("60:00"));
    // The last value shown in bytes; 1024 would switch to "1.0 KB".
    EXPECT_EQ(rules::formatBytes(1023), QStringLiteral("1023 B"));
    EXPECT_EQ(rules::formatBytes(1536), QStringLiteral("1.5 KB"));
    EXPECT_EQ(rules::formatBytes(1048576), QStringLiteral("1.0 MB"));
}

TEST(TaskConversationRules, PlaybackCountdownAndWaveform) {
    struct Row {
        int seconds;
        double progress;
        int left;
    };
    // The rows around 0.2 show the rounding: at 0.21 there are 3.95 seconds left, shown as 4, and
    // at 0.19 there are 4.05, shown as 5.
    for (const Row& row : {Row{5, 0.0, 5}, Row{5, 0.2, 4}, Row{5, 0.21, 4}, Row{5, 0.19, 5}, Row{3, 1.0, 0}, Row{12, 0.5, 6}}) {
        SCOPED_TRACE(row.progress);
        EXPECT_EQ(rules::playbackSecondsLeft(row.seconds, row.progress), row.left);
    }
    // Ten steps of a tenth: adding up must not leave a second behind.
    double progress = 0;
    // Ten additions of 0.02 come to about 0.2 with a rounding error, so the seconds left may land
    // just above 4.
    for (int i = 0; i < 10; ++i) progress += 0.1 / 5;
    EXPECT_EQ(rules::playbackSecondsLeft(5, progress), 4);
    EXPECT_TRUE(rules::isWaveBarPlayed(0, 21, 0.0));
    EXPECT_FALSE(rules::isWaveBarPlayed(1, 21, 0.0));
    // 10 / 21 is 0.476 and 11 / 21 is 0.524, on either side of the half.
    EXPECT_TRUE(rules::isWaveBarPlayed(10, 21, 0.5));
    EXPECT_FALSE(rules::isWaveBarPlayed(11, 21, 0.5));
    EXPECT_TRUE(rules::isWaveBarPlayed(20, 21, 1.0));
}

TEST(TaskConversationRules, FileCardChoice) {
    // Fills only the four fields that chooseFileCard reads.
    auto attachment = [](const char* fileUuid, const char* name, const char* mime, bool active) {
        TaskAttachmentModel model;
        model.fileUuid = QString::fromLatin1(fileUuid);
        model.filenameSnapshot = QString::fromLatin1(name);
        model.mimeTypeSnapshot = QString::fromLatin1(mime);
        model.isActive = active;
        return model;
    };
    struct Row {
        const char* label;
        std::vector<TaskAttachmentModel> attachments;
        const char* tokenName;
        rules::FileCardKind kind;
        const char* shown;
    };
    // Token and attachment names differ where it matters: an active match shows the attachment's
    // name, an absent one can only show the token's. "a.JPG" has no MIME type and "scan" has no
    // extension, so each row proves one way of recognising an image.
    const std::vector<Row> rows{
        {"active",
         {attachment("f-1", "Report Q1.pdf", "application/pdf", true)},
         "x.pdf",
         rules::FileCardKind::card,
         "Report Q1.pdf"},
        {"inactive",
         {attachment("f-1", "Report Q1.pdf", "application/pdf", false)},
         "Report Q1.pdf",
         rules::FileCardKind::removedCard,
         "Report Q1.pdf"},
        {"absent",
         {attachment("f-2", "other.pdf", "application/pdf", true)},
         "photo.png",
         rules::FileCardKind::removedCard,
         "photo.png"},
        {"empty name", {attachment("f-1", "", "application/pdf", true)}, "x.pdf", rules::FileCardKind::card, ""},
        {"image by name", {attachment("f-1", "a.JPG", "", true)}, "", rules::FileCardKind::imagePreview, "a.JPG"},
        {"image by type", {attachment("f-1", "scan", "image/png", true)}, "", rules::FileCardKind::imagePreview, "scan"},
        {"bmp", {attachment("f-1", "old.bmp", "", true)}, "", rules::FileCardKind::imagePreview, "old.bmp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The token id is "f-1" in every row; the attachments decide whether it is found.
        const auto choice = rules::chooseFileCard({QStringLiteral("f-1"), QString::fromLatin1(row.tokenName)}, row.attachments);
        EXPECT_EQ(choice.kind, row.kind);
        EXPECT_EQ(choice.shownName, QString::fromLatin1(row.shown));
        EXPECT_EQ(choice.attachment.has_value(), row.kind != rules::FileCardKind::removedCard);
    }
    // A bmp gets an image preview above but the general icon here, as the two functions keep
    // separate extension lists.
    EXPECT_EQ(rules::fileIconKind(QStringLiteral("old.bmp")), QStringLiteral("file"));
    EXPECT_EQ(rules::fileIconKind(QStringLiteral("a.png")), QStringLiteral("picture"));
    EXPECT_EQ(rules::fileIconKind(QStringLiteral("Report Q1.PDF")), QStringLiteral("pdf"));
    EXPECT_EQ(rules::fileIconKind(QStringLiteral("sheet.csv")), QStringLiteral("table"));
    EXPECT_EQ(rules::fileIconKind(QStringLiteral("notes.txt")), QStringLiteral("text"));
    EXPECT_EQ(rules::fileIconKind(QStringLiteral("README")), QStringLiteral("file"));
}

}  // namespace
}  // namespace nuvra
