// The semantic catalog as the query designer loads it: 20 entities, 30
// relations and 5,000 members read from text (catalog_read_ms), against
// parseJson of the same text in the same run; goal: read_ratio at most 3. And
// the members-by-code index over those members (member_index_us), against
// inserting the same codes into a QHash of the same reserved size; goal:
// index_ratio at most 2. And a preview of 5,000 rows of 12 columns read from
// its reply and put into the preview table's rows (preview_model_ms), against
// reading the same reply into a QStandardItemModel with the same cell texts
// in the same run; goal: model_ratio at most 1.5. And the field picker's
// search over those 5,000 members in 20 entities (picker_filter_ms), against a
// QSortFilterProxyModel fixed-string filter over a flat model of the same
// labels in the same run; goal: picker_ratio at most 2. And the issued
// documents archive's search and its six chip counts over 10,000 documents
// (archive_filter_ms), against a case-insensitive QStringList::filter over the
// same search lines in the same run; goal: archive_ratio at most 3.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "nuvra_documents/src/contracts/json_text_form.h"
#include "platform/reporting/models/preview_results.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"
#include "platform/reporting/presentation/archive/dms_archive_rules.h"
#include "platform/reporting/presentation/dialogs/query_preview_content.h"
#include "platform/reporting/presentation/simple_builder/field_picker_model.h"

#include <QApplication>
#include <QHash>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

using namespace nuvra;
using namespace nuvra::reporting;

constexpr int kEntities = 20;
constexpr int kRelations = 30;
// Split by index in catalogText: 3,000 fields, 1,000 dimensions and 1,000 measures.
constexpr int kMembers = 5000;

Json labels(const std::string& code) {
    return {{"ar", "حقل " + code}, {"en", "Field " + code}, {"ku", "خانە " + code}, {"tr", "Alan " + code}};
}

Json member(int index, const char* kind) {
    // The codes wrap at 4,800, so measures 4800 to 4999 take the codes of fields 0 to 199: index
    // 4805 becomes member_5. The 5,000 members thus have 4,800 different codes, a number the index
    // benchmark depends on.
    const std::string code = "member_" + std::to_string(index % 4800);  // some measures shadow fields
    // A braced list made up of pairs that start with a string becomes a JSON object. Lists meant
    // as arrays are spelled Json::array, which keeps them arrays whatever they hold.
    Json json = {{"code", code},
                 {"kind", kind},
                 {"dataType", index % 3 == 0 ? "DECIMAL" : "STRING"},
                 {"entityCode", "entity_" + std::to_string(index % kEntities)},
                 {"labels", labels(code)},
                 {"description", {{"en", "What " + code + " holds"}}},
                 {"selectable", true},
                 {"filterable", index % 2 == 0},
                 {"sortable", index % 5 != 0},
                 {"groupable", true},
                 {"aggregationSemantics", std::string(kind) == "MEASURE" ? "SUM" : ""},
                 {"allowedOperators", Json::array({"EQ", "NE", "IN", "BETWEEN"})},
                 {"unit", "kg"}};
    // Every tenth member carries a list of options, so the reader meets this optional part 500
    // times and its absence 4,500 times.
    if (index % 10 == 0) json["optionSource"] = {{"values", Json::array({"OPEN", "HELD", "CLOSED"})}};
    return json;
}

std::string catalogText() {
    Json entities = Json::array(), relations = Json::array(), fields = Json::array(), dimensions = Json::array(),
         measures = Json::array();
    for (int index = 0; index < kEntities; ++index) {
        const std::string code = "entity_" + std::to_string(index);
        // Entities 3, 7, 11, 15 and 19 cannot be roots; the other 15 can.
        entities.push_back({{"code", code}, {"labels", labels(code)}, {"discoverable", true}, {"rootable", index % 4 != 3}});
    }
    for (int index = 0; index < kRelations; ++index) {
        // Relation 3 runs from entity_3 to entity_2, as 3 * 7 + 1 = 22 wraps to 2. No relation
        // joins an entity to itself. Relations 20 to 29 repeat the end points of 0 to 9, so some
        // pairs of entities are joined by two relations with different codes.
        relations.push_back({{"code", "relation_" + std::to_string(index)},
                             {"sourceEntity", "entity_" + std::to_string(index % kEntities)},
                             {"targetEntity", "entity_" + std::to_string((index * 7 + 1) % kEntities)},
                             {"cardinality", "MANY_TO_ONE"},
                             {"relationKind", "REFERENCE"},
                             {"traversalDirection", index % 3 == 0 ? "BOTH" : "FORWARD"},
                             {"allowedJoinModes", Json::array({"INNER", "LEFT"})}});
    }
    for (int index = 0; index < kMembers; ++index) {
        if (index < 3000)
            fields.push_back(member(index, "FIELD"));
        else if (index < 4000)
            dimensions.push_back(member(index, "DIMENSION"));
        else
            measures.push_back(member(index, "MEASURE"));
    }
    const Json catalog = {{"applicationCode", "laboratory"},
                          {"semanticModelCode", "lab_requests"},
                          {"schemaVersion", "2024.1"},
                          {"labels", labels("catalog")},
                          {"capabilities", {{"multiEntityExecution", true}, {"relationAuthoring", true}}},
                          {"entities", entities},
                          {"relations", relations},
                          {"queryTemplates", Json::array()},
                          {"fields", fields},
                          {"dimensions", dimensions},
                          {"measures", measures}};
    return catalog.dump();
}

