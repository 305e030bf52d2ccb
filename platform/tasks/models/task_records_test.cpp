/*
 * Pins how the task records read JSON, using small literals parsed into models and checked field
 * by field. The task and lookup records are held to the lenient rules, where a wrong type becomes
 * text or a default, while reminders are held to strict ones, where a wrong type throws. Further
 * tests cover the flags derived from actions and status, copying with changes, and the map built
 * for the attachment viewer. Table-driven tests put the JSON of the current row in a SCOPED_TRACE,
 * so a failure names the input that caused it.
 */
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"
#include "platform/tasks/models/task_reminder_model.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Json::parse throws on malformed text, so a typing mistake in a literal fails the test instead of
// reading as defaults.
PlatformTaskModel read(const char* text) { return PlatformTaskModel::fromJson(Json::parse(text)); }

// An empty object is the baseline: whatever differs from a zero value here comes from a declared
// default, and a changed default must be changed here too.
TEST(TaskRecord, EmptyObjectReadsAsDefaults) {
    const PlatformTaskModel t = read("{}");
    EXPECT_TRUE(t.uuid.isEmpty());
    EXPECT_EQ(t.status, "OPEN");
    EXPECT_EQ(t.priority, "NORMAL");
    EXPECT_EQ(t.taskKind, "RESOURCE");
    EXPECT_EQ(t.assignmentMode, "ANY_ONE");
    EXPECT_EQ(t.scopeType, "FACILITY");
    EXPECT_EQ(t.revision, 1);
    EXPECT_FALSE(t.scopeUuid);
    EXPECT_FALSE(t.dueAt);
    EXPECT_FALSE(t.activeAssignment);
    EXPECT_FALSE(t.activeDelegation);
    EXPECT_TRUE(t.participants.empty());
    EXPECT_TRUE(t.completionContract.empty());
    // Joining the flags with || checks them in one go: a single true flag fails the expectation,
    // though the message does not say which one.
    EXPECT_FALSE(t.advancedAssignmentEnabled || t.isGroupTask || t.isQueueTask || t.isDelegatedToMe || t.isClaimedByMe ||
                 t.isWatching);
    EXPECT_FALSE(t.canClaim() || t.canComplete() || t.hasCompletionContract() || t.isTerminal());
}

