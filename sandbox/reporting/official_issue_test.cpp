/*
 * Checks the approval rules directly on JSON values, without a server or database. One table
 * covers the refusals with their status and code, and two further tests follow an issue through
 * ordered approvals and through a rejection with a new request. The helpers fill in the arguments
 * that a case does not care about.
 */
#include "sandbox/reporting/official_issue.h"

#include "sandbox/api_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace nuvra::sandbox::reporting {
namespace {

const QString kOwner = QStringLiteral("owner");
const QString kFirst = QStringLiteral("first");
const QString kSecond = QStringLiteral("second");
// Must stay below the names it uses, since these are initialized in the order they are written.
// The owner is left out.
const QStringList kEligible{kFirst, kSecond};

// Goes through requestedIssue and not hand-made JSON, so the cases start from a state that the
// code itself produces.
Json pendingOn(const QStringList& approvers) {
    return requestedIssue(noIssue(), kOwner, approvers, kEligible, false, QStringLiteral("APR-1"));
}

Json decided(const Json& issue, const QString& who, const char* decision, const char* comments = "") {
    return decidedIssue(issue, who, QString::fromLatin1(decision), QString::fromLatin1(comments), QStringLiteral("now"));
}

// One broken rule: the attempt must throw an ApiError with this status and code, and the name
// tells which case failed.
struct RefusalCase {
    const char* name;
    std::function<void()> attempt;
    int status;
    const char* code;
};

TEST(OfficialIssue, RefusesEachBrokenRule) {
    const Json rejected = decided(pendingOn({kFirst}), kFirst, "REJECT", "wrong period");
    Json issued = decided(pendingOn({kFirst}), kFirst, "APPROVE");
    // Set by hand, because decidedIssue stops at APPROVED.
    issued["state"] = "ISSUED";
    const RefusalCase cases[] = {
        {"a second request while pending", [] { requestedIssue(pendingOn({kFirst}), kOwner, {kFirst}, kEligible, false, "A"); },
         409, "ALREADY_REQUESTED"},
        {"a request once issued", [&] { requestedIssue(issued, kOwner, {kFirst}, kEligible, false, "A"); }, 409,
         "ALREADY_REQUESTED"},
        {"no approvers", [] { requestedIssue(noIssue(), kOwner, {}, kEligible, false, "A"); }, 400, "NO_APPROVERS"},
        {"the requester approving",
         [] { requestedIssue(noIssue(), kOwner, {kOwner}, kEligible + QStringList{kOwner}, false, "A"); }, 400, "SELF_APPROVAL"},
        {"an approver without the right", [] { requestedIssue(noIssue(), kOwner, {"stranger"}, kEligible, false, "A"); }, 400,
         "VALIDATION_ERROR"},
        {"an approver named twice",
         [] {
             // The id is eligible and is not the owner's, so only the repetition can be the reason
             // for the refusal.
             requestedIssue(noIssue(), kOwner, {kFirst, kFirst}, kEligible, false, "A");
         },
         400, "VALIDATION_ERROR"},
        {"the template moved on", [] { requestedIssue(noIssue(), kOwner, {kFirst}, kEligible, true, "A"); }, 409, "DATA_CHANGED"},
        {"the second approver first",
         [] {
             // Step 1 belongs to the first approver, so the second is refused although named in
             // the request.
             decided(pendingOn({kFirst, kSecond}), kSecond, "APPROVE");
         },
         403, "NOT_YOUR_TURN"},
        {"the requester deciding", [] { decided(pendingOn({kFirst}), kOwner, "APPROVE"); }, 403, "NOT_YOUR_TURN"},
        {"a decision on a rejected request", [&] { decided(rejected, kFirst, "APPROVE"); }, 409, "NOT_PENDING"},
        {"a decision without a request", [] { decided(noIssue(), kFirst, "APPROVE"); }, 409, "NOT_PENDING"},
        {"a rejection without a reason", [] { decided(pendingOn({kFirst}), kFirst, "REJECT", "   "); }, 400, "REASON_REQUIRED"},
        {"another decision word", [] { decided(pendingOn({kFirst}), kFirst, "MAYBE"); }, 400, "VALIDATION_ERROR"},
    };
    for (const RefusalCase& c : cases) {
        try {
            c.attempt();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ApiError& error) {
            EXPECT_EQ(error.status(), c.status) << c.name;
            EXPECT_EQ(error.code(), c.code) << c.name;
        }
    }
}

// Two approvals are needed: the first leaves the issue PENDING at step 2 of 2, the second
// completes it.
TEST(OfficialIssue, ApproversDecideInTheirOrder) {
    // The reverse of the order in kEligible, which shows that the turn follows the request and not
    // the eligible list.
    Json issue = pendingOn({kSecond, kFirst});
    EXPECT_EQ(issueStatusJson(issue, "e1")["current_step"], 1);
    EXPECT_EQ(issueStatusJson(issue, "e1")["total_steps"], 2);
    issue = decided(issue, kSecond, "APPROVE");
    EXPECT_FALSE(issueComplete(issue));
    EXPECT_EQ(issueStatusJson(issue, "e1")["state"], "PENDING");
    EXPECT_EQ(issueStatusJson(issue, "e1")["current_step"], 2);
    issue = decided(issue, kFirst, "APPROVE");
    EXPECT_TRUE(issueComplete(issue));
    EXPECT_EQ(issue["decisions"].size(), 2u);
}

// The padded reason shows that comments are stored trimmed. The new request names another approver
// and code, and the status must show that code instead of APR-1.
TEST(OfficialIssue, ARejectionCanBeAskedAgain) {
    const Json rejected = decided(pendingOn({kFirst}), kFirst, "REJECT", "  wrong period ");
    EXPECT_EQ(issueStatusJson(rejected, "e1")["state"], "REJECTED");
    EXPECT_EQ(rejected["decisions"][0]["comments"], "wrong period");
    const Json again = requestedIssue(rejected, kOwner, {kSecond}, kEligible, false, QStringLiteral("APR-2"));
    EXPECT_EQ(issueStatusJson(again, "e1")["state"], "PENDING");
    EXPECT_EQ(issueStatusJson(again, "e1")["approval_code"], "APR-2");
}

}  // namespace
}  // namespace nuvra::sandbox::reporting
