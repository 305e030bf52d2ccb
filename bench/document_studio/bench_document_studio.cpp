// The document studio's validators on what the canvas hands over: a canonical
// document of 5 MiB with 200 bound report objects spread over the header, the
// body and table cells (validate_ms for the schema validator), against a
// compact dump plus parse of the same document in the same run; goal:
// validate_ratio at most 3. And one full selectionChange payload
// (selection_parse_us) against parsing its text; goal: selection_ratio at most 2.
// And the canvas's report of 200 report objects reconciled into canonical
// bindings (reconcile_us) against parsing the report's text; goal:
// reconcile_ratio at most 3.
// And the ribbon with all nine tabs built following a stream of selection
// changes that enter and leave a table (sync_us per change: the tab sync and
// every bound item resolved again, painting left to the event loop), against
// calling setEnabled and setVisible with the states the items resolved to on
// as many bare tool buttons; goal: sync_ratio at most 3.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "nuvra_documents/src/capabilities/document_studio_pins.h"
#include "nuvra_documents/src/capabilities/studio_capability.h"
#include "nuvra_documents/src/contracts/document_studio_schema_validator.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/frame/nuvra_document_studio_ribbon.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "platform/reporting/document_studio/binding/authoring/document_binding_runtime_reconciler.h"
#include "testing/document_studio/studio_session.h"

#include <QApplication>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <set>
#include <string>

namespace {

using namespace nuvra;
using namespace nuvra::documents;

constexpr int kBindings = 200;
constexpr std::size_t kDocumentBytes = 5 * 1024 * 1024;

Json reportObject(const std::string& id) {
    return Json::array({{{"value", "\u200b"}, {"controlId", id}, {"controlComponent", "PREFIX"}, {"reportObjectKind", "SCALAR"}},
                        {{"value", "1,250.00"}, {"controlId", id}, {"bold", true}},
                        {{"value", "\u200b"}, {"controlId", id}, {"controlComponent", "POSTFIX"}}});
}

Json binding(const std::string& id) {
    return {{"id", id},
            {"canvasControlId", id},
            {"savedQueryRef", "3f2b8c1e-4d5a-4b6c-8d7e-9f0a1b2c3d4e"},
            {"kind", "SCALAR"},
            {"cardinality", "ONE"},
            {"fieldMappings", Json::array({{{"sourceField", "total"}, {"targetRole", "value"}}})},
            {"displayConfig", {{"presentation", "INLINE"}, {"style", {{"font", {{"size", 12}, {"family", "Cairo"}}}}}}},
            {"bindingSpec", {{"specVersion", "1.0"}, {"objectId", id}}}};
}

// Paragraph runs of Arabic and Latin text up to just under the size limit.
Json canonicalDocument() {
    Json header = Json::array();
    Json main = Json::array();
    Json cells = Json::array();
    Json bindings = Json::array();
    for (int index = 0; index < kBindings; ++index) {
        const std::string id = "rb-" + std::to_string(index);
        bindings.push_back(binding(id));
        Json elements = reportObject(id);
        elements.push_back({{"value", " "}});
        if (index % 3 == 2) {
            cells.push_back({{"value", std::move(elements)}});
            continue;
        }
        Json& target = index % 3 == 0 ? header : main;
        for (Json& element : elements) target.push_back(std::move(element));
    }
    Json rows = Json::array();
    for (std::size_t start = 0; start < cells.size(); start += 8) {
        Json row = Json::array();
        for (std::size_t index = start; index < std::min(start + 8, cells.size()); ++index) row.push_back(cells[index]);
        rows.push_back({{"tdList", std::move(row)}});
    }
    main.push_back({{"type", "table"}, {"trList", std::move(rows)}});
    Json document = {
        {"schemaId", "nuvra.document-studio"},
        {"schemaVersion", 1},
        {"editor", {{"engine", "@velmora/canvas-editor"}, {"engineVersion", "0.9.137"}, {"value", {{"header", header}}}}},
        {"layout", {{"paper", "A4"}}},
        {"bindings", std::move(bindings)}};
    const Json paragraph = {{"value", "تقرير الأداء الشهري للمختبر — monthly laboratory performance report. "}, {"size", 14}};
    const std::size_t paragraphBytes = paragraph.dump().size() + 1;
    std::size_t size = document.dump().size() + main.dump().size() + 10;
    while (size + paragraphBytes < kDocumentBytes) {
        main.push_back(paragraph);
        size += paragraphBytes;
    }
    document["editor"]["value"]["main"] = std::move(main);
    return document;
}

const char* const kSelectionPayload = R"({"seq": 42,
  "formatting": {"bold": true, "italic": "mixed", "underline": false, "strikeout": false, "superscript": false,
    "subscript": false, "fontFamily": "Cairo", "fontSize": 14.5, "color": "#1A2B3C", "highlight": {"state": "mixed"},
    "alignment": "alignment", "headingLevel": "second", "listType": "ol", "checklist": null, "lineSpacing": 1.5,
    "firstLineIndent": 12, "leftIndent": 0, "direction": "rtl", "canUndo": true, "canRedo": false, "isPainterActive": false},
  "context": {"isTable": true, "trIndex": 3, "tdIndex": 1, "tableId": "t-9", "isImage": false, "isControl": true,
    "controlId": "rb-7", "activeZone": "main", "isReportObject": true, "reportObjectKind": "SCALAR",
    "reportObjectPresentation": "CARD", "reportObjectGroupId": "g-2"}})";

