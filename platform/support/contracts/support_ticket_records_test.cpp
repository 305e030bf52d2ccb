/*
 * Checks how support tickets cross the wire: codes to members and back, JSON into ticket and
 * attachment records, and a new ticket's command into JSON. The tests that look at dates pass a
 * fixed kNow, so a date that fell back can be compared exactly and told from one that was read.
 * Together the reading tests fix the line between values that quietly take a default and those
 * that throw SupportRecordError.
 */
#include "platform/support/contracts/support_ticket_records.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Differs from the dates in the bodies below, so finding it in a record proves that the fallback
// was taken.
const QDateTime kNow(QDate(2026, 5, 1), QTime(9, 30));

TEST(SupportTicketCodes, FromCodeMatchesInAnyCaseAndFallsBack) {
    struct Row {
        std::optional<QString> code;
        SupportTicketType type;
        SupportTicketSeverity severity;
        SupportTicketStatus status;
    };
    using T = SupportTicketType;
    using S = SupportTicketSeverity;
    using St = SupportTicketStatus;
    // Each code goes to all three readers, so a row also shows that a code of one enumeration is
    // unknown to the others: "critical" gives a severity but leaves the type at bug and the status
    // at pending.
    const std::vector<Row> rows = {
        {QStringLiteral("in_progress"), T::bug, S::normal, St::inProgress},
        {QStringLiteral("IN_PROGRESS"), T::bug, S::normal, St::inProgress},
        {QStringLiteral("Suggestion"), T::suggestion, S::normal, St::pending},
        {QStringLiteral("inquiry"), T::inquiry, S::normal, St::pending},
        {QStringLiteral("critical"), T::bug, S::critical, St::pending},
        {QStringLiteral("low"), T::bug, S::low, St::pending},
        {QStringLiteral("rejected"), T::bug, S::normal, St::rejected},
        {QStringLiteral("resolved"), T::bug, S::normal, St::resolved},
        {QStringLiteral("nonsense"), T::bug, S::normal, St::pending},
        {QString(), T::bug, S::normal, St::pending},
        {std::nullopt, T::bug, S::normal, St::pending},
    };
    for (const Row& row : rows) {
        const std::string name = row.code ? row.code->toStdString() : "(none)";
        EXPECT_EQ(supportTicketTypeFromCode(row.code), row.type) << name;
        EXPECT_EQ(supportTicketSeverityFromCode(row.code), row.severity) << name;
        EXPECT_EQ(supportTicketStatusFromCode(row.code), row.status) << name;
    }
}

// Runs over the header's member lists, so a member left out of them is not tested here. A listed
// member without a table row would borrow the first row's code and come back as that row's member,
// which fails the check.
TEST(SupportTicketCodes, EveryMemberGoesThereAndBackByItsCode) {
    for (const auto type : kSupportTicketTypes) EXPECT_EQ(supportTicketTypeFromCode(wireCode(type)), type);
    for (const auto severity : kSupportTicketSeverities) EXPECT_EQ(supportTicketSeverityFromCode(wireCode(severity)), severity);
    for (const auto status : kSupportTicketStatuses) EXPECT_EQ(supportTicketStatusFromCode(wireCode(status)), status);
    EXPECT_EQ(wireCode(SupportTicketStatus::inProgress), QStringLiteral("IN_PROGRESS"));
    EXPECT_EQ(arabicLabel(SupportTicketSeverity::high), QStringLiteral("مهم"));
    EXPECT_EQ(arabicLabel(SupportTicketStatus::rejected), QStringLiteral("مرفوض / مغلق"));
    EXPECT_EQ(emoji(SupportTicketType::suggestion), QStringLiteral("💡"));
}

