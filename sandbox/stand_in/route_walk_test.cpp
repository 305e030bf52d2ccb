// Calls every route the stand-in serves as a caller who must be refused.

#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_store.h"
#include "sandbox/stand_in/stand_in_endpoints.h"
#include "sandbox/tasks/task_endpoints.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

// The callers of the walks. Whether one of them lacks a right is worked out from the access rules
// at run time, so a demo role that gains a right drops out of the calls for that right instead of
// failing them.
const QString& rightlessStudentId = demo::users::student;
const QString& organizationAdministratorId = demo::users::admin;
const QString& laboratoryViewerId = demo::users::labViewer;
// This id and the next belong to no seeded account here: the RouteWalk constructor creates both
// users under them, so the tests can name them without looking them up.
const QString outsiderId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa01");
const QString unplacedMemberId = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa02");

// Puts one fixed id in place of each placeholder, so a pattern can be sent as a real path. The
// expression stops at the first closing brace, so
// "/tasks/{task}/participants/{participant}/claim/" gets two separate replacements, both with the
// same id. A path without braces comes back unchanged.
QString concretePath(const QString& pattern) {
    static const QRegularExpression placeholder(QStringLiteral("\\{[^}]+\\}"));
    QString path = pattern;
    // QString::replace changes the local copy in place and returns it, so the caller's pattern
    // keeps its placeholders for the table lookups and the findings.
    return path.replace(placeholder, QStringLiteral("6f1c2a10-0000-4000-8000-00000000ffff"));
}

// Signed-in routes on a record that name no right: each decides who reaches
// the record by who the caller is to it, not by a right of the catalog.
struct OwnRecordRoutes {
    const char* reason;
    // The text is compared whole, so renaming a placeholder in the route table, say {task} to
    // {id}, makes an entry stop matching.
    std::vector<const char*> routes;  // "<method> <path>" exactly as registered
};

// The list is checked both ways by findings(): a signed-in route on a record must stand here, and
// each entry here must still be such a route. When a route is given a right of its own, its entry
// has to go. The list is built on the first call and shared by reference, so a test that wants
// other entries copies it first.
const std::vector<OwnRecordRoutes>& ownRecordRoutes() {
    static const std::vector<OwnRecordRoutes> list = {
        {"the invitation is addressed to the caller",
         {"POST /api/v1/organizations/invitations/{id}/accept-for-me/",
          "POST /api/v1/organizations/invitations/{id}/decline-for-me/"}},
        {"the caller's own inbox",
         {"POST /api/v1/notifications/inbox/{uuid}/read/", "POST /api/v1/notifications/inbox/{uuid}/dismiss/"}},
        {"the caller's own devices",
         {"POST /api/v1/organizations/identity/devices/{id}/revoke/", "DELETE /api/v1/education/attendance/devices/{id}/"}},
        {"the review case is of the caller's own attendance record",
         {"POST /api/v1/education/attendance/student/review-cases/{case_id}/answer/"}},
        {"the caller's own saved views and work items",
         {"DELETE /api/v1/assignments/saved-views/{view}/", "POST /api/v1/assignments/saved-views/{view}/set-default/",
          "GET /api/v1/my-work/{provider}/{item}/open-target/", "POST /api/v1/my-work/{provider}/{item}/actions/{action}/"}},
        {"every member reads the organization, the facilities and the work groups they belong to",
         {"GET /api/v1/organizations/organizations/{organization_id}/", "GET /api/v1/facilities/registry/{id}/",
          "GET /api/v1/organizations/facilities/{fid}/applications/work-launch-config/",
          "GET /api/v1/work-groups/{group_id}/members/"}},
        {"every member sees the active theme, the branding and the avatars beside names",
         {"GET /api/v1/organizations/theme-packages/{id}/", "GET /api/v1/files/branding/{id}/", "GET /media/avatars/{name}"}},
        {"the right is the read right of the kind of record the label or the file belongs to",
         {"GET /api/v1/identifications/resolve/{token}/", "GET /api/v1/files/attachments/{id}/download/"}},
        {"members of the task's place read it; its assignee, candidates, claimer, creator and delegatee act, and the "
         "facility's administrators by their role",
         {"GET /api/v1/assignments/tasks/{task}/", "PATCH /api/v1/assignments/tasks/{task}/",
          "POST /api/v1/assignments/tasks/{task}/claim/", "POST /api/v1/assignments/tasks/{task}/release/",
          "POST /api/v1/assignments/tasks/{task}/start/", "POST /api/v1/assignments/tasks/{task}/restore/",
          "POST /api/v1/assignments/tasks/{task}/complete/", "POST /api/v1/assignments/tasks/{task}/void/",
          "POST /api/v1/assignments/tasks/{task}/delegate/", "POST /api/v1/assignments/tasks/{task}/revoke-delegation/",
          "GET /api/v1/assignments/tasks/{task}/open-target/", "GET /api/v1/assignments/tasks/{task}/reminders/"}},
        {"the participant the step names claims, releases and completes it",
         {"POST /api/v1/assignments/tasks/{task}/participants/{participant}/claim/",
          "POST /api/v1/assignments/tasks/{task}/participants/{participant}/release/",
          "POST /api/v1/assignments/tasks/{task}/participants/{participant}/complete/"}},
        {"watching adds or takes away only the caller, for whoever reads the task",
         {"POST /api/v1/assignments/tasks/{task}/watch/", "POST /api/v1/assignments/tasks/{task}/unwatch/"}},
        {"the section names the teacher who runs its sessions",
         {"GET /api/v1/education/attendance/sessions/{id}/teacher-bundle/",
          "GET /api/v1/education/attendance/sessions/{id}/challenge/",
          "GET /api/v1/education/attendance/sessions/{id}/roster-live/", "GET /api/v1/education/attendance/sessions/{id}/export/",
          "POST /api/v1/education/attendance/sessions/{id}/methods/", "POST /api/v1/education/attendance/sessions/{id}/extend/",
          "POST /api/v1/education/attendance/sessions/{id}/close/", "POST /api/v1/education/attendance/sessions/{id}/nfc-copies/",
          "GET /api/v1/education/attendance/sections/{id}/history/", "GET /api/v1/education/attendance/sections/{id}/export/"}},
    };
    return list;
}

