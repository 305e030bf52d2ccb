/*
 * Runs the membership endpoints through an HTTP client against a server with the demo data. The
 * fixture's helpers send requests as whoever signed in last, so the order of sign-ins matters in
 * each test. Covered are the seeded counts and filters, the allowed status moves with their audit
 * trail, the refusals, and the effect of a suspension on the member's own identity context.
 */
#include "sandbox/memberships/membership_endpoints.h"

#include "sandbox/enterprise/enterprise_seed.h"
#include "sandbox/invitations/invitation_demo_data.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/memberships/membership_demo_data.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kBase = QStringLiteral("/api/v1/organizations/memberships/");

class MembershipStandIn : public security::testsupport::SecurityStandIn {
protected:
    // The invitation endpoints are registered too, because a seeded membership refers to the
    // accepted demo invitation.
    MembershipStandIn() : SecurityStandIn({registerInvitationEndpoints, registerMembershipEndpoints}) {}

    Json list(const QString& query = {}) { return fetched(kBase + query); }
    // The summary wraps its counts in "data", which is taken off here; the list has "count" and
    // "results" at its top level.
    Json summary(const QString& query = {}) { return client.get(kBase + QStringLiteral("summary/") + query).json()["data"]; }
    // The first listed membership of the user.
    Json membershipOf(const QString& userId) {
        // The large page keeps the user from being missed on a later page. Without a match the
        // result is a null Json, so a caller should check for an object before using it.
        const Json all = list(QStringLiteral("?page_size=100"));
        for (const Json& item : all["results"]) {
            if (item["user_id"] == toStdString(userId)) return item;
        }
        return Json();
    }
    // Only the id is read from the given membership, so a copy fetched before earlier changes can
    // be used again.
    HttpResult change(const Json& membership, const char* status) {
        return client.post(kBase + QString::fromStdString(membership.value("id", "")) + QStringLiteral("/change-status/"),
                           Json{{"status", status}});
    }
    // Leaves the client signed in as the given user, so a test has to sign in as the administrator
    // again before its next change. The facility id is searched for in the raw reply body.
    bool contextHasFacility(const QString& userId, const QString& facilityId) {
        signInAs(userId);
        const HttpResult answer = client.get(QStringLiteral("/api/v1/identity/context/"));
        return answer.body.contains(facilityId.toUtf8()) && answer.status == 200;
    }
};

TEST_F(MembershipStandIn, DemoCountsAndListFilters) {
    signInAs(users::admin);
    const Json all = summary();
    // A lower bound, so the demo data may grow without breaking the test; the statuses below are
    // exact because the seed sets them.
    EXPECT_GE(all["total"].get<qint64>(), 12);
    EXPECT_EQ(all["suspended"], 1);
    EXPECT_EQ(all["inactive"], 1);
    EXPECT_EQ(all["revoked"], 0);
    // The 2 are the one suspended and the one inactive member, with nobody revoked.
    EXPECT_EQ(all["total"].get<qint64>(), all["active"].get<qint64>() + 2);
    const Json lab = summary(QStringLiteral("?facility=") + demo::laboratoryFacilityId);
    EXPECT_LT(lab["total"].get<qint64>(), all["total"].get<qint64>());

    const Json page = list(QStringLiteral("?page=1&page_size=5"));
    // The count is that of all matches, at least 12 here, although the page holds 5.
    EXPECT_EQ(page["count"], all["total"]);
    // ASSERT stops the test here on a wrong size, so the loop below does not index into an empty
    // array.
    ASSERT_EQ(page["results"].size(), 5u);
    for (const char* key : {"id", "person_id", "user_id", "person_name", "person_email", "facility_id", "facility_name",
                            "role_code", "roles", "status", "is_active", "created_at", "invitation_id"}) {
        EXPECT_TRUE(page["results"][0].contains(key)) << key;
    }
    const Json suspended = list(QStringLiteral("?status=SUSPENDED"));
    ASSERT_EQ(suspended["count"], 1);
    EXPECT_EQ(suspended["results"][0]["user_id"], toStdString(membershipdemo::suspendedUserId));
    EXPECT_EQ(suspended["results"][0]["is_active"], false);
    EXPECT_EQ(list(QStringLiteral("?search=lab.viewer@"))["results"][0]["invitation_id"],
              toStdString(invitationdemo::acceptedId));
    // Upper case on purpose: the search ignores case and has to find exactly one member.
    EXPECT_EQ(list(QStringLiteral("?search=ELIAS"))["count"], 1);
    const Json admins = list(QStringLiteral("?role=FACILITY_ADMIN&page_size=100"));
    EXPECT_GE(admins["count"].get<qint64>(), 2);
    for (const Json& item : admins["results"]) {
        EXPECT_EQ(item["role_code"], "FACILITY_ADMIN");
    }
    // A filter value holding another parameter changes nothing else.
    EXPECT_EQ(list(QStringLiteral("?facility=x%26status%3DREVOKED"))["count"], 0);
}

