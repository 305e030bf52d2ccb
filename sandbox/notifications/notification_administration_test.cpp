/*
 * Checks the notification administration over HTTP against the demo data: dispatch summary and
 * worker, provider routes, template versions, previews and access rules. The fixture registers the
 * endpoints and signs in the demo administrator, and the tests then act through its client.
 * Records that the endpoints cannot create, such as dispatches, are inserted straight into the
 * store. No timer runs, so dispatches move just when a test calls advanceDispatches. Expected
 * counts and positions depend on the demo seed, so a change to the seed has to be matched here.
 */
#include "sandbox/notifications/notification_administration.h"

#include "sandbox/notifications/dispatch_worker.h"

#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_test_support.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_endpoint_test.h"

#include "sandbox/security/security_test_support.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::notifications {
namespace {

using notificationtest::kAdmin;
using notificationtest::kTechnician;
using sandbox::testsupport::HttpResult;

const QString kBase = QStringLiteral("/api/v1/notifications/");
const QString kSmtpRoute = QStringLiteral("6f1c2a10-0000-4000-8000-000000002102");
const QString kFirebaseRoute = QStringLiteral("6f1c2a10-0000-4000-8000-000000002103");
const QString kTemplate = QStringLiteral("6f1c2a10-0000-4000-8000-000000002110");
const QString kVersion1 = QStringLiteral("6f1c2a10-0000-4000-8000-000000002111");
// The constants are named after version numbers, which do not follow the ids: the id ending in
// 2112 holds version 3 and the one ending in 2113 holds version 2.
const QString kVersion3 = QStringLiteral("6f1c2a10-0000-4000-8000-000000002112");
const QString kVersion2 = QStringLiteral("6f1c2a10-0000-4000-8000-000000002113");

// Builds the id of the demo's dispatch n: 0 gives an id ending in 2130, 7 one ending in 2137. The
// number must stay at two digits for the id to keep its length, so n may run from 0 to 69.
QString dispatchId(int n) { return QStringLiteral("6f1c2a10-0000-4000-8000-0000000021%1").arg(30 + n); }

// googletest builds a new fixture for each test, so the sign-in and registration below run again
// every time.
class NotificationAdministrationStandIn : public testsupport::EndpointStandIn {
protected:
    NotificationAdministrationStandIn()
        : EndpointStandIn(
              {registerIdentityEndpoints, [](SandboxServer& server) { registerNotificationAdministrationEndpoints(server); }},
              testsupport::ScopeHeaders::tenant) {
        signInAs(kAdmin);
    }

    // Reads a route back through the list endpoint, so the tests see what a client sees and not
    // the stored row. An unknown uuid gives a null value, on which a field lookup is null too and
    // fails the comparison.
    Json route(const QString& uuid) {
        const Json routes = data(client.get(kBase + "provider-routes/"))["results"];
        for (const Json& r : routes) {
            if (r["uuid"] == uuid.toStdString()) return r;
        }
        return Json();
    }

