/*
 * Turns a counters payload from the canvas into a DocumentStats value and puts a label on its
 * paper size. tryParse sends each counter through the same range check and gives a value only when
 * all nine pass, so a parsed value holds whole numbers within known bounds. paperLabel then works
 * from the two paper sides alone, comparing them with a small table before it falls back to
 * centimetres.
 */
#include "nuvra_documents/src/runtime/document_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace nuvra::documents {

namespace {

constexpr qint64 kMaxCount = 100'000'000;

// A number equal to its own integer part (3.0 passes) within [low, high].
std::optional<qint64> wholeNumberIn(const Json& payload, const char* key, qint64 low, qint64 high) {
    const auto found = payload.find(key);
    if (found == payload.end() || !found->is_number()) return std::nullopt;
    const double value = found->get<double>();
    // The range is tested while the value is still a double, because converting a double that does
    // not fit qint64 is undefined. 2.5 fails the trunc test, 1e300 the upper bound.
    if (!std::isfinite(value) || value != std::trunc(value) || value < double(low) || value > double(high)) return std::nullopt;
    return static_cast<qint64>(value);
}

struct PaperSize {
    const char* name;
    int width;
    int height;
};

constexpr PaperSize kPaperSizes[] = {
    {"A5", 559, 794}, {"A4", 794, 1123}, {"A3", 1123, 1587}, {"Letter", 816, 1056}, {"Legal", 816, 1344},
};

// At 96 pixels per inch, 800 pixels give 800 / 96 * 2.54 = 21.17, shown as "21.2".
QString centimetres(qint64 pixels) { return QString::number(double(pixels) / 96.0 * 2.54, 'f', 1); }

}  // namespace

std::optional<DocumentStats> DocumentStats::tryParse(const Json& payload) {
    if (!payload.is_object()) return std::nullopt;
    const auto pages = wholeNumberIn(payload, "pages", 1, kMaxCount);
    const auto page = wholeNumberIn(payload, "page", 1, kMaxCount);
    const auto words = wholeNumberIn(payload, "words", 0, kMaxCount);
    const auto characters = wholeNumberIn(payload, "characters", 0, kMaxCount);
    const auto selectedWords = wholeNumberIn(payload, "selectedWords", 0, kMaxCount);
    const auto selectedCharacters = wholeNumberIn(payload, "selectedCharacters", 0, kMaxCount);
    const auto zoomPercent = wholeNumberIn(payload, "zoomPercent", 10, 1000);
    const auto paperWidth = wholeNumberIn(payload, "paperWidth", 0, 100'000);
    const auto paperHeight = wholeNumberIn(payload, "paperHeight", 0, 100'000);
    if (!pages || !page || !words || !characters || !selectedWords || !selectedCharacters || !zoomPercent || !paperWidth ||
        !paperHeight)
        return std::nullopt;
    // Positional: the order must follow the field order of the struct. All fields are qint64, so a
    // swapped pair would still compile.
    return DocumentStats{*pages,         std::min(*page, *pages), *words,       *characters,
                         *selectedWords, *selectedCharacters,     *zoomPercent, *paperWidth,
                         *paperHeight};
}

QString DocumentStats::paperLabel() const {
    if (paperWidth <= 0 || paperHeight <= 0) return {};
    const qint64 shorter = std::min(paperWidth, paperHeight);
    const qint64 longer = std::max(paperWidth, paperHeight);
    for (const PaperSize& size : kPaperSizes) {
        // Sorting the sides lets one portrait entry match both orientations. 1122 × 795 becomes
        // 795 and 1122, each within 3 pixels of A4's 794 and 1123.
        if (std::llabs(shorter - size.width) <= 3 && std::llabs(longer - size.height) <= 3) return QString::fromLatin1(size.name);
    }
    return centimetres(paperWidth) + QString::fromUtf8(" × ") + centimetres(paperHeight) + QStringLiteral(" cm");
}

}  // namespace nuvra::documents
