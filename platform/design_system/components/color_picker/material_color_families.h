#pragma once

#include <QColor>
#include <QString>

#include <vector>

namespace nuvra::design {

struct ColorShade {
    QString label;  // "50" ... "900", "A100" ...
    QColor color;
};

// One swatch of a picker palette with the shades offered for it.
struct ColorFamily {
    QString name;
    QColor main;
    std::vector<ColorShade> shades;
};

// The Material primary colours (shades 50 to 900, main 500).
const std::vector<ColorFamily>& primaryColorFamilies();
// The Material accent colours (A100, A200, A400, A700, main A200).
const std::vector<ColorFamily>& accentColorFamilies();
// Black and white, one shade each.
const std::vector<ColorFamily>& blackAndWhiteFamilies();

}  // namespace nuvra::design
