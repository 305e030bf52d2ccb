// The UI access matrix over a 600-screen, 12-application catalog with 300
// edited rules: rule lookup, the five filters with a search and the model
// rebuilt (ui_filter_ms); the unsaved count, change list and payload
// (ui_changes_ms); set against a bare lower-case `contains` over the same
// texts in the same run (plain_ms). ui_ratio is the larger over plain_ms.

#include "bench/run_benchmarks.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_model.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_matrix_rules.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>

namespace {

using namespace nuvra;
using namespace nuvra::ui_access;

// Builds a synthetic catalog and two rule maps once, then times three kinds of work over them in
// turn. The inputs stay const for the whole run, so the iterations see the same data; only the Qt
// item model is rewritten between filters. Dividing by a plain scan from the same iteration makes
// the ratio depend less on the speed of the machine.
constexpr int kApplications = 12;
constexpr int kScreensEach = 50;
constexpr int kEdited = 300;

std::vector<SecurityCatalogEntryDTO> catalog() {
    std::vector<SecurityCatalogEntryDTO> entries(kApplications);
    for (int a = 0; a < kApplications; ++a) {
        entries[a].application = {QStringLiteral("app_%1").arg(a), QStringLiteral("تطبيق %1").arg(a),
                                  QStringLiteral("Application %1").arg(a)};
        for (int s = 0; s < kScreensEach; ++s) {
            SecurityCatalogScreenDTO screen;
            screen.screenCode = QStringLiteral("APP%1_SCREEN_%2").arg(a).arg(s);
            screen.nameAr = QStringLiteral("شاشة %1").arg(s);
            screen.nameEn = QStringLiteral("Screen %1 of %2").arg(s).arg(a);
            screen.routePath = QStringLiteral("/app-%1/screen-%2").arg(a).arg(s);
            screen.visibilityPermission = QStringLiteral("app%1.view").arg(a);
            // Every tenth screen does not support rules: s = 0, 10, 20, 30 and 40, so 5 of each
            // application's 50 and 60 of the 600.
            screen.uiRulesSupported = s % 10 != 0;
            entries[a].screens.push_back(screen);
        }
    }
    return entries;
}

// Saved rules by code and by route path; 300 edits over them.
std::pair<RuleMap, RuleMap> rules(const std::vector<SecurityCatalogEntryDTO>& entries) {
    RuleMap saved, current;
    const QString values[] = {kAllow, kDeny, kInherit};
    int n = 0;
    for (const auto& entry : entries) {
        for (const auto& screen : entry.screens) {
            // n counts screens across applications. Every third one gets a saved rule: an even n
            // is keyed by route path with kAllow, an odd n by screen code with kDeny. So n = 6
            // saves its route and n = 9 its code.
            if (n % 3 == 0) saved.set(n % 2 ? screen.screenCode : screen.routePath, values[n % 2]);
            // Edits go to even n, by screen code: n = 4 takes values[4 % 3], which is kDeny. The
            // 600 screens hold exactly 300 even ones, so the cap does not cut in early.
            if (n % 2 == 0 && current.size() < kEdited) current.set(screen.screenCode, values[n % 3]);
            ++n;
        }
    }
    // Saved rules with no edit under the same key are carried over unchanged; otherwise they would
    // be in one map and absent from the other.
    for (const auto& [key, value] : saved) {
        if (!current.contains(key)) current.set(key, value);
    }
    // Both halves have the same type, so the compiler would not notice a swap; the caller unpacks
    // them as current, then saved.
    return {current, saved};
}

// Must stay lower case, because plainMs lowers only the text it searches. With its space it occurs
// just in the English names, for numbers 1 and 10 to 19, so in 11 of each 50 screens.
const QString kSearch = QStringLiteral("screen 1");
const QString kFilters[] = {kAll, kAllow, kDeny, kInherit, kUnsaved};

double filterMs(const std::vector<SecurityCatalogEntryDTO>& entries, const RuleMap& current, const RuleMap& saved,
                QStandardItemModel& model) {
    QElapsedTimer timer;
    timer.start();
    int inherited = 0;
    for (const auto& entry : entries) {
        for (const auto& screen : entry.screens) inherited += lookupRule(current, screen) == kInherit;
    }
    benchmark::DoNotOptimize(inherited);
    for (const QString& status : kFilters) {
        const auto kept = filterCatalog(entries, {kSearch, status}, current, saved);
        fillMatrixModel(model, kept, current);
    }
    return double(timer.nsecsElapsed()) / 1e6;
}

double changesMs(const std::vector<SecurityCatalogEntryDTO>& entries, const RuleMap& current, const RuleMap& saved) {
    QElapsedTimer timer;
    timer.start();
    benchmark::DoNotOptimize(unsavedCount(current, saved));
    benchmark::DoNotOptimize(changeList(current, saved).size());
    benchmark::DoNotOptimize(bulkRules(entries, current).size());
    return double(timer.nsecsElapsed()) / 1e6;
}

double plainMs(const std::vector<SecurityCatalogEntryDTO>& entries) {
    QElapsedTimer timer;
    timer.start();
    int found = 0;
    // Five passes stand for the five entries of kFilters; the two have to change together for
    // ui_ratio to keep its meaning.
    for (int pass = 0; pass < 5; ++pass) {
        for (const auto& entry : entries) {
            for (const auto& screen : entry.screens) {
                found += screen.screenCode.toLower().contains(kSearch) || screen.nameAr.toLower().contains(kSearch) ||
                         screen.nameEn.toLower().contains(kSearch) || screen.routePath.toLower().contains(kSearch);
            }
        }
    }
    benchmark::DoNotOptimize(found);
    return double(timer.nsecsElapsed()) / 1e6;
}

void BM_UIAccessMatrix(benchmark::State& state) {
    const auto entries = catalog();
    const auto [current, saved] = rules(entries);
    QStandardItemModel model;
    double filter = 0, changes = 0, plain = 0;
    for (auto _ : state) {
        // Each iteration overwrites the three figures, so the counters show the last one and not a
        // mean.
        filter = filterMs(entries, current, saved, model);
        changes = changesMs(entries, current, saved);
        plain = plainMs(entries);
    }
    state.counters["ui_filter_ms"] = filter;
    state.counters["ui_changes_ms"] = changes;
    state.counters["plain_ms"] = plain;
    state.counters["ui_ratio"] = plain > 0 ? std::max(filter, changes) / plain : 0;
}
BENCHMARK(BM_UIAccessMatrix)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
