// Projecting a TABLE preview of 5,000 rows with decimal, currency, percent and
// date columns formatted by the query's schema, in "ar" and "en"
// (project_ms), against QLocale::toString of the same numbers and of the
// same dates in the same run; goal: project_ratio at most 4.

#include "bench/bench_timing.h"
#include "nuvra_documents/src/contracts/compiled_output_schema.h"
#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/document_studio/preview/document_preview_projection.h"

#include <QDateTime>
#include <QLocale>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace nuvra;
using namespace nuvra::documents;

// Also the row count the projection must return for a run to count.
constexpr int kRows = 5000;
// Indexed by the benchmark's argument, so each entry needs its own Arg in the registration at the
// end: 0 is "en", 1 is "ar".
const char* const kLanguages[] = {"en", "ar"};

// The codes must equal the mapped fields in tableBinding and the row keys in tableResult, since
// the three are built separately and meet only by name.
CompiledOutputSchema tableSchema() {
    return CompiledOutputSchema::fromJson(
        Json{{"fields", Json::array({{{"code", "amount"}, {"format", {{"kind", "decimal"}, {"decimals", 2}}}},
                                     {{"code", "price"}, {"format", {{"kind", "currency"}, {"currency", "IQD"}}}},
                                     {{"code", "share"}, {"format", {{"kind", "percent"}, {"decimals", 1}}}},
                                     {{"code", "day"}, {"format", {{"kind", "date"}, {"dateStyle", "short"}}}}})}});
}

DocumentStudioReportBinding tableBinding() {
    QList<FieldMapping> mappings;
    for (const char* field : {"amount", "price", "share", "day"}) mappings.append({QString::fromLatin1(field), "column"});
    return DocumentStudioReportBinding("t1", "t1", "3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e", ReportObjectKind::table,
                                       BindingCardinality::many, mappings, Json::object(), std::nullopt);
}

// Values vary by row but repeat from run to run. Row 1234 has the amount 2468.5, the price 258638,
// the share 23.4 and, as 1234 % 365 = 139, the day 2024-05-19.
Json tableResult() {
    Json rows = Json::array();
    for (int i = 0; i < kRows; ++i) {
        const QDate day = QDate(2024, 1, 1).addDays(i % 365);
        rows.push_back({{"amount", 1234.5 + i},
                        {"price", 250000 + i * 7},
                        {"share", (i % 1000) / 10.0},
                        {"day", toStdString(day.toString(Qt::ISODate))}});
    }
    // The block with the rows has a status of its own and sits inside an outer answer with
    // another, so the rows end up under data, data, rows.
    Json block = Json::object();
    block["status"] = "SUCCESS";
    block["data"]["rows"] = std::move(rows);
    return Json{{"status", "SUCCESS"}, {"data", std::move(block)}};
}

using Clock = std::chrono::steady_clock;

using nuvra::bench::nsSince;

// Runs the projection and the plain formatting in turn within each iteration, so both meet the
// same machine conditions. Schema, binding and result are built once, outside both timings.
void BM_ProjectTablePreview(benchmark::State& state) {
    const QString language = QString::fromLatin1(kLanguages[state.range(0)]);
    const CompiledOutputSchema schema = tableSchema();
    const DocumentStudioReportBinding binding = tableBinding();
    const reporting::SavedQueryPreviewResult result = reporting::SavedQueryPreviewResult::fromJson(tableResult());
    const QLocale locale(language);
    // The baseline is meant to pay for formatting alone, so its dates are parsed here in advance,
    // one per row and in row order; the loop below relies on that shared index.
    std::vector<QDateTime> days;
    for (const Json& row : result.rows())
        days.push_back(QDateTime::fromString(toQString(row["day"].get<std::string>()), Qt::ISODate));

    double projectNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto projection = reporting::DocumentPreviewProjectionService::projectSuccess(binding, language, &schema, result);
        benchmark::DoNotOptimize(projection.rows.size());
        projectNs += nsSince(start);
        // Checked after the projection's time is taken, so the check costs nothing in either sum.
        // A failed or short projection ends the run before any ratio is reported.
        if (!projection.succeeded || projection.rows.size() != kRows) {
            state.SkipWithError("the projection lost rows");
            return;
        }

        start = Clock::now();
        // Adding up the lengths gives every formatted string a use, and the total handed to
        // DoNotOptimize keeps the compiler from dropping the work.
        qsizetype characters = 0;
        for (qsizetype i = 0; i < result.rows().size(); ++i) {
            // The digits follow the schema: 2 for the amount and 1 for the share. The price is
            // stored as an integer and read as a double, so it is written with 0 decimals.
            const Json& row = result.rows()[i];
            characters += locale.toString(row["amount"].get<double>(), 'f', 2).size();
            characters += (locale.toString(row["price"].get<double>(), 'f', 0) + QStringLiteral(" IQD")).size();
            characters += (locale.toString(row["share"].get<double>(), 'f', 1) + QLatin1Char('%')).size();
            characters += locale.toString(days[std::size_t(i)], QLocale::ShortFormat).size();
        }
        benchmark::DoNotOptimize(characters);
        baselineNs += nsSince(start);
    }
    // Names the language in the output, where the two runs would otherwise differ only by their
    // argument.
    state.SetLabel(language.toStdString());
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "ms", "project_ms", projectNs, "project_ratio",
                                        baselineNs);
}
BENCHMARK(BM_ProjectTablePreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
