// Invitations against the stand-in run as its own process: an inviter offers
// no role richer than his own rights, an account made by sign-up accepts only
// with the invitation's token, a revoked member rejoins by a new invitation,
// and an answer that comes too late says why.

#include "sandbox/invitations/invitation_demo_data.h"
#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// Both paths end in a slash, so the helpers can append an id with an action, or a query such as
// "?page_size=100", without adding one.
const QString kInvitations = QStringLiteral("/api/v1/organizations/invitations/");
const QString kMembershipsPath = QStringLiteral("/api/v1/organizations/memberships/");
const QString kTeacherEmail = QStringLiteral("teacher@demo.nuvra.local");

class InvitationAcceptanceAgainstStandIn : public StandInJourneyFixture {
protected:
    InvitationAcceptanceAgainstStandIn() : StandInJourneyFixture("Invite") {}

    // A new account made through the sign-up form; its access token.
    QString signUp(const QString& email) {
        // This goes through call() with an empty token, as there is no account to act for yet.
        const JourneyAnswer made = call(QString(), "POST", QStringLiteral("/api/v1/identity/authenticate/"),
                                        Json{{"provider", "EMAIL"},
                                             {"action", "register"},
                                             {"email", email.toStdString()},
                                             {"password", "a fresh phrase 7"},
                                             {"first_name", "Nadia"}},
                                        QString(), QString());
        // The checks are EXPECT, not ASSERT: a fatal gtest assertion can stand only in a function
        // that returns void.
        EXPECT_EQ(made.status, 200) << made.json.dump();
        // The default of true makes a missing "is_verified" fail as well: the account must be
        // reported as unverified, not merely lack the field.
        EXPECT_EQ(made.json["user"].value("is_verified", true), false) << made.json.dump();
        return readString(made.json, "access_token");
    }

    // The facility goes both into the body and into the request's own context. An empty role
    // leaves "security_role_id" out instead of sending it blank.
    JourneyAnswer invite(const QString& inviter, const QString& email, const QString& facility, const QString& role = {}) {
        Json body{{"email", email.toStdString()},
                  {"organization_id", demo::organizationId.toStdString()},
                  {"facility_id", facility.toStdString()}};
        if (!role.isEmpty()) body["security_role_id"] = role.toStdString();
        return as(inviter, "POST", kInvitations, body, facility);
    }

    // This takes an access token where invite() takes an e-mail, because signUp() yields a token.
    // The default null body stands for acceptance on the strength of the account alone, without
    // the invitation's token.
    JourneyAnswer accept(const QString& token, const QString& invitation, const Json& body = nullptr) {
        return call(token, "POST", kInvitations + invitation + QStringLiteral("/accept-for-me/"), body, QString(), QString());
    }

    // The status is read back through the administrator's list, not from the answer to accept(),
    // so it shows what a later reader sees. An id that is not among the rows returned gives an
    // empty string, which fails the comparison with a status name.
    QString invitationStatus(const QString& id) {
        const JourneyAnswer listed = as(journey::adminEmail, "GET", kInvitations + QStringLiteral("?page_size=100"));
        for (const Json& row : listed.data()["results"]) {
            if (readString(row, "id") == id) return readString(row, "status");
        }
        return {};
    }

    // The teacher's membership of the education department as admin@ lists it.
    Json teachersMembership() {
        // The first row that matches both user and facility wins. After a rejoin the caller
        // therefore sees the new membership only if it is listed ahead of the revoked one or in
        // its place. No match gives an empty object.
        const JourneyAnswer listed = as(journey::adminEmail, "GET", kMembershipsPath + QStringLiteral("?page_size=100"), nullptr,
                                        demo::educationFacilityId);
        for (const Json& m : listed.data()["results"]) {
            if (readString(m, "user_id") == demo::users::teacher && readString(m, "facility_id") == demo::educationFacilityId)
                return m;
        }
        return Json::object();
    }
};

TEST_F(InvitationAcceptanceAgainstStandIn, AnInviterOffersNoRoleRicherThanHisOwnRights) {
    // This role can invite but carries neither of the two security rights that the richer role
    // below holds; that gap is what the test turns on.
    const QString inviter =
        customRole(QStringLiteral("LAB_INVITER"), {QStringLiteral("organization.manage"), QStringLiteral("invitations.view")});
    ASSERT_EQ(assign(journey::adminEmail, demo::users::labAdmin, inviter, "FACILITY", demo::laboratoryFacilityId).status, 201);
    const QString rich = customRole(QStringLiteral("LAB_KEYS"),
                                    {QStringLiteral("security.manage"), QStringLiteral("security.assignments.manage")});
    // The single right here is also in the inviter's role, so offering it goes no further than
    // what he holds.
    const QString lookOnly = customRole(QStringLiteral("LAB_GLANCE"), {QStringLiteral("invitations.view")});

    // Both offers go to the same address and facility and differ only in the role, so the role
    // alone explains 403 against 200. The refused one comes first and must not stand in the way of
    // the second.
    const JourneyAnswer richer = invite(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("own.account@example.com"),
                                        demo::laboratoryFacilityId, rich);
    EXPECT_EQ(richer.status, 403) << richer.json.dump();
    // The reason is checked besides the status, since a 403 could also mean that he may not invite
    // at all.
    EXPECT_EQ(readString(richer.json["details"], "reason"), QStringLiteral("RIGHTS_NOT_HELD"));
    const JourneyAnswer within = invite(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("own.account@example.com"),
                                        demo::laboratoryFacilityId, lookOnly);
    EXPECT_EQ(within.status, 200) << within.json.dump();
}