TEST_F(MembershipStandIn, StatusChangesFollowTheAllowedMovesAndAreAudited) {
    signInAs(users::admin);
    const Json teacher = membershipOf(users::teacher);
    ASSERT_TRUE(teacher.is_object());
    const HttpResult suspended = change(teacher, "SUSPENDED");
    ASSERT_EQ(suspended.status, 200) << suspended.body.toStdString();
    EXPECT_EQ(suspended.json()["data"]["status"], "SUSPENDED");
    EXPECT_EQ(suspended.json()["data"]["is_active"], false);
    // A suspended member must become active before turning inactive, so this move is refused and
    // the next one is allowed.
    EXPECT_EQ(change(teacher, "INACTIVE").status, 409);
    EXPECT_EQ(change(teacher, "ACTIVE").status, 200);
    EXPECT_EQ(change(teacher, "REVOKED").status, 200);
    // Revoked is final, so even a return to active is a conflict.
    EXPECT_EQ(change(teacher, "ACTIVE").status, 409);
    const Json events =
        client.get(kBase + QString::fromStdString(teacher["id"].get<std::string>()) + QStringLiteral("/audit/")).json();
    // Five changes were tried and two were refused with 409; only the three that went through left
    // an event.
    ASSERT_EQ(events["results"].size(), 3u);
    EXPECT_EQ(events["results"][0]["event_type"], "MEMBERSHIP_STATUS_CHANGED");
    // The first change comes first, so the trail runs from oldest to newest.
    EXPECT_EQ(events["results"][0]["payload"]["to"], "SUSPENDED");
    EXPECT_EQ(client.post(kBase + QStringLiteral("nope/change-status/"), Json{{"status", "ACTIVE"}}).status, 404);
    EXPECT_EQ(client.get(kBase + QStringLiteral("nope/audit/")).status, 404);
    // The status is a number instead of text. The membership is revoked by now, yet the answer is
    // 400 and not 409, because the body is read before the move is checked.
    EXPECT_EQ(client
                  .post(kBase + QString::fromStdString(teacher["id"].get<std::string>()) + QStringLiteral("/change-status/"),
                        Json{{"status", 5}})
                  .status,
              400);
}

TEST_F(MembershipStandIn, WritesNeedTheScreenAndOwnMembershipsStay) {
    signInAs(users::admin);
    // Both memberships are fetched as the administrator before switching users, so the refusals
    // below concern the change and not the lookup.
    const Json labAdmin = membershipOf(users::labAdmin);
    const Json teacher = membershipOf(users::teacher);
    signInAs(users::technician);
    EXPECT_EQ(change(teacher, "SUSPENDED").status, 403);
    signInAs(users::labAdmin);
    EXPECT_EQ(change(labAdmin, "SUSPENDED").status, 403);
    // Signed in under the second organization, the teacher's membership is not found at all, hence
    // 404 where the earlier users got 403.
    signInAs(enterprise::platformAdminId, enterprise::secondOrganizationId);
    EXPECT_EQ(change(teacher, "SUSPENDED").status, 404);
    const Json other = list(QStringLiteral("?page_size=100"));
    for (const Json& item : other["results"]) EXPECT_EQ(item["organization_id"], toStdString(enterprise::secondOrganizationId));
}

TEST_F(MembershipStandIn, ASuspendedMemberLosesTheFacility) {
    signInAs(users::admin);
    const Json teacher = membershipOf(users::teacher);
    const QString facility = QString::fromStdString(teacher["facility_id"].get<std::string>());
    // Shows that the facility is there to begin with, so its absence after the suspension means
    // something.
    EXPECT_TRUE(contextHasFacility(users::teacher, facility));
    signInAs(users::admin);
    ASSERT_EQ(change(teacher, "SUSPENDED").status, 200);
    EXPECT_FALSE(contextHasFacility(users::teacher, facility));
    signInAs(users::admin);
    // Suspension can be undone: making the membership active again brings the facility back.
    ASSERT_EQ(change(teacher, "ACTIVE").status, 200);
    EXPECT_TRUE(contextHasFacility(users::teacher, facility));
}

}  // namespace
}  // namespace nuvra::sandbox
