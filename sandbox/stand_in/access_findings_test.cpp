// Reads and writes that used to pass without the right, each refused now.

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/files/file_endpoints.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/stand_in/stand_in_endpoints.h"
#include "sandbox/tasks/task_endpoints.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpResult;

// Drives an in-process sandbox server over HTTP and checks which signed-in user may read or change
// which records. A test signs in as a demo user, or becomes the founder of a newly created
// organization, and the shared client then carries that identity in its headers until they are set
// again. The order of sign-in, header changes and requests therefore decides whose view an answer
// shows. The founder tests pair their refusals with a look from the demo side, through the
// administrator's own requests or the resource store, so that a refused call that still changed
// data, or an id that never existed, does not pass unnoticed.
const QString& adminId = demo::users::admin;
const QString& technicianId = demo::users::technician;
const QString& teacherId = demo::users::teacher;
const QString& studentId = demo::users::student;
const QString& viewerId = demo::users::labViewer;

// GoogleTest builds a new fixture object for each test. The routes registered by the constructor
// are also part of the table that the last test walks, so a family added here widens that test as
// well.
class AccessFindings : public testsupport::EndpointStandIn {
protected:
    AccessFindings() : EndpointStandIn({registerStandInEndpoints}) {}

    // Someone signs up and creates an organization from the home screen: it
    // gets a tenant of its own, never the demo one. Acts as its founder there,
    // without a facility.
    struct Founder {
        // Callers unpack this by position, as in `auto [founder, organization]`. Both fields are
        // QString, so swapping them would still compile and would silently exchange the two ids.
        QString user, organization;
    };
    // Creates the account directly in the user store but the organization through the public
    // route, so that the server's own creation logic decides the tenant. On return the client
    // holds the founder's token, organization and tenant, which is why some tests call this only
    // for its effect and drop the result.
    Founder actAsFounderOfANewOrganization() {
        // The account goes in with an empty id, and the id is read from the account that comes
        // back. Later steps must use `founder.id`, not the argument.
        const UserAccount founder = server.users().createUser(
            UserAccount{QString(), QStringLiteral("founder@example.org"), QStringLiteral("founder"), QStringLiteral("Founder")},
            QStringLiteral("a long passphrase 1"));
        // Only the token is set at this point, because the organization that signInAs should name
        // does not exist until the next request has succeeded.
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(founder.id).toUtf8());
        const HttpResult created = client.post(QStringLiteral("/api/v1/organizations/organizations/"),
                                               Json{{"organization_code", "FOUNDER-CO"}, {"name", "Founder Co"}});
        // EXPECT rather than ASSERT: the ASSERT macros return without a value, which does not
        // compile in a function that returns a Founder.
        EXPECT_EQ(created.status, 201) << created.body.toStdString();
        const QString ownOrganization = QString::fromStdString(created.json()["data"].value("id", ""));
        signInAs(founder.id, ownOrganization);
        // The tenant is taken from the stored row, not from the answer to the creation request. If
        // the row is missing, the check below fails through its short circuit and the tenant
        // header becomes empty, so an empty result is never dereferenced.
        const auto row = server.resources().find(QLatin1String(organizationsCollection), ownOrganization, ResourceScope{});
        EXPECT_TRUE(row && row->tenant != demo::tenantId);
        client.setHeader("X-Tenant-Id", row ? row->tenant.toUtf8() : QByteArray());
        return {founder.id, ownOrganization};
    }
};