using Clock = std::chrono::steady_clock;

using nuvra::bench::nsSince;

void BM_ValidateCanonicalDocument(benchmark::State& state) {
    const Json document = canonicalDocument();
    double validateNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto validated = DocumentStudioSchemaValidator::validateJson(document);
        benchmark::DoNotOptimize(validated.bindings().size());
        validateNs += nsSince(start);
        if (validated.bindings().size() != kBindings) {
            state.SkipWithError("the validator lost bindings");
            return;
        }

        start = Clock::now();
        const auto reparsed = parseJson(document.dump());
        benchmark::DoNotOptimize(reparsed.has_value());
        baselineNs += nsSince(start);
    }
    state.counters["document_bytes"] = double(document.dump().size());
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "ms", "validate_ms", validateNs, "validate_ratio",
                                        baselineNs);
}
BENCHMARK(BM_ValidateCanonicalDocument)->Unit(benchmark::kMillisecond);

void BM_ParseSelectionChange(benchmark::State& state) {
    const std::string text = kSelectionPayload;
    const Json payload = Json::parse(text);
    double parseNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto selection = EditorSelectionState::fromPayload(payload);
        benchmark::DoNotOptimize(selection.isReportObject);
        parseNs += nsSince(start);

        start = Clock::now();
        const auto parsed = parseJson(text);
        benchmark::DoNotOptimize(parsed.has_value());
        baselineNs += nsSince(start);
    }
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "us", "selection_parse_us", parseNs, "selection_ratio",
                                        baselineNs);
}
BENCHMARK(BM_ParseSelectionChange)->Unit(benchmark::kMicrosecond);

void BM_ReconcileReport(benchmark::State& state) {
    Json bindings = Json::array();
    for (int index = 0; index < kBindings; ++index) bindings.push_back(binding("rb-" + std::to_string(index)));
    const Json payload{{"bindings", bindings}, {"deletedControlIds", Json::array()}, {"clonedObjectIds", Json::object()}};
    const std::string text = payload.dump();
    const DocumentStudioBridgeEvent event{QStringLiteral("reportObjectsChanged"), payload};
    double reconcileNs = 0, baselineNs = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        const auto reconciled = reporting::DocumentBindingRuntimeReconciler::parse(event);
        benchmark::DoNotOptimize(reconciled.has_value());
        reconcileNs += nsSince(start);
        if (!reconciled || reconciled->size() != kBindings) {
            state.SkipWithError("the reconciler lost bindings");
            return;
        }

        start = Clock::now();
        const Json parsed = Json::parse(text);
        benchmark::DoNotOptimize(parsed.size());
        baselineNs += nsSince(start);
    }
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "us", "reconcile_us", reconcileNs, "reconcile_ratio",
                                        baselineNs);
}
BENCHMARK(BM_ReconcileReport)->Unit(benchmark::kMicrosecond);

