/*
 * Compares the report's paper with the ribbon's presets, words the preset subtitles, and turns the
 * page number and watermark dialog texts into commands. Paper sizes of zero or less count as
 * unknown: no preset is then current and the orientation falls back to vertical. The two command
 * builders return nullopt for texts they refuse, which leaves the caller with nothing to send.
 */
#include "nuvra_documents/src/ribbon/tabs/page_setup_rules.h"

#include "nuvra_documents/src/runtime/studio_commands.h"

#include <algorithm>
#include <cmath>

namespace nuvra::documents {
namespace {

constexpr double kPaperTolerance = 5;

// Cuts the fraction instead of rounding, so 793.7 shows as "793".
QString whole(double value) { return QString::number(static_cast<qint64>(std::trunc(value))); }

}  // namespace

// Square paper counts as vertical, since the height must be strictly smaller than the width.
QString currentOrientation(const DocumentStats& stats) {
    return stats.paperHeight > 0 && stats.paperHeight < stats.paperWidth ? QStringLiteral("horizontal")
                                                                         : QStringLiteral("vertical");
}

bool isCurrentPaper(const DocumentStats& stats, const PaperDimension& entry) {
    if (stats.paperWidth <= 0 || stats.paperHeight <= 0) return false;
    // Sorting the two sides makes the orientation irrelevant, which relies on entries being listed
    // with width no greater than height. Paper of 1123 by 794 becomes 794 and 1123 and matches an
    // entry of 794 by 1123; a shorter side of 799 still matches, 800 does not.
    const double shorter = double(std::min(stats.paperWidth, stats.paperHeight));
    const double longer = double(std::max(stats.paperWidth, stats.paperHeight));
    return std::abs(shorter - entry.width) <= kPaperTolerance && std::abs(longer - entry.height) <= kPaperTolerance;
}

QString paperSubtitle(const PaperDimension& entry) {
    return whole(entry.width) + QStringLiteral(" × ") + whole(entry.height) + QStringLiteral(" pt");
}

QString marginSubtitle(const MarginPreset& preset) {
    return QStringLiteral("Top: %1  Bottom: %2  Left: %3  Right: %4")
        .arg(whole(preset.top), whole(preset.bottom), whole(preset.left), whole(preset.right));
}

std::optional<StudioSemanticCommand> pageNumberApplied(const QString& format, const QString& start, const QString& from) {
    bool startIsNumber = false;
    bool fromIsNumber = false;
    const int startPage = start.trimmed().toInt(&startIsNumber);
    const int fromPage = from.trimmed().toInt(&fromIsNumber);
    const QString trimmed = format.trimmed();
    // toInt reports blank, non-numeric and overflowing texts through its flag, so they are refused
    // here and not taken as 0. Start must be at least 1 but from may be 0, and a format with only
    // "{pageCount}" is refused because it would show no page number.
    if (!startIsNumber || !fromIsNumber || startPage < 1 || fromPage < 0 || !trimmed.contains(QLatin1String("{pageNo}")))
        return std::nullopt;
    return StudioLayoutCommands::pageNumber(true, trimmed, startPage, fromPage);
}

std::optional<StudioSemanticCommand> watermarkApplied(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return StudioLayoutCommands::watermark(trimmed);
}

}  // namespace nuvra::documents
