// The My Work views over 5,000 work items of four providers, read from the
// inbox's JSON once: the table's rows with display code, provider label,
// priority rank and overdue flag, then the table's client sort on the source
// column (merge_ms); the kanban split of the native tasks into its five
// columns, the calendar's local-day cells and unscheduled list, the context
// chip filter and the context-column check (group_ms); against a plain stable
// sort of the same items by title in the same run (sort_ms). Goal: ratio,
// the larger of the two over sort_ms, at most 3.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/design_system/components/tables/table_sort.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/my_work/my_work_item_presentation.h"
#include "platform/tasks/my_work/my_work_records.h"
#include "platform/tasks/my_work/ui/my_work_calendar_board.h"
#include "platform/tasks/my_work/ui/my_work_kanban_board.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;

constexpr int kItems = 5000;

const char* const kProviders[] = {"NATIVE_TASKS", "APPROVALS", "WORKFLOW", "LABORATORY"};
const char* const kTypes[] = {"TASK", "APPROVAL", "WORKFLOW_STEP", "LAB_REQUEST"};
const char* const kStatuses[] = {"OPEN", "IN_PROGRESS", "ON_HOLD", "COMPLETED", "CANCELLED", "VOIDED", "PENDING"};
const char* const kPriorities[] = {"URGENT", "HIGH", "NORMAL", "LOW"};

// The items as the inbox sends them: titles out of order, due dates around
// today (some missing, some unreadable), context chips on most of them.
std::vector<WorkItemModel> readItems() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    std::vector<WorkItemModel> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i) {
        const int provider = i % 4;
        Json json{{"id", QStringLiteral("item-%1").arg(i).toStdString()},
                  {"provider", kProviders[provider]},
                  {"type", kTypes[provider]},
                  {"title", QStringLiteral("Check batch %1").arg((i * 7919) % kItems, 5, 10, QLatin1Char('0')).toStdString()},
                  {"priority", kPriorities[i % 4]},
                  {"status", kStatuses[i % 7]},
                  {"available_actions", Json::array({"CLAIM", "WATCH", "VIEW_DETAILS"})},
                  {"context", Json::array({Json{{"label_key", "task_number"}, {"value", "T-1"}},
                                           Json{{"label_key", "facility"}, {"value", "Central laboratory"}}})}};
        if (i % 9 != 0) json["due_at"] = now.addSecs(3600 * ((i % 480) - 240)).toString(Qt::ISODateWithMs).toStdString();
        if (i % 97 == 0) json["due_at"] = "soon";
        if (provider == 0) {
            json["metadata"] = Json{{"task_number", QStringLiteral("TSK-%1").arg(i).toStdString()}};
        } else {
            json["source_ref"] = Json{{"display_code", QStringLiteral("SRC-%1").arg(i).toStdString()}};
        }
        items.push_back(WorkItemModel::fromJson(json));
    }
    return items;
}

QString translate(const QString& key, const QMap<QString, QString>&) {
    return PlatformLocalizationEngine::translate(key, u"platform");
}

// One table row as the table shows it.
struct Row {
    QString code;
    QString provider;
    int priorityRank = 0;
    bool overdue = false;
};

void BM_MyWorkMergeAndGroup(benchmark::State& state) {
    const std::vector<WorkItemModel> items = readItems();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    double mergeMs = 0, groupMs = 0, sortMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::vector<Row> rows;
        rows.reserve(items.size());
        for (const WorkItemModel& item : items) {
            rows.push_back({MyWorkItemPresentation::code(item), MyWorkItemPresentation::providerLabel(translate, item.provider),
                            MyWorkItemPresentation::priorityRank(item.priority), MyWorkItemPresentation::isOverdue(item, now)});
        }
        const std::vector<design::NuvraSortColumn> columns{
            {QStringLiteral("source"), true, [&rows](int row) -> std::optional<design::NuvraSortValue> {
                 return design::NuvraSortValue(rows[size_t(row)].provider);
             }}};
        const std::vector<int> order = design::displayedRowOrder(
            int(rows.size()), design::NuvraTableSort{QStringLiteral("source")}, design::NuvraTableSortMode::client, columns);
        benchmark::DoNotOptimize(order.front());
        mergeMs += msSince(start);
        if (order.size() != items.size()) {
            state.SkipWithError("the table lost rows");
            return;
        }

        start = std::chrono::steady_clock::now();
        const std::vector<std::vector<WorkItemModel>> byColumn = MyWorkKanbanBoard::columnItems(items);
        const MyWorkCalendarBoard::Split split = MyWorkCalendarBoard::split(items);
        std::vector<QDateTime> dates;
        dates.reserve(split.scheduled.size());
        for (const WorkItemModel& item : split.scheduled) dates.push_back(MyWorkItemPresentation::parseMoment(*item.dueAt));
        const std::map<QString, std::vector<int>> cells = design::calendar::placeByDay(dates, zone);
        size_t chips = 0;
        for (const WorkItemModel& item : items) chips += MyWorkItemPresentation::contextChips(item).size();
        const bool contextColumn = std::any_of(items.begin(), items.end(), [](const WorkItemModel& item) {
            return !MyWorkItemPresentation::contextChips(item).empty();
        });
        benchmark::DoNotOptimize(byColumn.front().size());
        benchmark::DoNotOptimize(cells.size());
        benchmark::DoNotOptimize(split.unscheduled.size());
        benchmark::DoNotOptimize(chips);
        benchmark::DoNotOptimize(contextColumn);
        groupMs += msSince(start);
        if (byColumn.size() != 5 || split.unscheduled.empty() || cells.empty() || !contextColumn) {
            state.SkipWithError("the boards lost their items");
            return;
        }

        std::vector<WorkItemModel> sorted = items;
        start = std::chrono::steady_clock::now();
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const WorkItemModel& a, const WorkItemModel& b) { return a.title < b.title; });
        benchmark::DoNotOptimize(sorted.front().title);
        sortMs += msSince(start);
    }
    reportMeanMs(state, {{"merge_ms", mergeMs}, {"group_ms", groupMs}, {"sort_ms", sortMs}});
    state.counters["ratio"] = std::max(mergeMs, groupMs) / sortMs;
}
BENCHMARK(BM_MyWorkMergeAndGroup)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