// Three readers times eight paths give 24 refusals. The same paths are then read by the
// administrator, which shows that the 403 answers come from the reader's rights and not from a
// broken route.
TEST_F(AccessFindings, ReadsNeedTheViewRightOfTheirFamily) {
    const QString reads[] = {
        QStringLiteral("/api/v1/people/registry/"),
        QStringLiteral("/api/v1/organizations/invitations/"),
        QStringLiteral("/api/v1/organizations/invitations/summary/"),
        QStringLiteral("/api/v1/organizations/memberships/"),
        QStringLiteral("/api/v1/organizations/memberships/summary/"),
        QStringLiteral("/api/v1/organizations/dashboard-stats/"),
        QStringLiteral("/api/v1/identity/users/registry/"),
        QStringLiteral("/api/v1/assignments/assignees/users/"),
    };
    for (const QString& reader : {studentId, teacherId, viewerId}) {
        for (const QString& path : reads) {
            signInAs(reader);
            const HttpResult answer = client.get(path);
            EXPECT_EQ(answer.status, 403) << path.toStdString() << " " << reader.toStdString();
            // The machine-readable code is checked beside the status. A body without "code" yields
            // an empty string and fails here too.
            EXPECT_EQ(answer.json().value("code", ""), "PERMISSION_DENIED") << path.toStdString();
        }
    }
    // The administrator keeps them in his own organization ...
    for (const QString& path : reads) {
        signInAs(adminId);
        EXPECT_EQ(client.get(path).status, 200) << path.toStdString();
    }
    // ... and not where he is only staff.
    signInAs(adminId, homedemo::healthOrganizationId);
    // The same user got 200 for these three paths in his own organization just above, so the right
    // has to be looked up per organization and not per account.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/people/registry/")).status, 403);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/organizations/invitations/")).status, 403);
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/organizations/memberships/")).status, 403);
}

TEST_F(AccessFindings, AnAllowingScreenOverrideGrantsNoWrite) {
    // The override is written straight into the store, so the test does not depend on a route for
    // creating one. It names the technician and the people registry screen with type ALLOW, the
    // most favourable case for the write that follows.
    insertDemoRow(server.resources(), security::overridesCollection, {},
                  Json{{"person_id", technicianId.toStdString()},
                       {"facility", nullptr},
                       {"screen", "people_registry"},
                       {"screen_code", "people_registry"},
                       {"override_type", "ALLOW"}});
    signInAs(technicianId);
    const HttpResult created =
        client.post(QStringLiteral("/api/v1/people/registry/"), Json{{"first_name", "Ada"}, {"last_name", "Lovelace"}});
    EXPECT_EQ(created.status, 403) << created.body.toStdString();
    signInAs(adminId);
    // A 403 alone would not show that nothing was stored, so the administrator searches for the
    // name. The default of -1 keeps an answer without a count from passing as zero.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/people/registry/?search=Lovelace")).json()["data"].value("count", -1), 0);
}

// Someone who signs up and creates an organization reaches none of the demo
// organization's task work.
TEST_F(AccessFindings, AFoundersNewOrganizationReadsNoneOfTheDemoTaskWork) {
    const QString organization = actAsFounderOfANewOrganization().organization;
    const QString task = QStringLiteral("/api/v1/assignments/tasks/6f1c2a10-0000-4000-8000-00000000e001/");
    for (const QString& path : {task, task + "reminders/", task + "open-target/"}) {
        // The expected answer is 404, not 403, so the status does not confirm to the founder that
        // a task with this id exists.
        EXPECT_EQ(client.get(path).status, 404) << path.toStdString();
    }
    // With his organization named and without: empty lists, the whole queue list included.
    for (const QByteArray& named : {QByteArray(organization.toUtf8()), QByteArray()}) {
        client.setHeader("X-Organization-Id", named);
        for (const QString& path :
             {QStringLiteral("/api/v1/assignments/queues/"), QStringLiteral("/api/v1/assignments/queues/eligible/"),
              QStringLiteral("/api/v1/assignments/routing-policies/")}) {
            const HttpResult answer = client.get(path);
            // ASSERT ends the test here, before the body of an error answer is read as if it were
            // a list.
            ASSERT_EQ(answer.status, 200) << path.toStdString() << " '" << named.toStdString() << "' "
                                          << answer.body.toStdString();
            const Json data = answer.json()["data"];
            // The lists come in two shapes, a bare array or an object with "results". `rows`
            // refers into `data` without copying, so `data` has to stay alive as long as it is
            // used.
            const Json& rows = data.is_object() ? data["results"] : data;
            EXPECT_TRUE(rows.empty()) << path.toStdString() << " " << rows.dump();
        }
    }
    // The last pass of the loop left the organization header empty, so it is filled again before
    // the work list is read.
    client.setHeader("X-Organization-Id", organization.toUtf8());
    const HttpResult work = client.get(QStringLiteral("/api/v1/my-work/"));
    // Searching the raw body finds the task id in whatever field or depth it appears; indexOf
    // gives -1 when it is absent.
    EXPECT_EQ(work.body.indexOf("6f1c2a10-0000-4000-8000-00000000e001"), -1) << work.body.toStdString();

    // The demo organization's own administrator still reads them.
    signInAs(adminId);
    // The founder's steps pointed the tenant header at the new tenant, so it is set back to the
    // demo one before the administrator reads.
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    // This is the counterpart to the 404 answers above: it proves that the task id is real, since
    // a mistyped id would have satisfied those checks as well.
    EXPECT_EQ(client.get(task).status, 200);
    const HttpResult queues = client.get(QStringLiteral("/api/v1/assignments/queues/eligible/"));
    EXPECT_FALSE(queues.json()["data"].empty()) << queues.body.toStdString();
    // Without his organization named, the whole list holds the queues he may assign.
    client.setHeader("X-Organization-Id", QByteArray());
    const HttpResult all = client.get(QStringLiteral("/api/v1/assignments/queues/"));
    ASSERT_EQ(all.status, 200) << all.body.toStdString();
    EXPECT_NE(all.body.indexOf("6f1c2a10-0000-4000-8000-00000000e501"), -1) << all.body.toStdString();
}

