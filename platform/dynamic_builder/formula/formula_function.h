#pragma once

#include <QString>

#include <vector>

namespace nuvra::dynamic_builder {

// The catalogue of formula functions. The argument counts are declared limits
// shown to authors; neither the parser nor the engine enforces them.
struct FormulaFunction {
    enum class Kind { round, avg, min, max, sqrt, pow, abs, ceil, floor };

    Kind kind;
    QString code;
    int minArgs;
    int maxArgs;
    QString descriptionAr;
    QString descriptionEn;

    // Catalogue order, which is also the order fromCode tries the entries in.
    static const std::vector<FormulaFunction>& values();
    static const FormulaFunction& of(Kind kind);
    // The entry whose code equals the text, letter case ignored; null when none.
    static const FormulaFunction* fromCode(const QString& text);
};

}  // namespace nuvra::dynamic_builder
