/*
 * Pins down how the work group records and status words are read from JSON and written back. Most
 * tests build a small Json value, pass it through fromJson and compare members, then check the
 * written keys, their order and the choice between null and a missing key. Two tests run a table
 * of cases through a single loop, with a trace naming the case that fails. The request bodies are
 * only written, so their test fills the structs by hand. No state is shared between tests.
 */
#include "modules/work_groups/data/work_group_records.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Each wire word goes through both readers, because the same word can be known to one and unknown
// to the other: "Ended" is a membership status but leaves a group at draft.
TEST(WorkGroupStatusTest, FallbacksDifferBetweenGroupsAndMemberships) {
    struct Case {
        std::optional<QString> wire;
        WorkGroupStatus group;
        WorkGroupMembershipStatus membership;
    };
    // The cases cover absence, outer spaces, mixed letter case and words found in neither table.
    // "archived " is trimmed and matches for groups, while memberships do not know it and fall
    // back to active. QString() is a set value with no text, so it passes the absence check and
    // falls back because no word matches.
    const Case cases[] = {
        {std::nullopt, WorkGroupStatus::draft, WorkGroupMembershipStatus::active},
        {QStringLiteral("archived "), WorkGroupStatus::archived, WorkGroupMembershipStatus::active},
        {QStringLiteral("CLOSED"), WorkGroupStatus::draft, WorkGroupMembershipStatus::active},
        {QStringLiteral("paused"), WorkGroupStatus::draft, WorkGroupMembershipStatus::active},
        {QStringLiteral(" suspended"), WorkGroupStatus::suspended, WorkGroupMembershipStatus::suspended},
        {QStringLiteral("Ended"), WorkGroupStatus::draft, WorkGroupMembershipStatus::ended},
        {QStringLiteral("INVITED"), WorkGroupStatus::draft, WorkGroupMembershipStatus::invited},
        {QString(), WorkGroupStatus::draft, WorkGroupMembershipStatus::active},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire.value_or(QStringLiteral("<absent>")).toStdString());
        EXPECT_EQ(workGroupStatusFromWire(c.wire), c.group);
        EXPECT_EQ(membershipStatusFromWire(c.wire), c.membership);
    }
    // The printed form joins the type name and the lower-cased wire word, whereas toWire gives the
    // word in capitals.
    EXPECT_EQ(toString(WorkGroupStatus::active), "WorkGroupStatus.active");
    EXPECT_EQ(toString(WorkGroupMembershipStatus::ended), "WorkGroupMembershipStatus.ended");
    EXPECT_EQ(toWire(WorkGroupStatus::archived), "ARCHIVED");
}

TEST(WorkGroupDTOTest, ReadsTextFormsDefaultsAndTheParentObject) {
    // One input covers several rules: the number 42 under "id" becomes the text "42", 3.9 is cut
    // to 3 and "archived " is trimmed before matching. The keys left out show the defaults.
    const WorkGroupDTO numbered =
        WorkGroupDTO::fromJson(Json{{"id", 42}, {"name", "Night shift"}, {"active_members_count", 3.9}, {"status", "archived "}});
    EXPECT_EQ(numbered.uuid, "42");
    EXPECT_EQ(numbered.groupType, "TEAM");
    EXPECT_EQ(numbered.scopeType, "FACILITY");
    EXPECT_EQ(numbered.activeMembersCount, 3);
    EXPECT_EQ(numbered.status, WorkGroupStatus::archived);
    EXPECT_FALSE(numbered.facilityId);

    // An empty object is a valid group with all defaults; only a non-object is refused.
    const WorkGroupDTO empty = WorkGroupDTO::fromJson(Json::object());
    EXPECT_TRUE(empty.uuid.isEmpty());
    EXPECT_EQ(empty.status, WorkGroupStatus::draft);

    // Shows empty and null apart: "group_type": "" stays empty and does not become "TEAM", while a
    // null description takes its default, which is itself empty.
    const WorkGroupDTO parented = WorkGroupDTO::fromJson(
        Json{{"uuid", "g1"}, {"parent_group", {{"uuid", "p1"}}}, {"group_type", ""}, {"description", nullptr}});
    EXPECT_EQ(parented.parentGroupUuid, "p1");
    EXPECT_EQ(parented.groupType, "");
    EXPECT_EQ(parented.description, "");
    // With both sources present the flat key wins over the object's uuid.
    const WorkGroupDTO both = WorkGroupDTO::fromJson(Json{{"parent_group_uuid", "direct"}, {"parent_group", {{"uuid", "p1"}}}});
    EXPECT_EQ(both.parentGroupUuid, "direct");
    // A parent given as plain text is not taken for a uuid; the member stays unset and nothing is
    // thrown.
    EXPECT_FALSE(WorkGroupDTO::fromJson(Json{{"parent_group", "p1"}}).parentGroupUuid);

    // The count is the one group field that refuses a wrong kind. Digits in a text are not
    // converted, so "3" throws just as an array does.
    EXPECT_THROW(WorkGroupDTO::fromJson(Json{{"active_members_count", "3"}}), WorkGroupTypeError);
    EXPECT_THROW(WorkGroupDTO::fromJson(Json{{"active_members_count", Json::array()}}), WorkGroupTypeError);
    EXPECT_THROW(WorkGroupDTO::fromJson(Json::array()), WorkGroupTypeError);
}

