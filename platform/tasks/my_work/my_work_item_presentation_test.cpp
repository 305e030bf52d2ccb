#include "platform/tasks/my_work/my_work_item_presentation.h"
#include "platform/tasks/models/task_ui_labels.h"

#include <gtest/gtest.h>

#include <ctime>

namespace nuvra {
namespace {

namespace P = MyWorkItemPresentation;

// Runs the body with the process in one time zone, then restores it.
class ZoneScope {
public:
    // qgetenv gives a null array when TZ is unset and an empty one when it is set to nothing; the
    // destructor relies on that difference to restore the exact state.
    explicit ZoneScope(const char* zone) : previous_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        // The C library keeps its own zone state, so a changed TZ must be followed by tzset(),
        // here and again after the restore.
        tzset();
    }
    ~ZoneScope() {
        if (previous_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", previous_);
        tzset();
    }

private:
    QByteArray previous_;
};

// Gives the key followed by " name=value" for each argument, such as "myWorkAgoMinutes n=59". QMap
// iterates in key order, so the text is the same on every run.
QString echo(const QString& key, const QMap<QString, QString>& args) {
    QString text = key;
    for (auto it = args.begin(); it != args.end(); ++it) text += " " + it.key() + "=" + it.value();
    return text;
}

WorkItemModel itemOf(const char* json) { return WorkItemModel::fromJson(Json::parse(json)); }

TEST(MyWorkItemPresentation, CodeLabelsAndChips) {
    // An empty task_number counts as missing and gives way to the source's display code; a filled
    // one wins over it, and with neither the code is empty.
    EXPECT_EQ(P::code(itemOf(R"({"metadata": {"task_number": ""}, "source_ref": {"display_code": "LAB-12"}})")), "LAB-12");
    EXPECT_EQ(P::code(itemOf(R"({"metadata": {"task_number": "T-1"}, "source_ref": {"display_code": "LAB-12"}})")), "T-1");
    EXPECT_EQ(P::code(itemOf(R"({})")), "");
    // Three codes share the laboratory label. Matching is case-sensitive, so "approvals" falls to
    // the label for other providers.
    const std::vector<std::pair<const char*, const char*>> providers = {{"APP", "myWorkProviderLaboratory"},
                                                                        {"LABORATORY", "myWorkProviderLaboratory"},
                                                                        {"NATIVE_TASKS", "myWorkProviderLaboratory"},
                                                                        {"APPROVALS", "myWorkApprovals"},
                                                                        {"WORKFLOW", "myWorkWorkflow"},
                                                                        {"approvals", "myWorkProviderOther"}};
    for (const auto& [code, key] : providers) EXPECT_EQ(P::providerLabel(echo, code), key) << code;
    // The reader keeps all five chips, since each has a label and a value; contextChips is what
    // drops task_kind, task_number and source_ref, leaving a and b in order.
    const WorkItemModel item = itemOf(R"({"context": [{"label_key": "a", "value": "1"}, {"label_key": "task_kind", "value": "x"},
        {"label_key": "task_number", "value": "y"}, {"label_key": "source_ref", "value": "z"}, {"label_key": "b", "value": "2"}]})");
    const std::vector<WorkItemContextChip> expected{{"a", "1"}, {"b", "2"}};
    EXPECT_EQ(P::contextChips(item), expected);
    // Each code ranks as its label reads.
    const std::pair<const char*, int> ranks[] = {{"URGENT", 4}, {"HIGH", 3}, {"NORMAL", 2}, {"ROUTINE", 2},
                                                 {"urgent", 2}, {"", 2},     {"LOW", 1}};
    for (const auto& [code, rank] : ranks) {
        EXPECT_EQ(P::priorityRank(code), rank) << code;
        // Holds in both directions: a code ranks 2 exactly when its label is the normal one. So
        // "urgent" and the empty code must read as normal, while LOW must not.
        EXPECT_EQ(rank == 2, TaskUiLabels::priority([](const QString& key) { return key; }, QString::fromLatin1(code)) ==
                                 QStringLiteral("taskHubPriorityNormal"))
            << code;
    }
}