TEST(SupportTicketReading, AFullTicketReadsEveryField) {
    // The id is a number to show that it is read as text, file_size has a fraction, and
    // resolved_at holds no date; each stands for a rule checked below.
    const Json json = Json::parse(R"({
        "id": 42, "ticket_number": "SUP-2026-0007", "ticket_type": "suggestion", "ticket_type_label": "S",
        "severity": "HIGH", "severity_label": "H", "status": "RESOLVED", "status_label": "R",
        "title": "Export", "description": "It fails", "admin_notes": "seen", "user_id": "u-1",
        "user_username": "tech", "user_display_name": "Lab Tech", "user_email": "t@x", "user_phone": "+90",
        "page_route": "/laboratory", "client_meta": {"platform": "linux", "is_web": false},
        "attachments": [{"id": "a-1", "file_name": "shot.png", "file_size": 12.9, "content_type": "image/png",
                         "view_url": "/media/a.png", "created_at": "2026-04-30T08:00:00Z"}],
        "created_at": "2026-04-30T07:00:00.250+03:00", "updated_at": "2026-04-30T09:00:00Z", "resolved_at": "not a date"
    })");
    const SupportTicketDTO ticket = SupportTicketDTO::fromJson(json, kNow);
    EXPECT_EQ(ticket.id, QStringLiteral("42"));
    EXPECT_EQ(ticket.ticketNumber, QStringLiteral("SUP-2026-0007"));
    EXPECT_EQ(ticket.ticketType, SupportTicketType::suggestion);
    EXPECT_EQ(ticket.severity, SupportTicketSeverity::high);
    EXPECT_EQ(ticket.status, SupportTicketStatus::resolved);
    EXPECT_EQ(ticket.userDisplayName, QStringLiteral("Lab Tech"));
    EXPECT_EQ(ticket.userPhone, QStringLiteral("+90"));
    EXPECT_EQ(ticket.pageRoute, QStringLiteral("/laboratory"));
    // Members stay in the order they arrived; sorted keys would put is_web first.
    EXPECT_EQ(ticket.clientMeta.dump(), R"({"platform":"linux","is_web":false})");
    ASSERT_EQ(ticket.attachments.size(), 1u);
    // Rounding 12.9 would give 13.
    EXPECT_EQ(ticket.attachments[0].fileSize, 12);
    EXPECT_EQ(ticket.attachments[0].viewUrl, QStringLiteral("/media/a.png"));
    EXPECT_EQ(ticket.attachments[0].createdAt.toUTC(), QDateTime(QDate(2026, 4, 30), QTime(8, 0), Qt::UTC));
    // 07:00:00.250 at +03:00 is 04:00:00.250 UTC, so this fails if either the offset or the
    // milliseconds are lost.
    EXPECT_EQ(ticket.createdAt.toUTC(), QDateTime(QDate(2026, 4, 30), QTime(4, 0, 0, 250), Qt::UTC));
    ASSERT_TRUE(ticket.updatedAt.has_value());
    EXPECT_EQ(ticket.updatedAt->toUTC(), QDateTime(QDate(2026, 4, 30), QTime(9, 0), Qt::UTC));
    EXPECT_FALSE(ticket.resolvedAt.has_value()) << "an unreadable date is absent";
}

TEST(SupportTicketReading, MissingValuesTakeTheirDefaults) {
    // The first body lacks everything; the second holds nulls, an array for client_meta and a word
    // for created_at. Both must end in the same defaults.
    const std::vector<Json> bodies = {Json::object(), Json::parse(R"({"created_at": "yesterday", "client_meta": [1],
        "attachments": null, "title": null, "ticket_type": null})")};
    for (const Json& body : bodies) {
        const SupportTicketDTO ticket = SupportTicketDTO::fromJson(body, kNow);
        EXPECT_EQ(ticket.createdAt, kNow) << body.dump();
        EXPECT_TRUE(ticket.attachments.empty());
        EXPECT_TRUE(ticket.clientMeta.is_object() && ticket.clientMeta.empty());
        EXPECT_EQ(ticket.ticketType, SupportTicketType::bug);
        EXPECT_EQ(ticket.severity, SupportTicketSeverity::normal);
        EXPECT_EQ(ticket.status, SupportTicketStatus::pending);
        EXPECT_TRUE(ticket.title.isEmpty());
        EXPECT_FALSE(ticket.updatedAt.has_value());
    }
    // A null size counts as absent, unlike the text "12" in the strict test below, which throws.
    const SupportTicketAttachmentDTO attachment = SupportTicketAttachmentDTO::fromJson(Json{{"file_size", nullptr}}, kNow);
    EXPECT_FALSE(attachment.fileSize.has_value());
    EXPECT_EQ(attachment.createdAt, kNow);
    EXPECT_TRUE(attachment.id.isEmpty());
}

TEST(SupportTicketReading, TheThreeStrictPointsRefuseTheRecord) {
    // One body for each check in the readers: attachments as an object, an element that is no
    // object, and a size given as text. The last is thrown by the attachment's reader and passes
    // up through the ticket's.
    const std::vector<const char*> bodies = {
        R"({"attachments": {"id": "a"}})",
        R"({"attachments": ["a.png"]})",
        R"({"attachments": [{"id": "a", "file_size": "12"}]})",
    };
    for (const char* body : bodies) {
        EXPECT_THROW(SupportTicketDTO::fromJson(Json::parse(body), kNow), SupportRecordError) << body;
    }
    // A JSON boolean is not a number to the library, so true does not pass as 1.
    EXPECT_THROW(SupportTicketAttachmentDTO::fromJson(Json{{"file_size", true}}), SupportRecordError);
}

TEST(SupportTicketCommand, ToJsonHoldsTheCodesAndTextsAsGiven) {
    CreateSupportTicketCommand command;
    command.ticketType = SupportTicketType::inquiry;
    command.severity = SupportTicketSeverity::critical;
    // The spaces around the title must survive, since toJson trims nothing.
    command.title = QStringLiteral(" Export ");
    command.description = QStringLiteral("Details here");
    command.pageRoute = QStringLiteral("Mobile / Desktop");
    command.clientMeta = Json{{"platform", "linux"}};
    // Comparing the dumped text checks the member order as well, which follows the list in toJson.
    EXPECT_EQ(command.toJson().dump(),
              R"({"ticket_type":"INQUIRY","severity":"CRITICAL","title":" Export ","description":"Details here",)"
              R"("page_route":"Mobile / Desktop","client_meta":{"platform":"linux"}})");
}

}  // namespace
}  // namespace nuvra