// Expects the registered pattern, not a concrete path: "/api/v1/any-record/{id}/" names a record,
// "/api/v1/made-up/" does not. After concretePath the braces are gone and this would be false.
bool namesRecord(const QString& path) { return path.contains(u'{'); }

// Takes the list as a parameter so that a test can pass one with extra entries.
bool onOwnRecordAllowList(const std::vector<OwnRecordRoutes>& list, const QString& route) {
    for (const OwnRecordRoutes& group : list) {
        for (const char* listed : group.routes) {
            // An exact, case-sensitive comparison of method, one space and path; no prefix or
            // pattern matching takes place.
            if (route == QLatin1String(listed)) return true;
        }
    }
    return false;
}

// Tells a refusal written by the API from one with an empty or foreign body. The code must be a
// string, while the message only has to be present.
bool isErrorEnvelope(const HttpResult& answer) {
    // With exceptions turned off, a body that is not JSON parses to a discarded value. That is no
    // object, so the answer is simply not an envelope and the walk goes on to the next route.
    const Json body = Json::parse(answer.body.toStdString(), nullptr, false);
    // The order matters: the const body may be indexed by "code" only once contains() has shown
    // the key is there.
    return body.is_object() && body.contains("code") && body["code"].is_string() && body.contains("message");
}

// Runs a real server and talks to it over HTTP, while reading the same server's route table and
// access rules directly to know what each answer should be. The test framework builds a new
// fixture for each test, so routes and users that one test adds to its server object are not in
// the next one's.
class RouteWalk : public ::testing::Test {
protected:
    // Routes and accounts are in place before the server listens. The port is known only then, so
    // no request can be sent earlier; the RecordWalk constructor relies on this one having
    // finished.
    RouteWalk() : server(testsupport::quickSettings()) {
        registerStandInEndpoints(server);
        education::registerEducation(server, {});
        // Belongs to another organization only.
        server.users().createUser(UserAccount{outsiderId, QStringLiteral("outsider@example.org"), QStringLiteral("outsider"),
                                              QStringLiteral("Outside Administrator"), true},
                                  QStringLiteral("Outsider-Password-1"));
        // He is an administrator in his own organization and shares the demo tenant. A refusal
        // therefore has to come from the boundary between organizations, not from a weak role or
        // another tenant.
        server.users().addMembership(
            Membership{outsiderId, demo::tenantId, homedemo::healthOrganizationId, QString(), QStringLiteral("ORG_ADMIN")});
        // A member of the demo organization at none of its facilities.
        server.users().createUser(UserAccount{unplacedMemberId, QStringLiteral("unplaced@example.org"),
                                              QStringLiteral("unplaced"), QStringLiteral("Unplaced Member"), true},
                                  QStringLiteral("Unplaced-Password-1"));
        // The empty facility makes this a membership of the organization as a whole, so he gets
        // past the organization and is left to be refused at the facility or by the right.
        server.users().addMembership(
            Membership{unplacedMemberId, demo::tenantId, demo::organizationId, QString(), QStringLiteral("MEMBER")});
        // listen() returns the port it took, and the client is pointed at it here once for the
        // whole test.
        client.setPort(server.listen());
    }

    // In the demo organization, at `facility` (the laboratory by default; none when empty).
    void actAs(const QString& userId, const QString& facility = demo::laboratoryFacilityId) {
        // The client keeps its headers between calls, so the token is taken off first. With an
        // empty user id none is put back, and the next call goes out with no token instead of the
        // previous caller's.
        client.removeHeader("Authorization");
        if (!userId.isEmpty()) client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        // The demo organization is named for every caller, the outsider included: he asks for an
        // organization he does not belong to, which is the case to be refused.
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
        // Removed for the same reason as the token: a caller with an empty facility must not
        // inherit the one named by the caller before him.
        client.removeHeader("X-Facility-Id");
        if (!facility.isEmpty()) client.setHeader("X-Facility-Id", facility.toUtf8());
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    }

