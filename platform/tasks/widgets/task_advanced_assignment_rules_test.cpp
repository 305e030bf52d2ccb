// The advanced assignment panel's rules: modes, stages, duplicates and names.

#include "platform/tasks/widgets/task_advanced_assignment_rules.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The values are positional and must follow the field order of ParticipantDraft: type, uuid,
// display name, stage, required. The name stays empty, as the tests using this look at stages and
// flags.
ParticipantDraft entry(const char* type, const char* uuid, qint64 stage, bool required) {
    return {QString::fromLatin1(type), QString::fromLatin1(uuid), QString(), stage, required};
}

// Stages in list order, so one comparison covers both the values and their order.
std::vector<qint64> stages(const AdvancedAssignmentDraft& draft) {
    std::vector<qint64> out;
    for (const auto& e : draft.entries) out.push_back(e.sequenceOrder);
    return out;
}

// One entry of each type, all at stage 1 and with just the group required, so that both
// renumbering and a forced required flag show up as changes.
AdvancedAssignmentDraft threeEntries() {
    AdvancedAssignmentDraft draft;
    draft.entries = {entry("USER_ACCOUNT", "u1", 1, false), entry("WORK_GROUP", "g1", 1, true), entry("QUEUE", "q1", 1, false)};
    return draft;
}

TEST(AdvancedAssignmentDraft, StartsFromTheTasksActiveParticipants) {
    // Advanced assignment is off here, so the stored SEQUENTIAL is not taken over and the draft
    // opens in ANY_ONE. The second participant is inactive and must be left out.
    const PlatformTaskModel task = PlatformTaskModel::fromJson(Json{
        {"uuid", "t1"},
        {"advanced_assignment_enabled", false},
        {"assignment_mode", "SEQUENTIAL"},
        {"participants", Json::array({Json{{"assignee_uuid", "u1"}, {"sequence_order", 2}, {"assignee_display_name", "Dana"}},
                                      Json{{"assignee_uuid", "u2"}, {"is_active", false}}})}});
    const AdvancedAssignmentDraft draft = AdvancedAssignmentDraft::fromTask(task);
    EXPECT_EQ(draft.mode, QStringLiteral("ANY_ONE"));
    ASSERT_EQ(draft.entries.size(), 1u);
    EXPECT_EQ(draft.entries[0].displayName, QStringLiteral("Dana"));
    // The stored stage 2 survives although the mode is ANY_ONE: loading does not flatten stages, a
    // mode change does. The sequence field starts at 1 regardless.
    EXPECT_EQ(draft.entries[0].sequenceOrder, 2);
    EXPECT_EQ(draft.sequenceText, QStringLiteral("1"));
    EXPECT_TRUE(draft.requiredSwitch);
}

TEST(AdvancedAssignmentDraft, ModeChangesNumberAndRequire) {
    AdvancedAssignmentDraft draft = threeEntries();
    draft.changeMode(QStringLiteral("SEQUENTIAL"));
    // Three entries at stage 1 become their list positions, while the required flags stay as they
    // were.
    EXPECT_EQ(stages(draft), (std::vector<qint64>{1, 2, 3}));
    EXPECT_FALSE(draft.entries[0].required);
    // Any value but 1 will do, so that the reset on leaving SEQUENTIAL can be seen.
    draft.sequenceText = QStringLiteral("5");
    draft.changeMode(QStringLiteral("PARALLEL"));
    EXPECT_EQ(stages(draft), (std::vector<qint64>{1, 1, 1}));
    EXPECT_EQ(draft.sequenceText, QStringLiteral("1"));

    // Switched off first, so that the change to ALL has something to turn on.
    draft.requiredSwitch = false;
    draft.changeMode(QStringLiteral("ALL"));
    for (const auto& e : draft.entries) EXPECT_TRUE(e.required);
    EXPECT_TRUE(draft.requiredSwitch);
    EXPECT_TRUE(draft.requiredShown());
    draft.changeMode(QStringLiteral("ANY_ONE"));
    // Leaving ALL restores nothing: the first and third entries were optional before and now stay
    // required.
    for (const auto& e : draft.entries) EXPECT_TRUE(e.required);
    EXPECT_TRUE(draft.requiredSwitch);

    // A marker that a real mode change would clear. Neither an empty choice nor the current mode
    // counts as one.
    draft.errorKey = QStringLiteral("old");
    draft.changeMode(std::nullopt);
    draft.changeMode(QStringLiteral("ANY_ONE"));
    EXPECT_EQ(draft.errorKey, QStringLiteral("old"));  // no change, nothing cleared
}

