/*
 * Drives the invitation endpoints over HTTP through a shared security fixture and checks both the
 * replies and the state they leave behind. Each test signs in first, since the user and the
 * organization of the session decide between success, 403 and 404. The demo invitations give the
 * counts, filters and lifecycle checks known rows, and further rows are made through the create
 * endpoint. Time comes from the fixture's `now`, which tests move forward to pass the throttle
 * window and the expiry without waiting.
 */
#include "sandbox/invitations/invitation_endpoints.h"

#include "sandbox/invitations/invitation_demo_data.h"
#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Ends in a slash because queries, ids and action names are appended straight to it.
const QString kBase = QStringLiteral("/api/v1/organizations/invitations/");

// Builds the path of one action with its closing slash: id "x" and "revoke" give
// ".../invitations/x/revoke/".
QString actionPath(const QString& id, const char* action) {
    return kBase + id + QLatin1Char('/') + QLatin1String(action) + QLatin1Char('/');
}

// Hands the invitation routes to the shared fixture and wraps the common calls. `list` returns the
// whole reply, so `count` and `results` sit at its top level, while `summary` unwraps `data`.
class InvitationStandIn : public security::testsupport::SecurityStandIn {
protected:
    InvitationStandIn() : SecurityStandIn({registerInvitationEndpoints}) {}

    Json list(const QString& query = {}) { return fetched(kBase + query); }
    Json summary(const QString& query = {}) { return client.get(kBase + QStringLiteral("summary/") + query).json()["data"]; }
    // Posts a valid STAFF invitation for the demo organization unless `extra` changes it. `extra`
    // is merged last and replaces members of the same name, so a test can swap in another
    // `organization_id` or `facility_id` as well as add a role or an expiry.
    HttpResult create(const QString& email, const QString& facility = demo::laboratoryFacilityId, Json extra = Json::object()) {
        Json body{{"organization_id", toStdString(demo::organizationId)},
                  {"facility_id", toStdString(facility)},
                  {"email", toStdString(email)},
                  {"membership_tier", "STAFF"}};
        body.update(extra);
        return client.post(kBase, body);
    }
};

// Relies on the demo rows alone, so a change to the seed changes these numbers. The six statuses
// add up to the total: 3 + 1 + 1 + 1 + 1 + 1 = 8. `expiring_soon` is not a seventh status but a
// subset of the pending ones, as the 48-hour query below finds the same single row under PENDING.
TEST_F(InvitationStandIn, DemoCountsCoverEveryStatusAndFollowTheFacility) {
    signInAs(users::admin);
    const Json all = summary();
    EXPECT_EQ(all["total"], 8);
    EXPECT_EQ(all["pending"], 3);  // the expired one reads EXPIRED
    EXPECT_EQ(all["accepted"], 1);
    EXPECT_EQ(all["declined"], 1);
    EXPECT_EQ(all["revoked"], 1);
    EXPECT_EQ(all["expired"], 1);
    EXPECT_EQ(all["archived"], 1);
    EXPECT_EQ(all["expiring_soon"], 1);
    const Json lab = summary(QStringLiteral("?facility=") + demo::laboratoryFacilityId);
    EXPECT_EQ(lab["total"], 4);
    EXPECT_EQ(lab["expiring_soon"], 1);

    // `count` covers all matches and not just the page: 8 rows in pages of 3 leave 2 on page 3.
    const Json page = list(QStringLiteral("?page=1&page_size=3"));
    EXPECT_EQ(page["count"], 8);
    ASSERT_EQ(page["results"].size(), 3u);
    for (const Json& item : page["results"]) EXPECT_FALSE(item.contains("raw_token"));
    EXPECT_EQ(list(QStringLiteral("?page=3&page_size=3"))["results"].size(), 2u);
    const Json soon = list(QStringLiteral("?status=PENDING&expires_within_hours=48"));
    ASSERT_EQ(soon["count"], 1);
    EXPECT_EQ(soon["results"][0]["id"], toStdString(invitationdemo::expiringSoonId));
    EXPECT_EQ(list(QStringLiteral("?status=EXPIRED"))["results"][0]["id"], toStdString(invitationdemo::expiredId));
    EXPECT_EQ(list(QStringLiteral("?search=STUDENT@demo"))["count"], 1);
    EXPECT_EQ(list(QStringLiteral("?role_code=LAB_VIEWER"))["results"][0]["status"], "ACCEPTED");
    // Pages are numbered from 1, and page 0 is refused rather than read as the first page.
    EXPECT_EQ(client.get(kBase + QStringLiteral("?page=0")).status, 400);
}