// Without a facility header, with or without its organization's, the new
// organization's founder reads nothing of the demo task work and changes none of it.
TEST_F(AccessFindings, AFoundersNewOrganizationChangesNoneOfTheDemoTaskWork) {
    // Takes a snapshot of the demo organization's tasks, queues and policies by reading the store
    // directly, independent of any caller's rights. Each document becomes a string, and the
    // resulting vectors are compared element by element, so order counts too. The limit applies to
    // each collection separately; raise it if one ever holds more than 1000 rows.
    const auto stored = [this] {
        std::vector<std::string> documents;
        for (const char* collection : {tasks::kTasks, tasks::kQueues, tasks::kPolicies}) {
            ListQuery query;
            query.collection = QLatin1String(collection);
            query.scope.organization = demo::organizationId;
            query.limit = 1000;
            for (const ResourceRow& row : server.resources().list(query).rows) documents.push_back(row.document.dump());
        }
        return documents;
    };
    const std::vector<std::string> before = stored();
    // Without this guard two empty snapshots would be equal at the end and the test would prove
    // nothing.
    ASSERT_FALSE(before.empty());
    const auto [founder, organization] = actAsFounderOfANewOrganization();
    const QString tasksBase = QStringLiteral("/api/v1/assignments/tasks/");
    const QString open = tasksBase + tasks::demo_tasks::openForTechnician + "/";
    const QString contract = tasksBase + tasks::demo_tasks::withContract + "/";
    const QString sequential = tasksBase + tasks::demo_tasks::sequential + "/";
    const QString manual = tasksBase + tasks::demo_tasks::manualByTechnician + "/";
    const std::string demoQueue = "6f1c2a10-0000-4000-8000-00000000e501";
    const std::string demoPolicy = "6f1c2a10-0000-4000-8000-00000000e601";
    // A null `body` means that the request is sent without one, while Json::object() sends "{}".
    // Keep the two apart when adding a call.
    struct Call {
        const char* method;
        QString path;
        Json body;
    };
    // The calls run against tasks in different states, and several name the founder himself as the
    // new assignee or participant. The last two create a task with the demo tenant and facility in
    // the body, so the scope claimed there is tested as well as the ids in the paths. The 26
    // entries are sent twice, 52 requests in all.
    const Call calls[] = {
        {"GET", open, Json()},
        {"GET", open + "reminders/", Json()},
        {"GET", open + "open-target/", Json()},
        {"GET", QStringLiteral("/api/v1/my-work/NATIVE_TASKS/") + tasks::demo_tasks::openForTechnician + "/open-target/", Json()},
        {"PATCH", manual, Json{{"title", "Taken over"}}},
        {"POST", manual + "void/", Json{{"reason", "Taken over"}}},
        {"POST", open + "claim/", Json::object()},
        {"POST", open + "start/", Json::object()},
        {"POST", open + "watch/", Json::object()},
        {"POST", open + "comments/", Json{{"body", "Taken over"}}},
        {"POST", open + "comments/bulk-delete/", Json{{"comment_uuids", {"6f1c2a10-0000-4000-8000-00000000e201"}}}},
        {"POST", open + "reminders/", Json{{"remind_at", "2027-06-01T08:00:00Z"}}},
        {"DELETE", open + "reminders/6f1c2a10-0000-4000-8000-00000000e101/", Json()},
        {"POST", open + "delegate/", Json{{"delegatee_uuid", founder.toStdString()}}},
        {"POST", open + "reassign/", Json{{"new_assignee_type", "USER_ACCOUNT"}, {"new_assignee_uuid", founder.toStdString()}}},
        {"POST", open + "route-by-policy/", Json{{"routing_policy_uuid", demoPolicy}}},
        {"POST", open + "assignment-policy/",
         Json{{"mode", "ANY_ONE"},
              {"participants", {{{"assignee_type", "USER_ACCOUNT"}, {"assignee_uuid", founder.toStdString()}}}}}},
        {"POST", open + "attachments/", Json{{"file_uuid", demo_files::taskReport.toStdString()}}},
        {"POST", contract + "checklist/", Json{{"title", "Taken over"}}},
        {"POST", contract + "checklist/6f1c2a10-0000-4000-8000-00000000e301/state/", Json{{"is_completed", true}}},
        {"POST", contract + "checklist/6f1c2a10-0000-4000-8000-00000000e301/remove/", Json::object()},
        {"POST", contract + "complete/", Json{{"completion_data", Json::object()}}},
        {"POST", sequential + "participants/6f1c2a10-0000-4000-8000-00000000e401/claim/", Json::object()},
        {"POST", QStringLiteral("/api/v1/my-work/NATIVE_TASKS/") + tasks::demo_tasks::openForTechnician + "/actions/CLAIM/",
         Json::object()},
        {"POST", tasksBase,
         Json{{"tenant_id", demo::tenantId.toStdString()},
              {"scope_type", "FACILITY"},
              {"scope_uuid", demo::laboratoryFacilityId.toStdString()},
              {"title", "Planted"},
              {"assignee_type", "QUEUE"},
              {"assignee_uuid", demoQueue}}},
        {"POST", tasksBase,
         Json{{"tenant_id", demo::tenantId.toStdString()},
              {"scope_type", "FACILITY"},
              {"scope_uuid", demo::laboratoryFacilityId.toStdString()},
              {"title", "Planted"},
              {"routing_policy_uuid", demoPolicy}}},
    };
    // Once with the founder's organization named, once with only the tenant.
    for (const QString& named : {organization, QString()}) {
        // On the second pass the organization header is empty, but the founder's tenant header set
        // by the helper is still in place.
        client.setHeader("X-Organization-Id", named.toUtf8());
        for (const Call& call : calls) {
            const HttpResult answer = client.send(
                call.method, call.path, call.body.is_null() ? QByteArray() : QByteArray::fromStdString(call.body.dump()));
            // Both refusals are accepted, but a 400 is not: a request turned down for its form
            // would say nothing about access. New entries therefore need a body that is otherwise
            // acceptable.
            EXPECT_TRUE(answer.status == 403 || answer.status == 404)
                << call.method << " " << call.path.toStdString() << " with organization '" << named.toStdString()
                << "': " << answer.status << " " << answer.body.toStdString();
        }
        for (const QString& path :
             {QStringLiteral("/api/v1/assignments/queues/eligible/"), QStringLiteral("/api/v1/assignments/routing-policies/"),
              QStringLiteral("/api/v1/my-work/")}) {
            const HttpResult answer = client.get(path);
            // The id is cut short on purpose. Ending in "e", it matches the task ...e001 as well
            // as the queue ...e501 and the policy ...e601, so one search covers the whole range of
            // demo task ids.
            EXPECT_EQ(answer.body.indexOf("6f1c2a10-0000-4000-8000-00000000e"), -1)
                << path.toStdString() << " with organization '" << named.toStdString() << "': " << answer.body.toStdString();
        }
    }
    // Compared after both passes. A changed document alters a string and a planted task adds one,
    // so either shows up even when the answer had a refusing status.
    EXPECT_EQ(stored(), before);
}