    // Asks the server's own access calculation instead of a list of roles kept in the test, so the
    // expectation follows the roles as they are set up.
    bool holds(const QString& userId, const QString& facility, const QString& right) {
        return security::accessAt(server, userId, demo::organizationId, facility).holds(right);
    }

    // "<method> <path> as <who>: <status>" for every answer that is not a
    // refusal in the error body, for every route without a rule, and for every
    // listed own-record route that is not a signed-in route on a record.
    QStringList findings(const std::vector<OwnRecordRoutes>& ownRecords = ownRecordRoutes()) {
        // Problems are gathered, not asserted one by one, so a single run shows them all and a
        // test can compare them with a list of its own.
        QStringList found;
        // The signed-in routes on records met on the way, kept for the reverse check of the
        // own-record list after the loop.
        QStringList signedInRecords;
        for (const RouteEntry& route : server.routes().entries()) {
            const QString name = route.method + u' ' + route.path;
            // Reported and then left uncalled, since without a rule there is no telling who should
            // be refused.
            if (route.rule.kind == AccessRule::Kind::Undeclared) {
                found.append(name + QStringLiteral(": no rule"));
                continue;
            }
            // A public route refuses nobody, so there is no call to make; only its place on the
            // allow-list is checked.
            if (route.rule.kind == AccessRule::Kind::Public) {
                if (!onPublicAllowList(route.path)) found.append(name + QStringLiteral(": public off the allow-list"));
                continue;
            }
            // Such a route is still called below whether it is listed or not, since it must at
            // least refuse a call without a token.
            if (route.rule.kind == AccessRule::Kind::SignedIn && namesRecord(route.path)) {
                signedInRecords.append(name);
                if (!onOwnRecordAllowList(ownRecords, name)) found.append(name + QStringLiteral(": signed in on a record"));
            }
            // A rule may name one right or two; the second is empty when there is only one. The
            // right is looked up in the catalog because a misspelt one would be held by nobody,
            // and the refusals below would then all look correct.
            for (const QString& named : {route.rule.right, route.rule.otherRight}) {
                if (route.rule.kind == AccessRule::Kind::Right && !named.isEmpty() && !security::isCatalogPermission(named))
                    found.append(name + QStringLiteral(": right outside the catalog ") + named);
            }
            // For a rule that only asks for a signed-in caller both flags are false, so lacks() is
            // false for everyone and just the first two callers can apply.
            const bool right = route.rule.kind == AccessRule::Kind::Right;
            const bool platform = route.rule.kind == AccessRule::Kind::PlatformAdministrator;
            // Members of the same organization who lack the route's right, each
            // at their own place, so only the right (or the record's scope) refuses.
            const auto lacks = [&](const QString& userId, const QString& facility) {
                // A platform route shuts out all these members. A route with rights shuts one out
                // only if he holds neither of them at his own facility, since either one admits
                // him. For laboratory.result.approve the viewer, the student and the unplaced
                // member all lack it, so all three are sent.
                return platform || (right && !holds(userId, facility, route.rule.right) &&
                                    (route.rule.otherRight.isEmpty() || !holds(userId, facility, route.rule.otherRight)));
            };
            struct Who {
                const char* label;
                QString userId;
                QString facility;
                // Worked out per route: a caller who may rightly pass is left out, because his
                // answer would say nothing about refusals.
                bool applies;
            };
            // The outsider is sent only to routes scoped to an organization, where the
            // organization he names can shut him out. The organization's administrator is sent
            // only to platform routes, to show that his role does not reach that far.
            const Who callers[] = {
                {"no token", QString(), demo::laboratoryFacilityId, true},
                {"another organization's member", outsiderId, demo::laboratoryFacilityId, route.organizationScoped},
                {"a viewer without the right", laboratoryViewerId, demo::laboratoryFacilityId,
                 lacks(laboratoryViewerId, demo::laboratoryFacilityId)},
                {"another facility's member without the right", rightlessStudentId, demo::educationFacilityId,
                 lacks(rightlessStudentId, demo::educationFacilityId)},
                // Naming the laboratory, where he has no place.
                {"a member of no facility without the right", unplacedMemberId, demo::laboratoryFacilityId,
                 lacks(unplacedMemberId, demo::laboratoryFacilityId)},
                {"the organization's administrator", organizationAdministratorId, demo::laboratoryFacilityId, platform},
            };
            for (const Who& who : callers) {
                // Skips a caller before any header changes or any request goes out, so a holder of
                // the right never runs a write here.
                if (!who.applies) continue;
                actAs(who.userId, who.facility);
                // Every method gets the same empty JSON object. The refusal is expected before the
                // body matters, so a complaint about missing fields, such as a 400, counts as a
                // finding.
                const HttpResult answer = client.send(route.method.toLatin1(), concretePath(route.path), "{}");
                // A 404 counts as a refusal, since a record outside the caller's reach may be
                // answered as not found. The filler id can give the same answer for want of a
                // record, which is why RecordWalk repeats the question with real ones.
                const bool refused = answer.status == 401 || answer.status == 403 || answer.status == 404;
                // Without a token only 401 will do. A 403 or 404 there would mean the request was
                // judged before the caller was known.
                const bool expected = who.userId.isEmpty() ? answer.status == 401 : refused;
                // The right status is not enough: a 403 with a plain text or empty body is
                // reported too.
                if (!expected || !isErrorEnvelope(answer)) {
                    found.append(name + QStringLiteral(" as ") + QLatin1String(who.label) + QStringLiteral(": ") +
                                 QString::number(answer.status));
                }
            }
        }
        // The reverse check keeps the list from going stale. An entry fails it when the route is
        // no longer served, its placeholder was renamed, or its rule now names a right.
        for (const OwnRecordRoutes& group : ownRecords) {
            for (const char* listed : group.routes) {
                if (!signedInRecords.contains(QLatin1String(listed)))
                    found.append(QLatin1String(listed) + QStringLiteral(": listed as an own record but not signed in on one"));
            }
        }
        return found;
    }