TEST(TaskRecord, ReaderEdgeCases) {
    struct Row {
        const char* json;
        qint64 revision;
    };
    // The revision default is 1, so a result of 1 means the value was refused. A numeric string is
    // accepted, even with spaces around it (" 8 " gives 8), while the fraction 7.5 is refused, not
    // rounded.
    for (const Row& row : std::vector<Row>{{R"({"revision":"7"})", 7},
                                           {R"({"revision":7})", 7},
                                           {R"({"revision":7.5})", 1},
                                           {R"({"revision":"x"})", 1},
                                           {R"({"revision":null})", 1},
                                           {R"({"revision":" 8 "})", 8}}) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(read(row.json).revision, row.revision);
    }
    // One answer with a wrong type in nearly every place; the checks below show that a bad member
    // costs only itself and the rest of the task still reads.
    const PlatformTaskModel t = read(R"({"title":5,"notes":true,"description":2.5,"status":"completed",
        "participants":[{"assignee_display_name":"","assignee_display_snapshot":"Lab","is_required":null},
                        "text",null,3,{"assignee_display_name":" ","is_required":"false"},{"is_required":false}],
        "available_actions":["CLAIM",5,null],"scope_uuid":"s1","metadata":[1],
        "completion_contract":{"required_fields":"x","required_attachment_roles":["EVIDENCE",1]},
        "active_assignment":"nope","active_delegation":{"delegatee_id":4}})");
    EXPECT_EQ(t.title, "5");
    EXPECT_EQ(t.notes, "true");
    EXPECT_EQ(t.description, "2.5");
    EXPECT_EQ(t.status, "completed");
    // The status is kept as sent and compared with case, so "completed" is neither completed nor
    // terminal.
    EXPECT_FALSE(t.isCompleted());
    EXPECT_FALSE(t.isTerminal());
    // Six elements were sent, but "text", null and 3 are not objects and are skipped, which leaves
    // three. ASSERT stops the test here on a wrong count, before the indexing below could run past
    // the end.
    ASSERT_EQ(t.participants.size(), 3u);
    // An empty display name gives way to the snapshot "Lab"; the single space of the next
    // participant is not empty and is kept.
    EXPECT_EQ(t.participants[0].displayName, "Lab");
    EXPECT_TRUE(t.participants[0].isRequired);
    EXPECT_EQ(t.participants[1].displayName, " ");
    // The string "false" is not a JSON boolean, so the default true stands. Only the third
    // participant, with a real false, is not required.
    EXPECT_TRUE(t.participants[1].isRequired);
    EXPECT_FALSE(t.participants[2].isRequired);
    // Unlike the participants, a text list keeps elements of other types and turns them into text.
    EXPECT_EQ(t.availableActions, (QStringList{"CLAIM", "5", "null"}));
    EXPECT_TRUE(t.canClaim());
    EXPECT_EQ(t.scopeUuid, QStringLiteral("s1"));
    // An array where an object is expected reads as an empty object.
    EXPECT_TRUE(t.metadata.empty());
    EXPECT_TRUE(t.requiredFields().empty());
    EXPECT_EQ(t.requiredAttachmentRoles(), (QStringList{"EVIDENCE", "1"}));
    // The unusable required_fields does not cancel the contract; the attachment roles alone are
    // enough for it to exist.
    EXPECT_TRUE(t.hasCompletionContract());
    // A string in place of the assignment gives no record, whereas the delegation object is read
    // even though it holds only one key.
    EXPECT_FALSE(t.activeAssignment);
    ASSERT_TRUE(t.activeDelegation);
    EXPECT_EQ(t.activeDelegation->delegateeId, "4");
    // A single object is not taken as a list of one.
    EXPECT_EQ(read(R"({"participants":{"uuid":"p"}})").participants.size(), 0u);
}

TEST(TaskRecord, DerivedFlags) {
    struct Row {
        const char* json;
        // A pointer to a const member function lets one loop check differently named flags.
        bool (PlatformTaskModel::*flag)() const;
        bool expected;
    };
    // Action codes match by exact case, so "START" allows starting and "start" does not. The
    // string "true" does not switch on a contract flag, and a link without relation_type is not
    // primary because it defaults to RELATED.
    const std::vector<Row> rows{
        {R"({"available_actions":["VOID"]})", &PlatformTaskModel::canVoid, true},
        {R"({"available_actions":["RELEASE"]})", &PlatformTaskModel::canRelease, true},
        {R"({"available_actions":["START"]})", &PlatformTaskModel::canStart, true},
        {R"({"available_actions":["start"]})", &PlatformTaskModel::canStart, false},
        {R"({"available_actions":["UPDATE","RESTORE"]})", &PlatformTaskModel::canUpdate, true},
        {R"({"available_actions":["UPDATE","RESTORE"]})", &PlatformTaskModel::canRestore, true},
        {R"({"available_actions":["COMPLETE"]})", &PlatformTaskModel::canComplete, true},
        {R"({"task_kind":"MANUAL"})", &PlatformTaskModel::isResource, false},
        {R"({})", &PlatformTaskModel::isResource, true},
        {R"({"status":"VOIDED"})", &PlatformTaskModel::isTerminal, true},
        {R"({"status":"CANCELLED"})", &PlatformTaskModel::isCancelled, true},
        {R"({"status":"ON_HOLD"})", &PlatformTaskModel::isTerminal, false},
        {R"({"completion_contract":{"require_checklist_complete":true}})", &PlatformTaskModel::requireChecklistComplete, true},
        {R"({"completion_contract":{"require_checklist_complete":"true"}})", &PlatformTaskModel::requireChecklistComplete, false},
        {R"({"object_links":[{"relation_type":"PRIMARY"}]})", &PlatformTaskModel::hasPrimaryObjectLink, true},
        {R"({"object_links":[{}]})", &PlatformTaskModel::hasPrimaryObjectLink, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.json);
        // The inner parentheses are required: a call binds tighter than .*, so without them the
        // expression would not compile.
        EXPECT_EQ((read(row.json).*row.flag)(), row.expected);
    }
    // The third participant has no state and falls back to PENDING, which is neither claimed nor
    // actionable.
    const PlatformTaskModel t = read(R"({"participants":[{"state":"CLAIMED"},{"state":"ACTIVE"},{}],
        "completion_contract":{"required_fields":[{"key":"a"},"b",{"key":"c"}]}})");
    EXPECT_TRUE(t.participants[0].isClaimed());
    EXPECT_TRUE(t.participants[0].isActionable());
    EXPECT_FALSE(t.participants[1].isClaimed());
    EXPECT_TRUE(t.participants[1].isActionable());
    EXPECT_FALSE(t.participants[2].isActionable());
    // The plain "b" is dropped because it is not an object, so index 1 holds the field with key
    // "c".
    ASSERT_EQ(t.requiredFields().size(), 2u);
    EXPECT_EQ(t.requiredFields()[1]["key"], "c");
}

