// One value entered into the live preview of a definition with 60 fields,
// 30 formulas and 40 reference ranges, with its value boxes and chips updated
// (recompute_us), set against the bare work of the same change: the preview's
// computation (context, ordering, evaluation, range statuses) plus setText on
// as many plain labels as the preview updates (bare_us); ratio is their
// quotient. widgets_created counts widgets made per entered value.

#include "bench/bench_timing.h"
#include "bench/run_benchmarks.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/presentation/dynamic_live_preview_panel.h"
#include "platform/dynamic_builder/presentation/live_preview_computation.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <memory>
#include <vector>

namespace {

using namespace nuvra::dynamic_builder;
using nuvra::toStdString;

// The definition gets this many input fields and as many calculated ones, 60 fields in all. The
// ranges are one per input plus a second one for the first ten, 30 + 10 = 40.
constexpr int kInputs = 30;
// Per input a range chip and a status chip; per calculated field a value box.
constexpr int kChangedLabels = 3 * kInputs;

// Inputs F0 to F29 are appended first and the calculated fields C0 to C29 after them; the codes
// tie the parts together, since ranges and formulas refer to fields by code alone. A calculated
// field gets no range here, which the label count in kChangedLabels relies on.
DynamicDefinitionDTO sixtyFields() {
    DynamicDefinitionDTO d;
    d.nameEn = QStringLiteral("Panel");
    Json formulas = Json::array();
    Json ranges = Json::array();
    for (int i = 0; i < kInputs; ++i) {
        DynamicFieldDefinitionDTO input;
        input.fieldCode = QStringLiteral("F%1").arg(i);
        input.nameEn = QStringLiteral("Input %1").arg(i);
        input.dataType = QStringLiteral("DECIMAL");
        input.unit = QStringLiteral("mg/dL");
        d.fields.append(input);
        ranges.push_back(Json{{"target_field_code", toStdString(input.fieldCode)}, {"normal_low", 10}, {"normal_high", 20}});
        // F0 to F9 carry two ranges for the same field code, the second with the status
        // DEPRECATED, so the range work has to deal with more than one candidate per field.
        if (i < 10) {
            ranges.push_back(
                Json{{"target_field_code", toStdString(input.fieldCode)}, {"status", "DEPRECATED"}, {"normal_low", 1}});
        }
    }
    for (int i = 0; i < kInputs; ++i) {
        DynamicFieldDefinitionDTO calculated;
        calculated.fieldCode = QStringLiteral("C%1").arg(i);
        calculated.dataType = QStringLiteral("CALCULATED");
        calculated.unit = QStringLiteral("%");
        d.fields.append(calculated);
        FormulaDefinitionDTO formula;
        formula.targetFieldCode = calculated.fieldCode;
        // The modulo wraps the second operand, so the last formula is [F29] * 2 + [F0] and no
        // formula names a field that does not exist. Each input therefore feeds two formulas: a
        // new F0 changes the operands of C0 and of C29.
        formula.expressionAst = FormulaParser::parse(QStringLiteral("[F%1] * 2 + [F%2]").arg(i).arg((i + 1) % kInputs));
        formulas.push_back(formula.toJson());
    }
    d.capabilitiesData = Json{{"formulas", std::move(formulas)}, {"test_results", Json{{"reference_ranges", std::move(ranges)}}}};
    return d;
}

// Returns the mean microseconds per entry. Formulas and ranges are collected before the timer
// starts, so only the computation and the label texts are timed. The labels are never shown and so
// cost no painting. The result is divided by entries, which must be above zero.
double bareUs(const DynamicDefinitionDTO& definition, int entries) {
    std::vector<std::unique_ptr<QLabel>> labels;
    for (int i = 0; i < kChangedLabels; ++i) labels.push_back(std::make_unique<QLabel>());
    const auto formulas = live_preview::collectFormulas(definition);
    const auto ranges = live_preview::collectReferenceRanges(definition);
    live_preview::EnteredValues entered;
    QElapsedTimer timer;
    timer.start();
    for (int k = 0; k < entries; ++k) {
        // The value runs from 0 to 29 and then starts again, so two successive entries always
        // differ.
        entered.insert(QStringLiteral("F0"), double(k % 30));
        const auto outcome = live_preview::compute(definition, formulas, ranges, entered);
        // Labels are handed out in field order, starting again at the first for each entry. A
        // field with an evaluation takes two, any other takes one. When the 30 inputs are
        // evaluated and the 30 calculated fields are not, that is 30 * 2 + 30 = 90, exactly
        // kChangedLabels. The index is not checked, so giving calculated fields ranges means
        // raising that constant too.
        int next = 0;
        for (const auto& field : definition.fields) {
            if (outcome.evaluations.contains(field.fieldCode)) {
                const auto& evaluation = outcome.evaluations[field.fieldCode];
                labels[next++]->setText(evaluation.referenceRangeString());
                labels[next++]->setText(evaluation.status.wireValue());
            } else {
                labels[next++]->setText(live_preview::calculatedValueText(
                    live_preview::calculatedValue(outcome.context, field.fieldCode), field.unit));
            }
        }
    }
    return double(timer.nsecsElapsed()) / 1e3 / entries;
}

// The panel is given its definition, shown and run through the event loop once before anything is
// counted or timed, so building it is not charged to the entered values.
void recompute(benchmark::State& state) {
    const DynamicDefinitionDTO definition = sixtyFields();
    DynamicLivePreviewPanel panel;
    panel.resize(500, 900);
    panel.setDefinition(definition, false);
    panel.show();
    QCoreApplication::processEvents();

    // findChildren sees the widgets alive at that moment, so the difference to widgetsAfter is a
    // net growth: 0 when the panel updates its widgets in place, 1 per step when every entry
    // leaves one more behind.
    const auto widgetsBefore = panel.findChildren<QWidget*>().size();
    const nuvra::bench::TimedSteps entered = nuvra::bench::timeEachIteration(
        state,
        [&](qint64 done) {
            // The same 0 to 29 cycle as in bareUs. Running the event loop in this step gives work
            // that the panel posted a chance to run before the next value arrives.
            panel.enterValue(QStringLiteral("F0"), double(done % 30));
            QCoreApplication::processEvents();
        },
        [] {});
    const auto widgetsAfter = panel.findChildren<QWidget*>().size();
    // The bare run repeats as many entries as the panel took, but at least 10: 300 steps give 300
    // entries, 3 steps give 10. The floor also keeps bareUs from dividing by zero.
    nuvra::bench::reportAgainstBare(state, "", "recompute", entered.meanUs,
                                    bareUs(definition, int(std::max<qint64>(entered.steps, 10))),
                                    double(widgetsAfter - widgetsBefore) / double(entered.steps));
}

BENCHMARK(recompute)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

// The panel and the labels are widgets, which need a QApplication rather than a QCoreApplication.
int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
