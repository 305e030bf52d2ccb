/*
 * Feeds hand-built JSON to the fromPayload and fromJson readers and checks the records that come
 * back, mostly for input of the wrong kind. The readers are expected to put a default in place of
 * a bad value and carry on, so one bad field or entry does not cost the rest of the payload. Flags
 * count only as real booleans, while integers may also arrive as text. The cases share nothing but
 * the item helper.
 */
#include "platform/notifications/notification_records.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The uuid tells entries apart in the checks; fields not given here fall to their defaults.
Json item(const char* uuid) { return Json{{"uuid", uuid}, {"title", "t"}}; }

TEST(NotificationPageModel, ReadsTheThreePayloadShapes) {
    struct Row {
        const char* name;
        Json data;
        std::vector<QString> uuids;
        int page, total;
        bool hasNext, hasPrevious;
    };
    // Without a usable total, the count of kept items stands in: the first row sends five entries,
    // two of them objects, so total is 2. Page falls back to 1 separately, so a row can keep page
    // 4 and still count its three items. The text "41" parses, but neither the real number 2.0 nor
    // the text "12.5" counts as an integer.
    const std::vector<Row> rows = {
        {"bare list skips non-objects", Json::array({item("a"), 5, "x", item("b"), nullptr}), {"a", "b"}, 1, 2, false, false},
        {"object with pagination",
         Json{{"results", Json::array({item("a")})},
              {"pagination", {{"page", 2}, {"total", 21}, {"has_next", true}, {"has_previous", true}, {"page_size", 20}}}},
         {"a"},
         2,
         21,
         true,
         true},
        {"texts parse, a text is not true",
         Json{{"results", Json::array({item("a")})},
              {"pagination", {{"page", "3"}, {"total", "41"}, {"has_next", "true"}, {"has_previous", 1}}}},
         {"a"},
         3,
         41,
         false,
         false},
        {"missing total counts the items",
         Json{{"results", Json::array({item("a"), item("b"), item("c")})}, {"pagination", {{"page", 4}}}},
         {"a", "b", "c"},
         4,
         3,
         false,
         false},
        {"a real page and a non-integer total fall back",
         Json{{"results", Json::array({item("a")})}, {"pagination", {{"page", 2.0}, {"total", "12.5"}}}},
         {"a"},
         1,
         1,
         false,
         false},
        {"pagination not an object", Json{{"results", Json::array({item("a")})}, {"pagination", "p"}}, {"a"}, 1, 1, false, false},
        {"results not a list", Json{{"results", item("a")}}, {}, 1, 0, false, false},
        {"a text", Json("inbox"), {}, 1, 0, false, false},
        {"null", Json(nullptr), {}, 1, 0, false, false},
    };
    for (const Row& row : rows) {
        const NotificationPageModel page = NotificationPageModel::fromPayload(row.data);
        std::vector<QString> uuids;
        for (const auto& entry : page.items) uuids.push_back(entry.uuid);
        EXPECT_EQ(uuids, row.uuids) << row.name;
        EXPECT_EQ(page.page, row.page) << row.name;
        EXPECT_EQ(page.total, row.total) << row.name;
        EXPECT_EQ(page.hasNext, row.hasNext) << row.name;
        EXPECT_EQ(page.hasPrevious, row.hasPrevious) << row.name;
    }
}

TEST(NotificationItem, DefaultsTheEpochAndActionReferences) {
    // Neither value is usable: a text is no boolean and "yesterday" is no date, so the flag stays
    // false and the time lands on the epoch.
    const NotificationItem bare = NotificationItem::fromJson(Json{{"is_read", "true"}, {"created_at", "yesterday"}});
    EXPECT_EQ(bare.category, QStringLiteral("GLOBAL"));
    EXPECT_EQ(bare.priority, QStringLiteral("NORMAL"));
    EXPECT_FALSE(bare.isRead);
    EXPECT_EQ(bare.createdAt, QDateTime::fromMSecsSinceEpoch(0, Qt::UTC));
    // Two QDateTime values are equal when they name the same instant, so the UTC spec needs a
    // check of its own.
    EXPECT_EQ(bare.createdAt.timeSpec(), Qt::UTC);
    EXPECT_TRUE(bare.actionRefJson.is_object() && bare.actionRefJson.empty());

    const NotificationItem full =
        NotificationItem::fromJson(Json{{"uuid", 17},
                                        {"category", "SECURITY"},
                                        {"priority", "urgent"},
                                        {"is_read", true},
                                        {"created_at", "2026-03-07T09:05:30.250+03:00"},
                                        {"action_url", "/my-work"},
                                        {"action_ref_json", {{"route_key", "my_work.task_detail"}, {"resource_uuid", "t-1"}}},
                                        {"dismissed", false}});
    EXPECT_EQ(full.uuid, QStringLiteral("17"));
    EXPECT_EQ(full.priority, QStringLiteral("urgent"));
    EXPECT_TRUE(full.isRead);
    // The +03:00 offset is taken off, so 09:05:30.250 becomes 06:05:30.250 UTC with the
    // milliseconds kept.
    EXPECT_EQ(full.createdAt.toUTC(), QDateTime(QDate(2026, 3, 7), QTime(6, 5, 30, 250), Qt::UTC));
    EXPECT_EQ(full.actionRef("route_key"), QStringLiteral("my_work.task_detail"));
    EXPECT_EQ(full.actionRef("resource_uuid"), QStringLiteral("t-1"));
    EXPECT_EQ(full.actionRef("missing"), QString());

    // A reference of the wrong kind no longer fails the whole page.
    for (const Json& bad : {Json("route"), Json(3), Json::array({1})}) {
        // The good entry comes second to show that reading goes on past the bad one, which itself
        // stays in the list.
        const NotificationPageModel page =
            NotificationPageModel::fromPayload(Json::array({Json{{"uuid", "bad"}, {"action_ref_json", bad}}, item("good")}));
        // ASSERT ends the test on a wrong size, because the next lines index both items.
        ASSERT_EQ(page.items.size(), 2u) << bad.dump();
        EXPECT_TRUE(page.items[0].actionRefJson.empty());
        EXPECT_EQ(page.items[1].uuid, QStringLiteral("good"));
    }
}