    // Declared before the client, so it is built first and destroyed last; the client never
    // outlives the server it talks to.
    SandboxServer server;
    HttpClient client;
};

TEST_F(RouteWalk, EveryRouteRefusesWhoeverItsRuleShutsOut) {
    // An empty or half-filled table would give no findings and pass, so the walk first makes sure
    // there is a table worth walking.
    ASSERT_GT(server.routes().entries().size(), 200u);
    const QStringList found = findings();
    // The joined list puts each offending route on its own line of the failure message.
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// Proves that the walk can fail: it adds one faulty route for each kind of finding and two stale
// list entries, then expects exactly those findings and nothing from the regular routes.
TEST_F(RouteWalk, ARouteWithoutARuleOrWithAWrongOneIsFound) {
    // Added without a declare() call, which leaves its rule undeclared.
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/unruled/"), ScopeRule::organizationWide(),
                               [](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::envelope({}); });
    // Declared public and open in scope, yet its path is on no allow-list, so it is reported from
    // the table alone.
    server.routes().declare(QStringLiteral("/api/v1/open-door/"), AccessRule::publicRoute());
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/open-door/"), ScopeRule::open(),
                               [](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::envelope({}); });

    // A write declared on its record's right whose handler never checks it.
    server.routes().declare(QStringLiteral("/api/v1/unchecked/"),
                            AccessRule::holdingOnRecord(QStringLiteral("laboratory.result.approve")));
    // The rule leaves the check to the handler, and this one answers 200 to whoever reaches it.
    // The three members without the right get through and are reported; the call without a token
    // and the outsider are stopped before the handler, so they add no finding.
    server.routes().addHandler(QStringLiteral("POST"), QStringLiteral("/api/v1/unchecked/{id}/"), ScopeRule::organizationWide(),
                               [](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::envelope({}); });
    // A record route that names no right.
    server.routes().declare(QStringLiteral("/api/v1/any-record/"), AccessRule::signedIn());
    // The route is fine in its answers and wrong only in its declaration.
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/any-record/{id}/"), ScopeRule::organizationWide(),
                               [](const SandboxRequest&, const Caller&, const PathParams&) -> HttpReply {
                                   // Not found counts as a refusal, so the calls add nothing and
                                   // the one finding is that the route is signed in on a record
                                   // without being listed.
                                   throw ApiError::notFound(QStringLiteral("Not found."));
                               });
    // Nobody holds a right outside the catalog, so the callers are refused as they should be and
    // only the look-up of the name gives the route away.
    server.routes().declare(QStringLiteral("/api/v1/made-up/"), AccessRule::holding(QStringLiteral("made.up.right")));
    server.routes().addHandler(QStringLiteral("GET"), QStringLiteral("/api/v1/made-up/"), ScopeRule::organizationWide(),
                               [](const SandboxRequest&, const Caller&, const PathParams&) { return HttpReply::envelope({}); });

    // Entries for a route not served, and for one that now names its right.
    std::vector<OwnRecordRoutes> ownRecords = ownRecordRoutes();
    // The second route is served but has a right in its rule, so the walk never collects it as
    // signed in on a record. Both entries fail the reverse check for their different reasons.
    ownRecords.push_back({"stale", {"GET /api/v1/not-served/{id}/", "POST /api/v1/assignments/tasks/{task}/reassign/"}});

    const QStringList found = findings(ownRecords);
    const QStringList expected{
        QStringLiteral("GET /api/v1/unruled/: no rule"),
        QStringLiteral("GET /api/v1/open-door/: public off the allow-list"),
        QStringLiteral("POST /api/v1/unchecked/{id}/ as a viewer without the right: 200"),
        QStringLiteral("POST /api/v1/unchecked/{id}/ as another facility's member without the right: 200"),
        QStringLiteral("POST /api/v1/unchecked/{id}/ as a member of no facility without the right: 200"),
        QStringLiteral("GET /api/v1/made-up/: right outside the catalog made.up.right"),
        QStringLiteral("GET /api/v1/any-record/{id}/: signed in on a record"),
        QStringLiteral("GET /api/v1/not-served/{id}/: listed as an own record but not signed in on one"),
        QStringLiteral("POST /api/v1/assignments/tasks/{task}/reassign/: listed as an own record but not signed in on one"),
    };
    // Looked up one by one, so the order in which routes are walked does not matter.
    for (const QString& finding : expected) EXPECT_TRUE(found.contains(finding)) << finding.toStdString();
    // With all nine found above, an equal size means there is no further finding, such as one from
    // a regular route.
    EXPECT_EQ(found.size(), expected.size()) << found.join(u'\n').toStdString();
    // An undeclared route refuses everyone.
    actAs(demo::users::admin);
    // The walk reports an undeclared route without calling it, so the refusal is tried here, with
    // the demo administrator as the caller most likely to be let in.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/unruled/")).status, 403);
}

