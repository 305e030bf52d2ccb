/*
 * Drives the inbox and saved-view routes through a test client against a sandbox server with demo
 * content. The fixture registers the laboratory, task and inbox endpoints, then `as` chooses the
 * person and tenant, which must happen before a request is sent. `data`, `post` and `allItems`
 * turn routes into JSON answers for the tests to compare. Headers set on the client stay there for
 * later requests, so a test that changes one has to remove or replace it before going on.
 */
#include "sandbox/my_work/my_work_endpoints.h"

#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/registry_stand_in_test.h"
#include "sandbox/tasks/task_endpoints.h"

#include <gtest/gtest.h>

#include <set>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kList = QStringLiteral("/api/v1/my-work/");
const QString kViews = QStringLiteral("/api/v1/assignments/saved-views/");

class MyWorkStandIn : public testsupport::RegistryStandIn {
protected:
    // The settings are passed explicitly, so the NUVRA_SANDBOX_MY_WORK variables of the
    // environment can't change what the tests see. The lambda is mutable because it moves its own
    // captured copy out, which makes it good for one registration call.
    explicit MyWorkStandIn(my_work::MyWorkStandInSettings settings = {})
        : RegistryStandIn({registerLaboratoryEndpoints, registerTaskEndpoints,
                           [settings](SandboxServer& server) mutable { registerMyWorkEndpoints(server, std::move(settings)); }}) {
    }

    // Also used in mid-test, to switch person or to put the demo tenant back after a test has
    // replaced the header.
    void as(const QString& userId) {
        signInAs(userId);
        client.setHeader("X-Tenant-Id", demo::tenantId.toUtf8());
    }
    // Uses EXPECT because gtest's ASSERT macros need a void function; after a wrong status the
    // test is marked failed but goes on with whatever the body held.
    Json data(const QString& path) {
        const HttpResult answer = client.get(path);
        EXPECT_EQ(answer.status, 200) << path.toStdString() << " " << answer.body.toStdString();
        return answer.json()["data"];
    }
    HttpResult post(const QString& path, const Json& body = Json::object()) {
        return client.send("POST", path, QByteArray::fromStdString(body.dump()));
    }
    // Follows the pages until has_next is false. The query is appended to an existing one, so it
    // must be empty or start with "&". The loop ends after page 9, at most 1800 items, so a
    // has_next that stays true can't hang the test.
    std::vector<Json> allItems(const QString& query) {
        std::vector<Json> items;
        for (int page = 1; page < 10; ++page) {
            const Json answer = data(kList + "?page_size=200&page=" + QString::number(page) + query);
            for (const Json& item : answer["items"]) items.push_back(item);
            if (!answer["pagination"]["has_next"].get<bool>()) break;
        }
        return items;
    }
};

TEST_F(MyWorkStandIn, AllIsPersonalAndSharedAndTerminalOnlyWhenAsked) {
    as(users::technician);
    // Ids are gathered in sets so that order and page position play no part in the comparison with
    // the union below.
    std::set<std::string> personal, shared, all;
    for (const Json& item : allItems("&scope=PERSONAL")) personal.insert(item["id"]);
    for (const Json& item : allItems("&scope=SHARED")) shared.insert(item["id"]);
    for (const Json& item : allItems("&scope=ALL")) {
        all.insert(item["id"]);
        EXPECT_FALSE(
            QStringList({"COMPLETED", "CANCELLED", "VOIDED", "APPROVED", "REJECTED"}).contains(readString(item, "status")))
            << item.dump();
    }
    std::set<std::string> both = personal;
    both.insert(shared.begin(), shared.end());
    EXPECT_EQ(all, both);
    EXPECT_FALSE(personal.empty());
    EXPECT_FALSE(shared.empty());
    // Asking for completed and voided items has to add something, which shows that the demo holds
    // terminal items and that the default leaves them out.
    EXPECT_GT(allItems("&include_completed=true&include_voided=true").size(), all.size());

    const Json page = data(kList + "?page=1&page_size=50");
    EXPECT_EQ(page["items"].size(), 50u);
    EXPECT_TRUE(page["pagination"]["has_next"].get<bool>());
    // An oversized page is cut to 200 and not refused, and the answer reports the size really
    // used.
    const Json big = data(kList + "?page=1&page_size=999");
    EXPECT_EQ(big["pagination"]["page_size"], 200);
    std::set<std::string> providers;
    for (const Json& item : big["items"]) providers.insert(item["provider"]);
    // The four are NATIVE_TASKS, APPROVALS, WORKFLOW and LABORATORY; each must have an item among
    // these first 200.
    EXPECT_EQ(providers.size(), 4u);
}