    // Versions are found inside their templates, so this walks both levels. As with route, no
    // match gives null.
    Json version(const QString& uuid) {
        const Json templates = data(client.get(kBase + "templates/"));
        for (const Json& t : templates) {
            for (const Json& v : t["versions"]) {
                if (v["uuid"] == uuid.toStdString()) return v;
            }
        }
        return Json();
    }
};

TEST_F(NotificationAdministrationStandIn, DemoSnapshotCountsDispatchesAndHidesSecrets) {
    const Json summary = data(client.get(kBase + "operations/summary/"));
    // The demo holds one dispatch in each of eight statuses, spread over four requests. READ and
    // CANCELLED have no counter, so the six checked below add up to 6, not 8.
    EXPECT_EQ(summary["dispatches"], 8);
    EXPECT_EQ(summary["requests"], 4);
    for (const char* status : {"queued", "processing", "sent", "delivered", "failed", "dead_letter"})
        EXPECT_EQ(summary[status], 1) << status;
    // No worker runs here: the demo's queued dispatch has waited seven minutes.
    EXPECT_EQ(summary["outbox_pending"], 2);
    // A lower bound, since the clock keeps running after the seed: seven minutes are 420 seconds,
    // already past the 300 that count as healthy.
    EXPECT_GE(summary["oldest_pending_age_seconds"].get<int>(), 420);
    EXPECT_FALSE(summary["is_pipeline_healthy"].get<bool>());
    EXPECT_TRUE(summary["pipeline_warning"].is_string());
    EXPECT_TRUE(summary["oldest_pending_at"].is_string());

    const Json dispatches = data(client.get(kBase + "dispatches/"));
    ASSERT_TRUE(dispatches["results"].is_array());
    std::set<std::string> statuses;
    for (const Json& d : dispatches["results"]) statuses.insert(d["status"].get<std::string>());
    // Eight different statuses among eight dispatches also prove that each occurs exactly once.
    EXPECT_EQ(statuses,
              (std::set<std::string>{"QUEUED", "PROCESSING", "SENT", "DELIVERED", "READ", "FAILED", "DEAD_LETTER", "CANCELLED"}));

    const Json routes = data(client.get(kBase + "provider-routes/"))["results"];
    ASSERT_EQ(routes.size(), 3u);
    for (const Json& r : routes) {
        // The key of the secret must not leave the server, not even to an administrator; a reply
        // tells just whether one is set.
        EXPECT_FALSE(r.contains("secret_ref_key")) << r.dump();
        EXPECT_EQ(r["has_secret_reference"], r["channel"] != "IN_APP") << r.dump();
        // The push route belongs to the platform. Writes that ask for this scope are refused in
        // the route test further down.
        EXPECT_EQ(r["scope"], r["channel"] == "PUSH" ? "PLATFORM" : "TENANT");
    }
    EXPECT_EQ(route(kSmtpRoute)["config_json"], (Json{{"host", "smtp.demo.nuvra.local"}, {"port", 587}}));

    const Json templates = data(client.get(kBase + "templates/"));
    ASSERT_TRUE(templates.is_array());
    ASSERT_EQ(templates.size(), 2u);
    // Taken by position, so this also depends on the order in which the templates are listed.
    const Json& taskTemplate = templates[1];
    EXPECT_EQ(taskTemplate["template_code"], "task.assigned");
    std::vector<int> numbers;
    for (const Json& v : taskTemplate["versions"]) numbers.push_back(v["version_number"].get<int>());
    // The list keeps version 3 ahead of version 2, so clients cannot take the last entry for the
    // highest number.
    EXPECT_EQ(numbers, (std::vector<int>{1, 3, 2}));
}

// Each step of the worker ends what the last one took and takes what waits.
TEST_F(NotificationAdministrationStandIn, TheWorkerMovesQueuedDispatchesToTheirOutcome) {
    // The demo's own queued dispatch ends as FAILED, so an in-app one is added to reach the
    // delivered outcome. It needs the demo tenant and organization, or the administrator's list
    // would not show it.
    ResourceRow inApp;
    inApp.collection = QLatin1String(dispatchesCollection);
    inApp.tenant = demo::tenantId;
    inApp.organization = demo::organizationId;
    inApp.document = Json{{"dispatch_code", "DSP-IN-APP"},
                          {"channel", "IN_APP"},
                          {"provider_adapter", "INTERNAL"},
                          {"status", "QUEUED"},
                          {"failure_code", ""},
                          {"delivery_attempts", Json::array()},
                          {"queued_at", toStdString(server.resources().timestampNow())}};
    const QString inAppId = server.resources().insert(inApp).id;
    // Despite its name this returns the whole dispatch, so failure codes and attempts can be
    // checked as well.
    const auto statusOf = [&](const QString& uuid) {
        const Json listed = data(client.get(kBase + "dispatches/"));
        for (const Json& d : listed["results"]) {
            if (d["uuid"] == uuid.toStdString()) return d;
        }
        return Json();
    };
    // Later steps pass this time plus some seconds, so the order of the timestamps is fixed
    // without waiting.
    const QDateTime now = QDateTime::currentDateTimeUtc();

    EXPECT_EQ(advanceDispatches(server, now), 3) << "the processing push ends, the two queued are taken";
    // A dispatch taken in a step must still be PROCESSING afterwards; ending it in the same step
    // would hide that status from clients.
    EXPECT_EQ(statusOf(dispatchId(0))["status"], "PROCESSING");
    EXPECT_EQ(statusOf(inAppId)["status"], "PROCESSING");
    const Json push = statusOf(dispatchId(1));
    EXPECT_EQ(push["status"], "FAILED");
    EXPECT_EQ(push["failure_code"], "PROVIDER_UNAVAILABLE");
    // The demo's push had no attempt on record, so the worker's is the first.
    ASSERT_EQ(push["delivery_attempts"].size(), 1u);
    EXPECT_EQ(push["delivery_attempts"][0]["status"], "FAILED");
    EXPECT_TRUE(push["delivery_attempts"][0]["retryable"].get<bool>());

    // Two and not three: the push failed in the step before, and a FAILED dispatch is not picked
    // up again by itself.
    EXPECT_EQ(advanceDispatches(server, now.addSecs(1)), 2);
    const Json delivered = statusOf(inAppId);
    EXPECT_EQ(delivered["status"], "DELIVERED");
    // The code is present but empty on success, so clients can read it without checking for its
    // presence.
    EXPECT_EQ(delivered["failure_code"], "");
    ASSERT_EQ(delivered["delivery_attempts"].size(), 1u);
    EXPECT_EQ(delivered["delivery_attempts"][0]["status"], "DELIVERED");
    EXPECT_EQ(statusOf(dispatchId(0))["status"], "FAILED");
    EXPECT_EQ(advanceDispatches(server, now.addSecs(2)), 0) << "nothing waits";

    const Json summary = data(client.get(kBase + "operations/summary/"));
    // With an empty outbox the age falls to 0, which turns the pipeline healthy and the warning to
    // null.
    EXPECT_EQ(summary["outbox_pending"], 0);
    EXPECT_EQ(summary["oldest_pending_age_seconds"], 0);
    EXPECT_TRUE(summary["is_pipeline_healthy"].get<bool>());
    EXPECT_TRUE(summary["pipeline_warning"].is_null());
    // Comes from the handled_at that the worker stamps on each dispatch it ends.
    EXPECT_FALSE(summary["last_worker_dispatch_at"].is_null());

    // A retried dispatch waits for the worker again, and a later attempt is numbered after the first.
    ASSERT_EQ(client.post(kBase + "dispatches/" + dispatchId(1) + "/retry/", Json::object()).status, 200);
    EXPECT_EQ(statusOf(dispatchId(1))["status"], "QUEUED");
    // Two steps are needed for one more attempt: the first takes the dispatch, the second ends it.
    advanceDispatches(server, now.addSecs(3));
    advanceDispatches(server, now.addSecs(4));
    const Json again = statusOf(dispatchId(1));
    EXPECT_EQ(again["status"], "FAILED");
    ASSERT_EQ(again["delivery_attempts"].size(), 2u);
    // The retry kept the first attempt in the list, so the new one is numbered 1 + 1 = 2.
    EXPECT_EQ(again["delivery_attempts"][1]["attempt_number"], 2);
}

TEST_F(NotificationAdministrationStandIn, CancelAndRetryOnlyFromTheirStatuses) {
    // One request and its result: the dispatch's number for dispatchId, the action, the expected
    // HTTP status, and the dispatch's own status once all the cases have run.
    struct Case {
        int dispatch;
        const char* verb;
        int status;
        const char* after;
    };
    // Dispatches 0 to 4 stand at QUEUED, PROCESSING, SENT, DELIVERED and READ, 5 and 6 at the two
    // statuses that allow a retry, and 7 at CANCELLED. Each is used once, so the cases do not
    // affect one another.
    const Case cases[] = {
        {0, "cancel", 200, "CANCELLED"}, {1, "cancel", 200, "CANCELLED"}, {2, "cancel", 409, "SENT"},
        {7, "cancel", 409, "CANCELLED"}, {5, "retry", 200, "QUEUED"},     {6, "retry", 200, "QUEUED"},
        {3, "retry", 409, "DELIVERED"},  {4, "retry", 409, "READ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.verb) + " " + std::to_string(c.dispatch));
        const HttpResult answer =
            client.post(kBase + "dispatches/" + dispatchId(c.dispatch) + "/" + c.verb + "/", Json::object());
        EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
        // Checks the code as well, so a 409 raised for some other reason would not pass.
        if (c.status == 409) {
            EXPECT_EQ(answer.json()["code"], "INVALID_DISPATCH_STATUS") << answer.body.toStdString();
        }
    }
    // Read after all the cases, which also shows that a refused action left its dispatch
    // unchanged.
    const Json dispatches = data(client.get(kBase + "dispatches/"))["results"];
    for (const Case& c : cases) {
        for (const Json& d : dispatches) {
            if (d["uuid"] == dispatchId(c.dispatch).toStdString()) {
                EXPECT_EQ(d["status"], c.after);
            }
        }
    }
    const Json summary = data(client.get(kBase + "operations/summary/"));
    // Dispatch 0 was queued and is now cancelled, while 5 and 6 were retried into the queue, which
    // makes 2. The retries also leave no FAILED dispatch behind.
    EXPECT_EQ(summary["queued"], 2);
    EXPECT_EQ(summary["failed"], 0);
    // A well-formed id that no dispatch has is 404, not the 409 of a wrong status.
    EXPECT_EQ(client.post(kBase + "dispatches/6f1c2a10-0000-4000-8000-000000002199/cancel/", Json::object()).status, 404);
}

TEST_F(NotificationAdministrationStandIn, RouteWritesKeepSecretsAndRefuseLockedRoutes) {
    const Json created = data(client.post(kBase + "provider-routes/", Json{{"route_code", "sms-twilio"},
                                                                           {"channel", "SMS"},
                                                                           {"provider_adapter", "TWILIO"},
                                                                           {"precedence", 30},
                                                                           {"is_default", false},
                                                                           {"secret_ref_key", nullptr},
                                                                           {"config_json", {{"sender", "Nuvra"}}},
                                                                           {"healthcheck_config_json", Json::object()},
                                                                           {"is_active", true}}),
                              201);
    // An explicit null stores no reference. Scope and health were not sent, so the next two lines
    // check what the server fills in.
    EXPECT_EQ(created["has_secret_reference"], false);
    EXPECT_EQ(created["scope"], "TENANT");
    EXPECT_EQ(created["health_status"], "UNKNOWN");
    // The reply to a write has to hide the key as the list does.
    EXPECT_FALSE(created.contains("secret_ref_key"));

    // Absent keeps the stored reference, a text replaces it, null clears it.
    EXPECT_EQ(data(client.patch(kBase + "provider-routes/" + kSmtpRoute + "/", Json{{"precedence", 5}}))["has_secret_reference"],
              true);
    // Confirms that the change was stored and not just echoed in the reply.
    EXPECT_EQ(route(kSmtpRoute)["precedence"], 5);
    EXPECT_EQ(data(client.patch(kBase + "provider-routes/" + kSmtpRoute + "/",
                                Json{{"secret_ref_key", nullptr}}))["has_secret_reference"],
              false);
    EXPECT_EQ(data(client.patch(kBase + "provider-routes/" + kSmtpRoute + "/",
                                Json{{"secret_ref_key", "vault://x"}}))["has_secret_reference"],
              true);

    // A request that must fail with the given status. A null body stands for a request without
    // one.
    struct Refusal {
        const char* method;
        QString path;
        Json body;
        int status;
    };
    const QString smtp = kBase + "provider-routes/" + kSmtpRoute + "/";
    const QString firebase = kBase + "provider-routes/" + kFirebaseRoute + "/";
    // Values of the wrong type and a missing route_code answer 400, a write that touches platform
    // scope or the platform's own route 403, and an unknown id 404.
    const Refusal refusals[] = {
        {"PATCH", smtp, Json{{"config_json", "host=x"}}, 400},
        {"PATCH", smtp, Json{{"config_json", Json::array()}}, 400},
        {"PATCH", smtp, Json{{"precedence", "12"}}, 400},
        {"PATCH", smtp, Json{{"scope", "PLATFORM"}}, 403},
        {"PATCH", firebase, Json{{"precedence", 1}}, 403},
        {"DELETE", firebase, Json(), 403},
        {"POST", kBase + "provider-routes/",
         Json{{"route_code", "x"}, {"channel", "SMS"}, {"provider_adapter", "T"}, {"config_json", 3}}, 400},
        {"POST", kBase + "provider-routes/",
         Json{{"route_code", "x"}, {"channel", "SMS"}, {"provider_adapter", "T"}, {"scope", "PLATFORM"}}, 403},
        {"POST", kBase + "provider-routes/", Json{{"channel", "SMS"}, {"provider_adapter", "T"}}, 400},
        {"PATCH", kBase + "provider-routes/6f1c2a10-0000-4000-8000-000000002199/", Json{{"precedence", 1}}, 404},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.method) + " " + r.path.toStdString() + " " + r.body.dump());
        // Dumping a null value would send the text "null", so it is turned into an empty body for
        // the DELETE.
        const QByteArray body = r.body.is_null() ? QByteArray() : QByteArray::fromStdString(r.body.dump());
        EXPECT_EQ(client.send(r.method, r.path, body).status, r.status);
    }
    // None of the refused writes above may leave a trace: the configuration still holds the seeded
    // host and port, and the locked route is still active.
    EXPECT_EQ(route(kSmtpRoute)["config_json"], (Json{{"host", "smtp.demo.nuvra.local"}, {"port", 587}}));
    EXPECT_EQ(route(kFirebaseRoute)["is_active"], true);

