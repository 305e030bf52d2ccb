// One character typed into the English name of a 100-field definition with
// every builder view updated (keystroke_us), set against the bare work of the
// same change: copyWith and validate of the definition plus setText on as
// many plain labels as the views change (bare_us); ratio is their quotient.
// Each typed character is taken back untimed, so the name keeps its length.
// widgets_created counts widgets made per keystroke (the views update in place).
//
// results_keystroke_us: one character typed into the clinical significance of
// a definition with 200 reference ranges, the results tab and the builder
// updated; results_bare_us: the capability read, toJson and copyWith of the
// same change; results_ratio and results_widgets_created as above.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/capability_panels/capability_panel_registration.h"
#include "platform/dynamic_builder/capability_panels/dynamic_test_results_panel.h"
#include "platform/dynamic_builder/models/capabilities/test_results_capability_dto.h"
#include "platform/dynamic_builder/presentation/demo_definition.h"
#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"
#include "platform/dynamic_builder/presentation/dynamic_general_info_panel.h"
#include "platform/dynamic_builder/validation/dynamic_definition_validator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace nuvra::dynamic_builder;

// Labels a keystroke changes: title, status-bar state, field count, counts.
constexpr int kChangedLabels = 6;

DynamicDefinitionDTO hundredFields() {
    DynamicDefinitionDTO d = demoDefinition(QDateTime::currentDateTime());
    const auto first = d.fields.front();
    d.fields.clear();
    for (int i = 0; i < 100; ++i) {
        auto f = first;
        f.fieldCode = QStringLiteral("F%1").arg(i);
        f.nameEn = QStringLiteral("Field %1").arg(i);
        d.fields.append(f);
    }
    d.capabilitiesData = Json::object();
    return d;
}

double bareUs(const DynamicDefinitionDTO& start, int keystrokes) {
    std::vector<std::unique_ptr<QLabel>> labels;
    for (int i = 0; i < kChangedLabels; ++i) labels.push_back(std::make_unique<QLabel>());
    DynamicDefinitionDTO d = start;
    return nuvra::bench::meanStepUs(
        keystrokes,
        [&] {
            d = d.copyWith({.nameEn = d.nameEn + QLatin1Char('x')});
            const auto issues = DynamicDefinitionValidator::validate(d);
            for (auto& label : labels) label->setText(d.nameEn + QString::number(issues.size()));
        },
        [&] { d = d.copyWith({.nameEn = d.nameEn.chopped(1)}); });
}

// The toolkit's own share: the same keystroke into a shown line edit that nothing listens to.
double lineEditUs(const QString& text, int keystrokes) {
    QLineEdit edit(text);
    edit.show();
    edit.setFocus();
    edit.end(false);
    QCoreApplication::processEvents();
    return nuvra::bench::meanStepUs(
        keystrokes, [&] { QTest::keyClick(&edit, Qt::Key_X); }, [&] { QTest::keyClick(&edit, Qt::Key_Backspace); });
}

// The builder over `definition` with every capability's plugin, shown at a desktop size.
std::unique_ptr<DynamicDefinitionBuilderPage> shownBuilder(const DynamicDefinitionDTO& definition) {
    DynamicDefinitionBuilderParams params;
    params.definition = definition;
    params.plugins = builderCapabilityPlugins();
    auto page = std::make_unique<DynamicDefinitionBuilderPage>(std::move(params));
    page->resize(1280, 800);
    page->show();
    return page;
}

