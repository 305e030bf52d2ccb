// One tone edit of the theme editor's draft on the built-in blue theme
// (a light and a dark variant) with five colour families, set against a
// bare copy of that package's JSON in the same run. `ratio` is the edit's
// time over the copy's.

#include "bench/run_benchmarks.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "platform/theme/catalog/built_in_themes.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

using namespace nuvra;

constexpr int kRounds = 2000;

theme::ThemePackage packageOfFiveFamilies() {
    theme::ThemePackage package;
    package.metadata = theme::BuiltInThemes::createOfficialBlueTheme();
    // Exactly five families: the variant's own first ones, padded with copies.
    for (theme::ThemeVariant& variant : package.metadata.variants) {
        const OrderedMap<theme::ColorFamily>& own = variant.tokens.palette.materialFamilies;
        OrderedMap<theme::ColorFamily> five;
        for (const auto& [key, family] : own)
            if (five.size() < 5) five.append(key, family);
        const theme::ColorFamily filler = own.isEmpty() ? theme::ColorFamily() : own.entries().front().second;
        for (int i = 0; five.size() < 5; ++i) five.set(QStringLiteral("family-%1").arg(i), filler);
        variant.tokens.palette.materialFamilies = five;
    }
    return package;
}

void BM_DraftUpdate(benchmark::State& state) {
    const theme::ThemePackage package = packageOfFiveFamilies();
    const Json json = package.toJson();
    ThemeDraftEditingState draft(package);
    const QString family = draft.activeVariant()->tokens.palette->materialFamilies.entries().front().first;
    double update = 0, copy = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRounds; ++i)
            draft.updateTone(family, QStringLiteral("40"), i % 2 ? QStringLiteral("#112233") : QStringLiteral("#445566"));
        update = timer.nsecsElapsed() / 1e6;
        timer.restart();
        std::size_t keep = 0;
        for (int i = 0; i < kRounds; ++i) {
            Json copied = json;
            keep += copied.size();
        }
        copy = timer.nsecsElapsed() / 1e6;
        benchmark::DoNotOptimize(keep);
    }
    state.counters["update_ms"] = update;
    state.counters["copy_ms"] = copy;
    state.counters["families"] = double(draft.activeVariant()->tokens.palette->materialFamilies.size());
    state.counters["ratio"] = copy > 0 ? update / copy : 0;
}
BENCHMARK(BM_DraftUpdate)->Name("DraftUpdate")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
