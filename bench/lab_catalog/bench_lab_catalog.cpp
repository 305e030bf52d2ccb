// A laboratory test of 100 fields, 300 reference ranges and 50 formulas
// mapped to a catalog version and back (map_ms), against reading and writing
// the same configuration text with the JSON library in the same run
// (ratio = map / (parse + dump)). Goal: ratio at most 4.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "modules/laboratory/presentation/test_builder/dynamic_test_builder_page.h"
#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using nuvra::bench::msSince;
using nuvra::bench::reportMeanMs;

using namespace nuvra;
using namespace nuvra::dynamic_builder;
using nuvra::lab::DynamicTestBuilderPage;

// Builds one large test definition in memory and times a round trip through the laboratory
// mapping, then a JSON parse and dump of the configuration it yields. The definition, the time
// stamp and the text are prepared once before the loop and stay const. The two stages of an
// iteration are timed apart and summed, and a wrong field count after the round trip ends the run
// with an error.
constexpr int kFields = 100;
constexpr int kRanges = 300;
constexpr int kFormulas = 50;

// Pads to three digits, so 7 becomes F007. Fields and the references to them are named by this
// same function, which keeps formulas and ranges pointing at fields that exist.
QString codeOf(int i) { return QStringLiteral("F%1").arg(i, 3, 10, QLatin1Char('0')); }

DynamicDefinitionDTO largeTest() {
    DynamicDefinitionDTO d;
    d.id = QStringLiteral("6f1c2a10-0000-4000-8000-000000083000");
    d.definitionCode = QStringLiteral("BENCH");
    d.nameAr = QStringLiteral("اختبار");
    d.nameEn = QStringLiteral("Bench test");
    d.definitionType = QStringLiteral("LAB_TEST");
    for (int i = 0; i < kFields; ++i) {
        DynamicFieldDefinitionDTO f;
        f.fieldCode = codeOf(i);
        f.dataType = QStringLiteral("DECIMAL");
        f.nameEn = QStringLiteral("Field %1").arg(i);
        f.nameAr = QStringLiteral("حقل %1").arg(i);
        f.unit = QStringLiteral("mg/dL");
        f.displayOrder = i;
        d.fields.append(f);
    }
    Json formulas = Json::array();
    for (int i = 0; i < kFormulas; ++i) {
        FormulaDefinitionDTO formula;
        // Formulas write to the second half of the fields and read mostly from the first: i = 0
        // targets F050 and reads F000 to F002. Only the last two read targets (i = 49 reads F050
        // and F051), and the formulas for those read F000 to F003, so no cycle arises.
        formula.targetFieldCode = codeOf(kFields - kFormulas + i);
        formula.expressionAst = FormulaParser::parse(
            QStringLiteral("([%1] + [%2]) * 2 / ROUND([%3], 1)").arg(codeOf(i), codeOf(i + 1), codeOf(i + 2)));
        formulas.push_back(formula.toJson());
    }
    Json ranges = Json::array();
    for (int i = 0; i < kRanges; ++i) {
        DynamicReferenceRangeDTO r;
        r.id = QStringLiteral("range-%1").arg(i);
        // Wraps round the fields, giving each three ranges: F050 gets i = 50, 150 and 250, the
        // second being 150 to 160.5 with a critical high of 170.
        r.targetFieldCode = codeOf(i % kFields);
        r.normalLow = i;
        r.normalHigh = i + 10.5;
        r.criticalHigh = i + 20;
        r.applicability.sex = i % 2 ? QStringLiteral("F") : QStringLiteral("M");
        ranges.push_back(r.toJson());
    }
    // The doubled braces make test_results an object with one key; a single pair would yield a
    // two-element array.
    d.capabilitiesData = Json{{"formulas", std::move(formulas)}, {"test_results", {{"reference_ranges", std::move(ranges)}}}};
    return d;
}

void BM_LabCatalogMapping(benchmark::State& state) {
    const DynamicDefinitionDTO definition = largeTest();
    const QDateTime now = QDateTime::currentDateTime();
    const std::string configurationText = DynamicTestBuilderPage::toLabTestVersionDTO(definition, now).configuration.dump();
    double mapMs = 0, jsonMs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        const lab::LabTestVersionDTO version = DynamicTestBuilderPage::toLabTestVersionDTO(definition, now);
        const DynamicDefinitionDTO back = DynamicTestBuilderPage::fromLabTestVersionDTO(version, now);
        benchmark::DoNotOptimize(back.fields.size());
        mapMs += msSince(start);
        // This check falls between the two timings and counts in neither.
        if (back.fields.size() != kFields) {
            state.SkipWithError("the fields did not come back");
            return;
        }

        start = std::chrono::steady_clock::now();
        const Json parsed = Json::parse(configurationText);
        const std::string written = parsed.dump();
        benchmark::DoNotOptimize(written.size());
        jsonMs += msSince(start);
    }
    reportMeanMs(state, {{"map_ms", mapMs}});
    // Both sums cover the same iterations, so the quotient equals that of the means.
    state.counters["ratio"] = mapMs / jsonMs;
}
BENCHMARK(BM_LabCatalogMapping)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QCoreApplication>(argc, argv); }