void keystroke(benchmark::State& state) {
    const DynamicDefinitionDTO definition = hundredFields();
    const auto shown = shownBuilder(definition);
    DynamicDefinitionBuilderPage& page = *shown;
    QCoreApplication::processEvents();
    auto* general = static_cast<DynamicGeneralInfoPanel*>(page.panel(QStringLiteral("general")));
    QLineEdit* name = general->field(DynamicGeneralInfoPanel::nameEn)->lineEdit();
    name->setFocus();
    name->end(false);

    const auto widgetsBefore = page.findChildren<QWidget*>().size();
    const nuvra::bench::TimedSteps typed = nuvra::bench::timeEachIteration(
        state, [&](qint64) { QTest::keyClick(name, Qt::Key_X); },
        // Untimed: keeps the name at a real length rather than hundreds of characters.
        [&] { QTest::keyClick(name, Qt::Key_Backspace); });
    const auto widgetsAfter = page.findChildren<QWidget*>().size();
    const int bareRuns = int(std::max<qint64>(typed.steps, 10));
    nuvra::bench::reportAgainstBare(state, "", "keystroke", typed.meanUs, bareUs(definition, bareRuns),
                                    double(widgetsAfter - widgetsBefore) / double(typed.steps));
    state.counters["line_edit_us"] = lineEditUs(definition.nameEn, bareRuns);
}

BENCHMARK(keystroke)->Unit(benchmark::kMicrosecond)->Iterations(300);

DynamicDefinitionDTO twoHundredRanges() {
    DynamicDefinitionDTO d = demoDefinition(QDateTime::currentDateTime());
    TestResultsCapabilityDTO results;
    for (int i = 0; i < 200; ++i) {
        DynamicReferenceRangeDTO range;
        range.id = QStringLiteral("range-%1").arg(i);
        range.targetFieldCode = d.fields[i % d.fields.size()].fieldCode;
        range.normalLow = 10 + i % 7;
        range.normalHigh = 20 + i % 5;
        range.criticalHigh = 40;
        range.applicability.sex = i % 2 ? QStringLiteral("MALE") : QStringLiteral("FEMALE");
        range.applicability.ageMin = 18;
        results.referenceRanges.append(range);
    }
    results.clinicalSignificance = QStringLiteral("Reference intervals by age and sex");
    d.capabilitiesData = Json::object();
    d.capabilitiesData["test_results"] = results.toJson();
    return d;
}

double resultsBareUs(const DynamicDefinitionDTO& start, int keystrokes) {
    DynamicDefinitionDTO d = start;
    return nuvra::bench::meanStepUs(
        keystrokes,
        [&] {
            TestResultsCapabilityDTO results = TestResultsCapabilityDTO::fromJson(d.capabilitiesData["test_results"]);
            results.clinicalSignificance += QLatin1Char('x');
            Json capabilities = d.capabilitiesData;
            capabilities["test_results"] = results.toJson();
            d = d.copyWith({.capabilitiesData = std::move(capabilities)});
        },
        [] {});
}

void resultsKeystroke(benchmark::State& state) {
    registerCapabilityPanels();
    const DynamicDefinitionDTO definition = twoHundredRanges();
    const auto shown = shownBuilder(definition);
    DynamicDefinitionBuilderPage& page = *shown;
    page.jumpToTab(QStringLiteral("test_results"));
    QCoreApplication::processEvents();
    auto* results = static_cast<DynamicTestResultsPanel*>(page.panel(QStringLiteral("test_results")));
    QPlainTextEdit* text = results->significanceField()->textEdit();
    text->setFocus();
    text->moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();

    const auto widgetsBefore = page.findChildren<QWidget*>().size();
    const nuvra::bench::TimedSteps typed = nuvra::bench::timeEachIteration(
        state, [&](qint64) { QTest::keyClick(text, Qt::Key_X); }, [&] { QTest::keyClick(text, Qt::Key_Backspace); });
    QCoreApplication::processEvents();
    const auto widgetsAfter = page.findChildren<QWidget*>().size();
    nuvra::bench::reportAgainstBare(state, "results_", "keystroke", typed.meanUs,
                                    resultsBareUs(definition, int(std::max<qint64>(typed.steps, 10))),
                                    double(widgetsAfter - widgetsBefore) / double(typed.steps));
}

BENCHMARK(resultsKeystroke)->Unit(benchmark::kMicrosecond)->Iterations(100);

}  // namespace

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