TEST(WorkGroupDTOTest, WritesAllSixteenKeysInOrder) {
    WorkGroupDTO group;
    group.uuid = QStringLiteral("g1");
    group.status = WorkGroupStatus::suspended;
    group.activeMembersCount = 4;
    const Json json = group.toJson();
    std::vector<std::string> keys;
    // Collects the keys as the object yields them, so the comparison below checks order as well as
    // presence. A new field must be added to the expected list at its place in the table.
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    const std::vector<std::string> expected{"uuid",       "tenant_id",   "facility_id",          "name",
                                            "code",       "description", "group_type",           "scope_type",
                                            "scope_id",   "status",      "active_members_count", "parent_group_uuid",
                                            "start_date", "end_date",    "created_at",           "updated_at"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(json["facility_id"].is_null());
    EXPECT_EQ(json["status"], "SUSPENDED");
    EXPECT_TRUE(json["active_members_count"].is_number_integer());
    // The round trip works because unset members are written as null and null reads back as unset.
    EXPECT_EQ(WorkGroupDTO::fromJson(json), group);
}

TEST(WorkGroupMembershipTest, TheLeaderRule) {
    struct Case {
        const char* name;
        Json assignments;
        bool leader;
    };
    const Json chair = {{"uuid", "a1"}, {"position", {{"code", "chair"}, {"name", "Chair"}}}, {"is_active", true}};
    // The variants copy the active chair and change one value, so "is_active" alone explains the
    // different result.
    Json inactive = chair;
    inactive["is_active"] = false;
    Json textTrue = chair;
    textTrue["is_active"] = "true";
    // Between them the cases use both shapes, the nested "position" object and the flat
    // "position_code", and both leading codes in mixed letter case. Lists of the wrong kind and
    // stray elements must give an answer, not an exception.
    const Case cases[] = {
        {"active chair in lower case", Json::array({chair}), true},
        {"inactive chair", Json::array({inactive}), false},
        {"the text true", Json::array({textTrue}), false},
        {"flat leader code", Json::array({{{"position_code", "Leader"}, {"is_active", true}}}), true},
        {"a member position", Json::array({{{"position_code", "MEMBER"}, {"is_active", true}}}), false},
        {"non-object elements skipped", Json::array({"x", 3, chair}), true},
        {"not an array", Json{{"a", chair}}, false},
        {"absent", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json json{{"uuid", "m1"}, {"person_id", "p1"}};
        // A null in the table stands for a missing key: the member is then not added at all, so
        // the absent case does not test an explicit null.
        if (!c.assignments.is_null()) json["position_assignments"] = c.assignments;
        EXPECT_EQ(WorkGroupMembershipDTO::fromJson(json).isLeader(), c.leader);
    }
    // The inactive chair comes first on purpose: the search must pass over it and return "a2". The
    // membership is kept in a variable because leadership() points into its list.
    const auto mixed = WorkGroupMembershipDTO::fromJson(Json{
        {"position_assignments", Json::array({inactive, {{"uuid", "a2"}, {"position_code", "LEADER"}, {"is_active", true}}})}});
    ASSERT_NE(mixed.leadership(), nullptr);
    EXPECT_EQ(mixed.leadership()->uuid, "a2");
}

TEST(WorkGroupMembershipTest, ReadsAndWritesItsKeys) {
    // "paused" is no known status and reads as active, and the text "true" is not a boolean, so
    // isPrimary stays false. The group's uuid comes from the nested object.
    const auto membership = WorkGroupMembershipDTO::fromJson(Json{{"id", 7},
                                                                  {"work_group", {{"uuid", "g1"}}},
                                                                  {"person_id", "p1"},
                                                                  {"membership_status", "paused"},
                                                                  {"is_primary", "true"}});
    EXPECT_EQ(membership.uuid, "7");
    EXPECT_EQ(membership.workGroupUuid, "g1");
    EXPECT_EQ(membership.membershipStatus, WorkGroupMembershipStatus::active);
    EXPECT_FALSE(membership.isPrimary);
    EXPECT_TRUE(membership.positionAssignments.empty());
    EXPECT_FALSE(membership.isLeader());

    const Json json = membership.toJson();
    // Unset members leave in two ways: the name keys are missing altogether, while "user_id" and
    // "notes" are present as null.
    EXPECT_FALSE(json.contains("username"));
    EXPECT_FALSE(json.contains("user_display_name"));
    EXPECT_FALSE(json.contains("person_display_name"));
    // ASSERT stops the test here if the key is missing, since indexing a const Json with an
    // unknown key is not allowed.
    ASSERT_TRUE(json.contains("user_id"));
    EXPECT_TRUE(json["user_id"].is_null());
    EXPECT_TRUE(json["notes"].is_null());
    EXPECT_EQ(json["membership_status"], "ACTIVE");
    EXPECT_TRUE(json["position_assignments"].is_array());

    // Without any position data the assignment takes the member defaults from the struct.
    const auto assignment = WorkGroupPositionAssignmentDTO::fromJson(Json{{"uuid", "a1"}});
    EXPECT_EQ(assignment.positionCode, "MEMBER");
    EXPECT_EQ(assignment.positionName, "Member");
    const Json assignmentJson = assignment.toJson();
    std::vector<std::string> keys;
    for (const auto& [key, value] : assignmentJson.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "position_code", "position_name", "assigned_at", "is_active"}));
}

