/*
 * Runs tables of inputs through the inbox and settings rules and compares the resulting texts,
 * flags and routes. The rules work on plain records, so no screen or server is needed; some cases
 * build their records with the fromJson readers and so rely on those defaults too. The short date
 * case changes the time zone of the whole process and puts it back before it ends.
 */
#include "platform/notifications/notification_inbox_rules.h"
#include "platform/notifications/notification_settings_rules.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace nuvra {
namespace {

namespace inbox = NotificationInboxRules;
namespace settings = NotificationSettingsRules;

// Page 3 of 45 items starts at (3 - 1) * 20 + 1 = 41, and its end is cut from 60 to 45. No items
// still means one page, with the end at 0, below the start of 1. A total of 40 fills two pages
// exactly and opens no third.
TEST(NotificationInboxRules, PaginationTexts) {
    struct Row {
        int page, total;
        int pages, start, end;
        QString showing, summary;
    };
    const std::vector<Row> rows = {
        {3, 45, 3, 41, 45, "Showing 41-45 of 45", "Page 3 of 3"},
        {1, 45, 3, 1, 20, "Showing 1-20 of 45", "Page 1 of 3"},
        {1, 0, 1, 1, 0, "Showing 1-0 of 0", "Page 1 of 1"},
        {2, 40, 2, 21, 40, "Showing 21-40 of 40", "Page 2 of 2"},
        {1, 2000000000, 1000000, 1, 20, "Showing 1-20 of 2000000000", "Page 1 of 1000000"},
    };
    for (const Row& row : rows) {
        const auto p = inbox::paginationOf(row.page, row.total);
        EXPECT_EQ(p.pages, row.pages) << row.total;
        EXPECT_EQ(p.start, row.start) << row.total;
        EXPECT_EQ(p.end, row.end) << row.total;
        EXPECT_EQ(inbox::showingText(QStringLiteral("en"), row.page, row.total), row.showing);
        EXPECT_EQ(inbox::pageSummaryText(QStringLiteral("en"), row.page, row.total), row.summary);
    }
    EXPECT_EQ(inbox::showingText(QStringLiteral("ar"), 3, 45), QStringLiteral("عرض 41-45 من 45"));
}

// Label and tone treat case differently: "urgent" still gets the danger tone, but its label falls
// to Normal because labels match the exact code. "Low" likewise has the info tone with the Normal
// label. Category labels are exact as well, so "medical" and the unknown "OTHER" both read Global.
TEST(NotificationInboxRules, LabelsAndTones) {
    struct Row {
        QString priority;
        QString label;
        inbox::PriorityTone tone;
    };
    for (const Row& row : std::vector<Row>{{"URGENT", "Urgent", inbox::PriorityTone::danger},
                                           {"urgent", "Normal", inbox::PriorityTone::danger},
                                           {"HIGH", "High", inbox::PriorityTone::warning},
                                           {"Low", "Normal", inbox::PriorityTone::info},
                                           {"NORMAL", "Normal", inbox::PriorityTone::primary},
                                           {"", "Normal", inbox::PriorityTone::primary}}) {
        EXPECT_EQ(inbox::priorityLabel(QStringLiteral("en"), row.priority), row.label) << row.priority.toStdString();
        EXPECT_EQ(inbox::priorityTone(row.priority), row.tone) << row.priority.toStdString();
    }
    EXPECT_EQ(inbox::categoryLabel(QStringLiteral("en"), QStringLiteral("MEDICAL")), QStringLiteral("Medical & Clinical"));
    EXPECT_EQ(inbox::categoryLabel(QStringLiteral("en"), QStringLiteral("medical")), QStringLiteral("Global"));
    EXPECT_EQ(inbox::categoryLabel(QStringLiteral("en"), QStringLiteral("OTHER")), QStringLiteral("Global"));
    EXPECT_EQ(inbox::categoryLabel(QStringLiteral("tr"), QStringLiteral("FINANCE")), QStringLiteral("Finans"));
}

TEST(NotificationInboxRules, ShortDateInLocalTime) {
    const QByteArray saved = qgetenv("TZ");
    struct Row {
        const char* zone;
        QString expected;
    };
    // One instant is read in three zones: Baghdad is three hours ahead, so 06:05 becomes 09:05,
    // and New York is five hours behind on this date, which gives 01:05.
    const QDateTime instant(QDate(2026, 3, 7), QTime(6, 5), Qt::UTC);
    for (const Row& row : std::vector<Row>{
             {"Asia/Baghdad", "2026-03-07 09:05"}, {"America/New_York", "2026-03-07 01:05"}, {"UTC", "2026-03-07 06:05"}}) {
        qputenv("TZ", row.zone);
        // Tells the C library that TZ has changed; without it, local times could still be worked
        // out in the previous zone.
        tzset();
        EXPECT_EQ(inbox::shortDate(instant), row.expected) << row.zone;
    }
    // The year is not padded to four digits, so the hyphen follows 987 at once.
    EXPECT_EQ(inbox::shortDate(QDateTime(QDate(987, 1, 2), QTime(3, 4), Qt::UTC)).left(4), QStringLiteral("987-"));
    // The checks above use EXPECT, which goes on after a failure, so the old zone is put back even
    // when one of them fails.
    if (saved.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", saved);
    tzset();
}

TEST(NotificationInboxRules, OpenAndDismissDecisions) {
    struct Row {
        const char* name;
        Json item;
        std::optional<QString> route;
    };
    // The task route wins over the action url but needs both the route key and a resource. Without
    // resource_uuid the url is taken, and another route key with no url gives no route at all.
    const std::vector<Row> rows = {
        {"task route first",
         Json{{"action_url", "/x"}, {"action_ref_json", {{"route_key", "my_work.task_detail"}, {"resource_uuid", "t1"}}}},
         QStringLiteral("/my-work/tasks/t1")},
        {"task route without a resource",
         Json{{"action_url", "/my-work"}, {"action_ref_json", {{"route_key", "my_work.task_detail"}}}},
         QStringLiteral("/my-work")},
        {"other route key", Json{{"action_ref_json", {{"route_key", "lab.sample"}, {"resource_uuid", "s"}}}}, std::nullopt},
        {"action url only", Json{{"action_url", "/notifications"}}, QStringLiteral("/notifications")},
        {"neither", Json::object(), std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(inbox::openRoute(NotificationItem::fromJson(row.item)), row.route) << row.name;

    struct Dismiss {
        int page;
        int items;
        int expected;
    };
    // The count includes the item being dismissed: taking the one item off page 3 leads to page 2,
    // while two items leave something to show there. Page 1 has no page before it, and a page that
    // was already empty keeps its number.
    for (const Dismiss& row : std::vector<Dismiss>{{3, 1, 2}, {1, 1, 1}, {3, 2, 3}, {2, 0, 2}}) {
        NotificationPageModel page;
        page.page = row.page;
        page.items.resize(size_t(row.items));
        EXPECT_EQ(inbox::pageAfterDismiss(page), row.expected) << row.page << "/" << row.items;
    }
}

TEST(NotificationSettingsRules, EngineChannelsAndOperability) {
    struct Engine {
        std::optional<QString> code;
        QString expected;
    };
    // No code, an empty one and blanks alone all give the star. ".x" differs: the code is not
    // empty, but its first dot segment is, so the result is an empty text.
    for (const Engine& row : std::vector<Engine>{
             {std::nullopt, "*"}, {"", "*"}, {"  ", "*"}, {" Laboratory.Core.X ", "laboratory"}, {"EDU", "edu"}, {".x", ""}}) {
        EXPECT_EQ(settings::engineOf(row.code), row.expected) << row.code.value_or("<none>").toStdString();
    }

    // The order sent is EMAIL, PUSH, SMS, IN_APP, PUSH, so the expected list shows that the rule
    // sets its own order, leaves out the other two and lists a repeated channel once.
    const auto parsed = NotificationAppSettings::fromJson(
        Json{{"channels", Json::array({Json{{"channel", "EMAIL"}}, Json{{"channel", "PUSH"}}, Json{{"channel", "SMS"}},
                                       Json{{"channel", "IN_APP"}}, Json{{"channel", "PUSH"}, {"enabled", true}}})}});
    EXPECT_EQ(settings::channelsShown(parsed), (QStringList{"IN_APP", "PUSH"}));
    EXPECT_FALSE(parsed.channel(QStringLiteral("PUSH"))->enabled);  // the first entry counts
    EXPECT_TRUE(settings::channelsShown(NotificationAppSettings{}).isEmpty());

    struct Operable {
        bool saving, available, on, expected;
    };
    // The columns are saving, available, on and the expected answer. A running save blocks the
    // switch whatever the other flags say; otherwise one of available or on is enough.
    for (const Operable& row : std::vector<Operable>{{false, true, false, true},
                                                     {false, true, true, true},
                                                     {false, false, true, true},
                                                     {false, false, false, false},
                                                     {true, true, true, false},
                                                     {true, false, true, false}}) {
        const AppChannelSetting channel{QStringLiteral("PUSH"), row.on, row.available, std::nullopt};
        QSet<QString> saving;
        if (row.saving) saving.insert(QStringLiteral("PUSH::*"));
        // Present on every row to show that saving a single event does not lock the channel
        // switch.
        saving.insert(QStringLiteral("PUSH::other"));
        EXPECT_EQ(settings::channelOperable(channel, saving), row.expected) << row.saving << row.available << row.on;
    }

    AppEventSetting mandatory;
    mandatory.code = QStringLiteral("security.alert");
    mandatory.isMandatory = true;
    // Delivery says false on purpose: the mandatory flag has to win and show the event as on.
    mandatory.delivery = {{QStringLiteral("IN_APP"), false}};
    EXPECT_TRUE(settings::eventShownOn(mandatory, QStringLiteral("IN_APP")));
    EXPECT_FALSE(settings::eventOperable(mandatory, QStringLiteral("IN_APP"), {}));
    AppEventSetting plain;
    plain.code = QStringLiteral("a");
    plain.delivery = {{QStringLiteral("PUSH"), true}};
    EXPECT_FALSE(settings::eventShownOn(plain, QStringLiteral("IN_APP")));
    EXPECT_TRUE(settings::eventShownOn(plain, QStringLiteral("PUSH")));
    // The channel's own save leaves its events free.
    EXPECT_TRUE(settings::eventOperable(plain, QStringLiteral("PUSH"), {QStringLiteral("PUSH::*")}));
    EXPECT_FALSE(settings::eventOperable(plain, QStringLiteral("PUSH"), {QStringLiteral("PUSH::a")}));
    EXPECT_EQ(settings::saveKey(QStringLiteral("IN_APP"), QStringLiteral("x.y")), QStringLiteral("IN_APP::x.y"));
}

TEST(NotificationSettingsRules, TextsAndEventLabels) {
    struct Row {
        QString language, code, labelKey, expected;
    };
    // "workflow.nuvra.step_done" loses "nuvra." from its middle and reads "Workflow step done". An
    // unknown label key is not shown; the words come from the code instead. Codes with nothing
    // left to show, such as "nuvra." and "__", come back unchanged.
    const std::vector<Row> rows = {
        {"en", "nuvra.task.assigned", "", "Task assigned"},
        {"en", "workflow.nuvra.step_done", "", "Workflow step done"},
        {"ar", "x", "categoryWorkflow", "سير العمل والموافقات"},
        {"en", "title", "", "Notifications"},
        {"en", "finance.invoice", "unknownKey", "Finance invoice"},
        {"en", "nuvra.", "", "nuvra."},
        {"en", "__", "", "__"},
    };
    for (const Row& row : rows) {
        AppEventSetting event;
        event.code = row.code;
        event.labelKey = row.labelKey;
        EXPECT_EQ(settings::eventLabel(row.language, event), row.expected) << row.code.toStdString();
    }
    EXPECT_EQ(settings::textKeys().size(), 9);
    for (const QString& key : settings::textKeys()) {
        for (const char* language : {"ar", "en", "ku", "tr"}) {
            EXPECT_FALSE(settings::text(QString::fromLatin1(language), key).isEmpty());
        }
        // A language without a column of its own reads the English one.
        EXPECT_EQ(settings::text(QStringLiteral("fr"), key), settings::text(QStringLiteral("en"), key));
    }
    EXPECT_EQ(settings::text(QStringLiteral("tr"), u"events"), QStringLiteral("Olaylar"));
    EXPECT_EQ(settings::text(QStringLiteral("en"), u"nothing"), QStringLiteral("nothing"));
}

}  // namespace
}  // namespace nuvra