TEST(MyWorkItemPresentation, ShortDateAndOverdueInLocalTime) {
    struct Row {
        const char* zone;
        const char* text;
        const char* shortDate;
    };
    // 22:30 UTC is 01:30 the next day in Baghdad (UTC+3) but 17:30 the same day in New York
    // (UTC-5), and 02:30 UTC on the 8th is still the 7th there. A bare date stays as it is, and
    // unparsable or empty text comes back unchanged.
    const std::vector<Row> rows = {
        {"Asia/Baghdad", "2025-03-07T22:30:00Z", "2025-03-08"},
        {"America/New_York", "2025-03-07T22:30:00Z", "2025-03-07"},
        {"America/New_York", "2025-03-08T02:30:00.000Z", "2025-03-07"},
        {"Asia/Baghdad", "2025-03-07", "2025-03-07"},
        {"Asia/Baghdad", "tomorrow", "tomorrow"},
        {"Asia/Baghdad", "", ""},
    };
    for (const Row& row : rows) {
        // Built inside the loop so that each row restores the zone before the next one sets its
        // own.
        ZoneScope zone(row.zone);
        EXPECT_EQ(P::shortDate(QString::fromUtf8(row.text)), row.shortDate) << row.zone << " " << row.text;
    }
    EXPECT_EQ(P::shortDate(std::nullopt), "");

    const QDateTime now(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC);
    struct Due {
        const char* json;
        bool overdue;
    };
    // Among these past-due rows only APPROVED stops an item from being overdue; VOIDED and
    // lower-case "completed" do not. 14:59+03:00 is 11:59 UTC, one minute before now, while 12:01
    // UTC is still ahead. An unreadable or missing due date is not overdue.
    const std::vector<Due> dues = {
        {R"({"status": "APPROVED", "due_at": "2026-03-14T12:00:00Z"})", false},
        {R"({"status": "VOIDED", "due_at": "2026-03-14T12:00:00Z"})", true},
        {R"({"status": "completed", "due_at": "2026-03-14T12:00:00Z"})", true},
        {R"({"status": "OPEN", "due_at": "2026-03-15T12:01:00Z"})", false},
        {R"({"status": "OPEN", "due_at": "2026-03-15T14:59:00+03:00"})", true},
        {R"({"status": "OPEN", "due_at": "soon"})", false},
        {R"({"status": "OPEN"})", false},
    };
    // Due dates with an offset are absolute moments, so the same answers must come out in both
    // zones.
    for (const char* zone : {"Asia/Baghdad", "America/New_York"}) {
        ZoneScope scope(zone);
        for (const Due& due : dues) EXPECT_EQ(P::isOverdue(itemOf(due.json), now), due.overdue) << zone << " " << due.json;
    }
}

TEST(MyWorkItemPresentation, RelativeActivityThresholds) {
    const QDateTime now(QDate(2026, 3, 15), QTime(12, 0), Qt::UTC);
    struct Row {
        qint64 secondsAgo;
        const char* text;
    };
    // Units are cut down, not rounded: 23 h 59 min reads as 23 hours. A time in the future reads
    // as now, and from 30 days on the text is a date: 15 March less 30 days is 13 February.
    const std::vector<Row> rows = {
        {59, "myWorkAgoNow"},
        {-7200, "myWorkAgoNow"},
        {59 * 60, "myWorkAgoMinutes n=59"},
        {23 * 3600 + 59 * 60, "myWorkAgoHours n=23"},
        {29 * 86400 + 23 * 3600, "myWorkAgoDays n=29"},
        {30 * 86400, "2026-02-13"},
    };
    // Pinned so that the result does not depend on the zone of the machine running the test.
    ZoneScope zone("Asia/Baghdad");
    for (const Row& row : rows) {
        WorkItemModel item;
        // The sign is flipped here, so the row with -7200 lies two hours after now.
        item.lastActivityAt = now.addSecs(-row.secondsAgo).toString(Qt::ISODateWithMs);
        EXPECT_EQ(P::relativeActivity(item, echo, now), QString::fromUtf8(row.text)) << row.secondsAgo;
    }
    WorkItemModel none;
    EXPECT_FALSE(P::relativeActivity(none, echo, now).has_value());
    // Unreadable activity gives no text at all, unlike shortDate, which hands such text back.
    none.lastActivityAt = QStringLiteral("yesterday");
    EXPECT_FALSE(P::relativeActivity(none, echo, now).has_value());
}

}  // namespace
}  // namespace nuvra