TEST(WorkGroupRequestsTest, CreateCodeAndAddMemberBodies) {
    WorkGroupCreateDTO create;
    // The first eight characters, "0a1b2c3d", feed the generated code checked further down.
    create.uuid = QStringLiteral("0a1b2c3d-4e5f-4000-8000-000000000000");
    create.name = QStringLiteral("  Team  ");
    create.code = QStringLiteral(" wg-7 ");
    // A description of spaces alone is trimmed to "" and still sent.
    create.description = QStringLiteral("   ");
    create.scopeId = QStringLiteral("f1");
    Json body = create.toJson();
    EXPECT_EQ(body["code"], "WG-7");
    EXPECT_EQ(body["name"], "Team");
    EXPECT_EQ(body["description"], "");
    EXPECT_EQ(body["scope_id"], "f1");
    // Two spaces count as blank after trimming, so the code now comes from the uuid and not from
    // this text.
    create.code = QStringLiteral("  ");
    body = create.toJson();
    EXPECT_EQ(body["code"], "WG-0A1B2C3D");
    std::vector<std::string> keys;
    for (const auto& [key, value] : body.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"uuid", "tenant_id", "facility_id", "name", "code", "description", "group_type",
                                              "scope_type", "scope_id"}));

    WorkGroupMemberAddDTO add;
    add.personId = QStringLiteral("p1");
    // The optional is set but its text is empty, the case in which "user_id" must be left out and
    // not sent as "".
    add.userId = QString();
    Json addBody = add.toJson();
    EXPECT_FALSE(addBody.contains("user_id"));
    EXPECT_EQ(addBody["notes"], "");
    EXPECT_EQ(addBody["is_primary"], false);
    add.userId = QStringLiteral("u1");
    EXPECT_EQ(add.toJson()["user_id"], "u1");
}

}  // namespace
}  // namespace nuvra