    EXPECT_EQ(client.del(smtp).status, 204);
    // A delete switches the route off and keeps it listed. Had the row been removed, route would
    // give null and this comparison would fail.
    EXPECT_EQ(route(kSmtpRoute)["is_active"], false);
}

TEST_F(NotificationAdministrationStandIn, TemplateAndVersionRules) {
    // The code belongs to a demo template, and codes may not repeat within the organization.
    EXPECT_EQ(client.post(kBase + "templates/", Json{{"template_code", "task.assigned"}, {"name", "Again"}}).status, 409);
    const Json created = data(client.post(kBase + "templates/", Json{{"template_code", "lab.result"},
                                                                     {"name", "Result ready"},
                                                                     {"category", "MEDICAL"},
                                                                     {"description", ""},
                                                                     {"status", "ACTIVE"},
                                                                     {"default_locale", "en"},
                                                                     {"is_active", true}}),
                              201);
    const QString fresh = QString::fromStdString(created["uuid"].get<std::string>());
    EXPECT_EQ(created["versions"], Json::array());
    // Renaming onto a taken code is the same conflict as creating one, so the check cannot be
    // avoided through a later edit.
    EXPECT_EQ(client.patch(kBase + "templates/" + fresh + "/", Json{{"template_code", "task.assigned"}}).status, 409);
    EXPECT_EQ(data(client.patch(kBase + "templates/" + fresh + "/", Json{{"name", "Result issued"}}))["name"], "Result issued");

    // Number 3 is already used by the demo's version 3 of this template, so this body conflicts as
    // it stands. The copies below change one field at a time.
    const Json versionBody{{"notification_template_uuid", kTemplate.toStdString()},
                           {"version_number", 3},
                           {"channel", "EMAIL"},
                           {"language_code", "ar"},
                           {"subject_template", nullptr},
                           {"body_template", "x"},
                           {"rendering_engine", "JINJA"},
                           {"variables_schema_json", Json::object()}};
    EXPECT_EQ(client.post(kBase + "versions/", versionBody).status, 409);
    Json fourth = versionBody;
    // The number is the one change, so the 201 below shows that it alone caused the 409.
    fourth["version_number"] = 4;
    const Json v4 = data(client.post(kBase + "versions/", fourth), 201);
    // The body names no lifecycle status: a new version starts as a draft and must be published in
    // a step of its own.
    EXPECT_EQ(v4["lifecycle_status"], "DRAFT");
    EXPECT_TRUE(v4["subject_template"].is_null());
    // Version 4 now exists, but the template in this body does not, and 404 is expected, not a
    // conflict.
    Json unknownTemplate = fourth;
    unknownTemplate["notification_template_uuid"] = "6f1c2a10-0000-4000-8000-000000002199";
    EXPECT_EQ(client.post(kBase + "versions/", unknownTemplate).status, 404);

    // Codes outside their lists are refused, naming the field, and nothing is stored.
    struct Bad {
        QString path;
        Json body;
        const char* field;
    };
    Json fifth = fourth;
    // Version 4 was stored above. A free number leaves the wrong code as the one thing to refuse;
    // reusing 4 could fail for the duplicate instead.
    fifth["version_number"] = 5;
    const Bad bad[] = {
        {kBase + "templates/", Json{{"template_code", "odd.one"}, {"name", "Odd"}, {"category", "BANANA"}}, "category"},
        {kBase + "templates/", Json{{"template_code", "odd.two"}, {"name", "Odd"}, {"default_locale", "xx"}}, "default_locale"},
        {kBase + "versions/",
         [&] {
             Json b = fifth;
             b["channel"] = "FAX";
             return b;
         }(),
         "channel"},
        {kBase + "versions/",
         [&] {
             Json b = fifth;
             b["language_code"] = "zz";
             return b;
         }(),
         "language_code"},
    };
    for (const Bad& row : bad) {
        SCOPED_TRACE(row.field);
        const HttpResult refused = client.post(row.path, row.body);
        EXPECT_EQ(refused.status, 400) << refused.body.toStdString();
        EXPECT_EQ(refused.json()["details"].value("field", ""), row.field) << refused.body.toStdString();
    }
    // Editing applies the same list of categories as creating does.
    EXPECT_EQ(client.patch(kBase + "templates/" + fresh + "/", Json{{"category", "BANANA"}}).status, 400);
    // Covers both halves of the rule: the refused template was not created, and the refused edit
    // did not change the existing one.
    for (const Json& entry : data(client.get(kBase + "templates/"))) {
        EXPECT_NE(entry.value("template_code", ""), "odd.one");
        EXPECT_NE(entry.value("category", ""), "BANANA");
    }

    // Only drafts are edited; publishing retires the published one of that channel and language.
    EXPECT_EQ(client.patch(kBase + "versions/" + kVersion2 + "/", Json{{"body_template", "y"}}).status, 409);
    EXPECT_EQ(data(client.patch(kBase + "versions/" + kVersion3 + "/", Json{{"subject_template", "S"}}))["subject_template"],
              "S");
    // Version 1 can be neither retired nor published: retiring needs a published version, and
    // publishing is not a way to bring this one back.
    EXPECT_EQ(client.post(kBase + "versions/" + kVersion1 + "/retire/", Json::object()).status, 409);
    EXPECT_EQ(client.post(kBase + "versions/" + kVersion1 + "/publish/", Json::object()).status, 409);
    EXPECT_EQ(data(client.post(kBase + "versions/" + kVersion3 + "/publish/", Json::object()))["lifecycle_status"], "PUBLISHED");
    // Version 2 was never addressed by the request; its retirement is a side effect of publishing
    // version 3.
    EXPECT_EQ(version(kVersion2)["lifecycle_status"], "RETIRED");
    EXPECT_EQ(version(kVersion3)["lifecycle_status"], "PUBLISHED");
    // The same version accepted an edit a few lines up, while it was still a draft.
    EXPECT_EQ(client.patch(kBase + "versions/" + kVersion3 + "/", Json{{"body_template", "y"}}).status, 409);
    EXPECT_EQ(data(client.post(kBase + "versions/" + kVersion3 + "/retire/", Json::object()))["lifecycle_status"], "RETIRED");
}

