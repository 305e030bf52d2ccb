// Theme compilation against a plain JSON parse of the same package.
#include "platform/theme/compiler/theme_compiler.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace nuvra::theme {
namespace {

// Makes thirteen tones whose channels grow linearly with the seed and the tone's position, modulo
// 256, so equal seeds give equal families and every run works on the same input. Seed 1 gives
// #250B05 for tone 0 and #381C1C for tone 10. The seed must not be negative: % would then yield
// negative channels, which do not print as two digits.
Json toneFamily(int seed) {
    Json tones = Json::object();
    int i = 0;
    for (const char* tone : {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "95", "98", "100"}) {
        // Holds exactly the hash sign, six digits and the terminating zero; % 256 keeps each
        // channel within two digits, so nothing is cut off.
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", (seed * 37 + i * 19) % 256, (seed * 11 + i * 17) % 256,
                      (seed * 5 + i * 23) % 256);
        tones[tone] = hex;
        ++i;
    }
    return tones;
}

Json variantTokens(bool dark) {
    Json families = Json::object();
    // The light variant takes seeds 1 to 6 and the dark one 7 to 12, so no seed is used twice in
    // the package.
    int seed = dark ? 7 : 1;
    for (const char* family : {"primary", "secondary", "tertiary", "neutral", "neutralVariant", "error"}) {
        families[family] = toneFamily(seed++);
    }
    // A braced list of pairs that each start with a string becomes an object, while Json::array
    // marks the lists that must stay arrays. Apart from the families, only "extra" depends on the
    // variant.
    return Json{{"palette",
                 {{"materialFamilies", families},
                  {"semantic", {{"success", "#1F9B74"}, {"warning", "#B26A00"}, {"info", "#0277BD"}, {"danger", "#C62828"}}},
                  {"status", {{"success", "#2E7D32"}, {"info", "#0288D1"}}},
                  {"chartColors", Json::array({"#2156CB", "#1F9B74", "#B26A00", "#C62828", "#6A1B9A", "#00838F"})},
                  {"heatmap", Json::array({"#E3F2FD", "#90CAF9", "#1E88E5", "#0D47A1"})}}},
                {"typography",
                 {{"fontFamilies", {{"primary", {{"ar", "Noto Sans Arabic"}, {"en", "Roboto"}, {"default", "Roboto"}}}}},
                  {"fontScale", 1.0},
                  {"sizes", {{"xs", 11}, {"sm", 12}, {"md", 14}, {"lg", 16}, {"xl", 20}, {"xxl", 24}}},
                  {"weights", {{"regular", 400}, {"medium", 500}, {"bold", 700}}},
                  {"styles",
                   {{"title", {{"size", "xl"}, {"weight", "bold"}, {"lineHeight", 1.3}}},
                    {"body", {{"size", "md"}, {"weight", "regular"}, {"lineHeight", 1.5}}},
                    {"label", {{"size", "sm"}, {"weight", "medium"}}},
                    {"caption", {{"size", "xs"}, {"weight", "regular"}}}}}}},
                {"shape",
                 {{"radius", {{"sm", 4}, {"md", 8}, {"lg", 12}, {"circular", 999}}},
                  {"elevation", {{"sm", 1}, {"md", 2}, {"lg", 6}}},
                  {"borders", {{"width", 1}}},
                  {"shadows", {{"card", {{"x", 0}, {"y", 2}, {"blur", 6}, {"color", "#00000022"}}}}}}},
                {"layout",
                 {{"spacing", {{"xs", 4}, {"sm", 8}, {"md", 16}, {"lg", 24}, {"xl", 32}}},
                  {"breakpoints", {{"sm", 600}, {"md", 960}, {"lg", 1280}}},
                  {"grid", {{"columns", 12}, {"rowHeight", 48}}},
                  {"containerWidths", {{"md", 960}, {"lg", 1200}}}}},
                {"motion",
                 {{"durationsMs", {{"fast", 120}, {"normal", 200}, {"slow", 320}}},
                  {"easings", {{"standard", "cubic-bezier(0.2,0,0,1)"}}},
                  {"transitions", Json::object()},
                  {"reduceMotion", false}}},
                {"accessibility", {{"minimumContrastRatio", 3.0}, {"targetContrastRatio", 4.5}}},
                {"extra", dark ? Json{{"sidebarBackground", "#0C1526"}, {"sidebarForeground", "#E2E8F0"}}
                               : Json{{"sidebarBackground", "#F4F7FC"}, {"sidebarForeground", "#0F172A"}}}};
}