// The laboratory's routes state their right in the route table: each
// right is held by some demo account at the laboratory, who passes the route,
// while a member of the laboratory without it is refused there, naming the right.
TEST_F(RouteWalk, LaboratoryReadsStateTheirViewRightAndItsHoldersPass) {
    // Ids of the demo accounts the server knows; an email without a user is passed over.
    std::vector<QString> accounts;
    for (const DemoAccount& account : demoAccounts()) {
        if (const auto user = server.users().findByEmail(account.email)) accounts.push_back(user->id);
    }
    // The empty id leaves it to createUser to assign one, which is read back from the returned
    // user.
    const QString member = server.users()
                               .createUser(UserAccount{{},
                                                       QStringLiteral("lab.member@example.org"),
                                                       QStringLiteral("labmember"),
                                                       QStringLiteral("Laboratory Member"),
                                                       true},
                                           QStringLiteral("Member-Password-1"))
                               .id;
    // He belongs to the laboratory itself, so neither organization nor facility stands in his way
    // and a 403 can be put down to the right alone.
    server.users().addMembership(
        Membership{member, demo::tenantId, demo::organizationId, demo::laboratoryFacilityId, QStringLiteral("MEMBER")});
    QStringList rights;
    for (const RouteEntry& route : server.routes().entries()) {
        // Only laboratory routes whose rule is a right are of interest; signed-in and public ones
        // have no holder to look for.
        if (!route.path.startsWith(QLatin1String("/api/v1/laboratory/")) || route.rule.kind != AccessRule::Kind::Right) continue;
        // A right on the record is checked where the record is found; the main walk calls those.
        if (route.rule.scope == AccessRule::Scope::Record) continue;
        // Each right is kept once, for the check after the loop.
        if (!rights.contains(route.rule.right)) rights.append(route.rule.right);
        const std::string name = (route.method + u' ' + route.path + u' ' + route.rule.right).toStdString();
        // Takes the first account that holds the right at the laboratory; which one it is does not
        // matter.
        const auto holder = std::find_if(accounts.begin(), accounts.end(), [&](const QString& id) {
            return security::accessAt(server, id, demo::organizationId, demo::laboratoryFacilityId).holds(route.rule.right);
        });
        // Has to stop the test, as the next step dereferences the iterator, which would point past
        // the last account.
        ASSERT_NE(holder, accounts.end()) << name << ": no demo account holds it";
        actAs(*holder);
        const HttpResult passed = client.send(route.method.toLatin1(), concretePath(route.path), "{}");
        EXPECT_NE(passed.status, 401) << name;
        // Passing the route means only that access was not the obstacle. With a filler id and an
        // empty body a 404 or 400 is a normal answer for the holder.
        EXPECT_NE(passed.status, 403) << name << " " << passed.body.toStdString();
        actAs(member);
        const HttpResult refused = client.send(route.method.toLatin1(), concretePath(route.path), "{}");
        // Here only 403 will do, not 404: the right is checked at the route, before anything is
        // looked up.
        EXPECT_EQ(refused.status, 403) << name;
        // The answer must name the very right from the table. If "permission" is absent the value
        // is an empty string, which fails the comparison.
        EXPECT_EQ(refused.json()["details"].value("permission", ""), route.rule.right.toStdString())
            << name << " " << refused.body.toStdString();
    }
    // Guards against a loop that matched few routes or none: these five view rights must have been
    // among those walked.
    for (const char* right : {"laboratory.request.view", "laboratory.sample.view", "laboratory.test.view",
                              "laboratory.result.view", "laboratory.collection_visit.view"}) {
        EXPECT_TRUE(rights.contains(QLatin1String(right))) << right;
    }
}

// The table is the truth: the portal studio's routes name both rights their
// handler admits, and a holder of the one the table names second passes.
TEST_F(RouteWalk, ThePortalRoutesNameEveryRightTheirHandlerAdmits) {
    const QString path = QStringLiteral("/api/v1/public-portals/portals/by-facility/{facility_id}/");
    // The rule is looked up by the registered pattern, so the path keeps its placeholder here and
    // is filled in only for the requests.
    const AccessRule rule = declaredRule(QStringLiteral("GET"), path);
    const QString& laboratoryAdministrator = demo::users::labAdmin;
    // The test means something only while the laboratory's administrator lacks the first right; if
    // he held it, his passing would not show that the second one counts.
    ASSERT_FALSE(holds(laboratoryAdministrator, demo::laboratoryFacilityId, rule.right));
    EXPECT_TRUE(!rule.otherRight.isEmpty() && holds(laboratoryAdministrator, demo::laboratoryFacilityId, rule.otherRight))
        << rule.describe().toStdString();
    actAs(laboratoryAdministrator);
    // replace() works in place, so it is given a copy and the pattern can be used again for the
    // viewer below. The real facility id makes this a call on an existing place.
    const HttpResult answer = client.get(QString(path).replace(QStringLiteral("{facility_id}"), demo::laboratoryFacilityId));
    EXPECT_NE(answer.status, 403) << answer.body.toStdString();
    actAs(laboratoryViewerId);
    // The counterpart: the viewer sends the same request at the same facility and must be turned
    // away.
    EXPECT_EQ(client.get(QString(path).replace(QStringLiteral("{facility_id}"), demo::laboratoryFacilityId)).status, 403);
}