TEST_F(NotificationAdministrationStandIn, PreviewSubstitutesNamesOnly) {
    // The value for "name" looks like a placeholder itself. In the body it must stay as "{{ task
    // }}", while the template's own placeholder for "task" becomes T-7, which shows that inserted
    // values are not scanned again.
    const Json preview = data(client.post(kBase + "versions/" + kVersion3 + "/preview/",
                                          Json{{"template_data", {{"name", "{{ task }}"}, {"task", "T-7"}}}}));
    EXPECT_EQ(preview["template_version_uuid"], kVersion3.toStdString());
    EXPECT_EQ(preview["channel"], "EMAIL");
    EXPECT_EQ(preview["language_code"], "ar");
    EXPECT_EQ(preview["subject"], "مهمة جديدة: T-7");
    EXPECT_EQ(preview["body"], "مرحباً {{ task }}، أسندت إليك المهمة T-7.");
    // The data must be an object of names and values; a plain text is refused before rendering.
    EXPECT_EQ(client.post(kBase + "versions/" + kVersion3 + "/preview/", Json{{"template_data", "x"}}).status, 400);
}

TEST(TemplatePlaceholders, SubstitutesPlainNames) {
    struct Case {
        const char* text;
        Json data;
        const char* expected;
    };
    // Spaces inside the braces do not matter, and numbers and booleans are written as text, 12 and
    // true. Filters, sums and {% %} blocks are not evaluated but stay as they are. With a = "{{ b
    // }}" and b = "no", the result is "{{ b }}", so one pass is made and not two. Data that is not
    // an object replaces nothing.
    const Case cases[] = {
        {"Hi {{ name }}!", {{"name", "Sara"}}, "Hi Sara!"},
        {"Hi {{name}} {{  name  }}", {{"name", "A"}}, "Hi A A"},
        {"{{ missing }} stays", {{"name", "A"}}, "{{ missing }} stays"},
        {"{{ n }} items, {{ ok }}", {{"n", 12}, {"ok", true}}, "12 items, true"},
        {"{{ name | upper }} {{ 1 + 1 }}", {{"name", "a"}}, "{{ name | upper }} {{ 1 + 1 }}"},
        {"{% for x in y %}{{ x }}", {{"x", "v"}}, "{% for x in y %}v"},
        {"{{ a }}", {{"a", "{{ b }}"}, {"b", "no"}}, "{{ b }}"},
        {"no data {{ a }}", Json::array(), "no data {{ a }}"},
    };
    // Calls the function directly, without a fixture or server, and prints the template text when
    // a case fails.
    for (const Case& c : cases) {
        EXPECT_EQ(substitutePlaceholders(QString::fromUtf8(c.text), c.data).toStdString(), c.expected) << c.text;
    }
}

