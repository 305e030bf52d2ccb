/*
 * Exercises the inbox and preference endpoints over HTTP and checks statuses and JSON against the
 * seeded demo data. The tests start signed in as the administrator, and those about ownership
 * switch to the technician on the same client. Inbox expectations rest on the administrator's 45
 * seeded notifications, so changing the seed means changing the counts here. Steps inside a test
 * build on each other, because sign-in, headers and stored rows carry over from one request to the
 * next.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_store.h"
#include "sandbox/notifications/notification_test_support.h"
#include "sandbox/sandbox_endpoint_test.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox::notifications {
namespace {

using notificationtest::kAdmin;
using notificationtest::kInbox;
using notificationtest::kTechnician;
using sandbox::testsupport::HttpResult;

// Both reading with ?application= and posting a change go to this one path.
const QString kSettings = QStringLiteral("/api/v1/notifications/preferences/app-settings/");

// GoogleTest builds a new fixture object for each test, so the sign-in in the constructor runs
// again even after a test that ended as the technician.
class NotificationStandIn : public notificationtest::NotificationFamilyStandIn {
protected:
    NotificationStandIn() { signInAs(kAdmin); }
    std::vector<std::string> uuidsOf(const Json& results) {
        std::vector<std::string> out;
        for (const Json& item : results) out.push_back(item["uuid"].get<std::string>());
        return out;
    }
};

TEST_F(NotificationStandIn, DemoInboxPagesNewestFirstWithEveryCategoryAndPriority) {
    // With 45 rows and 20 per page, pages 1 and 2 hold 40, which leaves 5 on page 3 and nothing
    // after it.
    const Json page3 = data(client.get(kInbox + QStringLiteral("?page=3&page_size=20&lang=en")));
    EXPECT_EQ(page3["results"].size(), 5u);
    EXPECT_EQ(page3["pagination"],
              (Json{{"page", 3}, {"page_size", 20}, {"total", 45}, {"has_next", false}, {"has_previous", true}}));

    // A page size of 100 is accepted and exceeds 45, so one request returns the whole inbox. The
    // size is asserted because the later checks index all[0] and count against 45.
    const Json all = data(client.get(kInbox + QStringLiteral("?page=1&page_size=100&lang=en")))["results"];
    ASSERT_EQ(all.size(), 45u);
    std::set<std::string> categories, priorities;
    int read = 0, routed = 0, withUrl = 0, bare = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (i > 0) {
            // Timestamps are compared as text, which follows time only while they share one
            // format. Equal stamps pass.
            EXPECT_GE(all[i - 1]["created_at"].get<std::string>(), all[i]["created_at"].get<std::string>());
        }
        categories.insert(all[i]["category"].get<std::string>());
        priorities.insert(all[i]["priority"].get<std::string>());
        read += all[i]["is_read"].get<bool>();
        // value() yields the empty string when route_key is absent, so such a row simply counts as
        // not routed.
        const bool hasRoute = all[i]["action_ref_json"].value("route_key", "") == "my_work.task_detail";
        const bool hasUrl = !all[i]["action_url"].get<std::string>().empty();
        routed += hasRoute;
        // Counts this exact address only, whereas hasUrl accepts any non-empty one; bare rows have
        // neither route nor address.
        withUrl += all[i]["action_url"] == "/my-work";
        bare += !hasRoute && !hasUrl;
    }
    EXPECT_EQ(categories.size(), 7u);
    EXPECT_EQ(priorities, (std::set<std::string>{"URGENT", "HIGH", "NORMAL", "LOW"}));
    // Together the two bounds demand a mix of read and unread rows without fixing the split.
    EXPECT_GT(read, 0);
    EXPECT_LT(read, 45);
    EXPECT_GT(routed, 0);
    EXPECT_EQ(withUrl, 1);
    EXPECT_EQ(bare, 1);

    // The language picks the stored texts.
    const Json arabic = data(client.get(kInbox + QStringLiteral("?page=1&page_size=1&lang=ar")))["results"][0];
    // Same row, other language: the uuid must match the newest English row while the title
    // differs.
    EXPECT_EQ(arabic["uuid"], all[0]["uuid"]);
    EXPECT_NE(arabic["title"], all[0]["title"]);
    // U+0645 and U+062A are the Arabic letters meem and teh; finding either one shows that the
    // title is in Arabic script.
    EXPECT_TRUE(toQString(arabic["title"].get<std::string>()).contains(QChar(0x0645)) ||
                toQString(arabic["title"].get<std::string>()).contains(QChar(0x062A)));

    // One above the accepted 100, one below the first page, and a non-number: each is refused with
    // 400 rather than clamped to a valid value.
    for (const QString& bad : {QStringLiteral("?page_size=101"), QStringLiteral("?page=0"), QStringLiteral("?page=x")}) {
        EXPECT_EQ(client.get(kInbox + bad).status, 400) << bad.toStdString();
    }
}

TEST_F(NotificationStandIn, FiltersAndSearchUseBoundPatterns) {
    // The title holds both SQL LIKE wildcards, % and _, as ordinary characters. The row is written
    // straight to the store, and its returned id is what the search below must find.
    NotificationDraft draft;
    draft.userId = kAdmin;
    draft.tenant = demo::tenantId;
    draft.titleEn = QStringLiteral("100% done_now");
    draft.bodyEn = QStringLiteral("plain");
    draft.category = QStringLiteral("FINANCE");
    const QString special = addNotification(server.database(), draft);
    struct Row {
        QString query;
        std::function<bool(const Json&)> every;
        size_t atLeast;
    };
    // The minimum size matters because an empty result would satisfy any predicate. As an example,
    // %25%20done_ decodes to "% done_", a literal piece of "100% done_now", so only the added row
    // may come back.
    const std::vector<Row> rows = {
        {QStringLiteral("unread=true"), [](const Json& i) { return !i["is_read"].get<bool>(); }, 20},
        {QStringLiteral("category=SECURITY"), [](const Json& i) { return i["category"] == "SECURITY"; }, 6},
        {QStringLiteral("priority=URGENT&category=GLOBAL"),
         [](const Json& i) { return i["priority"] == "URGENT" && i["category"] == "GLOBAL"; }, 1},
        {QStringLiteral("search=%25%20done_"), [&](const Json& i) { return i["uuid"] == toStdString(special); }, 1},
        {QStringLiteral("search=evacuation"),
         [](const Json& i) {
             // find() is case-sensitive, so the lowercase word must appear in the English title or
             // body of each hit; lang=en in the request keeps the texts comparable.
             return i["title"].get<std::string>().find("evacuation") != std::string::npos ||
                    i["body"].get<std::string>().find("evacuation") != std::string::npos;
         },
         6},
    };
    for (const Row& row : rows) {
        const Json results = data(client.get(kInbox + QStringLiteral("?page_size=100&lang=en&") + row.query))["results"];
        EXPECT_GE(results.size(), row.atLeast) << row.query.toStdString();
        for (const Json& item : results) EXPECT_TRUE(row.every(item)) << row.query.toStdString() << item.dump();
    }
    // A wildcard typed by the person matches itself only.
    EXPECT_EQ(data(client.get(kInbox + QStringLiteral("?search=%25&page_size=100")))["results"].size(), 1u);
    // Taken as a wildcard, _ would match any single character and return far more than the one row
    // that contains it.
    EXPECT_EQ(data(client.get(kInbox + QStringLiteral("?search=_&page_size=100")))["results"].size(), 1u);
}

TEST_F(NotificationStandIn, ReadDismissAndMarkAllStayWithTheCaller) {
    const Json first = data(client.get(kInbox + QStringLiteral("?unread=true&page_size=1")))["results"][0];
    const QString uuid = toQString(first["uuid"].get<std::string>());
    // Later counts are relative to this baseline, so the test does not depend on how many seeded
    // rows are unread.
    const int unreadBefore = data(client.get(kInbox + QStringLiteral("unread-count/")))["unread_count"].get<int>();

    signInAs(kTechnician);
    // Someone else's notification answers 404, not 403, so the reply does not reveal that the uuid
    // exists.
    EXPECT_EQ(client.post(kInbox + uuid + QStringLiteral("/read/"), Json::object()).status, 404);
    EXPECT_EQ(client.post(kInbox + uuid + QStringLiteral("/dismiss/"), Json::object()).status, 404);
    // Taken before the administrator changes anything, for comparison at the end.
    const int technicianUnread = data(client.get(kInbox + QStringLiteral("unread-count/")))["unread_count"].get<int>();

    signInAs(kAdmin);
    data(client.post(kInbox + uuid + QStringLiteral("/read/"), Json::object()));
    EXPECT_EQ(data(client.get(kInbox + QStringLiteral("unread-count/")))["unread_count"].get<int>(), unreadBefore - 1);
    data(client.post(kInbox + uuid + QStringLiteral("/dismiss/"), Json::object()));
    // Dismissing removes the row from the listing: 45 - 1 = 44.
    EXPECT_EQ(data(client.get(kInbox + QStringLiteral("?page_size=1")))["pagination"]["total"], 44);
    const Json summary = data(client.get(kInbox + QStringLiteral("summary/?limit=8&lang=en")));
    EXPECT_EQ(summary["results"].size(), 8u);
    // The dismissed row had already been read, so dismissing it must not lower the unread count a
    // second time.
    EXPECT_EQ(summary["unread_count"].get<int>(), unreadBefore - 1);

    // updated reports the rows that were still unread, not the size of the inbox.
    EXPECT_EQ(data(client.post(kInbox + QStringLiteral("mark-all-read/"), Json::object()))["updated"].get<int>(),
              unreadBefore - 1);
    EXPECT_EQ(data(client.get(kInbox + QStringLiteral("unread-count/")))["unread_count"], 0);
    signInAs(kTechnician);
    // An unchanged count shows that marking all as read touched only the caller's rows.
    EXPECT_EQ(data(client.get(kInbox + QStringLiteral("unread-count/")))["unread_count"].get<int>(), technicianUnread);
}

TEST_F(NotificationStandIn, ScopeHeadersMustBeTheCallers) {
    client.setHeader("X-Organization-Id", "6f1c2a10-0000-4000-8000-00000000ffff");
    EXPECT_EQ(client.get(kInbox).status, 403);
    EXPECT_EQ(client.get(kSettings + QStringLiteral("?application=*")).status, 403);
    // Restoring the organization first means the next 403 can only come from the tenant header.
    client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    client.setHeader("X-Tenant-Id", "6f1c2a10-0000-4000-8000-00000000eeee");
    EXPECT_EQ(client.get(kInbox + QStringLiteral("unread-count/")).status, 403);
    client.removeHeader("X-Tenant-Id");
    client.removeHeader("X-Organization-Id");
    // Absent scope headers are refused like wrong ones.
    EXPECT_EQ(client.get(kInbox).status, 403);
    client.removeHeader("Authorization");
    // The scope headers are still missing here, so 401 instead of 403 shows that sign-in is
    // checked before scope.
    EXPECT_EQ(client.get(kInbox).status, 401);
}

TEST_F(NotificationStandIn, PreferencesFollowTheirRules) {
    const Json initial = data(client.get(kSettings + QStringLiteral("?application=laboratory")));
    EXPECT_EQ(initial["application"], "laboratory");
    // JSON arrays compare by position, so this also fixes the channel order; the channels[2]
    // lookups below rely on EMAIL being third.
    EXPECT_EQ(initial["channels"], Json::parse(R"([{"channel":"IN_APP","enabled":true,"available":true},
        {"channel":"PUSH","enabled":false,"available":false,"reason":"NO_DEVICE"},
        {"channel":"EMAIL","enabled":false,"available":true}])"));
    // Indexed by code so that single events can be looked up. The assertion comes first because
    // operator[] would insert a null entry for an absent code.
    std::map<std::string, Json> events;
    for (const Json& e : initial["events"]) events[e["code"].get<std::string>()] = e;
    ASSERT_TRUE(events.count("security.alert") && events.count("nuvra.task.assigned"));
    EXPECT_TRUE(events["security.alert"]["is_mandatory"].get<bool>());
    EXPECT_EQ(events["nuvra.task.assigned"]["label_key"], "eventTaskAssigned");
    EXPECT_EQ(events["security.alert"]["label_key"], "eventSecurityAlert");
    EXPECT_EQ(events["workflow.approval.requested"]["label_key"], "categoryWorkflow");

    struct Row {
        const char* name;
        Json body;
        int status;
    };
    // Each body is refused for the reason in its name. PUSH cannot be enabled while it is
    // unavailable, and the text "true" is not converted to a boolean.
    const std::vector<Row> refused = {
        {"mandatory off",
         Json{{"application", "laboratory"}, {"channel", "IN_APP"}, {"enabled", false}, {"event_type", "security.alert"}}, 400},
        {"unavailable on", Json{{"application", "laboratory"}, {"channel", "PUSH"}, {"enabled", true}}, 400},
        {"unknown channel", Json{{"application", "laboratory"}, {"channel", "FAX"}, {"enabled", true}}, 400},
        {"unknown event", Json{{"application", "laboratory"}, {"channel", "IN_APP"}, {"enabled", true}, {"event_type", "x"}},
         400},
        {"enabled as text", Json{{"application", "laboratory"}, {"channel", "IN_APP"}, {"enabled", "true"}}, 400},
        {"no application", Json{{"channel", "IN_APP"}, {"enabled", true}}, 400},
    };
    for (const Row& row : refused) EXPECT_EQ(client.post(kSettings, row.body).status, row.status) << row.name;
    // Comparing the whole document shows that no refused request left a partial change behind.
    EXPECT_EQ(data(client.get(kSettings + QStringLiteral("?application=laboratory"))), initial);

    // Switching an unavailable channel off is allowed.
    data(client.post(kSettings, Json{{"application", "laboratory"}, {"channel", "PUSH"}, {"enabled", false}}));
    // Turning a channel on enables its important events.
    const Json emailOn =
        data(client.post(kSettings, Json{{"application", "laboratory"}, {"channel", "EMAIL"}, {"enabled", true}}));
    // Equality checks both directions: important events gain EMAIL delivery and the others stay
    // without it.
    for (const Json& e : emailOn["events"]) {
        EXPECT_EQ(e["delivery"]["EMAIL"].get<bool>(), e["important"].get<bool>()) << e.dump();
    }
    // Adding event_type narrows the change from the whole channel to a single event.
    const Json eventOff = data(client.post(
        kSettings,
        Json{{"application", "laboratory"}, {"channel", "EMAIL"}, {"enabled", false}, {"event_type", "nuvra.task.assigned"}}));
    for (const Json& e : eventOff["events"]) {
        if (e["code"] == "nuvra.task.assigned") {
            EXPECT_FALSE(e["delivery"]["EMAIL"].get<bool>());
        }
    }
    // Per application and per person.
    EXPECT_EQ(data(client.get(kSettings + QStringLiteral("?application=*")))["channels"][2]["enabled"], false);
    // The administrator enabled EMAIL for this same application, yet the technician must still see
    // it off.
    signInAs(kTechnician);
    EXPECT_EQ(data(client.get(kSettings + QStringLiteral("?application=laboratory")))["channels"][2]["enabled"], false);
}

}  // namespace
}  // namespace nuvra::sandbox::notifications
