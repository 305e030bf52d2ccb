#pragma once

#include <QString>

namespace nuvra::dynamic_builder {

// A Material symbol by name ("calculate"), rounded unless outlined. Widgets
// turn it into a glyph; the logic layers only carry it.
struct MaterialSymbol {
    QString name;
    bool outlined = false;

    bool operator==(const MaterialSymbol&) const = default;
};

}  // namespace nuvra::dynamic_builder
