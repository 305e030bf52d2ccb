// DraftUpdate: one tone edit of the theme editor's draft on the built-in
// blue theme (a light and a dark variant) with five colour families, set
// against a bare copy of that package's JSON in the same run. `ratio` is the
// edit's time over the copy's.
// PreviewApply: a preview frame re-themed in place (palette, font, sheet,
// control tokens and direction) on the preview page's sample screen, set
// against a bare setStyleSheet of the same sheets on an identical subtree.
// `ratio` is the frame's time over the bare one's; `app_sheet_applies`
// counts style sheets set on the application meanwhile.
// ComponentsTyping: twenty keystrokes (press and release, sent to the focused
// colour field of the components tab in its active window) within the tab's
// quiet time, then the quiet time passing (its one compilation), set against
// one bare compilation of the same metadata. `ratio` is the typing's time
// over the bare compilation's; `keystrokes_ms` is the part before the quiet
// time passes, `compile_round_ms` the rest (the tab compiles in a session of
// its own, which keeps what the keystrokes did not change; the base is the
// stateless compiler); `focused` and `typed_text_ok` check that the keys reached the
// field. `plain_box_keystrokes_ms` is the same typing into a bare QLineEdit
// with the box's style sheet, and `plain_box_ratio` the ratio that alone
// would give.

#include "bench/run_benchmarks.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/shared/theme_preview_scope.h"
#include "modules/enterprise_admin/theme/presentation/tabs/color_token_field.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_components_tab.h"
#include "modules/enterprise_admin/theme/presentation/theme_preview_canvas.h"
#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/applier/visual_theme_style_sheet.h"
#include "platform/theme/catalog/built_in_themes.h"
#include "platform/theme/compiler/theme_compiler.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>

#include <memory>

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

constexpr int kApplies = 40;

// A shown frame holding one sample screen.
std::unique_ptr<QWidget> sampleSubtree(QWidget* frame) {
    auto window = std::make_unique<QWidget>();
    auto* line = new QVBoxLayout(window.get());
    frame->setParent(window.get());
    line->addWidget(frame);
    auto* inner = new QVBoxLayout(frame);
    inner->addWidget(new ThemePreviewCanvas(frame));
    window->resize(960, 640);
    window->show();
    QCoreApplication::processEvents();
    return window;
}

void BM_PreviewApply(benchmark::State& state) {
    const theme::CompiledThemePackage compiled =
        theme::ThemeCompiler::standard().compile(theme::BuiltInThemes::createOfficialBlueTheme());
    const theme::VisualTheme themes[] = {
        ThemePreviewScope::buildPreviewTheme(compiled, theme::Brightness::light, QStringLiteral("en")),
        ThemePreviewScope::buildPreviewTheme(compiled, theme::Brightness::dark, QStringLiteral("en"))};
    const QString sheets[] = {theme::styleSheetFor(themes[0]), theme::styleSheetFor(themes[1])};
    double scoped = 0, bare = 0;
    int appSheets = 0;
    for (auto _ : state) {
        {
            auto* plain = new QWidget;
            const auto window = sampleSubtree(plain);
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kApplies; ++i) {
                plain->setStyleSheet(sheets[i % 2]);
                QCoreApplication::processEvents();
            }
            bare = timer.nsecsElapsed() / 1e6;
        }
        {
            auto* scope = new ThemePreviewScope;
            const auto window = sampleSubtree(scope);
            const int before = theme::VisualThemeApplier::styleSheetApplications();
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kApplies; ++i) {
                scope->setPreviewTheme(themes[i % 2]);
                scope->setPreviewDirection(i % 2 ? Qt::RightToLeft : Qt::LeftToRight);
                QCoreApplication::processEvents();
            }
            scoped = timer.nsecsElapsed() / 1e6;
            appSheets = theme::VisualThemeApplier::styleSheetApplications() - before;
        }
    }
    state.counters["preview_ms"] = scoped;
    state.counters["bare_sheet_ms"] = bare;
    state.counters["ratio"] = bare > 0 ? scoped / bare : 0;
    state.counters["app_sheet_applies"] = appSheets;
}
BENCHMARK(BM_PreviewApply)->Name("PreviewApply")->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// One keystroke as the window system brings it to the focused field: the
// press, which Qt first offers to shortcuts, and the release.
void typeDigit(QWidget* focused, int digit) {
    const QString text = QString::number(digit);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + digit, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focused, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_0 + digit, Qt::NoModifier, text);
    QCoreApplication::sendEvent(focused, &release);
}

