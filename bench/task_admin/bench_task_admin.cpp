// The console's task list and load over large lists. filter_ratio: one
// keystroke's match and page over 10,000 tasks against a bare
// QSortFilterProxyModel fixed-string filter on the same rows (goal at most
// 1.5). snapshot_ratio: mapping seven lists of 2,000 entries into records
// against parsing their JSON text (goal at most 2).

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "platform/tasks/admin/models/task_admin_models.h"
#include "platform/tasks/admin/presentation/task_list_matching.h"
#include "platform/tasks/admin/services/task_administration_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSortFilterProxyModel>
#include <QStringListModel>

#include <benchmark/benchmark.h>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;

// Holds two independent benchmarks on generated data. The first runs the same search through the
// task index and through Qt's proxy model, both over the same search texts. The second parses
// seven JSON lists and maps them into one snapshot, with the position of a list deciding which
// record type it becomes. In both, each side adds to its own total and the quotient of the totals
// is reported.
constexpr int kTasks = 10000;
constexpr int kEntries = 2000;

const char* const kStatuses[] = {"OPEN", "IN_PROGRESS", "ON_HOLD", "COMPLETED", "CANCELLED", "VOIDED"};
const char* const kPriorities[] = {"URGENT", "HIGH", "NORMAL", "LOW"};

// The titles carry scattered numbers: 7919 shares no factor with 10,000, so each number below that
// occurs once over the full list. Task 1 gets 7919 and task 2 gets 5838.
Json taskJson(int i) {
    return Json{{"uuid", QStringLiteral("task-%1").arg(i).toStdString()},
                {"task_number", QStringLiteral("TSK-%1").arg(i, 5, 10, QLatin1Char('0')).toStdString()},
                {"title", QStringLiteral("Check batch %1 of the reagents").arg((i * 7919) % kTasks).toStdString()},
                {"description", "Routine laboratory work before the first run."},
                {"source_display_code", QStringLiteral("S-%1").arg(i % 997).toStdString()},
                {"source_application", "laboratory"},
                {"status", kStatuses[i % 6]},
                {"priority", kPriorities[i % 4]}};
}

std::vector<PlatformTaskModel> tasks(int count) {
    std::vector<PlatformTaskModel> list;
    list.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) list.push_back(PlatformTaskModel::fromJson(taskJson(i)));
    return list;
}

// The records, the index and the proxy are prepared before the loop, so only the search itself is
// timed.
void BM_TaskListKeystroke(benchmark::State& state) {
    const std::vector<PlatformTaskModel> list = tasks(kTasks);
    const TaskListIndex index(list);
    QStringList rows;
    // The proxy gets exactly the text the index offers for a task, so both sides search the same
    // words.
    for (const PlatformTaskModel& task : list) rows.append(TaskListIndex::searchText(task));
    QStringListModel source(rows);
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Taking turns makes every iteration a real change of the filter. The first text occurs in 111
    // titles and the second in 1,111, so a narrow and a wide result are both measured.
    const QString queries[] = {QStringLiteral("batch 12"), QStringLiteral("batch 1")};
    double oursMs = 0;
    double proxyMs = 0;
    int n = 0;
    for (auto _ : state) {
        const QString& query = queries[n % 2];
        QElapsedTimer timer;
        timer.start();
        const std::vector<int> matches = index.match({query, {}, {}});
        // Cutting out the first page is counted with the match, as a keystroke needs both.
        const TaskListPage page = taskListPage(int(matches.size()), 1);
        benchmark::DoNotOptimize(page);
        oursMs += msSince(timer);
        timer.restart();
        proxy.setFilterFixedString(query);
        // The proxy works out its rows on demand; asking for the count makes sure the filtering
        // falls inside the timing.
        benchmark::DoNotOptimize(proxy.rowCount());
        proxyMs += msSince(timer);
        ++n;
    }
    reportMeanMs(state, {{"match_ms", oursMs}, {"proxy_ms", proxyMs}});
    state.counters["filter_ratio"] = oursMs / proxyMs;
}
BENCHMARK(BM_TaskListKeystroke)->Unit(benchmark::kMillisecond);

// Kind 0 gives tasks. The other kinds share one entry shape that holds the fields of several
// record types together, so a single generator serves all six lists.
std::string listText(int kind) {
    Json list = Json::array();
    for (int i = 0; i < kEntries; ++i) {
        if (kind == 0) {
            list.push_back(taskJson(i));
            continue;
        }
        list.push_back(Json{{"uuid", QStringLiteral("e-%1-%2").arg(kind).arg(i).toStdString()},
                            {"rule_code", QStringLiteral("CODE-%1").arg(i).toStdString()},
                            {"name", QStringLiteral("Entry %1").arg(i).toStdString()},
                            {"is_active", i % 3 != 0},
                            {"scope_type", "FACILITY"},
                            {"scope_uuid", "fac-1"},
                            {"queue_code", "Q"},
                            {"frequency", "DAILY"},
                            {"interval", 1},
                            {"next_run_at", "2027-01-01T08:00:00.000"}});
    }
    // The list is wrapped in an object under "results", and listPayload unwraps it again during
    // the mapping.
    return Json{{"results", list}}.dump();
}

void BM_SnapshotMapping(benchmark::State& state) {
    std::vector<std::string> texts;
    // The position is the contract with the loop below: 0 is tasks, 1 to 4 the entity lists, 5
    // queues and 6 routing policies.
    for (int kind = 0; kind < 7; ++kind) texts.push_back(listText(kind));
    double parseMs = 0;
    double mapMs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::vector<Json> parsed;
        for (const std::string& text : texts) parsed.push_back(Json::parse(text));
        parseMs += msSince(timer);
        timer.restart();
        // A fresh snapshot for each iteration, so the growth of its vectors is always part of the
        // mapping time.
        TaskAdministrationSnapshot snapshot;
        for (const Json& object : TaskAdministrationService::listPayload(parsed[0]))
            snapshot.tasks.push_back(PlatformTaskModel::fromJson(object));
        // The order must follow the values of TaskAdminEntityKind, since the index is cast to that
        // type below. A swapped pair would still compile but put records into the wrong list.
        std::vector<TaskAdminEntityModel>* entities[] = {&snapshot.templates, &snapshot.slaPolicies, &snapshot.recurrenceRules,
                                                         &snapshot.escalationRules};
        for (int kind = 0; kind < 4; ++kind) {
            // Shifted by one because the tasks come first: kind 2 reads parsed[3] and fills the
            // recurrence rules.
            for (const Json& object : TaskAdministrationService::listPayload(parsed[std::size_t(kind) + 1]))
                entities[kind]->push_back(TaskAdminEntityModel::fromJson(TaskAdminEntityKind(kind), object));
        }
        for (const Json& object : TaskAdministrationService::listPayload(parsed[5]))
            snapshot.queues.push_back(TaskQueueModel::fromJson(object));
        for (const Json& object : TaskAdministrationService::listPayload(parsed[6]))
            snapshot.routingPolicies.push_back(TaskRoutingPolicyModel::fromJson(object));
        benchmark::DoNotOptimize(snapshot);
        mapMs += msSince(timer);
    }
    reportMeanMs(state, {{"parse_ms", parseMs}, {"map_ms", mapMs}});
    // Both totals span the same 14,000 entries per iteration, so no further scaling is needed.
    state.counters["snapshot_ratio"] = mapMs / parseMs;
}
BENCHMARK(BM_SnapshotMapping)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