using Clock = std::chrono::steady_clock;

using nuvra::bench::nsSince;

// The timed read includes its own parseJson, so the ratio starts near 1 before a single record is
// built. A goal of 3 leaves the building of the catalog about twice the time of the parse.
void BM_ReadCatalog(benchmark::State& state) {
    const std::string text = catalogText();
    double readNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto parsed = parseJson(text);
        const auto catalog = StatisticalSemanticCatalog::fromJson(*parsed);
        benchmark::DoNotOptimize(catalog.fields.size());
        readNs += nsSince(start);
        // Checked after the clock is read, so it costs the measurement nothing. A reader that
        // dropped records would look fast; here it ends the run with an error instead.
        if (catalog.fields.size() + catalog.dimensions.size() + catalog.measures.size() != kMembers ||
            catalog.entities.size() != kEntities || catalog.relations.size() != kRelations) {
            state.SkipWithError("the catalog reader lost records");
            // SkipWithError only marks the run as failed and does not leave the function, so the
            // return is needed.
            return;
        }

        start = Clock::now();
        // Parsed afresh from the same text. Both results live until the end of the iteration, so
        // freeing them falls outside both timed spans.
        const auto baseline = parseJson(text);
        benchmark::DoNotOptimize(baseline.has_value());
        baselineNs += nsSince(start);
    }
    state.counters["catalog_bytes"] = double(text.size());
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "ms", "catalog_read_ms", readNs, "read_ratio",
                                        baselineNs);
}
BENCHMARK(BM_ReadCatalog)->Unit(benchmark::kMillisecond);

void BM_MemberIndex(benchmark::State& state) {
    const auto catalog = StatisticalSemanticCatalog::fromJson(*parseJson(catalogText()));
    QStringList codes;
    // All three lists go into one, in the order fields, dimensions, measures, with repeated codes
    // kept: 5,000 entries.
    for (const auto* members : {&catalog.fields, &catalog.dimensions, &catalog.measures}) {
        for (const auto& member : *members) codes << member.code;
    }
    double indexNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto index = semanticMembersByCode(catalog);
        benchmark::DoNotOptimize(index.size());
        indexNs += nsSince(start);

        start = Clock::now();
        QHash<QString, int> baseline;
        // Room for all 5,000 codes is made up front, so the baseline does not pay for growing the
        // table.
        baseline.reserve(codes.size());
        for (int position = 0; position < codes.size(); ++position) baseline.insert(codes[position], position);
        benchmark::DoNotOptimize(baseline.size());
        baselineNs += nsSince(start);
        // Inserting a code again overwrites its value in QHash, so the baseline ends with 4,800
        // entries from 5,000 inserts. The index must come to the same size, that is, one entry per
        // different code.
        if (index.size() != baseline.size()) {
            state.SkipWithError("the index lost codes");
            return;
        }
    }
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "us", "member_index_us", indexNs, "index_ratio",
                                        baselineNs);
}
BENCHMARK(BM_MemberIndex)->Unit(benchmark::kMicrosecond);

constexpr int kPreviewRows = 5000;
constexpr int kPreviewColumns = 12;