TEST(TaskRecord, CopyWithChangesOnlyTheGivenFields) {
    const PlatformTaskModel t = read(R"({"uuid":"t1","revision":4,"status":"OPEN","title":"A",
        "comments":[{"uuid":"c1"}],"checklist":[{"uuid":"k1"}],"metadata":{"a":1}})");
    // The expected value is a copy of the source with one field changed, so the comparison covers
    // the record and not just the status.
    PlatformTaskModel expected = t;
    expected.status = QStringLiteral("IN_PROGRESS");
    EXPECT_EQ(t.copyWith(QStringLiteral("IN_PROGRESS")), expected);
    // nullopt means keep, while an engaged but empty vector means clear: the status stays OPEN and
    // the comments and checklist are emptied. Metadata is replaced, not merged, so "a" is gone.
    const PlatformTaskModel other =
        t.copyWith(std::nullopt, Json{{"b", 2}}, std::vector<TaskCommentModel>{}, std::vector<TaskChecklistItemModel>{});
    EXPECT_EQ(other.status, "OPEN");
    EXPECT_EQ(other.revision, 4);
    EXPECT_EQ(other.metadata, (Json{{"b", 2}}));
    EXPECT_TRUE(other.comments.empty());
    EXPECT_TRUE(other.checklist.empty());
    EXPECT_EQ(other.title, "A");
}

TEST(TaskRecord, AttachmentViewerMap) {
    struct Row {
        const char* json;
        const char* size;
    };
    for (const Row& row : std::vector<Row>{{R"({"file_size_bytes_snapshot":2048})", "2048 B"},
                                           {R"({"file_size_bytes_snapshot":"12"})", "12 B"},
                                           {R"({})", ""}}) {
        SCOPED_TRACE(row.json);
        Json json = Json::parse(row.json);
        // Adds the members common to all rows; the rows differ only in the size, which update
        // leaves alone.
        json.update(Json{{"uuid", "a1"},
                         {"file_uuid", "f1"},
                         {"filename_snapshot", "r.pdf"},
                         {"mime_type_snapshot", "application/pdf"},
                         {"download_path", "/api/v1/files/attachments/f1/download/"}});
        const QVariantMap map = TaskAttachmentModel::fromJson(json).toViewerMap();
        // The attachment's own uuid is "a1"; the viewer has to get the file's, "f1".
        EXPECT_EQ(map.value("uuid").toString(), "f1");
        EXPECT_EQ(map.value("name").toString(), "r.pdf");
        EXPECT_EQ(map.value("mime_type").toString(), "application/pdf");
        EXPECT_EQ(map.value("size").toString(), QString::fromLatin1(row.size));
        EXPECT_EQ(map.value("download_url").toString(), "/api/v1/files/attachments/f1/download/");
        // Fixes the number of keys, so an extra entry in the map fails here.
        EXPECT_EQ(map.size(), 5);
    }
}

