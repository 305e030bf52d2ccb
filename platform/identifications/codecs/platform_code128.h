#pragma once

#include <QString>

#include <array>
#include <string_view>
#include <vector>

namespace nuvra::identifications {

// Code 128 in code set B only: no set switching, shifts or set C digits, so
// a text always gives the same symbols and widths.
class PlatformCode128 {
public:
    static constexpr int kStartB = 104;
    static constexpr int kStop = 106;

    // Start B, one value per character, the check symbol (no Stop). Throws
    // IdentificationArgumentError for empty data and IdentificationFormatError
    // for a character outside printable ASCII.
    static std::vector<int> symbols(const QString& data);
    // Bar and space widths in modules, Stop included, no quiet zone.
    static std::vector<int> widths(const QString& data);
    static QString toSvg(const QString& data);

    // Module widths of symbol `value` (six digits; seven for Stop).
    static std::string_view pattern(int value);
};

}  // namespace nuvra::identifications
