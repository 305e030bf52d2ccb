// Building and applying the visual theme to a window of 200 widgets,
// switching between a light and a dark theme on every iteration.
#include "bench/run_benchmarks.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/applier/visual_theme_style_sheet.h"
#include "platform/theme/compiler/theme_compiler.h"
#include "platform/theme/engine/nuvra_theme_engine.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace nuvra::theme {
namespace {

// Both variants carry the same tokens and differ in id, code and type, so any difference between
// the two compiled themes stems from those fields and not from the palette input.
CompiledThemePackage lightAndDarkPackage() {
    const Json families = {
        {"primary",
         {{"20", "#002D6E"}, {"30", "#00429B"}, {"40", "#2156CB"}, {"80", "#B0C6FF"}, {"90", "#DAE2FF"}, {"100", "#FFFFFF"}}},
        {"neutral", {{"10", "#1A1B20"}, {"90", "#E3E2E9"}, {"99", "#FEFBFF"}}}};
    // The doubled braces make a one-key object; a single pair of braces would give a two-element
    // array instead.
    const Json tokens = {{"palette", {{"materialFamilies", families}}}};
    return ThemeCompiler::standard().compile(
        ThemeMetadata::fromJson({{"id", "bench"},
                                 {"code", "bench"},
                                 {"name", {{"en", "Bench"}}},
                                 {"manifest", {{"id", "bench"}}},
                                 {"variants",
                                  {{{"id", "l"}, {"code", "light"}, {"type", "light"}, {"tokens", tokens}},
                                   {{"id", "d"}, {"code", "dark"}, {"type", "dark"}, {"tokens", tokens}}}}}));
}

// 200 widgets: 40 cards, each with a label, a field, a button and a second
// button or, on every eighth card, a drop-down. Drop-downs are kept few: each
// restyles its hidden popup too (about eight more widgets).
std::unique_ptr<QWidget> windowOf200Widgets() {
    // The window owns the cards and each card its controls through Qt parenting, so releasing this
    // pointer frees the whole tree.
    auto window = std::make_unique<QWidget>();
    auto* grid = new QGridLayout(window.get());
    for (int i = 0; i < 40; ++i) {
        auto* card = new QFrame(window.get());
        // Set before the window is first shown: Qt does not re-evaluate style sheet selectors by
        // itself when a dynamic property changes later.
        card->setProperty(kCardProperty, true);
        auto* layout = new QGridLayout(card);
        layout->addWidget(new QLabel(QStringLiteral("Label %1").arg(i), card), 0, 0);
        layout->addWidget(new QLineEdit(card), 0, 1);
        // True for cards 0, 8, 16, 24 and 32, which gives 5 drop-downs and 35 cancel buttons. The
        // total of 200 counts the 40 card frames but not the window.
        if (i % 8 == 0) {
            auto* combo = new QComboBox(card);
            combo->addItems({QStringLiteral("One"), QStringLiteral("Two")});
            layout->addWidget(combo, 1, 0);
        } else {
            auto* cancel = new QPushButton(QStringLiteral("Cancel"), card);
            cancel->setProperty(kButtonVariantProperty, QStringLiteral("outlined"));
            layout->addWidget(cancel, 1, 0);
        }
        layout->addWidget(new QPushButton(QStringLiteral("Go"), card), 1, 1);
        // Fills eight rows of five; card 13 lands in row 2, column 3.
        grid->addWidget(card, i / 5, i % 5);
    }
    window->resize(1200, 900);
    return window;
}

void BM_BuildAndApplyVisualTheme(benchmark::State& state) {
    const CompiledThemePackage package = lightAndDarkPackage();
    auto window = windowOf200Widgets();
    window->show();
    // Handles the events of the first showing now, so they are not charged to the first theme
    // change.
    QApplication::processEvents();
    VisualThemeApplier::resetForTesting();

    bool dark = false;
    std::int64_t changes = 0;
    double totalMs = 0;
    // Read after the reset, so the difference taken at the end covers just the loop's
    // applications.
    const int appliesBefore = VisualThemeApplier::styleSheetApplications();
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const VisualTheme theme =
            NuvraThemeEngine::buildTheme(dark ? Brightness::dark : Brightness::light, package, QStringLiteral("en"));
        VisualThemeApplier::applyToApplication(theme);
        // Kept inside the timed span so that work the new style sheet posts to the event queue is
        // counted with the change that caused it.
        QApplication::processEvents();
        totalMs += double(timer.nsecsElapsed()) / 1e6;
        // Starting with light, each iteration asks for the other brightness, so no two successive
        // applications use the same theme.
        dark = !dark;
        ++changes;
    }
    // Averages over the changes made; 10 changes with 10 sheet applications would report 1 per
    // change.
    state.counters["apply_ms"] = benchmark::Counter(changes > 0 ? totalMs / double(changes) : 0);
    state.counters["stylesheet_applies"] = benchmark::Counter(
        changes > 0 ? double(VisualThemeApplier::styleSheetApplications() - appliesBefore) / double(changes) : 0);
    VisualThemeApplier::resetForTesting();
}
BENCHMARK(BM_BuildAndApplyVisualTheme)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvra::theme

// Widgets need a live QApplication, hence the template argument.
int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