// A canvas offering every command this version knows, under this build's pins.
Json everyCommandHandshake() {
    std::set<std::string> commands;
    for (int index = 0; index < kStudioCapabilityCount; ++index)
        for (std::string_view command : canonicalCommands(static_cast<StudioCapability>(index))) commands.emplace(command);
    return Json{{"engineVersion", DocumentStudioPins::engineVersion().toStdString()},
                {"engineBuildId", DocumentStudioPins::engineBuildId().toStdString()},
                {"assetHash", DocumentStudioPins::assetHash().toStdString()},
                {"protocolVersion", DocumentStudioPins::protocolVersion().toStdString()},
                {"registryVersion", DocumentStudioPins::registryVersion().toStdString()},
                {"supportedSemanticCommands", commands},
                {"features", {{"rtl", true}, {"pagination", false}}}};
}

// The caret in cell `cell` of a table, or (cell < 0) in plain text.
Json caretContext(int cell) {
    if (cell < 0) return Json::object();
    return Json{{"isTable", true}, {"trIndex", 0}, {"tdIndex", cell}, {"tableId", "t1"}};
}

void BM_RibbonSync(benchmark::State& state) {
    nuvra::testing::StudioSession session;
    session.becomeReady(everyCommandHandshake());
    NuvraDocumentStudioRibbon ribbon(session.controller, DocumentStudioConfiguration::defaults(), {});
    ribbon.resize(1280, ribbon.height());
    ribbon.show();
    // Every tab built: the six main ones, then the chart, table and picture tabs.
    for (int index = 0; index < 6; ++index) ribbon.tabBar()->setCurrentIndex(index);
    session.select(Json::object(), Json{{"isReportObject", true},
                                        {"controlId", "rb-1"},
                                        {"reportObjectKind", "CHART"},
                                        {"reportObjectPresentation", "CHART"}});
    Json imageInTable = caretContext(0);
    imageInTable["isImage"] = true;
    session.select(Json::object(), imageInTable);
    ribbon.tabBar()->setCurrentIndex(7);
    QCoreApplication::processEvents();
    const QStringList ids{"home", "insert",           "layout",           "review",          "view",
                          "data", "contextual_chart", "contextual_table", "contextual_image"};
    for (const QString& id : ids) {
        if (!ribbon.builtContent(id)) {
            state.SkipWithError("a tab was not built");
            return;
        }
    }
    const QList<RibbonIconButton*> bound = ribbon.findChildren<RibbonIconButton*>();
    const int items = int(bound.size());

    QWidget bare;
    auto* column = new QVBoxLayout(&bare);
    std::vector<QToolButton*> buttons;
    for (int i = 0; i < items; ++i) {
        buttons.push_back(new QToolButton(&bare));
        column->addWidget(buttons.back());
    }
    bare.show();
    QCoreApplication::processEvents();

    // Cells 0, 1, then out of the table, and again: the tab list changes on
    // two changes of three.
    const int stream[] = {0, 1, -1};
    double syncNs = 0, baselineNs = 0;
    std::size_t step = 0;
    for (auto _ : state) {
        const int cell = stream[step++ % std::size(stream)];
        Json change{{"seq", ++session.seq}, {"formatting", Json::object()}, {"context", caretContext(cell)}};
        // The change is handled as it arrives; painting waits for the event loop, outside both timings.
        auto start = Clock::now();
        session.canvas.raise(QStringLiteral("selectionChange"), std::move(change));
        syncNs += nsSince(start);
        QCoreApplication::processEvents();

        // The bare buttons take the states the ribbon's items resolved to.
        std::vector<std::pair<bool, bool>> states;
        for (RibbonIconButton* item : bound) states.emplace_back(item->actionState().enabled, item->actionState().visible);
        start = Clock::now();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->setEnabled(states[i].first);
            buttons[i]->setVisible(states[i].second);
        }
        baselineNs += nsSince(start);
        QCoreApplication::processEvents();
    }
    if (ribbon.replacements() < 2) state.SkipWithError("the tab list never followed the selection");
    state.counters["items"] = items;
    nuvra::bench::reportAgainstBaseline(state, double(state.iterations()), "us", "sync_us", syncNs, "sync_ratio", baselineNs);
}
BENCHMARK(BM_RibbonSync)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