TEST_F(NotificationAdministrationStandIn, RightAndTenantAreChecked) {
    const QStringList reads = {"operations/summary/", "templates/", "provider-routes/", "dispatches/"};
    signInAs(kTechnician);
    // The technician is signed in but lacks the administration right, so even reading is refused.
    for (const QString& path : reads) EXPECT_EQ(client.get(kBase + path).status, 403) << path.toStdString();
    EXPECT_EQ(client.post(kBase + "dispatches/" + dispatchId(0) + "/cancel/", Json::object()).status, 403);

    signInAs(kAdmin);
    // A tenant the administrator does not belong to is 403, while the empty header further down is
    // 400: the first is a matter of rights, the second an incomplete request.
    client.setHeader("X-Tenant-Id", "6f1c2a10-0000-4000-8000-000000000999");
    EXPECT_EQ(client.get(kBase + "templates/").status, 403);
    client.setHeader("X-Tenant-Id", "");
    EXPECT_EQ(client.get(kBase + "templates/").status, 400);

    // A record of another tenant is not found from this one.
    ResourceRow foreign;
    // Inserted into the store directly, since no endpoint would let this caller write into a
    // tenant that is not theirs. It is QUEUED, so a cancel would succeed if the tenant were
    // ignored.
    foreign.collection = QLatin1String(dispatchesCollection);
    foreign.tenant = QStringLiteral("6f1c2a10-0000-4000-8000-000000000999");
    foreign.document = Json{{"dispatch_code", "DSP-X"}, {"status", "QUEUED"}};
    const QString foreignId = server.resources().insert(foreign).id;
    // Signing in again restores the demo tenant after the empty header above; without it the next
    // call would answer 400 and prove nothing about the foreign record.
    signInAs(kAdmin);
    EXPECT_EQ(client.post(kBase + "dispatches/" + foreignId + "/cancel/", Json::object()).status, 404);
    // Still the demo's eight, so the foreign dispatch is missing from the list as well as from the
    // lookup.
    EXPECT_EQ(data(client.get(kBase + "dispatches/"))["results"].size(), 8u);
}