TEST_F(MyWorkStandIn, DefaultOrderPutsUnseenFirst) {
    as(users::admin);
    const Json items = data(kList + "?page=1&page_size=200")["items"];
    // Turns true at the first seen item and stays so; an unseen item after that point breaks the
    // order.
    bool seenReached = false;
    for (const Json& item : items) {
        if (!item["has_unseen_changes"].get<bool>()) seenReached = true;
        EXPECT_FALSE(seenReached && item["has_unseen_changes"].get<bool>()) << item.dump();
    }
    const Json overdue = data(kList + "?overdue_only=true&page=1&page_size=200")["items"];
    // Without this stop an empty answer would pass the loop below unchecked.
    ASSERT_FALSE(overdue.empty());
    for (const Json& item : overdue) {
        // The clock is read after the answer arrived, so an item that was overdue for the server
        // is still in the past here.
        EXPECT_LT(QDateTime::fromString(readString(item, "due_at"), Qt::ISODateWithMs), QDateTime::currentDateTimeUtc());
    }
}

// Highest first, each code as its label reads: the demo's "ROUTINE" reads
// "Normal" and stands with the normal items, above the low ones.
TEST_F(MyWorkStandIn, PriorityOrderIsTheOrderOfThePrioritiesAsTheyRead) {
    as(users::admin);
    // Repeats the ranks of priorityRank on purpose, so a change there has to be made here as well.
    const auto rankOf = [](const std::string& code) {
        if (code == "URGENT") return 4;
        if (code == "HIGH") return 3;
        if (code == "LOW") return 1;
        return 2;
    };
    std::set<std::string> codes;
    // Starts above the highest rank, 4, so the first item passes. HIGH, ROUTINE, LOW gives 3, 2, 1
    // and passes; LOW before ROUTINE fails, as 2 is not at most 1.
    int previous = 5;
    for (const Json& item : allItems("&sort=priority&scope=ALL")) {
        const std::string code = item.value("priority", "NORMAL");
        codes.insert(code);
        EXPECT_LE(rankOf(code), previous) << item.dump();
        previous = rankOf(code);
    }
    EXPECT_TRUE(codes.count("ROUTINE") && codes.count("LOW")) << "the demo holds both";
}

TEST_F(MyWorkStandIn, ActionsFollowTheViewersList) {
    as(users::technician);
    Json claimable;
    // Looks for a demo item the viewer may claim. Native tasks are passed over, because
    // itemActions describes the stored demo items.
    for (const Json& item : allItems("")) {
        if (readStringList(item, "available_actions").contains("CLAIM") && item["provider"] != "NATIVE_TASKS") {
            claimable = item;
            break;
        }
    }
    ASSERT_FALSE(claimable.is_null());
    const QString path = kList + readString(claimable, "provider") + "/" + readString(claimable, "id") + "/actions/";
    // COMPLETE is offered only to the person who claimed the item, so it conflicts before the
    // claim. The refusal changes nothing, which is why the repeated call gets the same answer.
    EXPECT_EQ(post(path + "COMPLETE/").status, 409);
    EXPECT_EQ(post(path + "COMPLETE/").json()["code"], "ACTION_NOT_ALLOWED");
    const HttpResult claimed = post(path + "CLAIM/");
    ASSERT_EQ(claimed.status, 200) << claimed.body.toStdString();
    EXPECT_EQ(claimed.json()["data"]["status"], "IN_PROGRESS");
    // A second claim fails even for the same person: the item is IN_PROGRESS and no longer
    // waiting.
    EXPECT_EQ(post(path + "CLAIM/").status, 409);
    EXPECT_EQ(post(path + "COMPLETE/", Json{{"variables", Json::object()}}).status, 200);
    EXPECT_EQ(post(kList + "APPROVALS/6f1c2a10-0000-4000-8000-000000009999/actions/CLAIM/").status, 404);
}

TEST_F(MyWorkStandIn, FingerprintAnswersNotModified) {
    as(users::technician);
    const Json first = data(kList + "fingerprint/");
    const QString etag = readString(first, "etag");
    // Sixteen characters is the length shortDigest produces.
    EXPECT_EQ(etag.size(), 16);
    client.setHeader("If-None-Match", etag.toUtf8());
    EXPECT_EQ(client.get(kList + "fingerprint/").status, 304);
    // Removed so that the list request below is not sent as a conditional one.
    client.removeHeader("If-None-Match");
    const Json item = data(kList + "?scope=SHARED&page=1&page_size=1")["items"][0];
    // Takes whichever of the two the item offers now, so the watch flips from either starting
    // state and the old etag must stop matching.
    const QString watch = readStringList(item, "available_actions").contains("WATCH") ? "WATCH" : "UNWATCH";
    ASSERT_EQ(post(kList + readString(item, "provider") + "/" + readString(item, "id") + "/actions/" + watch + "/").status, 200);
    client.setHeader("If-None-Match", etag.toUtf8());
    EXPECT_EQ(client.get(kList + "fingerprint/").status, 200);
}