// One call of a record route with a real record of the demo data and the
// body the client sends, and how to read back what it may have written.
struct RecordCall {
    const char* family;
    QByteArray method;
    QString path;
    // Gets the caller's id, so that a body can name the caller himself, as when he assigns a task
    // to himself.
    std::function<Json(const QString& callerId)> body;
    // The rights are judged here, which may differ from the facility the caller names in his
    // request.
    QString recordFacility;  // where the record lives
    QStringList rights;      // the route's rights: one held there passes, else refused
    // Read before and after each call and compared as text. It must give the same text when
    // nothing was written, and it may change the client's headers, so a caller has to be set up
    // after it.
    std::function<QString()> state;
};

// Callers who reach the record only by a right they hold where it lives.
struct RecordCaller {
    const char* label;
    QString userId;
    QString organization;
    // When empty, the request names no facility.
    QString facility;
};

// Adds to the route walk the question the filler id cannot answer: what happens when the record
// exists and the body is one the handler would accept. Each call is sent by callers without the
// right at the record's own facility, and the record is read before and after.
class RecordWalk : public RouteWalk {
protected:
    RecordWalk() {
        // The department head administers his own facility, which gives him
        // the rights of the routes there, none where the laboratory's records live.
        actAs(organizationAdministratorId);
        // If the role is not found, an empty id is sent below and the grant fails visibly. These
        // checks are EXPECT because the ASSERT forms return from the function, which a constructor
        // does not allow.
        const auto facilityAdmin = security::roleByCode(server, demo::organizationId, QStringLiteral("FACILITY_ADMIN"));
        EXPECT_TRUE(facilityAdmin.has_value());
        const HttpResult granted = client.post(QStringLiteral("/api/v1/identity/role-assignments/"),
                                               Json{{"user_id", demo::users::departmentHead.toStdString()},
                                                    {"role_id", facilityAdmin ? facilityAdmin->id.toStdString() : ""},
                                                    {"scope_type", "FACILITY"},
                                                    {"scope_id", demo::educationFacilityId.toStdString()},
                                                    {"valid_from", nullptr},
                                                    {"valid_until", nullptr},
                                                    {"is_active", true}});
        // Without the grant the department head would be an ordinary outsider to these rights, and
        // the case of an administrator in the wrong facility would go untested.
        EXPECT_EQ(granted.status, 201) << granted.body.toStdString();
    }

    // actAs names the demo organization each time, so the caller's own organization has to be set
    // after it. The outsider thus acts within his own organization here, and tries to reach a
    // record of another.
    void actIn(const RecordCaller& who) {
        actAs(who.userId, who.facility);
        client.setHeader("X-Organization-Id", who.organization.toUtf8());
    }

    // An administrator's read of a record as text, for telling whether a refused call wrote anything.
    QString readAsAdministrator(const QString& path, const QString& facility = demo::laboratoryFacilityId) {
        // Leaves the client signed in as the administrator; whoever sends next must choose the
        // caller again.
        actAs(organizationAdministratorId, facility);
        const HttpResult answer = client.get(path);
        // Status, one space, then the body, as in "200 {...}". The status tells a readable record
        // from an error, and the callers that need the JSON cut off everything up to the first
        // space.
        return QString::number(answer.status) + u' ' + QString::fromUtf8(answer.body);
    }
    QString sqlValue(const QString& sql) {
        // Gives the first column of the first row, or an empty string when the query finds no row.
        QSqlQuery q = server.database().run(sql);
        return q.next() ? q.value(0).toString() : QString();
    }

    // The list mixes callers who are near the record with little standing and callers with much
    // standing somewhere else, so that both a missing right and a right held in the wrong place
    // are tried.
    const std::vector<RecordCaller>& callers() const {
        static const std::vector<RecordCaller> list{
            {"the laboratory's viewer", laboratoryViewerId, demo::organizationId, demo::laboratoryFacilityId},
            {"a student of the department", rightlessStudentId, demo::organizationId, demo::educationFacilityId},
            {"another facility's administrator", demo::users::departmentHead, demo::organizationId, demo::educationFacilityId},
            {"another organization's founder", outsiderId, homedemo::healthOrganizationId, QString()},
        };
        return list;
    }