TEST_F(InvitationAcceptanceAgainstStandIn, AnAccountMadeBySignUpAcceptsOnlyWithTheInvitationsToken) {
    // The demo's pending invitation to this address is not his by sign-up alone.
    const QString demoInvitation = invitationdemo::pendingLaboratoryId;
    const QString squatter = signUp(QStringLiteral("new.analyst@example.com"));
    const JourneyAnswer refused = accept(squatter, demoInvitation);
    EXPECT_EQ(refused.status, 403) << refused.json.dump();
    // The refusal must leave the invitation open: still PENDING, neither accepted nor used up.
    EXPECT_EQ(invitationStatus(demoInvitation), QStringLiteral("PENDING"));

    const JourneyAnswer sent =
        invite(journey::adminEmail, QStringLiteral("invited.reader@example.com"), demo::laboratoryFacilityId);
    ASSERT_EQ(sent.status, 200) << sent.json.dump();
    const QString id = readString(sent.data(), "id");
    const QString raw = readString(sent.data(), "raw_token");
    // Without this guard an empty token would be sent below, and the last step would no longer
    // test the right token.
    ASSERT_FALSE(raw.isEmpty());
    const QString invitee = signUp(QStringLiteral("invited.reader@example.com"));
    // The wrong token is tried before the right one, so the 200 that follows also shows that a
    // failed attempt does not spend the invitation.
    EXPECT_EQ(accept(invitee, id, Json{{"token", "not-the-token"}}).status, 403);
    const JourneyAnswer accepted = accept(invitee, id, Json{{"token", raw.toStdString()}});
    EXPECT_EQ(accepted.status, 200) << accepted.json.dump();
    EXPECT_EQ(invitationStatus(id), QStringLiteral("ACCEPTED"));
}

TEST_F(InvitationAcceptanceAgainstStandIn, ARevokedMemberRejoinsByANewInvitation) {
    const QString membership = readString(teachersMembership(), "id");
    // The id becomes part of the path below, so an empty one would address something other than a
    // membership.
    ASSERT_FALSE(membership.isEmpty());
    ASSERT_EQ(as(journey::adminEmail, "POST", kMembershipsPath + membership + QStringLiteral("/change-status/"),
                 Json{{"status", "REVOKED"}}, demo::educationFacilityId)
                  .status,
              200);
    // The invitation is sent after the revocation; the order makes this a return to the
    // department, not an offer to a current member.
    const JourneyAnswer sent = invite(journey::adminEmail, kTeacherEmail, demo::educationFacilityId);
    ASSERT_EQ(sent.status, 200) << sent.json.dump();

    // No invitation token is sent here: the teacher's existing account is expected to accept
    // without one, unlike the account fresh from sign-up in the test above.
    const JourneyAnswer accepted = accept(tokenOf(kTeacherEmail), readString(sent.data(), "id"));
    EXPECT_EQ(accepted.status, 200) << accepted.json.dump();
    const Json rejoined = teachersMembership();
    EXPECT_EQ(readString(rejoined, "status"), QStringLiteral("ACTIVE")) << rejoined.dump();
    // A different id shows that rejoining makes a new membership and does not revive the revoked
    // one.
    EXPECT_NE(readString(rejoined, "id"), membership);
}

TEST_F(InvitationAcceptanceAgainstStandIn, ALateAnswerSaysWhetherTheInvitationExpiredOrWasWithdrawn) {
    struct Late {
        const char* email;
        const QString& invitation;
        const char* message;
    };
    // Each row pairs an invitation that has already ended with the address it was sent to and the
    // exact message expected.
    const Late cases[] = {
        {"late.reply@example.com", invitationdemo::expiredId, "The invitation has expired."},
        {"former.contractor@example.com", invitationdemo::revokedId, "The invitation was withdrawn."},
    };
    for (const Late& late : cases) {
        // The account is fresh and sends no token, which for a pending invitation gave 403. Here
        // 409 is expected, so the ended state is what the answer must report.
        const JourneyAnswer answer = accept(signUp(QString::fromLatin1(late.email)), late.invitation);
        EXPECT_EQ(answer.status, 409) << late.email;
        EXPECT_EQ(answer.json.value("message", ""), late.message) << answer.json.dump();
    }
}

}  // namespace
}  // namespace nuvra::sandbox