// The notification setup of the demo organization (its routes, templates,
// versions and dispatches) stays its own; the new organization keeps its own.
TEST_F(AccessFindings, AFoundersNewOrganizationKeepsItsOwnNotificationSetup) {
    const QString base = QStringLiteral("/api/v1/notifications/");
    const QString demoTemplate = QStringLiteral("6f1c2a10-0000-4000-8000-000000002110");
    const QString demoDraft = QStringLiteral("6f1c2a10-0000-4000-8000-000000002112");
    const QString demoRoute = QStringLiteral("6f1c2a10-0000-4000-8000-000000002102");
    const QString demoQueued = QStringLiteral("6f1c2a10-0000-4000-8000-000000002130");
    // Only the headers this leaves on the client are needed, so the returned ids are dropped.
    actAsFounderOfANewOrganization();
    for (const QString& path : {base + "templates/", base + "provider-routes/", base + "dispatches/"}) {
        const HttpResult answer = client.get(path);
        ASSERT_EQ(answer.status, 200) << path.toStdString() << answer.body.toStdString();
        const Json data = answer.json()["data"];
        EXPECT_TRUE((data.is_object() ? data["results"] : data).empty()) << path.toStdString() << " " << data.dump();
    }
    // An answer without the figure gives -1 and fails, instead of passing as zero dispatches.
    EXPECT_EQ(client.get(base + "operations/summary/").json()["data"].value("dispatches", -1), 0);
    struct Write {
        const char* method;
        QString path;
        Json body;
    };
    // Most entries name the demo record in the path, but the new version names its template in the
    // body, so that reference has to be resolved within the founder's scope as well.
    const Write writes[] = {
        {"PATCH", base + "templates/" + demoTemplate + "/", Json{{"name", "Taken over"}}},
        {"POST", base + "versions/",
         Json{{"notification_template_uuid", demoTemplate.toStdString()},
              {"version_number", 9},
              {"channel", "EMAIL"},
              {"language_code", "ar"},
              {"body_template", "x"}}},
        {"PATCH", base + "versions/" + demoDraft + "/", Json{{"body_template", "Taken over"}}},
        {"POST", base + "versions/" + demoDraft + "/publish/", Json::object()},
        {"POST", base + "versions/" + demoDraft + "/preview/", Json::object()},
        {"PATCH", base + "provider-routes/" + demoRoute + "/", Json{{"provider_adapter", "ELSEWHERE"}}},
        {"DELETE", base + "provider-routes/" + demoRoute + "/", Json()},
        {"POST", base + "dispatches/" + demoQueued + "/cancel/", Json::object()},
    };
    for (const Write& write : writes) {
        const HttpResult answer = client.send(write.method, write.path,
                                              write.body.is_null() ? QByteArray() : QByteArray::fromStdString(write.body.dump()));
        // Stricter than the task test: only 404 is accepted, so each demo record has to look
        // absent to the founder, for the preview too.
        EXPECT_EQ(answer.status, 404) << write.method << " " << write.path.toStdString() << " " << answer.body.toStdString();
    }
    // Template codes are the organization's own: the demo one is free here
    // (for a template of its own; a GLOBAL one would reach the whole tenant).
    const HttpResult own =
        client.post(base + "templates/",
                    Json{{"template_code", "task.assigned"}, {"name", "Founder's assignment note"}, {"category", "WORKFLOW"}});
    EXPECT_EQ(own.status, 201) << own.body.toStdString();
    // With a second organization to manage, a request names the one it means.
    ASSERT_EQ(client
                  .post(QStringLiteral("/api/v1/organizations/organizations/"),
                        Json{{"organization_code", "FOUNDER-TWO"}, {"name", "Founder Two"}})
                  .status,
              201);
    // Until now the header still named the first organization, which would have settled which one
    // was meant.
    client.setHeader("X-Organization-Id", QByteArray());
    const HttpResult unnamed = client.get(base + "templates/");
    EXPECT_EQ(unnamed.status, 400) << unnamed.body.toStdString();
    EXPECT_EQ(unnamed.json().value("code", ""), "SCOPE_REQUIRED");

    // Where the demo administrator is only staff he manages nothing.
    signInAs(adminId, homedemo::healthOrganizationId);
    // With the demo tenant named, the 403 below is about his role in that organization and not
    // about a tenant header left over from the founder.
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    EXPECT_EQ(client.get(base + "templates/").status, 403);

    signInAs(adminId);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    const Json templates = client.get(base + "templates/").json()["data"];
    // The exact count means that a template added to the demo seed requires a change here. It also
    // catches a founder's template that turns up in the demo list.
    ASSERT_EQ(templates.size(), 2u) << templates.dump();
    for (const Json& t : templates) EXPECT_NE(t.value("name", ""), "Founder's assignment note");
    EXPECT_EQ(templates.dump().find("Taken over"), std::string::npos) << templates.dump();
    const Json routes = client.get(base + "provider-routes/").json()["data"]["results"];
    const Json dispatches = client.get(base + "dispatches/").json()["data"]["results"];
    // Both flags start as false and are set only when the record is found, so a route that was
    // deleted or a dispatch that vanished fails just like one that was altered.
    bool routeIntact = false, queuedIntact = false;
    for (const Json& r : routes) {
        if (r.value("uuid", "") == demoRoute.toStdString())
            routeIntact = r.value("provider_adapter", "") == "SMTP" && r.value("is_active", false);
    }
    for (const Json& d : dispatches) {
        if (d.value("uuid", "") == demoQueued.toStdString()) queuedIntact = d.value("status", "") == "QUEUED";
    }
    EXPECT_TRUE(routeIntact) << routes.dump();
    EXPECT_TRUE(queuedIntact) << dispatches.dump();
}