    // "<family> <method> <path> as <who>: <status>" for every 2xx the right
    // does not allow, and ": written" for every refused call whose write shows on re-read.
    QStringList recordFindings(const std::vector<RecordCall>& calls) {
        QStringList found;
        for (const RecordCall& call : calls) {
            for (const RecordCaller& who : callers()) {
                // The right counts only where the record lives. The department head has
                // administrator's rights at the education facility, but for a laboratory task he
                // is judged at the laboratory, so he is still sent. The outsider is never allowed,
                // as his organization differs.
                const bool allowed =
                    who.organization == demo::organizationId &&
                    std::any_of(call.rights.begin(), call.rights.end(), [&](const QString& right) {
                        return security::holdsAtFacility(server, who.userId, demo::organizationId, call.recordFacility, right);
                    });
                // An allowed call is not sent at all, so it cannot change the record the later
                // callers are measured against.
                if (allowed) continue;
                // Must come before actIn, since reading the state may sign the client in as the
                // administrator.
                const QString before = call.state();
                actIn(who);
                const HttpResult answer =
                    client.send(call.method, call.path, QByteArray::fromStdString(call.body(who.userId).dump()));
                const QString name = QLatin1String(call.family) + u' ' + QString::fromLatin1(call.method) + u' ' + call.path +
                                     QStringLiteral(" as ") + QLatin1String(who.label);
                // Any 2xx is a finding, while other statuses are left to the route walk.
                if (answer.status >= 200 && answer.status < 300)
                    found.append(name + QStringLiteral(": ") + QString::number(answer.status));
                // Checked whatever the status was: a handler that writes first and refuses
                // afterwards is reported here alone, and one that answers 200 and writes is
                // reported twice.
                if (call.state() != before) found.append(name + QStringLiteral(": written"));
            }
        }
        return found;
    }

    // Builds calls on seeded records, so it needs the running server. The portal entry must stay
    // last, because the test looks at the last call to see whether a portal was found.
    std::vector<RecordCall> demoRecordCalls() {
        const QString task = QStringLiteral("/api/v1/assignments/tasks/") + tasks::demo_tasks::openForTechnician + u'/';
        const QString taskTemplate = QStringLiteral("/api/v1/reporting/document-studio/6f1c2a10-0000-4000-8000-000000006003/");
        // The token is read from the database by the document's number, so the print call uses one
        // that belongs to a stored document.
        const QString documentToken = sqlValue(QStringLiteral("SELECT token FROM idv_documents WHERE number = 'OFF-2026-0001'"));
        // section() from field 1 drops the status and keeps the rest with its spaces, so "200
        // {...}" becomes the JSON alone.
        const Json templateNow = Json::parse(readAsAdministrator(taskTemplate).section(u' ', 1).toStdString(), nullptr, false);
        const auto taskState = [this, task] { return readAsAdministrator(task); };
        const auto templateState = [this, taskTemplate] { return readAsAdministrator(taskTemplate); };
        const auto nothing = [](const QString&) { return Json::object(); };
        const QString request = QStringLiteral("/api/v1/laboratory/requests/6f1c2a10-0000-4000-8000-00000000a002/");
        // Empty when the laboratory has no portal. The preview path then holds "//", which the
        // test checks for before it sends anything.
        const QString portal =
            sqlValue(QStringLiteral("SELECT id FROM resources WHERE collection = 'public_portals' AND facility_id = '%1'")
                         .arg(demo::laboratoryFacilityId));
        const QString portalPreview = QStringLiteral("/api/v1/public-portals/%1/preview/").arg(portal);
        return {
            {"task",
             "POST",
             task + QStringLiteral("reassign/"),
             [](const QString& callerId) {
                 // Each caller tries to make himself the assignee, so a reassignment that goes
                 // through changes the task's text and shows on the second read.
                 return Json{{"new_assignee_type", "USER_ACCOUNT"}, {"new_assignee_uuid", callerId.toStdString()}};
             },
             demo::laboratoryFacilityId,
             {QStringLiteral("assignments.task.assign")},
             taskState},
            {"task",
             "POST",
             task + QStringLiteral("comments/"),
             [](const QString&) {
                 return Json{{"body", "Mine now"}};
             },
             demo::laboratoryFacilityId,
             {QStringLiteral("assignments.task.create")},
             taskState},
            {"template",
             "PATCH",
             taskTemplate,
             [templateNow](const QString&) {
                 // Sends the revision and hash the template has now, so that the call is not
                 // turned down merely for being out of date.
                 return Json{{"name", {{"en", "Taken"}, {"ar", "مأخوذ"}}},
                             {"expectedRevision", templateNow.value("data", Json::object()).value("revision", 0)},
                             {"expectedDefinitionHash", templateNow.value("data", Json::object()).value("definitionHash", "")}};
             },
             demo::laboratoryFacilityId,
             {QStringLiteral("laboratory.report.template")},
             templateState},
            {"template",
             "GET",
             taskTemplate,
             nothing,
             demo::laboratoryFacilityId,
             {QStringLiteral("laboratory.report.view")},
             templateState},
            {"print token",
             "POST",
             QStringLiteral("/api/v1/identifications/print-jobs/"),
             [documentToken](const QString&) {
                 // The state of this call is the number of print jobs, so a job queued for a
                 // caller who was refused shows as a higher count.
                 return Json{{"template_code", "LAB_SAMPLE_50X25"},
                             {"tokens", Json::array({documentToken.toStdString()})},
                             {"copies_count", 3},
                             {"is_reprint", true},
                             {"reprint_reason", "LOST_LABEL"}};
             },
             demo::laboratoryFacilityId,
             {QStringLiteral("laboratory.sample.view"), QStringLiteral("laboratory.request.view")},
             [this] { return sqlValue(QStringLiteral("SELECT COUNT(*) FROM idv_print_jobs")); }},
            {"facility",
             "GET",
             QStringLiteral("/api/v1/organizations/facilities/%1/applications/work-launch-config/")
                 .arg(demo::laboratoryFacilityId),
             nothing,
             demo::laboratoryFacilityId,
             {QStringLiteral("laboratory.sample.view")},
             [] { return QString(); }},
            {"request",
             "PATCH",
             request,
             [](const QString&) {
                 // A plain change to one field, which shows in the request as the administrator
                 // reads it.
                 return Json{{"project_name", "Taken"}};
             },
             demo::laboratoryFacilityId,
             {QStringLiteral("laboratory.request.update")},
             [this, request] { return readAsAdministrator(request); }},
            {"portal",
             "GET",
             portalPreview,
             nothing,
             demo::laboratoryFacilityId,
             {QStringLiteral("organization.manage"), QStringLiteral("facility.manage")},
             [] { return QString(); }},
        };
    }
};