// A preview reply as the back end sends it: texts, integers, reals and nulls.
std::string previewReplyText() {
    Json rows = Json::array();
    for (int r = 0; r < kPreviewRows; ++r) {
        Json row = Json::object();
        for (int c = 0; c < kPreviewColumns; ++c) {
            const std::string key = "entity.member_" + std::to_string(c);
            // Each of the four kinds fills three of the twelve columns. Row 5 starts with LAB-5-0,
            // 156 (5 * 31 + 1), 6.25 (5 * 1.25) and a null.
            switch (c % 4) {
            case 0: row[key] = "LAB-" + std::to_string(r) + "-" + std::to_string(c); break;
            case 1: row[key] = r * 31 + c; break;
            case 2: row[key] = (r % 97) * 1.25; break;
            // Null in every fifth row, but the key is still written, so each row has all twelve
            // keys and the baseline can number its columns by counting them.
            default: row[key] = r % 5 == 0 ? Json() : Json("SUBMITTED"); break;
            }
        }
        rows.push_back(std::move(row));
    }
    // The rows sit under blockResults, main, data, rows; the baseline in BM_PreviewModel walks
    // this same path by name, so the two must change together.
    return Json{
        {"blockResults",
         {{"main", {{"status", "SUCCESS"}, {"data", {{"summary", Json::object()}, {"rows", rows}, {"series", Json::array()}}}}}}}}
        .dump();
}

// Both sides start from the reply's text and parse it themselves. The ratio therefore compares the
// whole way from reply to table rows, not just the last step.
void BM_PreviewModel(benchmark::State& state) {
    const std::string text = previewReplyText();
    double modelNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        SemanticQueryWorkspaceState shown;
        shown.previewResult = StatisticalReportPreview::fromJson(*parseJson(text));
        const QueryPreviewContent content = queryPreviewContent(shown);
        const auto table = previewTableParams(content.columns, content.rows);
        benchmark::DoNotOptimize(table.rows.size());
        modelNs += nsSince(start);

        start = Clock::now();
        const Json reply = *parseJson(text);
        // On a const Json, operator[] does not add a missing key and requires it to exist, so each
        // name here must be in the reply built above.
        const Json& rows = reply["blockResults"]["main"]["data"]["rows"];
        // Created at its full size, so filling it sets cells and does not insert rows one by one.
        QStandardItemModel baseline(int(rows.size()), kPreviewColumns);
        for (int r = 0; r < int(rows.size()); ++r) {
            int c = 0;
            // The columns follow the order in which the row's keys are iterated. The model takes
            // ownership of each new item, and a value without a text form becomes an empty cell.
            for (const auto& [key, value] : rows[std::size_t(r)].items())
                baseline.setItem(r, c++, new QStandardItem(documents::jsonTextForm(value).value_or(QString())));
        }
        benchmark::DoNotOptimize(baseline.rowCount());
        baselineNs += nsSince(start);
        // Besides the sizes, one cell is compared: the first of the last row, LAB-4999-0.
        // entity.member_0 comes first whether the keys are sorted or keep the order they were
        // written in, so the baseline's column 0 is certain to hold it.
        if (table.rows.size() != kPreviewRows || table.columns.size() != kPreviewColumns ||
            table.rows.back().cells[0].content.text != baseline.item(kPreviewRows - 1, 0)->text()) {
            state.SkipWithError("the preview table lost cells");
            return;
        }
    }
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "ms", "preview_model_ms", modelNs, "model_ratio",
                                        baselineNs);
}
BENCHMARK(BM_PreviewModel)->Unit(benchmark::kMillisecond);

// Members shown under their groups after a search.
int shownMembers(const QAbstractItemModel& model) {
    int shown = 0;
    // Only the children of top-level rows are counted, not the groups themselves: two groups with
    // 3 and 0 children give 3. That makes the number comparable to the row count of a flat list.
    for (int group = 0; group < model.rowCount(); ++group) shown += model.rowCount(model.index(group, 0));
    return shown;
}

