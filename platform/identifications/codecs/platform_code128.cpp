/*
 * Turns a text into Code 128 symbol values, those into bar and space widths, and the widths into
 * an SVG path. Each step calls the one before it, so the character checks in symbols() cover all
 * three outputs and its exceptions reach callers of widths() and toSvg(). No state is kept between
 * calls.
 */
#include "platform/identifications/codecs/platform_code128.h"

#include "platform/identifications/codecs/code_geometry.h"
#include "platform/identifications/codecs/identification_errors.h"

#include <numeric>

namespace nuvra::identifications {
namespace {

// The standard's width patterns, bar first, by symbol value.
constexpr std::array<std::string_view, 107> kPatterns{
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213", "221312",  "231212",
    "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132", "221231", "213212", "223112",  "312131",
    "311222", "321122", "321221", "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123",  "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131", "113123", "113321",  "133121",
    "313121", "211331", "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311",  "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412",  "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242", "121142", "121241",  "114212",
    "124112", "124211", "411212", "421112", "421211", "212141", "214121", "412121", "111143", "111341", "131141",  "114113",
    "114311", "411113", "411311", "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112",
};

}  // namespace

// at() throws std::out_of_range for a value above 106; a negative value turns into a huge index
// and ends the same way.
std::string_view PlatformCode128::pattern(int value) { return kPatterns.at(std::size_t(value)); }

std::vector<int> PlatformCode128::symbols(const QString& data) {
    if (data.isEmpty()) {
        throw IdentificationArgumentError(QStringLiteral("data"), QStringLiteral("Barcode data must not be empty"), data);
    }
    std::vector<int> out{kStartB};
    out.reserve(std::size_t(data.size()) + 2);
    long long sum = kStartB;
    for (int i = 0; i < data.size(); ++i) {
        const char16_t code = data.at(i).unicode();
        if (code < 32 || code > 126) {
            throw IdentificationFormatError(QStringLiteral("Code 128 subset B supports printable ASCII only"), data, i);
        }
        // The symbol value is the character code less 32: a space gives 0 and "~" gives 94, so the
        // check above keeps the value inside the table.
        out.push_back(code - 32);
        // The weight is the position counted from 1, and Start B enters with its bare value. For
        // "A" the sum is 104 + 33 * 1 = 137, and 137 % 103 gives check symbol 34.
        sum += (long long)(code - 32) * (i + 1);
    }
    out.push_back(int(sum % 103));
    return out;
}

std::vector<int> PlatformCode128::widths(const QString& data) {
    std::vector<int> values = symbols(data);
    // Stop joins after the check symbol is made, so it never enters the weighted sum.
    values.push_back(kStop);
    std::vector<int> out;
    // Six widths per symbol plus Stop's seventh: "A" has four symbols and gives 4 * 6 + 1 = 25.
    out.reserve(values.size() * 6 + 1);
    for (const int value : values) {
        for (const char digit : pattern(value)) out.push_back(digit - '0');
    }
    return out;
}

QString PlatformCode128::toSvg(const QString& data) {
    const std::vector<int> list = widths(data);
    const int total = std::accumulate(list.begin(), list.end(), 0);
    QString path;
    // One SVG unit per module.
    for (const QRectF& bar : layoutCode128Bars(list, QRectF(0, 0, total, 1))) {
        // The layout rectangle is as wide as the module total, so rounding yields whole modules. A
        // bar two modules wide at 0 becomes "M0 0h2v1h-2z".
        path += QStringLiteral("M%1 0h%2v1h-%2z").arg(qRound(bar.x())).arg(qRound(bar.width()));
    }
    return QStringLiteral(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 %1 1\" preserveAspectRatio=\"none\" "
               "style=\"shape-rendering:crispEdges\"><path d=\"%2\" fill=\"#000\"/></svg>")
        .arg(total)
        .arg(path);
}

}  // namespace nuvra::identifications