TEST(AdvancedAssignmentDraft, AddingTakesTheStageAndRefusesDuplicatesAndBadStages) {
    AdvancedAssignmentDraft draft;
    draft.changeMode(QStringLiteral("SEQUENTIAL"));
    // Nothing is chosen yet, and the error key follows the type being added. This check comes
    // before the stage is looked at.
    EXPECT_FALSE(draft.add());
    EXPECT_EQ(draft.errorKey, QStringLiteral("taskSelectUser"));
    draft.setAddType(QStringLiteral("WORK_GROUP"));
    EXPECT_FALSE(draft.add());
    EXPECT_EQ(draft.errorKey, QStringLiteral("taskSelectWorkGroup"));
    draft.setAddType(QStringLiteral("QUEUE"));
    EXPECT_FALSE(draft.add());
    EXPECT_EQ(draft.errorKey, QStringLiteral("taskSelectQueue"));

    draft.setAddType(QStringLiteral("USER_ACCOUNT"));
    // Spaces around the number are trimmed, so this reads as stage 3 and the field then moves on
    // to 4.
    draft.sequenceText = QStringLiteral(" 3 ");
    draft.selectedUuid = QStringLiteral("u1");
    draft.selectedName = QStringLiteral("Dana");
    ASSERT_TRUE(draft.add());
    EXPECT_EQ(draft.entries.back().sequenceOrder, 3);
    EXPECT_EQ(draft.entries.back().displayName, QStringLiteral("Dana"));
    EXPECT_EQ(draft.sequenceText, QStringLiteral("4"));
    // Success uses up the selection and clears the error left by the refusals above.
    EXPECT_FALSE(draft.selectedUuid || draft.selectedName || draft.errorKey);

    // The field stands at 4 by now, where u1 would be accepted, so it is set back to 3 to meet the
    // existing entry.
    draft.sequenceText = QStringLiteral("3");
    draft.selectedUuid = QStringLiteral("u1");
    EXPECT_FALSE(draft.add());
    EXPECT_EQ(draft.errorKey, QStringLiteral("taskAdvancedDuplicateParticipant"));
    // The refused add kept its selection, so u1 is still chosen here and needs no new assignment.
    draft.sequenceText = QStringLiteral("x");
    ASSERT_TRUE(draft.add());  // "x" reads as stage 1: another stage, accepted
    EXPECT_EQ(draft.entries.back().sequenceOrder, 1);

    // Whole numbers below 1 are refused, unlike text that is no number, which falls back to 1.
    for (const char* below : {"0", "-2"}) {
        SCOPED_TRACE(below);
        draft.sequenceText = QString::fromLatin1(below);
        // The accepted add above used up the selection. Without a new one, add would stop at the
        // missing assignee and not reach the stage check.
        draft.selectedUuid = QStringLiteral("u9");
        const std::size_t before = draft.entries.size();
        EXPECT_FALSE(draft.add());
        EXPECT_EQ(draft.sequenceErrorKey, QStringLiteral("taskAdvancedSequenceInvalid"));
        EXPECT_EQ(draft.entries.size(), before);
    }
}