TEST_F(InvitationStandIn, CreateChecksAddressFacilityRoleAndDuplicates) {
    signInAs(users::admin);
    const QString role = roleId(QStringLiteral("LAB_TECHNICIAN"));
    // Signs in again after the role lookup, so that the creation runs as the administrator
    // whatever session the lookup left.
    signInAs(users::admin);
    const HttpResult created = create(QStringLiteral("Teacher@Demo.Nuvra.Local"), demo::laboratoryFacilityId,
                                      Json{{"security_role_id", toStdString(role)}, {"expires_in_days", 14}});
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    const Json data = created.json()["data"];
    EXPECT_EQ(data["status"], "PENDING");
    EXPECT_EQ(data["security_role_code"], "LAB_TECHNICIAN");
    EXPECT_EQ(data["facility"]["id"], toStdString(demo::laboratoryFacilityId));
    // Only the date part is compared. The fixture's clock stands on 2026-01-05 here, and 14 days
    // later is 2026-01-19.
    EXPECT_EQ(data["expires_at"].get<std::string>().substr(0, 10), "2026-01-19");
    // The same address in other letter case counts as a duplicate at the same facility, but the
    // next call shows that a second facility may invite it too.
    EXPECT_EQ(create(QStringLiteral("teacher@demo.nuvra.local")).status, 409);
    EXPECT_EQ(create(QStringLiteral("teacher@demo.nuvra.local"), demo::educationFacilityId).status, 200);

    struct Row {
        Json extra;
        QString email;
        int status;
    };
    // Every row starts from a valid body and breaks one thing, so the status can be traced to it.
    // Malformed values, an expiry of 0 or 31 days and an unknown role give 400, while an
    // organization or facility outside the session's own gives 403.
    const std::vector<Row> refused = {
        {Json::object(), QStringLiteral("not-an-address"), 400},
        {Json{{"expires_in_days", 31}}, QStringLiteral("a@b.io"), 400},
        {Json{{"expires_in_days", 0}}, QStringLiteral("a@b.io"), 400},
        {Json{{"security_role_id", "no-such-role"}}, QStringLiteral("a@b.io"), 400},
        {Json{{"organization_id", toStdString(homedemo::healthOrganizationId)}}, QStringLiteral("a@b.io"), 403},
        {Json{{"facility_id", toStdString(homedemo::hospitalFacilityId)}}, QStringLiteral("a@b.io"), 403},
    };
    for (const Row& row : refused) {
        EXPECT_EQ(create(row.email, demo::laboratoryFacilityId, row.extra).status, row.status) << row.extra.dump();
    }
    // A technician lacks the right to invite, and is also refused the user check, which would
    // otherwise tell who has an account.
    signInAs(users::technician);
    EXPECT_EQ(create(QStringLiteral("x@y.io")).status, 403);
    EXPECT_EQ(client.post(kBase + QStringLiteral("check-user/"), Json{{"email", "x@y.io"}}).status, 403);
}

// The invitation names its role in each language: Arabic in its Arabic field.
TEST_F(InvitationStandIn, TheRoleIsNamedInArabicAndEnglish) {
    signInAs(users::admin);
    const QString role = roleId(QStringLiteral("LAB_TECHNICIAN"));
    signInAs(users::admin);
    const HttpResult created =
        create(QStringLiteral("new.tech@example.org"), demo::laboratoryFacilityId, Json{{"security_role_id", toStdString(role)}});
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    const Json data = created.json()["data"];
    const QString arabic = toQString(data.value("role_name_ar", ""));
    const QString english = toQString(data.value("role_name_en", ""));
    EXPECT_TRUE(arabic.contains(QRegularExpression(QStringLiteral("\\p{Arabic}")))) << arabic.toStdString();
    EXPECT_FALSE(english.contains(QRegularExpression(QStringLiteral("\\p{Arabic}")))) << english.toStdString();
    EXPECT_NE(arabic, english);
}