TEST_F(MyWorkStandIn, TenantAndScopeChecks) {
    as(users::technician);
    client.setHeader("X-Tenant-Id", "6f1c2a10-0000-4000-8000-00000000ffff");
    EXPECT_EQ(client.get(kList + "?page=1&page_size=5").status, 403);
    // Signing in again restores the demo tenant header replaced above.
    as(users::technician);
    const Json target = data(kList + "WORKFLOW/6f1c2a10-0000-4000-8000-000000004401/open-target/");
    EXPECT_TRUE(target["allowed"].get<bool>());
    // A workflow step on a laboratory request names that request.
    EXPECT_EQ(target["resource_key"], "laboratory.request");
    EXPECT_EQ(target["route_key"], "lab.requests.detail");
    // The id exists, but under WORKFLOW: an item is found by provider and id together.
    EXPECT_EQ(client.get(kList + "APPROVALS/6f1c2a10-0000-4000-8000-000000004401/open-target/").status, 404);
    EXPECT_EQ(client.get(kList + "OTHER/x/open-target/").status, 404);
    as(users::student);
    const HttpResult outsider = client.get(kList + "WORKFLOW/6f1c2a10-0000-4000-8000-000000004401/open-target/");
    // Only the refusal matters here; the exact status is left open.
    EXPECT_NE(outsider.status, 200);
}

TEST_F(MyWorkStandIn, SavedViewsPerCallerWithOneDefault) {
    as(users::technician);
    EXPECT_EQ(data(kViews + "?workspace_key=my_work").size(), 1u);
    EXPECT_EQ(post(kViews, Json{{"workspace_key", "my_work"}, {"name", "   "}}).status, 400);
    EXPECT_EQ(post(kViews, Json{{"workspace_key", "my_work"}, {"name", std::string(81, 'x')}}).status, 400);
    // The blanks around the name are there to show that it is stored trimmed.
    const HttpResult a = post(kViews, Json{{"workspace_key", "my_work"},
                                           {"name", " Mine "},
                                           {"view_mode", ""},
                                           {"filters", Json::object()},
                                           {"is_default", true}});
    ASSERT_EQ(a.status, 201) << a.body.toStdString();
    EXPECT_EQ(a.json()["data"]["name"], "Mine");
    const QString first = readString(a.json()["data"], "uuid");
    const HttpResult b = post(kViews, Json{{"workspace_key", "my_work"}, {"name", "Other"}, {"is_default", true}});
    ASSERT_EQ(b.status, 201);
    // Both new views asked to be the default, so the later one must have taken the mark from the
    // earlier.
    int defaults = 0;
    for (const Json& view : data(kViews + "?workspace_key=my_work")) defaults += view["is_default"].get<bool>() ? 1 : 0;
    EXPECT_EQ(defaults, 1);
    EXPECT_TRUE(data(kViews + "?workspace_key=my_work.laboratory").empty());
    EXPECT_EQ(post(kViews + first + "/set-default/", Json{{"is_default", true}}).json()["data"]["is_default"], true);

    // Another person's view answers 404, as if it did not exist. The owner's delete succeeding
    // afterwards proves that the first attempt left it in place.
    as(users::admin);
    EXPECT_EQ(client.send("DELETE", kViews + first + "/", {}).status, 404);
    as(users::technician);
    EXPECT_EQ(client.send("DELETE", kViews + first + "/", {}).status, 204);
}

class MyWorkStandInSettingsTest : public MyWorkStandIn {
protected:
    // The inner braces fill providerStatus and `true` sets requireApplicationContext; pageSizeCap
    // keeps its default of 200.
    MyWorkStandInSettingsTest() : MyWorkStandIn({{{"WORKFLOW", "ERROR"}, {"LABORATORY", "TRUNCATED"}}, true}) {}
};

TEST_F(MyWorkStandInSettingsTest, ProviderStatusAndApplicationContext) {
    as(users::technician);
    const HttpResult refused = client.get(kList + "?page=1&page_size=5");
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json()["code"], "APPLICATION_CONTEXT_REQUIRED");
    client.setHeader("X-Application-Code", "laboratory");
    // Terminal items are asked for too, so a missing WORKFLOW item can't be put down to its
    // status.
    const Json answer = data(kList + "?page=1&page_size=200&include_completed=true&include_voided=true");
    int laboratory = 0;
    for (const Json& item : answer["items"]) {
        EXPECT_NE(item["provider"], "WORKFLOW");
        laboratory += item["provider"] == "LABORATORY" ? 1 : 0;
    }
    EXPECT_LE(laboratory, 3);
    std::map<std::string, std::string> statuses;
    for (const Json& provider : answer["providers"]) statuses[provider["provider"]] = provider["status"];
    EXPECT_EQ(statuses["WORKFLOW"], "ERROR");
    EXPECT_EQ(statuses["LABORATORY"], "TRUNCATED");
    // A provider without a configured status reports OK.
    EXPECT_EQ(statuses["APPROVALS"], "OK");
}

}  // namespace
}  // namespace nuvra::sandbox
