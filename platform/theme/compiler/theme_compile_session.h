#pragma once

#include "platform/theme/compiler/theme_compiler.h"

#include <vector>

namespace nuvra::theme {

// Compiles one theme again and again as it is edited. Each result is exactly
// what ThemeCompiler::compile gives for the same metadata; what a session
// keeps is each variant's token frame (palette, surfaces, typography, lookup
// tables), built again only when the variant's inputs to it change, and its
// last tokens, given again while its component values stay the same too. An
// edit of one variant's component values costs the validation and that
// variant's component tokens. Used from one thread at a time.
class ThemeCompileSession {
public:
    explicit ThemeCompileSession(const ThemeCompiler& compiler = ThemeCompiler::standard());

    // Throws ThemeCompilationException like ThemeCompiler::compile.
    CompiledThemePackage compile(const ThemeMetadata& metadata);

    // Token frames built since the session began, kept ones not counted.
    int framesBuilt() const { return framesBuilt_; }
    // Variants whose component tokens were resolved since the session began.
    int componentRuns() const { return componentRuns_; }

private:
    struct Kept {
        ThemeVariant inputs;  // without its component values
        std::optional<QString> parentThemeId;
        Json extensionFields;
        RuntimeTokenFrame frame;
        // The last tokens and the component values they were resolved from.
        OrderedMap<ComponentTokenValues> componentValues;
        CompiledThemePackage::TokenMap tokens;
    };

    CompiledThemePackage::TokenMap tokensFor(const ThemeMetadata& metadata, const ThemeVariant& variant, std::vector<Kept>& next);
    Kept& keptFrame(const ThemeMetadata& metadata, const ThemeVariant& variant, std::vector<Kept>& next);

    const ThemeCompiler& compiler_;
    std::vector<Kept> kept_;
    int framesBuilt_ = 0;
    int componentRuns_ = 0;
};

}  // namespace nuvra::theme