TEST(TaskReminder, StrictTypesAndDefaults) {
    // A fixed moment passed in as now makes the created_at fallback testable by exact comparison.
    const QDateTime now = QDateTime::fromString("2026-03-01T10:00:00.000", Qt::ISODateWithMs);
    const TaskReminderModel r =
        TaskReminderModel::fromJson(Json::parse(R"({"id":3,"uuid":"r1","task_uuid":"t1","offset_minutes":null,"remind_at":"bad",
                        "status":"SENT","sent_at":"2026-03-01T09:00:00.000"})"),
                                    now);
    EXPECT_EQ(r.id, 3);
    EXPECT_FALSE(r.offsetMinutes);
    // "bad" is a string, so its type is right and only its content is unreadable: the result is no
    // time, not an exception.
    EXPECT_FALSE(r.remindAt);
    EXPECT_FALSE(r.fireAt.has_value());  // shown as not set, never as the moment of reading
    EXPECT_EQ(r.createdAt, now);
    EXPECT_TRUE(r.isSent());
    ASSERT_TRUE(r.sentAt);
    EXPECT_EQ(TaskReminderModel::fromJson(Json::object(), now).status, "PENDING");
    // Each row holds one member of the wrong type. The keys it leaves out are harmless, so the
    // exception can only come from the member shown.
    for (const char* bad :
         {R"({"id":"3"})", R"({"status":1})", R"({"offset_minutes":1.5})", R"({"fire_at":5})", R"({"uuid":true})"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(TaskReminderModel::fromJson(Json::parse(bad), now), TaskReminderTypeError);
    }
}

TEST(TaskReminder, ToJsonWritesOptionalKeysOnlyWhenPresent) {
    const QDateTime now = QDateTime::fromString("2026-03-01T10:00:00.000", Qt::ISODateWithMs);
    TaskReminderModel r = TaskReminderModel::fromJson(Json{{"uuid", "r1"}}, now);
    Json json = r.toJson();
    EXPECT_FALSE(json.contains("id") || json.contains("offset_minutes") || json.contains("remind_at") ||
                 json.contains("sent_at") || json.contains("fire_at"));
    r.fireAt = now;
    // The text carries milliseconds and no zone suffix, because now was parsed from text without
    // one and is local time.
    EXPECT_EQ(r.toJson()["fire_at"], "2026-03-01T10:00:00.000");
    r.id = 9;
    r.offsetMinutes = 15;
    json = r.toJson();
    EXPECT_EQ(json["id"], 9);
    EXPECT_EQ(json["offset_minutes"], 15);
    // Reading back what was written gives an equal record, which relies on times being written
    // with milliseconds, as they are read.
    EXPECT_EQ(TaskReminderModel::fromJson(json, now), r);
}

TEST(TaskLookupRecords, ReadByTheSameRules) {
    // Shows the difference between the rules in one record: a string is no boolean, but a number
    // is acceptable text.
    const TaskOpenTargetModel target =
        TaskOpenTargetModel::fromJson(Json::parse(R"({"allowed":"true","resource_key":"laboratory.sample","resource_uuid":5})"));
    EXPECT_FALSE(target.allowed);
    EXPECT_EQ(target.resourceUuid, "5");
    const TaskQueueModel queue = TaskQueueModel::fromJson(Json::parse(R"({"is_active":null,"scope_uuid":null})"));
    EXPECT_TRUE(queue.isActive);
    EXPECT_EQ(queue.scopeType, "TENANT");
    EXPECT_FALSE(queue.scopeUuid);
    const TaskRoutingPolicyModel policy = TaskRoutingPolicyModel::fromJson(Json::parse(R"({"auto_apply":true})"));
    EXPECT_TRUE(policy.autoApply);
    EXPECT_EQ(policy.strategy, "FIXED_TARGET");
}

}  // namespace
}  // namespace nuvra