// Real records, real bodies: a caller without the right where the record
// lives gets no 2xx and writes nothing.
TEST_F(RecordWalk, EveryRecordRouteRefusesCallersWithoutTheRightWhereTheRecordLives) {
    const std::vector<RecordCall> calls = demoRecordCalls();
    // Stops at once if no portal was found, since a path without its id would be refused for the
    // wrong reason.
    ASSERT_FALSE(calls.back().path.contains(u"//")) << "the demo laboratory has a portal";
    // A state read over HTTP must start with 200, or the comparison would be between two error
    // texts. A value from SQL or an empty state has no space in it and passes: "3" and "" are
    // accepted, "404 {...}" is not.
    for (const RecordCall& call : calls)
        ASSERT_TRUE(call.state().startsWith(u"200") || !call.state().contains(u' ')) << call.family;
    const QStringList found = recordFindings(calls);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

// A handler that skips its check is caught by its 2xx and by what it wrote.
TEST_F(RecordWalk, AHandlerThatSkipsItsCheckIsFound) {
    // The same pattern serves for the rule and the handler, and the placeholder is filled with a
    // real task id below.
    const QString probe = QStringLiteral("/api/v1/walk-probe/tasks/{task}/reassign/");
    server.routes().declare(probe, AccessRule::holdingOnRecord(QStringLiteral("assignments.task.assign")));
    server.routes().addHandler(QStringLiteral("POST"), probe, ScopeRule::organizationWide(),
                               [this](const SandboxRequest&, const Caller& caller, const PathParams&) {
                                   // Stores the caller's id, which differs from one caller to the
                                   // next, so each write changes the stored value and none is
                                   // hidden by the one before.
                                   server.database().setMeta(QStringLiteral("walk_probe_taken_by"), caller.user.id);
                                   return HttpReply::envelope(Json::object());
                               });
    const QString path =
        QStringLiteral("/api/v1/walk-probe/tasks/") + tasks::demo_tasks::openForTechnician + QStringLiteral("/reassign/");
    // The right is one that the three callers of the demo organization lack at the laboratory, so
    // none of them is skipped as allowed.
    const std::vector<RecordCall> calls{{"probe",
                                         "POST",
                                         path,
                                         [](const QString& id) {
                                             return Json{{"new_assignee_uuid", id.toStdString()}};
                                         },
                                         demo::laboratoryFacilityId,
                                         {QStringLiteral("assignments.task.assign")},
                                         [this] { return server.database().meta(QStringLiteral("walk_probe_taken_by")); }}};
    const QStringList found = recordFindings(calls);
    for (const RecordCaller& who : callers()) {
        if (who.organization != demo::organizationId) continue;  // the guard refuses another organization before any handler
        const QString name = QStringLiteral("probe POST ") + path + QStringLiteral(" as ") + QLatin1String(who.label);
        // Both findings are required of each caller, one for the status and one for the write, to
        // show that either sign works.
        EXPECT_TRUE(found.contains(name + QStringLiteral(": 200"))) << found.join(u'\n').toStdString();
        EXPECT_TRUE(found.contains(name + QStringLiteral(": written"))) << found.join(u'\n').toStdString();
    }
}

// The table the closing note lists: method, path, rule.
TEST_F(RouteWalk, ListsEveryRouteWithItsRule) {
    // Skipped by default, as it checks nothing and only prints.
    if (qEnvironmentVariableIsEmpty("NUVRA_PRINT_ROUTES")) GTEST_SKIP() << "set NUVRA_PRINT_ROUTES=1 to print the table";
    // One table row per route; the temporary text behind each qPrintable lives until the printf
    // call is done.
    for (const RouteEntry& e : server.routes().entries())
        std::printf("| %s | `%s` | %s |\n", qPrintable(e.method), qPrintable(e.path), qPrintable(e.rule.describe()));
}

}  // namespace
}  // namespace nuvra::sandbox