// The same keystrokes into a bare QLineEdit styled like the tab's box, in
// its own active window: what the typing costs before any handler runs.
double plainBoxKeystrokesMs(const QString& styleSheet, int keystrokes, int rounds) {
    QLineEdit box;
    box.setStyleSheet(styleSheet);
    box.show();
    box.activateWindow();
    box.setFocus();
    for (int i = 0; i < 10 && !box.hasFocus(); ++i) QCoreApplication::processEvents();
    if (QApplication::focusWidget() != &box) return -1;
    double total = 0;
    for (int round = 0; round < rounds; ++round) {
        box.clear();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < keystrokes; ++i) typeDigit(&box, i % 10);
        total += timer.nsecsElapsed() / 1e6;
    }
    return total / std::max(1, rounds);
}

void BM_ComponentsTyping(benchmark::State& state) {
    constexpr int kKeystrokes = 20;
    auto draft = std::make_shared<ThemeDraftEditingState>(packageOfFiveFamilies());
    ManualClock clock;
    EditorComponentsTab* tab = nullptr;
    auto owned = std::make_unique<EditorComponentsTab>(
        draft,
        [&tab] {
            if (tab) tab->render();
        },
        nullptr, &clock);
    tab = owned.get();
    tab->resize(1100, 900);
    tab->show();
    QLineEdit* line = tab->colorField(QStringLiteral("card.border"))->lineEdit();
    // The user's window is active and the caret is in the field.
    tab->activateWindow();
    line->setFocus();
    for (int i = 0; i < 10 && !line->hasFocus(); ++i) QCoreApplication::processEvents();
    const bool focused = line->hasFocus() && QApplication::focusWidget() == line;
    const int before = tab->compilationCount();
    double typing = 0, bare = 0, keys = 0;
    int rounds = 0;
    for (auto _ : state) {
        line->clear();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kKeystrokes; ++i) typeDigit(line, i % 10);
        keys += timer.nsecsElapsed() / 1e6;
        clock.advance(std::chrono::milliseconds(EditorComponentsTab::kQuietMs));
        typing += timer.nsecsElapsed() / 1e6;
        const theme::ThemeMetadata metadata = draft->package().metadata;
        timer.restart();
        benchmark::DoNotOptimize(theme::ThemeCompiler::standard().compile(metadata));
        bare += timer.nsecsElapsed() / 1e6;
        ++rounds;
    }
    typing /= std::max(1, rounds);
    bare /= std::max(1, rounds);
    keys /= std::max(1, rounds);
    const bool typedIntoTab = line->text() == QStringLiteral("01234567890123456789");
    const double plainBox = plainBoxKeystrokesMs(line->styleSheet(), kKeystrokes, rounds);
    state.counters["typing_ms"] = typing;
    state.counters["keystrokes_ms"] = keys;
    state.counters["keystroke_us"] = keys * 1000 / kKeystrokes;
    state.counters["compile_round_ms"] = typing - keys;
    state.counters["bare_compile_ms"] = bare;
    state.counters["compilations_per_round"] = double(tab->compilationCount() - before) / std::max(1, rounds);
    state.counters["focused"] = focused ? 1 : 0;
    state.counters["typed_text_ok"] = typedIntoTab ? 1 : 0;
    state.counters["plain_box_keystrokes_ms"] = plainBox;
    state.counters["plain_box_ratio"] = bare > 0 ? (plainBox + bare) / bare : 0;
    state.counters["ratio"] = bare > 0 ? typing / bare : 0;
}
BENCHMARK(BM_ComponentsTyping)->Name("ComponentsTyping")->Iterations(20)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return nuvra::bench::runBenchmarks<QApplication>(argc, argv); }