// Walks one invitation through its states, so the order of the calls matters: resend and extend
// need it open, revoke closes it, and archive still works on a revoked one. Repeating a step that
// has already been taken gives 409, and an extension of 40 days gives 400.
TEST_F(InvitationStandIn, ActionsFollowTheLifecycleAndLeaveAuditEvents) {
    signInAs(users::admin);
    const QString pending = invitationdemo::pendingLaboratoryId;
    EXPECT_EQ(client.post(actionPath(pending, "resend"), Json::object()).status, 200);
    const HttpResult extended = client.post(actionPath(pending, "extend"), Json{{"days", 7}});
    ASSERT_EQ(extended.status, 200);
    EXPECT_EQ(client.post(actionPath(pending, "extend"), Json{{"days", 40}}).status, 400);
    EXPECT_EQ(client.post(actionPath(pending, "revoke"), Json::object()).json()["data"]["status"], "REVOKED");
    EXPECT_EQ(client.post(actionPath(pending, "revoke"), Json::object()).status, 409);
    EXPECT_EQ(client.post(actionPath(pending, "resend"), Json::object()).status, 409);
    EXPECT_EQ(client.post(actionPath(pending, "archive"), Json::object()).json()["data"]["status"], "ARCHIVED");
    EXPECT_EQ(client.post(actionPath(pending, "archive"), Json::object()).status, 409);
    // An invitation past its expiry is closed too: revoking it conflicts just like revoking twice.
    EXPECT_EQ(client.post(actionPath(invitationdemo::expiredId, "revoke"), Json::object()).status, 409);

    const Json events = client.get(actionPath(pending, "audit")).json()["results"];
    std::vector<std::string> types;
    for (const Json& event : events) types.push_back(event["event_type"].get<std::string>());
    // Events come oldest first. The five entries match the creation and the four accepted actions,
    // so the refused calls above must leave no event.
    EXPECT_EQ(types, (std::vector<std::string>{"INVITATION_CREATED", "INVITATION_RESENT", "INVITATION_EXTENDED",
                                               "INVITATION_REVOKED", "INVITATION_ARCHIVED"}));

    signInAs(users::technician);
    EXPECT_EQ(client.post(actionPath(invitationdemo::expiringSoonId, "revoke"), Json::object()).status, 403);
    // Another organization's session gets 404 instead of 403, even for a platform administrator,
    // so the reply does not reveal that the id exists.
    signInAs(enterprise::platformAdminId, homedemo::healthOrganizationId);
    EXPECT_EQ(client.post(actionPath(invitationdemo::expiringSoonId, "revoke"), Json::object()).status, 404);
    EXPECT_EQ(client.get(actionPath(invitationdemo::expiringSoonId, "audit")).status, 404);
}

TEST_F(InvitationStandIn, UserCheckAnswersAndIsThrottled) {
    signInAs(users::admin);
    const QString path = kBase + QStringLiteral("check-user/");
    const Json known = client.post(path, Json{{"email", "teacher@demo.nuvra.local"}}).json();
    EXPECT_EQ(known["registered"], true);
    EXPECT_EQ(known["user"]["username"], "teacher");
    const Json unknown = client.post(path, Json{{"email", "nobody@example.com"}}).json();
    EXPECT_EQ(unknown["registered"], false);
    EXPECT_FALSE(unknown.contains("user"));
    // The two checks above count against the limit as well: with the 28 calls for `i` from 2 to 29
    // they make 30, and the next one gets 429. Moving the clock by 61 seconds opens a new window.
    for (int i = 2; i < 30; ++i) EXPECT_EQ(client.post(path, Json{{"email", "a@b.io"}}).status, 200);
    EXPECT_EQ(client.post(path, Json{{"email", "a@b.io"}}).status, 429);
    now = now.addSecs(61);
    EXPECT_EQ(client.post(path, Json{{"email", "a@b.io"}}).status, 200);
}

TEST_F(InvitationStandIn, TheInviteeSeesAcceptsAndTheAdministratorSeesAccepted) {
    signInAs(users::admin);
    // The capital letters check that an invitation reaches the account whatever case its address
    // was typed in.
    const QString id = QString::fromStdString(create(QStringLiteral("TEACHER@demo.nuvra.local")).json()["data"]["id"]);
    signInAs(users::teacher);
    const Json context = client.get(QStringLiteral("/api/v1/public-portals/home/authenticated-projection/")).json();
    bool listed = false;
    for (const Json& invitation : context["invitations"]) listed |= invitation["id"] == toStdString(id);
    EXPECT_TRUE(listed);
    ASSERT_EQ(client.post(actionPath(id, "accept-for-me"), Json::object()).status, 200);
    signInAs(users::admin);
    const Json accepted = list(QStringLiteral("?status=ACCEPTED&search=teacher"));
    ASSERT_EQ(accepted["count"], 1);
    EXPECT_FALSE(accepted["results"][0]["accepted_at"].is_null());
    EXPECT_EQ(client.get(actionPath(id, "audit")).json()["results"].back()["event_type"], "INVITATION_ACCEPTED");

    // An expired invitation no longer reaches its invitee.
    now = now.addDays(30);
    signInAs(users::student);
    const Json later = client.get(QStringLiteral("/api/v1/public-portals/home/authenticated-projection/")).json();
    EXPECT_TRUE(later["invitations"].empty());
    EXPECT_EQ(client.post(actionPath(invitationdemo::studentPendingId, "accept-for-me"), Json::object()).status, 409);
}

}  // namespace
}  // namespace nuvra::sandbox
