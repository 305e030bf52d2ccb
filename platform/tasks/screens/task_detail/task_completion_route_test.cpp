// Which way the complete and claim controls go for a task.

#include "platform/tasks/screens/task_detail/task_completion_route.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Builds just the fields the routes read, with the uuid to tell participants apart in the checks.
Json participant(const char* uuid, bool canClaim, bool canComplete) {
    return Json{{"uuid", uuid}, {"can_claim", canClaim}, {"can_complete", canComplete}};
}

// Goes through fromJson, so the cases also depend on the model's parsing of these keys. The
// contract defaults to an empty object, which the notes cases expect to count as no contract.
PlatformTaskModel taskOf(bool advanced, Json participants, Json contract = Json::object()) {
    return PlatformTaskModel::fromJson(Json{{"uuid", "t1"},
                                            {"advanced_assignment_enabled", advanced},
                                            {"participants", std::move(participants)},
                                            {"completion_contract", std::move(contract)}});
}

// The first case sets a contract as well, which shows that a participant who may complete comes
// before it; p3 may complete too, so p2 proves that list order decides.
TEST(TaskCompletionRoute, ParticipantFirstThenContractThenNotes) {
    const Json contract{{"require_checklist_complete", true}};
    struct Row {
        const char* name;
        PlatformTaskModel task;
        TaskCompletionStep step;
        // Null when the route should carry no participant.
        const char* participant;
    };
    const Row rows[] = {
        {"first completable participant in list order",
         taskOf(true,
                Json::array({participant("p1", false, false), participant("p2", false, true), participant("p3", false, true)}),
                contract),
         TaskCompletionStep::participant, "p2"},
        {"advanced, nobody may complete: the contract", taskOf(true, Json::array({participant("p1", true, false)}), contract),
         TaskCompletionStep::contractDialog, nullptr},
        {"advanced, nobody may complete, no contract: notes", taskOf(true, Json::array({participant("p1", true, false)})),
         TaskCompletionStep::notesDialog, nullptr},
        {"participants of a plain task do not count", taskOf(false, Json::array({participant("p1", false, true)})),
         TaskCompletionStep::notesDialog, nullptr},
    };
    for (const Row& row : rows) {
        // Names the case in a failure message, since all of them share the same checks.
        SCOPED_TRACE(row.name);
        const TaskCompletionRoute route = taskCompletionRoute(row.task);
        EXPECT_EQ(route.step, row.step);
        EXPECT_EQ(route.participant.has_value(), row.participant != nullptr);
        // The check above does not end the test when it fails, so an empty participant must not be
        // dereferenced here.
        if (route.participant) {
            EXPECT_EQ(route.participant->uuid, QString::fromLatin1(row.participant));
        }
    }
}

// In the first task p1 may complete but not claim, so finding p2 shows that the two flags are kept
// apart.
TEST(TaskCompletionRoute, ClaimTakesTheFirstClaimableParticipantElseTheTask) {
    const auto first =
        taskClaimParticipant(taskOf(true, Json::array({participant("p1", false, true), participant("p2", true, false)})));
    // Stops the test here if nobody was found, as the next line dereferences the result.
    ASSERT_TRUE(first);
    EXPECT_EQ(first->uuid, QStringLiteral("p2"));
    EXPECT_FALSE(taskClaimParticipant(taskOf(true, Json::array({participant("p1", false, true)}))));
    // The participant may claim, yet without advanced assignment the claim goes to the whole task.
    EXPECT_FALSE(taskClaimParticipant(taskOf(false, Json::array({participant("p1", true, false)}))));
}

}  // namespace
}  // namespace nuvra
