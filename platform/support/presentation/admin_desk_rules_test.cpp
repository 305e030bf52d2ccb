/*
 * Runs the desk's rules over small tables of inputs and expected results, without building a
 * widget. Many checks print the row's input, so a failure shows which case broke. The contexts of
 * the gate test and the ticket of the date test are read from JSON, so these two cover the readers
 * together with the rule.
 */
#include "platform/support/presentation/admin_desk_rules.h"

#include "testing/time_zone_guard.h"

#include <gtest/gtest.h>

namespace nuvra::admin_desk {
namespace {

// Sets the name and type that the kind and playing rules read; size, address and date stay at
// their defaults.
SupportTicketAttachmentDTO attachment(const char* name, const char* type) {
    SupportTicketAttachmentDTO file;
    file.id = QStringLiteral("a1");
    file.fileName = QString::fromUtf8(name);
    file.contentType = QString::fromUtf8(type);
    return file;
}

TEST(AdminDeskGate, OnlyAContextWhoseIdentityIsASuperuserOpensTheDesk) {
    struct Row {
        const char* name;
        std::optional<const char*> context;
        bool opens;
    };
    // The flag must be a JSON true; the text "true" does not count. is_platform_superuser alone
    // also opens the desk, which shows that the context reader sets isSuperuser from it, the one
    // field gateOpens looks at.
    const Row rows[] = {
        {"no context yet", std::nullopt, false},
        {"flag absent", R"({"identity":{"username":"neo"}})", false},
        {"flag false", R"({"identity":{"is_superuser":false}})", false},
        {"flag as text", R"({"identity":{"is_superuser":"true"}})", false},
        {"platform superuser alone", R"({"identity":{"is_platform_superuser":true}})", true},
        {"superuser", R"({"identity":{"is_superuser":true}})", true},
    };
    for (const Row& row : rows) {
        std::optional<RuntimeContext> context;
        if (row.context) context = RuntimeContext::fromJson(Json::parse(*row.context));
        EXPECT_EQ(gateOpens(context), row.opens) << row.name;
    }
}

TEST(AdminDeskStats, PillsComeInBarOrderAndShowOnlyTheirSevenKeys) {
    // "inquiries" and "closed" have no pill and must not appear, while in_progress, resolved and
    // bugs are left out here to show a 0.
    const QMap<QString, qint64> stats{{QStringLiteral("total"), 9},     {QStringLiteral("pending"), 4},
                                      {QStringLiteral("rejected"), 1},  {QStringLiteral("suggestions"), 2},
                                      {QStringLiteral("inquiries"), 3}, {QStringLiteral("closed"), 8}};
    const std::vector<StatPill> pills = statPills(stats);
    QStringList keys, texts;
    QList<qint64> counts;
    for (const StatPill& pill : pills) {
        keys << pill.key;
        texts << pill.text;
        counts << pill.count;
    }
    EXPECT_EQ(keys, (QStringList{"total", "pending", "in_progress", "resolved", "rejected", "bugs", "suggestions"}));
    EXPECT_EQ(counts, (QList<qint64>{9, 4, 0, 0, 1, 0, 2})) << "a missing key counts 0; inquiries have no pill";
    // Index 4 is the rejected pill, whose text is shorter than the status label; taking it from
    // arabicLabel would break both checks.
    EXPECT_EQ(texts[4], QStringLiteral("مرفوض")) << "the pill's own text, not the status label";
    EXPECT_NE(texts[4], arabicLabel(SupportTicketStatus::rejected));
    EXPECT_EQ(texts[5], QStringLiteral("مشاكل 🐞"));
    EXPECT_EQ(pills[1].color, statusColor(SupportTicketStatus::pending));
    EXPECT_EQ(pills[2].color, statusColor(SupportTicketStatus::inProgress));
    // The returned vector lives until the loop ends, because a range-for keeps the temporary it
    // runs over.
    for (const StatPill& pill : statPills({})) EXPECT_EQ(pill.count, 0) << pill.key.toStdString();
}

TEST(AdminDeskCard, TheSenderLineFilesAndDateFollowWhatTheTicketHolds) {
    struct Row {
        const char* display;
        const char* username;
        const char* email;
        int files;
        const char* sender;
        std::optional<const char*> clip;
    };
    // The user name steps in only when there is no display name, and a ticket without files has no
    // count at all, not "0".
    const Row rows[] = {
        {"Lab Technician", "lab.technician", "lab@x.org", 2, "Lab Technician (lab@x.org)", "2"},
        {"", "lab.technician", "lab@x.org", 0, "lab.technician (lab@x.org)", std::nullopt},
        {"Lab Technician", "lab.technician", "", 1, "Lab Technician", "1"},
        {"", "", "", 0, "", std::nullopt},
    };
    for (const Row& row : rows) {
        SupportTicketDTO ticket;
        ticket.userDisplayName = QString::fromUtf8(row.display);
        ticket.userUsername = QString::fromUtf8(row.username);
        ticket.userEmail = QString::fromUtf8(row.email);
        for (int i = 0; i < row.files; ++i) ticket.attachments.push_back(attachment("f.png", "image/png"));
        EXPECT_EQ(cardSender(ticket), QString::fromUtf8(row.sender)) << row.sender;
        const auto clip = cardAttachmentCount(ticket);
        EXPECT_EQ(clip.has_value(), row.clip.has_value()) << row.sender;
        // EXPECT does not stop the test, so this guard keeps a failed check above from leading to
        // a read of an empty optional.
        if (clip && row.clip) {
            EXPECT_EQ(*clip, QString::fromUtf8(*row.clip));
        }
    }
}

TEST(AdminDeskCard, DatesAreShownAsTheyCameWithoutMovingToLocalTime) {
    // Baghdad is three hours ahead of UTC, so a move to its local time would show 11:05 instead of
    // 08:05.
    const testing::TimeZoneGuard zone("Asia/Baghdad");
    const SupportTicketDTO ticket = SupportTicketDTO::fromJson(Json{{"created_at", "2026-03-10T08:05:09Z"}});
    EXPECT_EQ(cardDate(ticket.createdAt), QStringLiteral("2026/03/10 08:05"));
    EXPECT_EQ(detailDate(ticket.createdAt), QStringLiteral("2026/03/10 08:05:09"));
}

TEST(AdminDeskAttachments, KindIsAudioFirstThenImageByTypeOrEnding) {
    struct Row {
        const char* name;
        const char* type;
        AttachmentKind kind;
    };
    // The first row shows the order of the rules: its name starts with voice_, so it is audio
    // despite the .png ending and the image type. "shotwebp" is an image because endings are
    // matched without their dot, and "archive.png.zip" is a plain file since only the end of the
    // name counts.
    const Row rows[] = {
        {"voice_1700000000000.png", "image/png", AttachmentKind::audio},
        {"VOICE_note", "", AttachmentKind::audio},
        {"note.M4A", "", AttachmentKind::audio},
        {"clip", "audio/ogg", AttachmentKind::audio},
        {"recording.webm", "application/octet-stream", AttachmentKind::audio},
        {"shot.webp", "", AttachmentKind::image},
        {"shotwebp", "", AttachmentKind::image},
        {"SHOT.JPEG", "", AttachmentKind::image},
        {"unnamed", "image/gif", AttachmentKind::image},
        {"report.docx", "", AttachmentKind::file},
        {"report.pdf", "application/pdf", AttachmentKind::file},
        {"archive.png.zip", "application/zip", AttachmentKind::file},
    };
    for (const Row& row : rows) EXPECT_EQ(attachmentKind(attachment(row.name, row.type)), row.kind) << row.name;
}

TEST(AdminDeskAttachments, DownloadAddressesAddTheirParameterToTheQuery) {
    struct Row {
        const char* view;
        const char* download;
    };
    // The second address already has a query, whose parameters must stay in front and unchanged.
    // The last one ends in a bare "?", which counts as a query too and so gets "&".
    const Row rows[] = {
        {"https://api.x/media/a.png", "https://api.x/media/a.png?download=1"},
        {"http://127.0.0.1:8765/api/v1/support/attachments/a/content/?expires=1&signature=ab",
         "http://127.0.0.1:8765/api/v1/support/attachments/a/content/?expires=1&signature=ab&download=1"},
        {"https://api.x/a?", "https://api.x/a?&download=1"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(downloadAddress(QString::fromUtf8(row.view)), QString::fromUtf8(row.download)) << row.view;
}

TEST(AdminDeskAttachments, RecordingsPlayAsTheirTypeOrAsTheirNameSays) {
    struct Row {
        const char* name;
        const char* type;
        const char* played;
    };
    // An audio type wins over the name, so voice.webm sent as audio/ogg stays ogg. A video type is
    // passed over and the ending decides, which turns video/webm into audio/webm; "voice_webm"
    // lacks the dot and falls to audio/mp4.
    const Row rows[] = {
        {"voice.WEBM", "application/octet-stream", "audio/webm"},
        {"voice.webm", "", "audio/webm"},
        {"voice_1.m4a", "application/octet-stream", "audio/mp4"},
        {"voice_webm", "", "audio/mp4"},
        {"voice.webm", "audio/ogg", "audio/ogg"},
        {"voice_note_1.m4a", "video/mp4", "audio/mp4"},
        {"voice.webm", "video/webm", "audio/webm"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(recordingType(attachment(row.name, row.type)), QString::fromUtf8(row.played)) << row.name << " " << row.type;
    }
}

TEST(AdminDeskAttachments, AnAddressExpiresAfterTheSecondItsExpiryNames) {
    // With the clock at second 1000, an expiry of 999 is past and 1000 is just in time; the last
    // two addresses carry no expiry and count as unexpired.
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    const struct {
        const char* address;
        bool expired;
    } rows[] = {
        {"http://127.0.0.1:1/api/v1/support/attachments/a/content/?expires=999&signature=x", true},
        {"http://127.0.0.1:1/api/v1/support/attachments/a/content/?expires=1000&signature=x&download=1", false},
        {"http://127.0.0.1:1/api/v1/support/attachments/a/content/?signature=x", false},
        {"https://files.example/a.png", false},
    };
    for (const auto& row : rows) EXPECT_EQ(addressExpired(QString::fromLatin1(row.address), at), row.expired) << row.address;
}

TEST(AdminDeskAttachments, ATileIsIdleUnlessItIsTheCurrentRecording) {
    struct Row {
        std::optional<const char*> current;
        bool fetching;
        RecordingState state;
    };
    // Fetching with no current recording, or with another one, still gives idle: the flag counts
    // only once the ids agree.
    const Row rows[] = {
        {std::nullopt, false, RecordingState::idle}, {std::nullopt, true, RecordingState::idle},
        {"other", true, RecordingState::idle},       {"a1", true, RecordingState::fetching},
        {"a1", false, RecordingState::playing},
    };
    for (const Row& row : rows) {
        std::optional<QString> current;
        if (row.current) current = QString::fromUtf8(*row.current);
        EXPECT_EQ(recordingState(QStringLiteral("a1"), current, row.fetching), row.state) << row.current.value_or("none");
    }
}

}  // namespace
}  // namespace nuvra::admin_desk