TEST(AdvancedAssignmentDraft, NamesComeFromTheLookupOrTheQueuesElseTheUuid) {
    AdvancedAssignmentDraft draft;
    TaskQueueModel queue;
    queue.uuid = QStringLiteral("q1");
    queue.name = QStringLiteral("Result review");
    draft.queues = {queue};
    // No selectedName is given, and the queue list is not consulted for a group, so the uuid
    // becomes the name.
    draft.setAddType(QStringLiteral("WORK_GROUP"));
    draft.selectedUuid = QStringLiteral("g1");
    ASSERT_TRUE(draft.add());
    draft.setAddType(QStringLiteral("QUEUE"));
    draft.selectedUuid = QStringLiteral("q1");
    ASSERT_TRUE(draft.add());
    // The type remains QUEUE after a successful add, so a new uuid is enough. This one is not in
    // the list and keeps the uuid as its name.
    draft.selectedUuid = QStringLiteral("q-unknown");
    ASSERT_TRUE(draft.add());
    EXPECT_EQ(draft.entries[0].displayName, QStringLiteral("g1"));
    EXPECT_EQ(draft.entries[1].displayName, QStringLiteral("Result review"));
    EXPECT_EQ(draft.entries[2].displayName, QStringLiteral("q-unknown"));
    EXPECT_EQ(draft.entries[0].sequenceOrder, 1);  // not sequential: always stage 1
}

TEST(AdvancedAssignmentDraft, AllAddsRequiredEntries) {
    AdvancedAssignmentDraft draft;
    // The change to ALL turns the switch back on, and add also forces the flag by mode, so the
    // entry ends up required although the switch began as off.
    draft.requiredSwitch = false;
    draft.changeMode(QStringLiteral("ALL"));
    draft.selectedUuid = QStringLiteral("u1");
    ASSERT_TRUE(draft.add());
    EXPECT_TRUE(draft.entries[0].required);
}

TEST(AdvancedAssignmentDraft, RemovingKeepsTheOtherStagesAndSavingNeedsEntries) {
    AdvancedAssignmentDraft draft = threeEntries();
    draft.changeMode(QStringLiteral("SEQUENTIAL"));
    draft.remove(0);
    // The entry at stage 1 is gone and the gap stays: the rest are still at 2 and 3.
    EXPECT_EQ(stages(draft), (std::vector<qint64>{2, 3}));
    // Past the end of a list of two, so nothing is removed.
    draft.remove(7);
    EXPECT_EQ(draft.entries.size(), 2u);
    EXPECT_TRUE(draft.readyToSave());
    // Emptied directly, since readyToSave looks at the list and not at how it became empty.
    draft.entries.clear();
    EXPECT_FALSE(draft.readyToSave());
    EXPECT_EQ(draft.errorKey, QStringLiteral("taskAdvancedNoParticipants"));
}

TEST(AdvancedAssignmentDraft, LabelsOfModesAndTypes) {
    EXPECT_EQ(advancedModeLabel(QStringLiteral("ALL")), QStringLiteral("taskHubAssignmentModeAll"));
    EXPECT_EQ(advancedModeLabel(QStringLiteral("PARALLEL")), QStringLiteral("taskHubAssignmentModeParallel"));
    EXPECT_EQ(advancedModeLabel(QStringLiteral("SEQUENTIAL")), QStringLiteral("taskHubAssignmentModeSequential"));
    // An unknown mode gets the label of ANY_ONE and, further down, an unknown type that of a
    // single user, so neither shows up as a raw value.
    EXPECT_EQ(advancedModeLabel(QStringLiteral("odd")), QStringLiteral("taskHubAssignmentModeAnyOne"));
    EXPECT_EQ(advancedTypeLabel(QStringLiteral("WORK_GROUP")), QStringLiteral("taskWorkGroup"));
    EXPECT_EQ(advancedTypeLabel(QStringLiteral("QUEUE")), QStringLiteral("taskQueue"));
    EXPECT_EQ(advancedTypeLabel(QStringLiteral("odd")), QStringLiteral("taskSpecificUser"));
}

}  // namespace
}  // namespace nuvra