TEST(NotificationSummaryModel, UnreadCountAndItems) {
    const auto summary =
        NotificationSummaryModel::fromPayload(Json{{"unread_count", "7"}, {"results", Json::array({item("a")})}});
    EXPECT_EQ(summary.unreadCount, 7);
    ASSERT_EQ(summary.items.size(), 1u);
    // 2.0 is a real number and gives the default 0, while the text "7" above is read as 7.
    EXPECT_EQ(NotificationSummaryModel::fromPayload(Json{{"unread_count", 2.0}}).unreadCount, 0);
    // Unlike the page model, the summary does not take a bare list as its items.
    EXPECT_EQ(NotificationSummaryModel::fromPayload(Json::array({item("a")})).items.size(), 0u);
}

// A value that is no boolean leaves available and important true, but enabled and is_mandatory
// false. So the text "no" keeps EMAIL available and null keeps event a important, while the text
// "true" neither enables PUSH nor makes event a mandatory.
TEST(NotificationAppSettings, ChannelAndEventFlags) {
    const auto settings = NotificationAppSettings::fromJson(Json{
        {"application", "*"},
        {"channels", Json::array({Json{{"channel", "IN_APP"}, {"enabled", true}},
                                  Json{{"channel", "PUSH"}, {"enabled", "true"}, {"available", false}, {"reason", "NO_DEVICE"}},
                                  Json{{"channel", "EMAIL"}, {"available", "no"}}, "junk"})},
        {"events", Json::array({Json{{"code", "a"},
                                     {"important", nullptr},
                                     {"is_mandatory", "true"},
                                     {"delivery", {{"IN_APP", true}, {"PUSH", "true"}}}},
                                Json{{"code", "b"},
                                     {"label_key", "title"},
                                     {"important", false},
                                     {"is_mandatory", true},
                                     {"delivery", Json::array({true})}}})}});
    ASSERT_EQ(settings.channels.size(), 3u);
    EXPECT_EQ(settings.channels[0], (AppChannelSetting{"IN_APP", true, true, std::nullopt}));
    EXPECT_EQ(settings.channels[1], (AppChannelSetting{"PUSH", false, false, QStringLiteral("NO_DEVICE")}));
    EXPECT_TRUE(settings.channels[2].available);
    // The lookup returns a pointer into settings.channels, not to a copy, so it holds only while
    // that list is left unchanged.
    EXPECT_EQ(settings.channel(QStringLiteral("EMAIL")), &settings.channels[2]);
    EXPECT_EQ(settings.channel(QStringLiteral("SMS")), nullptr);
    ASSERT_EQ(settings.events.size(), 2u);
    const AppEventSetting& a = settings.events[0];
    EXPECT_TRUE(a.important);
    EXPECT_FALSE(a.isMandatory);
    EXPECT_TRUE(a.deliveredOn(QStringLiteral("IN_APP")));
    // A text is no delivery flag, and a channel absent from the map, as EMAIL is below, counts as
    // not delivered.
    EXPECT_FALSE(a.deliveredOn(QStringLiteral("PUSH")));
    EXPECT_FALSE(a.deliveredOn(QStringLiteral("EMAIL")));
    const AppEventSetting& b = settings.events[1];
    EXPECT_EQ(b.labelKey, QStringLiteral("title"));
    EXPECT_FALSE(b.important);
    EXPECT_TRUE(b.isMandatory);
    // A list sent as delivery is not an object, so the map stays empty while the event itself is
    // kept.
    EXPECT_TRUE(b.delivery.isEmpty());
}

}  // namespace
}  // namespace nuvra