// Numbering schemes are the organization's own too: the founder neither
// lists nor publishes the demo ones, and their codes are free for him.
TEST_F(AccessFindings, AFoundersNewOrganizationKeepsItsOwnNumberingSchemes) {
    const QString schemes = QStringLiteral("/api/v1/document-registry/schemes/");
    // The demo list has to be read before the founder appears: it supplies the draft to publish
    // and the code to reuse, and it is the baseline for the comparison at the end.
    signInAs(adminId);
    const Json demoSchemes = client.get(schemes).json()["data"]["results"];
    std::string draft;
    for (const Json& scheme : demoSchemes) {
        for (const Json& version : scheme["versions"]) {
            // Each match overwrites the previous one, so the last draft found is used. Any draft
            // would serve.
            if (version.value("status", "") == "DRAFT") draft = version.value("id", "");
        }
    }
    // An empty id would turn the publish path into ".../scheme-versions//publish/", and a 404 for
    // that would have nothing to do with ownership. It also guarantees that demoSchemes[0] exists
    // further down.
    ASSERT_FALSE(draft.empty()) << demoSchemes.dump();

    actAsFounderOfANewOrganization();
    EXPECT_EQ(client.get(schemes).json()["data"].value("count", -1), 0);
    const HttpResult publish =
        client.post(QStringLiteral("/api/v1/document-registry/scheme-versions/%1/publish/").arg(QString::fromStdString(draft)),
                    Json::object());
    EXPECT_EQ(publish.status, 404) << publish.body.toStdString();
    const HttpResult own = client.post(
        schemes, Json{{"code", demoSchemes[0].value("code", "")}, {"name", "Founder letters"}, {"initial_pattern", "F/{SEQ:4}"}});
    // The code is that of the first demo scheme, so a 201 shows that uniqueness is not enforced
    // across the two organizations.
    EXPECT_EQ(own.status, 201) << own.body.toStdString();

    signInAs(adminId);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    const Json after = client.get(schemes).json()["data"]["results"];
    // The whole answer is compared, nested versions included, so a draft that was published or a
    // scheme that was added would both show.
    EXPECT_EQ(after, demoSchemes);
}