void BM_PickerFilter(benchmark::State& state) {
    const auto catalog = StatisticalSemanticCatalog::fromJson(*parseJson(catalogText()));
    QStringList entities;
    for (const auto& entity : catalog.entities) entities << entity.code;
    // All 20 entities are passed in, so the picker covers the same members as the flat list below.
    const auto model = buildFieldPickerModel(catalog, entities, {}, QStringLiteral("en"), {Qt::blue, Qt::gray});
    FieldPickerFilterProxy picker;
    picker.setSourceModel(model.get());
    QStandardItemModel flat;
    // One flat row per member, repeated codes included, because the picker's hits are compared
    // with this model's row count.
    for (const auto* members : {&catalog.fields, &catalog.dimensions, &catalog.measures})
        for (const auto& member : *members)
            flat.appendRow(new QStandardItem(displayLabel(member.labels, QStringLiteral("en"), member.code)));
    QSortFilterProxyModel baseline;
    baseline.setSourceModel(&flat);
    // The proxy is case-sensitive by default, and then MEMBER_4 would match none of the labels,
    // which hold the code in lower case.
    baseline.setFilterCaseSensitivity(Qt::CaseInsensitive);
    // Both match inside longer codes. member_12 finds 12, 120 to 129 and 1200 to 1299, which is
    // 111 codes, and 11 of them occur twice, so 122 rows. Switching between two texts also makes
    // each call change the filter, where repeating one text might leave nothing to do.
    const QStringList searches{QStringLiteral("member_12"), QStringLiteral("MEMBER_4")};
    double pickerNs = 0, baselineNs = 0;
    for (auto _ : state) {
        for (const QString& search : searches) {
            auto start = Clock::now();
            picker.setSearchText(search);
            // Counting belongs to the timed span, so work that a proxy puts off until its rows are
            // asked for is included. The baseline's rowCount is timed for the same reason.
            const int found = shownMembers(picker);
            pickerNs += nsSince(start);

            start = Clock::now();
            baseline.setFilterFixedString(search);
            const int expected = baseline.rowCount();
            baselineNs += nsSince(start);
            // Equal counts alone would also pass if both sides found nothing, hence the separate
            // test for zero.
            if (found != expected || found == 0) {
                state.SkipWithError("the picker's search found other members");
                return;
            }
        }
    }
    // Each iteration adds two searches to the totals, so the divisor is iterations times two and
    // the result is the time of one search.
    const double n = double(state.iterations()) * double(searches.size());
    nuvra::bench::reportAgainstBaseline(state, n, "ms", "picker_filter_ms", pickerNs, "picker_ratio", baselineNs);
}
BENCHMARK(BM_PickerFilter)->Unit(benchmark::kMillisecond);

// A fixed answer instead of a catalog lookup, which keeps the cost of translating out of the
// archive's time. Any key but the certificate one gets the report label.
QString archiveLabel(const QString& key) {
    return key == QLatin1String("dms_type_certificate") ? QStringLiteral("Certificate") : QStringLiteral("Lab test report");
}

void BM_ArchiveFilter(benchmark::State& state) {
    QList<DmsDocumentItem> documents;
    QStringList lines;
    const QString types[] = {QStringLiteral("CERTIFICATE"), QStringLiteral("LAB_TEST_REPORT"), QStringLiteral("MEMO")};
    for (int i = 0; i < 10000; ++i) {
        DmsDocumentItem item;
        item.documentCode = QStringLiteral("DOC-%1").arg(i, 5, 10, QLatin1Char('0'));
        item.documentType = types[i % 3];
        item.status = i % 2 == 0 ? QStringLiteral("LOCKED") : QStringLiteral("DRAFT");
        // The factor is 64-bit, so the product does not overflow for 10,000 documents and each one
        // gets a different text: 0 for i = 0, 9e3779b1 for i = 1.
        item.versionHash = QString::number(quint64(i) * 2654435761ULL, 16);
        // The line joins the document's code, type, hash and type label, so one filter call looks
        // through them all. The spaces keep a search without spaces from matching across two of
        // them. It has to be built before the item is moved into the list.
        lines << item.documentCode + u' ' + item.documentType + u' ' + item.versionHash + u' ' +
                     DmsArchiveRules::typeLabel(item.documentType, archiveLabel);
        documents << std::move(item);
    }
    // doc-01 finds the 1,000 documents DOC-01000 to DOC-01999, and CERTIF finds those of type
    // CERTIFICATE, every third one. The first is lower case against upper-case codes, so the
    // archive's search has to ignore case to agree with the filter.
    const QStringList searches{QStringLiteral("doc-01"), QStringLiteral("CERTIF")};
    double archiveNs = 0, baselineNs = 0;
    for (auto _ : state) {
        for (const QString& search : searches) {
            auto start = Clock::now();
            const auto visible = DmsArchiveRules::visibleDocuments(documents, DmsArchiveRules::kAll, search, archiveLabel);
            // Counted over all documents, not over the visible ones, so the total must stay 10,000
            // whatever the search. The baseline has no matching step, which means the ratio
            // carries this cost too.
            const auto counts = DmsArchiveRules::countsOf(documents);
            archiveNs += nsSince(start);

            start = Clock::now();
            const QStringList expected = lines.filter(search, Qt::CaseInsensitive);
            baselineNs += nsSince(start);
            if (visible.size() != expected.size() || visible.isEmpty() || counts.all != documents.size()) {
                state.SkipWithError("the archive's search found other documents");
                return;
            }
        }
    }
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations() * searches.size()), "ms", "archive_filter_ms", archiveNs,
                                        "archive_ratio", baselineNs);
}
BENCHMARK(BM_ArchiveFilter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