// Both benchmarks start from this text, so their times refer to the same package. The card's
// radius is a string starting with @ and the button's a plain number, which puts both forms into
// the input.
std::string standardPackageText() {
    auto variant = [](const char* id, const char* code, bool dark) {
        return Json{{"id", id},
                    {"code", code},
                    {"type", dark ? "dark" : "light"},
                    {"tokens", variantTokens(dark)},
                    {"componentValues",
                     {{"card", {{"radius", "@radius.lg"}}}, {"button", {{"radius", 20}, {"background", "@primary"}}}}}};
    };
    const Json package{{"metadata",
                        {{"id", "nuvra"},
                         {"code", "nuvra"},
                         {"name", {{"en", "Nuvra"}, {"ar", "نوفرا"}}},
                         {"version", "1.0.0"},
                         {"status", "published"},
                         {"manifest", {{"id", "nuvra"}, {"supportedClients", Json::array({"desktop"})}}},
                         {"variants", Json::array({variant("nuvra-light", "light", false), variant("nuvra-dark", "dark", true)})},
                         {"audit", {{"createdAt", "2024-05-01T08:30:00.000Z"}, {"updatedAt", "2024-05-01T08:30:00.000Z"}}}}}};
    // Without an indent argument the text is compact, so the byte count used for throughput holds
    // no layout whitespace.
    return package.dump();
}

// Reads the clock once around the whole batch, which spreads the cost of the clock calls over all
// runs: 200 runs in 5000 microseconds give 25. `runs` must be positive because it is the divisor,
// and `fn` has to keep its own result alive or the optimizer may drop the work.
template <typename Fn>
double microsecondsPerRun(int runs, Fn&& fn) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) fn();
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / runs;
}

void BM_ParseStandardPackage(benchmark::State& state) {
    const std::string text = standardPackageText();
    // DoNotOptimize makes the parsed value count as used; the text itself is built before the loop
    // and so stays out of the timing.
    for (auto _ : state) benchmark::DoNotOptimize(Json::parse(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ParseStandardPackage);

// Counter compile_ratio: time per compile over time per parse (goal: at most 5).
void BM_CompileStandardPackage(benchmark::State& state) {
    const std::string text = standardPackageText();
    // Parsing and conversion to metadata happen once, ahead of the timed loop, so the loop
    // measures compilation alone.
    const ThemeMetadata metadata = ThemePackage::fromJson(Json::parse(text)).metadata;
    const ThemeCompiler& compiler = ThemeCompiler::standard();
    for (auto _ : state) benchmark::DoNotOptimize(compiler.compile(metadata));

    // The framework's own timing covers only the loop above, so the ratio needs a second
    // measurement in which compile and parse go through the same helper in the same process. These
    // 400 extra runs come after the loop and do not enter the reported time, but they repeat
    // whenever the framework calls this function again to settle its iteration count.
    constexpr int kRuns = 200;
    const double compileUs = microsecondsPerRun(kRuns, [&] { benchmark::DoNotOptimize(compiler.compile(metadata)); });
    const double parseUs = microsecondsPerRun(kRuns, [&] { benchmark::DoNotOptimize(Json::parse(text)); });
    state.counters["compile_us"] = compileUs;
    state.counters["parse_us"] = parseUs;
    // Being a quotient of two times from one machine, it compares better across machines than
    // either time: 60 over 15 gives 4.
    state.counters["compile_ratio"] = compileUs / parseUs;
}
BENCHMARK(BM_CompileStandardPackage);

}  // namespace
}  // namespace nuvra::theme

// Expands to main, so it has to stand outside the namespaces.
BENCHMARK_MAIN();