// Every route, walked by the founder of a new organization: no list answers a demo record, and no route taking one id acts
// on a demo record the demo administrator lists there. Demo ids share a prefix.
TEST_F(AccessFindings, AFoundersNewOrganizationReachesNoDemoRecordThroughAnyRoute) {
    const QRegularExpression demoId(QStringLiteral("6f1c2a10-0000-4000-8000-[0-9a-f]{12}"));
    // Collects the distinct demo ids in a body, in order of first appearance. The ids of the demo
    // tenant and organization are left out, so an answer that merely names those does not count as
    // showing a record.
    const auto demoIdsIn = [&](const QByteArray& body) {
        QStringList ids;
        for (auto it = demoId.globalMatch(QString::fromUtf8(body)); it.hasNext();) {
            const QString id = it.next().captured(0);
            if (id != demo::tenantId && id != demo::organizationId && !ids.contains(id)) ids << id;
        }
        return ids;
    };
    // Cuts a path at its placeholder: "/x/{id}/claim/" becomes "/x/". It is applied only to paths
    // with exactly one placeholder.
    const auto listOf = [](const QString& path) { return path.left(path.indexOf(u'{')); };
    std::vector<RouteEntry> withOneId;
    for (const RouteEntry& route : server.routes().entries()) {
        // Routes with two or more placeholders are not walked, because one listed id could not
        // fill them.
        if (route.path.count(u'{') == 1) withOneId.push_back(route);
    }
    std::map<QString, QStringList> listed;
    signInAs(adminId);
    client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    for (const RouteEntry& route : withOneId) {
        const QString list = listOf(route.path);
        // Routes such as "/x/{id}/" and "/x/{id}/claim/" share the list "/x/", which is fetched
        // once. Keeping at most eight ids per list bounds the number of requests. This has to run
        // while the administrator is signed in, as the founder's answers would supply no ids.
        if (!listed.count(list)) listed[list] = demoIdsIn(client.get(list).body).mid(0, 8);
    }
    std::size_t reached = 0;
    const auto [founder, organization] = actAsFounderOfANewOrganization();
    for (const QString& named : {organization, QString()}) {
        client.setHeader("X-Organization-Id", named.toUtf8());
        for (const RouteEntry& route : server.routes().entries()) {
            if (route.method != QLatin1String("GET") || route.path.contains(u'{')) continue;
            const HttpResult answer = client.get(route.path);
            // Statuses from 300 up pass whatever their body holds; a successful answer passes only
            // if it contains no demo id.
            EXPECT_TRUE(answer.status >= 300 || demoIdsIn(answer.body).isEmpty())
                << route.path.toStdString() << " with organization '" << named.toStdString()
                << "': " << answer.body.left(300).toStdString();
        }
        for (const RouteEntry& route : withOneId) {
            for (const QString& id : listed[listOf(route.path)]) {
                QString path = route.path;
                // The placeholder pattern covers lowercase letters and underscores, so
                // "/x/{item_id}/" becomes "/x/" plus the id and "/". The replacement works in
                // place, hence the copy of the route's path.
                path.replace(QRegularExpression(QStringLiteral("\\{[a-z_]+\\}")), id);
                const HttpResult answer = client.send(route.method.toUtf8(), path, QByteArray("{}"));
                ++reached;
                // Any error status will do, since the empty object sent as the body does not suit
                // every route and may be refused for its form.
                EXPECT_GE(answer.status, 400) << route.method.toStdString() << " " << path.toStdString() << " with organization '"
                                              << named.toStdString() << "': " << answer.body.left(300).toStdString();
            }
        }
    }
    // Guards against a walk that passes because there was nothing to try: if the lists stopped
    // returning demo ids, the inner loop would hardly run. Both passes count, so a route with
    // eight listed ids contributes 16.
    EXPECT_GT(reached, 500u);
}

}  // namespace
}  // namespace nuvra::sandbox