// A GLOBAL template reaches the whole tenant: the founder of an organization
// of his own manages its other templates, not those.
TEST_F(NotificationAdministrationStandIn, OnlyATenantWideAdministratorWritesGlobalTemplates) {
    const QString founder = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa03");
    const QString own = QStringLiteral("6f1c2a10-0000-4000-8000-00000000fa30");
    security::testsupport::addFounderOfOwnOrganization(server, founder, own);
    signInAs(founder);
    client.setHeader("X-Organization-Id", own.toUtf8());
    // Shows that the founder does hold the right here. The 403 answers below therefore come from
    // the GLOBAL category and not from a lack of access.
    ASSERT_EQ(client.get(kBase + "templates/").status, 200);

    Json body{{"template_code", "own.notice"}, {"name", "Own notice"}};
    EXPECT_EQ(client.post(kBase + "templates/", body).status, 403) << "GLOBAL by default";
    // Lower case must not slip past the rule and end up as a tenant-wide template.
    body["category"] = "global";
    EXPECT_EQ(client.post(kBase + "templates/", body).status, 403);
    body["category"] = "WORKFLOW";
    const Json created = data(client.post(kBase + "templates/", body), 201);
    const QString uuid = QString::fromStdString(created.value("uuid", ""));
    // Without this check a template could be created with a harmless category and made GLOBAL
    // afterwards.
    EXPECT_EQ(client.send("PATCH", kBase + "templates/" + uuid + "/", R"({"category":"GLOBAL"})").status, 403);
    // The refused edit left the category alone. Position 0 works because the founder's
    // organization has its own list, without the demo templates.
    EXPECT_TRUE(data(client.get(kBase + "templates/"))[0].value("category", "") == "WORKFLOW");

    signInAs(kAdmin);
    client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    // The same body that failed for the founder now succeeds. The code "own.notice" is also in use
    // in the founder's organization, so codes need to be unique within one organization and not
    // across the tenant.
    body["category"] = "GLOBAL";
    EXPECT_EQ(client.post(kBase + "templates/", body).status, 201);
}

// A store seeded while the setup was tenant-wide gives it to the demo
// organization on the next start.
TEST_F(NotificationAdministrationStandIn, TenantWideSetupOfAnEarlierStoreIsTheDemoOrganizations) {
    // The organization is left unset on purpose, which is what marks a row as belonging to the
    // whole tenant.
    ResourceRow earlier;
    earlier.collection = QLatin1String(templatesCollection);
    earlier.tenant = demo::tenantId;
    earlier.document = Json{{"template_code", "earlier.code"}, {"name", "Earlier"}};
    server.resources().insert(earlier);
    // Until the seed runs again the row belongs to no organization, so the list still shows just
    // the demo's two templates.
    EXPECT_EQ(data(client.get(kBase + "templates/")).size(), 2u);
    // Stands for the next start, as registration calls the same function. It has to cope with a
    // store that already holds data.
    seedDemoNotificationAdministration(server);
    EXPECT_NE(data(client.get(kBase + "templates/")).dump().find("earlier.code"), std::string::npos);
}

}  // namespace
}  // namespace nuvra::sandbox::notifications
