/*
 * Recompiles a theme by reusing, for each variant, the token frame and finished tokens of the last
 * successful run. compile() hands the compiler a callback; tokensFor() fetches a frame through
 * keptFrame() and resolves component tokens only when their values differ. Entries move from kept_
 * into the current run's list, which replaces kept_ once the compiler returns.
 */
#include "platform/theme/compiler/theme_compile_session.h"

#include "platform/theme/compiler/identical_tokens.h"

namespace nuvra::theme {

namespace {

// Compares by position, so the same components in another order count as a change.
bool identicalComponentValues(const OrderedMap<ComponentTokenValues>& a, const OrderedMap<ComponentTokenValues>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& [idA, valuesA] = a.entries()[i];
        const auto& [idB, valuesB] = b.entries()[i];
        if (idA != idB || valuesA.componentId != valuesB.componentId || !identicalJson(valuesA.values, valuesB.values))
            return false;
    }
    return true;
}

}  // namespace

ThemeCompileSession::ThemeCompileSession(const ThemeCompiler& compiler) : compiler_(compiler) {}

CompiledThemePackage ThemeCompileSession::compile(const ThemeMetadata& metadata) {
    std::vector<Kept> next;
    next.reserve(metadata.variants.size());
    CompiledThemePackage package =
        compiler_.compileWith(metadata, [&](const ThemeVariant& variant) { return tokensFor(metadata, variant, next); });
    // Only what the last good compilation used is kept.
    kept_ = std::move(next);
    return package;
}

CompiledThemePackage::TokenMap ThemeCompileSession::tokensFor(const ThemeMetadata& metadata, const ThemeVariant& variant,
                                                              std::vector<Kept>& next) {
    Kept& kept = keptFrame(metadata, variant, next);
    // A frame just built has null tokens, so its components are resolved even when both value maps
    // are empty.
    if (kept.tokens && identicalComponentValues(kept.componentValues, variant.componentValues)) return kept.tokens;
    ++componentRuns_;
    // A new object replaces the old one, so packages returned earlier keep their tokens.
    kept.tokens = std::make_shared<const Json>(compiler_.completeTokens(kept.frame, variant));
    kept.componentValues = variant.componentValues;
    return kept.tokens;
}

ThemeCompileSession::Kept& ThemeCompileSession::keptFrame(const ThemeMetadata& metadata, const ThemeVariant& variant,
                                                          std::vector<Kept>& next) {
    for (Kept& kept : kept_) {
        // buildTokenFrame() also reads these two theme-wide fields, so an edit to either one
        // rebuilds the frame of every variant.
        if (kept.frame.tokens.is_object() && identicalFrameInputs(kept.inputs, variant) &&
            kept.parentThemeId == metadata.parentThemeId && identicalJson(kept.extensionFields, metadata.extensionFields)) {
            next.push_back(std::move(kept));
            // The moved-from entry is spent, so two equal variants each get a frame.
            kept.frame.tokens = Json();
            return next.back();
        }
    }
    // The frame does not depend on component values; tokensFor() stores those beside the tokens.
    ThemeVariant inputs = variant;
    inputs.componentValues.clear();
    next.push_back(Kept{std::move(inputs),
                        metadata.parentThemeId,
                        metadata.extensionFields,
                        ThemeCompiler::buildTokenFrame(metadata, variant),
                        {},
                        nullptr});
    ++framesBuilt_;
    return next.back();
}

}  // namespace nuvra::theme
